#pragma once
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

// Pense Bank: Banco do Brasil's files and numbering (bank 001) under its own name, with
// its own printed fields.
class TVizeBancoPenseBank : public TVizeBancoBrasil {
public:
    explicit TVizeBancoPenseBank(TVizeBanco* AOwner);

    // The bar code is Banco do Brasil's: the bank type never takes its API rules.
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;

    QString MontarNossoNumeroPenseBank(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
