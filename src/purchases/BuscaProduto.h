#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QVariantMap>

namespace qelt::purchases {

// The product search of both search dialogs: one text by code, bar code or part of the
// description. `Vazia` when the trimmed text is empty (the grid then shows nothing).
struct TConsultaProduto {
    QString Sql;
    QVariantMap Params;
    bool Vazia = true;
};

// `soAtivos` and the stock column for the search that adds a product to a document; the
// linking search reads every product.
TConsultaProduto MontaBuscaProduto(const QString& texto, bool soAtivos);

// The supplier's links (XMLPRODUTO) that the linking search checks before a link.
class TServicoVinculo {
public:
    explicit TServicoVinculo(core::TSessao sessao) : sessao_(std::move(sessao)) {}
    // The link row of this supplier to `produto` under another supplier code; 0 when none.
    int VinculoExistente(int fornecedor, int produto, const QString& produtoFornecedor) const;
    void RemoveVinculo(int codigo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
