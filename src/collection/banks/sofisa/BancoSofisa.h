#pragma once
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

// Banco Sofisa collected through Itaú: Itaú's boleto (bank 341) and CNAB 400 reader, with
// Sofisa's own remittance records, number 637 in the files and its occurrence codes.
class TVizeBancoSofisaItau : public TVizeBancoItau {
protected:
    QString PastaOcorrencias() const override { return QStringLiteral("sofisa"); }
    QString PrefixoOcorrencias() const override { return QStringLiteral("SofisaItau"); }

public:
    explicit TVizeBancoSofisaItau(TVizeBanco* AOwner);

    // Sofisa's header record (the identity's), not Itaú's.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override {
        TVizeBancoClass::GerarRegistroHeader400(NumeroRemessa, ARemessa);
    }
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    QString CodMotivoRejeicaoToDescricaoSofisa(TVizeTipoOcorrencia TipoOcorrencia, const QString& CodMotivo);
};

// Banco Sofisa (637) collected through Santander (033): CNAB 400 only.
class TVizeBancoSofisaSantander : public TVizeBancoClass {
public:
    explicit TVizeBancoSofisaSantander(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;

    // The motive text of a return detail (the reader's own; letters are codes too).
    QString CodMotivoRejeicaoToDescricaoSofisaSantander(TVizeTipoOcorrencia TipoOcorrencia,
                                                        const QString& CodMotivo);

protected:
    QString OcorrenciaSemCodigo() const override {
        return QStringLiteral("Código de tipo de ocorrência identerminado!");
    }
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
