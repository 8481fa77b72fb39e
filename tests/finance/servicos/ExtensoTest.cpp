#include "finance/ExtensoReais.h"
#include "finance/Titulos.h"

#include <gtest/gtest.h>

using namespace qelt::finance;

TEST(ExtensoReais, ExamplesAndEdges) {
    const std::pair<double, const char*> casos[] = {
        {0.01, "um centavo"},
        {1, "um real"},
        {2, "dois reais"},
        {15.75, "quinze reais e setenta e cinco centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "um mil reais"},
        {3517.42, "três mil, quinhentos e dezessete reais e quarenta e dois centavos"},
        {1000000, "um milhão de reais"},
        {1000100, "um milhão, cem reais"},
        {2000000.10, "dois milhões de reais e dez centavos"},
        {0, "zero"},
        {0.5, "cinquenta centavos"},
        {1001, "um mil, um real"},
        {21, "vinte e um reais"},
        {110.19, "cento e dez reais e dezenove centavos"},
        {2000000000, "dois bilhões de reais"},
        {1000000000000, "um trilhão de reais"},
        {1000000000000000, "Erro: valor superior a 999 trilhões."},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(ExtensoReais(valor), QString::fromUtf8(texto)) << valor;
    // the largest amount spelled needs more than a double's digits
    EXPECT_EQ(ExtensoReais(999999999999999.99L),
              QString::fromUtf8("novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, "
                                "novecentos e noventa e nove milhões, novecentos e noventa e nove mil, "
                                "novecentos e noventa e nove reais e noventa e nove centavos"));
    EXPECT_EQ(ExtensoRecibo(3), QString::fromUtf8("TRÊS REAIS"));
    EXPECT_EQ(ExtensoRecibo(2000000), QString::fromUtf8("DOIS MILHÕES DE REAIS"));
    EXPECT_EQ(ExtensoRecibo(0), "ZERO");
    EXPECT_LE(ExtensoRecibo(777777777777777.77).size(), 200);
}

TEST(SaldoTitulo, BalanceRuleAndStates) {
    struct Caso {
        qint64 valor, recebido, juros, desconto;
        bool liquidado;
        qint64 restante;
        const char* situacao;
    };
    const Caso casos[] = {
        {10000, 10000, 0, 0, true, 0, "T"},   // exactly paid
        {10000, 9999, 0, 0, true, 1, "T"},    // 0.01 left still closes
        {10000, 9998, 0, 0, true, 2, "P"},    // 0.02 left stays open
        {10000, 10500, 500, 0, true, 0, "T"}, // interest does not reduce the principal
        {10000, 9000, 0, 1000, true, 0, "T"}, // a discount does
        {10000, 0, 0, 0, false, 10000, "A"},  // nothing settled
        {10000, 4000, 100, 0, true, 6100, "P"},
    };
    for (const Caso& c : casos) {
        const TSaldoTitulo s = SaldoTitulo(c.valor, c.recebido, c.juros, c.desconto, c.liquidado);
        EXPECT_EQ(s.Restante, c.restante) << c.valor << " " << c.recebido;
        EXPECT_EQ(s.Situacao, QLatin1String(c.situacao)) << c.valor << " " << c.recebido;
    }
}
