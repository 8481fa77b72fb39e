#pragma once
#include "collection/banks/unicred/BancoUnicredRS.h"

namespace qelt::collection {

// Unicred SC: Unicred RS presented as bank 237, with that bank's bar code free field.
class TVizeBancoUnicredSC : public TVizeBancoUnicredRS {
public:
    explicit TVizeBancoUnicredSC(TVizeBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
};

} // namespace qelt::collection
