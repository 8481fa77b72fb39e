// Itaú: numbering against the bank's published example, remittances against references
// built from the published positions, the CNAB 400 and 240 returns and the code tables.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/itau/BancoItau.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Gives the tests the concrete class, for methods they call on it directly such as
// MontarInstrucoesProtesto400. Precondition: PrepararBoleto has already chosen Itaú, since the
// cast yields an object only for that layout.
TVizeBancoItau& LayoutItau(TVizeBoleto& boleto) {
    return *dynamic_cast<TVizeBancoItau*>(boleto.Banco().BancoClass());
}

// The harness titles in carteira `carteira`, with what the Itaú files add.
void PrepararItau(TVizeBoleto& boleto, TVizeLayoutRemessa layout, const QString& carteira = u"109"_qs,
                  TVizeTipoCobranca tipo = cobItau) {
    // Bank and layout come first, then the PIX key, then the titles, whose setters work under the
    // bank already chosen.
    PrepararBoleto(boleto, tipo, layout);
    boleto.Cedente().PIX.TipoChavePIX = tchEmail;
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    // The first callback varies the titles on purpose: the first gets an e-mail and a second
    // discount, the second a TxId, the third neither, so one file covers records with and without
    // these fields. The other callback may capture carteira by reference because the parameter
    // outlives this call.
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            t.LocalPagamento = u"Pagável em qualquer banco até o vencimento"_qs;
            if (i == 0) {
                t.Sacado.Email = u"jose@exemplo.com.br"_qs;
                t.ValorDesconto2 = 10.00;
                t.DataDesconto2 = QDate(2025, 4, 10);
            } else if (i == 1) {
                t.RetornoWeb().DadosRet.TituloRet.TxId = u"TXID123abc"_qs;
            }
        },
        [&carteira](TVizeTitulo& t, int) { t.SetCarteira(carteira); });
}

TEST(Itau, PublishedBarCodeAndTypeableLine) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c400);
    boleto.Cedente().SetAgencia(u"0057"_qs);
    boleto.Cedente().SetConta(u"12345"_qs);
    boleto.Cedente().ContaDigito = u"7"_qs;
    TVizeTitulo& t = NovoTitulo(boleto, u"110"_qs, u"12345678"_qs);
    // The due date becomes the factor 1667 in the bar code: the count restarted at 1000 on 22
    // February 2025, and 21 December 2026 is 667 days later.
    t.SetVencimento(QDate(2026, 12, 21));
    t.SetValorDocumento(123.45);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // In order: bank 341, currency 9, general digit 6, factor 1667, amount 0000012345, then the
    // free field with carteira 110, number 12345678, its digit 8, agency 0057, account 12345,
    // digit 7 and 000. That makes 19 + 25 = 44 digits.
    EXPECT_EQ(codigo, u"34196166700000123451101234567880057123457000");
    // The typeable line cuts the free field into 11012, 3456788005 and 7123457000 and closes each
    // group with a digit of its own: 1, 8 and 1. The general digit, the factor and the amount move
    // to the end.
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"34191.10121 34567.880058 71234.570001 6 16670000012345");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"110/12345678-8");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"0057/12345-7");
}

TEST(Itau, DacCoversAgencyAndAccountExceptForListedCarteiras) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c400);
    // A product of two digits adds its digits, so 9 x 2 = 18 counts as 9. For this title the sum
    // is 71, and 9 more reach 80.
    TVizeTitulo& t109 = NovoTitulo(boleto, u"109"_qs, u"1234"_qs);
    // 1234 67890 109 00001234 -> digit 9; 112 00001234 -> digit 7 (weights 2,1 from the right).
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t109), u"9");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t109), u"109/00001234-9");
    // Carteira 112 leaves agency and account out of the sum: 8 + 3 + 4 + 1 for the number and 4 +
    // 1 + 2 for the carteira make 23, so the digit is 7.
    TVizeTitulo& t112 = NovoTitulo(boleto, u"112"_qs, u"1234"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t112), u"7");
    // A sum that is a multiple of 10 gives 0: 112 00000006 sums to 10.
    TVizeTitulo& t0 = NovoTitulo(boleto, u"112"_qs, u"6"_qs);
    // Ten minus a remainder of 0 would be 10, two characters in a place that holds one.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t0), u"0");
}

TEST(Itau, SpeciesDependOnTheLayout) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c240);
    TVizeTitulo& t = NovoTitulo(boleto, u"109"_qs, u"1"_qs);
    // One abbreviation as typed, with the code expected for it under each layout; 99 is what an
    // abbreviation unknown to that layout gets.
    struct TCaso {
        const char* especie;
        const char* c240;
        const char* c400;
    };
    // The layouts differ in matching as well as in codes. CNAB 240 accepts "dm" but not the blanks
    // around " DM ", while CNAB 400 accepts the blanks but not the lower case. CTR and CT name
    // code 06 in one layout each.
    for (const TCaso& c : {TCaso{"dm", "01", "99"}, TCaso{" DM ", "99", "01"}, TCaso{"CTR", "06", "99"},
                           TCaso{"CT", "99", "06"}, TCaso{"BDP", "18", "99"}, TCaso{"PS", "99", "17"}}) {
        t.EspecieDoc = QString::fromLatin1(c.especie);
        // The same title is asked again after the switch, so the answer has to follow
        // LayoutRemessa at the time of the call and must not be kept from an earlier one.
        boleto.LayoutRemessa = c240;
        EXPECT_EQ(boleto.Banco().BancoClass()->DefineEspecieDoc(&t), QLatin1StringView(c.c240)) << c.especie;
        boleto.LayoutRemessa = c400;
        EXPECT_EQ(boleto.Banco().BancoClass()->DefineEspecieDoc(&t), QLatin1StringView(c.c400)) << c.especie;
    }
}

TEST(Itau, ProtestInstructionAndDays) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c400);
    TVizeBancoItau& itau = LayoutItau(boleto);
    TVizeTitulo& t = NovoTitulo(boleto, u"109"_qs, u"1"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetDataProtesto(QDate(2025, 4, 15));
    EXPECT_EQ(itau.MontarInstrucoesProtesto400(&t), QString()); // on the due date: none
    t.SetDiasDeProtesto(10);
    t.CodigoNegativacao = cnProtestarCorrido;
    t.Instrucao1 = u"05"_qs;
    // The method does two things: it returns the code and, when the title has no first
    // instruction, stores the code there. The 05 set above therefore survives this call.
    EXPECT_EQ(itau.MontarInstrucoesProtesto400(&t), u"81");
    EXPECT_EQ(t.Instrucao1, u"05"); // a given first instruction stays
    t.Instrucao1.clear();
    // The result is dropped because this call is made for its effect on the emptied Instrucao1.
    itau.MontarInstrucoesProtesto400(&t);
    EXPECT_EQ(t.Instrucao1, u"81");
    // The days and the date are kept in the layout object, not in the title. They describe the
    // title of the latest call, so they must be read before the next title is passed in.
    itau.DefinirDataProtestoNegativacao(&t);
    EXPECT_EQ(itau.DiasProtestoNegativacao(), u"10");

    TVizeTitulo& limite = NovoTitulo(boleto, u"109"_qs, u"2"_qs);
    limite.SetVencimento(QDate(2025, 4, 15));
    // With no protest set, the payment limit supplies the date: 15 April to 15 May is 30 days,
    // which replaces the 10 left by the title before.
    limite.DataLimitePagto = QDate(2025, 5, 15);
    itau.DefinirDataProtestoNegativacao(&limite);
    EXPECT_EQ(itau.DiasProtestoNegativacao(), u"30");
    EXPECT_EQ(itau.DataProtestoNegativacao(), QDate(2025, 5, 15));
}

TEST(Itau, Remittance240MatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararItau(boleto, c240);
    // Both comparisons use the same object, so writing a file must not alter the titles in a way
    // that shows in the next one.
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/itau/golden/itau240.rem");
    // The trailer cleared the counters: a second file numbers from 1 again.
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/itau/golden/itau240.rem");
}

TEST(Itau, SegmentRWritesZerosForAFineWithoutDateAndNoneForAWriteOff) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c240);
    TVizeTitulo& t = NovoTitulo(boleto, u"109"_qs, u"1"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    // A fine of 2 per cent with no fine date, the case that segment R has to fill with zeros.
    t.PercentualMulta = 2;
    t.DataBaixa = QDate(2025, 4, 25);
    // The records of one title come back as a single text joined by line breaks. Three parts mean
    // that segment R was written after the first two.
    QStringList segmentos = boleto.Banco().GerarRegistroTransacao240(&t).split(u"\r\n"_qs);
    ASSERT_EQ(segmentos.size(), 3);
    // The fine code 2 followed by eight zeros where the date would stand.
    EXPECT_EQ(segmentos[2].mid(65, 9), u"200000000");
    // The 1 is the write-off code and 10 the number of days, from 15 to 25 April.
    EXPECT_EQ(segmentos[0].mid(223, 3), u"110"); // write-off 10 days after the due date
    t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    segmentos = boleto.Banco().GerarRegistroTransacao240(&t).split(u"\r\n"_qs);
    ASSERT_EQ(segmentos.size(), 2);
    EXPECT_EQ(segmentos[0].mid(15, 2), u"02");
    // Records are numbered by a counter in the layout that goes on from one call to the next: 1 to
    // 3 above, 4 and 5 here. No trailer has been written in between to clear it.
    EXPECT_EQ(segmentos[1].mid(8, 5), u"00005"); // after the three records of the first call
}

TEST(Itau, Remittance400MatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararItau(boleto, c400);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/itau/golden/itau400.rem");
}

TEST(Itau, DirectCollectionCarteirasWriteRecords61And62) {
    TVizeBoleto boleto;
    PrepararItau(boleto, c400, u"102"_qs);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/itau/golden/itau400_direta.rem");
    TVizeTitulo& t = *boleto.ListadeBoletos()[2];
    // The harness title already holds two message lines, so the added ones are numbered from 3 to
    // 6 and make six in all.
    for (int i = 0; i < 4; ++i)
        t.Mensagem << u"linha %1"_qs.arg(i + 3);
    // The second argument is the number of the last record written: 4 goes in and the record
    // carries 000005. Offset 278 is the place of the fifth line, the last that fits.
    const QString registro = LayoutItau(boleto).MontaInstrucoesCNAB400(&t, 4);
    EXPECT_EQ(registro.mid(278, 69).trimmed(), u"linha 5"); // the sixth line is dropped
    EXPECT_EQ(registro.right(6), u"000005");
}

TEST(Itau, Messages93And94FillTheSacadorField) {
    TVizeBoleto boleto;
    PrepararItau(boleto, c400);
    TVizeTitulo& t = *boleto.ListadeBoletos()[2];
    // Without the guarantor's document the field at offset 351 is free for the messages.
    t.Sacado.SacadoAvalista.CNPJCPF.clear();
    // The two lines are joined with nothing between them, so the blank that ends the first one is
    // what separates 3344 from DESDE.
    t.Mensagem = QStringList{u"Referente ao pedido 3344 "_qs, u"Desde 01/01/2025"_qs};
    t.Instrucao1 = u"94"_qs;
    QStringList linhas = LinhasRemessa(boleto);
    EXPECT_EQ(linhas[7].mid(351, 40), u"REFERENTE AO PEDIDO 3344 DESDE          ");
    t.Instrucao1 = u"93"_qs;
    t.ValorMoraJuros = 1;
    t.DataMoraJuros = QDate(2025, 5, 16);
    linhas = LinhasRemessa(boleto);
    // Instruction 93 keeps the same 30 characters but ends the field with the interest date: 30 +
    // 4 blanks + 160525 make 40.
    EXPECT_EQ(linhas[7].mid(351, 40), u"REFERENTE AO PEDIDO 3344 DESDE    160525");
}

TEST(Itau, OutsideCnab400ReturnReadsIntoTheAssertedTitles) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c400);
    // PrepararBoleto has filled in a beneficiary of its own. With this flag the file's agency and
    // account replace it; without it, a return for another account is refused, as a later test
    // shows.
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno =
        qelt::test::SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB400ITAU.RET"_qs);
    // Called with no device, the reader opens the file named in NomeArqRetorno.
    boleto.LerRetorno();
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 52);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(boleto.Cedente().Agencia(), u"0730");
    EXPECT_EQ(boleto.Cedente().Conta(), u"03511");
    EXPECT_EQ(boleto.Cedente().ContaDigito, u"0");
    EXPECT_EQ(boleto.Cedente().Nome, u"PLUTO ALTO ELENTAS LTDA ME");
    // The cast lifts the const of this reference alone; the title in the list is not a const
    // object, so the call is valid.
    EXPECT_EQ(const_cast<TVizeTitulo&>(t).NossoNumero(), u"00000011");
    EXPECT_EQ(t.Carteira(), u"109");
    // A return without a due date leaves an invalid QDate and is no error.
    EXPECT_FALSE(t.Vencimento().isValid());
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 40.00);
    EXPECT_EQ(t.Liquidacao.Banco, 104);
    EXPECT_EQ(t.Liquidacao.Agencia, u"1873");
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.10);
    // The amounts agree with each other: 40.00 less the charge of 2.10 is 37.90.
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 37.90);
    // One sum stands in for five checks. It works as long as none of these values is negative,
    // since opposite signs could cancel out.
    EXPECT_DOUBLE_EQ(
        t.ValorIOF + t.ValorAbatimento + t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos, 0.0);
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, QDate(2013, 5, 20));
    EXPECT_EQ(t.DataCredito, QDate(2013, 5, 21));
    EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(t.CodigoLiquidacao, u"B5");
    EXPECT_EQ(t.CodigoLiquidacaoDescricao, u"OUTROS BANCOS – CORRESPONDENTE");
}

// A CNAB 400 return of one title, built from the published return positions.
QStringList Retorno400Itau(const QString& ocorrencia, const QString& motivos378, const QString& motivo302) {
    // Each replace must put in as many characters as it takes out, or the later offsets shift and
    // the line is no longer 400 long.
    QString header = QString(400, u' ');
    header.replace(0, 26, u"02RETORNO01COBRANCA       "_qs);
    // Agency 1234, two zeros, account 67890 and its digit 1, so the account starts at offset 26 +
    // 6 = 32.
    header.replace(26, 12, u"123400678901"_qs);
    header.replace(46, 30, u"COMERCIO DE PECAS RIBEIRA LTDA"_qs);
    header.replace(76, 3, u"341"_qs);
    header.replace(94, 6, u"100325"_qs);
    header.replace(108, 5, u"00042"_qs);
    header.replace(113, 6, u"110325"_qs);
    // The detail starts from zeros instead of blanks, so fields left alone read as zero amounts
    // and empty dates.
    QString detalhe = QString(400, u'0');
    detalhe.replace(0, 17, u"10211222333000181"_qs);
    detalhe.replace(37, 25, u"1001                     "_qs);
    detalhe.replace(62, 8, u"00000001"_qs);
    detalhe.replace(82, 3, u"109"_qs);
    detalhe.replace(108, 2, ocorrencia);
    detalhe.replace(110, 6, u"120325"_qs);
    detalhe.replace(116, 10, u"NF1001    "_qs);
    detalhe.replace(146, 6, u"150425"_qs);
    detalhe.replace(152, 13, u"0000000015000"_qs);
    detalhe.replace(173, 2, u"01"_qs);
    // Reasons can come from two places: four digits here, or pairs of digits in the eight
    // characters at offset 377.
    detalhe.replace(301, 4, motivo302);
    detalhe.replace(324, 30, u"JOSE DA SILVA                 "_qs);
    detalhe.replace(377, 8, motivos378);
    // Lower case on purpose: the liquidation code has to be found whatever its case.
    detalhe.replace(392, 2, u"bl"_qs);
    // A record of type 3 carries the PIX text from offset 1 and belongs to the title in the detail
    // before it.
    QString pix = QString(400, u' ');
    pix[0] = u'3';
    pix.replace(1, 20, u"00020101021226890014"_qs);
    QString trailer = QString(400, u' ');
    trailer[0] = u'9';
    return {header, detalhe, pix, trailer};
}

TEST(Itau, Return400MotivesSpeciesLiquidationAndPix) {
    struct TCaso {
        const char *ocorrencia, *motivos, *motivo302;
        TVizeTipoOcorrencia tipo;
        QStringList codigos;
        const char* descricao;
    };
    // 00030000 is read in pairs, and the 00 pairs are skipped, which leaves 03. Occurrence 24
    // takes its four-digit reason from offset 301 instead. In 05XX0000 the pair XX yields no
    // reason, and 05 is kept though it has no text of its own.
    const TCaso casos[] = {
        {"03",
         "00030000",
         "0000",
         toRetornoRegistroRecusado,
         {u"03"_qs},
         "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
        {"24",
         "00000000",
         "3129",
         toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
         {u"3129"_qs},
         "TITULO NAO ENVIADO A CARTORIO"},
        {"06", "05XX0000", "0000", toRetornoLiquidado, {u"05"_qs}, "05 - Outros Motivos"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobItau, c400);
        QStringList linhas = Retorno400Itau(QString::fromLatin1(c.ocorrencia), QString::fromLatin1(c.motivos),
                                            QString::fromLatin1(c.motivo302));
        boleto.Banco().LerRetorno400(linhas);
        ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
        TVizeTitulo& t = *boleto.ListadeBoletos()[0];
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, c.tipo) << c.ocorrencia;
        EXPECT_EQ(t.MotivoRejeicaoComando, c.codigos) << c.ocorrencia;
        // value(0) gives an empty text when the list is empty, so a missing description fails the
        // comparison without reading past the end. The expected text has accents and is therefore
        // decoded as UTF-8.
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.value(0), QString::fromUtf8(c.descricao));
        EXPECT_EQ(t.EspecieDoc, u"DM");
        EXPECT_EQ(t.CodigoLiquidacaoDescricao, u"ITAÚ BANKLINE");
        EXPECT_EQ(t.QrCode()->emv, u"00020101021226890014");
        // The write-off date is the occurrence date at offset 110, 120325, not one of the two
        // dates in the header.
        EXPECT_EQ(t.DataBaixa, QDate(2025, 3, 12));
        EXPECT_EQ(boleto.NumeroArquivo, 42);
        EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 11));
    }
}

TEST(Itau, ReturnOfAnotherBankOrBeneficiaryChangesNothing) {
    TVizeBoleto boleto;
    PrepararItau(boleto, c400);
    boleto.NomeArqRetorno = u"outro.ret "_qs;
    QStringList linhas = Retorno400Itau(u"06"_qs, u"00000000"_qs, u"0000"_qs);
    linhas[0].replace(76, 3, u"237"_qs);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "another bank's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"outro.ret não é um arquivo de retorno do BANCO ITAU SA");
    }
    // Built afresh so that the bank code is 341 again and the account is the single reason for the
    // second refusal.
    linhas = Retorno400Itau(u"06"_qs, u"00000000"_qs, u"0000"_qs);
    // Offset 32 is the account in the header. LeCedenteRetorno is not set here, so 99999 has to
    // match the beneficiary's 67890, and does not.
    linhas[0].replace(32, 5, u"99999"_qs);
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), EVizeBoleto);
    // Neither refusal may leave traces: the titles and the beneficiary's account are those set up
    // at the start.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    EXPECT_EQ(boleto.Cedente().Conta(), u"67890");
}

TEST(Itau, Cnab240ReturnIsTheGenericReaderWithItausPositions) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c240);
    QString header = QString(240, u' ');
    header.replace(0, 8, u"34100000"_qs);
    header.replace(17, 15, u"211222333000181"_qs);
    // A 2 and then the date 10/03/2025 in eight digits, where the CNAB 400 header uses six.
    header.replace(142, 9, u"210032025"_qs);
    header.replace(157, 6, u"000007"_qs);
    QString t = QString(240, u'0');
    // Bank 341, batch 0001, record type 3, sequence 00001, segment T, a blank and occurrence 17,
    // which comes back as rejected changes to the data.
    t.replace(0, 17, u"3410001300001T 17"_qs);
    t.replace(37, 3, u"109"_qs);
    t.replace(40, 8, u"00000003"_qs);
    t.replace(58, 10, u"NF1003    "_qs);
    t.replace(73, 8, u"15052025"_qs);
    t.replace(81, 15, u"000000000009990"_qs);
    t.replace(105, 25, u"1003                     "_qs);
    // The reasons again stand in pairs: 00 02 00 00 00 leaves 02 alone, hence a list of one
    // description.
    t.replace(213, 10, u"0002000000"_qs);
    // Segment U completes the T before it, so the two lines make one title and not two.
    QString u = QString(240, u'0');
    u.replace(0, 14, u"3410001300002U"_qs);
    QString trailer = QString(240, u' ');
    QStringList linhas{header, t, u, trailer};
    boleto.Banco().LerRetorno240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& titulo = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(titulo.NossoNumero(), u"00000003");
    EXPECT_EQ(titulo.Carteira(), u"109");
    // The document number keeps the blanks that fill its field; the reader does not trim it.
    EXPECT_EQ(titulo.NumeroDocumento, u"NF1003    ");
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRetornoAlteracaoDadosRejeitados);
    EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando,
              QStringList{u"AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"_qs});
    EXPECT_EQ(boleto.NumeroArquivo, 7);
}

TEST(Itau, CodeTablesFollowTheLayout) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobItau, c400);
    TVizeBanco& b = boleto.Banco();
    // Reading and writing are not inverses here. Code 74 is read as the confirmed request, but
    // that type is written as 02, and 74 is written for the rejected instruction.
    EXPECT_EQ(b.CodOcorrenciaToTipo(74), toRetornoConfRecPedidoNegativacao);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoLiquidadoParcialmente);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoInstrucaoNegativacaoExpressaRejeitada), u"74");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfRecPedidoNegativacao), u"02");
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaProtestar), u"09");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente),
              u"07-Liquidação Parcial – Cobrança Inteligente");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1999), u"19 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 92),
              u"DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO");
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    // b refers to the same bank object, so the tables are chosen anew at each call: codes 74 and 7
    // now give other types than above.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(74), toRetornoInstrucaoNegativacaoExpressaRejeitada);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u""); // no CNAB 240 code
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaProtestar), u"01");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar), u"94");
    // The code is trimmed and matched in any case; an unknown one gives an empty text, not an
    // error.
    EXPECT_EQ(TVizeBancoItau::CodigoLiquidacao_Descricao(u" bl "_qs), u"ITAÚ BANKLINE");
    EXPECT_EQ(TVizeBancoItau::CodigoLiquidacao_Descricao(u"ZZ"_qs), QString());
    // Species 0 has no entry and gives the text 99, whereas the number 99 has one and gives DV.
    EXPECT_EQ(TVizeBancoItau::CodEspecieToEspecieDoc(0), u"99");
    EXPECT_EQ(TVizeBancoItau::CodEspecieToEspecieDoc(99), u"DV");
}

} // namespace
} // namespace qelt::test::boleto
