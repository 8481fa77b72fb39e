/*
 * Runs the salesperson report and the profit per product report on small data sets whose results
 * can be worked out by hand. The salesperson tests seed one month, open the report's queries
 * through Roda and then check both the rows and the totals computed from them. The profit test
 * goes from tables to product sums, while a table-driven one feeds items straight to the summing
 * functions, with no database. Between them they pin which sales count, which filters apply where,
 * and how payment fees are shared.
 */
#include "reports/ServicoRelatoriosVendas.h"
#include "ServicoFixture.h"

using namespace qelt;
using reports::TServicoRelatoriosVendas;

namespace {

// Two salespeople in March 2026: sales (one with two payment lines, one turned into an
// NF-e, one cancelled, one far in the future), an NFC-e and three NF-e.
class RelatorioVendedor : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (1, 'ANA')");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (2, 'BIA')");
        // Columns in order: code, status, date, total, salesperson, company, NF-e. For March only
        // sales 1 (ANA, 100) and 2 (BIA, 50, in company 2) count: 3 became a note, 4 is cancelled
        // and 5 is dated 2030.
        for (const char* v : {"1, 'F', '2026-03-10', 100, 1, 1, NULL", "2, 'F', '2026-03-11', 50, 2, 2, NULL",
                              "3, 'F', '2026-03-12', 70, 1, 1, 5", "4, 'C', '2026-03-12', 999, 1, 1, NULL",
                              "5, 'F', '2030-01-01', 40, 1, 1, NULL"})
            Exec(QStringLiteral(
                     "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, TOTAL, FK_VENDEDOR, "
                     "FKEMPRESA, FK_NFE) VALUES (%1)")
                     .arg(QString::fromLatin1(v)));
        // Columns: code, sale, status, type, amount. The March lines that count are 60 + 40 + 50 =
        // 150, equal to the two sales' totals; the 7 of type T and both 999 lines must stay out.
        for (const char* p : {"1, 1, 'F', 'D', 60", "2, 1, 'F', 'D', 40", "3, 2, 'F', 'D', 50",
                              "4, 5, 'F', 'D', 40", "5, 4, 'C', 'D', 999", "6, 1, 'F', 'T', 7",
                              // a line of the cancelled sale left finished, as older releases left them
                              "7, 4, 'F', 'D', 999"})
            Exec(QStringLiteral(
                     "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, SITUACAO, TIPO, VALOR) VALUES (%1)")
                     .arg(QString::fromLatin1(p)));
        Exec("INSERT INTO NFCE_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, TOTAL, FK_VENDEDOR, FKEMPRESA) "
             "VALUES (1, 'T', '2026-03-10', 30, 1, 1)");
        // The code doubles as the note number: section takes the text before the first comma and
        // the second placeholder receives it. Status, date and series are the same for the three
        // notes.
        for (const char* n :
             {"1, 5102, NULL, 200, 2, 1", "2, 5929, 'N', 80, 1, 1", "3, 5102, 'S', 25, NULL, 2"})
            Exec(QStringLiteral(
                     "INSERT INTO NFE_MASTER (CODIGO, CFOP, IMPORTOU, TOTAL, FK_VENDEDOR, FKEMPRESA, "
                     "SITUACAO, DATA_EMISSAO, SERIE, NUMERO) VALUES (%1, '2', '2026-03-15', '1', %2)")
                     .arg(QString::fromLatin1(n), QString::fromLatin1(n).section(',', 0, 0)));
    }
    // AbreVendedor must come first, because VariaveisVendedor computes its totals from the queries
    // it leaves open in q. The name in the label is fixed to ANA and does not follow the filter.
    QVariantMap Roda(const reports::TFiltroVendedor& f) {
        TServicoRelatoriosVendas(sessao).AbreVendedor(f, q);
        return TServicoRelatoriosVendas::VariaveisVendedor(q, "ANA", f.Inicio, f.Fim);
    }
    reports::TFiltroVendedor Marco() const {
        reports::TFiltroVendedor f;
        f.Inicio = QDate(2026, 3, 1);
        f.Fim = QDate(2026, 3, 31);
        return f;
    }
    // Kept in the fixture so that a test can read the rows after Roda, and so that a second run
    // reuses the same queries.
    reports::TConsultasVendedor q;
};

// Renders the rows as pipe-joined text for one comparison of order and content. First rewinds the
// query, so it may already have been read to its end.
QStringList Linhas(data::TQuery& q, const QStringList& campos) {
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (const QString& c : campos)
            l << q.FieldByName(c).AsString();
        r << l.join('|');
    }
    return r;
}

} // namespace

// With company 1 chosen, BIA's sale of company 2 leaves the list of sales, yet the totals still
// hold it: TOTALP is 100 + 50. TOTALNF is 200 + 80 + 25, the last note being of company 2 and
// without a salesperson. In the three summary rows TOTALFISCAL equals TOTALNFSISS + TOTALNFC +
// TOTALI.
TEST_F(RelatorioVendedor, CompanyFilterNarrowsOnlyThePerSalespersonQueries) {
    reports::TFiltroVendedor f = Marco();
    f.Empresa = 1;
    const QVariantMap v = Roda(f);
    EXPECT_EQ(Linhas(q.qryPedidos, {"VENDEDOR_P", "TOTAL", "NVENDAS"}), QStringList({"ANA|100|1"}));
    EXPECT_EQ(Linhas(q.qryNFe, {"VENDEDOR_NFE", "TOTAL"}), QStringList({"BIA|200"}));
    EXPECT_EQ(Linhas(q.qryNFeSubs, {"VENDEDOR_NFE", "TOTAL"}), QStringList({"ANA|80"}));
    const QVariantMap esperado{{"TOTALP", 150.0},  {"TOTALPNFC", 150.0},  {"TOTALNFC", 30.0},
                               {"TOTALNF", 305.0}, {"TOTALNFSUBS", 25.0}, {"TPEDIDOS", 6},
                               {"TTOTAL", 230.0},  {"TTOTALF", 55.0},     {"TOTALNFIMPORT", 80.0}};
    // Everything is compared as a double, so the integer TPEDIDOS fits the same loop. A key absent
    // from v reads as 0 and fails, since no expected value is 0.
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_DOUBLE_EQ(v.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    EXPECT_EQ(v.value("PARAMETRO").toString(),
              QString::fromUtf8("Vendedor:ANA | Periodo de :01/03/2026 até 31/03/2026"));
    // the summary ignores the filter: every salesperson, and notes without one
    EXPECT_EQ(
        Linhas(q.qryResumido, {"VENDEDOR", "TOTALNF", "TOTALNFSISS", "TOTALNFC", "TOTALI", "TOTALS",
                               "TOTALFISCAL", "TOTALSVF", "TOTALGERAL"}),
        QStringList({"|25|0|0|25|0|25|0|0", "ANA|80|0|30|0|80|30|70|100", "BIA|200|200|0|0|0|200|50|250"}));
}

// Dropping the period brings in the sale of 2030: ANA has 100 + 40 = 140 in 2 sales. The totals
// are 190 because they also keep BIA's 50; the salesperson filter does not narrow them.
TEST_F(RelatorioVendedor, SalespersonCodeIsBoundAndWithoutPeriodEveryDateCounts) {
    reports::TFiltroVendedor f = Marco();
    f.InformarPeriodo = false;
    f.Vendedor = 1;
    EXPECT_EQ(TServicoRelatoriosVendas::FiltroVendedor(f), " and vm.fk_vendedor=:VENDEDOR");
    const QVariantMap v = Roda(f);
    EXPECT_EQ(Linhas(q.qryPedidos, {"VENDEDOR_P", "TOTAL", "NVENDAS"}), QStringList({"ANA|140|2"}));
    EXPECT_DOUBLE_EQ(v.value("TOTALP").toDouble(), 190);
    EXPECT_DOUBLE_EQ(v.value("TOTALPNFC").toDouble(), 190);
}

// Both runs share q. If the queries kept March's rows or parameters, April, which has no data,
// would not come out as zeros.
TEST_F(RelatorioVendedor, SecondRunShowsTheSecondPeriod) {
    Roda(Marco());
    reports::TFiltroVendedor abril = Marco();
    abril.Inicio = QDate(2026, 4, 1);
    abril.Fim = QDate(2026, 4, 30);
    const QVariantMap v = Roda(abril);
    for (const char* k : {"TOTALP", "TOTALPNFC", "TOTALNFC", "TOTALNF", "TTOTAL", "TPEDIDOS"})
        EXPECT_DOUBLE_EQ(v.value(k).toDouble(), 0) << k;
    EXPECT_TRUE(q.qryPedidos.IsEmpty());
}

namespace {
class LucroProduto : public ServicoFixture {};
} // namespace

// Sale 1 is paid with 18 at 2% and 12 at 5%. Joining items to payment lines would list each item
// twice, so quantity 2 and total 20 for CAFE show that it counted once. Sale 2 is still open and
// sale 3 is of April; neither may appear.
TEST_F(LucroProduto, ItemOfASaleWithTwoPaymentLinesCountsOnceAtTheWeightedRate) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, TAXA) VALUES (1, 2)");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, TAXA) VALUES (2, 5)");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_CUSTO) VALUES (10, 'CAFE', 3)");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_CUSTO) VALUES (11, 'AGUA', 0)");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, TOTAL) VALUES (1, 'F', '2026-03-10', "
         "30)");
    Exec(
        "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, TOTAL) VALUES (2, 'A', '2026-03-10', 9)");
    Exec(
        "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, TOTAL) VALUES (3, 'F', '2026-04-01', 9)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, TOTAL, VDESCONTO) VALUES (1, 1, 10, "
         "2, 20, 1)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, TOTAL) VALUES (2, 1, 11, 1, 10)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, TOTAL) VALUES (3, 2, 10, 1, 9)");
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, TOTAL) VALUES (4, 3, 10, 1, 9)");
    for (const char* p : {"1, 1, 1, 18", "2, 1, 2, 12", "3, 2, 1, 9", "4, 3, 1, 9"})
        Exec(QStringLiteral("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (%1)")
                 .arg(QString::fromLatin1(p)));

    const TServicoRelatoriosVendas servico(sessao);
    const auto produtos =
        TServicoRelatoriosVendas::SomaLucro(servico.ItensLucro({2026, 3, 1}, {2026, 3, 31}));
    ASSERT_EQ(produtos.size(), 2);
    // rate (18 x 2% + 12 x 5%) / 30 = 3.2%
    EXPECT_EQ(produtos[0].DESCRICAO, "AGUA");
    // No cost and no discount, only the fee: 10 x 3.2% = 0.32.
    EXPECT_DOUBLE_EQ(produtos[0].SOMALUCROLIQUIDO, 10 - 0.32);
    EXPECT_EQ(produtos[1].DESCRICAO, "CAFE");
    EXPECT_DOUBLE_EQ(produtos[1].SOMA_TOTAL, 20);
    EXPECT_DOUBLE_EQ(produtos[1].TOTAL_QTD, 2);
    EXPECT_DOUBLE_EQ(produtos[1].SOMA_CUSTOS, 6);
    EXPECT_DOUBLE_EQ(produtos[1].SOMA_VALORTAXA, 0.64);
    // Cost 2 x 3 = 6, discount 1 and fee 20 x 3.2% = 0.64 leave 12.36.
    EXPECT_DOUBLE_EQ(produtos[1].SOMALUCROLIQUIDO, 20 - (6 + 1 + 0.64));
    EXPECT_DOUBLE_EQ(TServicoRelatoriosVendas::TotalLucro(produtos).SOMA_TOTAL, 30);
    EXPECT_TRUE(servico.ItensLucro({2026, 5, 1}, {2026, 5, 31}).isEmpty());
}

TEST(SomaLucro, SumsPerProduct) {
    struct Caso {
        const char* nome;
        QVector<reports::TItemLucro> itens;
        double bruto, custos, lucro, taxas, liquido;
    };
    // Item fields in order: product, description, unit cost, quantity, total, discount, fee rate.
    // Second case: 30 - 0 - 2 - 10% of 30 = 25. Third: costs 2 x 1 + 2 x 2 = 6, fee 5% of 20 = 1,
    // so 30 - 6 - 1 = 23.
    const Caso casos[] = {
        {"nothing sold", {}, 0, 0, 0, 0, 0},
        {"zero cost: all but discount and fee", {{1, "A", 0, 3, 30, 2, 10}}, 30, 0, 30, 3, 25},
        {"two items of one product", {{1, "A", 2, 1, 10, 0, 0}, {1, "A", 2, 2, 20, 0, 5}}, 30, 6, 24, 1, 23},
    };
    for (const Caso& c : casos) {
        const auto t = TServicoRelatoriosVendas::TotalLucro(TServicoRelatoriosVendas::SomaLucro(c.itens));
        EXPECT_DOUBLE_EQ(t.SOMA_TOTAL, c.bruto) << c.nome;
        EXPECT_DOUBLE_EQ(t.SOMA_CUSTOS, c.custos) << c.nome;
        EXPECT_DOUBLE_EQ(t.SOMA_LUCROUNIT, c.lucro) << c.nome;
        EXPECT_DOUBLE_EQ(t.SOMA_VALORTAXA, c.taxas) << c.nome;
        EXPECT_DOUBLE_EQ(t.SOMALUCROLIQUIDO, c.liquido) << c.nome;
    }
    // The text is pinned to the character: here no space follows the word before the end date,
    // unlike the salesperson label.
    EXPECT_EQ(TServicoRelatoriosVendas::ParametroLucro({2026, 3, 1}, {2026, 3, 31}),
              QString::fromUtf8("Periodo de :01/03/2026 até31/03/2026"));
}
