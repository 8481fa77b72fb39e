#include "collection/banks/uy3/BancoUY3.h"

#include "collection/BancoFactory.h"
#include "collection/TextosDados.h"

namespace qelt::collection {

QELT_REGISTRAR_BANCO(TVizeBancoUY3, cobBancoUY3);

// Bradesco's folder stays the layout's: only the name and number are this folder's.
TVizeBancoUY3::TVizeBancoUY3(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    AplicarIdentidade(TextosDados::Linhas(u"uy3", u"Identidade"), u"Identidade");
}

} // namespace qelt::collection
