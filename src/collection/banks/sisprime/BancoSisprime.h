#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Sisprime (84), also Uniprime Norte PR: Bradesco-style numbering and CNAB 400, the Cresol
// SCRS occurrence tables. CNAB 240 remittances are refused; CNAB 240 returns go through the
// generic reader.
class TVizeBancoSisprime : public TVizeBancoClass {
public:
    explicit TVizeBancoSisprime(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QELT_BANCO_CNAB_400_DESCRITO;

    // Positions 157-160: instruction and days; raises when protest or negativação days
    // fall outside 5 to 55.
    QString InstrucaoProtestoNegativacao(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
