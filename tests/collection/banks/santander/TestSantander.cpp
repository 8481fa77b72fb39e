// Santander: the published bar codes, the check digit, species and protest codes, the
// CNAB 240 numbering of mixed files, the CNAB 400 records, and the outside returns.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/santander/BancoSantander.h"
#include "support/Paths.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The reference points at the layout object held by the boleto's bank. PrepararBoleto must have
// run with cobSantander first: dynamic_cast gives null for another bank's class, and the result is
// dereferenced at once.
TVizeBancoSantander& LayoutSantander(TVizeBoleto& boleto) {
    return *dynamic_cast<TVizeBancoSantander*>(boleto.Banco().BancoClass());
}

QString ArquivoExterno(const char* relativo) {
    return qelt::test::SharedFile(u"oracles/banks/files/"_qs + QString::fromLatin1(relativo));
}

// ASSERT_TRUE returns from this helper alone, so after a failed open the calling test goes on.
// Callers therefore check the title count before they index the list. LeCedenteRetorno is set
// before the reading, as the tests then expect the beneficiary's agency to come from the file.
void LerRetornoExterno(TVizeBoleto& boleto, const char* relativo) {
    QFile arquivo(ArquivoExterno(relativo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << relativo;
    boleto.LeCedenteRetorno = true;
    boleto.LerRetorno(&arquivo);
}

TEST(Santander, PublishedBarCodesAndTypeableLines) {
    struct TCaso {
        const char* cedente;
        const char* modalidade;
        const char* nosso;
        QDate vencimento;
        double valor;
        const char* codigo;
        const char* linha;
    };
    // The first code splits as 033, 9, check digit 8, due factor 2046 (days from 1997-10-07 to
    // 2003-05-15), value 0000027371 in cents, a fixed 9, beneficiary 0282033, nosso número
    // 566612457800 with its digit 2, a 0 and modalidade 101: 44 digits in all.
    const TCaso casos[] = {
        // The bank's bar-code manual.
        {"0282033", "101", "566612457800", QDate(2003, 5, 15), 273.71,
         "03398204600000273719028203356661245780020101",
         "03399.02827 03356.661243 57800.201014 8 20460000027371"},
        // Two titles of another project's published tests.
        {"1899775", "102", "9000026", QDate(2011, 10, 9), 25.00,
         "03399511500000025009189977500000900002690102",
         "03399.18997 77500.000904 00026.901025 9 51150000002500"},
        {"1899775", "102", "9000272", QDate(2012, 9, 8), 54.00,
         "03393545000000054009189977500000900027250102",
         "03399.18997 77500.000904 00272.501024 3 54500000005400"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobSantander, c400);
        boleto.Cedente().CodigoCedente = QString::fromLatin1(c.cedente);
        boleto.Cedente().Modalidade = QString::fromLatin1(c.modalidade);
        TVizeTitulo& t = NovoTitulo(boleto, u"102"_qs, QString::fromLatin1(c.nosso));
        t.SetVencimento(c.vencimento);
        t.SetValorDocumento(c.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QLatin1StringView(c.codigo)) << c.nosso;
        // The typeable line is built from the bar code just computed, so a wrong bar code fails
        // both checks. Its last two groups repeat the bar code's check digit, factor and value: 8
        // and 20460000027371.
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(c.linha)) << c.nosso;
    }
}

TEST(Santander, CheckDigitPrintedNumberAndCarteira) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    struct TCaso {
        const char* nosso;
        const char* digito;
    };
    // Weights run 2, 3, 4 and so on from the right, modulo 11. 98765 gives 10 + 18 + 28 + 40 + 54
    // = 150, remainder 7, digit 11 - 7 = 4. 1 gives 2 and so 9. A sum of zero gives 0, not 11.
    for (const TCaso& c : {TCaso{"1", "9"}, TCaso{"98765", "4"}, TCaso{"0", "0"}}) {
        TVizeTitulo& t = NovoTitulo(boleto, u"5"_qs, QString::fromLatin1(c.nosso));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), QLatin1StringView(c.digito)) << c.nosso;
    }
    TVizeTitulo& t = NovoTitulo(boleto, u"5"_qs, u"98765"_qs);
    // The order of these three checks matters. The carteira is first stored as 005, the title's 5
    // padded to three digits, and MontarCampoNossoNumero then changes the title itself to 101.
    // Read after the call, the 005 would be gone.
    EXPECT_EQ(t.Carteira(), u"005");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"000000098765 4");
    EXPECT_EQ(t.Carteira(), u"101");
    // With V1 set, the same title is printed as its twelve digits, without the blank and the check
    // digit.
    boleto.Configuracoes().WebService().VersaoDF = u"V1"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"000000098765");

    // CNAB 400 takes only the last seven digits: 12345678901 -> 5678901.
    boleto.LayoutRemessa = c400;
    TVizeTitulo& longo = NovoTitulo(boleto, u"101"_qs, u"12345678901"_qs);
    TVizeTitulo& curto = NovoTitulo(boleto, u"101"_qs, u"5678901"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&longo),
              boleto.Banco().CalcularDigitoVerificador(&curto));
}

TEST(Santander, SpeciesAndWriteOffCodesRefuseUnknownValues) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    TVizeBancoSantander& s = LayoutSantander(boleto);
    TVizeTitulo& t = NovoTitulo(boleto, u"101"_qs, u"1"_qs);
    // In CNAB 240 the species may be given as the abbreviation DM or as the bank's code 02, and
    // both come out as 02.
    t.EspecieDoc = u"DM"_qs;
    EXPECT_EQ(s.DefineEspecieDoc(&t), u"02");
    t.EspecieDoc = u"02"_qs;
    EXPECT_EQ(s.DefineEspecieDoc(&t), u"02");
    t.EspecieDoc = u"99"_qs;
    try {
        s.DefineEspecieDoc(&t);
        // Without this line a call that throws nothing would leave the try block quietly and the
        // test would pass. ADD_FAILURE records the failure and does not throw, so the catch below
        // is not entered by it.
        ADD_FAILURE() << "species 99 accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Espécie de documento informada incorretamente!");
    }
    boleto.LayoutRemessa = c400;
    // The layout is looked up at the time of the call: the same title with species 99, refused a
    // moment ago under CNAB 240, is accepted once LayoutRemessa says c400.
    EXPECT_EQ(s.DefineEspecieDoc(&t), u"99");
    t.EspecieDoc = u"LC"_qs;
    EXPECT_EQ(s.DefineEspecieDoc(&t), u"07");
    // The two directions are not inverses. LC is written as 07 above, yet 07 reads back as LS, and
    // 04 gives an empty text rather than an exception.
    EXPECT_EQ(TVizeBancoSantander::CodEspecieDocToTipo(u"07"_qs), u"LS");
    EXPECT_EQ(TVizeBancoSantander::CodEspecieDocToTipo(u"04"_qs), QString());

    boleto.LayoutRemessa = c240;
    t.SetVencimento(QDate(2025, 4, 15));
    // The four characters are the protest code, two digits of days and the write-off code. Without
    // a protest date they are 0, 00 and 2.
    EXPECT_EQ(s.MontarInstrucoesProtesto400(&t), u"0002");
    t.SetDataProtesto(QDate(2025, 4, 20));
    t.SetDiasDeProtesto(5);
    t.SetTipoDiasProtesto(diUteis);
    // The two instructions are emptied so that no value left by earlier steps decides the result.
    // What remains is 2 for business days, 05 for the five days and 2, the write-off code used
    // when Instrucao2 is empty: 2052.
    t.Frio().Instrucao1.clear();
    t.Frio().Instrucao2.clear();
    EXPECT_EQ(s.MontarInstrucoesProtesto400(&t), u"2052");
    t.Frio().Instrucao2 = u"7"_qs;
    try {
        s.MontarInstrucoesProtesto400(&t);
        ADD_FAILURE() << "write-off code 7 accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código de Baixa/Devolução informado incorretamente!");
    }

    // Under CNAB 400 the same method returns just the days, here 10 from 15 to 25 April, and puts
    // the instructions into the title as a side effect: " 02 " is trimmed to 02 and the empty
    // second one becomes 06. The call must therefore come before the two checks on Instrucao1 and
    // Instrucao2.
    boleto.LayoutRemessa = c400;
    t.SetDataProtesto(QDate(2025, 4, 25));
    t.Frio().Instrucao1 = u" 02 "_qs;
    t.Frio().Instrucao2.clear();
    EXPECT_EQ(s.MontarInstrucoesProtesto400(&t), u"10");
    EXPECT_EQ(t.Frio().Instrucao1, u"02");
    EXPECT_EQ(t.Frio().Instrucao2, u"06");
}

TEST(Santander, Mixed240FileNumbersItsRecordsOneToN) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    boleto.Cedente().CodigoTransmissao = u"123456789012345"_qs;
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    // The three titles are made to differ so that the record number can't be derived from the
    // title's index. Title 0 has a penalty and yields P Q R Y S, title 1 yields one record and
    // title 2, without a penalty, has no R: 5 + 1 + 4 = 10 records.
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(u"101"_qs);
        if (i == 0) {
            t.PercentualMulta = 2;
            t.DataMulta = QDate(2025, 4, 16);
        }
        if (i == 1) t.OcorrenciaOriginal.Tipo = toRemessaBaixar; // P alone
        if (i == 2) t.PercentualMulta = 0;                       // P Q Y S
    });
    const QStringList linhas = LinhasRemessa(boleto);
    // A file has at least two headers and two trailers. The fixed indexes 0 and 1 and the two
    // counted from the end below rely on this.
    ASSERT_GE(linhas.size(), 4);
    int esperado = 0;
    QString segmentos;
    // The loop leaves out the file and lot headers at the start and the two trailers at the end.
    // EXPECT_EQ evaluates its arguments once, so the increment inside it counts one per record.
    for (int i = 2; i < linhas.size() - 2; ++i) {
        EXPECT_EQ(linhas[i].size(), 240) << i;
        EXPECT_EQ(linhas[i].mid(8, 5), CampoZ(++esperado, 5)) << i;
        segmentos += linhas[i][13];
    }
    EXPECT_EQ(segmentos, u"PQRYSPPQYS");
    // The lot trailer counts the ten detail records plus the lot's own header and trailer, 12. The
    // file trailer adds the file's header and trailer, 14, which is the number of lines.
    EXPECT_EQ(linhas[linhas.size() - 2].mid(17, 6), CampoZ(esperado + 2, 6));
    EXPECT_EQ(linhas.last().mid(23, 6), CampoZ(esperado + 4, 6));
    // mid counts from 0, so these are positions 164 to 166 of the file header and 14 to 16 of the
    // lot header. They hold different layout versions, 040 and 030.
    EXPECT_EQ(linhas[0].mid(163, 3), u"040");
    EXPECT_EQ(linhas[1].mid(13, 3), u"030");
    // The trailer cleared the count: the next file starts at 1 again.
    EXPECT_EQ(LinhasRemessa(boleto)[2].mid(8, 5), u"00001");
}

TEST(Santander, Remittance400WritesMessagesPixAndTotals) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c400);
    boleto.Cedente().CodigoTransmissao = u"17777751042700080112"_qs;
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    TVizeTitulo& t = NovoTitulo(boleto, u"5"_qs, u"123"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(199.90);
    t.SetDataProtesto(QDate(2025, 4, 25));
    t.Frio().Instrucao1 = u"02"_qs;
    const QStringList linhas = LinhasRemessa(boleto);
    // One title gives five lines: header, record 1, message record 2, PIX record 8 and trailer.
    // The assertion stops the test before the indexes below if a record is absent.
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    const QString& d = linhas[1];
    EXPECT_EQ(d.mid(62, 8), u"00001236"); // 0000123 and its digit: 16 mod 11 = 5, 11 - 5
    EXPECT_EQ(d.mid(107, 1), u"5");
    EXPECT_EQ(d.mid(142, 5), u"12345");
    // These are the two instructions as MontarInstrucoesProtesto400 leaves them, 02 as given and
    // 06 for the empty one. The days it returns, 10 from 15 to 25 April, stand apart at offset
    // 391.
    EXPECT_EQ(d.mid(156, 4), u"0206");
    EXPECT_EQ(d.mid(391, 2), u"10");
    EXPECT_EQ(d.mid(394, 6), u"000002");
    EXPECT_EQ(linhas[2].left(1), u"2");
    EXPECT_EQ(linhas[3].left(1), u"8");
    // The key was entered in lower case and is written in capitals. Its 18 characters start at
    // offset 43.
    EXPECT_EQ(linhas[3].mid(43, 18), u"PIX@RIBEIRA.COM.BR");
    // The trailer's count takes in all five lines, header and trailer too, so it equals the
    // sequence number at the end of the same line. The total beside it is in cents: 199.90 becomes
    // 19990 in thirteen digits.
    EXPECT_EQ(linhas[4].mid(1, 6), u"000005");
    EXPECT_EQ(linhas[4].mid(7, 13), u"0000000019990");
    EXPECT_EQ(linhas[4].mid(394, 6), u"000005");
    // A second file starts a new total.
    EXPECT_EQ(LinhasRemessa(boleto)[4].mid(7, 13), u"0000000019990");
}

// The whole file is compared with a stored one, so a change in a column that the tests above don't
// look at fails here. The transmission code has 15 digits in this layout and 20 in CNAB 400.
TEST(Santander, Remittance240MatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    boleto.Cedente().CodigoTransmissao = u"123456789012345"_qs;
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"101"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/santander/golden/santander240.rem");
}

// The CNAB 400 counterpart of the comparison above, with the same standard titles and carteira
// 101. A deliberate change to the record layout has to be made in the stored file too.
TEST(Santander, Remittance400MatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c400);
    boleto.Cedente().CodigoTransmissao = u"17777751042700080112"_qs;
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"101"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/santander/golden/santander400.rem");
}

TEST(Santander, OutsideCnab400ReturnsReadIntoTheirTitles) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c400);
    LerRetornoExterno(boleto, "brcobranca/arquivos/CNAB400SANTANDER.RET");
    // This must be an assertion that stops the test: if the file could not be opened the list may
    // be empty, and the next line takes its first title.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 52);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"000000000001");
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 40.00);
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.10);
    // The amount received is the title's value less the bank's fee: 40.00 - 2.10 = 37.90.
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 37.90);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 0);
    EXPECT_EQ(t.DataCredito, QDate(2013, 5, 21));
    EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(boleto.Cedente().Agencia(), u"0730");

    for (const char* arquivo :
         {"laravel-boleto/cnab400/santander.ret", "laravel-boleto/cnab400/santander_pix.ret"}) {
        // Each file gets a boleto of its own, so the expected count of 1 can't include titles read
        // from the other file or from the 52 above.
        TVizeBoleto outro;
        PrepararBoleto(outro, cobSantander, c400);
        LerRetornoExterno(outro, arquivo);
        EXPECT_EQ(outro.ListadeBoletos().Count(), 1) << arquivo;
    }
}

TEST(Santander, OutsideCnab240ReturnReadsOneTitle) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    LerRetornoExterno(boleto, "laravel-boleto/cnab240/santander.ret");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"000000000104");
    EXPECT_EQ(t.Vencimento(), QDate(2014, 6, 4));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 10.00);
    EXPECT_EQ(boleto.Cedente().Agencia(), u"4567");
    // The width is asked for after the reading and agrees with the number above, which is 104
    // padded to twelve digits.
    EXPECT_EQ(LayoutSantander(boleto).TamanhoMaximoNossoNum(), 12);
}

// A 240-character line with texts at their positions.
QString Linha240(std::initializer_list<std::pair<int, const char*>> campos) {
    QString linha(240, u' ');
    for (const auto& [pos, texto] : campos) {
        const QString valor = QString::fromUtf8(texto);
        // Positions count from 1, as in the record layouts, hence the - 1. As many characters are
        // replaced as are put in, so the line stays at 240 while the text ends within it. The size
        // is taken after decoding UTF-8, so an accented letter fills one column.
        linha.replace(pos - 1, valor.size(), valor);
    }
    return linha;
}

TEST(Santander, Cnab240ReturnReadsSegmentsTUAndY) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    // Amounts are in cents and dates are day, month, year: 000000000015000 is 150.00 and 15042025
    // is 15 April 2025. In the T record the last two characters of the first text, 03, are the
    // occurrence. The 5 before NF1001 is the carteira, which comes back as 005.
    QStringList linhas{
        Linha240({{1, "03300000"},
                  {17, "2"},
                  {19, "11222333000181"},
                  {33, "12345000067890"},
                  {47, "1"},
                  {53, "654321"},
                  {73, "RIBEIRA"},
                  {144, "11032025"},
                  {158, "000042"}}),
        Linha240({{1, "03300011R01"}}),
        Linha240({{1, "0330001300001T 03"},
                  {41, "000000000001"},
                  {54, "5NF1001"},
                  {70, "15042025"},
                  {78, "000000000015000"},
                  {101, "1001"},
                  {128, "1"},
                  {133, "52998224725"},
                  {144, "JOSE"},
                  {194, "000000000000250"},
                  {209, "0800000000"}}),
        Linha240({{1, "0330001300002U 03"}, {93, "000000000015000"}, {138, "1604202517042025"}}),
        Linha240({{1, "0330001300003Y 0303"}, {82, "qr.exemplo.com.br/v2/abc"}, {159, "TX123"}}),
        Linha240({{1, "03300015"}}),
        Linha240({{1, "03399999"}}),
    };
    boleto.Banco().BancoClass()->LerRetorno240(linhas);
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    // The code is kept at its full nine-column width, with the three trailing blanks, so code that
    // compares it with a typed code has to trim it.
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"654321   ");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"000000000001");
    EXPECT_EQ(t.Carteira(), u"005");
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 15));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 150.00);
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.50);
    EXPECT_EQ(t.Frio().Sacado.CNPJCPF, u"52998224725");
    EXPECT_EQ(t.Frio().Sacado.NomeSacado, u"JOSE");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The ten digits 0800000000 hold motives in pairs. 08 is kept and the 00 pairs are dropped, so
    // the codes and their descriptions stay two lists of one item each.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"08"_qs});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{u"Nosso numero invalido"_qs});
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 150.00);
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 4, 16));
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 17));
    EXPECT_EQ(t.QrCode()->url, u"qr.exemplo.com.br/v2/abc");
    EXPECT_EQ(t.QrCode()->txId, u"TX123");

    // Another beneficiary's account is refused before the list changes.
    linhas[0].replace(37, 9, u"000011111"_qs);
    EXPECT_THROW(boleto.Banco().BancoClass()->LerRetorno240(linhas), EVizeBoleto);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST(Santander, Cnab240ReturnOfAnotherBankIsRefusedBeforeReading) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    boleto.NomeArqRetorno = u"ret.txt"_qs;
    // One header line of the right width, 3 + 237 characters, is enough: the bank code is checked
    // before any other record is needed. The file name set above opens the expected message.
    QStringList linhas{u"341"_qs + QString(237, u' ')};
    try {
        boleto.Banco().BancoClass()->LerRetorno240(linhas);
        ADD_FAILURE() << "another bank's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"ret.txtnão é um arquivo de retorno do banco\r\nBANCO SANTANDER");
    }
}

TEST(Santander, DdaOccurrencesKeepCodeAndTextTogether) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c240);
    TVizeBancoSantander& s = LayoutSantander(boleto);
    EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoTituloDDAReconhecidoPagador), u"35");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador).left(3), u"35-");
    EXPECT_EQ(s.CodOcorrenciaToTipo(35), toRetornoTituloDDAReconhecidoPagador);
    // The occurrence codes depend on the layout in force at the call, so the 400 codes are asked
    // for after this switch. For each DDA kind the code, the text and the way back from the code
    // must agree; a change to one of them needs the others.
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoTituloDDARecusadoCIP), u"53");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoTituloDDARecusadoCIP), u"53-Título DDA Recusado Pela CIP");
    EXPECT_EQ(s.CodOcorrenciaToTipo(53), toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), u"17-Liquidado em Cartório");
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 92),
              u"092-NOSSO NUMERO JA CADASTRADO");
    // Motives known to the table are padded to three digits and joined by a bare hyphen, as 092
    // is. An unknown one gets the general text, with blanks around the hyphen.
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 500), u"500 - Outros Motivos");
}

// CNAB 400 motives across the manual's table (every occurrence group), beyond the first thirty.
TEST(Santander, Cnab400MotivesOfTheWholeTable) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobSantander, c400);
    TVizeBancoSantander& s = LayoutSantander(boleto);
    // The cases are spread from 21 to 391 so that a gap or a shifted row shows. 23 is not in the
    // table: it gets the general text but is still padded to 023.
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {42, "042-CONTA COBRANCA INVALIDA"},
        {91, "091-TIPO/NÚMERO DE INSCRIÇÃO DO PAGADOR INVALIDO"},
        {100, "100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
        {166, "166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
        {199, "199-TIPO INSC.CNPJ/CPF SACADOR.AVAL.INVAL."},
        {202, "202-ALT. DO SEU NUMERO INVALIDA"},
        {371, "371-TITULO REJEITADO - OPERACAO DE DESCONTO"},
        {391, "391-INSTRUÇÃO NÃO PERMITIDA P/ TÍTULO COM RESERVA"},
        {21, "021-NUMERO DO CGC OU CPF NAO NUMERICO"},
        {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
        {23, "023 - Outros Motivos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, c.codigo),
                  QString::fromUtf8(c.texto));
}

} // namespace
} // namespace qelt::test::boleto
