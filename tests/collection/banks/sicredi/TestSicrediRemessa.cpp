// Sicredi remittances against the references built from the published positions, and returns.
#include "PreparoCodigoBarras.h"
#include "support/Golden.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Starting point of the remittance tests. The code and modality replace what the standard
// beneficiary brings, so they come after the fill. The layout is left at CNAB 400; a test of CNAB
// 240 has to change it after this call.
void PrepararRemessaSicredi(TVizeBoleto& boleto, const QString& modalidade) {
    boleto.Banco().SetTipoCobranca(cobSicred);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = u"12345"_qs;
    boleto.Cedente().Modalidade = modalidade;
}

TEST(SicrediRemessa, Cnab400RegisteredCollection) {
    TVizeBoleto boleto;
    PrepararRemessaSicredi(boleto, u"1"_qs);
    PreencherTitulosPadrao(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, u"collection/banks/sicredi/golden/sicredi400.rem"_qs);
    // The interest code written is kept by the title; its species stays as given.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoMora(), u"A");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"DM");
}

TEST(SicrediRemessa, Cnab400OtherCollectionWithPixAndOptionalRecords) {
    TVizeBoleto boleto;
    PrepararRemessaSicredi(boleto, u"3"_qs);
    boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
    // The callback adjusts the standard titles by index. The first gets the booklet, messages and
    // QR code, the third a guarantor's address and a second discount; the second stays as it
    // comes, so a plain title sits between the two.
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.TipoImpressao = tipCarne;
            t.SetParcela(3);
            t.SetTotalParcelas(12);
            for (int n = 1; n <= 7; ++n)
                t.Frio().Informativo << u"Linha %1"_qs.arg(n);
            auto qr = std::make_unique<TVizeBoletoPIXQRCode>();
            qr->txId = u"TX0001"_qs;
            qr->emv = u"00020101"_qs;
            // The title takes ownership of the QR code; qr is empty after the move.
            t.SetQrCode(std::move(qr));
        }
        if (i == 2) {
            TVizeSacadoAvalista& av = t.Frio().Sacado.SacadoAvalista;
            av.Logradouro = u"Rua das Palmeiras"_qs;
            av.Numero = u"77"_qs;
            av.Bairro = u"Batel"_qs;
            av.Complemento = u"sala 3"_qs;
            av.Cidade = u"Curitiba"_qs;
            av.UF = u"PR"_qs;
            av.CEP = u"80420-090"_qs;
            t.ValorDesconto2 = 5;
            t.DataDesconto2 = QDate(2025, 5, 1);
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 7, u"collection/banks/sicredi/golden/sicredi400_pix.rem"_qs);
}

TEST(SicrediRemessa, Cnab400FieldRules) {
    TVizeBoleto boleto;
    // An empty modality is passed on purpose; the first detail must then fall back to registered
    // collection.
    PrepararRemessaSicredi(boleto, QString());
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.SetDataProtesto(t.Vencimento().addDays(2));
            t.SetDataNegativacao(t.Vencimento().addDays(3));
            // With this flag PercentualMulta holds an amount, so the 5 below means 5.00 and has to
            // be turned into a percentage of the title's value.
            t.MultaValorFixo = true;
            t.PercentualMulta = 5;
            t.SetValorDocumento(200);
            t.CodigoMoraJuros = cjTaxaMensal;
            t.ValorMoraJuros = 3;
            t.EspecieDoc = u"DSI"_qs;
        }
        // The write-off is the title that must produce no message record, which fixes the line
        // indexes used below.
        if (i == 1) t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        if (i == 2) {
            t.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
            t.OcorrenciaOriginal.ComplementoOutrosDados = TCompCarteiraCobranca;
        }
    });
    // Expected order: header, the three details, the message record of the third title, trailer.
    // That is why l[1] to l[3] are the titles and l[4] starts with 2.
    const QStringList l = GerarLinhasRemessaFixas(boleto);
    // An ASSERT, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(l.size(), 6);
    const QString& d1 = l[1];
    EXPECT_EQ(d1.mid(1, 1), u"A");      // an empty modality is registered collection
    EXPECT_EQ(d1.mid(156, 4), u"0000"); // protest two days after: none
    // The last two digits are the days after the due date. The same title has both dates set, and
    // the protest field stays at zero while this one is filled.
    EXPECT_EQ(d1.mid(192, 4), u"0603"); // negativation three days after
    // mid counts from 0, so this is position 93 of the line. 5.00 / 200.00 is 2.5%, written with
    // two decimals as 0250.
    EXPECT_EQ(d1.mid(92, 4), u"0250");  // 5.00 of 200.00
    EXPECT_EQ(d1.mid(18, 1), u"B");
    // The rate is what is written, not money: 3 / 30 = 0.10 percent a day, with two decimals, goes
    // out as 10. As an amount on 200.00 it would have been 0.20.
    EXPECT_EQ(d1.mid(160, 13), u"0000000000010"); // 3% a month: 0.10 a day
    EXPECT_EQ(d1.mid(148, 1), u"J");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoMora(), u"B");
    EXPECT_EQ(l[2].mid(108, 2), u"02");
    EXPECT_EQ(l[3].mid(108, 2), u"31");
    // The complement goes out as a letter of its own beside command 31; here TCompCarteiraCobranca
    // gives F.
    EXPECT_EQ(l[3].mid(70, 1), u"F");
    EXPECT_TRUE(l[4].startsWith(u'2')); // messages go with every command but the write-off
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), 400);
}

TEST(SicrediRemessa, Cnab240WithAndWithoutPix) {
    for (const bool pix : {false, true}) {
        SCOPED_TRACE(pix);
        TVizeBoleto boleto;
        PrepararRemessaSicredi(boleto, u"1"_qs);
        // Has to follow the preparation, which sets CNAB 400.
        boleto.LayoutRemessa = c240;
        if (pix) boleto.Cedente().PIX.Chave = u"pix@ribeira.com.br"_qs;
        PreencherTitulosPadrao(boleto, [pix](TVizeTitulo& t, int i) {
            // In the Pix pass just the first title carries a QR code, so the reference file covers
            // titles with and without one under a beneficiary that has a key.
            if (pix && i == 0) {
                auto qr = std::make_unique<TVizeBoletoPIXQRCode>();
                qr->txId = u"TX0001"_qs;
                qr->emv = u"00020101"_qs;
                t.SetQrCode(std::move(qr));
            }
        });
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              pix ? u"collection/banks/sicredi/golden/sicredi240_pix.rem"_qs
                                  : u"collection/banks/sicredi/golden/sicredi240.rem"_qs);
    }
}

TEST(SicrediRemessa, Cnab240ProtestAndNegativationCodes) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararRemessaSicredi(boleto, u"1"_qs);
    boleto.LayoutRemessa = c240;
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        // Cleared first, so a protest term brought by the standard title can't mix with the dates
        // set below.
        t.SetDiasDeProtesto(0);
        if (i == 0) t.SetDataProtesto(t.Vencimento().addDays(1));
        if (i == 1) t.SetDataNegativacao(t.Vencimento().addDays(2));
        if (i == 2) {
            t.SetDataNegativacao(t.Vencimento().addDays(7));
            t.OcorrenciaOriginal.Tipo = toRemessaExcluirNegativacaoSerasa;
        }
    });
    // One entry may hold several records joined by CR LF. Joining and splitting again leaves one
    // record per item, so the indexes count real lines.
    const QStringList l = GerarLinhasRemessaFixas(boleto).join(u"\r\n"_qs).split(u"\r\n"_qs);
    // Two headers, three records for each of the three titles and two trailers: 2 + 9 + 2 = 13.
    // The first record of each title is therefore at 2, 5 and 8.
    ASSERT_EQ(l.size(), 13);
    // One character of code followed by two of days: protest one day after the due date gives 1
    // and 01.
    EXPECT_EQ(l[2].mid(220, 3), u"101");
    // A negativation two days after the due date gives no term: code 3 with 00 days.
    EXPECT_EQ(l[5].mid(220, 3), u"300");
    // Here the title asks for the exclusion, so the code is 9, and the seven days are still
    // written.
    EXPECT_EQ(l[8].mid(220, 3), u"907");
    EXPECT_EQ(l[8].mid(15, 2), u"75");
    // Sequence inside the batch, which starts at 1 on l[2]: the third title opens at 1 + 2 x 3 =
    // 7.
    EXPECT_EQ(l[8].mid(8, 5), u"00007");
    // The batch trailer counts its own header and itself: nine title records plus two, without the
    // file's header and trailer.
    EXPECT_EQ(l[11].mid(17, 6), u"000011");
}

// Returns: the outside CNAB 240 file read in place, foreign files and motives.

QString FalhaSicredi(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nada)");
}

void LerSicredi240(TVizeBoleto& boleto) {
    QFile arquivo(SharedFile(u"oracles/banks/files/brcobranca/arquivos/CNAB240SICREDI.CRT"_qs));
    // ASSERT needs a function returning void, which is why the boleto is filled by reference. A
    // failure returns from this function alone: the caller carries on with a boleto that was not
    // read.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&arquivo);
}

TEST(SicrediRetorno, OutsideCnab240File) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    boleto.LayoutRemessa = c240;
    // Makes the reader take the beneficiary from the file. FullNossoNumeroAndForeignFiles reads
    // the same file without it and is refused over agency and account.
    boleto.LeCedenteRetorno = true;
    LerSicredi240(boleto);
    const TVizeCedente& c = boleto.Cedente();
    EXPECT_EQ(c.Agencia(), u"0390");
    EXPECT_EQ(c.CodigoCedente, u"04346");
    // Compares from the right, since the file pads the account with zeros and the width kept by
    // Conta is not what matters here.
    EXPECT_TRUE(u"0000000041468"_qs.endsWith(OnlyNumber(c.Conta()) + c.ContaDigito));
    EXPECT_EQ(c.ContaDigito, u"8");
    EXPECT_EQ(c.Nome, u"EMPRESALTDA ME");
    EXPECT_EQ(c.CNPJCPF(), QString()); // the sample's CNPJ fails its digits: not taken
    EXPECT_EQ(boleto.NumeroArquivo, 5);
    EXPECT_EQ(boleto.DataArquivo, QDate(2017, 4, 7));
    // Reading works with nine characters, as the titles below show; the layout must return to five
    // or the next remittance would be built with the wrong width.
    EXPECT_EQ(boleto.Banco().BancoClass()->TamanhoMaximoNossoNum(), 5); // back to its width

    const auto& t = boleto.ListadeBoletos();
    ASSERT_EQ(t.Count(), 2);
    boleto.LerNossoNumeroCompleto = false;
    EXPECT_EQ(t[0]->NossoNumero(), u"017200059"); // without its digit, at the reading width
    EXPECT_EQ(t[0]->Carteira(), u"1");
    EXPECT_EQ(t[0]->Vencimento(), QDate(2017, 4, 13));
    EXPECT_DOUBLE_EQ(t[0]->ValorDocumento(), 9.95);
    EXPECT_EQ(t[0]->OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(t[0]->DataOcorrencia, QDate(2017, 4, 6));
    EXPECT_EQ(t[0]->DataCredito, QDate(2017, 4, 6)); // blank credit date: the occurrence date
    EXPECT_DOUBLE_EQ(t[0]->ValorRecebido, 0);
    EXPECT_DOUBLE_EQ(t[0]->ValorDespesaCobranca, 0);
    EXPECT_EQ(t[0]->SeuNumero, u"8457");
    EXPECT_EQ(t[0]->Frio().Sacado.Pessoa, pFisica);
    EXPECT_EQ(t[0]->Frio().Sacado.CNPJCPF, u"44952927838");
    EXPECT_EQ(t[0]->Frio().Sacado.NomeSacado, u"SURFISTAO MEDINA");
    EXPECT_EQ(t[0]->MotivoRejeicaoComando, QStringList{u"A4"_qs});
    EXPECT_EQ(t[0]->DescricaoMotivoRejeicaoComando, QStringList{u"A4 - Sacado DDA"_qs});
    EXPECT_EQ(t[1]->OcorrenciaOriginal.Tipo, toRetornoDebitoTarifas);
    EXPECT_DOUBLE_EQ(t[1]->ValorDespesaCobranca, 3.80);
    // The motive text depends on the occurrence: 05 is looked up among the charges because this
    // title is a charge entry.
    EXPECT_EQ(t[1]->DescricaoMotivoRejeicaoComando, QStringList{u"05 - Tarifa de outras instruções"_qs});
}

TEST(SicrediRetorno, FullNossoNumeroAndForeignFiles) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    boleto.LayoutRemessa = c240;
    boleto.LeCedenteRetorno = true;
    boleto.LerNossoNumeroCompleto = true;
    LerSicredi240(boleto);
    // Same title as in the previous test: year 17, then 2, 00059 and the digit 5. Without the
    // digit it is read as 017200059, filled with a zero to keep nine characters.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"172000595");

    TVizeBoleto outro;
    outro.Banco().SetTipoCobranca(cobSicred);
    outro.LayoutRemessa = c240;
    PreencherCedentePadrao(outro);
    // The standard beneficiary has agency 1234, so the file's 0390 must be refused instead of
    // replacing it.
    EXPECT_EQ(FalhaSicredi([&] { LerSicredi240(outro); }),
              u"Agencia: 0390 \\ Conta: 04346 do arquivo não correspondem aos dados do Cedente!");
    EXPECT_EQ(outro.Cedente().Agencia(), u"1234");
    // The width has to come back to five even when the read ends in an exception.
    EXPECT_EQ(outro.Banco().BancoClass()->TamanhoMaximoNossoNum(), 5);

    outro.NomeArqRetorno = u"ret.crt"_qs;
    // The first line opens with 001 instead of 748, which is enough for the refusal; the other two
    // lines can stay empty.
    QStringList estranho{u"00100000"_qs, QString(), QString()};
    EXPECT_EQ(FalhaSicredi([&] { outro.Banco().BancoClass()->LerRetorno240(estranho); }),
              u"\"ret.crt\" não é um arquivo de retorno do(a) SICREDI");
}

// A lone digit is padded, so "1" is described as 01. Unknown numbers fall back to a general text
// that differs between the layouts, while the unknown "Z9" gives an empty one. The same 09 reads
// differently for a settlement and for a write-off.
TEST(SicrediRetorno, MotiveTexts) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    const struct {
        TVizeLayoutRemessa layout;
        TVizeTipoOcorrencia tipo;
        const char* codigo;
        const char* texto;
    } casos[] = {
        {c240, toRetornoLiquidado, "61", "61 - Liquidação PIX "},
        {c240, toRetornoLiquidado, "09", "09 - Outros motivos"},
        {c240, toRetornoBaixado, "09", "09 - Comandada banco"},
        {c240, toRetornoRegistroRecusado, "1", "01 - Código do banco inválido"},
        {c240, toRetornoRegistroRecusado, "77", "77 - Outros motivos"},
        {c240, toRetornoRegistroRecusado, "Z9", ""},
        {c240, toRetornoDebitoTarifas, "S5", "S5 - Tarifa de Exclusão Negativação"},
        {c240, toRetornoTituloEmSer, "3", "03 - Outros motivos"},
        {c400, toRetornoBaixaRejeitada, "1", "01 - Outros Motivos"},
        {c400, toRetornoBaixaRejeitada, "C6", "C6-Título já liquidado"},
        {c400, toRetornoLiquidado, "XB", "XB-Pago com cheque - bloqueado 144 horas"},
        {c400, toRetornoRegistroConfirmado, "00", "00-Ocorrência aceita, entrada confirmada"},
        {c400, toRetornoEntradaNegativacaoRejeitada, "S1",
         "S1 – Rejeitado pela empresa de negativação parceira."},
        {c400, toRetornoEntradaNegativacaoRejeitada, "7", "07 - Motivos não identificados"},
        {c400, toRetornoTituloEmSer, "5", "05 - Motivos não identificados"},
        {c400, toRetornoRecebimentoInstrucaoProtestar, "A", "A-Aceito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        boleto.LayoutRemessa = c.layout;
        // The codes are plain ASCII, but the expected texts have accents and must be decoded as
        // UTF-8.
        EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(c.tipo, QString::fromLatin1(c.codigo)),
                  QString::fromUtf8(c.texto));
    }
}

TEST(SicrediRetorno, Cnab400FromPublishedPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSicred);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    // Differs from the 12345 in the file, so the first read must be refused; the checks after it
    // confirm that neither the code nor the width was changed.
    boleto.Cedente().CodigoCedente = u"99999"_qs;
    EXPECT_EQ(FalhaSicredi(
                  [&] { LerRetornoArquivo(boleto, u"collection/banks/sicredi/fixtures/sicredi400.ret"_qs); }),
              u"Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"99999");
    EXPECT_EQ(boleto.Banco().BancoClass()->TamanhoMaximoNossoNum(), 5);

    // The same boleto is used again with the matching code, which also shows that the refused read
    // left it usable.
    boleto.Cedente().CodigoCedente = u"12345"_qs;
    boleto.LerNossoNumeroCompleto = true;
    LerRetornoArquivo(boleto, u"collection/banks/sicredi/fixtures/sicredi400.ret"_qs);
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(OnlyNumber(boleto.Cedente().CNPJCPF()), u"52998224725");
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 10));
    const auto& t = boleto.ListadeBoletos();
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t[0]->NossoNumero().size(), 9);
    EXPECT_EQ(t[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // Kept at its ten characters with the trailing blanks, unlike fields that arrive trimmed.
    EXPECT_EQ(t[0]->SeuNumero, u"1001      ");
    EXPECT_EQ(t[0]->Vencimento(), QDate(2025, 4, 15));
    EXPECT_EQ(t[0]->EspecieDoc, u"NP");
    EXPECT_DOUBLE_EQ(t[0]->ValorDespesaCobranca, 1.50);
    EXPECT_DOUBLE_EQ(t[0]->ValorRecebido, 151.50);
    EXPECT_DOUBLE_EQ(t[0]->ValorMoraJuros, 1.50);
    EXPECT_EQ(t[0]->DataCredito, QDate(2025, 4, 16));
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(t[0]->MotivoRejeicaoComando, (QStringList{u"00"_qs, u"A8"_qs}));
    EXPECT_EQ(t[0]->DescricaoMotivoRejeicaoComando.value(0), u"00-Ocorrência aceita, liquidação normal");
    EXPECT_EQ(t[1]->MotivoRejeicaoComando, QStringList{u"A"_qs});
    // Spelled with blanks around the dash. MotiveTexts expects "A-Aceito" when a protest
    // instruction is looked up directly, so the two spellings are not interchangeable.
    EXPECT_EQ(t[1]->DescricaoMotivoRejeicaoComando, QStringList{u"A - Aceito"_qs});
    EXPECT_EQ(t[2]->Carteira(), u"3");
    EXPECT_FALSE(t[2]->Vencimento().isValid()); // other carteiras carry no due date
    EXPECT_EQ(t[2]->MotivoRejeicaoComando, QStringList{u"C6"_qs});
    EXPECT_EQ(t[2]->DescricaoMotivoRejeicaoComando, QStringList{u"C6-Título já liquidado"_qs});
    // Stops the test before the pointer is dereferenced below.
    ASSERT_NE(t[2]->QrCode(), nullptr);
    EXPECT_EQ(t[2]->QrCode()->txId.trimmed(), u"TXID3");
    EXPECT_EQ(t[2]->QrCode()->url.trimmed(), u"pix.exemplo/loc/3");
    EXPECT_TRUE(t[2]->QrCode()->emv.startsWith(u"000201EMV3"));
}

} // namespace
} // namespace qelt::test::boleto
