#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// What both Safra layouts share: the CNAB 400 header and trailer with the remittance's count
// and total, the nosso número of the return, and the identity and code tables named after the
// layout ("Identidade<tabelas>", "Codigos<tabelas>", "Ocorrencias<tabelas>", "Remessa<tabelas>",
// "Movimento<tabelas>").
class TVizeSafra400 : public TVizeBancoClass {
public:
    TVizeSafra400(TVizeBanco* AOwner, const QString& tabelas);

    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;

protected:
    // The company code of the CNAB 400 header.
    virtual QString CodigoEmpresa400() const = 0;
    // The layout's movement code of the remittance.
    QString Movimento400(TVizeTipoOcorrencia tipo) const;
    // The detail with the fields both layouts fill alike.
    TRegistroCNAB Detalhe400(TVizeTitulo& t, const QStringList& ARemessa);
    // Appends a detail, counted in the trailer.
    void AcrescentarDetalhe400(QStringList& ARemessa, const QString& ADetalhe, double AValor);

private:
    QString fTabelas;
};

// Banco Safra (422): nine-digit nosso número, bar code in the bank's own free field, CNAB
// 240 with counts and sums by characteristic, and CNAB 400.
class TVizeBancoSafra : public TVizeSafra400 {
protected:
    QString PrefixoOcorrencias() const override { return QStringLiteral("Safra"); }

public:
    explicit TVizeBancoSafra(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

protected:
    QString CodigoEmpresa400() const override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

// Banco Safra titles issued as Bradesco boletos: Bradesco's number and free field, Safra
// as the correspondent; CNAB 400 only, on Safra's records.
class TVizeBancoSafraBradesco : public TVizeSafra400 {
protected:
    QString PrefixoOcorrencias() const override { return QStringLiteral("SafraBradesco"); }

public:
    explicit TVizeBancoSafraBradesco(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

protected:
    QString CodigoEmpresa400() const override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
};

} // namespace qelt::collection
