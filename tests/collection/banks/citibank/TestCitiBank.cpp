// Citibank: brcobranca's bar codes, the CNAB 240 remittance with its total, the refused
// CNAB 400 remittance and the generic return.
#include "collection/HarnessCNAB.h"
#include "collection/banks/citibank/BancoCitiBank.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Compares whole bar codes and typeable lines with another library's, so an error in the free
// field or in any check digit shows. In the first case the free field is 3, carteira 621, account
// 305080446, nosso número 00000000002 and its digit 7: 25 digits.
TEST(CitiBank, BrcobrancaBarCodes) {
    struct TCaso {
        const char *agencia, *conta, *digito, *carteira, *nosso;
        QDate vencimento;
        double valor;
        const char *codigo, *linha;
    } casos[] = {
        // brcobranca's ten-digit "convênio" is our account and its digit.
        {"0093", "030508044", "6", "621", "00000000002", QDate(2012, 9, 10), 9.99,
         "74595545200000009993621305080446000000000027",
         "74593.62138 05080.446007 00000.000273 5 54520000000999"},
        {"0121", "026442402", "0", "611", "00000000159", QDate(2013, 9, 27), 2.00,
         "74591583400000002003611264424020000000001597",
         "74593.61122 64424.020002 00000.015974 1 58340000000200"},
        {"0121", "026442402", "0", "611", "00000000200", QDate(2013, 11, 20), 774.30,
         "74597588800000774303611264424020000000002003",
         "74593.61122 64424.020002 00000.020032 7 58880000077430"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobCitiBank);
        boleto.Cedente().SetAgencia(QString::fromLatin1(c.agencia));
        // Nine digits of account and one of check digit make ten, but the free field has room for
        // nine: the leading 0 of 0305080446 is dropped.
        boleto.Cedente().SetConta(QString::fromLatin1(c.conta));
        boleto.Cedente().ContaDigito = QString::fromLatin1(c.digito);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(c.carteira));
        t.SetNossoNumero(QString::fromLatin1(c.nosso));
        t.SetVencimento(c.vencimento);
        t.SetValorDocumento(c.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QString::fromLatin1(c.linha));
    }
}

TEST(CitiBank, DigitsAndPrintedFields) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCitiBank);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"5"_qs); // 5x2 = 10, remainder 10: 11 - 10 = 1
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00000000005-1");
    // Here 11 - 1 = 10 does not fit in one position, so it is written 0, while remainder 10 above
    // gives an ordinary 1.
    t.SetNossoNumero(u"6"_qs); // 12, remainder 1: 0
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    // A general digit of remainder 1 is written 1.
    t.SetCarteira(u"17"_qs);
    boleto.Cedente().SetConta(u"67890"_qs);
    boleto.Cedente().ContaDigito = u"1"_qs;
    t.SetNossoNumero(u"2"_qs);
    // The due factor of this date is 1067, counted from the restart at 1000 on 22 February 2025.
    // The cases above use the older count.
    t.SetVencimento(QDate(2025, 4, 30));
    t.SetValorDocumento(2345.67);
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t), u"74591106700002345673017000678901000000000027");
    // Agency and account digits are optional, and their hyphens with them.
    boleto.Cedente().SetAgencia(u"93"_qs);
    boleto.Cedente().ContaDigito.clear();
    // The name is filled in for ChecarDadosObrigatorios, so that the call tests the missing digits
    // and nothing else.
    boleto.Cedente().Nome = u"Comércio"_qs;
    EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"00093/000000067890");
    // With the digit present its hyphen comes back. Agency and account keep their widths of five
    // and twelve in both forms.
    boleto.Cedente().AgenciaDigito = u"4"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"00093-4/000000067890");
}

// Builds on the standard titles but adds two odd inputs, a three-digit guarantor document on title
// 0 and a lower-case species on title 2. Line-by-line checks below depend on both.
void PrepararCiti(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobCitiBank);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    // This value comes out at column 58 of the P segment.
    boleto.Cedente().Modalidade = u"3"_qs;
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            if (i == 0) t.Sacado.SacadoAvalista.CNPJCPF = u"123"_qs;
            if (i == 2) t.EspecieDoc = u"ds"_qs;
        },
        [](TVizeTitulo& t, int) { t.SetCarteira(u"611"_qs); });
}

// Repeats the setup without PrepararCiti so that its odd guarantor document and species stay out
// of the golden file.
TEST(CitiBank, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCitiBank);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Modalidade = u"3"_qs;
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"611"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/citibank/golden/citibank240.rem");
}

TEST(CitiBank, Remittance240) {
    TVizeBoleto boleto;
    PrepararCiti(boleto, c240);
    const QStringList linhas = [&] {
        TRelogioFixo relogio;
        return boleto.GerarLinhasRemessa(4);
    }();
    ASSERT_EQ(linhas.size(), 2 + 6 + 2);
    // A field written too long or too short would move every column after it, so the width is
    // checked before the positions.
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240);
    EXPECT_EQ(linhas[0].mid(32, 20), u"123456              ");
    // Remittance number 4 as 000004, followed by 040 and 01600.
    EXPECT_EQ(linhas[0].mid(157, 14), u"00000404001600");
    EXPECT_EQ(linhas[1].mid(183, 8), u"00000000");
    // The second title, whose P segment is the third of the lot because the numbering runs over
    // both segments of each title.
    const QString& p2 = linhas[4];
    EXPECT_EQ(p2.mid(8, 6), u"00003P");
    EXPECT_EQ(p2.mid(57, 1), u"3");
    EXPECT_EQ(p2.mid(60, 2), u"22");
    EXPECT_EQ(p2.mid(106, 2), u"03");
    EXPECT_EQ(p2.mid(142, 8), u"30042025");  // the due date, not the discount date
    EXPECT_EQ(p2.mid(220, 4), u"1052");      // protest after 5 days, no write-off date
    // Upper case matters: the lower-case species is not recognised and falls to 99, while the
    // second title's species gives 03.
    EXPECT_EQ(linhas[6].mid(106, 2), u"99"); // "ds"
    const QString& q1 = linhas[3];
    EXPECT_EQ(q1.mid(128, 8), u"01430000");
    // The leading 1 is the kind of person. The short number is filled on the right, so its digits
    // stay at the start of the field.
    EXPECT_EQ(q1.mid(153, 16), u"1123000000000000"); // three digits and twelve zeros
    EXPECT_EQ(linhas[7].mid(153, 1), u"2");
    EXPECT_EQ(linhas[7].mid(8, 6), u"00006Q");
    EXPECT_EQ(linhas[8].mid(17, 6), u"000008"); // 2 x (1 + 3)
    // This field counts titles, three, and not segments.
    EXPECT_EQ(linhas[8].mid(23, 6), u"000003");
    // The total is in cents: 15000 + 234567 + 9990 = 259557, or 2595.57, zero-filled to seventeen
    // digits.
    EXPECT_EQ(linhas[8].mid(29, 17), CampoZ(15000 + 234567 + 9990, 17));
    EXPECT_EQ(linhas[9].mid(23, 6), u"000010");
    // The total is back at zero once the file is complete. If it were not, the next file from this
    // object would add these titles again.
    EXPECT_EQ(dynamic_cast<TVizeBancoCitiBank*>(boleto.Banco().BancoClass())->ValorTotalDocs(), 0.0);
}

TEST(CitiBank, Cnab400RemittanceIsRefused) {
    TVizeBoleto boleto;
    PrepararCiti(boleto, c400);
    try {
        boleto.GerarLinhasRemessa(1);
        // Reaching this line means that no exception came; FAIL ends the test there.
        FAIL() << "a CNAB 400 file without details was written";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
}

// This bank has no occurrence table of its own to read with, so the test pins what the generic
// reader does provide: the title, and the amount from its U segment.
TEST(CitiBank, GenericReturn) {
    TVizeBoleto boleto;
    PrepararCiti(boleto, c240);
    // Punctuation in the beneficiary's number must not prevent the match with the bare digits at
    // column 19 of the file header.
    boleto.Cedente().SetCNPJCPF(u"11.222.333/0001-81"_qs);
    auto linha = [](std::initializer_list<std::pair<int, const char*>> campos) {
        // Blank-filled, unlike the zero-filled helpers of the Caixa tests, so a field that is not
        // named reads as spaces. Lengths come from qstrlen, one byte per column, which fits plain
        // ASCII text.
        QString l(240, u' ');
        for (const auto& [pos, texto] : campos)
            l.replace(pos - 1, qstrlen(texto), QString::fromLatin1(texto));
        return l;
    };
    QStringList retorno{linha({{1, "745"}, {8, "0"}, {19, "11222333000181"}, {143, "2"}, {144, "11032025"}}),
                        linha({{1, "745"}, {8, "1"}}),
                        linha({{1, "745"},
                               {8, "3"},
                               {14, "T"},
                               {16, "06"},
                               {46, "00000000002"},
                               {58, "1"},
                               {74, "30042025"},
                               {82, "000000000234567"}}),
                        linha({{1, "745"}, {8, "3"}, {14, "U"}, {78, "000000000234567"}}),
                        linha({{1, "745"}, {8, "9"}})};
    boleto.Banco().LerRetorno240(retorno);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // Occurrence 06 is not translated for this bank: the type is toRemessaRegistrar, with an empty
    // description, and not a payment. Callers must look at the amount received to know that the
    // title was paid.
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), u"");
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 2345.67);
}

} // namespace
} // namespace qelt::test::boleto
