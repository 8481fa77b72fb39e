/*
 * Keeps the COMPRA_GRADE and COMPRA_LOTE rows of a purchase item. The Gera functions rebuild an
 * item's rows from the product's own grid or batches, and the Grava and Exclui functions then
 * change single rows by CODIGO. Each function works under a transaction guard and calls Commit as
 * its last database step, so an exception on the way skips the commit.
 */
#include "registers/produtos/GradeLoteCompra.h"

#include "platform/data/Linhas.h"
#include "platform/data/Query.h"

namespace qelt::registers {

void GeraGradeCompra(const core::TSessao& sessao, int produto, int compra, int item) {
    data::TConnection& conn = sessao.Banco();
    data::TTransactionGuard guarda(conn);
    // Deleting first lets the function run again for the same item without doubling its rows, but
    // quantities and prices already entered are replaced by 0. For a product without grid lines
    // the item simply ends up with none.
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_GRADE WHERE FK_ITENS_COMPRA = :I"),
                        {{"I", item}});
    const auto grade = data::ExecRows(
        conn,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM PRODUTO_GRADE WHERE FK_PRODUTO = :P ORDER BY CODIGO"),
        {{"P", produto}});
    for (const QVariantMap& g : grade) {
        // The key is drawn by InsereComChave and handed to the lambda, which must write the row
        // under exactly that value.
        data::InsereComChave(conn, QStringLiteral("COMPRA_GRADE"), QStringLiteral("CODIGO"), [&](int chave) {
            data::InsereLinha(conn, QStringLiteral("COMPRA_GRADE"),
                              {{"CODIGO", chave},
                               {"FK_COMPRA", compra},
                               {"FK_ITENS_COMPRA", item},
                               {"FK_PRODUTO", produto},
                               {"FK_GRADE", g.value(QStringLiteral("CODIGO")).toInt()},
                               {"DESCRICAO", g.value(QStringLiteral("DESCRICAO")).toString().left(30)},
                               {"QTD", 0.0},
                               {"PRECO", 0.0}});
        });
    }
    guarda.Commit();
}

// Follows the same steps as GeraGradeCompra, with batches in place of grid lines; running it again
// discards the quantities entered for the item.
void GeraLoteCompra(const core::TSessao& sessao, int produto, int compra, int item) {
    data::TConnection& conn = sessao.Banco();
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM COMPRA_LOTE WHERE FK_ITENS_COMPRA = :I"),
                        {{"I", item}});
    const auto lotes =
        data::ExecRows(conn,
                       QStringLiteral("SELECT CODIGO, DESCRICAO, VALIDADE FROM PRODUTO_LOTES WHERE "
                                      "FK_PRODUTO = :P ORDER BY CODIGO"),
                       {{"P", produto}});
    // VALIDADE is handed on as the QVariant that was read, so a batch without an expiry date keeps
    // a null one. The description is cut to 30 characters.
    for (const QVariantMap& l : lotes) {
        data::InsereComChave(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"), [&](int chave) {
            data::InsereLinha(conn, QStringLiteral("COMPRA_LOTE"),
                              {{"CODIGO", chave},
                               {"FK_COMPRA", compra},
                               {"FK_ITENS_COMPRA", item},
                               {"FK_PRODUTO", produto},
                               {"FK_LOTE", l.value(QStringLiteral("CODIGO")).toInt()},
                               {"DESCRICAO", l.value(QStringLiteral("DESCRICAO")).toString().left(30)},
                               {"QTD", 0.0},
                               {"VALIDADE", l.value(QStringLiteral("VALIDADE"))}});
        });
    }
    guarda.Commit();
}

// One guard covers the whole list, so the lines are committed together. Only QTD and PRECO change;
// the rows must already exist, as GeraGradeCompra makes them.
void GravaGradeCompra(const core::TSessao& sessao, const std::vector<TQtdGradeCompra>& linhas) {
    data::TConnection& conn = sessao.Banco();
    data::TTransactionGuard guarda(conn);
    for (const TQtdGradeCompra& l : linhas)
        data::AtualizaLinha(conn, QStringLiteral("COMPRA_GRADE"), QStringLiteral("CODIGO"), l.Codigo,
                            {{"QTD", l.Qtd}, {"PRECO", l.Preco}});
    guarda.Commit();
}

// `valores` is taken by value because an insert adds the key to it; the caller's map stays
// unchanged.
int GravaLoteCompra(const core::TSessao& sessao, int codigo, QVariantMap valores) {
    data::TConnection& conn = sessao.Banco();
    data::TTransactionGuard guarda(conn);
    // Zero and negative codes both insert. For an update the map is used as given, and the same
    // code is returned.
    if (codigo > 0) {
        data::AtualizaLinha(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"), codigo, valores);
    } else {
        codigo = data::InsereComChave(conn, QStringLiteral("COMPRA_LOTE"), QStringLiteral("CODIGO"),
                                      [&](int chave) {
                                          // Replaces any CODIGO the caller may have put in the
                                          // map, so the row and the drawn key agree.
                                          valores.insert(QStringLiteral("CODIGO"), chave);
                                          data::InsereLinha(conn, QStringLiteral("COMPRA_LOTE"), valores);
                                      });
    }
    guarda.Commit();
    return codigo;
}

// A code that matches no row deletes nothing and still commits normally.
void ExcluiLoteCompra(const core::TSessao& sessao, int codigo) {
    data::TTransactionGuard guarda(sessao.Banco());
    data::ExecStatement(sessao.Banco(), QStringLiteral("DELETE FROM COMPRA_LOTE WHERE CODIGO = :C"),
                        {{"C", codigo}});
    guarda.Commit();
}

} // namespace qelt::registers
