#pragma once
#include "collection/banks/unicred/BancoUnicredRS.h"

namespace qelt::collection {

// Unicred do Brasil (136): Unicred RS's free field and remainder rule, with its own check
// digit input (the number alone, weights 2 to 9) and printed nosso número.
class TVizeBancoUnicredES : public TVizeBancoUnicredRS {
public:
    explicit TVizeBancoUnicredES(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
};

} // namespace qelt::collection
