#pragma once
#include "collection/banks/unicred/BancoUnicredRS.h"

namespace qelt::collection {

// Unicred SC: Unicred RS presented as bank 237, with that bank's bar code free field and
// CNAB 400 detail arrangement (carteira 009, the beneficiary by agency and account).
class TVizeBancoUnicredSC : public TVizeBancoUnicredRS {
public:
    explicit TVizeBancoUnicredSC(TVizeBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
};

} // namespace qelt::collection
