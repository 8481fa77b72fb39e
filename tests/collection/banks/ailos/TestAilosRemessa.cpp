// Ailos remittances and returns against the references built from the published positions.
#include "PreparoCodigoBarras.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Returns the message of the error, or a fixed text that matches no expected message when nothing
// was raised.
QString ErroRemessaAilos(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

// The carteira has its own callback, so a test passes in ajustar just what it wants to change.
// Without one, the titles are the plain harness ones in carteira 1.
void PrepararRemessaAilos(TVizeBoleto& boleto, TVizeLayoutRemessa layout, const TAjusteTitulo& ajustar = {}) {
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, ajustar, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

TEST(AilosRemessa, Cnab400WithTheFineRecord) {
    TVizeBoleto boleto;
    PrepararRemessaAilos(boleto, c400);
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/ailos/golden/ailos400.rem"_qs);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"DM"); // the 400 detail leaves it
}

TEST(AilosRemessa, Cnab240SegmentsAndCountersStartOverForEveryFile) {
    TVizeBoleto boleto;
    PrepararRemessaAilos(boleto, c240);
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/ailos/golden/ailos240.rem"_qs);
    // The 240 writer replaces the species DM in the title with its code 02. The next file
    // therefore starts from 02 and must write the same record from it.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"02");
    // The same layout object writes the next file from zero: total, R and S counts, sequence
    // and species the same.
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/ailos/golden/ailos240.rem"_qs);
    // A file that stopped at its first title leaves nothing for the next one.
    boleto.Cedente().SetConta(u"ABC"_qs);
    // With no digits left in the account and its digit, the number cannot be built and writing
    // stops halfway, with the counters already in use. The account is then restored so that the
    // last comparison depends on those counters alone.
    boleto.Cedente().ContaDigito.clear();
    EXPECT_THROW(GerarLinhasRemessaFixas(boleto), qelt::Exception);
    boleto.Cedente().SetConta(u"67890"_qs);
    boleto.Cedente().ContaDigito = u"1"_qs;
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/ailos/golden/ailos240.rem"_qs);
}

TEST(AilosRemessa, Cnab240ProtestNegativationInterestAndMessages) {
    TVizeBoleto boleto;
    PrepararRemessaAilos(boleto, c240, [](TVizeTitulo& t, int i) {
        if (i == 0) { // protest dated on the due date: no days
            t.CodigoNegativacao = cnProtestarCorrido;
            t.SetDataProtesto(t.Vencimento());
            t.ValorMoraJuros = 2;
        }
        if (i == 1) {
            // Negativation takes its days from SetDiasDeNegativacao, not from a date.
            t.CodigoNegativacao = cnNegativar;
            t.SetDiasDeNegativacao(12);
            t.PercentualMulta = 0;
            // A fixed fine of zero counts as no fine, so this title gets no segment R.
            t.MultaValorFixo = true;
        }
        if (i == 2) {
            t.CodigoNegativacao = cnNaoProtestar;
            t.EspecieDoc = u"NP"_qs;
            // The two messages have 250 characters together, more than the 200 that segment S
            // holds, to show where the text is cut.
            t.Mensagem = QStringList{QString(150, u'a'), QString(100, u'b')};
            t.PercentualMulta = 2;
            t.CodigoMulta = cmPercentual;
        }
    });
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // Two headers and two trailers surround eight segments. The first two titles take two lines
    // each, and the third takes four because it has a fine and a message.
    ASSERT_EQ(l.size(), 2 + 8 + 2);
    // The indexes hold only while each title has the number of segments just described, so the
    // letter in column 14 is asserted before the fields are read. mid counts from 0, and mid(13,
    // 1) is column 14.
    const QString p1 = l[2], p2 = l[4], p3 = l[6];
    ASSERT_EQ(p1.mid(13, 1), u"P");
    EXPECT_EQ(p1.mid(220, 3), u"100");
    EXPECT_EQ(p1.mid(117, 9), u"300000000"); // interest without a date: code 3, no date
    EXPECT_EQ(p1.mid(126, 15), u"000000000000200");
    ASSERT_EQ(p2.mid(13, 1), u"P");
    // Code 2 and 12 days give 212, whereas a protest on the due date gives 100 and no protest
    // gives 300.
    EXPECT_EQ(p2.mid(220, 3), u"212");
    ASSERT_EQ(p3.mid(13, 1), u"P");
    EXPECT_EQ(p3.mid(220, 3), u"300");
    EXPECT_EQ(p3.mid(106, 2), u"04");
    const QString r3 = l[8], s3 = l[9];
    ASSERT_EQ(r3.mid(13, 1), u"R");
    EXPECT_EQ(r3.mid(65, 1), u"1");
    // Two percent of 99.90 is 1.998, which is rounded to 2.00; cutting it off would give 199. The
    // fine goes out as an amount with code 1, even though the title states a percentage.
    EXPECT_EQ(r3.mid(74, 15), u"000000000000200"); // 2% of 99.90
    ASSERT_EQ(s3.mid(13, 1), u"S");
    // The messages are joined with a blank before the cut, so 150 letters a and one blank leave
    // room for 49 of the 100 letters b.
    EXPECT_EQ(s3.mid(18, 200), QString(150, u'a') + u' ' + QString(49, u'b'));
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), 240);
}

TEST(AilosRemessa, Cnab400InstructionsAndStrictCarteira) {
    TVizeBoleto boleto;
    PrepararRemessaAilos(boleto, c400);
    boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo = toRemessaBaixar;
    boleto.ListadeBoletos()[2]->SetCarteira(u"17"_qs);
    boleto.ListadeBoletos()[2]->CaracTitulo = tcVinculada;
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // A write-off request changes three fields of the detail: occurrence 02, instruction 44, and
    // blanks in place of the number of days.
    EXPECT_EQ(l[1].mid(108, 2), u"02");
    EXPECT_EQ(l[1].mid(156, 2), u"44");
    EXPECT_EQ(l[1].mid(391, 2), u"  ");
    EXPECT_EQ(l[4].mid(101, 7), u"02VIN17");

    // A carteira that is not a number stops the file here and is not replaced by a default code.
    boleto.ListadeBoletos()[1]->SetCarteira(u"A1"_qs);
    EXPECT_EQ(ErroRemessaAilos([&] { GerarLinhasRemessaFixas(boleto); }),
              u"'A1' não é um número inteiro válido");
    // The carteira is put back first, so that the next error can come from the account.
    boleto.ListadeBoletos()[1]->SetCarteira(u"1"_qs);
    boleto.Cedente().SetConta(u"ABC"_qs); // an account without digits
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(ErroRemessaAilos([&] { GerarLinhasRemessaFixas(boleto); }),
              u"'' não é um número inteiro válido");
}

TEST(AilosRetorno, Cnab240AndCnab400ReadIntoTheExpectedTitles) {
    for (const TVizeLayoutRemessa layout : {c240, c400}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoAilos);
        boleto.LayoutRemessa = layout;
        PreencherCedentePadrao(boleto);
        // The branches have no braces, so EXPECT_RETORNO_GOLDEN must expand to a single statement
        // that can be followed by else.
        if (layout == c240)
            EXPECT_RETORNO_GOLDEN(boleto, u"collection/banks/ailos/fixtures/ailos240.ret"_qs,
                                  u"collection/banks/ailos/golden/ailos240.ret.txt"_qs);
        else
            EXPECT_RETORNO_GOLDEN(boleto, u"collection/banks/ailos/fixtures/ailos400.ret"_qs,
                                  u"collection/banks/ailos/golden/ailos400.ret.txt"_qs);
        // Reading must leave the nosso número width at 17 in both layouts, because titles created
        // afterwards depend on it.
        EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 17);
    }
}

// Each case changes its own copy of a good file, so one refusal comes from one altered field. All
// of them share the same boleto, which makes anything left over by an earlier failure visible to
// the next.
TEST(AilosRetorno, RefusalsLeaveTheLayoutAsBuilt) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoAilos);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    QFile arquivo(TestFile(u"collection/banks/ailos/fixtures/ailos400.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList original = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);

    QStringList motivo = original;
    // The motive is on the third line, so the reader fails in the middle of the details. The width
    // checked below must hold after such an exit too.
    motivo[2].replace(86, 2, u"XY"_qs);
    EXPECT_EQ(ErroRemessaAilos([&] { boleto.Banco().LerRetorno400(motivo); }),
              u"'XY' não é um número inteiro válido");
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 17);

    QStringList outraConta = original;
    // Index 31 is column 32, where the header has the account. Only the start of the message is
    // compared, and it names agency 1234.
    outraConta[0].replace(31, 8, u"00099999"_qs);
    EXPECT_TRUE(
        ErroRemessaAilos([&] { boleto.Banco().LerRetorno400(outraConta); }).startsWith(u"Agencia: 1234"));

    QStringList outroBanco = original;
    outroBanco[0].replace(76, 3, u"748"_qs);
    boleto.NomeArqRetorno = u"x.ret "_qs;
    EXPECT_EQ(ErroRemessaAilos([&] { boleto.Banco().LerRetorno400(outroBanco); }),
              u"x.ret não é um arquivo de retorno do AILOS");

    // The account is emptied last, since the reads above need it to match the header.
    boleto.Cedente().SetConta(QString());
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    EXPECT_EQ(ErroRemessaAilos([&] { t.SetNossoNumero(u"1"_qs); }),
              u"Banco Cecred requer que a Conta seja informada.");
}

} // namespace
} // namespace qelt::test::boleto
