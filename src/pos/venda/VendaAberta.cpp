/*
 * Checks, before a screen writes, that its till batch and its sale are still open in the database,
 * and raises an exception with the operator's message when they are not. Both checks read the
 * current row through the caller's connection instead of relying on what the screen remembers.
 */
#include "pos/venda/VendaAberta.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::pos {

namespace {

// An empty situation stands for a sale row that was not found; any value other than F or C gets
// the general wording.
QString mensagem(int venda, const QString& situacao) {
    QString oQue;
    if (situacao == QLatin1String("F"))
        oQue = QStringLiteral("já foi finalizada em outro terminal");
    else if (situacao == QLatin1String("C"))
        oQue = QStringLiteral("foi cancelada em outro terminal");
    else if (situacao.isEmpty())
        oQue = QStringLiteral("não existe mais");
    else
        oQue = QStringLiteral("não está mais aberta: foi congelada ou encerrada em outro terminal");
    return QStringLiteral("A venda %1 %2.\rNada foi gravado por esta tela; uma nova venda será iniciada. "
                          "Confira a venda %1 na lista de vendas.")
        .arg(QString::number(venda), oQue);
}

} // namespace

EVendaEncerrada::EVendaEncerrada(int venda, const QString& situacao)
    : Exception(mensagem(venda, situacao)), Venda(venda), Situacao(situacao) {}

void ExigeCaixaAberto(data::TConnection& banco, int caixa, int lote) {
    data::TQuery q(&banco);
    q.SetSQL(caixa > 0 ? "SELECT DESCRICAO, SITUACAO, LOTE FROM CONTAS WHERE CODIGO = :C"
                       : "SELECT FIRST 1 DESCRICAO, SITUACAO, LOTE FROM CONTAS WHERE LOTE = :L");
    if (caixa > 0)
        q.ParamByName("C").SetAsInteger(caixa);
    else
        q.ParamByName("L").SetAsInteger(lote);
    q.Open();
    // An open till is not enough, the batch must match too: a screen holding batch 120 is refused
    // once the till is reopened with 121.
    if (!q.IsEmpty() && q.Fields(1).AsString().trimmed() == QLatin1String("A") &&
        q.Fields(2).AsInteger() == lote)
        return;
    // The name carries its own trailing space, so without one the text still reads "O caixa foi
    // fechado".
    const QString nome = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    throw ECaixaFechado(
        QStringLiteral("O caixa %1foi fechado em outro terminal.\r\nNada foi gravado e a venda "
                       "continua aberta: abra um caixa (F2) para continuar.")
            .arg(nome.isEmpty() ? QString() : nome + u' '));
}

void TravaVendaAberta(data::TConnection& banco, int venda) {
    data::TTransactionGuard g(banco);
    data::TQuery q(&banco);
    // WITH LOCK makes Firebird hold the row until the transaction ends, so the situation read here
    // cannot change before the caller's writes.
    q.SetSQL("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V WITH LOCK");
    q.ParamByName("V").SetAsInteger(venda);
    q.Open();
    const QString situacao = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    if (situacao != QLatin1String("X")) throw EVendaEncerrada(venda, situacao);
    g.Commit();
}

} // namespace qelt::pos
