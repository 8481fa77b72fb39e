/*
 * Writes cost, sale price, last supplier and stock onto products already stored. The price and
 * supplier routines commit their guard as the last step, so an exception on the way stores
 * nothing, while stock movements are handed to TServicoEstoque.
 */
#include "registers/produtos/ServicoPrecoEstoque.h"

#include "core/DireitosServicos.h"
#include "platform/data/Query.h"
#include "registers/produtos/RegrasProduto.h"
#include "registers/produtos/ServicoEstoque.h"

#include <cmath>

namespace qelt::registers {

void TServicoPrecoEstoque::AjustaPreco(int produto, int compra, double preco, double margemc, double venda,
                                       double margem) {
    core::ExigeDireito(sessao_, QStringLiteral("Preco.AjustaCompra"));
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT * FROM PRODUTO WHERE CODIGO = :CODIGO");
    q.ParamByName("CODIGO").SetAsInteger(produto);
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Produto %1 não encontrado.").arg(produto));
    q.Edit();
    q.FieldByName("PR_CUSTO").SetAsFloat(preco);
    q.FieldByName("PERC_CUSTO").SetAsFloat(margemc);
    // The cost with its percentage on top: 10.00 with 10% gives 11.00.
    const double custo2 = R(preco + preco * margemc / 100);
    q.FieldByName("PR_CUSTO2").SetAsFloat(custo2);
    // A product that already has a margin takes the margin and price given. Otherwise the margin
    // comes from the price: a cost of 11 sold at 22 gives (22 / 11 - 1) * 100 = 100. That division
    // is why a zero cost is refused.
    if (q.FieldByName("MARGEM").AsFloat() > 0) {
        q.FieldByName("MARGEM").SetAsFloat(margem);
        q.FieldByName("PR_VENDA").SetAsFloat(venda == custo2 + custo2 * margem / 100 ? venda : R(venda));
    } else {
        const double pr = R(venda);
        if (custo2 == 0)
            throw Exception(
                QStringLiteral("Não foi possível calcular a margem do produto %1: preço de custo zero.")
                    .arg(produto));
        q.FieldByName("PR_VENDA").SetAsFloat(pr);
        q.FieldByName("MARGEM").SetAsFloat((pr / custo2 - 1) * 100);
    }
    q.FieldByName("ULT_COMPRA").SetAsInteger(compra);
    q.Post();
    guarda.Commit();
}

void TServicoPrecoEstoque::UltimoFornecedorCompra(int compra) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // Without the EXISTS, a purchase that is missing or has no supplier would overwrite ULTFORN
    // with NULL or 0.
    data::ExecStatement(
        sessao_.Banco(),
        "UPDATE PRODUTO SET ULTFORN = (SELECT FORNECEDOR FROM COMPRA WHERE ID = :C) WHERE CODIGO IN "
        "(SELECT FK_PRODUTO FROM COMPRA_ITENS WHERE FK_COMPRA = :C) AND EXISTS (SELECT 1 FROM "
        "COMPRA WHERE ID = :C AND FORNECEDOR > 0)",
        {{"C", compra}});
    guarda.Commit();
}

void TServicoPrecoEstoque::AtualizaEstoque(double Qtd, int idProduto) {
    // the stock module moves it, as every other movement
    TServicoEstoque(sessao_).AtualizaEstoque(idProduto, std::abs(Qtd), 0, Qtd < 0 ? "S" : "E", "R");
}

bool TServicoPrecoEstoque::GravaPrecosLote(int produto, double prCusto, double percCusto, double prCusto2,
                                           double margem, double prVenda) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // No row updated means the product does not exist, which the caller learns from the false
    // returned.
    const int linhas = data::ExecStatement(
        sessao_.Banco(),
        "UPDATE PRODUTO SET PR_CUSTO = :PC, PERC_CUSTO = :PERC, PR_CUSTO2 = :PC2, MARGEM = :M, "
        "PR_VENDA = :PV WHERE CODIGO = :C",
        {{"PC", prCusto},
         {"PERC", percCusto},
         {"PC2", prCusto2},
         {"M", margem},
         {"PV", prVenda},
         {"C", produto}});
    guarda.Commit();
    return linhas > 0;
}

} // namespace qelt::registers
