#pragma once
#include "core/Sessao.h"
#include "platform/data/Connection.h"
#include "purchases/Registro.h"

#include <vector>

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
// A part of the description reads the products of its rarest group of three characters.
TConsultaProduto MontaBuscaProduto(data::TConnection& banco, const QString& texto, bool soAtivos);

// The suppliers whose name holds (or, without porParte, starts with) the text typed, or
// whose CNPJ starts with it: CODIGO, RAZAO, UF, CNPJ by name.
std::vector<TRegistro> FornecedoresDaCompra(data::TConnection& banco, const QString& texto, bool porParte);
// The active product of the company with the code typed (digits only), else the first by
// description holding the text (any, for none); 0 when none.
int ProdutoDigitadoCompra(data::TConnection& banco, int empresa, const QString& letras);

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
