#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Safra (422): nine-digit nosso número, bar code in the bank's own free field, CNAB
// 240 with counts and sums by characteristic, and CNAB 400.
class TVizeBancoSafra : public TVizeBancoClass {
public:
    explicit TVizeBancoSafra(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void GerarRegistroTrailler400(QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The 80 characters of segment R's messages: the title's first two message lines.
    static QString MontarMensagensSegmentoR(const TVizeTitulo& ATitulo);

    int FNumeroRemessa = 0;
    int FSequencia = 0;
    int FQuantidadeCobrancaSimples = 0;
    int FQuantidadeCobrancaVinculada = 0;
    int FQuantidadeCobrancaCaucionada = 0;
    int FQuantidadeCobrancaDescontada = 0;
    double FValorCobrancaSimples = 0;
    double FValorCobrancaVinculada = 0;
    double FValorCobrancaCaucionada = 0;
    double FValorCobrancaDescontada = 0;
    // The CNAB 400 trailer's count and total, kept per object and reset by the header so
    // that two remittances built side by side never mix.
    int FQuantidadeTitulosRemessa400 = 0;
    double FValorTotalRemessa400 = 0;
};

// Banco Safra titles issued as Bradesco boletos: Bradesco's number and free field, Safra
// as the correspondent; CNAB 400 only, on Safra's records.
class TVizeBancoSafraBradesco : public TVizeBancoClass {
public:
    explicit TVizeBancoSafraBradesco(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void GerarRegistroTrailler400(QStringList& ARemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    unsigned VariantesCNAB() const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

protected:
    int NumeroBancoRetorno() const override { return fpNumeroCorrespondente; }
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    int FNumeroRemessa = 0;
    int FQuantidadeTitulosRemessa400 = 0;
    double FValorTotalRemessa400 = 0;
};

} // namespace qelt::collection
