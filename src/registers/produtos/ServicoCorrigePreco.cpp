/*
 * Reprices products in batch: reads the candidates of one group or of all groups, works out a
 * price for each from its costs and a margin, and writes the results back block by block. The
 * whole list is read before the first write, and the blocks are index ranges over it. A product in
 * a block gets its margin and cost price stored again; one whose price rises also gets a row in
 * ACERTA_ESTOQUE, and only those are counted.
 */
#include "registers/produtos/ServicoCorrigePreco.h"

#include "core/DireitosServicos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Blocos.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/produtos/RegrasProduto.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace qelt::registers {

// With a purchase price of 10, a cost percentage of 10, a cost price of 11 and 50 typed, the base
// is 11 and the new price 11 + 5.50 = 16.50. A typed percentage of 0 or less falls back to the
// product's own margin.
double TServicoCorrigePreco::NovoPreco(const TProdutoPreco& p, double percentual) {
    const double base = p.PR_CUSTO + p.PR_CUSTO * p.PERC_CUSTO / 100.0;
    const double margem = percentual > 0 ? percentual : p.MARGEM;
    const double novo = br::ArredondaReais(base + p.PR_CUSTO2 * margem / 100.0);
    // When nothing rises, the current price goes back unrounded, so Executa can recognise an
    // unchanged price by exact comparison.
    return novo > br::ArredondaReais(p.PR_VENDA) ? novo : p.PR_VENDA;
}

QVector<QPair<int, QString>> TServicoCorrigePreco::Grupos() const {
    QVector<QPair<int, QString>> grupos{{0, QStringLiteral("<Todos os grupos>")}};
    data::TQuery q(&sessao_.Banco());
    // Code 0 stays out of the query because the list already uses it for the entry of all groups.
    q.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM GRUPO WHERE CODIGO <> 0 ORDER BY DESCRICAO"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        grupos.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return grupos;
}

QVector<TProdutoPreco> TServicoCorrigePreco::Produtos(int grupo) const {
    data::TQuery q(&sessao_.Banco());
    // A NULL margin fails the comparison and drops the product. One positive cost is enough, since
    // a missing cost price is derived below; Margem later divides by it.
    q.SetSQL(QStringLiteral("SELECT CODIGO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA FROM PRODUTO "
                            "WHERE MARGEM > 0 AND (PR_CUSTO2 > 0 OR PR_CUSTO > 0)") +
             (grupo != 0 ? QStringLiteral(" AND GRUPO = :GRUPO") : QString()) +
             QStringLiteral(" ORDER BY CODIGO"));
    // The parameter is in the text only when a group was chosen, so it is bound under the same
    // condition.
    if (grupo != 0) q.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(grupo);
    q.Open();
    QVector<TProdutoPreco> produtos;
    for (q.First(); !q.Eof(); q.Next()) {
        TProdutoPreco p;
        p.CODIGO = q.Fields(0).AsInteger();
        p.PR_CUSTO = q.Fields(1).AsFloat();
        p.PERC_CUSTO = q.Fields(2).AsFloat();
        p.PR_CUSTO2 = q.Fields(3).AsFloat();
        // a row written without its derived cost (an import, older data) takes the one the
        // register shows: cost plus the cost percentage
        if (p.PR_CUSTO2 <= 0) p.PR_CUSTO2 = CustoFinal(p.PR_CUSTO, p.PERC_CUSTO);
        p.MARGEM = q.Fields(4).AsFloat();
        p.PR_VENDA = q.Fields(5).AsFloat();
        produtos.push_back(p);
    }
    return produtos;
}

int TServicoCorrigePreco::Executa(int grupo, double percentual,
                                  const std::function<bool(int feitos, int total)>& passo, int bloco) const {
    core::ExigeDireito(sessao_, QStringLiteral("Preco.CorrigeLote"));
    data::TConnection& banco = sessao_.Banco();
    const QVector<TProdutoPreco> produtos = Produtos(grupo);
    const QDate hoje = sessao_.Hoje();
    const QString insere =
        QString::fromUtf8("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, TRANSACAO, DATA) "
                          "VALUES (:CODIGO, :PRODUTO, 'P', 'AJUSTE DE PREÇO EM LOTE', :DATA)");
    // one commit per block: a commit per product waited on the disk most of the run
    return data::EmBlocos(
               banco, int(produtos.size()), bloco,
               [&](int inicio, int fim) {
                   // The prices are worked out ahead of the writes so that mudam tells how many
                   // log keys this block will need.
                   QVector<double> precos;
                   int mudam = 0;
                   for (int i = inicio; i < fim; ++i) {
                       precos << NovoPreco(produtos[i], percentual);
                       if (precos.back() != produtos[i].PR_VENDA) ++mudam;
                   }
                   // the log's keys drawn a block at a time; a key another terminal took is passed over
                   data::TChavesEmBloco chaves(banco, QStringLiteral("GEN_ACERTA_ESTOQUE_ID"),
                                               QStringLiteral("ACERTA_ESTOQUE"));
                   int alteradosBloco = 0;
                   for (int i = inicio; i < fim; ++i) {
                       const TProdutoPreco& p = produtos[i];
                       // precos starts at the block's first product: in a block from 1000, product
                       // 1003 has its price at index 3.
                       const double preco = precos[i - inicio];
                       // The margin comes from the final price, not from the typed percentage: a
                       // price kept at 18 over a cost price of 11 stores about 63.64.
                       const double margem = Margem(preco, p.PR_CUSTO2);
                       // A kept price still refreshes the margin and the derived cost price, but
                       // writes no log row, takes no key and is not counted.
                       if (preco == p.PR_VENDA) {
                           data::ExecStatement(banco,
                                               QStringLiteral("UPDATE PRODUTO SET MARGEM = :MARGEM, "
                                                              "PR_CUSTO2 = :CUSTO2 WHERE CODIGO = :CODIGO"),
                                               {{QStringLiteral("MARGEM"), margem},
                                                {QStringLiteral("CUSTO2"), p.PR_CUSTO2},
                                                {QStringLiteral("CODIGO"), p.CODIGO}});
                           continue;
                       }
                       data::ExecStatement(
                           banco,
                           QStringLiteral("UPDATE PRODUTO SET PR_VENDA = :PRECO, MARGEM = "
                                          ":MARGEM, PR_CUSTO2 = :CUSTO2 WHERE CODIGO = :CODIGO"),
                           {{QStringLiteral("PRECO"), preco},
                            {QStringLiteral("CUSTO2"), p.PR_CUSTO2},
                            {QStringLiteral("MARGEM"), margem},
                            {QStringLiteral("CODIGO"), p.CODIGO}});
                       // The keys still needed, this one included: with three price changes in the
                       // block it runs 3, 2, 1.
                       const int restam = mudam - alteradosBloco;
                       QVariantMap log{{QStringLiteral("CODIGO"), chaves.Toma(restam)},
                                       {QStringLiteral("PRODUTO"), p.CODIGO},
                                       {QStringLiteral("DATA"), hoje}};
                       try {
                           data::ExecStatement(banco, insere, log);
                       } catch (const data::EDatabaseError& e) {
                           // Only a key collision is retried; another database error leaves the
                           // block. The product's UPDATE is not repeated, just the log insert.
                           if (!e.IsKeyViolation()) throw;
                           // another terminal took the key: the next one, drawn again past what it holds
                           log.insert(QStringLiteral("CODIGO"), chaves.Toma(restam));
                           try {
                               data::ExecStatement(banco, insere, log);
                           } catch (const data::EDatabaseError& e2) {
                               if (!e2.IsKeyViolation()) throw;
                               // After a second collision the keys in hand are dropped and a new
                               // draw is made; a third failure goes up to the caller.
                               chaves.Descarta();
                               log.insert(QStringLiteral("CODIGO"), chaves.Toma(restam));
                               data::ExecStatement(banco, insere, log);
                           }
                       }
                       ++alteradosBloco;
                   }
                   return alteradosBloco;
               },
               passo)
        .Contados;
}

} // namespace qelt::registers
