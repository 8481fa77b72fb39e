/*
 * Runs the quote services against a test database: pricing, item limits, discounts, numbering,
 * saving, the filtered list, the receipt text and the WhatsApp queue. A typical test stores a
 * quote with Quote(), changes it through TServicoOrcamento or TListaOrcamentos, and reads the row
 * back with SQL, so the comparison is with what was stored and not with an object in memory.
 * Situations such as a promotion window or a quote of a second company are set up by direct
 * UPDATE. Refusal() turns an expected exception into its message, which is compared word for word.
 */
#include "OrdemFixture.h"

#include "orders/ListaOrcamentos.h"
#include "orders/ServicoOrcamento.h"
#include "platform/data/Query.h"
#include "support/Golden.h"

#include <QRandomGenerator>

using namespace qelt;
using orders::EOrcamento;
using orders::TServicoOrcamento;

namespace {

// Product 6 ATACADO: 10.00, 8.00 from 10 units; promotion 9.00 retail, none wholesale.
const char* const kAtacado =
    "INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA, REFERENCIA, PR_VENDA, PRECO_ATACADO, "
    "QTD_ATACADO, PRECO_PROMO_VAREJO, PRECO_PROMO_ATACADO, UNIDADE) VALUES (6, 1, 'S', 'ATACADO', "
    "'7890000000066', "
    "'REF-6', 10, 8, 10, 9, 0, 'UN')";

} // namespace

class OrcamentoTest : public OrdemFixture {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it opens conn and seeds the tables, and the two inserts
        // below go through that connection.
        OrdemFixture::SetUp();
        Exec(kAtacado);
        // Novo() takes its seller from this row; SaveAndFinishChecksAndAKeyTakenMeanwhile expects
        // to find 3 there.
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, VENDEDOR_PADRAO) VALUES (1, 3)");
    }
    // A saved quote of customer 20 by seller 3.
    int Quote() {
        TServicoOrcamento s(sessao);
        auto o = s.Novo();
        o["CLIENTE"] = "JOAO DA SILVA";
        o["FK_CLIENTE"] = 20;
        return s.Grava(o);
    }
    // A column name cannot be bound as a parameter, so it is written into the statement text,
    // while the key is bound as :C.
    QVariant Item(int item, const char* coluna) {
        return Sql(
            QStringLiteral("SELECT %1 FROM ORCAMENTO_ITEM WHERE CODIGO = :C").arg(QLatin1String(coluna)),
            {{"C", item}});
    }
    // With arguments Quote only reads a column of a stored quote; without arguments it stores a
    // new one on each call.
    QVariant Quote(int orc, const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM ORCAMENTO WHERE CODIGO = :C").arg(QLatin1String(coluna)),
                   {{"C", orc}});
    }
    // Gives the message of the Exception that f throws, or an empty text when f runs to its end,
    // so the same comparison serves accepted and refused cases. Exceptions of unrelated types are
    // not caught here and fail the test.
    static QString Refusal(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(OrcamentoTest, PriceRuleByGradeWholesaleAndPromotionWindow) {
    // The day is passed to PrecoProduto, so the windows below are judged against this date and the
    // result does not depend on the clock.
    const QDate hoje(2026, 3, 10);
    TServicoOrcamento s(sessao);
    // A grade of 0 means the product has no grade chosen. In the last row grade 41 belongs to
    // product 4, yet its 45.00 is expected for product 6 with a wholesale quantity: once a grade
    // is given, neither the product's prices nor the quantity count.
    struct Caso {
        const char* inicio;
        const char* fim;
        int grade;
        double qtd, preco;
    } casos[] = {
        {nullptr, nullptr, 0, 9, 10.00},           // below the wholesale quantity
        {nullptr, nullptr, 0, 10, 8.00},           // wholesale
        {nullptr, nullptr, 0, 0, 10.00},           // no quantity
        {"2026-03-01", "2026-03-10", 0, 9, 9.00},  // the window ends today: still on
        {"2026-03-01", "2026-03-10", 0, 10, 9.00}, // no wholesale promotion price
        {nullptr, "2026-03-20", 0, 1, 9.00},       // no start: no lower bound
        {"2026-03-11", "2026-03-20", 0, 10, 8.00}, // starts tomorrow
        {"2026-03-01", nullptr, 0, 1, 10.00},      // no end never matches
        {nullptr, nullptr, 41, 10, 45.00},         // a grade's price alone
    };
    for (const Caso& c : casos) {
        // Both dates are rewritten for each case, so no window is carried over from the row
        // before. A missing date is bound as a null that still has the type QDate.
        Exec("UPDATE PRODUTO SET INICIO_PROMOCAO = :I, FIM_PROMOCAO = :F WHERE CODIGO = 6",
             {{"I", c.inicio ? QVariant(QDate::fromString(c.inicio, Qt::ISODate))
                             : QVariant(QMetaType::fromType<QDate>())},
              {"F", c.fim ? QVariant(QDate::fromString(c.fim, Qt::ISODate))
                          : QVariant(QMetaType::fromType<QDate>())}});
        EXPECT_DOUBLE_EQ(s.PrecoProduto(6, c.grade, c.qtd, hoje), c.preco)
            << (c.inicio ? c.inicio : "-") << " " << (c.fim ? c.fim : "-") << " qtd " << c.qtd;
    }
    // The reverse of the table's promotion: wholesale 7 and no retail price. One unit takes the
    // empty retail price and not the normal 10.00, while ten units reach the wholesale quantity
    // and take 7.
    Exec("UPDATE PRODUTO SET INICIO_PROMOCAO = '2026-03-01', FIM_PROMOCAO = '2026-03-31', PRECO_PROMO_VAREJO "
         "= NULL, "
         "PRECO_PROMO_ATACADO = 7 WHERE CODIGO = 6");
    EXPECT_DOUBLE_EQ(s.PrecoProduto(6, 0, 1, hoje), 0.0); // an empty promotion price is 0
    EXPECT_DOUBLE_EQ(s.PrecoProduto(6, 0, 10, hoje), 7.0);
}

TEST_F(OrcamentoTest, ItemLimitsAreInclusiveAndARefusedPriceKeepsTheItem) {
    struct Caso {
        double qtd, preco, desconto;
        const char* mensagem;
    } casos[] = {
        {9999, 999999, 999999, ""},
        {0, 0, 0, ""},
        {9999.001, 1, 0, "Quantidade maior que o permitido!"},
        {-1, 1, 0, "Quantidade Inválida!"},
        {1, 1000000, 0, "Valor maior que o permitido!"},
        {1, -0.01, 0, "Valor Inválido!"},
        {1, 1, -1, "Valor Inválido!"},
        {1, 1, 1000000, "Valor maior que o permitido!"},
    };
    // ValidaItem is static and works on the values alone, so this loop stores nothing. The
    // accepted range is 0 to 9999 for the quantity and 0 to 999999 for both price and discount,
    // ends included.
    for (const Caso& c : casos) {
        orders::TLinhaOrc i{{"QTD", c.qtd}, {"PRECO", c.preco}, {"DESCONTO", c.desconto}};
        EXPECT_EQ(Refusal([&] { TServicoOrcamento::ValidaItem(i); }), QString::fromUtf8(c.mensagem))
            << c.qtd << " " << c.preco << " " << c.desconto;
    }
    TServicoOrcamento s(sessao);
    const int orc = Quote();
    const int item = s.InsereItem(orc, 6, "ATACADO", 2, 10, 0);
    // The highest price allowed passes and the quote's subtotal follows at once: 2 x 999999 =
    // 1999998.
    s.AlteraPreco(item, 999999);
    EXPECT_DOUBLE_EQ(Quote(orc, "SUBTOTAL").toDouble(), 1999998);
    EXPECT_EQ(Refusal([&] { s.AlteraPreco(item, 1000000); }), "Valor maior que o permitido!");
    EXPECT_EQ(Refusal([&] { s.AlteraPreco(item, -1); }), QString::fromUtf8("Valor Inválido!"));
    // The item still has the last accepted price, so the check comes before the new price is
    // stored.
    EXPECT_DOUBLE_EQ(Item(item, "PRECO").toDouble(), 999999);
}

// The maximum discount is a percentage of the company; a new unit price is measured
// against the product's own price.
TEST_F(OrcamentoTest, MaximumDiscountAsksAboveTheLimitOnlyAlsoForANewPrice) {
    TServicoOrcamento s(sessao);
    EXPECT_FALSE(s.ExcedeDescontoMaximo(90)); // 0: no limit
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO = 10 WHERE CODIGO = 1");
    // With a limit of 10 the comparison is strict: exactly 10 passes and 10.01 asks.
    EXPECT_FALSE(s.ExcedeDescontoMaximo(10));
    EXPECT_TRUE(s.ExcedeDescontoMaximo(10.01));
    const int item = s.InsereItem(Quote(), 6, "ATACADO", 1, 10, 0);
    // Measured against 10.00, a price of 9.00 is exactly 10 % off and passes, 8.99 is 10.1 % off
    // and asks for the supervisor, and 12.00 is an increase, which is no discount at all.
    EXPECT_FALSE(s.PrecoPedeSupervisor(item, 9.00));
    EXPECT_TRUE(s.PrecoPedeSupervisor(item, 8.99));
    EXPECT_FALSE(s.PrecoPedeSupervisor(item, 12.00));
}

TEST_F(OrcamentoTest, ProductBoxDiscountFollowsTheRoundedPercentage) {
    // The amount is turned into a percentage with two decimals, and the amount is then worked out
    // again from it. For 33.33 on 999.99 that is 3.333 %, rounded to 3.33, which gives back 33.30
    // and not the 33.33 typed. For 1.00 on 7.00 it is 14.29 %, which still rounds to 1.00.
    struct Caso {
        double sub, percentual, valor, percentualAnterior, percentualFinal, valorFinal;
    } casos[] = {
        {33.33, 0, 1.00, 0, 3.00, 1.00},
        {7.00, 0, 1.00, 0, 14.29, 1.00},
        {999.99, 0, 33.33, 0, 3.33, 33.30},
        {100.00, 10, 15.00, 0, 10.00, 10.00}, // a percentage typed before wins over the amount
        {100.00, 5, 0, 0, 5.00, 5.00},
    };
    for (const Caso& c : casos) {
        orders::TCaixaProduto b;
        b.Preco = c.sub;
        b.Qtd = 1;
        b.Percentual = c.percentual;
        b.PercentualAnterior = c.percentualAnterior;
        b.Valor = c.valor;
        // CalculaProduto changes the box in place: percentage, amount and net value are read from
        // the same object it was given.
        TServicoOrcamento::CalculaProduto(b);
        EXPECT_DOUBLE_EQ(b.Percentual, c.percentualFinal) << c.sub;
        EXPECT_DOUBLE_EQ(b.Valor, c.valorFinal) << c.sub;
        EXPECT_DOUBLE_EQ(b.Liquido, c.sub - c.valorFinal);
    }
}

TEST_F(OrcamentoTest, SpreadingSharesTheDiscountAndPutsTheRemainderOnTheLargestItem) {
    TServicoOrcamento s(sessao);
    // Each share is the discount in proportion to the item's total, rounded to cents. For 0.10
    // over 10, 10 and 10.5 the shares round to 0.03 each, 0.09 together, so the last item gets
    // 0.04. For 0.20 they round to 0.07 each, 0.21 together, so it gets 0.06.
    struct Caso {
        std::vector<double> totais;
        double desconto;
        std::vector<double> partes;
    } casos[] = {
        {{30, 30, 40}, 10.00, {3.00, 3.00, 4.00}},
        {{10, 10, 10.5}, 0.10, {0.03, 0.03, 0.04}}, // remainder 0.01 on the largest
        {{10, 10, 10.5}, 0.20, {0.07, 0.07, 0.06}}, // remainder -0.01 on the largest
    };
    for (const Caso& c : casos) {
        const int orc = Quote();
        std::vector<int> itens;
        for (double t : c.totais)
            itens.push_back(s.InsereItem(orc, 3, "FILTRO", 1, t, 0));
        auto o = s.Orcamento(orc);
        o["DESCONTO"] = c.desconto;
        s.Grava(o);
        // The second argument is the discount before the change. Zero differs from the new amount,
        // so the spreading takes place, and the returned sum has to match the quote's discount to
        // the cent.
        EXPECT_DOUBLE_EQ(s.RatearDesconto(orc, 0), c.desconto);
        for (size_t i = 0; i < itens.size(); ++i)
            EXPECT_DOUBLE_EQ(Item(itens[i], "DESCONTO").toDouble(), c.partes[i])
                << c.desconto << " item " << i;
    }
    // a discount that did not change leaves the items' own discounts alone
    const int orc = Quote();
    const int item = s.InsereItem(orc, 3, "FILTRO", 1, 20, 2);
    // Here the discount passed as the old one is the one stored now, so nothing is spread and the
    // 2.00 typed on the item stays.
    s.RatearDesconto(orc, Quote(orc, "DESCONTO").toDouble());
    EXPECT_DOUBLE_EQ(Item(item, "DESCONTO").toDouble(), 2.0);
}

TEST_F(OrcamentoTest, ItemsNumberedByQuoteWithTotalsFromBothRoads) {
    // InsereItemCodigoBarras takes no date, so the window is set around the current day instead of
    // a fixed one.
    Exec("UPDATE PRODUTO SET INICIO_PROMOCAO = CURRENT_DATE, FIM_PROMOCAO = CURRENT_DATE WHERE CODIGO = 6");
    TServicoOrcamento s(sessao);
    const int orc = Quote();
    const int a = s.InsereItem(orc, 6, "ATACADO", 2, 10.00, 0);      // the box: the plain sale price
    const int b = s.InsereItemCodigoBarras(orc, "7890000000066", 1); // the grid: the promotion
    const int c = s.InsereItem(orc, 3, "FILTRO", 1, 20.00, 1.50);
    EXPECT_EQ(Item(a, "ITEM").toInt(), 1);
    // A discount of 0 is stored as null, so code that reads this column must expect an empty
    // value.
    EXPECT_TRUE(Item(a, "DESCONTO").isNull());
    EXPECT_DOUBLE_EQ(Item(b, "PRECO").toDouble(), 9.00);
    EXPECT_EQ(Item(b, "DESCRICAO").toString(), "ATACADO");
    // 2 x 10.00 + 9.00 + 20.00 = 49.00, less the discount of 1.50 leaves 47.50, and 1.50 / 49.00
    // is 3.0612 %. The insert calls alone bring these totals up to date; the quote is not saved
    // again in between.
    EXPECT_DOUBLE_EQ(Quote(orc, "SUBTOTAL").toDouble(), 49.00);
    EXPECT_DOUBLE_EQ(Quote(orc, "DESCONTO").toDouble(), 1.50);
    EXPECT_DOUBLE_EQ(Quote(orc, "TOTAL").toDouble(), 47.50);
    EXPECT_NEAR(Quote(orc, "PERCENTUAL").toDouble(), 3.0612, 0.0001);
    s.ExcluiItem(b);
    EXPECT_DOUBLE_EQ(Quote(orc, "SUBTOTAL").toDouble(), 40.00);
    // Two items are left after the deletion, numbered 1 and 3. The new one gets 4: a number taken
    // from the count would be 3 and repeat that of c, and the gap left by b is not closed.
    const int d = s.InsereItem(orc, 3, "FILTRO", 1, 20.00, 0);
    EXPECT_EQ(Item(c, "ITEM").toInt(), 3);
    EXPECT_EQ(Item(d, "ITEM").toInt(), 4);
    const int antes = Sql("SELECT COUNT(*) FROM ORCAMENTO_ITEM").toInt();
    EXPECT_EQ(Refusal([&] { s.InsereItemCodigoBarras(orc, "0000", 1); }),
              QString::fromUtf8("Produto não encontrado!"));
    Exec("UPDATE PRODUTO SET CODBARRA = NULL WHERE CODIGO = 3");
    EXPECT_EQ(Refusal([&] { s.InsereItemCodigoBarras(orc, "", 1); }),
              QString::fromUtf8("Produto não encontrado!"));
    // The refused bar codes have added no row, so the product is looked up before the line is
    // written.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORCAMENTO_ITEM").toInt(), antes);
    // a grid line needs its description
    auto linha = s.NovoItem(orc);
    EXPECT_EQ(Refusal([&] { s.GravaItem(linha); }), QString::fromUtf8("Informe a Descrição do Produto"));
}

TEST_F(OrcamentoTest, SaveAndFinishChecksAndAKeyTakenMeanwhile) {
    TServicoOrcamento s(sessao);
    auto o = s.Novo();
    EXPECT_EQ(o.value("FKVENDEDOR").toInt(), 3);
    // Novo() only proposes a number and does not reserve it, which is why the insert below can
    // take the same one.
    const int proposto = o.value("CODIGO").toInt();
    Exec("INSERT INTO ORCAMENTO (CODIGO, FKEMPRESA) VALUES (:C, 1)", {{"C", proposto}}); // another terminal
    o["FKVENDEDOR"] = QVariant();
    // The seller and the customer are missing too, but finishing complains about the items first.
    // ConfereGravacao then asks for the seller before the customer.
    EXPECT_EQ(Refusal([&] { s.Finaliza(o); }), QString::fromUtf8("Informe os Itens do Orçamento!"));
    EXPECT_EQ(Refusal([&] { TServicoOrcamento::ConfereGravacao(o); }), "Informe o Vendedor!");
    o["FKVENDEDOR"] = 3;
    EXPECT_EQ(Refusal([&] { TServicoOrcamento::ConfereGravacao(o); }), "Informe o Cliente!");
    o["CLIENTE"] = "AVULSO";
    const int orc = s.Grava(o);
    // The proposed number is taken by now, so Grava moves on to the next one instead of failing or
    // overwriting the other quote.
    EXPECT_EQ(orc, proposto + 1);
    s.InsereItem(orc, 3, "FILTRO", 1, 20, 0);
    // Finaliza is given the same o, and the row of orc becomes F: Grava must therefore have put
    // the new number into o, or the other terminal's quote would be the one addressed.
    s.Finaliza(o);
    EXPECT_EQ(Quote(orc, "SITUACAO").toString(), "F");
}

TEST_F(OrcamentoTest, ListFiltersByCompanyPeriodColumnAndTab) {
    TServicoOrcamento s(sessao);
    // Each quote has its part: a becomes too old, c goes to company 2, b gets the searchable data
    // and d stays as saved. Without a filter only b and d may appear.
    const int a = Quote(), b = Quote(), c = Quote(), d = Quote();
    Exec("UPDATE ORCAMENTO SET CLIENTE = 'MARIA JOSE', CIDADE = 'BELEM', UF = 'PA', TOTAL = 150 WHERE CODIGO "
         "= :C",
         {{"C", b}});
    Exec("UPDATE ORCAMENTO SET FKEMPRESA = 2 WHERE CODIGO = :C", {{"C", c}});
    Exec("UPDATE ORCAMENTO SET DATA = DATEADD(-40 DAY TO CURRENT_DATE) WHERE CODIGO = :C", {{"C", a}});
    orders::TListaOrcamentos lista(sessao);
    // Opens the query that PreparaLista sets up and collects the keys in row order, so the
    // expectations check the sorting as well. The last 30 days are set here for each call.
    const auto codigos = [&](orders::TFiltroOrcamento f) {
        f.Inicio = QDate::currentDate().addDays(-30);
        f.Fim = QDate::currentDate();
        data::TQuery q(conn.get());
        lista.PreparaLista(q, f);
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    };
    EXPECT_EQ(codigos({}), QList<int>({b, d}));
    // MARIA JOSE does not start with JOSE, so nothing is found until the company's
    // PESQUISA_POR_PARTE is S, after which the text may stand anywhere in the name.
    EXPECT_EQ(codigos({.Coluna = 2, .Texto = "JOSE"}), QList<int>());
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S' WHERE CODIGO = 1");
    EXPECT_EQ(codigos({.Coluna = 2, .Texto = "JOSE"}), QList<int>({b}));
    EXPECT_EQ(codigos({.Coluna = 5, .Texto = "A"}), QList<int>()); // the state always from its start
    // The amount is typed with a decimal comma and acts as a lower limit: b with 150 is listed for
    // 100,5, while d, which has no items, is not.
    EXPECT_EQ(codigos({.Coluna = 6, .Texto = "100,5"}), QList<int>({b}));
    // Column 1 ignores a text like this one and column 0 ignores blanks, so both lists stay
    // complete.
    EXPECT_EQ(codigos({.Coluna = 1, .Texto = "XYZ"}), QList<int>({b, d}));
    EXPECT_EQ(codigos({.Coluna = 0, .Texto = "   "}), QList<int>({b, d}));
    EXPECT_EQ(Refusal([&] { codigos({.Coluna = 6, .Texto = "CEM"}); }),
              QString::fromUtf8("'CEM' não é um valor numérico válido"));
    // The cancelled quote moves to tab 3 and leaves tab 1, where only d remains.
    lista.Cancela(b);
    EXPECT_EQ(codigos({.Aba = 3}), QList<int>({b}));
    EXPECT_EQ(codigos({.Aba = 1}), QList<int>({d}));
    EXPECT_EQ(Refusal([&] { lista.Cancela(b); }), QString::fromUtf8("Orçamento já está CANCELADO!"));
}

TEST_F(OrcamentoTest, ReceiptTextKeepsTheLayout) {
    Exec("UPDATE EMPRESA SET FANTASIA = 'OFICINA DO JOAO', ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = ' "
         "CENTRO ', "
         "CIDADE = 'BELEM', FONE = '9133334444' WHERE CODIGO = 1");
    TServicoOrcamento s(sessao);
    const int orc = Quote();
    // The note is stored with a line break inside, so the receipt has to deal with a text of more
    // than one line.
    Exec("UPDATE ORCAMENTO SET DATA = '2026-04-01', ENDERECO = 'TRAVESSA DAS FLORES', NUMERO = '123', BAIRRO "
         "= "
         "'UMARIZAL', TELEFONE = '9132221111', OBS = 'ENTREGA EM 5 DIAS' || ASCII_CHAR(13) || ASCII_CHAR(10) "
         "|| "
         "'PAGAMENTO NA ENTREGA' WHERE CODIGO = :C",
         {{"C", orc}});
    s.InsereItem(orc, 3, "FILTRO", 2, 1234.5, 0);
    s.InsereItem(orc, 4, "CAMISA", 1.5, 45, 0);
    // InsereItem has no argument for a grade, so the grade is put on the stored line afterwards.
    Exec("UPDATE ORCAMENTO_ITEM SET FK_GRADE = 41 WHERE FK_PRODUTO = 4");
    Exec("UPDATE PRODUTO SET DESCRICAO = 'CAMISA POLO MANGA CURTA AZUL' WHERE CODIGO = 4");
    auto o = s.Orcamento(orc);
    o["DESCONTO"] = 2.5;
    s.Grava(o);
    // Date and time are fixed and passed in, otherwise the text would differ from the golden file
    // on each run.
    const QStringList texto =
        orders::TListaOrcamentos(sessao).TextoBobina(orc, QDateTime(QDate(2026, 4, 1), QTime(9, 30, 5)));
    // join puts line ends only between the lines, so the last one gets its own here.
    EXPECT_GOLDEN(texto.join("\r\n").toUtf8() + "\r\n", "orders/golden/orcamento_bobina.txt");
    // The first quote of a fresh database has the number 1, printed with four digits.
    EXPECT_TRUE(texto.contains("<N><ce>*** ORÇAMENTO No. 0001 ***</CE></n>"));
}

TEST_F(OrcamentoTest, WhatsAppQueuesOnlyAValidNumber) {
    const int orc = Quote();
    Exec("UPDATE ORCAMENTO SET NUMERO_WHATSAPP = '(91) 99999-0000' WHERE CODIGO = :C", {{"C", orc}});
    orders::TListaOrcamentos lista(sessao);
    // NumeroWhats reduces the stored number to its digits. EnviaWhats does not do this itself: it
    // refuses the formatted number and accepts the plain one.
    EXPECT_EQ(lista.NumeroWhats(orc), "91999990000");
    EXPECT_EQ(Refusal([&] { lista.EnviaWhats(orc, "/tmp/o.pdf", "(91) 99999-0000"); }),
              QString::fromUtf8("Numero de Celular Inválido!"));
    // The refusal queued nothing, so the single row added next can be read without a WHERE.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    lista.EnviaWhats(orc, "/tmp/o.pdf", "91999990000");
    EXPECT_EQ(
        Sql("SELECT MENSAGEM FROM MENSAGEM_ZAP").toString(),
        QString::fromUtf8("*ORCAMENTO*\r\n\r\n*Emitente:* OFICINA LTDA\r\n*Cliente:* JOAO DA SILVA\r\n\r\n"
                          "Conforme solicitado, segue orçamento em anexo:"));
    EXPECT_EQ(Sql("SELECT CAMINHO_ANEXO FROM MENSAGEM_ZAP").toString(), "/tmp/o.pdf");
}

// The quote's product search by description, read through the groups of three characters,
// lists the plain LIKE's rows in its order: random descriptions, accents and case, the
// wildcards the box lets the user type.
TEST_F(OrcamentoTest, ProductSearchByDescriptionListsThePlainScansRows) {
    const char* const partes[] = {"ARROZ", "arroz", "FEIJÃO", "CAFÉ", "café",
                                  "50%",   "A_B",   "ÓLEO",   "X",    "PÃO  DE"};
    // The fixed seed gives the same descriptions and searches on each run, so a failure can be
    // repeated.
    QRandomGenerator g(108);
    QStringList guardadas;
    for (int i = 100; i < 700; ++i) {
        QStringList l;
        for (int p = 0, n = 1 + g.bounded(4); p < n; ++p)
            l << QString::fromUtf8(partes[g.bounded(int(std::size(partes)))]);
        // Codes divisible by 5 are inactive, 120 of the 600, so a search that forgets ATIVO lists
        // too many rows.
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO) VALUES (:C, 1, :A, :D)",
             {{"C", i}, {"A", i % 5 ? "S" : "N"}, {"D", l.join(' ')}});
        guardadas << l.join(' ');
    }
    // Among these are texts shorter than three characters, such as Q and _, which cannot fill one
    // group, and texts whose wildcard breaks a group, such as AR%Z.
    QStringList buscas = {"ARROZ", "arroz", "ÃO  D", "AR%Z", "CAF_", "50%", "%", "_", "A_B", "Q", "É"};
    for (int i = 0; i < 25; ++i) {
        const QString v = guardadas[g.bounded(guardadas.size())];
        // Cuts 1 to 15 characters out of a stored description, fewer when it ends sooner, so these
        // searches can start or stop in the middle of a word or at a blank.
        buscas << v.mid(g.bounded(v.size()), 1 + g.bounded(15));
    }
    TServicoOrcamento s(sessao);
    for (const QString& b : buscas) {
        QStringList esperadas, achadas;
        for (const QVariantMap& l :
             data::ExecRows(*conn,
                            "SELECT DESCRICAO FROM PRODUTO WHERE ATIVO = 'S' AND DESCRICAO "
                            "LIKE :D ORDER BY DESCRICAO",
                            {{"D", '%' + b + '%'}}))
            esperadas << l.value("DESCRICAO").toString();
        for (const orders::TLinhaOrc& l : s.ProdutosPorDescricao(b))
            achadas << l.value("DESCRICAO").toString();
        // Only descriptions are compared, in order, so rows with the same description may change
        // places without failing the test.
        EXPECT_EQ(achadas, esperadas) << b.toStdString();
    }
}
