#include "collection/banks/uy3/BancoUY3.h"

#include "collection/BancoFactory.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUY3, cobBancoUY3);

TVizeBancoUY3::TVizeBancoUY3(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    fpNome = u"UY3"_s;
    fpNumero = 457;
}

} // namespace qelt::collection
