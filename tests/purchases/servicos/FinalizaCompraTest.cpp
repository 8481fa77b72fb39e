/*
 * Checks the last stage of a purchase: splitting its total into instalments, then finishing it so
 * that prices, payables, cash, status and stock are written together or not at all. A test builds
 * a purchase through TServicoCompra, asks PassoFinanceiro which payables step applies, fills a
 * TPlanoParcelas where one is needed and hands it to Finaliza. The results are then read back with
 * plain SQL, because the effects lie in tables that the service does not return. The plan tests at
 * the top need no database session; the others share the fixture's session and its seeded
 * products.
 */
#include "CompraFixture.h"
#include "platform/data/DataSet.h"
#include "purchases/PlanoParcelas.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoFinalizaCompra.h"

using namespace qelt;
using purchases::ECompra;
using purchases::TPassoFinanceiro;
using purchases::TPlanoParcelas;
using purchases::TRegistro;
using purchases::TServicoCompra;
using purchases::TServicoFinalizaCompra;

namespace {

// 100.00 in three parts is 33.33 each with 0.01 over, so the first becomes 33.34 and the sum stays
// exact. Documents are numbered from 1 as purchase/instalment, here 77/1 to 77/3, and due dates
// count from the day passed in: 30, 60 and 90 days later.
TEST(PlanoParcelas, SplitsWithTheLeftoverCentOnTheFirstAndDueDatesByInterval) {
    const QDate hoje(2026, 3, 10);
    TPlanoParcelas p(77, 100.00);
    p.Gera("3", "30", hoje);
    ASSERT_EQ(p.Parcelas().size(), 3u);
    const double valores[] = {33.34, 33.33, 33.33};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Parcelas()[i].Doc, QString("77/%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(p.Parcelas()[i].Valor, valores[i]);
        EXPECT_EQ(p.Parcelas()[i].Vencimento, hoje.addDays(30 * (i + 1)));
    }
    EXPECT_NO_THROW(p.Conclui());
    p.Gera("2", "15", hoje); // generating again replaces
    EXPECT_EQ(p.Parcelas().size(), 2u);
    // Parcelas() hands out the plan's own rows, so an edit changes what Conclui adds up: 50 + 40 =
    // 90 against a total of 100.
    p.Parcelas()[1].Valor = 40; // edited in the grid
    EXPECT_EQ(ErroCompra([&] { p.Conclui(); }), "Total das parcelas difere do Total das Compras!");
}

// Covers the order of calls: Conclui refuses a plan that was never generated, and Gera refuses an
// empty or zero count and an empty interval.
TEST(PlanoParcelas, DownPaymentAndCountMessages) {
    TPlanoParcelas p(5, 100.00);
    EXPECT_EQ(ErroCompra([&] { p.Conclui(); }), "Gere as parcelas!");
    EXPECT_EQ(ErroCompra([&] { p.Gera("", "30"); }), "Digite o numero de parcelas ");
    EXPECT_EQ(ErroCompra([&] { p.Gera("0", "30"); }), "Digite o numero de parcelas ");
    EXPECT_EQ(ErroCompra([&] { p.Gera("2", ""); }), "Digite o intervalo entre parcelas ");
    // The down payment is typed with a decimal comma and comes off the amount to split: 100 - 40 =
    // 60, or two instalments of 30.
    p.InformaEntrada("40,00");
    EXPECT_DOUBLE_EQ(p.Total(), 60);
    p.Gera("2", "30");
    EXPECT_DOUBLE_EQ(p.EntradaGerada(), 40);
    EXPECT_DOUBLE_EQ(p.Parcelas()[0].Valor, 30);
    EXPECT_DOUBLE_EQ(p.Parcelas()[1].Valor, 30);
    // the whole amount paid at once: the earlier instalments go, nothing is left to split
    p.InformaEntrada("100");
    p.Gera("1", "1");
    // An empty list is valid here because the down payment covers the total; the same empty list
    // before the first Gera made Conclui throw.
    EXPECT_TRUE(p.Parcelas().empty());
    EXPECT_NO_THROW(p.Conclui());
    // a down payment taken back is no longer written
    p.InformaEntrada("0");
    p.Gera("1", "1");
    // EntradaGerada follows the amount in force at the latest Gera, so taking a down payment back
    // needs another Gera before it reads 0.
    EXPECT_DOUBLE_EQ(p.EntradaGerada(), 0);
}

class FinalizaFixture : public CompraFixture {
protected:
    // Purchase of 100.00: 10 CAFE at 6.00 (sale 9.00) and 1 ACUCAR at 40.00 (sale 50.00).
    int Compra100() {
        TServicoCompra s(sessao);
        const int id = NovaCompra();
        // The purchase is loaded again for each item, so the second item starts from the record as
        // stored after the first was saved. The two items give 10 x 6.00 + 1 x 40.00 = 100.00.
        for (auto [produto, qtd, preco, venda] :
             {std::tuple{1, 10.0, 6.0, 9.0}, std::tuple{2, 1.0, 40.0, 50.0}}) {
            TRegistro c = s.Compra(id);
            TRegistro i = s.ItemNovo(c);
            s.AplicaProduto(i, produto);
            i.Set("QTD", qtd);
            i.Set("VL_UNITARIO", preco);
            TServicoCompra::ValidaQtdPreco(i);
            i.Set("PR_VENDA", venda);
            s.GravaItem(c, i);
        }
        return id;
    }
    double N(const QString& sql, const QVariantMap& p = {}) { return Sql(sql, p).toDouble(); }
};

TEST_F(FinalizaFixture, FinishWritesPricesPayablesCashStatusAndStockTogether) {
    const int id = Compra100();
    TServicoFinalizaCompra f(sessao);
    const TRegistro c = TServicoCompra(sessao).Compra(id);
    EXPECT_DOUBLE_EQ(c.N("TOTAL"), 100);
    ASSERT_EQ(f.PassoFinanceiro(c, true), TPassoFinanceiro::Dialogo);
    // A leftover payable of 1.00 that finishing has to replace; if it survived, the count below
    // would be 4 rather than 3.
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR) VALUES (900, :C, 1)",
         {{"C", id}}); // an earlier finish

    TPlanoParcelas plano(id, c.N("TOTAL"));
    // 10 goes to cash at once and the remaining 90 is split into three payables of 30.
    plano.InformaEntrada("10");
    plano.Gera("3", "30");
    f.Finaliza(id, true, plano);

    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "F");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 3);
    EXPECT_DOUBLE_EQ(N("SELECT VALOR FROM CPAGAR WHERE DOC = :D", {{"D", QString("%1/1").arg(id)}}), 30);
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CPAGAR WHERE DOC = :D", {{"D", QString("%1/2").arg(id)}}).toString(),
              QString("REF.COMPRA Nº%1").arg(id));
    // Gera was called without a date, so the due dates run from the current day and the third
    // falls 3 x 30 = 90 days on.
    EXPECT_EQ(Sql("SELECT MAX(DTVENCIMENTO) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", id}}).toDate(),
              QDate::currentDate().addDays(90));
    // The down payment is a cash outflow with its own document, CO. plus the purchase number, and
    // is not among the payables.
    EXPECT_DOUBLE_EQ(N("SELECT SAIDA FROM CAIXA WHERE FKCOMPRA = :C AND DOC = :D AND TIPO_MOVIMENTO = 'CO'",
                       {{"C", id}, {"D", QString("CO.%1").arg(id)}}),
                     10);
    EXPECT_EQ(Sql("SELECT FKCONTA FROM CAIXA WHERE FKCOMPRA = :C", {{"C", id}}).toInt(), 5);
    // CAFE had a margin: its new margin and the item's sale price; ACUCAR had none: derived
    EXPECT_DOUBLE_EQ(N("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 1"), 6);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 9);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 2"), 50);
    // The margin is taken over the cost: (50 - 40) / 40 = 25%.
    EXPECT_DOUBLE_EQ(N("SELECT MARGEM FROM PRODUTO WHERE CODIGO = 2"), 25);
    EXPECT_EQ(Sql("SELECT ULT_COMPRA FROM PRODUTO WHERE CODIGO = 2").toInt(), id);
    // The 10 bought are added to the 10 already in stock. The fiscal quantity is kept apart and
    // does not move with it.
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 20);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 1"), 0); // not a fiscal purchase

    data::TMemDataSet cds;
    // The caller supplies the label fields, and they must exist before CreateDataSet. CODIGO is an
    // integer, the two names starting with PR (PR_VENDA and PRECO_ATACADO) are doubles and the
    // rest are text.
    for (const char* campo :
         {"CODIGO", "CODBARRA", "DESCRICAO", "PR_VENDA", "PRECO_ATACADO", "REFERENCIA", "UNIDADE", "COLECAO"})
        cds.AddField(QLatin1String(campo), QString(campo) == "CODIGO" ? QMetaType::fromType<int>()
                                           : QString(campo).startsWith("PR")
                                               ? QMetaType::fromType<double>()
                                               : QMetaType::fromType<QString>());
    cds.CreateDataSet();
    f.Etiquetas(id, cds);
    ASSERT_EQ(cds.RecordCount(), 2); // one per item, whatever the quantity
    cds.First();
    EXPECT_EQ(cds.FieldByName("CODBARRA").AsString(), "7891000100103");
    EXPECT_DOUBLE_EQ(cds.FieldByName("PR_VENDA").AsFloat(), 9);
}

// Finishing is all or nothing: an error in one product's price must also undo the work on the
// other product, the payables, the status and the stock.
TEST_F(FinalizaFixture, AFailedFinishLeavesEverythingAsItWas) {
    const int id = Compra100();
    TServicoFinalizaCompra f(sessao);
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR) VALUES (900, :C, 1)", {{"C", id}});
    TPlanoParcelas plano(id, 100);
    plano.Gera("3", "30");
    // a product whose price step fails for another reason than a missing cost stops it all
    Exec("ALTER TABLE PRODUTO ADD CONSTRAINT CK_PRECO_TESTE CHECK (PR_VENDA < 1000)");
    // 5000 breaks the new constraint for product 2 only; product 1 has a valid price of 9, so
    // finding it still at 4 afterwards shows that its update did not stay.
    Exec("UPDATE COMPRA_ITENS SET PR_VENDA = 5000 WHERE FK_COMPRA = :C AND FK_PRODUTO = 2", {{"C", id}});
    EXPECT_ANY_THROW(f.Finaliza(id, true, plano));
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "A");
    // The one row left is the earlier payable 900: it was neither removed nor joined by the three
    // new instalments.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 1);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 4);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 10);
    // without a concluded plan (the dialog cancelled) nothing is written either
    EXPECT_EQ(ErroCompra([&] { f.Finaliza(id, true, std::nullopt); }), "Gere as parcelas!");
    TPlanoParcelas curto(id, 100);
    curto.Gera("1", "30");
    curto.Parcelas()[0].Valor = 50;
    // Finaliza checks the plan itself, so a caller that skips Conclui gets the same message: 50
    // against 100.
    EXPECT_EQ(ErroCompra([&] { f.Finaliza(id, true, curto); }),
              "Total das parcelas difere do Total das Compras!");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 1);
}

// Follows the cases in which Finaliza accepts a missing plan although payables were asked for, and
// what happens when a plan is given all the same.
TEST_F(FinalizaFixture, PayablesStepChoicesAndAPriceThatCannotBeDerived) {
    TServicoFinalizaCompra f(sessao);
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    // The missing items are reported even though the note number is filled in; a number made only
    // of blanks counts as missing further down.
    EXPECT_EQ(ErroCompra([&] { f.Valida(s.Compra(id), "123"); }), "Informe os Itens da Compra!");
    s.AdicionaPelaCaixa(s.Compra(id), "2*", 2); // ACUCAR: cost 0, no margin
    EXPECT_EQ(ErroCompra([&] { f.Valida(s.Compra(id), "  "); }), "Informe o Número da Nota!");
    TRegistro semFornecedor = s.Compra(id);
    // Only this copy of the record loses its supplier; the stored purchase keeps it and can still
    // be finished below. Zero counts as no supplier.
    semFornecedor.Set("FORNECEDOR", 0);
    EXPECT_EQ(ErroCompra([&] { f.Valida(semFornecedor, "123"); }), "Informe o fornecedor!");

    // total 0 with "Gerar Financeiro": finishes as with the box unticked
    EXPECT_EQ(f.PassoFinanceiro(s.Compra(id), true), TPassoFinanceiro::Nenhum);
    f.Finaliza(id, true, std::nullopt);
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "F");
    // With no cost and no margin there is nothing to derive a price from, so the old 3 stays. That
    // does not stop the finish: the status and the stock still change.
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 2"), 3); // kept
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2"), 7);

    // the invoice's duplicates already written as payables stay untouched
    const int xml = Compra100();
    Exec("UPDATE COMPRA SET LEU_DUPLICATA = 'S' WHERE ID = :C", {{"C", xml}});
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR) VALUES (901, :C, 100)", {{"C", xml}});
    // Once the duplicates were read from the invoice, the step is neither the dialog nor a new
    // split, which is why the next call may go without a plan.
    EXPECT_EQ(f.PassoFinanceiro(s.Compra(xml), true), TPassoFinanceiro::Duplicatas);
    f.Finaliza(xml, true, std::nullopt);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", xml}}).toInt(), 1);
    // The unticked box wins over the duplicates flag.
    EXPECT_EQ(f.PassoFinanceiro(s.Compra(xml), false), TPassoFinanceiro::Nenhum);

    // paid in full at once: the terms given replace the invoice's duplicates
    const int avista = Compra100();
    Exec("UPDATE COMPRA SET LEU_DUPLICATA = 'S' WHERE ID = :C", {{"C", avista}});
    Exec("INSERT INTO CPAGAR (CODIGO, FK_COMPRA, VALOR) VALUES (902, :C, 100)", {{"C", avista}});
    ASSERT_EQ(f.PassoFinanceiro(s.Compra(avista), true), TPassoFinanceiro::Duplicatas);
    TPlanoParcelas plano(avista, 100);
    // The down payment equals the total, so Gera leaves no instalments. Finishing with this plan
    // removes payable 902 and books the whole 100 as a cash outflow; without a plan the duplicates
    // would have stayed, as in the case before.
    plano.InformaEntrada("100,00");
    plano.Gera("1", "30");
    f.Finaliza(avista, true, plano);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", avista}}).toInt(), 0);
    EXPECT_DOUBLE_EQ(N("SELECT SUM(SAIDA) FROM CAIXA WHERE FKCOMPRA = :C", {{"C", avista}}), 100);
}

TEST_F(FinalizaFixture, AStoredNoteThatCannotBeReadStopsTheFinishAndChangesNothing) {
    const int id = Compra100();
    // The note is cut off with its elements still open, so it is not well-formed XML. Payables are
    // not asked for, which leaves the unreadable note as the reason for the failure.
    Exec("UPDATE COMPRA SET XML = '<nfeProc><NFe>cortado' WHERE ID = :C", {{"C", id}});
    const QString erro =
        ErroCompra([&] { TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt); });
    EXPECT_TRUE(erro.contains(QString("compra Nº %1 não pôde ser lido").arg(id))) << erro.toStdString();
    EXPECT_EQ(Sql("SELECT STATUS FROM COMPRA WHERE ID = :C", {{"C", id}}).toString(), "A");
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 10);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 4);
}

TEST_F(FinalizaFixture, SalePricesFollowTheAdjustBoxAndTheSupplierBecomesTheLastOne) {
    TServicoCompra s(sessao);
    // as an imported note leaves them: the sale price still the product's, a suggested one beside it
    const auto compra = [&](const char* ajusta) {
        const int id = NovaCompra(9);
        Exec("UPDATE COMPRA SET AJUSTA_PV = :A WHERE ID = :C", {{"A", ajusta}, {"C", id}});
        TRegistro c = s.Compra(id);
        TRegistro i = s.ItemNovo(c);
        s.AplicaProduto(i, 1); // CAFE: sells for 4.00, margin 60
        i.Set("QTD", 10.0);
        i.Set("VL_UNITARIO", 3.0);
        TServicoCompra::ValidaQtdPreco(i);
        // Read at each call, since the first finish changes the product's price. Equal values in
        // PR_VENDA and PR_VENDA_ANTERIOR mark a price that nobody has typed over.
        const double atual = N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1");
        i.Set("PR_VENDA", atual);
        i.Set("PR_VENDA_ANTERIOR", atual);
        s.GravaItem(c, i);
        return id;
    };
    TServicoFinalizaCompra(sessao).Finaliza(compra("S"), false, std::nullopt);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 4.80); // 3.00 + 60%
    EXPECT_EQ(Sql("SELECT ULTFORN FROM PRODUTO WHERE CODIGO = 1").toInt(), 9);
    // The first finish already left the cost at 3; moving it to 2 makes the next check prove that
    // the second finish writes it again.
    Exec("UPDATE PRODUTO SET PR_CUSTO = 2 WHERE CODIGO = 1");
    TServicoFinalizaCompra(sessao).Finaliza(compra("N"), false, std::nullopt);
    EXPECT_DOUBLE_EQ(N("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 1"), 3);    // the cost follows
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 4.80); // the price stays

    TRegistro item;
    item.Set("PR_VENDA", 9.0);
    item.Set("PR_VENDA_ANTERIOR", 4.0);
    item.Set("PR_SUGESTAO", 4.8);
    // 9 differs from the previous 4, so it counts as typed and beats the suggested 4.8 even with
    // the adjust box ticked.
    EXPECT_DOUBLE_EQ(TServicoFinalizaCompra::PrecoVendaItem(item, true), 9); // typed by the clerk
}

// The grid row of 3 at 45 passes its quantity and price to the product's grid entry 41. The row
// with quantity 0 is deleted from the purchase, leaving one.
TEST_F(FinalizaFixture, GridStockEntersAndEmptyGridRowsGo) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    const int item = s.AdicionaPelaCaixa(s.Compra(id), "3*", 4);
    Exec("INSERT INTO COMPRA_GRADE (CODIGO, FK_COMPRA, FK_ITENS_COMPRA, FK_PRODUTO, FK_GRADE, QTD, PRECO) "
         "VALUES "
         "(1, :C, :I, 4, 41, 3, 45)",
         {{"C", id}, {"I", item}});
    Exec("INSERT INTO COMPRA_GRADE (CODIGO, FK_COMPRA, FK_ITENS_COMPRA, FK_PRODUTO, FK_GRADE, QTD, PRECO) "
         "VALUES "
         "(2, :C, :I, 4, 42, 0, 0)",
         {{"C", id}, {"I", item}});
    TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
    EXPECT_DOUBLE_EQ(N("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 41"), 3);
    EXPECT_DOUBLE_EQ(N("SELECT PRECO FROM PRODUTO_GRADE WHERE CODIGO = 41"), 45);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_GRADE WHERE FK_COMPRA = :C", {{"C", id}}).toInt(), 1);
}

} // namespace
