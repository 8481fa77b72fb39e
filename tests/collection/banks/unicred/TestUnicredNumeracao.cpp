// Unicred RS and Unicred do Brasil: check digits, printed nosso número and bar codes.
#include "PreparoCodigoBarras.h"
#include "collection/banks/unicred/BancoUnicredRS.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Static registration of a ready-made bank setup, with no test calling it. The titles get carteira
// 9, the one whose digit is worked out below.
const TRegistroPreparoCodigoBarras kPreparoUnicredRS(cobUnicredRS, [](TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobUnicredRS);
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"9"_qs); });
});

// Checks the digit through the printed number, the title and the static function, then its place
// at the end of the bar code.
TEST(UnicredRS, CheckDigitAndPrintedNossoNumero) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredRS);
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // The three spellings of the carteira all print as 09 and give the same digit, so the digit is
    // taken from the normalized form. Over 090000000123, weights 2 to 7 from the right: 3*2 + 2*3
    // + 1*4 + 9*6 = 70, remainder 4, and 11 - 4 = 7.
    for (const char* carteira : {"9", "009", "109"}) {
        t.SetCarteira(QString::fromLatin1(carteira));
        t.SetNossoNumero(u"123"_qs);
        EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"09/0000000123-7") << carteira;
    }
    t.SetNossoNumero(u"1"_qs);
    // 1*2 + 9*6 = 56 leaves 1, and 11 - 1 = 10 is not a single digit, so 0 is used.
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t), u"0"); // remainder 1
    EXPECT_EQ(TVizeBancoUnicredRS::DigitoUnicred(u"090000000123"_qs), u"7");
    EXPECT_EQ(TVizeBancoUnicredRS::DigitoUnicred(u"0"_qs), u"0");

    // Free field: agency 4, the last 10 of account and digit, nosso número and its digit.
    t.SetNossoNumero(u"123"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    const QString barras = CodigoBarrasAnotado(layout, &t);
    EXPECT_EQ(barras.mid(0, 3), u"091");
    EXPECT_EQ(barras.mid(19), u"1234"
                              u"0000678901"
                              u"0000000123"
                              u"7");
}

const TRegistroPreparoCodigoBarras kPreparoUnicredSC(cobUnicredSC, [](TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobUnicredSC);
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"9"_qs); });
});

// The same carteira and number as in the RS test give digit 9 here instead of 7: the number is
// padded to 11 digits, which moves the 9 of the carteira from weight 6 to weight 7.
TEST(UnicredSC, PresentsTheOtherBankWithItsFreeField) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredSC);
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"9"_qs);
    t.SetNossoNumero(u"123"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    const QString barras = CodigoBarrasAnotado(layout, &t);
    EXPECT_EQ(barras.left(3), u"237");
    // agency, carteira 09, nosso número in 11, account in 7, "0"
    EXPECT_EQ(barras.mid(19), u"1234"
                              u"09"
                              u"00000000123"
                              u"0067890"
                              u"0");
    // Carteira 09 and the 11-digit number, weights 2 to 7: 3*2 + 2*3 + 1*4 + 9*7 = 79, r 2.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"09/00000000123-9");
    EXPECT_EQ(boleto.Banco().BancoClass()->Nome(), u"BRADESCO");
}

// One complete title with fixed dates and value, so that the bar code and the typed line can be
// compared whole.
TEST(UnicredDoBrasil, PublishedExample) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredES);
    TVizeCedente& c = boleto.Cedente();
    c.SetAgencia(u"1234"_qs);
    c.SetConta(u"12345"_qs);
    c.ContaDigito = u"7"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"21"_qs);
    t.SetNossoNumero(u"13871"_qs);
    t.DataDocumento = QDate(2012, 1, 19);
    t.SetVencimento(QDate(2012, 1, 24));
    t.SetValorDocumento(2952.95);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    const QString barras = CodigoBarrasAnotado(layout, &t);
    // Agency 1234, account and digit as 0000123457, number 0000013871 and its digit 1.
    EXPECT_EQ(barras.mid(19), u"1234000012345700000138711");
    // The last block is the due date factor and the value in cents: 24 January 2012 is 5222 days
    // after 7 October 1997, and 2952.95 becomes 0000295295.
    EXPECT_EQ(layout.MontarLinhaDigitavel(barras, &t),
              u"13691.23409 00012.345708 00001.387117 1 52220000295295");
    // The carteira does not enter this digit: 1*2 + 7*3 + 8*4 + 3*5 + 1*6 = 76, remainder 10, and
    // 11 - 10 = 1. For 123 below the sum is 16, remainder 5, digit 6.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"0000013871-1");
    t.SetNossoNumero(u"123"_qs);
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"0000000123-6");
}

} // namespace
} // namespace qelt::test::boleto
