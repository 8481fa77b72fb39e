/*
 * Runs the purchase list against the test database: what a search returns, and what reopening or
 * cancelling a purchase does to its status, stock and payables. Purchases are made through the
 * purchase service, so stock moves by the real path, and single columns are then changed by SQL to
 * reach the state a test wants. Results are read back from the tables, not from the list object. A
 * refusal is checked by its whole message and, for paid payables, by the data it left alone.
 */
#include "purchases/ListaCompras.h"
#include "CompraFixture.h"
#include "platform/data/Query.h"
#include "purchases/DevolucaoCompra.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoFinalizaCompra.h"

using namespace qelt;
using purchases::TFiltroCompra;
using purchases::TListaCompras;

namespace {

class ListaComprasTest : public CompraFixture {
protected:
    // A purchase of `qtd` CAFE (product 1) on the given dates; finished when asked.
    int Compra(double qtd, bool finaliza, int fornecedor = 9, const QString& nota = "123") {
        purchases::TServicoCompra s(sessao);
        auto c = s.NovaCompra();
        c.Set("FORNECEDOR", fornecedor);
        c.Set("NR_NOTA", nota);
        const int id = s.GravaCompra(c);
        // The header is saved before the item because the item needs the purchase's id. The
        // quantity goes in as the product box takes it, so 4 becomes "4*".
        s.AdicionaPelaCaixa(s.Compra(id), QString::number(qtd) + "*", 1);
        if (finaliza) purchases::TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
        return id;
    }
    double Estoque() { return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(); }
    QString Status(int id) { return Sql("SELECT STATUS FROM COMPRA WHERE ID = :I", {{"I", id}}).toString(); }
    void Pagar(int compra, double pago) {
        // The counter is static so the codes keep rising over all calls in the run (101, 102 and
        // so on) and no two payables share one.
        static int codigo = 100;
        Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR, VLPAGO) VALUES (:C, :F, 10, :P)",
             {{"C", ++codigo}, {"F", compra}, {"P", pago}});
    }
    QList<int> Lista(const TFiltroCompra& f) {
        data::TQuery q;
        // PreparaLista leaves the query ready but closed, so it is opened here. The ids keep the
        // query's order, which lets a test check sorting as well as content.
        TListaCompras(sessao).PreparaLista(q, f);
        q.Open();
        QList<int> ids;
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName("ID").AsInteger();
        return ids;
    }
};

TEST_F(ListaComprasTest, SearchesByTheChosenColumnWithinThePeriod) {
    const int a = Compra(1, false, 9, "4501");
    const int b = Compra(1, true, 10, "777");
    const int c = Compra(1, false, 9, "4502");
    Exec("UPDATE COMPRA SET TOTAL = 50, CHAVE = '15260000' WHERE ID = :I", {{"I", b}});
    // Entered in 2020 but still issued today, so c must appear under the emission column and be
    // absent under the entry column.
    Exec("UPDATE COMPRA SET DTENTRADA = '2020-01-05' WHERE ID = :I", {{"I", c}});
    // a note issued in 2021 and entered now is a purchase of this period
    const int d = Compra(1, false, 9, "4503");
    Exec("UPDATE COMPRA SET DTEMISSAO = '2021-03-10' WHERE ID = :I", {{"I", d}});
    Exec("UPDATE COMPRA SET EMPRESA = 2 WHERE ID = :I", {{"I", Compra(1, false)}}); // another company
    const QDate hoje = QDate::currentDate(), inicio(hoje.year(), hoje.month(), 1);
    // With 'N' a text must match from the start of the column; with 'S', set further down, it may
    // match inside it, so PAULISTA finds b only then.
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'N'");
    struct Caso {
        int coluna;
        bool desc;
        QString texto;
        int aba;
        QList<int> ids;
    } casos[] = {
        {0, true, "", 0, {d, b, a}},            // opening: entered in the period, newest first
        {0, false, QString::number(b), 0, {b}}, // number begins with
        {1, false, "", 0, {a, b, c}},           // the emission column: issued in the period
        {2, false, "", 0, {a, b, d}},           // entry date: c entered in 2020
        {3, false, "450", 0, {a, d}},           // invoice number begins with
        {4, false, "PAULISTA", 0, {}},          // not from the start
        {4, false, "ATACADO", 0, {b}},          //
        {5, false, "1526", 0, {b}},             // key
        {6, false, "49,50", 0, {b}},            // total at least, comma as decimal point
        {0, false, "", 1, {a, d}},              // open
        {0, false, "", 2, {b}},                 // finished
    };
    for (const Caso& k : casos)
        EXPECT_EQ(Lista({inicio, hoje, k.coluna, k.desc, k.texto, k.aba}), k.ids)
            << k.coluna << " " << k.texto.toStdString();
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    EXPECT_EQ(Lista({inicio, hoje, 4, false, "PAULISTA", 0}), QList<int>{b});
    // In the total column a text that is no number is refused with a message instead of giving an
    // empty list.
    EXPECT_EQ(ErroCompra([&] {
                  Lista({inicio, hoje, 6, false, "ABC", 0});
              }),
              "'ABC' não é um valor numérico válido");
    // a search of quotes and wildcards stays a value
    EXPECT_EQ(Lista({inicio, hoje, 4, false, "' OR 1=1 --", 0}), QList<int>{});
}

TEST_F(ListaComprasTest, ReopeningAFinishedPurchaseTakesItsStockOut) {
    const double antes = Estoque();
    const int id = Compra(4, true);
    ASSERT_DOUBLE_EQ(Estoque(), antes + 4);
    TListaCompras lista(sessao);
    EXPECT_TRUE(lista.ValidaReabertura(id)); // finished: question and supervisor come first
    lista.Reabre(id);
    EXPECT_EQ(Status(id), "A");
    EXPECT_DOUBLE_EQ(Estoque(), antes);
    EXPECT_FALSE(lista.ValidaReabertura(id)); // open: straight on
    // A second reopening must not take the 4 units out again.
    lista.Reabre(id);
    EXPECT_DOUBLE_EQ(Estoque(), antes);
}

TEST_F(ListaComprasTest, ABatchImportedPurchaseReopensAndCancelsWithoutTouchingStock) {
    const int id = Compra(4, false);
    // Marked finished by SQL, so the 4 units never entered stock. With GERA_ES at 'N' neither
    // reopening nor cancelling may take them out, or stock would drop by goods it never received.
    Exec("UPDATE COMPRA SET STATUS = 'F', GERA_ES = 'N', GERA_CP = 'N' WHERE ID = :I", {{"I", id}});
    const double antes = Estoque();
    TListaCompras(sessao).Reabre(id);
    EXPECT_EQ(Status(id), "A");
    Exec("UPDATE COMPRA SET STATUS = 'F' WHERE ID = :I", {{"I", id}});
    TListaCompras(sessao).Cancela(id);
    EXPECT_EQ(Status(id), "C");
    EXPECT_DOUBLE_EQ(Estoque(), antes);
}

TEST_F(ListaComprasTest, ReopeningAndCancellingAreRefusedWithPaidPayablesOrReturns) {
    const int pago = Compra(2, true);
    Exec("UPDATE COMPRA SET GERA_CP = 'S' WHERE ID = :I", {{"I", pago}});
    Pagar(pago, 0);
    Pagar(pago, 5); // the second instalment was paid
    const double estoque = Estoque();
    TListaCompras lista(sessao);
    const QString baixadas = "Existem contas baixadas no contas a pagar, para esta compra!";
    EXPECT_EQ(ErroCompra([&] { lista.Reabre(pago); }), "Alteração não pode ser realizado!\r\n" + baixadas);
    EXPECT_EQ(ErroCompra([&] { lista.Cancela(pago); }), "Compra não pode ser cancelada!\r\n" + baixadas);
    // A refusal must change nothing: both payables, the status and the stock stay as they were.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :I", {{"I", pago}}).toInt(), 2);
    EXPECT_EQ(Status(pago), "F");
    EXPECT_DOUBLE_EQ(Estoque(), estoque);

    const int devolvida = Compra(10, true);
    purchases::TServicoDevolucaoCompra dev(sessao);
    auto d = dev.Nova();
    dev.Importa(d, QString::number(devolvida));
    // Nothing here finishes the return: importing the purchase and writing one returned item is
    // enough to block both actions.
    dev.GravaItem(dev.Itens(d.I("CODIGO")).front().I("CODIGO"), 1);
    EXPECT_EQ(ErroCompra([&] { lista.Reabre(devolvida); }),
              "Alteração não pode ser realizado!\r\nExiste devolução de mercadoria para esta compra!");
    EXPECT_EQ(ErroCompra([&] { lista.Cancela(devolvida); }),
              "Compra não pode ser cancelada!\r\nExiste devolução de mercadoria realizada para esta compra!");
}

TEST_F(ListaComprasTest, CancellingDeletesPayablesAndMarksItemsStockOutOnlyWhenFinished) {
    const double antes = Estoque();
    const int aberta = Compra(3, false);
    Pagar(aberta, 0);
    TListaCompras lista(sessao);
    EXPECT_FALSE(lista.ValidaCancelamento(aberta)); // open: no supervisor
    lista.Cancela(aberta);
    EXPECT_EQ(Status(aberta), "C");
    // A cancelled purchase gives up its note number. The check holds for an empty text and for
    // NULL, as both read as "".
    EXPECT_EQ(Sql("SELECT NR_NOTA FROM COMPRA WHERE ID = :I", {{"I", aberta}}).toString(), "");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :I", {{"I", aberta}}).toInt(), 0);
    // The purchase has a single item, so MIN gives that item's mark.
    EXPECT_EQ(Sql("SELECT MIN(SITUACAO) FROM COMPRA_ITENS WHERE FK_COMPRA = :I", {{"I", aberta}}).toString(),
              "C");
    EXPECT_DOUBLE_EQ(Estoque(), antes);
    EXPECT_EQ(ErroCompra([&] { lista.Cancela(aberta); }), "Compra já está Cancelada!");
    EXPECT_EQ(ErroCompra([&] { lista.Reabre(aberta); }), "Compra Cancelada não pode ser Alterada!");

    const int fechada = Compra(3, true);
    EXPECT_TRUE(lista.ValidaCancelamento(fechada));
    lista.Cancela(fechada);
    // Finishing put 3 units in and cancelling took them out, so stock is back at its first value.
    // The open purchase above had none to take.
    EXPECT_DOUBLE_EQ(Estoque(), antes);
}

} // namespace
