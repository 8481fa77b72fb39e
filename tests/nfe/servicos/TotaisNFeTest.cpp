/*
 * Checks three functions of the NF-e totals against figures worked out by hand, with no database
 * and no network. Rateia spreads the value of a note over its items by their totals, CalculaDifal
 * works out the interstate ICMS shares through a rate lookup handed in as a callable, and
 * TotalNota adds up the note for either form. Inputs are plain structs filled in each test, so a
 * case only sets what it needs.
 */
#include "nfe/TotaisNFe.h"

#include <gtest/gtest.h>

using namespace qelt::nfe;

TEST(TotaisNFe, RateioComRestoNoMaiorItem) {
    struct Caso {
        const char* nome;
        TValoresRateio nota;
        std::vector<double> totais;
        std::vector<double> esperado; // the share of the one value set in `nota`
    };
    auto desconto = [](double v) {
        TValoresRateio r;
        r.Desconto = v;
        return r;
    };
    auto outros = [](double v) {
        TValoresRateio r;
        r.Outros = v;
        return r;
    };
    // Shares are rounded to cents and the leftover goes to the item with the largest total, the
    // first one on a tie: 10 over three equal items is 3.33 each, and the missing 0.01 makes the
    // first 3.34. With 1 over 33.33, 33.33 and 33.34 the cent lands on the last. Totals of zero
    // give no proportion, so the first item takes the whole 5.
    const Caso casos[] = {
        {"60 e 40", desconto(10), {60, 40}, {6.00, 4.00}},
        {"tres iguais", desconto(10), {10, 10, 10}, {3.34, 3.33, 3.33}},
        {"maior por ultimo", outros(1), {33.33, 33.33, 33.34}, {0.33, 0.33, 0.34}},
        {"itens zerados", desconto(5), {0, 0}, {5.00, 0.00}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = Rateia(c.nota, c.totais);
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_DOUBLE_EQ(c.nota.Desconto > 0 ? r[i].Desconto : r[i].Outros, c.esperado[i]) << i;
    }
    TValoresRateio frete;
    frete.Frete = 10;
    const auto r = Rateia(frete, {60, 40});
    EXPECT_DOUBLE_EQ(r[0].Frete, 6.0);
    EXPECT_DOUBLE_EQ(r[1].Frete, 4.0);
}

TEST(TotaisNFe, ParticaoInterestadual) {
    auto icms = [](const QString& o, const QString& d) {
        if (o == "BA" && d == "BA") return 18.0;
        if (o == "SP" && d == "BA") return 7.0;
        return 0.0;
    };
    TEntradaDifal e;
    e.RecolheFcp = true;
    e.UFEmpresa = "SP";
    e.UFCliente = "BA";
    e.ConsumidorFinal = true;
    e.Isento = "2";
    e.FcpProduto = 2;
    e.Cst = "000";
    e.BaseIcms = 1000;
    e.Total = 1000;
    e.DifalDestino = 100;
    e.DifalOrigem = 0;
    // 18 inside BA less 7 from SP leaves 11% of 1000, 110, all of it for the destination because
    // DifalDestino is 100. The FCP is 2% of 1000, 20.
    auto p = CalculaDifal(e, icms);
    EXPECT_DOUBLE_EQ(p.VFCPUFDest, 20.00);
    EXPECT_DOUBLE_EQ(p.VICMSUFDest, 110.00);
    EXPECT_DOUBLE_EQ(p.VICMSUFRemet, 0.00);
    EXPECT_DOUBLE_EQ(p.PICMSUFDest, 18);
    EXPECT_DOUBLE_EQ(p.PICMSInter, 7);

    // With Cst 060 the base is Total, 500, not BaseIcms, and the destination rate comes out as the
    // interstate 7. The difference is then zero, while the FCP is still charged: 2% of 500 is 10.
    auto st = e;
    st.Cst = "060";
    st.Total = 500;
    p = CalculaDifal(st, icms);
    EXPECT_DOUBLE_EQ(p.VBCUFDest, 500);
    EXPECT_DOUBLE_EQ(p.PICMSUFDest, 7);
    EXPECT_DOUBLE_EQ(p.VICMSUFDest, 0);
    EXPECT_DOUBLE_EQ(p.VFCPUFDest, 10);

    // Each copy breaks one condition. The sum below stands for all eight fields being zero, as
    // long as none is negative.
    auto semFcp = e, contribuinte = e, naoFinal = e;
    semFcp.FcpProduto = 0;
    contribuinte.Isento = "0";
    naoFinal.ConsumidorFinal = false;
    for (const auto& x : {semFcp, contribuinte, naoFinal}) {
        p = CalculaDifal(x, icms);
        EXPECT_DOUBLE_EQ(p.VBCUFDest + p.PFCPUFDest + p.PICMSUFDest + p.PICMSInter + p.PICMSInterPart +
                             p.VFCPUFDest + p.VICMSUFDest + p.VICMSUFRemet,
                         0);
    }
    auto semUF = e;
    semUF.UFCliente = "";
    EXPECT_THROW(CalculaDifal(semUF, icms), ENFe);
}

TEST(TotaisNFe, TotalDaNotaNasDuasFormas) {
    TSomasNota s;
    s.Subtotal = 100;
    s.TotalIpi = 10;
    s.ValorIcmsSt = 4;
    s.VFcpSt = 1;
    s.Desoneracao = 0.5;
    s.Frete = 5;
    s.Seguro = 2;
    s.Outros = 3;
    s.Desconto = 6;
    // 100 + 10 + 5 + 2 + 3 + 4 + 1 - 6 - 0,5 in both: the older form writes its FCP-ST of 1,00 in
    // the item group too, so vNF is the sum of the groups (rejection 610 otherwise)
    EXPECT_DOUBLE_EQ(TotalNota(s, TFormaNFe::Principal), 118.50);
    EXPECT_DOUBLE_EQ(TotalNota(s, TFormaNFe::Antiga), 118.50);
}
