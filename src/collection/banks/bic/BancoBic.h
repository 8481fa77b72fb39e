#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Bic Banco: Bradesco boletos (237) whose CNAB 400 remittance goes to Bic Banco (320).
class TVizeBancoBic : public TVizeBancoClass {
public:
    explicit TVizeBancoBic(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    // CNAB 400 remittances; CNAB 240 returns still go through the generic reader.
    QELT_BANCO_CNAB_400_DESCRITO;

    // The digit written after the nosso número in the remittance (modality and number).
    QString CalcularDigitoVerificadorArquivo(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
