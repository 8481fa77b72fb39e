#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Citibank (745): CNAB 240 remittance (segments P and Q), the generic returns, bar code and
// nosso-número check digit; agency and account digits are optional. Serves cobCitiBank.
class TVizeBancoCitiBank : public TVizeBancoClass {
public:
    explicit TVizeBancoCitiBank(TVizeBanco* AOwner);

    // Agency and account digits are optional.
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

    double ValorTotalDocs() const { return fpVlrRegsCobranca; }
};

} // namespace qelt::collection
