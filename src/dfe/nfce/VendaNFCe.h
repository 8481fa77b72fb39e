#pragma once
#include "dfe/LinhaDFe.h"
#include "platform/data/Connection.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace qelt::dfe {

// The sale an NFC-e is issued from, read once when the issue starts and handed down to the
// rows, the document and the finishing, so no step looks the sale up again.
struct TVendaNFCe {
    int Codigo = 0;
    TLinhaDFe Master;                  // VENDAS_MASTER; empty when there is no such sale
    std::vector<TLinhaDFe> Itens;      // VENDAS_DETALHE by ITEM, with DESCRICAO_SL and EFISCAL
    std::vector<TLinhaDFe> Pagamentos; // the forms paid above zero: DESCRICAO, TIPO, USA_API, VALOR
    // The sale's note (its NFCE_MASTER row, the first by key) as last read or written; empty
    // when it has none yet.
    TLinhaDFe Nota;

    bool Lida() const { return !Master.Vazia(); }
};

// The sale, its lines, its payments and its note, in the caller's unit of work.
TVendaNFCe LeVendaNFCe(data::TConnection& banco, int venda);
// The payment forms of a sale, as the note's payment group takes them.
std::vector<TLinhaDFe> LePagamentosNFCe(data::TConnection& banco, int venda);
// The PRODUTO rows of these codes in one read, `colunas` the select list; none when there are
// no codes or more than a statement's parameters hold (the caller reads the missing ones).
QList<QVariantMap> LeProdutosNFCe(data::TConnection& banco, const QString& colunas,
                                  const QVariantList& codigos);

} // namespace qelt::dfe
