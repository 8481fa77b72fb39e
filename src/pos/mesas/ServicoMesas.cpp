/*
 * Changes the state of tables and rooms in MESAS and moves sales between them. SITUACAO drives the
 * rules: 'L' can be claimed, 'O' is taken, and 'A' has to go back to 'L' first. A claim is an
 * UPDATE whose WHERE repeats the expected state, and its row count tells whether the claim won.
 * Refusals are thrown as EMesaRecusada before the guard's Commit, which is the last database step
 * of a writing method. The transfer uses TServicoVenda to find or create the destination sale and
 * ends in CalcTotalMesa.
 */
#include "pos/mesas/ServicoMesas.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/venda/ComposicaoVenda.h"
#include "pos/venda/ServicoVenda.h"

#include <QSqlError>
#include <QSqlQuery>
#include <tuple>

namespace qelt::pos {

namespace {

// The fragment is joined to a WHERE after AND and holds only fixed text; the table number stays a
// bound parameter. Without COALESCE a null EH_QUARTO would make the comparison unknown, and the
// row would match neither kind.
QString condicaoTipoMesa(TTipoMesa t) {
    // Rows written before the column existed are tables.
    return t == TTipoMesa::Quarto ? QStringLiteral("EH_QUARTO = 'S'")
                                  : QStringLiteral("COALESCE(EH_QUARTO, 'N') <> 'S'");
}

bool mesaDoTipo(data::TConnection& banco, int codigo, TTipoMesa t) {
    // A null result means no row matched: the code does not exist or belongs to the other kind.
    // Callers report both in the same way.
    return !data::ExecScalar(banco, "SELECT CODIGO FROM MESAS WHERE CODIGO = :M AND " + condicaoTipoMesa(t),
                             {{"M", codigo}})
                .isNull();
}

// A whole number as typed in a digit box; -1 when it is not one.
int numeroMesa(const QString& texto) {
    bool ok = false;
    // toInt leaves ok false for empty text, letters and numbers too large for an int, and all of
    // these become -1. "05" gives 5.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

QString RemoveMascara(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    // Everything outside the list is kept in its order, letters included: "12.345/6-A" becomes
    // "123456A".
    for (const QChar c : texto)
        if (!QStringLiteral(" (),-./_").contains(c)) r += c;
    return r;
}

TServicoMesas::TServicoMesas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

bool TServicoMesas::TemQuartos() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT COUNT(*) FROM MESAS WHERE EH_QUARTO = 'S'").toInt() > 0;
}

QString TServicoMesas::DocumentoHospede(const QString& documento) {
    const QString d = RemoveMascara(documento);
    // One character other than '0' clears the flag. "00.00" is first reduced to "0000" and then
    // returned empty, while "010" is kept whole. An empty text skips the loop and stays empty.
    bool zeros = true;
    for (const QChar c : d)
        if (c != '0') zeros = false;
    return zeros ? QString() : d;
}

void TServicoMesas::Ocupa(int codigo, TTipoMesa tipo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // The kind is checked first so that zero updated rows below can be reported as a table that is
    // not free, not as one that is missing.
    if (!mesaDoTipo(banco, codigo, tipo)) throw EMesaRecusada(QStringLiteral("Mesa não existe!"));
    // Testing 'L' and writing 'O' in one statement leaves no gap between the look and the claim. A
    // row in 'A' does not match either and is refused with the same message.
    if (data::ExecStatement(banco,
                            "UPDATE MESAS SET SITUACAO = 'O' WHERE CODIGO = :M AND SITUACAO = 'L' AND " +
                                condicaoTipoMesa(tipo),
                            {{"M", codigo}}) == 0)
        throw EMesaRecusada(QStringLiteral("Mesa já está ocupada!"));
    guarda.Commit();
}

// The kind condition keeps a table's code from matching, and COALESCE lets a room with a null
// SITUACAO be marked. situacao is stored as given, so the caller has to pass one of the known
// letters.
bool TServicoMesas::MarcaQuarto(int codigo, const QString& situacao) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // An occupied room is freed by its payment, not by hand.
    const int n = data::ExecStatement(banco,
                                      "UPDATE MESAS SET SITUACAO = :S WHERE CODIGO = :M AND "
                                      "COALESCE(SITUACAO, '') <> 'O' AND " +
                                          condicaoTipoMesa(TTipoMesa::Quarto),
                                      {{"S", situacao}, {"M", codigo}});
    guarda.Commit();
    return n > 0;
}

// The sale must exist before the call, since the guest is written by an UPDATE. The room is
// claimed first, so a refused claim throws before the sale is touched.
void TServicoMesas::CheckIn(int quarto, int venda, const THospede& hospede, const QDate& entrada,
                            const QDate& saida) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    if (!mesaDoTipo(banco, quarto, TTipoMesa::Quarto))
        throw EMesaRecusada(QStringLiteral("Mesa não existe!"));
    // The dates go in with the 'O', so an occupied room never shows the dates of a claim that
    // failed. A room in 'A' is refused until it is marked 'L'.
    if (data::ExecStatement(
            banco,
            "UPDATE MESAS SET SITUACAO = 'O', CHECKIN = :E, CHECKOUT = :S WHERE CODIGO = :M AND "
            "SITUACAO = 'L'",
            {{"E", entrada}, {"S", saida}, {"M", quarto}}) == 0)
        throw EMesaRecusada(QStringLiteral("Mesa já está ocupada!"));
    // The name is cut to 100 characters, and a document made of zeros is emptied by
    // DocumentoHospede before it is bound.
    data::ExecStatement(
        banco, "UPDATE VENDAS_MASTER SET ID_CLIENTE = :C, CPF_NOTA = :D, NOME = :N WHERE CODIGO = :V",
        {{"C", hospede.Cliente},
         {"D", DocumentoHospede(hospede.Documento)},
         {"N", hospede.Nome.left(100)},
         {"V", venda}});
    guarda.Commit();
}

void TServicoMesas::LiberaAposPagamento(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Works by code alone, for tables and rooms alike, whatever the state was before. CHECKIN and
    // CHECKOUT keep their values; the next check-in overwrites them.
    data::ExecStatement(banco, "UPDATE MESAS SET SITUACAO = 'L' WHERE CODIGO = :M", {{"M", codigo}});
    guarda.Commit();
}

TResultadoTransferencia TServicoMesas::Transfere(const TTransferenciaMesa& t) {
    if (t.Origem.trimmed().isEmpty())
        throw EMesaRecusada(QStringLiteral("Informe a Mesa/Comanda de Origem!"));
    if (t.Destino.trimmed().isEmpty())
        throw EMesaRecusada(QStringLiteral("Informe a Mesa/Comanda de Destino!"));
    const int origem = numeroMesa(t.Origem), destino = numeroMesa(t.Destino);
    // "05" and "5" are one table: moving a sale onto itself would cancel it with its items.
    if (t.Origem == t.Destino || (origem >= 0 && origem == destino))
        throw EMesaRecusada(QStringLiteral("Origem é igual ao Desinto!"));
    data::TConnection& banco = sessao_.Banco();
    // Only tables (or only rooms) of the screen's mode: a room typed on the tables page
    // would otherwise lose its sale to a table.
    if (origem < 0 || !mesaDoTipo(banco, origem, t.Tipo))
        throw EMesaRecusada(QStringLiteral("Mesa de Origem não Cadastrada!"));
    if (destino < 0 || !mesaDoTipo(banco, destino, t.Tipo))
        throw EMesaRecusada(QStringLiteral("Mesa de Destino não Cadastrada!"));

    TResultadoTransferencia r;
    data::TTransactionGuard guarda(banco);
    // Both states change even when the origin has no open sale. The destination may already be
    // 'O': its sale then receives the items.
    data::ExecStatement(banco, "UPDATE MESAS SET SITUACAO = 'L' WHERE CODIGO = :M", {{"M", origem}});
    data::ExecStatement(banco, "UPDATE MESAS SET SITUACAO = 'O' WHERE CODIGO = :M", {{"M", destino}});
    // MAX picks the newest open sale of the origin. Over no rows it yields null, which toInt turns
    // into 0, and the move below is skipped.
    r.VendaOrigem =
        data::ExecScalar(banco, "SELECT MAX(CODIGO) FROM VENDAS_MASTER WHERE FK_MESA = :M AND SITUACAO = 'X'",
                         {{"M", origem}})
            .toInt();
    if (r.VendaOrigem > 0) {
        TServicoVenda venda(sessao_);
        r.VendaDestino = venda.BuscaVendaAberta(t.Tela, destino);
        // An open sale of the same mode at the destination is reused, so two tables can be joined.
        // A new sale is made only when the search gives 0.
        if (r.VendaDestino == 0) {
            TNovaVenda n;
            n.Tela = t.Tela;
            n.Tipo = t.Tipo == TTipoMesa::Quarto ? QStringLiteral("H") : QStringLiteral("R");
            n.FkMesa = destino;
            n.Caixa = t.Caixa;
            n.Lote = t.Lote;
            r.VendaDestino = venda.InsereVenda(n);
        }
        // FK_MESA changes together with FKVENDA, so each item names the table of the sale it now
        // belongs to. The row count becomes ItensMovidos.
        r.ItensMovidos = data::ExecStatement(
            banco, "UPDATE VENDAS_DETALHE SET FKVENDA = :D, FK_MESA = :M WHERE FKVENDA = :O",
            {{"D", r.VendaDestino}, {"M", destino}, {"O", r.VendaOrigem}});
        // The origin sale has no items left, and 'C' takes it out of the 'X' filter that finds
        // open sales.
        data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET SITUACAO = 'C' WHERE CODIGO = :O",
                            {{"O", r.VendaOrigem}});
        // Has to come after the items moved, so the totals include them, and before the commit, so
        // they belong to the same transfer.
        CalcTotalMesa(r.VendaDestino);
    }
    guarda.Commit();
    return r;
}

int TServicoMesas::MesaDaVenda(int venda) const {
    // A missing sale and a null FK_MESA both become 0 through toInt.
    return data::ExecScalar(sessao_.Banco(), "SELECT FK_MESA FROM VENDAS_MASTER WHERE CODIGO = :V",
                            {{"V", venda}})
        .toInt();
}

QString TServicoMesas::NomeVenda(int venda) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT NOME FROM VENDAS_MASTER WHERE CODIGO = :V",
                            {{"V", venda}})
        .toString();
}

void TServicoMesas::CalcTotalMesa(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    TServicoVenda(sessao_).TotaisVenda(venda);
    // Kit items rung up without their component rows get them once.
    banco.Open();
    QSqlQuery q(banco.Database());
    q.setForwardOnly(true);
    // NOT EXISTS makes the call repeatable: an item that already has composition rows is not
    // selected, so calling this after each change does not double them.
    q.prepare("SELECT vd.CODIGO, vd.ID_PRODUTO, vd.QTD FROM VENDAS_DETALHE vd JOIN PRODUTO p ON p.CODIGO = "
              "vd.ID_PRODUTO WHERE vd.FKVENDA = :V AND p.COMPOSICAO = 'S' AND NOT EXISTS (SELECT 1 FROM "
              "VENDAS_COMPOSICAO c WHERE c.FK_VENDA_DETALHE = vd.CODIGO) ORDER BY vd.ITEM");
    q.bindValue(":V", venda);
    // QSqlQuery reports a failure through its return value, so it is turned into an exception
    // here; the guard is then left without a commit.
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    // The rows are copied out before anything is written, because the writes go to the table the
    // open query tests in NOT EXISTS.
    QList<std::tuple<int, int, double>> itens;
    while (data::ProximaLinha(q))
        itens << std::tuple{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble()};
    for (const auto& [item, produto, qtd] : itens)
        GravaComposicaoItemVenda(banco, item, produto, qtd);
    guarda.Commit();
}

} // namespace qelt::pos
