// Sicredi: nosso número, bar codes against the published examples, file names and the
// occurrence tables.
#include "PreparoCodigoBarras.h"
#include "collection/BoletoUtil.h"
#include "collection/banks/sicredi/BancoSicredi.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Runs f and gives back the message of the qelt::Exception it throws, so a refusal can be compared
// as text. When f returns normally the result is "(nada)", which turns a missing refusal into a
// plain mismatch; an exception of another type passes through to the test runner.
QString MensagemSicredi(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

// One example title with its expected results. Agency, posto and beneficiary code are text because
// their leading zeros count: "0165", "02" and "00623" go in as written.
struct TExemploSicredi {
    const char* agencia;
    const char* posto;
    const char* codigo;
    const char* modalidade;
    QDate documento;
    const char* nosso;
    QDate vencimento;
    double valor;
    const char* linha;
    // Null where the example gives just the typeable line; the direct bar code comparison is then
    // skipped.
    const char* barras;
};

// The co-operative's CNAB 240 manual (August 2019) and the outside library's examples.
const TExemploSicredi kExemplosSicredi[] = {
    {"0165", "02", "00623", "1", QDate(2007, 7, 14), "00003", QDate(2007, 12, 20), 150.35,
     "74891.10721 00003.101656 02006.231084 1 37260000015035",
     "74891372600000150351107200003101650200623108"},
    {"0710", "65", "00129", "3", QDate(2016, 8, 22), "08879", QDate(2016, 8, 22), 195.57,
     "74893.11626 08879.307109 65001.291056 1 68940000019557", nullptr},
    {"0710", "65", "00129", "1", QDate(2016, 8, 22), "08879", QDate(2016, 8, 22), 195.57,
     "74891.11620 08879.307109 65001.291015 1 68940000019557", nullptr},
    {"0710", "65", "00129", "1", QDate(2016, 8, 22), "08902", QDate(2016, 7, 25), 700.00,
     "74891.11620 08902.107104 65001.291007 3 68660000070000", nullptr},
    {"0710", "65", "00129", "1", QDate(2016, 8, 22), "8899", QDate(2016, 7, 25), 700.00,
     "74891.11620 08899.807104 65001.291031 6 68660000070000", nullptr},
    {"0710", "65", "00129", "1", QDate(2016, 8, 22), "9048", QDate(2016, 8, 26), 222.00,
     "74891.11620 09048.807102 65001.291031 8 68980000022200", nullptr},
};

void PrepararSicredi(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobSicred);
    PreencherCedentePadrao(boleto);
    // Set after PreencherCedentePadrao, so the modality is 1 whatever that fill leaves there.
    boleto.Cedente().Modalidade = QStringLiteral("1");
}

// The constructor runs at static initialisation, before main, and receives the bank together with
// its preparation. Nothing here reads the object afterwards, so its use lies in being constructed.
const TRegistroPreparoCodigoBarras kPreparoSicredi(cobSicred, PrepararSicredi);

TEST(Sicredi, PublishedBarCodesAndLines) {
    for (const TExemploSicredi& e : kExemplosSicredi) {
        SCOPED_TRACE(e.linha);
        // A new boleto per row keeps the beneficiary and title of one example from leaking into
        // the next.
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobSicred);
        TVizeCedente& c = boleto.Cedente();
        c.SetAgencia(QString::fromLatin1(e.agencia));
        // The posto travels in AgenciaDigito; this layout takes it as two positions after the
        // agency.
        c.AgenciaDigito = QString::fromLatin1(e.posto);
        c.CodigoCedente = QString::fromLatin1(e.codigo);
        c.Modalidade = QString::fromLatin1(e.modalidade);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.DataDocumento = e.documento;
        t.SetVencimento(e.vencimento);
        t.SetValorDocumento(e.valor);
        // The number may come with four digits: "8899" shows up in its expected line as 08899, so
        // padding to five is covered too.
        t.SetNossoNumero(QString::fromLatin1(e.nosso));
        TVizeBancoClass& layout = *boleto.Banco().BancoClass();
        const QString barras = CodigoBarrasAnotado(layout, &t);
        // First row, piece by piece: 748, currency 9, check digit 1, due factor 3726, 0000015035
        // for 150.35, then the free field 1 1 07200003 1 0165 02 00623 1 0 8. The free field opens
        // with the modality, hence the 3 in the second row's line.
        if (e.barras) EXPECT_EQ(barras, QString::fromLatin1(e.barras));
        // Built from the bar code just computed, not from the expected one, so rows with a null
        // barras still have their bar code checked through the line.
        EXPECT_EQ(layout.MontarLinhaDigitavel(barras, &t), QString::fromLatin1(e.linha));
    }
}

TEST(Sicredi, NossoNumeroAndPrintedFields) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    TVizeCedente& c = boleto.Cedente();
    c.SetAgencia(u"0165"_qs);
    c.AgenciaDigito = u"02"_qs;
    c.CodigoCedente = u"623"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.DataDocumento = QDate(2007, 7, 14);
    t.SetNossoNumero(u"3"_qs);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // The number 3 is padded to 00003 behind the year 07 and a 2. The digit runs over 0165 02
    // 00623 07 2 00003 with weights 2 to 9 from the right: the sum is 186, the remainder by 11 is
    // 10, and 11 - 10 gives 1.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"07/200003-1");
    EXPECT_EQ(layout.MontarCampoCodigoCedente(&t), u"0165.02.00623");
    EXPECT_EQ(boleto.Banco().LocalPagamento(),
              u"Pagável preferencialmente nas cooperativas de crédito do Sicredi");

    // A client-issued title follows the document year; the co-operative's three-character
    // generation code carries its own year.
    t.DataDocumento = QDate(2025, 1, 2);
    // Nine characters leave out the check digit, which depends on the year and would blur what is
    // compared here.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t).left(9), u"25/200003");
    c.ResponEmissao = tbBancoEmite;
    t.SetCodigoGeracao(u"242"_qs);
    // The document is still dated 2025, so the 24 can come from "242" alone; its last character
    // supplies the 2 after the slash.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t).left(9), u"24/200003");
    t.SetNossoNumero(u"0"_qs);
    // A number of zero prints as nothing at all, not as 00000 with a digit.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), QString());
    // The refusal comes from the setter itself, before anything is printed. The responsibility is
    // changed first, so "1" is judged as the code of a client-issued title.
    EXPECT_EQ(MensagemSicredi([&] {
                  c.ResponEmissao = tbCliEmite;
                  t.SetCodigoGeracao(u"1"_qs);
              }),
              u"Código de Geração Inválido!");

    // A posto with a letter counts as 00 in the digit (not in the bar code, which keeps digits).
    c.ResponEmissao = tbCliEmite;
    // A valid code is set again, so the checks below don't depend on what the refused "1" left
    // behind.
    t.SetCodigoGeracao(u"2"_qs);
    t.DataDocumento = QDate(2007, 7, 14);
    t.SetNossoNumero(u"3"_qs);
    c.AgenciaDigito = u"0X"_qs;
    // Both sides use the same digit routine, so this checks the text fed to it: 0165 00 00623 07 2
    // 00003, with 00 where the posto 0X stood.
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t),
              TVizeBancoSicredi::DigitoSicredi(u"0165000062307200003"_qs));
    // An empty posto gives the same 00 as one with a letter, in the digit and in the printed
    // beneficiary code.
    c.AgenciaDigito.clear();
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t),
              TVizeBancoSicredi::DigitoSicredi(u"0165000062307200003"_qs));
    EXPECT_EQ(layout.MontarCampoCodigoCedente(&t), u"0165.00.00623");
}

// The digit is 11 minus the remainder, with 10 and 11 turned into 0. "6" gives 12, remainder 1, so
// 0; "19" gives 9x2 + 1x3 = 21, remainder 10, so 1. In "100000000" the ninth place is back at
// weight 2, hence 9.
TEST(Sicredi, DigitRuleGivesZeroForRemaindersZeroAndOne) {
    const struct {
        const char* texto;
        const char* digito;
    } casos[] = {{"0", "0"}, {"6", "0"}, {"5", "1"}, {"4", "3"}, {"19", "1"}, {"100000000", "9"}};
    for (const auto& c : casos)
        EXPECT_EQ(TVizeBancoSicredi::DigitoSicredi(QString::fromLatin1(c.texto)),
                  QString::fromLatin1(c.digito))
            << c.texto;
}

TEST(Sicredi, TenRemittanceNamesADayThenRefused) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    DefinirRelogioBoleto([] { return QDateTime(QDate(2026, 12, 5), QTime(9, 0)); });
    // Removes the fixed clock on every way out, including the early return of a failed ASSERT, so
    // tests that run later don't inherit it.
    struct TRestaurar {
        ~TRestaurar() { DefinirRelogioBoleto({}); }
    } restaurar;
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    boleto.Cedente().CodigoCedente = u"123"_qs;
    boleto.DirArqRemessa = pasta.path();
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // Code padded to five, month letter D for December, two-digit day. The first extension is crm,
    // the next are rm2 to rm9, and the tenth wraps to rm0.
    const QStringList esperados = {
        u"00123D05.crm"_qs, u"00123D05.rm2"_qs, u"00123D05.rm3"_qs, u"00123D05.rm4"_qs, u"00123D05.rm5"_qs,
        u"00123D05.rm6"_qs, u"00123D05.rm7"_qs, u"00123D05.rm8"_qs, u"00123D05.rm9"_qs, u"00123D05.rm0"_qs};
    for (const QString& nome : esperados) {
        const QString caminho = layout.CalcularNomeArquivoRemessa();
        EXPECT_EQ(caminho, QDir::toNativeSeparators(QDir(pasta.path()).filePath(nome)));
        // Opening for writing creates the file, and it stays in the folder when arquivo closes.
        // That is what makes the following call move on to another extension.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    // Eleventh call, with the ten names taken: it must throw instead of returning a name in use.
    EXPECT_EQ(MensagemSicredi([&] { layout.CalcularNomeArquivoRemessa(); }),
              u"Número máximo de 10 arquivos de remessa alcançado");

    boleto.NomeArqRemessa = u"lote.crm"_qs;
    // A name given by the caller bypasses the numbering, so it works even with the day's ten names
    // used up.
    EXPECT_EQ(layout.CalcularNomeArquivoRemessa(), QDir::toNativeSeparators(pasta.path() + u"/lote.crm"_qs));

    // October and November are letters too; the other months are their digit.
    DefinirRelogioBoleto([] { return QDateTime(QDate(2026, 10, 31), QTime(9, 0)); });
    // Without this the fixed name would be returned again and the date would play no part.
    boleto.NomeArqRemessa.clear();
    EXPECT_TRUE(layout.CalcularNomeArquivoRemessa().endsWith(u"00123O31.crm"_qs));
    DefinirRelogioBoleto([] { return QDateTime(QDate(2026, 1, 9), QTime(9, 0)); });
    // Month 1 and day 09 after 00123. The extension is crm again because the files in the folder
    // carry another month and day.
    EXPECT_TRUE(layout.CalcularNomeArquivoRemessa().endsWith(u"00123109.crm"_qs));
}

TEST(Sicredi, OccurrenceTablesDependOnTheLayout) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    // Taken once and kept while LayoutRemessa changes below: the tables look at the boleto's
    // setting at the time of the call.
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    const struct {
        TVizeLayoutRemessa layout;
        int codigo;
        TVizeTipoOcorrencia tipo;
        const char* descricao;
    } casos[] = {
        {c400, 8, toRetornoOutrasOcorrencias, ""},
        {c240, 8, toRetornoRecebimentoInstrucaoCancelarDesconto,
         "08-Confirmação do Recebimento do Cancelamento do desconto"},
        {c400, 7, toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
        {c240, 91, toRetornoIntensaoPagamento, "91-Intenção de Pagamento"},
        {c400, 10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
        {c240, 10, toRetornoBaixadoInstAgencia, ""}, // no code of its own
        {c400, 27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
        {c240, 36, toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
        {c240, 27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
        {c240, 15, toRetornoOutrasOcorrencias, ""},
        {c400, 24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
        {c240, 24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
        {c400, 9, toRetornoBaixadoViaArquivo, "09-Baixa"},
        {c240, 84, toRetornoExcusaoNegativacaoOutrosMotivos, "84-Exclusão de Negativação por Outros Motivos"},
        {c400, 99, toRetornoOutrasOcorrencias, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(layout.CodOcorrenciaToTipo(c.codigo), c.tipo);
        // The text is found from the type, not from the code, so its number is looked up in
        // reverse. Code 10 in CNAB 240 shows the difference: it maps to a type whose description
        // is empty.
        EXPECT_EQ(layout.TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    boleto.LayoutRemessa = c400;
    // Not the inverse of the table above: code 9 reads as toRetornoBaixadoViaArquivo, yet
    // toRetornoBaixado is also written as 09.
    EXPECT_EQ(layout.TipoOcorrenciaToCod(toRetornoBaixado), u"09");
    EXPECT_EQ(layout.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), u"02");
    EXPECT_EQ(layout.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(layout.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(layout.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(layout.CompOcorrenciaOutrosDadosToCodigo(TCompCancelaNegativacaoAutomatica), u"G");
    EXPECT_EQ(layout.CompOcorrenciaOutrosDadosToDescricao(TCompDescontoDiasAntecipacao),
              u"Desconto por dia de antecipação ");

    // Discount codes: letters in CNAB 400, the base digits in CNAB 240.
    EXPECT_EQ(layout.TipoDescontoToString(tdPercentualSobreValorNominalDiaUtil), u"B");
    EXPECT_EQ(layout.TipoDescontoToString(tdValorAntecipacaoDiaUtil), u"A");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(layout.TipoDescontoToString(tdValorAntecipacaoDiaUtil), u"4");
    EXPECT_EQ(layout.TipoDescontoToString(tdCancelamentoDesconto), u"7");

    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.ValorDesconto = 5;
    t.DataDesconto = QDate(2026, 3, 1);
    t.TipoDesconto = tdValorAntecipacaoDiaCorrido;
    // A discount per day of advance has no limit date, so zeros are written although DataDesconto
    // is filled.
    EXPECT_EQ(layout.DefineDataDesconto(&t, u"ddmmyyyy"_qs), u"00000000");
    t.TipoDesconto = tdPercentualAteDataInformada;
    EXPECT_EQ(layout.DefineDataDesconto(&t, u"ddmmyy"_qs), u"010326");
}

} // namespace
} // namespace qelt::test::boleto
