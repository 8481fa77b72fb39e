/*
 * Checks the lookup between state abbreviations and their IBGE codes in both directions, and the
 * list of the 27 states.
 */
#include "platform/brasil/UF.h"

#include <gtest/gtest.h>

using namespace qelt::br;

TEST(UF, IbgeCodesBothWays) {
    const struct {
        const char* uf;
        int codigo;
    } casos[] = {{"RO", 11}, {"AC", 12}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"BA", 29}, {"MG", 31},
                 {"SP", 35}, {"PR", 41}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
    for (const auto& c : casos) {
        EXPECT_EQ(CodigoUF(QString::fromLatin1(c.uf)), c.codigo) << c.uf;
        EXPECT_EQ(SiglaUF(c.codigo), QString::fromLatin1(c.uf)) << c.codigo;
    }
    // The lookup neither trims nor changes case, so callers must pass SP exactly. EX has no code
    // here, although ValidarDocUF accepts it.
    for (const char* fora : {"EX", "sp", " SP", "", "XX"})
        EXPECT_EQ(CodigoUF(QString::fromLatin1(fora)), -1) << fora;
    for (int fora : {0, 10, 18, 34, 54, 90, 91})
        EXPECT_EQ(SiglaUF(fora), QString()) << fora;
}

TEST(UF, TwentySevenStatesInAlphabeticalOrder) {
    const QStringList& siglas = SiglasUF();
    ASSERT_EQ(siglas.size(), 27);
    EXPECT_EQ(siglas.front(), "AC");
    EXPECT_EQ(siglas.back(), "TO");
    EXPECT_TRUE(std::is_sorted(siglas.begin(), siglas.end()));
    // Ties the list to the code table: a state added to one but not to the other fails here.
    for (const QString& uf : siglas)
        EXPECT_NE(CodigoUF(uf), -1) << uf.toStdString();
}
