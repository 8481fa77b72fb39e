/*
 * Lists the items of a sale whose product has less fiscal stock than the item sells, and records a
 * substitute product on them. CorrigeProdutos works from the list Itens returns, read before its
 * own transaction starts, and writes only ID_PRODUTO_SIMILAR, so the sold product, quantity and
 * price on the item stay as they were.
 */
#include "pos/fiscal/ServicoEstoqueFiscal.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

TServicoEstoqueFiscal::TServicoEstoqueFiscal(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QList<TItemSemFiscal> TServicoEstoqueFiscal::Itens(int venda) const {
    data::TConnection& banco = sessao_.Banco();
    banco.Open();
    QSqlQuery q(banco.Database());
    q.setForwardOnly(true);
    // A null QTD_FISCAL counts as 0, so an item of quantity 1 is then listed. Services are left
    // out, and a null SERVICO counts as no service.
    q.prepare(
        "SELECT vd.CODIGO, vd.ITEM, vd.ID_PRODUTO, p.DESCRICAO, vd.QTD, p.QTD_FISCAL, vd.PRECO, vd.TOTAL "
        "FROM VENDAS_DETALHE vd JOIN PRODUTO p ON p.CODIGO = vd.ID_PRODUTO "
        "WHERE vd.FKVENDA = :CODIGO AND COALESCE(p.QTD_FISCAL, 0) < vd.QTD AND COALESCE(p.SERVICO, 'N') <> "
        "'S' "
        "ORDER BY vd.ITEM");
    q.bindValue(":CODIGO", venda);
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    QList<TItemSemFiscal> r;
    while (data::ProximaLinha(q)) {
        TItemSemFiscal i;
        i.Codigo = q.value(0).toInt();
        i.Item = q.value(1).toInt();
        i.IdProduto = q.value(2).toInt();
        i.Descricao = q.value(3).toString();
        i.Qtd = q.value(4).toDouble();
        i.QtdFiscal = q.value(5).toDouble();
        i.Preco = q.value(6).toDouble();
        i.Total = q.value(7).toDouble();
        r << i;
    }
    return r;
}

bool TServicoEstoqueFiscal::CorrigeProdutos(int venda) {
    data::TConnection& banco = sessao_.Banco();
    // Tested before the transaction opens, so the exception leaves nothing half written.
    if (data::ExecScalar(banco, "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE QTD_FISCAL > 1").isNull())
        throw Exception(QStringLiteral("Não existem produtos com Estoque Fiscal!"));
    const QList<TItemSemFiscal> itens = Itens(venda);
    bool todos = true;
    data::TTransactionGuard guarda(banco);
    for (const TItemSemFiscal& i : itens) {
        const QVariant similar = data::ExecScalar(
            banco,
            "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE QTD_FISCAL > 1 AND QTD_FISCAL >= :QTD ORDER BY CODIGO",
            {{"QTD", i.Qtd}});
        // An uncovered item only turns the result false; the loop goes on, and the substitutes
        // found for the other items are still committed together.
        if (similar.isNull()) {
            todos = false;
            continue;
        }
        data::ExecStatement(banco, "UPDATE VENDAS_DETALHE SET ID_PRODUTO_SIMILAR = :S WHERE CODIGO = :C",
                            {{"S", similar.toInt()}, {"C", i.Codigo}});
    }
    guarda.Commit();
    return todos;
}

} // namespace qelt::pos
