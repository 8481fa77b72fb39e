#include "platform/brasil/Arredondamento.h"

#include <gtest/gtest.h>

#include <cfenv>

using namespace qelt::br;
using R = TRegraArredondamento;

TEST(Arredondamento, EachRuleOnTheCasesThatTellThemApart) {
    const struct {
        double valor;
        int casas;
        R regra;
        double esperado;
    } casos[] = {
        // halves away from zero, on the decimal value shown
        {2.345, 2, R::MeioAcima, 2.35},
        {-2.345, 2, R::MeioAcima, -2.35},
        {1.005, 2, R::MeioAcima, 1.01},
        {2.5, 0, R::MeioAcima, 3},
        // ABNT: an exact half to the even digit, the rest to the nearest
        {2.345, 2, R::ABNT, 2.34},
        {2.355, 2, R::ABNT, 2.36},
        {2.3451, 2, R::ABNT, 2.35},
        {-2.345, 2, R::ABNT, -2.34},
        {2.5, 0, R::ABNT, 2},
        {3.5, 0, R::ABNT, 4},
        // half-even on the binary value
        {2.5, 0, R::MeioPar, 2},
        {3.5, 0, R::MeioPar, 4},
        {12.344, 2, R::MeioPar, 12.34},
        // truncation towards zero, on the decimal value shown
        {1.15, 2, R::Truncamento, 1.15},
        {1.159, 2, R::Truncamento, 1.15},
        {-1.159, 2, R::Truncamento, -1.15},
        {1.23459, 4, R::Truncamento, 1.2345},
        {1e30, 2, R::Truncamento, 0},
        // the PIX amount keeps ten-thousandths whatever the decimals asked
        {10.12345, 2, R::Pix, 10.1235},
        {-0.00005, 2, R::Pix, -0.0001},
        {7, 2, R::Pix, 7},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Arredondar(c.valor, c.casas, c.regra), c.esperado)
            << c.valor << " casas " << c.casas << " regra " << int(c.regra);
}

TEST(Arredondamento, WholeUnitsHalfEvenAndAbntDelta) {
    EXPECT_EQ(InteiroMeioPar(12345.5), 12346);
    EXPECT_EQ(InteiroMeioPar(12344.5), 12344);
    EXPECT_EQ(InteiroMeioPar(-0.5), 0);
    EXPECT_EQ(InteiroMeioPar(-1.5), -2);
    EXPECT_EQ(InteiroMeioPar(-2.5), -2);
    EXPECT_EQ(InteiroMeioPar(-2.50000001), -3);
    EXPECT_EQ(InteiroMeioPar(0.49999999999999994), 0);
    EXPECT_EQ(InteiroMeioPar(4503599627370497.0), 4503599627370497); // past 2^52: already whole
    {
        // the caller's rounding mode neither changes the result nor is changed
        const int antes = std::fegetround();
        std::fesetround(FE_UPWARD);
        EXPECT_EQ(InteiroMeioPar(2.5), 2);
        EXPECT_EQ(InteiroMeioPar(-3.5), -4);
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
        std::fesetround(antes);
    }
    // a value within the delta of a half counts as the half
    EXPECT_DOUBLE_EQ(ArredondarABNT(2.34500001, 2), 2.34);
    EXPECT_DOUBLE_EQ(ArredondarABNT(2.34500001, 2, 0), 2.35);
}
