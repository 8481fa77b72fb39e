#pragma once
#include "core/Sessao.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace qelt::reports {

// The registers a report dialog picks from.
enum class TLista {
    Clientes,   // customers and partners
    SoClientes, // customers only
    Pessoas,    // everyone
    Fornecedores,
    Vendedores,
    Empresas,
    Usuarios,
    Contas, // accounts other than tills
    Caixas, // till accounts
    Planos,
    Grupos,
    ProdutoCodigo,
    ProdutoReferencia,
    ProdutoDescricao,
};

using TItensLista = QVector<QPair<QVariant, QString>>;

// Key and text of each row, with the row of key 0 that means "all" in the dialog's own
// words, sorted by text as the dialogs show them.
TItensLista Lista(const core::TSessao& sessao, TLista lista, const QString& todos);

} // namespace qelt::reports
