// Unicred RS, Unicred do Brasil and Unicred SC remittances and returns against the
// references built from the published positions.
#include "PreparoCodigoBarras.h"
#include "collection/banks/unicred/BancoUnicredES.h"
#include "support/Golden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Turns a refusal into its text so that it can be compared in one line. A call that goes through
// gives "(nada)", so a refusal that no longer happens is reported as a difference.
QString ErroUnicred(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

// Sets up a bank and layout with the standard beneficiary and titles. The carteira follows the
// bank, 21 for cobUnicredES and 9 for the others, and ajustar lets a test change single titles by
// their index, counted from 0.
void PrepararUnicred(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout,
                     const TAjusteTitulo& ajustar = {}) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    const QString carteira = tipo == cobUnicredES ? u"21"_qs : u"9"_qs;
    PreencherTitulosPadrao(boleto, ajustar, [carteira](TVizeTitulo& t, int) { t.SetCarteira(carteira); });
}

// One row for each pair of bank and layout that has a reference. Every row starts from a new
// object, so no counter or title changed by one layout can reach the next.
TEST(UnicredRemessa, EveryLayoutAgainstItsReference) {
    const struct {
        TVizeTipoCobranca tipo;
        TVizeLayoutRemessa layout;
        const char* golden;
    } casos[] = {{cobUnicredRS, c400, "unicredrs400.rem"},
                 {cobUnicredRS, c240, "unicredrs240.rem"},
                 {cobUnicredSC, c400, "unicredsc400.rem"},
                 {cobUnicredES, c400, "unicredbr400.rem"},
                 {cobUnicredES, c240, "unicredbr240.rem"}};
    for (const auto& caso : casos) {
        // The golden's name is added to any failure inside the loop, which would otherwise not
        // tell the row.
        SCOPED_TRACE(caso.golden);
        TVizeBoleto boleto;
        PrepararUnicred(boleto, caso.tipo, caso.layout);
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              u"collection/banks/unicred/golden/"_qs + QLatin1StringView(caso.golden));
    }
}

// Rules that the standard titles do not show: the second and third titles get fine settings, then
// the same titles are written in the other layout with the bank issuing the number.
TEST(UnicredRemessa, RsFieldRules) {
    TVizeBoleto boleto;
    PrepararUnicred(boleto, cobUnicredRS, c240, [](TVizeTitulo& t, int i) {
        if (i == 1) {
            t.CodigoMulta = cmPercentual;
            t.SetValorDocumento(150);
        }
        if (i == 2) t.PercentualMulta = 1;
    });
    boleto.Cedente().CodigoCedente.clear(); // the account block goes back to account and digits
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // Account 67890 and digit 1 padded to 13 characters, then a blank.
    EXPECT_EQ(l[0].mid(58, 14), u"0000000678901 ");
    EXPECT_EQ(l[6].mid(65, 1), u"2");
    // 200 stands for 2.00, and the 2 just before it on this line is the code for a percentage.
    EXPECT_EQ(l[6].mid(74, 15), u"000000000000200"); // a percentage with two decimals
    // The number comes from the title's index, not from the lines written: index 2 gives 3*2 + 3 =
    // 9.
    EXPECT_EQ(l[9].mid(8, 6), u"00009R");            // numbered 3i+3 for the last title

    // The bank issues: ten zeros and "0" in the records, its own number in the bar code.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    boleto.LayoutRemessa = c400;
    const QStringList l4 = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(l4[1].mid(67, 15), u"000000000000000");
    // The number starts at 33 in the bar code: 19 digits before the free field, 4 of agency and 10
    // of account. It stays in the bar code although the record carries zeros.
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), boleto.ListadeBoletos()[0]).mid(33, 10), u"0000000001");
}

// The last title lacks its days, so the refusal comes only after two good titles. That no file
// exists afterwards shows that a remittance is not left half written on disk.
TEST(UnicredRemessa, BrasilProtestDaysAreRequiredAndNoFileIsWritten) {
    for (const bool negativar : {false, true}) {
        TVizeBoleto boleto;
        PrepararUnicred(boleto, cobUnicredES, c240, [negativar](TVizeTitulo& t, int i) {
            // The two runs differ only in this code, and the code decides which property the
            // message asks for.
            if (i == 2) t.CodigoNegativacao = negativar ? cnNegativar : cnProtestarUteis;
        });
        QTemporaryDir pasta;
        boleto.DirArqRemessa = pasta.path();
        boleto.NomeArqRemessa = u"unicred.rem"_qs;
        EXPECT_EQ(ErroUnicred([&] { boleto.GerarRemessa(1); }),
                  negativar ? u"Informar a propriedade DiasDeNegativacao !"
                            : u"Informar a propriedade DiasDeProtesto !");
        EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"unicred.rem"_qs)));
        // Both numbers of days are filled in both runs, so the result shows which one is used: 407
        // is code 4 with 7 days, 203 is code 2 with 3 days. The same object can be written again
        // after the refusal.
        boleto.ListadeBoletos()[2]->SetDiasDeNegativacao(7);
        boleto.ListadeBoletos()[2]->SetDiasDeProtesto(3);
        const QStringList l = GerarLinhasRemessaFixas(boleto);
        EXPECT_EQ(l[7].mid(220, 3), negativar ? u"407" : u"203");
    }
}

// Special settings on one object, written several times in both layouts. The order matters, since
// writing can change the titles and the later checks see those changes.
TEST(UnicredRemessa, BrasilSwitchesAndTitleChanges) {
    TVizeBoleto boleto;
    PrepararUnicred(boleto, cobUnicredES, c240, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.CaracTitulo = tcCaucionada;
            t.NumeroDocumento = u"ABCDEFGHIJKL"_qs;
        }
        if (i == 1) {
            t.MultaValorFixo = true;
            t.CodigoMulta = cmPercentual;
        }
    });
    boleto.Cedente().UF = u"SC"_qs;
    boleto.Banco().SetLayoutVersaoLote(944);
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // The header carries the short name, while Nome() keeps the full one after writing, in both
    // layouts.
    EXPECT_EQ(l[0].mid(102, 30).trimmed(), u"UNICRED");
    // The leading 9 of 944 does not reach the batch header, which gets 044.
    EXPECT_EQ(l[1].mid(13, 3), u"044");
    EXPECT_EQ(l[2].mid(107, 1), u"S");
    // Twelve letters are cut to the first ten and set to the right in a field of 15.
    EXPECT_EQ(l[2].mid(62, 15), u"     ABCDEFGHIJ");
    EXPECT_EQ(GerarLinhasRemessaFixas(boleto)[2], l[2]); // the same title writes the same segment
    EXPECT_EQ(boleto.Banco().Nome(), u"UNICRED DO BRASIL");

    boleto.LayoutRemessa = c400;
    const QStringList l4 = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(l4[0].mid(79, 15), u"UNICRED        ");
    // The title was given cmPercentual together with MultaValorFixo. After writing, its code reads
    // cmValorFixo, so the change stays in the title and not just in the record.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->CodigoMulta, cmValorFixo);
    EXPECT_EQ(boleto.Banco().Nome(), u"UNICRED DO BRASIL");
    boleto.Banco().SetLayoutVersaoArquivo(84);
    EXPECT_EQ(GerarLinhasRemessaFixas(boleto)[1].mid(106, 1), u" ");
}

// Bank, layout and base name make a row; the input and the expected text are both found from that
// name, so a new row needs both files.
TEST(UnicredRetorno, FilesReadIntoTheExpectedTitles) {
    const struct {
        TVizeTipoCobranca tipo;
        TVizeLayoutRemessa layout;
        const char* nome;
    } casos[] = {{cobUnicredRS, c400, "unicredrs400"},
                 {cobUnicredES, c400, "unicredbr400"},
                 {cobUnicredES, c240, "unicredbr240"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(caso.tipo);
        boleto.LayoutRemessa = caso.layout;
        PreencherCedentePadrao(boleto);
        const QString nome = QLatin1StringView(caso.nome);
        EXPECT_RETORNO_GOLDEN(boleto, u"collection/banks/unicred/fixtures/"_qs + nome + u".ret"_qs,
                              u"collection/banks/unicred/golden/"_qs + nome + u".ret.txt"_qs);
        // The width of the nosso número must be 10 once the file has been read, or later numbers
        // would be padded wrongly.
        EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
        if (caso.tipo == cobUnicredES && caso.layout == c240)
            EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoLiquidacaoDescricao, u"161 Internet Banking");
        if (caso.tipo == cobUnicredES && caso.layout == c400)
            EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Descricao(), u"02-Pedido de Baixa");
    }
}

// A code outside the table is told as unknown, with its code, and not as an entry confirmed.
TEST(UnicredRetorno, RsUnknownOccurrenceKeepsItsCode) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredRS);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    QFile arquivo(TestFile(u"collection/banks/unicred/fixtures/unicredrs400.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    // Drops the empty item that the file's final line break leaves after split.
    linhas.removeAll(QString());
    // Two characters replace two, so the first detail keeps its length and its other fields. Only
    // the occurrence code becomes one that the table lacks.
    linhas[1].replace(108, 2, u"77"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // Two titles are needed below: the altered one and an untouched one for comparison.
    ASSERT_GE(boleto.ListadeBoletos().Count(), 2);
    const TVizeOcorrencia& desconhecida = boleto.ListadeBoletos()[0]->OcorrenciaOriginal;
    EXPECT_EQ(desconhecida.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecida.Descricao(), u"Ocorrência 77 não identificada");
    // The type for other occurrences says nothing of the number received, so the code is kept
    // beside it and can still be reported.
    EXPECT_EQ(desconhecida.CodigoBanco(), u"77");
    // The untouched title shows the normal case: a known type, nothing kept as unknown, and the
    // code equal to that of its own line.
    const TVizeOcorrencia& conhecida = boleto.ListadeBoletos()[1]->OcorrenciaOriginal;
    EXPECT_NE(conhecida.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_TRUE(conhecida.CodigoDesconhecido.isEmpty());
    EXPECT_EQ(conhecida.CodigoBanco(), linhas[2].mid(108, 2));
}

// Reading must leave the width at 10 on both ways out, whether the file is refused or has no
// titles.
TEST(UnicredRetorno, BrasilRefusesAnotherBeneficiaryAndKeepsItsWidth) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredES);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    // 999 differs from the code in the file, and that alone causes the refusal; with 123456 the
    // same header is accepted below.
    boleto.Cedente().CodigoCedente = u"999"_qs;
    QFile arquivo(TestFile(u"collection/banks/unicred/fixtures/unicredbr400.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    EXPECT_EQ(ErroUnicred([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"Código da Empresa do arquivo inválido");
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
    // Only header and trailer: no titles.
    boleto.Cedente().CodigoCedente = u"123456"_qs;
    // Index 3 is the trailer, behind the header and two details. A file without details is no
    // error and leaves an empty list.
    QStringList vazio{linhas[0], linhas[3]};
    boleto.Banco().LerRetorno400(vazio);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

// Looks up codes directly, with no file read. The answers depend on the layout and bank set at
// that moment, so the order of the assignments decides what each check means.
TEST(UnicredTabelas, DescriptionsAndComplements) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobUnicredRS);
    boleto.LayoutRemessa = c240;
    TVizeBanco& rs = boleto.Banco();
    EXPECT_EQ(rs.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(rs.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias),
              u"Ocorrência não identificada"); // not "02-Entrada Confirmada"
    EXPECT_EQ(rs.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7), u"07 - Outros Motivos");
    // The same code 7 is empty here for a settlement but gives "07 - Outros Motivos" under c400
    // below.
    EXPECT_EQ(rs.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"");
    EXPECT_EQ(rs.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 27), u"27–Valor de juros inválido");
    // rs refers to the bank inside boleto, so the new layout applies to the next calls through it.
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(rs.CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              u"10=Baixa comandada pelo cliente");
    EXPECT_EQ(rs.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"07 - Outros Motivos");

    EXPECT_EQ(TVizeBancoUnicredES::CodComplementoMovimento(u"E7"_qs),
              u"E7 – Beneficiário não autorizado a enviar boleto por e-mail");
    // Codes without an entry, such as ZZ and 0, give an empty text instead of an error, so a
    // caller must expect one.
    EXPECT_EQ(TVizeBancoUnicredES::CodComplementoMovimento(u"ZZ"_qs), u"");
    EXPECT_EQ(TVizeBancoUnicredES::CodComplementoMovimento(u"0"_qs), u"");
    EXPECT_EQ(TVizeBancoUnicredES::CodComplementoMovimento(u"170"_qs),
              u"170 - Dados do Cedente em branco ou inválido");
    boleto.Banco().SetTipoCobranca(cobUnicredES);
    // no code of its return: not told as its confirmed instruction (02)
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRemessaRegistrar), u"");
    // This bank answers an unmapped motive with one fixed text that does not contain the code,
    // unlike the RS table, which puts the number in front.
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 77),
              u"XX – Evento Não Mapeado");
}

} // namespace
} // namespace qelt::test::boleto
