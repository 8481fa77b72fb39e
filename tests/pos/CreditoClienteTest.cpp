/*
 * Checks adding store credit to a customer, from the search through the balance update to the
 * message and printed receipt. AdicionaCredito returns a customer record that then feeds
 * MensagemCredito and ReciboCredito, so the texts show the balance after the update. The remaining
 * tests cover refused customers, search filters and number formatting.
 */
#include "DevolucaoFixture.h"
#include "pos/caixa/ServicoCreditoCliente.h"

using namespace qelt;

namespace {

class CreditoCliente : public DevolucaoFixture {};

TEST_F(CreditoCliente, CreditIsAddedToTheStoredBalanceAndTheReceiptShowsBoth) {
    pos::TServicoCreditoCliente s(sessao);
    const auto achados = s.PesquisaClientes("2");
    ASSERT_EQ(achados.size(), 1);
    EXPECT_DOUBLE_EQ(achados.first().Credito, 20);
    // Another terminal spends 5,00 of the balance after the search: the credit keeps it.
    Exec("UPDATE PESSOA SET CREDITO = CREDITO - 5 WHERE CODIGO = 2");
    // The search saw 20, but the stored balance is now 15, so the result must be 15 + 50 = 65.
    // Adding to the value read earlier would give 70 and erase the other terminal's spending.
    const pos::TClienteCredito c = s.AdicionaCredito(2, 50);
    EXPECT_DOUBLE_EQ(N("SELECT CREDITO FROM PESSOA WHERE CODIGO = 2"), 65);
    EXPECT_TRUE(pos::TServicoCreditoCliente::MensagemCredito(c).endsWith("JOAO SILVA é: 65,00"));

    pos::TDadosReciboCredito d;
    d.Fantasia = "LOJA";
    d.Bairro = " CENTRO ";
    d.Cidade = "BELEM";
    d.Uf = "PA";
    d.Data = QDate(2026, 3, 5);
    d.Hora = QTime(9, 7, 3);
    const QStringList r = pos::TServicoCreditoCliente::ReciboCredito(d, c, 50);
    // The size is asserted first because the indexes below reach 17; a shorter list would be read
    // out of range.
    ASSERT_EQ(r.size(), 18);
    EXPECT_EQ(r[2], "CENTRO - BELEM-PA");
    EXPECT_EQ(r[5], "</ae>Cliente...: 0002=>JOAO SILVA");
    EXPECT_EQ(r[7], "Emitido em:05/03/2026");
    EXPECT_EQ(r[11], QStringLiteral("Crédito Incluso......: 50,00"));
    EXPECT_EQ(r[12], QStringLiteral("Total Crédito Atual..: 65,00"));
    EXPECT_EQ(r[17], "</corte>");
}

TEST_F(CreditoCliente, NoCustomerChangesNothing) {
    pos::TServicoCreditoCliente s(sessao);
    // Zero stands for no selection and 99 for a code without a row; both must raise the same
    // refusal.
    for (int cliente : {0, 99}) {
        try {
            s.AdicionaCredito(cliente, 10);
            // Reached only when no exception was thrown, so a silently accepted credit fails the
            // test.
            ADD_FAILURE() << cliente;
        } catch (const pos::ECreditoRecusado& e) {
            EXPECT_EQ(e.Message(), "Nenhum cliente selecionado.");
        }
    }
    EXPECT_DOUBLE_EQ(N("SELECT SUM(CREDITO) FROM PESSOA"), 20);
}

TEST_F(CreditoCliente, SearchOffersActiveCustomersOnlyAndBindsTheText) {
    Pessoa(5, "MARIA", "SILVANA MODAS", "S", "S");
    pos::TServicoCreditoCliente s(sessao);
    const struct {
        const char* texto;
        QList<int> codigos;
    } casos[] = {
        {"SILVA", {2, 5}}, // name or trade name, anywhere; inactive 3 and supplier 4 left out
        {"3", {}},         // digits search the code only, among active customers
        {"5", {5}},        {"' OR 1=1 --", {}}, // a quote is text, not SQL
        {"  ", {}},
    };
    for (const auto& c : casos) {
        QList<int> achados;
        for (const auto& p : s.PesquisaClientes(c.texto))
            achados.append(p.Codigo);
        // Sorting makes the comparison independent of the order in which the search returns
        // customers.
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, c.codigos) << c.texto;
    }
}

TEST(FormataCredito, AtLeastTwoIntegerDigitsAndThousands) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {5, "05,00"}, {0, "00,00"}, {2345.5, "2.345,50"}, {1234567.891, "1.234.567,89"}, {12.345, "12,35"}};
    // Rounding is to two decimals, so 12.345 gives 12,35, while 5 is padded to 05,00.
    for (const auto& c : casos)
        EXPECT_EQ(pos::TServicoCreditoCliente::FormataCredito(c.valor), c.texto) << c.valor;
}

} // namespace
