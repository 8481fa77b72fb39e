/*
 * Checks that a title's stored balance and situation follow from its receipts or payments, and
 * that cash rows can be written and removed by their link to a title. The tests insert rows by
 * SQL, let TServicoTitulos work on them and read the columns back. The service counts in whole
 * centavos while the columns hold decimal amounts, hence the factor of 100 between the two.
 * Recalculation reads the settlement rows afresh, so it has to be called after each change to
 * them.
 */
#include "finance/Titulos.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;
using finance::TLado;

namespace {
class Titulos : public ServicoFixture {};
} // namespace

TEST_F(Titulos, ReceivableRecomputedFromItsReceipts) {
    Exec("INSERT INTO CRECEBER (CODIGO, VALOR, VRECEBIDO, SITUACAO) VALUES (1, 100.00, 0, 'A')");
    finance::TServicoTitulos s(sessao);
    // With no receipts the title stays open, and the recalculation fills in VL_RESTANTE, which the
    // insert left out.
    EXPECT_EQ(s.RecalculaTitulo(TLado::Receber, 1).Situacao, "A");
    EXPECT_DOUBLE_EQ(Sql("SELECT VL_RESTANTE FROM CRECEBER WHERE CODIGO = 1").toDouble(), 100);

    // Interest is money received that does not pay off the title: of these 40.10, 5.00 is interest
    // and 35.10 reduces the balance.
    Exec(
        "INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_PARCELA, JUROS, DESCONTO, VALOR_RECEBIDO) "
        "VALUES (1, 1, '2026-03-01', 100, 5.00, 0, 40.10)");
    Exec(
        "INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_PARCELA, JUROS, DESCONTO, VALOR_RECEBIDO) "
        "VALUES (2, 1, '2026-03-04', 64.9, 0, 0.10, 64.78)");
    // 100 - (104.88 - 5 + 0.10) = 0.02: one centavo too many to close
    const finance::TSaldoTitulo saldo = s.RecalculaTitulo(TLado::Receber, 1);
    EXPECT_EQ(saldo.Restante, 2);
    EXPECT_EQ(saldo.Situacao, "P");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = 1").toString(), "P");
    // Scaling to an integer compares exact centavos: 40.10 + 64.78 is 10488, interest included.
    EXPECT_EQ(Sql("SELECT CAST(VRECEBIDO * 100 AS INTEGER) FROM CRECEBER WHERE CODIGO = 1").toInt(), 10488);
    EXPECT_EQ(Sql("SELECT CAST(JUROS * 100 AS INTEGER) FROM CRECEBER WHERE CODIGO = 1").toInt(), 500);
    EXPECT_EQ(Sql("SELECT CAST(DESCONTO * 100 AS INTEGER) FROM CRECEBER WHERE CODIGO = 1").toInt(), 10);
    // With two receipts, the title takes the date of the later one.
    EXPECT_EQ(Sql("SELECT DATA_RECEBIMENTO FROM CRECEBER WHERE CODIGO = 1").toDate(), QDate(2026, 3, 4));

    // One centavo more gives 100 - (104.89 - 5 + 0.10) = 0.01, and a remainder that small counts
    // as settled.
    Exec("UPDATE CRRECEBIMENTO SET VALOR_RECEBIDO = 64.79 WHERE CODIGO = 2");
    EXPECT_EQ(s.RecalculaTitulo(TLado::Receber, 1).Situacao, "T"); // 0.01 left

    // a reversal of every receipt opens the title again
    Exec("DELETE FROM CRRECEBIMENTO");
    EXPECT_EQ(s.RecalculaTitulo(TLado::Receber, 1).Situacao, "A");
    // The receipt date has to go back to null too, or an open title would still look received.
    EXPECT_TRUE(Sql("SELECT DATA_RECEBIMENTO FROM CRECEBER WHERE CODIGO = 1").isNull());
}

// A discount settles its share of the title: 90 paid + 10 of discount covers the 100, while VLPAGO
// records just the 90.
TEST_F(Titulos, PayableWithDiscountIsSettled) {
    Exec("INSERT INTO CPAGAR (CODIGO, VALOR) VALUES (3, 100)");
    Exec("INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR, DATA, DESCONTO, JUROS, VALOR_RECEBIDO) "
         "VALUES (1, 3, '2026-01-02', 10, 0, 90)");
    finance::TServicoTitulos s(sessao);
    EXPECT_EQ(s.RecalculaTitulo(TLado::Pagar, 3).Situacao, "T");
    EXPECT_DOUBLE_EQ(Sql("SELECT VLPAGO FROM CPAGAR WHERE CODIGO = 3").toDouble(), 90);
    EXPECT_DOUBLE_EQ(Sql("SELECT VL_RESTANTE FROM CPAGAR WHERE CODIGO = 3").toDouble(), 0);
    EXPECT_EQ(Sql("SELECT DATA_PAGAMENTO FROM CPAGAR WHERE CODIGO = 3").toDate(), QDate(2026, 1, 2));
    const auto somas = s.Somas(TLado::Pagar, 3);
    EXPECT_EQ(somas.Desconto, 1000);
    EXPECT_EQ(somas.Recebido, 9000);
}

TEST_F(Titulos, SettlementCashRowsWrittenAndRemovedByTheirLinks) {
    finance::TServicoTitulos s(sessao);
    finance::TMovimentoCaixa m;
    m.Emissao = QDate(2026, 2, 1);
    m.Doc = "REC.1/10";
    // Ten characters longer than the 50 that are stored, so GravaCaixa has to cut the text instead
    // of letting the insert fail.
    m.Historico = QString(60, 'X');
    m.Conta = 2;
    m.Entrada = 1050;
    m.TipoMovimento = "RE";
    m.FkReceber = 10;
    const int a = s.GravaCaixa(m);
    // The same movement is written again with another link, so the two rows differ in FKRECEBER
    // and in the code each is given.
    m.FkReceber = 11;
    const int b = s.GravaCaixa(m);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(Sql("SELECT CHAR_LENGTH(HISTORICO) FROM CAIXA WHERE CODIGO = 1").toInt(), 50);
    EXPECT_EQ(Sql("SELECT EMPRESA FROM CAIXA WHERE CODIGO = 1").toInt(), 1);
    EXPECT_EQ(Sql("SELECT TRANSFERENCIA FROM CAIXA WHERE CODIGO = 1").toInt(), 0);
    EXPECT_EQ(Sql("SELECT CAST(ENTRADA * 100 AS INTEGER) FROM CAIXA WHERE CODIGO = 2").toInt(), 1050);
    // RemoveCaixa returns how many rows it deleted.
    EXPECT_EQ(s.RemoveCaixa(finance::TVinculoCaixa::Recebimento, 10), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
    EXPECT_EQ(Sql("SELECT FKRECEBER FROM CAIXA").toInt(), 11);
    // The remaining row has 11 as its receivable link; asked for as a payment link, the same
    // number must match nothing.
    EXPECT_EQ(s.RemoveCaixa(finance::TVinculoCaixa::Pagamento, 11), 0);
}
