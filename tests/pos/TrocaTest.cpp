/*
 * Tests product exchanges made against an open sale, reading the results back from the database as
 * well as from the exchange object. Adding a line moves stock immediately, Conclui adds the value
 * to the sale, and Cancela undoes an exchange that was not concluded. Each Troca test starts with
 * a sale and one opened exchange, and some open a second with NovaTroca to check that the two stay
 * separate. The last test needs no database and covers only the conversion of typed text.
 */
#include "DevolucaoFixture.h"
#include "pos/devolucao/TrocaPDV.h"
#include "pos/venda/ServicoComandosVenda.h"

using namespace qelt;

namespace {

// An open sale of 2 x ARROZ (25,00) with one exchange opening of its own.
class Troca : public DevolucaoFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, because the service calls below work on its session and
        // data. The sale comes next, since both the item and the exchange are tied to its code.
        DevolucaoFixture::SetUp();
        auto s = Servico();
        venda = s.InsereVenda(pos::TNovaVenda{});
        Adiciona(s, venda, "10", 2);
        troca = pos::TServicoComandosVenda(sessao).NovaTroca(venda, 1, 1);
    }
    // Fills only the code and the unit price. The price is the caller's, not the shelf's: ARROZ
    // enters exchanges at 10 here though it was sold at 12.50.
    pos::TProdutoTroca Prod(int codigo, double preco) {
        pos::TProdutoTroca p;
        p.Codigo = codigo;
        p.PrVenda = preco;
        return p;
    }
    double ValorTroca() {
        return N(QStringLiteral("SELECT VALOR_TROCA FROM VENDAS_MASTER WHERE CODIGO=%1").arg(venda));
    }
    int venda = 0, troca = 0;
};

TEST_F(Troca, LinesRaiseStockAtOnceAndCancelTakesItBackRemovingOnlyItsOwnRow) {
    const double arroz = Estoque(10), feijao = Estoque(11);
    // An earlier concluded exchange of the same sale stays.
    pos::TTrocaPDV anterior(sessao, venda, troca);
    // Concluding with 3 and no lines leaves a row and a sale value that the later Cancela must not
    // touch.
    anterior.Conclui(3);
    const int segunda = pos::TServicoComandosVenda(sessao).NovaTroca(venda, 1, 1);
    pos::TTrocaPDV t(sessao, venda, segunda);
    t.Adiciona(Prod(10, 10), 2);
    t.Adiciona(Prod(10, 10), 2);
    t.Adiciona(Prod(11, 8), 1);
    // The same product added twice stays as two lines. The total is 2 x 10 + 2 x 10 + 1 x 8 = 48,
    // and ARROZ stock rises by 4.
    EXPECT_EQ(t.Resumo().size(), 3);
    EXPECT_DOUBLE_EQ(t.Total(), 48);
    EXPECT_DOUBLE_EQ(Estoque(10), arroz + 4);
    EXPECT_DOUBLE_EQ(Estoque(11), feijao + 1);
    t.Cancela();
    EXPECT_DOUBLE_EQ(Estoque(10), arroz);
    EXPECT_DOUBLE_EQ(Estoque(11), feijao);
    EXPECT_EQ(Sql("SELECT LIST(CODIGO) FROM TROCA_PDV").toString(), QString::number(troca));
    EXPECT_DOUBLE_EQ(ValorTroca(), 3);
}

TEST_F(Troca, ClearingTakesTheDroppedLinesOutOfStock) {
    const double arroz = Estoque(10);
    pos::TTrocaPDV t(sessao, venda, troca);
    t.Adiciona(Prod(10, 10), 2);
    t.Limpar();
    EXPECT_TRUE(t.Resumo().isEmpty());
    EXPECT_DOUBLE_EQ(t.Total(), 0);
    EXPECT_DOUBLE_EQ(Estoque(10), arroz);
    t.Adiciona(Prod(10, 10), 1);
    t.Conclui(t.Total());
    t.Cancela(); // leaving after concluding undoes nothing
    EXPECT_DOUBLE_EQ(Estoque(10), arroz + 1);
}

TEST_F(Troca, RepeatedExchangesAddToTheSaleAndEachKeepsItsRow) {
    pos::TTrocaPDV a(sessao, venda, troca);
    a.Adiciona(Prod(11, 8), 1);
    a.Conclui(a.Total());
    // The sale is worth 25, so the first exchange of 8 leaves 17. The second, 5, brings the
    // balance to 12 and VALOR_TROCA to 13.
    EXPECT_DOUBLE_EQ(a.SaldoVenda(), 17);
    const int segunda = pos::TServicoComandosVenda(sessao).NovaTroca(venda, 1, 1);
    pos::TTrocaPDV b(sessao, venda, segunda);
    b.Adiciona(Prod(12, 0.5), 4);
    // The first argument is the line's position, counted from 0, and the second its new unit
    // price: 4 x 0.5 = 2 becomes 4 x 1.25 = 5.
    b.AlteraValor(0, 1.25);
    b.Conclui(b.Total());
    EXPECT_DOUBLE_EQ(ValorTroca(), 13);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT FEZ_TROCA FROM VENDAS_MASTER WHERE CODIGO=%1").arg(venda)).toString(),
        "S");
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT VALOR_APG FROM TROCA_PDV WHERE CODIGO=%1").arg(troca)), 8);
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT VALOR_APG FROM TROCA_PDV WHERE CODIGO=%1").arg(segunda)), 5);
    EXPECT_DOUBLE_EQ(b.SaldoVenda(), 12);
}

TEST_F(Troca, ZeroValueIsRefused) {
    pos::TTrocaPDV t(sessao, venda, troca);
    t.Adiciona(Prod(11, 8), 1);
    EXPECT_THROW(t.AlteraValor(0, 0), Exception);
    // The refused change leaves the line at its old price.
    EXPECT_DOUBLE_EQ(t.Total(), 8);
}

TEST_F(Troca, SearchByCodeBarCodeOrDescriptionWithBoundText) {
    pos::TTrocaPDV t(sessao, venda, troca);
    const struct {
        const char* texto;
        // Text with no match, empty text and a number too large for a 64-bit integer must all give
        // an empty list rather than an exception or the whole shelf.
        QList<int> codigos;
    } casos[] = {{"11", {11}}, {"7891000000101", {10}},     {"ARRO", {10}}, {"' or 1=1 --", {}},
                 {"", {}},     {"99999999999999999999", {}}};
    for (const auto& c : casos) {
        QList<int> achados;
        for (const auto& p : t.PesquisaProdutos(c.texto))
            achados.append(p.Codigo);
        EXPECT_EQ(achados, c.codigos) << c.texto;
    }
}

TEST(TrocaDigitada, QuantityAndValueAsTyped) {
    // Text that is empty or not a number counts as a quantity of 1, but an unreadable value
    // becomes 0, which AlteraValor refuses.
    EXPECT_DOUBLE_EQ(pos::QuantidadeTroca("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(pos::QuantidadeTroca(""), 1);
    EXPECT_DOUBLE_EQ(pos::QuantidadeTroca("x"), 1);
    EXPECT_DOUBLE_EQ(pos::ValorDigitadoTroca("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(pos::ValorDigitadoTroca("1.000,00"), 0); // the default of large values does not convert
    EXPECT_DOUBLE_EQ(pos::ValorDigitadoTroca("abc"), 0);
}

} // namespace
