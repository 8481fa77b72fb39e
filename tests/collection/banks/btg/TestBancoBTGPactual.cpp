// BTG Pactual: the CNAB 240 remittance against the reference built from the published
// positions, the published bar code, the counters of a file, the tables and the outside return.
#include "PreparoCodigoBarras.h"
#include "collection/banks/btg/BancoBTGPactual.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararBTG(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBTGPactual);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(
        boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); },
        [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
}

const TRegistroPreparoCodigoBarras preparoBTG(cobBTGPactual, PrepararBTG);

TEST(BancoBTGPactual, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararBTG(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/btg/golden/btg240.rem");
    // The same layout object writes the same file again: the counts start over.
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/btg/golden/btg240.rem");
}

TEST(BancoBTGPactual, CountsStartAtZeroAfterAFailedRemittance) {
    TVizeBoleto boleto;
    PrepararBTG(boleto);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    layout.GerarRegistroHeader240(1);
    layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[0]); // abandoned before its trailer
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(linhas[2].mid(8, 5), u"00001");
    EXPECT_EQ(linhas[linhas.size() - 2].mid(17, 6), u"000010");
    EXPECT_EQ(linhas[linhas.size() - 2].mid(29, 17), u"00000000000259557");
}

// The discount's code and date in segment P: a date only with an amount to give.
TEST(BancoBTGPactual, DiscountDateOnlyWithItsAmount) {
    struct TCaso {
        double valor;
        QDate data;
        TVizeTipoDesconto tipo;
        const char16_t* esperado;
    };
    const QDate dia(2025, 4, 1);
    const TCaso casos[] = {
        {2, dia, tdValorFixoAteDataInformada, u"101042025"},
        {2, dia, tdPercentualAteDataInformada, u"201042025"},
        {2, QDate(), tdValorFixoAteDataInformada, u"300000000"},
        {0, dia, tdValorFixoAteDataInformada, u"000000000"},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararBTG(boleto);
        TVizeTitulo& t = *boleto.ListadeBoletos()[0];
        t.ValorDesconto = c.valor;
        t.DataDesconto = c.data;
        t.TipoDesconto = c.tipo;
        EXPECT_EQ(GerarLinhasRemessaFixas(boleto)[2].mid(141, 9), QStringView(c.esperado));
    }
}

TEST(BancoBTGPactual, AnotherInscriptionKindIsBlankAtItsWidth) {
    TVizeBoleto boleto;
    PrepararBTG(boleto);
    boleto.Cedente().SetTipoInscricao(pOutras);
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(linhas[0].size(), 240);
    EXPECT_EQ(linhas[0].mid(17, 1), u" ");
    EXPECT_EQ(linhas[1].mid(17, 1), u" ");
}

TEST(BancoBTGPactual, SegmentSHoldsMessagesThreeToSeven) {
    TVizeBoleto boleto;
    PrepararBTG(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.Mensagem = QStringList{u"um"_qs, u"dois"_qs, u"três"_qs};
    t.EspecieDoc = u"dmi"_qs;
    t.SetCodigoMora(u"1"_qs);
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(linhas[2].mid(106, 2), u"03");
    EXPECT_EQ(linhas[4].mid(13, 1), u"R");
    EXPECT_EQ(linhas[4].mid(65, 24), u"000000000000000000000000"); // no fine: code 0, zeros
    EXPECT_EQ(linhas[5].mid(13, 5), u"S 012");
    EXPECT_EQ(linhas[5].mid(18, 200), u"tres"_qs + QString(196, u' '));
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
}

TEST(BancoBTGPactual, PublishedBarCodeAndNossoNumero) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBTGPactual);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"0050"_qs);
    boleto.Cedente().SetConta(u"0388685"_qs);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"1"_qs);
    t.SetNossoNumero(u"6380"_qs);
    t.SetVencimento(QDate(2021, 12, 11));
    t.SetValorDocumento(200.00);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo, u"20895883100000200000050010000000638003886850");
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"20890.05009 10000.000637 80038.868503 5 88310000020000");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"001/00000006380-4");
    // Remainder 1 gives P; a carteira that is not a number has no nosso número to print.
    t.SetNossoNumero(u"7"_qs);
    const QString digito = boleto.Banco().CalcularDigitoVerificador(&t);
    EXPECT_TRUE(digito.size() == 1);
    t.SetCarteira(u"AB"_qs);
    EXPECT_THROW(boleto.Banco().MontarCampoNossoNumero(&t), qelt::Exception);
}

TEST(BancoBTGPactual, CodeTablesAndRefusedCNAB400) {
    TVizeBoleto boleto;
    PrepararBTG(boleto);
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"");
    EXPECT_EQ(b.CodOcorrenciaToTipo(0), toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodOcorrenciaToTipo(62), toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloSustadoJudicialmente), u"63");
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // Both codes of the type are the bank's own; a code it lists nowhere is kept as unknown.
    EXPECT_TRUE(b.BancoClass()->CodOcorrenciaConhecido(62));
    EXPECT_FALSE(b.BancoClass()->CodOcorrenciaConhecido(99));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06 – Liquidação");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 90), u"XX-Outros motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), u"01-Código do Banco Inválido");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 20), u"");
    boleto.LayoutRemessa = c400;
    try {
        GerarLinhasRemessaFixas(boleto);
        FAIL() << "a CNAB 400 remittance";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout CNAB400 deste banco.");
    }
}

TEST(BancoBTGPactual, OutsideReturnReadsItsTitles) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBTGPactual);
    boleto.LeCedenteRetorno = true;
    // The published sample's trailer counts 1 record for its 8 lines, its lot trailer 1 record
    // and 1 title of 800.00 for a lot of 6 records and 2 titles of 800.00 (its amounts written
    // 15 digits wide and 2 blanks where 17 digits belong), and its fee (segment T) and "outros créditos"
    // (segment U) are 13 digits and 2 blanks: as it stands it is refused; with those mended,
    // its titles are read.
    QFile original(SharedFile(u"oracles/banks/files/laravel-boleto/cnab240/btg.ret"_qs));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray dados = original.readAll();
    QBuffer arquivo(&dados);
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&arquivo), EVizeBoleto);
    arquivo.close();
    const qsizetype trailer = dados.lastIndexOf("\n20899999") + 1;
    ASSERT_EQ(dados.mid(trailer + 23, 6), "000001");
    dados.replace(trailer + 23, 6, "000008");
    const qsizetype lote = dados.lastIndexOf("\n20800015") + 1;
    dados.replace(lote + 17, 98,
                  "000006"
                  "000002"
                  "00000000000160000"
                  "000000"
                  "00000000000000000"
                  "000000"
                  "00000000000000000"
                  "000000"
                  "00000000000000000");
    for (const auto& [segmento, pos] : {std::pair{"\n2080001300001T", 199},
                                        {"\n2080001300003T", 199},
                                        {"\n2080001300002U", 123},
                                        {"\n2080001300004U", 123}}) {
        const qsizetype inicio = dados.indexOf(segmento) + 1;
        ASSERT_EQ(dados.mid(inicio + pos - 1, 15), "0000000000000  ") << segmento;
        dados.replace(inicio + pos - 1, 15, "000000000000000");
    }
    arquivo.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&arquivo);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    const TVizeTitulo& entrada = *boleto.ListadeBoletos()[0];
    const TVizeTitulo& pago = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(entrada.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(entrada.Vencimento(), QDate(2021, 6, 15));
    // Segment T: carteira code at 58 (one character, "1", kept in the layout's two places, not
    // "11"), document number at 59-73 (not into the due date).
    EXPECT_EQ(entrada.Carteira(), u"01");
    EXPECT_EQ(entrada.NumeroDocumento, u"196/1-1        ");
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), u"196/1-1");
    EXPECT_DOUBLE_EQ(entrada.ValorDocumento(), 800.00);
    EXPECT_DOUBLE_EQ(pago.ValorRecebido, 800.00);
    EXPECT_EQ(pago.DataOcorrencia, QDate(2021, 6, 15));
    EXPECT_EQ(boleto.Cedente().Nome, u"EMPRESA CEDENTE");
}

} // namespace
} // namespace qelt::test::boleto
