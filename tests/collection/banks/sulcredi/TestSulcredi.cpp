// Sulcredi: nosso número, bar code, the CNAB 240 remittance and return against the references
// built from the published positions, and the refused CNAB 400.
#include "PreparoCodigoBarras.h"
#include "support/Golden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Runs f and returns the message of its qelt::Exception. When nothing is thrown the result is
// "(nada)", which matches no expected message, so a missing refusal fails the comparison and shows
// why. Other exception types pass through to the test framework.
QString ErroSulcredi(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

// Common start of the remittance tests: bank, CNAB 240 layout, standard beneficiary and the
// standard titles, three in number. The return tests that expect titles from a file set the bank
// up themselves and leave the list empty.
void PrepararSulcredi(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto);
}

// An object at namespace scope: its constructor receives the bank and the function above during
// static initialization, so no test has to call it.
const TRegistroPreparoCodigoBarras kPreparoSulcredi(cobBancoSulcredi, PrepararSulcredi);

TEST(Sulcredi, NossoNumeroAndTheTwentyFiveDigitFreeField) {
    TVizeBoleto boleto;
    PrepararSulcredi(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // 7654321 9 00000000001: weights 2 and 1 from the right, products over 9 by their digits:
    // sum 37, digit 3.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t), u"7654321900000000001-3");
    EXPECT_EQ(layout.MontarCampoCodigoCedente(&t), u"1234/67890");
    const QString barras = CodigoBarrasAnotado(layout, &t);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(3), u"322");
    // Read as 00001, 7654321, 9, 00000000001 and 3: after the leading 00001 come the digits of the
    // printed nosso número without the hyphen. They are 25 digits after the first 19, which makes
    // the 44.
    EXPECT_EQ(barras.mid(19), u"0000176543219000000000013");
    EXPECT_NO_THROW(layout.ConferirCodigoBarras(barras));
}

// The same reference is compared twice, with an interrupted file in between, so counters left over
// from that file would make the second comparison fail.
TEST(Sulcredi, Cnab240AgainstItsReferenceAlsoAfterAFileLeftHalfWay) {
    TVizeBoleto boleto;
    PrepararSulcredi(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/sulcredi/golden/sulcredi240.rem"_qs);
    // A file that stopped after its first title: the next one counts from its own header.
    boleto.Banco().GerarRegistroHeader240(1);
    // Header and title are written directly, with no trailer, so nothing closes this file.
    boleto.Banco().GerarRegistroTransacao240(boleto.ListadeBoletos()[0]);
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/sulcredi/golden/sulcredi240.rem"_qs);
}

TEST(Sulcredi, SegmentRulesOfInterestProtestAndWriteOff) {
    TVizeBoleto boleto;
    PrepararSulcredi(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.SetCodigoMora(u"2"_qs); // no interest value: code 3 whatever the code says
    t.SetDiasDeProtesto(0);
    t.DataBaixa = t.Vencimento().addDays(30);
    boleto.Cedente().TipoCarteira = tctRegistrada;
    TVizeTitulo& t2 = *boleto.ListadeBoletos()[1];
    t2.DataBaixa = t2.Vencimento(); // not after the due date: blanks
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // Interest code 3 followed by a date of eight zeros.
    EXPECT_EQ(l[2].mid(117, 9), u"300000000");
    // Protest code 3 with 00 days, from the zero set above, then write-off code 1 with 030 days,
    // from the date 30 days after the due date. The blanks expected in the second title cover this
    // write-off part.
    EXPECT_EQ(l[2].mid(220, 7), u"3001030");
    EXPECT_EQ(l[2].mid(58, 1), u"1");
    EXPECT_EQ(l[5].mid(223, 4), u"    ");
    // The two trailers count differently: the batch has 9, its segments alone, while the file has
    // 13, every line with headers and trailers.
    EXPECT_EQ(l[11].mid(17, 6), u"000009");
    EXPECT_EQ(l[12].mid(23, 6), u"000013");
}

TEST(Sulcredi, Cnab400IsRefusedAndNoFileIsWritten) {
    TVizeBoleto boleto;
    PrepararSulcredi(boleto);
    boleto.LayoutRemessa = c400;
    // A fresh directory, removed at the end of the test, so a file found in it could only come
    // from this run.
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = u"sulcredi.rem"_qs;
    EXPECT_EQ(ErroSulcredi([&] { boleto.GerarRemessa(1); }), u"Não permitido para o layout deste banco.");
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"sulcredi.rem"_qs)));
    QStringList linhas{QString(400, u' ')};
    EXPECT_EQ(ErroSulcredi([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"Não permitido para o layout deste banco.");
}

// Gives the fixture as lines that a test may alter before reading. EXPECT is used because ASSERT
// needs a function returning void. If the file does not open the result is empty, and the callers'
// indexes would then be out of range.
QStringList LinhasSulcredi() {
    QFile arquivo(TestFile(u"collection/banks/sulcredi/fixtures/sulcredi240.ret"_qs));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    // The text ends with a line break, so split leaves an empty last item. Without that final
    // break this would drop the trailer instead.
    linhas.removeLast();
    return linhas;
}

TEST(SulcrediRetorno, ReadsIntoTheExpectedTitles) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    EXPECT_RETORNO_GOLDEN(boleto, u"collection/banks/sulcredi/fixtures/sulcredi240.ret"_qs,
                          u"collection/banks/sulcredi/golden/sulcredi240.ret.txt"_qs);
    EXPECT_EQ(boleto.ListadeBoletos()[2]->OcorrenciaOriginal.Descricao(), u"02-Entrada Confirmada");

    // A segment that is neither T nor U is read as a U into the current title.
    QStringList linhas = LinhasSulcredi();
    // A copy of the first title's second segment, put right behind it so that the first title is
    // still the current one. 999 in the 15-digit amount is 9.99 and replaces the interest read
    // before.
    QString y = linhas[3];
    y[13] = u'Y';
    y.replace(17, 15, u"000000000000999"_qs);
    linhas.insert(4, y);
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_DOUBLE_EQ(boleto.ListadeBoletos()[0]->ValorMoraJuros, 9.99);
}

// The header is spoiled in two steps. The wrong beneficiary stays in place when the bank number is
// changed too, and the message is then about the bank, so the bank is checked first.
TEST(SulcrediRetorno, AnotherBeneficiaryOrBankIsRefused) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSulcredi);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto);
    QStringList linhas = LinhasSulcredi();
    linhas[0].replace(18, 14, u"52998224725000"_qs);
    EXPECT_EQ(ErroSulcredi([&] { boleto.Banco().LerRetorno240(linhas); }), u"CNPJ\\CPF do arquivo inválido");
    // The three titles from the preparation are still there: a refused file does not empty the
    // list.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    EXPECT_EQ(boleto.NumeroArquivo, 42); // the header's data is already taken

    linhas[0].replace(0, 3, u"748"_qs);
    // The trailing blank is deliberate: the message shows the name trimmed.
    boleto.NomeArqRetorno = u"r.ret "_qs;
    EXPECT_EQ(ErroSulcredi([&] { boleto.Banco().LerRetorno240(linhas); }),
              u"r.ret não é um arquivo de retorno do SULCREDI");

    TVizeBanco& banco = boleto.Banco();
    // 99 has its own entry, while 98 falls to the type for other occurrences.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(98), toRetornoOutrasOcorrencias);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 2),
              u"02-Tarifa de permanência título cadastrado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 0), u"00 - Outros Motivos");
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaHibrido), u"61");
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(61), toRemessaHibrido);
}

} // namespace
} // namespace qelt::test::boleto
