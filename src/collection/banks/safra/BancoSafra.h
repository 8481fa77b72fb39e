#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Safra (422): nine-digit nosso número, bar code in the bank's own free field.
class TVizeBancoSafra : public TVizeBancoClass {
public:
    explicit TVizeBancoSafra(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    unsigned VariantesCNAB() const override;
};

// Banco Safra titles issued as Bradesco boletos: Bradesco's number and free field, Safra
// as the correspondent.
class TVizeBancoSafraBradesco : public TVizeBancoClass {
public:
    explicit TVizeBancoSafraBradesco(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    unsigned VariantesCNAB() const override;
};

} // namespace qelt::collection
