#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Pine (643): CNAB 400 remittance with message, guarantor and invoice records, and
// its return. The Bradesco correspondent derives from it.
class TVizeBancoPine : public TVizeBancoClass {
public:
    // identidade: the folder's identity table (the Bradesco correspondent's of its own).
    explicit TVizeBancoPine(TVizeBanco* AOwner, QStringView identidade = u"Identidade");

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

    // Positions 63-89 of the detail.
    virtual QString MontarNossoNumeroRemessa(TVizeTitulo* ATitulo);
    // Position 108 of the detail.
    virtual QString CodigoEmissaoRemessa(TVizeTitulo* ATitulo);

protected:
    bool Correspondente() const { return fpNumeroCorrespondente != 0; }
};

// Pine titles collected through Bradesco (237, partner 643).
class TVizeBancoPineBradesco : public TVizeBancoPine {
public:
    explicit TVizeBancoPineBradesco(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    QString MontarNossoNumeroRemessa(TVizeTitulo* ATitulo) override;
    QString CodigoEmissaoRemessa(TVizeTitulo* ATitulo) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
};

} // namespace qelt::collection
