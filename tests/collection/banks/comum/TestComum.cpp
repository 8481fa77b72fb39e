/*
 * Checks the helpers banks share through Comum: check digits, person and collection codes, date
 * fields and the choice of a remittance path. The functions are called directly and compared with
 * values worked out by hand. In the digit tests one TVizeCalcDigito passes from call to call, so
 * the results also prove that nothing left in it leaks into the next digit. The last test builds
 * on its own earlier steps: files pile up in a temporary folder, and its expectations hold only in
 * that order.
 */
#include "collection/Boleto.h"
#include "collection/CalcDigito.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

TEST(Comum, Modulo11GivesEachBankItsDigitForRemaindersZeroAndOne) {
    TVizeCalcDigito modulo;
    // "0" leaves 0, "6" leaves 1 (12), "5" leaves 10 (digit 1), "3" leaves 6 (digit 5)
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"0"_s, 9, u"1", u"0"), u"1");
    // The fourth argument answers remainder 0 and the fifth remainder 1, so "6" (6 x 2 = 12) gives
    // P here, and "0" when both are left to their defaults.
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"6"_s, 9, u"0", u"P"), u"P");
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"6"_s), u"0");
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"5"_s), u"1");
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"3"_s, 9, u"1", u"0"), u"5");
    // the eighth digit from the right weighs 9, or 3 where the weights stop at 7
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"10000000"_s), u"2");
    // With weights 2 to 7 the cycle restarts at the seventh digit, so the eighth weighs 3 and 11 -
    // 3 = 8; with weights up to 9 it is 11 - 9 = 2.
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"10000000"_s, 7), u"8");
    // whatever the calculator held before
    modulo.FormulaDigito = frModulo10;
    // A leftover multiplier of 5 would weigh the 3 as 15, remainder 4, digit 7. The expected 5
    // needs the weight to start again at 2: 11 - 6 = 5.
    modulo.MultiplicadorAtual = 5;
    EXPECT_EQ(Comum::DigitoModulo11(modulo, u"3"_s), u"5");
}

TEST(Comum, Modulo10SumsTheDigitsOfProductsAboveNine) {
    TVizeCalcDigito modulo;
    // The rightmost digit must weigh 2 despite this 1: "1" then sums to 2 and gives 10 - 2 = 8,
    // where a weight of 1 would give 9.
    modulo.MultiplicadorAtual = 1;
    EXPECT_EQ(Comum::DigitoModulo10(modulo, u"1"_s), u"8");
    EXPECT_EQ(Comum::DigitoModulo10(modulo, u"5"_s), u"9");  // 10 counts 1
    EXPECT_EQ(Comum::DigitoModulo10(modulo, u"91"_s), u"9"); // 9 + 2
    // A sum of 0 would make 10 - 0 = 10, which is not one digit, so it is written as 0.
    EXPECT_EQ(Comum::DigitoModulo10(modulo, u"0"_s), u"0");
}

TEST(Comum, PersonAndCollectionCodesAndDatesFrom2000) {
    EXPECT_EQ(Comum::CodigoPessoa(pFisica, u"03"), u"01");
    EXPECT_EQ(Comum::CodigoPessoa(pJuridica, u"03"), u"02");
    EXPECT_EQ(Comum::CodigoPessoa(pOutras, u"03"), u"03");
    EXPECT_EQ(Comum::CodigoPessoa(pNenhum), u"99");

    EXPECT_EQ(Comum::TipoCobranca(11, tcVinculada), u"02VIN");
    EXPECT_EQ(Comum::TipoCobranca(17, tcDescontada), u"04DSC");
    EXPECT_EQ(Comum::TipoCobranca(17, tcVendor), u"08VDR");
    EXPECT_EQ(Comum::TipoCobranca(11, tcSimples), u"     ");
    EXPECT_EQ(Comum::TipoCobranca(12, tcVinculada), u"     "); // other carteiras state no kind

    EXPECT_EQ(Comum::Desde2000(QDate(1999, 12, 31)), QDate());
    EXPECT_EQ(Comum::Desde2000(QDate(2000, 1, 1)), QDate(2000, 1, 1));
    EXPECT_EQ(Comum::DataDesde2000(QDate(2000, 1, 1)), u"010100");
    EXPECT_EQ(Comum::DataDesde2000(QDate()), u"000000");
    // The second argument replaces the zeros as filler when the date is null or before 2000.
    EXPECT_EQ(Comum::DataDesde2000(QDate(1999, 12, 31), u"      "), u"      ");

    TVizeBoleto boleto;
    TVizeTitulo t(&boleto);
    t.DataDesconto = QDate(2024, 3, 5);
    // The amount decides first: without a discount the field is zeros even though a valid date is
    // set.
    EXPECT_EQ(Comum::DataDescontoOuSetes(t), u"000000"); // no discount
    t.ValorDesconto = 1;
    EXPECT_EQ(Comum::DataDescontoOuSetes(t), u"050324");
    t.DataDesconto = QDate(2000, 1, 1); // only a day after it counts
    EXPECT_EQ(Comum::DataDescontoOuSetes(t), u"777777");
    t.DataDesconto = QDate();
    EXPECT_EQ(Comum::DataDescontoOuSetes(t), u"777777");
}

TEST(Comum, RemittanceFileIsTheFirstFreeNameOrTheLast) {
    QTemporaryDir pasta;
    TVizeBoleto boleto;
    boleto.DirArqRemessa = pasta.path();
    const auto nome = [](int n) { return u"r"_s + QString::number(n); };
    // ASSERT_TRUE returns from this lambda alone, so a file that could not be created marks the
    // test as failed but does not stop the steps after it.
    const auto ocupar = [&](const QString& arquivo) {
        QFile f(QDir(pasta.path()).filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(Comum::ArquivoRemessaLivre(boleto, 0, 2, nome), QDir(pasta.path()).filePath(u"r0"_s));
    ocupar(u"r0"_s);
    ocupar(u"r1"_s);
    EXPECT_EQ(Comum::ArquivoRemessaLivre(boleto, 0, 2, nome), QDir(pasta.path()).filePath(u"r2"_s));
    ocupar(u"r2"_s);
    // With r0 to r2 all taken the search does not fail: it hands back the last name, whose file
    // already exists.
    EXPECT_EQ(Comum::ArquivoRemessaLivre(boleto, 0, 2, nome), QDir(pasta.path()).filePath(u"r2"_s));
    // A name set by the caller skips the numbered search, and without a folder it comes back bare,
    // with no separator in front.
    boleto.NomeArqRemessa = u"dado.rem"_s;
    EXPECT_EQ(Comum::ArquivoRemessaLivre(boleto, 0, 2, nome), QDir(pasta.path()).filePath(u"dado.rem"_s));
    boleto.DirArqRemessa.clear();
    EXPECT_EQ(Comum::ArquivoRemessaLivre(boleto, 0, 2, nome), u"dado.rem");
}

} // namespace qelt::collection
