/*
 * Table tests for the two ways a value is cut to decimals, TBRound and Truncar; each loops over
 * its rows and prints the value and places of a failing one.
 */
#include "dados/Arredonda.h"

#include <gtest/gtest.h>

using namespace qelt::core;

TEST(Arredonda, TBRoundHalvesAwayFromZero) {
    const struct {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {2.345, 2, 2.35}, {-2.345, 2, -2.35}, {2.344, 2, 2.34}, {1.005, 2, 1.01},     {0.125, 2, 0.13},
        {2.5, 0, 3},      {-2.5, 0, -3},      {10.0, 2, 10},    {1.23456, 4, 1.2346}, {0, 2, 0},
    };
    // 1.005 is stored slightly below itself in binary, yet must give 1.01, so rounding the raw
    // double is not enough.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TBRound(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
}

TEST(Arredonda, TruncarCutsTheDecimalValueShown) {
    const struct {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {1.15, 2, 1.15}, // binary 1.1499999... still shows and stays 1.15
        {1.159, 2, 1.15}, {1.159, 1, 1.1},    {1.2349, 3, 1.234}, {1.23459, 4, 1.2345}, {1.159, 5, 1.15},
        {1.159, 0, 1.15}, {-1.159, 2, -1.15}, {0.29, 2, 0.29},    {4.35, 2, 4.35},      {1e30, 2, 0},
    };
    // Places 0 and 5 both expect the two-place result, 1.15 from 1.159, and 1e30 expects 0 instead
    // of an overflow.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Truncar(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
}
