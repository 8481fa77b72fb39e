// Banese: both remittances against the references of gerar_referencias.py, the CNAB 240
// counters, both returns and the code tables.
#include "PreparoCodigoBarras.h"
#include "collection/HarnessCNAB.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararBaneseCNAB(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobBanese);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"12"_qs);
    boleto.Cedente().SetConta(u"345678"_qs);
    boleto.Cedente().ContaDigito = u"9"_qs;
}

TEST(BaneseCNAB, RemittancesMatchThePublishedLayout) {
    for (const TVizeLayoutRemessa layout : {c400, c240}) {
        TVizeBoleto boleto;
        PrepararBaneseCNAB(boleto, layout);
        PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              layout == c400 ? "collection/banks/banese/golden/banese400.rem"
                                             : "collection/banks/banese/golden/banese240.rem");
    }
}

TEST(BaneseCNAB, SecondRemittanceStartsItsCountersAgain) {
    TVizeBoleto boleto;
    PrepararBaneseCNAB(boleto, c240);
    PreencherTitulosPadrao(boleto);
    boleto.ListadeBoletos()[0]->DataBaixa = boleto.ListadeBoletos()[0]->Vencimento().addDays(10);
    boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo = toRemessaBaixar;
    const QStringList primeira = GerarLinhasRemessaFixas(boleto);
    const QStringList segunda = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(primeira, segunda);
    ASSERT_EQ(segunda.size(), 13);
    // The three segments of the k-th title carry k; the command is 01 for every title.
    for (int i = 2; i <= 10; ++i) {
        EXPECT_EQ(segunda[i].mid(8, 5), CampoZ((i - 2) / 3 + 1, 5));
        EXPECT_EQ(segunda[i].mid(15, 2), u"01");
    }
    EXPECT_EQ(segunda[2].mid(223, 4), u"1010");
    EXPECT_EQ(segunda[11].mid(17, 12), u"000011000003");
}

// A file refused half-way leaves no count behind for the next one.
TEST(BaneseCNAB, RefusedRemittanceLeavesNoCounters) {
    TVizeBoleto boleto, limpo;
    PrepararBaneseCNAB(boleto, c240);
    PrepararBaneseCNAB(limpo, c240);
    PreencherTitulosPadrao(boleto);
    PreencherTitulosPadrao(limpo);
    TVizeTitulo& segundo = *boleto.ListadeBoletos()[1];
    segundo.DataBaixa = segundo.Vencimento().addDays(1500); // past the 3 digits of the days
    EXPECT_THROW(GerarLinhasRemessaFixas(boleto), EVizeBoleto);
    segundo.DataBaixa = QDate();
    EXPECT_EQ(GerarLinhasRemessaFixas(boleto), GerarLinhasRemessaFixas(limpo));
}

QString Linha(int largura, std::initializer_list<std::pair<int, QString>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, texto.size(), texto);
    return linha;
}

void LerBanese(TVizeBoleto& boleto, const QStringList& linhas) {
    QBuffer buffer;
    buffer.setData((linhas.join(u"\r\n"_qs) + u"\r\n"_qs).toLatin1());
    buffer.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = u"RET.TXT"_qs;
    boleto.LerRetorno(&buffer);
}

QStringList RetornoBanese400(const QString& cnpj = u"11222333000181"_qs) {
    return {
        Linha(400, {{1, u"02RETORNO01COBRANCA"_qs},
                    {27, u"00000345678"_qs},
                    {47, u"COMERCIO RIBEIRA"_qs},
                    {77, u"047BANESE"_qs},
                    {95, u"120325"_qs},
                    {395, u"000001"_qs}}),
        Linha(400, {{1, u"102"_qs + cnpj + u"00000345678"_qs},
                    {38, u"1001"_qs},
                    {63, u"00000012"_qs},
                    {83, u"04"_qs},
                    {108, u"106060325NF1001"_qs},
                    {147, u"150425"_qs},
                    {156, u"0000015000"_qs},
                    {174, u"22"_qs},
                    {176, u"0000000000250"_qs},
                    {254, u"0000000015000"_qs},
                    {378, u"  48    "_qs},
                    {395, u"000002"_qs}}),
        Linha(400, {{1, u"9"_qs}, {395, u"000003"_qs}}),
    };
}

TEST(BaneseCNAB, Return400) {
    TVizeBoleto boleto;
    PrepararBaneseCNAB(boleto, c400);
    LerBanese(boleto, RetornoBanese400());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), u"000000012");
    EXPECT_EQ(t.Carteira(), u"01");
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 3, 6));
    EXPECT_EQ(t.DataCredito, QDate(2025, 3, 6));
    EXPECT_EQ(t.DataBaixa, QDate(2025, 3, 6));
    EXPECT_EQ(t.NumeroDocumento.trimmed(), u"NF1001");
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 15));
    EXPECT_EQ(t.ValorDocumento(), 150.0);
    EXPECT_EQ(t.ValorRecebido, 150.0);
    EXPECT_EQ(t.ValorDespesaCobranca, 2.5);
    EXPECT_EQ(t.EspecieDoc, u"NP");
    EXPECT_EQ(t.CodigoLiquidacao, u"04");
    // Blank motives are kept as 00 and get no text.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"00"_qs, u"48"_qs, u"00"_qs, u"00"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList({u"48 - Outros Motivos"_qs}));
    EXPECT_EQ(boleto.Cedente().Nome, u"COMERCIO RIBEIRA");

    TVizeBoleto outroDocumento;
    PrepararBaneseCNAB(outroDocumento, c400);
    TVizeBoleto outraConta;
    PrepararBaneseCNAB(outraConta, c400);
    outraConta.Cedente().SetConta(u"345679"_qs);
    for (auto [b, linhas, mensagem] :
         {std::tuple{&outroDocumento, RetornoBanese400(u"11444777000161"_qs),
                     u"CNPJ\\CPF do arquivo inválido"_qs},
          std::tuple{&outraConta, RetornoBanese400(), u"Agencia\\Conta do arquivo inválido"_qs}}) {
        try {
            LerBanese(*b, linhas);
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
}

QStringList RetornoBanese240(const QString& seuNumero) {
    return {
        Linha(240, {{1, u"04700000"_qs},
                    {18, u"211222333000181"_qs},
                    {53, u"00012 345679"_qs},
                    {73, u"COMERCIO RIBEIRA"_qs},
                    {143, u"210032025102030000042"_qs}}),
        Linha(240, {{1, u"04700011T01"_qs}, {18, u"2011222333000181"_qs}, {192, u"1203202513032025"_qs}}),
        Linha(240, {{1, u"0470001300001W 02"_qs}, {29, u"09"_qs}}),
        Linha(240, {{1, u"0470001300001T 06"_qs},
                    {40, u"01000000012"_qs},
                    {59, u"NF1001"_qs},
                    {74, u"15042025000000000015000000"_qs},
                    {100, u"00123"_qs},
                    {106, seuNumero},
                    {149, u"JOSE DA SILVA"_qs},
                    {199, u"000000000000250"_qs},
                    {214, u"0601"_qs}}),
        Linha(240, {{1, u"0470001300002U 06"_qs},
                    {78, u"000000000015000000000000014750"_qs},
                    {138, u"1404202515042025"_qs}}),
        Linha(240, {{1, u"0470001300003T 03"_qs},
                    {42, u"000000013"_qs},
                    {74, u"00000000"_qs},
                    {106, u"1003"_qs},
                    {214, u"48"_qs}}),
        Linha(240, {{1, u"0470001300004W 03"_qs}, {29, u"16"_qs}}),
        Linha(240, {{1, u"04700015"_qs}}),
        Linha(240, {{1, u"04799999"_qs}, {18, u"000001000009"_qs}}),
    };
}

TEST(BaneseCNAB, Return240WithSegmentsTUAndW) {
    TVizeBoleto boleto;
    PrepararBaneseCNAB(boleto, c240);
    boleto.Cedente().CodigoCedente = u"345679"_qs;
    LerBanese(boleto, RetornoBanese240(u"0000000"_qs));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 13));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.Carteira(), u"01");
    EXPECT_EQ(t.NossoNumero(), u"000000012");
    // A company number of zeros takes the nosso número.
    EXPECT_EQ(t.SeuNumero, u"000000012");
    EXPECT_EQ(t.NumeroDocumento, u"000000012");
    EXPECT_EQ(t.Liquidacao.Banco, 104);
    EXPECT_EQ(t.Liquidacao.Agencia, u"00123");
    EXPECT_EQ(t.CodigoLiquidacao, u"06");
    EXPECT_EQ(t.CodigoLiquidacaoDescricao, u"Internet Banking");
    EXPECT_EQ(t.Liquidacao.FormaPagto, u"Dinheiro");
    EXPECT_EQ(t.ValorPago, 150.0);
    EXPECT_EQ(t.ValorRecebido, 147.5);
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 4, 14));
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 15));
    EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty()); // the W before the first T is ignored
    TVizeTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_FALSE(recusado.Vencimento().isValid());
    EXPECT_EQ(recusado.SeuNumero, u"1003");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({u"48"_qs, u"16"_qs}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({u"CEP INVALIDO"_qs, u"DATA DE VENCIMENTO INVALIDA"_qs}));

    TVizeBoleto outro;
    PrepararBaneseCNAB(outro, c240);
    outro.Cedente().CodigoCedente = u"111"_qs;
    EXPECT_THROW(LerBanese(outro, RetornoBanese240(u"1001"_qs)), EVizeBoleto);
}

TEST(BaneseCNAB, NonDigitInTheKeyStops) {
    TVizeBoleto boleto;
    PrepararBaneseCNAB(boleto, c400);
    boleto.Cedente().SetAgencia(u"1A"_qs);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetNossoNumero(u"1"_qs);
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t);
        FAIL() << "a letter in the key";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'A' não é um número inteiro válido");
    }
}

TEST(BaneseCNAB, CodeTables) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBanese);
    TVizeBanco& b = boleto.Banco();
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), u"29");
    EXPECT_EQ(b.CodOcorrenciaToTipo(35), toRetornoDesagendamentoDebitoAutomatico);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOcorrenciasDoSacado), u"29-Ocorrência do Sacado");
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), u"02");
    EXPECT_EQ(b.CodOcorrenciaToTipo(35), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipo(98), toRetornoProtestado);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Liquidação");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 14), u"PROTESTADO");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 3), u"03 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 63),
              u"ENTRADA TITULO JA CADASTRADO");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoTarifaOcorrencias, 20),
              u"TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, 1), u"");
    for (int motivo = 1; motivo <= 68; ++motivo)
        EXPECT_FALSE(
            b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo).endsWith(u"Outros Motivos"));
}

} // namespace
} // namespace qelt::test::boleto
