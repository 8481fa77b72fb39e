// Ailos: the 17-digit nosso número, its digit, and the bar codes of the published examples.
#include "PreparoCodigoBarras.h"
#include "collection/BoletoUtil.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The fixed text stands for a call that raised nothing. It equals none of the expected messages,
// so a missing error fails the comparison. Exceptions of other types pass through to the test
// runner.
QString ErroAilos(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

void PrepararAilos(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    PreencherCedentePadrao(boleto);
}

// The harness titles of carteira 1, as the remittance tests write them.
const TRegistroPreparoCodigoBarras kPreparoAilos(cobBancoAilos, [](TVizeBoleto& boleto) {
    PrepararAilos(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
});
// Objects at namespace scope are constructed before main, so these preparations are in place
// before a test runs. CECRED gets the same titles as Ailos, under its own bank type.
const TRegistroPreparoCodigoBarras kPreparoCecred(cobBancoCECRED, [](TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoCECRED);
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
});

// The numbers are kept as text so that leading zeros and an empty convenio reach the boleto as
// written. barras has 44 digits, and linha is the typed line with its dots and blanks.
struct TExemploAilos {
    const char* convenio;
    const char* conta;
    const char* digito;
    const char* nosso;
    QDate vencimento;
    double valor;
    const char* barras;
    const char* linha;
};

// The bank's test boleto and the outside library's examples.
const TExemploAilos kExemplosAilos[] = {
    {"101002", "244140", "3", "71", QDate(2018, 7, 3), 100.00, "08593757400000100001010020244140300000007101",
     "08591.01008 20244.140305 00000.071019 3 75740000010000"},
    {"", "1111111", "9", "000000001", QDate(2015, 5, 25), 1.00,
     "08593643900000001000000001111111900000000101",
     "08590.00002 01111.111900 00000.001016 3 64390000000100"},
    {"234", "356156", "9", "000000001", QDate(2015, 5, 25), 1.00,
     "08593643900000001000002340356156900000000101",
     "08590.00234 40356.156907 00000.001016 3 64390000000100"},
};

TEST(Ailos, PublishedBarCodesAndLines) {
    // In the first example the bar code ends with convenio 101002, account and digit 02441403,
    // nosso número 000000071 and carteira 01. An empty convenio fills its six positions with
    // zeros, and 234 becomes 000234.
    for (const TExemploAilos& e : kExemplosAilos) {
        SCOPED_TRACE(e.barras);
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoAilos);
        TVizeCedente& c = boleto.Cedente();
        c.SetAgencia(u"0101"_qs);
        c.AgenciaDigito = u"5"_qs;
        c.Convenio = QString::fromLatin1(e.convenio);
        // The account must be set before the nosso número further down, because SetNossoNumero
        // raises an error while the account is empty.
        c.SetConta(QString::fromLatin1(e.conta));
        c.ContaDigito = QString::fromLatin1(e.digito);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(u"1"_qs);
        t.SetVencimento(e.vencimento);
        t.SetValorDocumento(e.valor);
        t.SetNossoNumero(QString::fromLatin1(e.nosso));
        TVizeBancoClass& layout = *boleto.Banco().BancoClass();
        const QString barras = CodigoBarrasAnotado(layout, &t);
        EXPECT_EQ(barras, QString::fromLatin1(e.barras));
        // The typed line is built from the bar code just produced, so a wrong bar code makes both
        // checks fail.
        EXPECT_EQ(layout.MontarLinhaDigitavel(barras, &t), QString::fromLatin1(e.linha));
    }
}

TEST(Ailos, NossoNumeroDigitAndPrintedFields) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoCECRED);
    TVizeCedente& c = boleto.Cedente();
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    EXPECT_EQ(ErroAilos([&] { t.SetNossoNumero(u"1"_qs); }),
              u"Banco Cecred requer que a Conta seja informada.");
    c.SetAgencia(u"0101"_qs);
    c.AgenciaDigito = u"5"_qs;
    c.SetConta(u"5072913"_qs);
    c.ContaDigito = u"6"_qs;
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    t.SetNossoNumero(u"38"_qs);
    // The 17 digits are the account 5072913 with its digit 6, then 38 filled with zeros to nine
    // positions.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"50729136000000038");
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t), u"4");
    t.SetNossoNumero(u"4"_qs);
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t), u"1"); // remainder 10
    t.SetNossoNumero(u"1234567890"_qs);
    // Ten digits do not fit the nine positions. The first nine are kept and the last one is
    // dropped without an error.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"50729136123456789");
    EXPECT_EQ(layout.MontarCampoCodigoCedente(&t), u"0101-5/5072913-6");
    EXPECT_EQ(boleto.Banco().LocalPagamento(), u"Pagar preferencialmente nas cooperativas do Sistema Ailos.");

    c.SetConta(u"0357157"_qs);
    c.ContaDigito = u"2"_qs;
    t.SetNossoNumero(u"1"_qs);
    // An account that starts with zero keeps it, so the first part still has eight digits: 0357157
    // and 2.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"03571572000000001");

    // These codes open the protest field of segment P in the 240 remittance: 1 for protest, 2 for
    // negativation, 3 for neither.
    t.CodigoNegativacao = cnNegativar;
    EXPECT_EQ(layout.CodigoProtestoNegativacao(&t), u"2");
    t.CodigoNegativacao = cnProtestarUteis;
    EXPECT_EQ(layout.CodigoProtestoNegativacao(&t), u"1");
    t.CodigoNegativacao = cnNaoProtestar;
    EXPECT_EQ(layout.CodigoProtestoNegativacao(&t), u"3");

    // The letters are removed from the account and nothing remains, so the conversion fails on an
    // empty text, as the quotes in the message show. The nosso número was set earlier, while the
    // account was still valid.
    c.SetConta(u"ABC"_qs);
    c.ContaDigito.clear();
    EXPECT_EQ(ErroAilos([&] { layout.MontarCampoNossoNumero(&t); }), u"'' não é um número inteiro válido");
}

// The tables are chosen at each call from LayoutRemessa, so the same layout object answers
// differently once it changes. Code 3 is a refused registration in the 240 layout and a refused
// command in the 400 one.
TEST(Ailos, OccurrenceTablesFollowTheLayout) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(layout.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(layout.CodOcorrenciaToTipo(93), toRetornoInclusaoNegativacao);
    EXPECT_EQ(layout.TipoOcorrenciaToDescricao(toRetornoBaixado), u"09-Baixa");
    // A type missing from the 240 table gives an empty code and no error, so callers have to check
    // for it.
    EXPECT_EQ(layout.TipoOcorrenciaToCod(toRetornoComandoRecusado), QString());
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(layout.CodOcorrenciaToTipo(3), toRetornoComandoRecusado);
    // Code 93 is unknown to the 400 layout and falls back to toRetornoOutrasOcorrencias, which has
    // no description of its own, as checked below.
    EXPECT_EQ(layout.CodOcorrenciaToTipo(93), toRetornoOutrasOcorrencias);
    EXPECT_EQ(layout.TipoOcorrenciaToDescricao(toRetornoDebitoTarifas), u"28–Débito de tarifas/custas");
    EXPECT_EQ(layout.TipoOcorrenciaToCod(toRetornoProtestado), u"25");
    EXPECT_EQ(layout.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(layout.CodOcorrenciaToTipoRemessa(32), toRemessaCancelarDesconto);
    EXPECT_EQ(layout.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
}

} // namespace
} // namespace qelt::test::boleto
