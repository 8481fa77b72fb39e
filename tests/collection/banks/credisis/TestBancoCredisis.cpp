// CrediSIS: both CNAB 400 variants against the references built from the record tables, the
// published bar codes, the CNAB 240 records, the returns of both variants and the outside file.
#include "PreparoCodigoBarras.h"
#include "collection/banks/credisis/BancoCredisis.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The length of the convênio is what separates the two CNAB 400 variants in these tests: six
// digits for the short one, seven for the long. It is set after the standard beneficiary is
// filled, so the value passed in is the one the writer sees.
void PrepararCredisis(TVizeBoleto& boleto, const QString& convenio, TVizeLayoutRemessa layout = c400) {
    boleto.Banco().SetTipoCobranca(cobCrediSIS);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Convenio = convenio;
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"18"_qs); });
}

TEST(BancoCredisis, BothCNAB400VariantsMatchTheReferences) {
    {
        TVizeBoleto boleto;
        PrepararCredisis(boleto, u"765432"_qs);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/credisis/golden/credisis400_curto.rem");
        // Without a protest date the writer leaves instruction 07 in the title.
        EXPECT_EQ(boleto.ListadeBoletos()[0]->Frio().Instrucao1, u"07");
    }
    TVizeBoleto boleto;
    PrepararCredisis(boleto, u"7654321"_qs);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/credisis/golden/credisis400_longo.rem");
}

TEST(BancoCredisis, CNAB240MatchesTheReference) {
    TVizeBoleto boleto;
    PrepararCredisis(boleto, u"765432"_qs, c240);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/credisis/golden/credisis240.rem");
}

TEST(BancoCredisis, NossoNumeroWithConvenio) {
    struct TCaso {
        const char *convenio, *esperado;
    };
    // A convênio of up to four digits is padded to four and followed by seven digits of nosso
    // número (0752 + 0000047). One of seven digits is followed by six (7520193 + 000047). One of
    // eight is left out, and only the six-digit number remains.
    for (const TCaso& c :
         {TCaso{"752", "07520000047"}, TCaso{"7520193", "7520193000047"}, TCaso{"75201934", "000047"}}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobCrediSIS);
        PreencherCedentePadrao(boleto);
        boleto.Cedente().Convenio = QString::fromLatin1(c.convenio);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(u"18"_qs);
        t.SetNossoNumero(u"47"_qs);
        // A cast to a reference throws std::bad_cast when the selected bank is of another class,
        // so a wrong selection cannot pass unnoticed.
        auto& layout = dynamic_cast<TVizeBancoCredisis&>(*boleto.Banco().BancoClass());
        EXPECT_EQ(layout.MontarNossoNumeroConvenio(&t), QLatin1StringView(c.esperado)) << c.convenio;
        // The digit covers the nosso número alone: 7 x 2 + 4 x 3 = 26, remainder 4, 11 - 4 = 7.
        // That is why it stays 7 while the convênio changes.
        EXPECT_EQ(layout.CalcularDigitoVerificador(&t), u"7");
    }
}

// The published examples (EXPECTED.md, section 4): the free field's digit after 097 is the
// modulo 11 of the beneficiary's document (their 12345678912 gives 5), not the nosso número's (7);
// the printed nosso número keeps the nosso-número digit. Their document is no valid CPF, so the
// beneficiary here is 123.456.789-09, which gives the same 5.
TEST(BancoCredisis, PublishedBarCodesTakeTheDigitFromTheBeneficiaryDocument) {
    struct TCaso {
        const char *convenio, *codigo;
    };
    // After the four digits of bank and currency come the check digit, the due factor, the amount
    // and the free field. The free field is 00000, 097, the document digit, the agência 0001, the
    // convênio in six digits (6641 becomes 006641) and the nosso número 000095.
    for (const TCaso& c : {TCaso{"100000", "09791376900000135000000009750001100000000095"},
                           TCaso{"6641", "09797376900000135000000009750001006641000095"}}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobCrediSIS);
        PreencherCedentePadrao(boleto);
        boleto.Cedente().SetTipoInscricao(pFisica);
        boleto.Cedente().SetCNPJCPF(u"12345678909"_qs);
        boleto.Cedente().SetAgencia(u"0001"_qs);
        boleto.Cedente().SetConta(u"0000002"_qs);
        boleto.Cedente().ContaDigito = u"7"_qs;
        boleto.Cedente().Convenio = QString::fromLatin1(c.convenio);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetCarteira(u"18"_qs);
        t.SetNossoNumero(u"000095"_qs);
        // The due factor counts days from 7 October 1997, which makes 3769 for this date; the
        // amount 135.00 is written as 0000013500.
        t.SetVencimento(QDate(2008, 2, 1));
        t.SetValorDocumento(135.00);
        auto& layout = dynamic_cast<TVizeBancoCredisis&>(*boleto.Banco().BancoClass());
        // Weights 2 to 9 from the right, starting over after 9, give a sum of 259. Its remainder
        // by 11 is 6, and 11 - 6 = 5.
        EXPECT_EQ(layout.DigitoModulo11(u"12345678912"_qs), u"5");
        EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t), QLatin1StringView(c.codigo)) << c.convenio;
        // Offset 24 skips the five zeros of the free field, leaving the twenty digits that are
        // also printed. The two differ only at index 3, where the print has the digit of 000095: 5
        // x 2 + 9 x 3 = 37, remainder 4, digit 7.
        QString nosso = QString::fromLatin1(c.codigo).mid(24);
        nosso[3] = u'7';
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), nosso);
        // A company beneficiary: 11222333000181 gives 8.
        boleto.Cedente().SetTipoInscricao(pJuridica);
        // The digit follows the beneficiary at the time of the call: the same title, untouched,
        // now gives 0978.
        boleto.Cedente().SetCNPJCPF(u"11222333000181"_qs);
        EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t).mid(24, 4), u"0978");
    }
    // The layout's own rule, on the case its layout states.
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCrediSIS);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"0301"_qs);
    boleto.Cedente().Convenio = u"507219"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"47"_qs);
    // 097, the digit 7 of 000047, the agência 0301, the convênio 507219 and the six-digit nosso
    // número make up the twenty positions.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"09770301507219000047");
}

TEST(BancoCredisis, CNAB240RecordsAndCounts) {
    TVizeBoleto boleto;
    PrepararCredisis(boleto, u"765432"_qs, c240);
    boleto.ListadeBoletos()[0]->EspecieDoc = u"DMI"_qs;
    boleto.ListadeBoletos()[2]->CodigoNegativacao = cnNenhum;
    // Two titles remain. At three segments each they give six records, and the headers and
    // trailers of file and lot bring the file to ten.
    boleto.ListadeBoletos().Delete(2);
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    ASSERT_EQ(linhas.size(), 10);
    // The record number runs on through the lot, from 1 to 6, and does not start again with the
    // second title.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(linhas[2 + i].mid(8, 5), CampoZ(i + 1, 5));
    // The lot trailer counts the six segments plus the lot's own header and trailer, 8; the file
    // trailer counts all 10 records.
    EXPECT_EQ(linhas[8].mid(17, 6), u"000008");
    EXPECT_EQ(linhas[9].mid(23, 6), u"000010");
    EXPECT_EQ(linhas[2].mid(106, 2), u"03");
    // The writer stores the converted code in the title itself, so DMI is gone from it after the
    // file is generated.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"03");
    EXPECT_EQ(linhas[2].mid(37, 20), u"09791234765432000001"); // the printed nosso número
    EXPECT_EQ(linhas[3].mid(128, 8), u"01430000");
    // The second title: protest 5 days after the due date (code 1, 05) and interest from its date.
    EXPECT_EQ(linhas[5].mid(220, 3), u"105");
    // One digit for the interest code, eight for the date 01052025 and fifteen for the amount: 24
    // positions in one comparison.
    EXPECT_EQ(linhas[5].mid(117, 24), u"101052025000000000011700");
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
}

TEST(BancoCredisis, OutsideShortReturnReadsItsTitle) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCrediSIS);
    // No beneficiary is filled in before the reading, so the name checked below can only come from
    // the file.
    boleto.LeCedenteRetorno = true;
    QFile arquivo(SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB400CREDISIS.RET"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&arquivo);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumeroArmazenado(), u"00005005001");
    EXPECT_EQ(t.Vencimento(), QDate(2012, 10, 1));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 50050.01);
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 444.00);
    EXPECT_EQ(t.DataCredito, QDate(2015, 5, 15));
    EXPECT_EQ(boleto.Cedente().Nome, u"RAFHAEL ALAN ALVES PEREIRA");
    // A file read to its end leaves 10-digit nosso números.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

TEST(BancoCredisis, LongReturnAndStrictMotives) {
    TVizeBoleto boleto;
    PrepararCredisis(boleto, u"7654321"_qs);
    LerRetornoArquivo(boleto, u"collection/banks/credisis/fixtures/credisis400_longo.ret"_qs);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"19"_qs});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{u"19-Código do cedente inválido"_qs});
    // Only the end of the number is compared, which leaves the convênio and padding in front of it
    // out of the check.
    EXPECT_EQ(t.NossoNumeroArmazenado().right(2), u"47");
    EXPECT_EQ(t.SeuNumero.trimmed(), u"1001");
    EXPECT_EQ(boleto.NumeroArquivo, 42);

    // The short reader stops on a motive that is not a number; the width is as built.
    TVizeBoleto curto;
    PrepararCredisis(curto, u"765432"_qs);
    // Kept to show that a reading cut short by an exception leaves the width alone, unlike one
    // that reaches the end of its file.
    const int antes = curto.Banco().TamanhoMaximoNossoNum();
    // Header, one title and trailer, all blank. Each replacement below puts in as many characters
    // as it takes out, so the records stay 400 wide and the offsets hold.
    QStringList linhas{QString(400, u' '), QString(400, u' '), u"9"_qs + QString(399, u' ')};
    linhas[0].replace(26, 14, u"12345000678901"_qs);
    linhas[0].replace(76, 3, u"097"_qs);
    linhas[1].replace(0, 1, u"1"_qs);
    linhas[1].replace(80, 2, u"XY"_qs);
    // Occurrence 03 is a refused registration, the kind of record whose motives matter; XY at
    // offset 80 is the motive the conversion to a number stops on.
    linhas[1].replace(108, 2, u"03"_qs);
    try {
        curto.Banco().LerRetorno400(linhas);
        FAIL() << "a motive that is not a number was read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'XY' não é um número inteiro válido");
    }
    EXPECT_EQ(curto.Banco().TamanhoMaximoNossoNum(), antes);
}

TEST(BancoCredisis, CNAB240ReturnSkipsStrayUAndFillsBlankDocuments) {
    TVizeBoleto boleto;
    PrepararCredisis(boleto, u"765432"_qs, c240);
    QString header = QString(240, u' ');
    header.replace(0, 3, u"097"_qs);
    header.replace(7, 1, u"0"_qs);
    // The first digit, 2, is the type of document and the fourteen after it are the CNPJ. The
    // second reading replaces only those fourteen, from offset 18.
    header.replace(17, 15, u"211222333000181"_qs);
    // Return code 2, the date 11032025, the time 102030 and the file number 000007, which is read
    // back as 7.
    header.replace(142, 21, u"211032025102030000007"_qs);
    // Bank 097, lot 0001 and record type 3 open the segment; the letter at offset 13 tells T from
    // U.
    auto segmento = [](QChar tipo) {
        QString l = QString(240, u' ');
        l.replace(0, 8, u"09700013"_qs);
        l[13] = tipo;
        return l;
    };
    // This U comes before any T, so it has no title to complete. Its amount must not create one or
    // reach the title that follows, hence the count of 1 and the received value of 0 below.
    QString u0 = segmento(u'U');
    u0.replace(77, 15, u"000000000099999"_qs);
    QString t = segmento(u'T');
    t.replace(15, 2, u"03"_qs);
    // 000047 is the nosso número. The closing 1 falls on offset 57, where segment T holds the
    // carteira, and the title ends up with carteira 01.
    t.replace(51, 7, u"0000471"_qs);
    t.replace(73, 23, u"15042025000000000015000"_qs);
    // Motives are read in pairs of digits, so 0048 gives two entries, 00 and 48, and the
    // description of 48 stands at index 1.
    t.replace(213, 4, u"0048"_qs);
    QString u = segmento(u'U');
    u.replace(137, 8, u"11032025"_qs);
    QStringList linhas{header, u0, t, u, u"09799999"_qs + QString(232, u' ')};
    boleto.Banco().LerRetorno240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& titulo = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(titulo.NossoNumeroArmazenado(), u"000047");
    // The document number is blank in segment T, so the nosso número takes its place.
    EXPECT_EQ(titulo.NumeroDocumento, u"000047");
    EXPECT_EQ(titulo.Carteira(), u"01");
    EXPECT_DOUBLE_EQ(titulo.ValorRecebido, 0);
    EXPECT_EQ(titulo.DataOcorrencia, QDate(2025, 3, 11));
    EXPECT_EQ(titulo.MotivoRejeicaoComando, (QStringList{u"00"_qs, u"48"_qs}));
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando[1], u"CEP invalido");
    EXPECT_EQ(boleto.NumeroArquivo, 7);

    header.replace(18, 14, u"11444777000161"_qs);
    // The list holds its own copy of the header, so the changed one has to be put back into it
    // before the second reading.
    linhas[0] = header;
    try {
        boleto.Banco().LerRetorno240(linhas);
        FAIL() << "another beneficiary's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNPJ\\CPF do arquivo inválido");
    }
}

TEST(BancoCredisis, CodeTablesByLayout) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCrediSIS);
    TVizeBanco& b = boleto.Banco();
    // The same bank object answers from different tables as this field changes, so the layout must
    // be set before a code is looked up. Motive 15 of an automatic write-off is Protestado under
    // CNAB 400 and Título Excluído under CNAB 240.
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(97), toRetornoDespesasSustacaoProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoDespesasSustacaoProtesto),
              u"97-Despesas de Sustação de Protesto");
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // The two directions are not inverses: code 99 reads as other occurrences, but that type is
    // written back as 02.
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoRegistroRecusado), u"03");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 15), u"15-Protestado");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 15), u"15-Título Excluído");
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 48), u"CEP invalido");
}

} // namespace
} // namespace qelt::test::boleto
