#pragma once
#include "platform/brasil/Documentos.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/ServicoVenda.h"

#include <QList>

namespace qelt::pos {

// A scanned bar code: a valid GTIN that names exactly one product by its bar code, a product
// that asks nothing more (size and colour, serial, price, weight). Its item goes in at once,
// without the quantity and price steps a typed code takes.
inline bool EntradaDireta(const TTextoEntrada& e, const QList<TProdutoVenda>& achados) {
    if (!e.SoDigitos() || achados.size() != 1 || !br::ValidarDocGTIN(e.Pesquisa).isEmpty()) return false;
    const TProdutoVenda& p = achados.first();
    return p.CodBarra.trimmed() == e.Pesquisa && p.Grade != "S" && p.Serial != "S" &&
           p.PrecoVariavel != "S" && p.ProdutoPesado != "S";
}

} // namespace qelt::pos
