/*
 * Checks the texts and amounts that a bank's layout class computes for a title: due date factor,
 * bar code, typeable line, check digits, interest and fine. The CodigoBarras fixture registers a
 * test bank, selects it on the component and lets the title's due date and amount flow through
 * MontarCodigoBarras into MontarLinhaDigitavel. The tests outside the fixture use a component with
 * no bank chosen, or TVizeCalcDigito alone. The factory is shared by the whole process, so the
 * fixture removes its entry again.
 */
#include "BancoTeste.h"
#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <gtest/gtest.h>

using namespace qelt::collection;
using qelt::test::boleto::TBancoTeste;

namespace {

// Bank 1 with the free field of the published Banco do Brasil example (agreement
// 1207113, wallet 18): its slip of 2008-05-02 for 40.00 has the bar code
// 00195386000000040000000001207113000900020618 and the typeable line
// 00190.00009 01207.113000 09000.206186 5 38600000004000.
class TBancoUm : public TBancoTeste {
public:
    explicit TBancoUm(TVizeBanco* AOwner) : TBancoTeste(AOwner) { fpNumero = 1; }
};

class CodigoBarras : public ::testing::Test {
protected:
    void SetUp() override {
        TVizeBancoFactory::Registrar({cobBancoSulcredi},
                                     [](TVizeBanco* b) { return std::make_unique<TBancoUm>(b); });
        boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    }
    void TearDown() override { TVizeBancoFactory::Remover(cobBancoSulcredi); }
    TVizeBancoClass& layout() { return *boleto.Banco().BancoClass(); }
    TVizeBoleto boleto;
};

} // namespace

TEST_F(CodigoBarras, FatorDeVencimentoComOReinicioDe2025) {
    // The factor counts days from 1997-10-07 and, after 9999, goes back to 1000 instead of 0000,
    // so a cycle lasts 9000 days. Five hundred days before 2000-07-03 (factor 1000) give 500,
    // padded to "0500"; the base day itself, earlier days and an invalid date give "0000".
    const struct {
        QDate data;
        const char* fator;
    } casos[] = {
        {QDate(), "0000"},
        {QDate(1997, 10, 7).addDays(3860), "3860"}, // 2008-05-02, the published example
        {QDate(2000, 7, 3), "1000"},
        {QDate(2025, 2, 21), "9999"},
        {QDate(2025, 2, 22), "1000"},
        {QDate(2025, 2, 23), "1001"},
        {QDate(2049, 10, 13), "9999"}, // the next restart comes 9000 days later
        {QDate(2049, 10, 14), "1000"},
        {QDate(2000, 7, 3).addDays(-500), "0500"},
        {QDate(2000, 7, 3).addDays(-1000), "0000"},
        {QDate(2000, 7, 3).addDays(-8000), "0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(layout().FatorVencimentoCodigoBarras(c.data), QString::fromLatin1(c.fator))
            << c.data.toString(Qt::ISODate).toStdString();
}

TEST_F(CodigoBarras, DigitoGeralNuncaZero) {
    // 41 zeros and 2 digits make the 43 positions of a bar code without its check digit. The last
    // digit has weight 2, so the sum is twice that digit; 11 minus the remainder gives the check
    // digit, and where that yields 10 or 11 (remainders 1 and 0) it becomes 1.
    const QString base = QString(41, u'0');
    EXPECT_EQ(layout().DigitoGeralCodigoBarras(base + QStringLiteral("00")), u"1"); // remainder 0
    EXPECT_EQ(layout().DigitoGeralCodigoBarras(base + QStringLiteral("06")), u"1"); // 12: remainder 1
    EXPECT_EQ(layout().DigitoGeralCodigoBarras(base + QStringLiteral("05")),
              u"1"); // 10: remainder 10, digit 1
    EXPECT_EQ(layout().DigitoGeralCodigoBarras(base + QStringLiteral("01")), u"9"); // 2: digit 9
}

TEST_F(CodigoBarras, ExemploPublicadoDoBancoDoBrasil) {
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
    titulo.SetVencimento(QDate(2008, 5, 2));
    titulo.SetValorDocumento(40.00);
    // 3 digits of bank, 1 of currency, the check digit, 4 of factor, 10 of cents and 25 of free
    // field make 44: 001 9 5 3860 0000004000 0000001207113000900020618.
    const QString codigo = boleto.Banco().MontarCodigoBarras(&titulo);
    EXPECT_EQ(codigo, u"00195386000000040000000001207113000900020618");
    // The free field is split 5, 10 and 10 over the first three fields, each closed by its own
    // digit; the general digit 5 stands alone, then come factor and amount.
    const QString linha = boleto.Banco().MontarLinhaDigitavel(codigo, &titulo);
    EXPECT_EQ(linha, u"00190.00009 01207.113000 09000.206186 5 38600000004000");
    // 47 digits, 3 dots and 4 blanks.
    EXPECT_EQ(linha.size(), 54);
    EXPECT_EQ(boleto.Banco().ConverterCodigoBarrasITF25ParaLinhaDigitavel(codigo),
              u"00190000090120711300009000206186538600000004000");
}

TEST_F(CodigoBarras, VencimentoDepoisDoReinicio) {
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
    titulo.SetVencimento(QDate(2025, 2, 22));
    titulo.SetValorDocumento(250.00);
    const QString codigo = boleto.Banco().MontarCodigoBarras(&titulo);
    EXPECT_EQ(codigo, u"00195100000000250000000001207113000900020618");
    // The free field has not changed, so the first three fields repeat the published example's;
    // the last one holds factor 1000 and 25000 cents.
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &titulo),
              u"00190.00009 01207.113000 09000.206186 5 10000000025000");
}

TEST(CodigoBarrasBase, SemBancoOCodigoFicaCurto) {
    TVizeBoleto boleto;
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
    titulo.SetValorDocumento(1.5);
    const QString codigo = boleto.Banco().MontarCodigoBarras(&titulo);
    EXPECT_EQ(codigo.size(), 19);         // no free field in the plain base
    EXPECT_EQ(codigo.mid(5, 4), u"0000"); // no due date
    EXPECT_EQ(codigo.mid(9), u"0000000150");
}

// Remainder 0 gives digit 0 here, while the bar code's general digit turns it into 1: the two
// rules must not be merged.
TEST(DigitoVerificador, NossoNumeroModulo11ComPesosDoBanco) {
    TVizeBoleto boleto;
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
    titulo.SetNossoNumero(QStringLiteral("261533")); // base: "" + 0000261533
    // 3x2 3x3 5x4 1x5 6x6 2x7 = 6+9+20+5+36+14 = 90; 90 mod 11 = 2; 11 - 2 = 9
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&titulo), u"9");
    titulo.SetNossoNumero(QStringLiteral("5")); // 5x2 = 10, remainder 10: digit 1
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&titulo), u"1");
    titulo.SetNossoNumero(QStringLiteral("0")); // remainder 0: digit 0
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&titulo), u"0");
}

TEST(CalcDigito, Modulo10EModulo11ComPesosLimitados) {
    TVizeCalcDigito calc;
    calc.FormulaDigito = frModulo10;
    calc.MultiplicadorInicial = 1;
    calc.MultiplicadorFinal = 2;
    // The rightmost digit takes weight 2, the next 1, then 2 again: 9x1 + 1x2 = 11, remainder 1,
    // and 10 - 1 = 9.
    calc.MultiplicadorAtual = 2;
    calc.Documento = QStringLiteral("001900000"); // field 1 of the published example
    calc.Calcular();
    EXPECT_EQ(calc.DigitoFinal, 9);
    // Puts back modulo 11 with weights from 2, so the special upper weight is set after it.
    calc.CalculoPadrao();
    calc.MultiplicadorFinal = 7;                // weights 2 to 7
    calc.Documento = QStringLiteral("1111111"); // 2+3+4+5+6+7+2 = 29, remainder 7, digit 4
    calc.Calcular();
    EXPECT_EQ(calc.ModuloFinal, 7);
    EXPECT_EQ(calc.DigitoFinal, 4);
}

TEST(CalculoPadrao, JurosEMulta) {
    TVizeBoleto boleto;
    TVizeTitulo& titulo = *boleto.CriarTituloNaLista();
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    titulo.SetValorDocumento(200.00);
    titulo.ValorMoraJuros = 2.5;
    // 2.5 is taken as a percentage of the 200.00 here; under cjTaxaMensal, and under cjValorDia
    // with mora code "2", it comes back unscaled.
    EXPECT_DOUBLE_EQ(layout.CalcularPadraoJuros(&titulo), 5.00);
    titulo.CodigoMoraJuros = cjTaxaMensal;
    EXPECT_DOUBLE_EQ(layout.CalcularPadraoJuros(&titulo), 2.5);
    titulo.CodigoMoraJuros = cjValorDia;
    titulo.SetCodigoMora(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(layout.CalcularPadraoJuros(&titulo), 2.5);
    titulo.PercentualMulta = 0.02;
    EXPECT_DOUBLE_EQ(layout.CalcularPadraoMulta(&titulo), 0.02);
    titulo.MultaValorFixo = true;
    EXPECT_DOUBLE_EQ(layout.CalcularPadraoMulta(&titulo), 2.0);
}
