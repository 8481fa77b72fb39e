#pragma once
#include "collection/BancoClass.h"

// The override lists most banks share, declared once; a bank's header names the list and
// declares only what it adds. Each list ends without its last ';' so that it reads as a
// declaration where it is used.

// The bank's own payment place, modulus digit, free field, instructions and document kind.
#define QELT_BANCO_BOLETO_PROPRIO                                                                            \
    QString GetLocalPagamento() override;                                                                    \
    QString DigitoFinalModulo() override;                                                                    \
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;                                     \
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;                            \
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override

#define QELT_BANCO_CAMPOS_                                                                                   \
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;                                           \
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override

#define QELT_BANCO_REGISTROS_400_                                                                            \
    QELT_BANCO_CAMPOS_;                                                                                      \
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;                          \
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override

#define QELT_BANCO_REMESSA_400                                                                               \
    QELT_BANCO_REGISTROS_400_;                                                                               \
    void GerarRegistroTrailler400(QStringList& ARemessa) override

#define QELT_BANCO_REMESSA_400_240                                                                           \
    QELT_BANCO_REMESSA_400;                                                                                  \
    QString GerarRegistroHeader240(int NumeroRemessa) override;                                              \
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;                                        \
    QString GerarRegistroTrailler240(QStringList& ARemessa) override

#define QELT_BANCO_CNAB_400                                                                                  \
    QELT_BANCO_REMESSA_400;                                                                                  \
    void LerRetorno400(QStringList& ARetorno) override

// CNAB 400 with the layout's variants and record descriptions of its own.
#define QELT_BANCO_CNAB_400_DESCRITO                                                                         \
    QELT_BANCO_CNAB_400;                                                                                     \
    unsigned VariantesCNAB() const override;                                                                 \
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override

#define QELT_BANCO_CNAB_400_240                                                                              \
    QELT_BANCO_REMESSA_400_240;                                                                              \
    void LerRetorno400(QStringList& ARetorno) override;                                                      \
    void LerRetorno240(QStringList& ARetorno) override

// Every list of CNAB 240 and 400 but the CNAB 400 trailer, which stays the common one.
#define QELT_BANCO_CNAB_400_240_TRAILLER_400_PADRAO                                                          \
    QELT_BANCO_REGISTROS_400_;                                                                               \
    QString GerarRegistroHeader240(int NumeroRemessa) override;                                              \
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;                                        \
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;                                        \
    void LerRetorno400(QStringList& ARetorno) override;                                                      \
    void LerRetorno240(QStringList& ARetorno) override

#define QELT_BANCO_MOTIVOS_                                                                                  \
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;                                                     \
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override

#define QELT_BANCO_MOTIVOS_REMESSA                                                                           \
    QELT_BANCO_MOTIVOS_;                                                                                     \
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override

#define QELT_BANCO_OCORRENCIAS                                                                               \
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;                          \
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;                                     \
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;                                \
    QELT_BANCO_MOTIVOS_

#define QELT_BANCO_OCORRENCIAS_MOTIVOS                                                                       \
    QELT_BANCO_OCORRENCIAS;                                                                                  \
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override

// The CNAB 400 (and 240) return readers' hooks; protected in TVizeBancoClass.
#define QELT_BANCO_LEITURA_400                                                                               \
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;           \
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,                           \
                                      const TLeitura400& leitura) override;                                  \
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400& leitura)       \
        override

#define QELT_BANCO_LEITURA_400_240                                                                           \
    QELT_BANCO_LEITURA_400;                                                                                  \
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;                                       \
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override
