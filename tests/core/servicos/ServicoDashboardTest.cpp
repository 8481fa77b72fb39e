/*
 * Builds a small set of sales, purchases, products, debts and cash entries and compares the
 * dashboard computed from them. A fixed reference day makes the current month August 2026 and the
 * previous one July, whatever the real date. Rows that must be ignored mostly carry large amounts
 * such as 999 or 1000, so one wrongly included shows at once. GeraDados reads the company from the
 * session, but the sales by day span companies.
 */
#include "core/ServicoDashboard.h"
#include "ServicoFixture.h"

using namespace qelt;

namespace {

class ServicoDashboard : public ServicoFixture {
protected:
    const QDate hoje{2026, 8, 15};

    // The defaults describe a sale that counts, state "F" in company 1, so a test spells out only
    // what makes a row different.
    void Venda(int codigo, const char* data, double total, const char* situacao = "F", int empresa = 1) {
        Exec(QStringLiteral("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, TOTAL, SITUACAO, FKEMPRESA) "
                            "VALUES (%1, '%2', %3, '%4', %5)")
                 .arg(codigo)
                 .arg(QString::fromLatin1(data))
                 .arg(total)
                 .arg(QString::fromLatin1(situacao))
                 .arg(empresa));
    }
};

// Flattens a series to texts such as "10=30", so one comparison checks the labels, the values,
// their order and the number of points.
QStringList Pontos(const QVector<core::TPontoDashboard>& serie) {
    QStringList r;
    for (const auto& p : serie)
        r << p.Rotulo + "=" + QString::number(p.Valor);
    return r;
}

} // namespace

TEST_F(ServicoDashboard, PeriodsAreCalendarMonths) {
    // February has no 31st, so the previous month has to be found by calendar month, not by going
    // back a fixed number of days. The January case checks the change of year.
    const auto anterior = core::TServicoDashboard::MesAnterior(QDate(2026, 3, 31));
    EXPECT_EQ(anterior.Inicio, QDate(2026, 2, 1));
    EXPECT_EQ(anterior.Fim, QDate(2026, 2, 28));
    const auto janeiro = core::TServicoDashboard::MesAnterior(QDate(2026, 1, 10));
    EXPECT_EQ(janeiro.Inicio, QDate(2025, 12, 1));
    EXPECT_EQ(janeiro.Fim, QDate(2025, 12, 31));
}

TEST_F(ServicoDashboard, FiguresAndSeriesOfThisAndLastMonth) {
    Venda(1, "2026-07-31", 100);
    // Later than the reference day, 15 August, yet counted: the period runs to the end of the
    // month. The sale of 31 July likewise checks the last day of the previous one.
    Venda(2, "2026-08-31", 50);
    Venda(3, "2026-08-10", 30, "F", 2); // other company: in the day series, not in the figure
    Venda(4, "2026-08-05", 999, "C");
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, STATUS, TOTAL) VALUES (1, '2026-08-02', 'F', 200)");
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, STATUS, TOTAL) VALUES (2, '2026-08-03', 'A', 999)");
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, STATUS, TOTAL) VALUES (3, '2026-07-01', 'F', 10)");
    // Active products of company 1 are 1 and 2, giving two registered and one negative. Product 3
    // is inactive and product 4 belongs to company 2.
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, QTD_ATUAL) VALUES (1, 1, 'S', 5)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, QTD_ATUAL) VALUES (2, 1, 'S', -1)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, QTD_ATUAL) VALUES (3, 1, 'N', 0)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, QTD_ATUAL) VALUES (4, 2, 'S', -3)");
    int c = 0;
    // Each text is a ready piece of the VALUES list: company, situation and outstanding amount.
    for (const char* r : {"1, 'A', 10", "1, 'A', 5", "1, 'B', 7", "1, 'T', 100", "2, 'A', 1000"})
        Exec(QStringLiteral("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, SITUACAO, VL_RESTANTE) VALUES (%1, %2)")
                 .arg(++c)
                 .arg(QString::fromLatin1(r)));
    Exec("INSERT INTO CPAGAR (CODIGO, FKEMPRESA, SITUACAO, VL_RESTANTE) VALUES (1, 1, 'A', 20)");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, TIPO) VALUES (1, 'D')");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, EMISSAO, FPG, ENTRADA, SAIDA) VALUES (1, 1, '2026-08-15', '1', "
         "10, 3)");
    // A null payment form must not drop the entry from the totals; it appears under an empty
    // label.
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, EMISSAO, FPG, ENTRADA) VALUES (1, 2, '2026-08-15', NULL, 5)");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, EMISSAO, FPG, ENTRADA) VALUES (1, 3, '2026-08-14', '1', 99)");
    // Six clients and one person who is not a client, to test both the filter and the limit of
    // five names.
    for (int i = 1; i <= 7; ++i)
        Exec(QStringLiteral("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, IE, ENDERECO, NUMERO, BAIRRO) "
                            "VALUES (%1, 'P%1', '%2', '', '', '', '')")
                 .arg(i)
                 .arg(i == 7 ? "N" : "S"));

    const core::TDadosDashboard d = core::TServicoDashboard(sessao).GeraDados(hoje);
    EXPECT_DOUBLE_EQ(d.CompraAtual.toDouble(), 200);
    EXPECT_DOUBLE_EQ(d.CompraAnterior.toDouble(), 10);
    // 50 and not 80, because the 30 sold by company 2 stays out of the figure.
    EXPECT_DOUBLE_EQ(d.VendaAtual.toDouble(), 50);
    EXPECT_DOUBLE_EQ(d.VendaAnterior.toDouble(), 100);
    EXPECT_EQ(d.ItensCadastrados, 2);
    EXPECT_EQ(d.ItensNegativos, 1);
    EXPECT_EQ(Pontos(d.VendaDiaAtual), QStringList({"10=30", "31=50"}));
    EXPECT_EQ(Pontos(d.VendaDiaAnterior), QStringList({"31=100"}));
    // The two 'A' rows add up to 10 + 5 = 15, 'B' keeps its 7 under an empty label, and 'T' and
    // company 2 are left out. The payables below name situation 'A' "Pendente" instead.
    EXPECT_EQ(Pontos(d.Receber), QStringList({"Aberto=15", "=7"}));
    EXPECT_EQ(Pontos(d.Pagar), QStringList({"Pendente=20"}));
    EXPECT_EQ(Pontos(d.EntradasHoje), QStringList({"=5", "D=10"}));
    EXPECT_EQ(Pontos(d.SaidasHoje), QStringList({"=0", "D=3"}));
    // Highest code first and five at most, so P1 falls off the end; P7 is not a client.
    EXPECT_EQ(d.Clientes, QStringList({"P6", "P5", "P4", "P3", "P2"}));
}

// The only sale is from June, before both months, so the figures must be null, which differs from
// a total of zero. The day series are empty rather than filled with zeros.
TEST_F(ServicoDashboard, EmptyMonthGivesNullFiguresAndEmptySeries) {
    Venda(1, "2026-06-30", 100);
    sessao.Empresa = 3;
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, QTD_ATUAL) VALUES (1, 1, 'S', -5)");
    const core::TDadosDashboard d = core::TServicoDashboard(sessao).GeraDados(hoje);
    EXPECT_TRUE(d.VendaAtual.isNull());
    EXPECT_TRUE(d.CompraAnterior.isNull());
    EXPECT_TRUE(d.VendaDiaAtual.isEmpty());
    EXPECT_TRUE(d.VendaDiaAnterior.isEmpty());
    // the products are the signed-in company's, not company 1's
    EXPECT_EQ(d.ItensCadastrados, 0);
    EXPECT_EQ(d.ItensNegativos, 0);
}
