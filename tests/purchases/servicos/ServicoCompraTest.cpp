/*
 * Checks the service that enters purchases: the header, its items, the totals and the taxes. Items
 * arrive by two paths: typed, where a new item takes its product, then its values, and is saved by
 * GravaItem; or through the product box, where AdicionaPelaCaixa does it all in one call. Both
 * bring the header's stored totals up to date. A TRegistro is a copy in memory, so the tests read
 * the purchase or its items again to see what was stored.
 */
#include "purchases/ServicoCompra.h"
#include "CompraFixture.h"
#include "purchases/Tabelas.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>

using namespace qelt;
using purchases::ECompra;
using purchases::TRegistro;
using purchases::TServicoCompra;

namespace {

const char* const kChave = "41170706117473000150550010000463202612756525"; // a published, authorised key

TEST_F(CompraFixture, AccessKeyFillsModelSeriesNumberAndRefusesAChangedDigit) {
    TRegistro c = TServicoCompra(sessao).NovaCompra();
    TServicoCompra::AplicaChave(c, QLatin1String(kChave));
    // Counting from 1, digits 21 and 22 of the key are the model, 23 to 25 the series and 26 to 34
    // the number. The series keeps its zeros (001), while 000046320 becomes 46320.
    EXPECT_EQ(c.S("MODELO"), "55");
    EXPECT_EQ(c.S("SERIE"), "001");
    EXPECT_EQ(c.S("NR_NOTA"), "46320");
    EXPECT_EQ(c.S("EHFISCAL"), "S");

    // The places cover the first digit, one inside the invoice number and the check digit itself.
    for (int pos : {0, 30, 43}) {
        QString errada = QLatin1String(kChave);
        // The changed character stays a digit (4 becomes 5, 9 becomes 0), so the key keeps its
        // length and form and must be caught by its check digit.
        errada[pos] = errada[pos] == '9' ? '0' : QChar(errada[pos].unicode() + 1);
        TRegistro d = TServicoCompra(sessao).NovaCompra();
        EXPECT_EQ(ErroCompra([&] { TServicoCompra::AplicaChave(d, errada); }), "Chave da NFe é Inválida")
            << pos;
        // A refused key must not leave the purchase marked as fiscal.
        EXPECT_EQ(d.S("EHFISCAL"), "N");
    }
    // blank keys and purchases read from XML keep what they have
    TRegistro x = TServicoCompra(sessao).NovaCompra();
    TServicoCompra::AplicaChave(x, "   ");
    x.Set("LEUXML", "S");
    // "123" would be refused on a typed purchase; LEUXML at 'S' makes the call return before the
    // key is looked at.
    TServicoCompra::AplicaChave(x, "123");
    EXPECT_EQ(x.S("MODELO"), "");
}

TEST_F(CompraFixture, NewPurchaseDatesComeFromTheGivenClock) {
    // Ten minutes before midnight, so a date shifted to UTC from a zone west of it would show as
    // the next day. The service holds the clock's address, so the clock is declared first and
    // outlives it.
    os::TRelogioManual relogio(QDateTime(QDate(2026, 5, 3), QTime(23, 50)));
    TServicoCompra s(sessao);
    s.Relogio = &relogio;
    const TRegistro c = s.NovaCompra();
    EXPECT_EQ(c.D("DTENTRADA"), QDate(2026, 5, 3));
    EXPECT_EQ(c.D("DTEMISSAO"), QDate(2026, 5, 3));
}

TEST_F(CompraFixture, TypedItemValuesTaxesAndSuggestedPrice) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    TRegistro c = s.Compra(id);
    TRegistro item = s.ItemNovo(c);
    EXPECT_EQ(item.I("ITEM"), 1);
    EXPECT_EQ(item.S("CFOP"), "1102");
    EXPECT_EQ(item.S("CST_ICM"), "041");
    s.AplicaProduto(item, 1);
    EXPECT_EQ(item.S("DESCRICAO"), "CAFE");
    EXPECT_DOUBLE_EQ(item.N("PR_MARGEM"), 60); // no default margin: the product's
    item.Set("QTD", 10.0);
    item.Set("VL_UNITARIO", 1.5);
    item.Set("ALIQ_PIS", 1.65);
    item.Set("ALIQ_COF", 7.6);
    item.Set("ALIQ_IPI", 5.0);
    // Comes after quantity, price and rates are set, because the values are worked out from them.
    TServicoCompra::ValidaQtdPreco(item);
    const int codigo = s.GravaItem(c, item);
    const auto gravado = s.Itens(id).front();
    EXPECT_EQ(gravado.I("ID"), codigo);
    EXPECT_DOUBLE_EQ(gravado.N("VL_ITEM"), 15.00);
    // Each tax is a rate on the item's 15.00, rounded to cents: 1.65% gives 0.2475, stored as
    // 0.25. Of the three only IPI raises the purchase's total, 15.00 + 0.75 = 15.75.
    EXPECT_DOUBLE_EQ(gravado.N("VL_PIS"), 0.25);
    EXPECT_DOUBLE_EQ(gravado.N("VL_COF"), 1.14);
    EXPECT_DOUBLE_EQ(gravado.N("VL_IPI"), 0.75);
    EXPECT_DOUBLE_EQ(gravado.N("BASE_ICMS"), 15.00);
    EXPECT_EQ(gravado.I("FK_USUARIO"), 7);
    EXPECT_DOUBLE_EQ(s.Compra(id).N("TOTAL"), 15.75);

    // the company's default margin wins over the product's
    Exec("UPDATE EMPRESA SET LUCRO_PADRAO = 30");
    // A new service is made after the change, so the result does not hang on company data the
    // first one may have read already.
    TServicoCompra comPadrao(sessao);
    TRegistro i2 = comPadrao.ItemNovo(c);
    EXPECT_EQ(i2.I("ITEM"), 2);
    comPadrao.AplicaProduto(i2, 1);
    i2.Set("VL_UNITARIO", 10.0);
    TServicoCompra::ValidaQtdPreco(i2);
    // 10.00 with the company's 30% gives 13.00; the product's own 60% would have given 16.00.
    EXPECT_DOUBLE_EQ(i2.N("PR_SUGESTAO"), 13.0);
    EXPECT_DOUBLE_EQ(i2.N("PR_VENDA"), 13.0);
}

TEST_F(CompraFixture, ItemRefusals) {
    struct Caso {
        double qtd, preco;
        // The cases sit on both sides of the limits: a quantity of 9999 passes and 10000 does not;
        // a value of 9999 x 100 = 999,900 passes and 9000 x 200 = 1,800,000 does not. An empty
        // message means no refusal is expected.
        const char* msg;
    } casos[] = {{-1, 1, "Quantidade Inválida!"},
                 {10000, 1, "Quantidade maior que o permitido!"},
                 {1, -2, "Valor Inválido!"},
                 {9000, 200, "Valor maior que o permitido!"},
                 {9999, 100, ""}};
    for (const Caso& k : casos) {
        TRegistro i;
        i.Set("QTD", k.qtd);
        i.Set("VL_UNITARIO", k.preco);
        EXPECT_EQ(ErroCompra([&] { TServicoCompra::ValidaQtdPreco(i); }), QString::fromUtf8(k.msg)) << k.qtd;
    }
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    TRegistro item = s.ItemNovo(s.Compra(id));
    // Setting the product's code directly skips AplicaProduto, which would have filled in the
    // description. The refusal must come before the insert, so the table stays empty.
    item.Set("FK_PRODUTO", 1);
    EXPECT_EQ(ErroCompra([&] { s.GravaItem(s.Compra(id), item); }), "Informe a Descrição do Produto");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA_ITENS").toInt(), 0);
}

// The entry may be the issue's day or later, never before it.
TEST_F(CompraFixture, EntryBeforeTheNotesIssueIsRefused) {
    TServicoCompra s(sessao);
    TRegistro c = s.Compra(NovaCompra());
    c.Set("DTEMISSAO", QDate(2026, 3, 10));
    c.Set("DTENTRADA", QDate(2026, 3, 9));
    EXPECT_EQ(ErroCompra([&] { s.GravaCompra(c); }),
              "A data de entrada (09/03/2026) não pode ser anterior à data de emissão da nota (10/03/2026).");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM COMPRA WHERE DTENTRADA = '2026-03-09'").toInt(), 0);
    // The same record, with its date put right, can be saved after the refusal. Equal dates pass.
    c.Set("DTENTRADA", QDate(2026, 3, 10));
    EXPECT_EQ(ErroCompra([&] { s.GravaCompra(c); }), "");
}

TEST_F(CompraFixture, TotalsAddFreightExpensesInsuranceIpiLessDiscountButNotSt) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    TRegistro c = s.Compra(id);
    c.Set("FRETE", 10.0);
    c.Set("SEGURO", 2.0);
    c.Set("DESPESAS", 3.0);
    c.Set("DESCONTO", 5.0);
    s.GravaCompra(c);
    TRegistro item = s.ItemNovo(c);
    s.AplicaProduto(item, 1);
    item.Set("QTD", 4.0);
    item.Set("VL_UNITARIO", 25.0);
    item.Set("ALIQ_IPI", 4.0);
    item.Set("BASE_ST", 100.0);
    item.Set("VL_ST", 18.0);
    TServicoCompra::ValidaQtdPreco(item);
    s.GravaItem(c, item);
    const TRegistro total = s.Compra(id);
    EXPECT_DOUBLE_EQ(total.N("SUBTOTAL"), 100);
    EXPECT_DOUBLE_EQ(total.N("TOTAL_IPI"), 4);
    EXPECT_DOUBLE_EQ(total.N("TOTAL_ST"), 18);
    // 100 + 10 freight + 2 insurance + 3 expenses + 4 IPI - 5 discount = 114. The 18 of ST is
    // summed in its own column only.
    EXPECT_DOUBLE_EQ(total.N("TOTAL"), 114);

    // a purchase from XML keeps the invoice's totals
    Exec("UPDATE COMPRA SET LEUXML = 'S', TOTAL = 500 WHERE ID = :C", {{"C", id}});
    // The purchase is read again so that the record passed in carries the new LEUXML. Its one item
    // goes, yet the total stays at 500 instead of being worked out anew.
    s.ExcluiItem(s.Compra(id), item.I("ID"));
    EXPECT_DOUBLE_EQ(s.Compra(id).N("TOTAL"), 500);
}

TEST_F(CompraFixture, ProductBoxQuantityAndStateCfop) {
    // The quantity is the number before the asterisk, with a comma as decimal point. With no
    // asterisk, nothing before it or something that is no number, it is 1.
    struct Caso {
        const char* texto;
        double qtd;
    } casos[] = {{"3*CAFE", 3}, {"CAFE", 1}, {"X*CAFE", 1}, {"2,5*789", 2.5}, {"*CAFE", 1}};
    for (const Caso& k : casos)
        EXPECT_DOUBLE_EQ(TServicoCompra::QuantidadeDaCaixa(QLatin1String(k.texto)), k.qtd) << k.texto;

    TServicoCompra s(sessao);
    // Supplier 9 is in the shop's own state, which gives a CFOP starting with 1; supplier 10 is in
    // another, which gives 2.
    for (int fornecedor : {9, 10}) {
        const int id = NovaCompra(fornecedor);
        const int item = s.AdicionaPelaCaixa(s.Compra(id), "3*", 1);
        const auto i = s.Itens(id).front();
        EXPECT_EQ(i.I("ID"), item);
        EXPECT_DOUBLE_EQ(i.N("QTD"), 3);
        EXPECT_DOUBLE_EQ(i.N("VL_ITEM"), 7.50);
        EXPECT_DOUBLE_EQ(i.N("PR_VENDA"), 4.00);
        EXPECT_EQ(i.S("CST_ICM"), "000");
        EXPECT_EQ(i.S("CFOP"), fornecedor == 9 ? "1102" : "2102");
        EXPECT_DOUBLE_EQ(s.Compra(id).N("TOTAL"), 7.50);
    }
}

TEST_F(CompraFixture, ProductBoxItemsAreNumberedPricedAtEachScanAndTotalled) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    TRegistro c = s.Compra(id);
    c.Set("FRETE", 10.0);
    c.Set("DESCONTO", 4.0);
    s.GravaCompra(c);
    const int a = s.AdicionaPelaCaixa(c, "2*", 1);
    // the next scan reads the product again
    Exec("UPDATE PRODUTO SET PR_CUSTO = 3, DESCRICAO = 'CAFE NOVO' WHERE CODIGO = 1");
    const int b = s.AdicionaPelaCaixa(c, "1*", 1);
    s.AdicionaPelaCaixa(c, "1*", 4);
    // a typed item with taxes among the box's: every sum is kept
    TRegistro digitado = s.ItemNovo(c);
    // No quantity is set, so the item keeps the 1 it starts with and adds 10.00 to the subtotal.
    s.AplicaProduto(digitado, 2);
    digitado.Set("VL_UNITARIO", 10.0);
    digitado.Set("ALIQ_IPI", 10.0);
    TServicoCompra::ValidaQtdPreco(digitado);
    s.GravaItem(c, digitado);
    // A scan after the typed item shows that both paths share one numbering: the typed item is
    // number 4 and this one 5.
    s.AdicionaPelaCaixa(c, "1*", 1);

    const auto itens = s.Itens(id);
    ASSERT_EQ(itens.size(), 5u);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(itens[n].I("ITEM"), n + 1);
    EXPECT_EQ(itens[0].I("ID"), a);
    EXPECT_DOUBLE_EQ(itens[0].N("VL_UNITARIO"), 2.50);
    EXPECT_EQ(itens[1].I("ID"), b);
    EXPECT_DOUBLE_EQ(itens[1].N("VL_UNITARIO"), 3.00);
    EXPECT_EQ(itens[1].S("DESCRICAO"), "CAFE NOVO");
    TRegistro total = s.Compra(id);
    // The first scan counts 2 x 2.50 = 5, at the price read before the product changed. Items from
    // the box add no ICMS base, so the base is the typed item's 10 alone, and its 10% IPI gives 1.
    EXPECT_DOUBLE_EQ(total.N("SUBTOTAL"), 5 + 3 + 20 + 10 + 3);
    EXPECT_DOUBLE_EQ(total.N("BASE_ICM"), 10);
    EXPECT_DOUBLE_EQ(total.N("TOTAL_IPI"), 1);
    EXPECT_DOUBLE_EQ(total.N("TOTAL"), 41 + 1 + 10 - 4);

    // Removing the item of 3.00 takes the subtotal from 41 to 38 and the total from 48 to 45;
    // freight, discount and IPI stay.
    s.ExcluiItem(c, b);
    total = s.Compra(id);
    EXPECT_DOUBLE_EQ(total.N("SUBTOTAL"), 38);
    EXPECT_DOUBLE_EQ(total.N("TOTAL"), 45);

    EXPECT_EQ(ErroCompra([&] { s.AdicionaPelaCaixa(c, "1*", 999); }), "Produto não encontrado!");
    // The unknown product was refused without leaving a row behind.
    EXPECT_EQ(s.Itens(id).size(), 4u);
    EXPECT_EQ(ErroCompra([&] { s.RecalculaTotais(id + 1000); }),
              QStringLiteral("Compra %1 não encontrada.").arg(id + 1000));
}

TEST_F(CompraFixture, KeysAreDrawnAgainWhenAnotherTerminalTookThem) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    int tentativas = 0;
    // InsereComChave draws a key and hands it to the callback, which does the insert. On the first
    // try the callback has already stored a row under that key, so its own insert clashes and a
    // new key is drawn.
    const int chave = purchases::InsereComChave(*conn, "COMPRA", "ID", [&](int k) {
        if (++tentativas == 1) // another terminal saves the same number first
            Exec("INSERT INTO COMPRA (ID, FORNECEDOR) VALUES (:K, 9)", {{"K", k}});
        Exec("INSERT INTO COMPRA (ID, FORNECEDOR, NOME) VALUES (:K, 9, 'MINHA')", {{"K", k}});
    });
    EXPECT_EQ(tentativas, 2);
    // The other terminal's row holds id + 1, so this one gets id + 2.
    EXPECT_EQ(chave, id + 2);
    EXPECT_EQ(Sql("SELECT NOME FROM COMPRA WHERE ID = :K", {{"K", chave}}).toString(), "MINHA");
}

TEST_F(CompraFixture, ApplyMarginToOneOrAllItems) {
    TServicoCompra s(sessao);
    const int id = NovaCompra();
    TRegistro c = s.Compra(id);
    // Item 0 means all the items of the purchase, and with none there it is refused.
    EXPECT_EQ(ErroCompra([&] { s.AplicaMargem(c, 0, "10"); }), "Sem itens.");
    const int a = s.AdicionaPelaCaixa(c, "1*", 1);
    s.AdicionaPelaCaixa(c, "1*", 4);
    s.AplicaMargem(c, a, "10");
    auto itens = s.Itens(id);
    // The margin goes on the unit price: 2.50 plus 10% is 2.75.
    EXPECT_DOUBLE_EQ(itens[0].N("PR_VENDA"), 2.75);
    EXPECT_DOUBLE_EQ(itens[1].N("PR_VENDA"), 40.00); // untouched
    s.AplicaMargem(c, 0, "");                        // empty: margin 0, the sale price is the unit price
    itens = s.Itens(id);
    EXPECT_DOUBLE_EQ(itens[0].N("PR_VENDA"), 2.50);
    EXPECT_DOUBLE_EQ(itens[1].N("PR_VENDA"), 20.00);
    EXPECT_DOUBLE_EQ(itens[1].N("PR_MARGEM"), 0);
}

TEST_F(CompraFixture, StRefreshReadsTheStoredAuthorisedInvoice) {
    const QString amostra = "oracles/nfe/samples/35180834128745000152550010000476051695511860-nfe.xml";
    QELT_EXIGE_SHARED(amostra);
    const QString arquivo = test::SharedFile(amostra);
    QProcess xmllint;
    // The sample is checked against the schema first, so a later failure points to the service and
    // not to the file. This needs the xmllint program on the machine; if it cannot start,
    // waitForFinished returns false and the test stops.
    xmllint.start("xmllint",
                  {"--noout", "--schema", test::InstalledSchema("PL_010b_V1.30/procNFe_v4.00.xsd"), arquivo});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    ASSERT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());

    TServicoCompra s(sessao);
    const int id = NovaCompra();
    Exec("UPDATE COMPRA SET XML = :X WHERE ID = :C", {{"X", xml}, {"C", id}});
    const int a = s.AdicionaPelaCaixa(s.Compra(id), "1*", 1);
    const int b = s.AdicionaPelaCaixa(s.Compra(id), "1*", 2);
    const int c = s.AdicionaPelaCaixa(s.Compra(id), "1*", 5);
    // The refresh pairs items with the invoice by their ST base, so a and b get bases found there.
    // The third gets one that is not, with a value of 7 set beforehand to show any overwriting.
    Exec("UPDATE COMPRA_ITENS SET BASE_ST = 264.02 WHERE ID = :I", {{"I", a}});
    Exec("UPDATE COMPRA_ITENS SET BASE_ST = 88.01 WHERE ID = :I", {{"I", b}});
    Exec("UPDATE COMPRA_ITENS SET BASE_ST = 50, VL_ST = 7 WHERE ID = :I", {{"I", c}});
    s.AtualizaST(id);
    const auto st = [&](int i, const char* col) {
        // A column name cannot be a bound parameter, so it is put into the SQL text; the names
        // come from this test alone.
        return Sql(QStringLiteral("SELECT %1 FROM COMPRA_ITENS WHERE ID = :I").arg(QLatin1String(col)),
                   {{"I", i}})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(st(a, "VL_ST"), 29.03);
    EXPECT_DOUBLE_EQ(st(a, "ALIQ_ST"), 18.00);
    EXPECT_DOUBLE_EQ(st(b, "VL_ST"), 9.68);
    EXPECT_DOUBLE_EQ(st(c, "VL_ST"), 7); // no invoice item with that base

    // an unreadable stored text leaves the items alone
    Exec("UPDATE COMPRA SET XML = '<nfeProc><NFe>' WHERE ID = :C", {{"C", id}});
    s.AtualizaST(id);
    EXPECT_DOUBLE_EQ(st(a, "VL_ST"), 29.03);
}

} // namespace

// A typed item takes its entry CFOP from the states and the product's purpose (CFOP table): the
// SP wholesaler (10) sells to this PA shop, so 2xxx; under ST it enters as CST 60 without credit.
TEST_F(CompraFixture, TypedItemsTakeTheEntryCfopAndNoCreditUnderStOrForUse) {
    // The purpose is read from the product's type, so it is changed before the item is made; this
    // is what leads product 2 to CFOP 2556.
    Exec("UPDATE PRODUTO SET TIPO = '07-MATERIAL DE USO/CONSUMO' WHERE CODIGO = 2");
    TServicoCompra s(sessao);
    const int id = NovaCompra(10);
    const TRegistro c = s.Compra(id);
    struct Caso {
        int produto;
        const char* cst;
        double st;
        const char *cfop, *cstGravado;
        double icms;
    } casos[] = {{1, "000", 0, "2102", "000", 18},   // resale, own ICMS credited
                 {1, "110", 8.64, "2403", "160", 0}, // resale under ST, origin 1 kept
                 {2, "000", 0, "2556", "000", 0}};   // use and consumption
    // All three items go into one purchase, so the ICMS total at the end also shows which of them
    // gave credit.
    for (const Caso& k : casos) {
        TRegistro item = s.ItemNovo(c);
        s.AplicaProduto(item, k.produto);
        // AplicaProduto cannot know of the ST, so it proposes 2102. Saving decides again with
        // VL_ST above zero and stores 2403.
        EXPECT_EQ(item.S("CFOP"), k.st > 0 ? "2102" : k.cfop) << k.produto; // ST not yet typed
        item.Set("QTD", 4.0);
        item.Set("VL_UNITARIO", 25.0);
        item.Set("CST_ICM", k.cst);
        item.Set("BASE_ICMS", 100.0);
        item.Set("ALIQ_ICMS", 18.0);
        item.Set("VL_ICMS", 18.0);
        item.Set("BASE_ST", k.st > 0 ? 140.0 : 0.0);
        item.Set("VL_ST", k.st);
        s.GravaItem(c, item);
        const auto gravado =
            purchases::LeLinha(*conn, "SELECT * FROM COMPRA_ITENS WHERE ID = :I", {{"I", item.I("ID")}});
        SCOPED_TRACE(k.cfop);
        EXPECT_EQ(gravado->S("CFOP"), k.cfop);
        // The first digit of the CST is the origin and the last two are the tax situation, so 110
        // becomes 160: origin 1 stays and 10 turns into 60.
        EXPECT_EQ(gravado->S("CST_ICM"), k.cstGravado);
        // 18.00 was typed in all three cases; saving sets it to zero for the item under ST and for
        // the one for use.
        EXPECT_DOUBLE_EQ(gravado->N("VL_ICMS"), k.icms);
        EXPECT_DOUBLE_EQ(gravado->N("VL_ST"), k.st);
    }
    // a code typed by hand stands
    TRegistro item = s.ItemNovo(c);
    s.AplicaProduto(item, 1);
    // With ST on the item the service would choose 2403 by itself, so finding 2949 afterwards
    // shows that the typed code won.
    item.Set("CFOP", "2949");
    item.Set("CST_ICM", "010");
    item.Set("VL_ST", 1.0);
    s.GravaItem(c, item);
    EXPECT_EQ(Sql("SELECT CFOP FROM COMPRA_ITENS WHERE ID = :I", {{"I", item.I("ID")}}).toString(), "2949");
    // the header's ICMS is the items' credit
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL_ICM FROM COMPRA WHERE ID = :I", {{"I", id}}).toDouble(), 18);
}
