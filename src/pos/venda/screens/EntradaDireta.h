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

// A scale label read whole: its weight or price is in the code, so the item of the one product it
// names goes in at once too, unless that product asks for its size and colour or its serial.
inline bool EtiquetaDireta(const QList<TProdutoVenda>& achados) {
    return achados.size() == 1 && achados.first().Grade != "S" && achados.first().Serial != "S";
}

} // namespace qelt::pos
