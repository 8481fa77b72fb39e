// Banco da Amazônia: nosso número by convênio and carteira, check digit and bar code, the
// CNAB 240 remittance, the refused CNAB 400 remittance, file names and the returns.
#include "collection/HarnessCNAB.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararAmazonia(TVizeBoleto& boleto, const QString& convenio = u"4821"_qs) {
    boleto.Banco().SetTipoCobranca(cobBancoDaAmazonia);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"123"_qs);
    boleto.Cedente().Convenio = convenio;
}

TVizeTitulo& TituloAmazonia(TVizeBoleto& boleto, const QString& carteira, const QString& nosso) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    t.NumeroDocumento = u"NF1001"_qs;
    t.DataDocumento = QDate(2025, 3, 10);
    return t;
}

// A line of the given width with the texts at their 1-based positions.
QString LinhaAmazonia(int largura, std::initializer_list<std::pair<int, const char*>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return linha;
}

TEST(BancoAmazonia, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"002"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/amazonia/golden/amazonia240.rem");
}

TEST(BancoAmazonia, NossoNumeroWidthAndPrintedField) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    TVizeTitulo& t = TituloAmazonia(boleto, u"2"_qs, u"8"_qs);
    EXPECT_EQ(t.Carteira(), u"002");
    EXPECT_EQ(t.NossoNumero().size(), 16);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"0000000000000008.0");
    boleto.Cedente().Convenio = u"7654321"_qs;
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(u"002"_qs), 10);
    t.SetNossoNumero(u"8"_qs);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"0000000008");
    t.SetCarteira(u"001"_qs);
    t.SetNossoNumero(u"8"_qs);
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(u"001"_qs), 20);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00000000000000000008");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"123-5 / 67890-1");
    boleto.Cedente().Convenio.clear();
    try {
        boleto.Banco().CalcularTamMaximoNossoNumero(u"002"_qs);
        FAIL() << "no convênio";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco da Amazonia requer que o número do convênio seja informado.");
    }
}

TEST(BancoAmazonia, CheckDigitUsesTheFirstElevenPositions) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    // Carteira 001 (20 digits): "8" first weighs 7: 56, remainder 1, "X".
    TVizeTitulo& t = TituloAmazonia(boleto, u"001"_qs, u"80000000000000000000"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"X");
    t.SetNossoNumero(u"11000000000000000000"_qs); // 7 + 8 = 15, remainder 4
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"7");
    t.SetNossoNumero(u"12345678901999999999"_qs); // positions after the eleventh do not count
    const QString digito = boleto.Banco().CalcularDigitoVerificador(&t);
    t.SetNossoNumero(u"12345678901000000000"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), digito);
    // Other carteiras: right-aligned in 16, a short number falls after the eleventh position.
    TVizeTitulo& curto = TituloAmazonia(boleto, u"002"_qs, u"8"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&curto), u"0");
}

TEST(BancoAmazonia, BarCodesOfBothForms) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    TVizeTitulo& t = TituloAmazonia(boleto, u"002"_qs, u"12345"_qs);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo.mid(19), u"1235"
                              u"4821"
                              u"0000000000012345"
                              u"8");
    TVizeTitulo& c001 = TituloAmazonia(boleto, u"001"_qs, u"123456789"_qs);
    const QString codigo001 = CodigoBarrasAnotado(boleto.Banco(), &c001);
    EXPECT_EQ(codigo001.mid(19), u"1235"
                                 u"3456789"
                                 u"150425"
                                 u"00000000");
    EXPECT_EQ(codigo001.left(4), u"0039");
}

TEST(BancoAmazonia, Remittance240Segments) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto, u"7654321"_qs);
    boleto.Homologacao = true;
    TVizeTitulo& a = TituloAmazonia(boleto, u"17"_qs, u"1"_qs);
    a.SetDataProtesto(QDate(2025, 4, 18));
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    TVizeTitulo& b = TituloAmazonia(boleto, u"11"_qs, u"0"_qs);
    b.EspecieDoc = u"NP"_qs;
    b.SetDataProtesto(QDate(2025, 4, 25));
    b.Sacado.NomeSacado = u"José Sá"_qs;
    b.Sacado.CEP = u"12345"_qs;
    const QStringList linhas = LinhasRemessa(boleto);
    ASSERT_EQ(linhas.size(), 10);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(linhas[0].mid(191, 20), u"REMESSA-TESTE       ");
    EXPECT_EQ(linhas[0].mid(163, 3), u"090");
    EXPECT_EQ(linhas[1].mid(13, 3), u"047");
    EXPECT_EQ(linhas[2].mid(8, 6), u"00001P");
    EXPECT_EQ(linhas[7].mid(8, 6), u"00006R");
    // Title 1: carteira 017, nosso número without the digit (7-character convênio).
    EXPECT_EQ(linhas[2].mid(37, 20), u"1"_qs + QString(19, u' '));
    EXPECT_EQ(linhas[2].mid(106, 3), u"02N");
    EXPECT_EQ(a.EspecieDoc, u"02");
    EXPECT_EQ(linhas[2].mid(220, 3), u"203");
    // Title 2: carteira 11 issued by the bank without a nosso número: one zero and a blank digit.
    EXPECT_EQ(linhas[5].mid(37, 20), u"0"_qs + QString(19, u' '));
    EXPECT_EQ(linhas[5].mid(57, 1), u"1");
    EXPECT_EQ(linhas[5].mid(60, 2), u"11");
    EXPECT_EQ(linhas[5].mid(106, 2), u"12");
    EXPECT_EQ(linhas[5].mid(220, 7), u"1102000");
    EXPECT_EQ(linhas[6].mid(33, 40), u"Jose Sa"_qs + QString(33, QChar(32)));
    EXPECT_EQ(linhas[6].mid(128, 8), u"   12345");
    EXPECT_EQ(linhas[8].mid(17, 6), u"000008");
    EXPECT_EQ(linhas[9].mid(23, 6), u"000010");
    EXPECT_EQ(linhas[9].mid(29, 6), u"      ");
}

TEST(BancoAmazonia, CNAB400RemittanceIsRefusedAndFileNames) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    boleto.LayoutRemessa = c400;
    TituloAmazonia(boleto, u"2"_qs, u"1"_qs);
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    try {
        TRelogioFixo relogio;
        boleto.GerarRemessa(1);
        FAIL() << "a CNAB 400 remittance";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNAB 400 não implementado.");
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    QStringList linhas;
    EXPECT_THROW(boleto.Banco().BancoClass()->GerarRegistroHeader400(1, linhas), qelt::Exception);

    boleto.LayoutRemessa = c240;
    TRelogioFixo relogio;
    const QString primeiro = boleto.GerarRemessa(1);
    EXPECT_EQ(primeiro, QDir(pasta.path()).filePath(u"VAN_AMZ202503100000123456_CNAB240REM.001"_qs));
    EXPECT_EQ(boleto.GerarRemessa(2),
              QDir(pasta.path()).filePath(u"VAN_AMZ202503100000123456_CNAB240REM.002"_qs));
    boleto.NomeArqRemessa = u"amz.rem"_qs;
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), QDir(pasta.path()).filePath(u"amz.rem"_qs));
}

QStringList Retorno400Amazonia(bool convenio7) {
    QStringList linhas;
    linhas << LinhaAmazonia(400, {{1, "02RETORNO01COBRANCA"},
                                  {27, "01235"},
                                  {32, " 0067890"},
                                  {40, "1"},
                                  {41, "004821"},
                                  {47, "COMERCIO DE PECAS RIBEIRA LTDA"},
                                  {77, "003"},
                                  {95, "110325"},
                                  {101, "0000045"},
                                  {150, "7654321"}});
    const char* tipo = convenio7 ? "7" : "1";
    auto detalhe = [&](const char* seu, const char* ocorrencia, const char* motivo, const char* nosso) {
        QString l = LinhaAmazonia(400, {{1, tipo},
                                        {107, "02"},
                                        {109, ocorrencia},
                                        {111, "160425"},
                                        {117, "NF1001"},
                                        {147, "150425"},
                                        {153, "0000000015000"},
                                        {176, "170425"},
                                        {182, "0000250"},
                                        {254, "0000000015120"},
                                        {395, "000002"}});
        l.replace(convenio7 ? 38 : 37, 4, QString::fromLatin1(seu));
        l.replace(convenio7 ? 86 : 80, 2, QString::fromLatin1(motivo));
        l.replace(convenio7 ? 70 : 62, int(qstrlen(nosso)), QString::fromLatin1(nosso));
        return l;
    };
    linhas << detalhe("1001", "06", "01", convenio7 ? "0000000001" : "00000000001")
           << detalhe("1002", "03", "63", convenio7 ? "0000000002" : "00000000002")
           << LinhaAmazonia(400, {{1, "9"}});
    return linhas;
}

TEST(BancoAmazonia, Return400BothConvenioForms) {
    for (const bool convenio7 : {false, true}) {
        TVizeBoleto boleto;
        PrepararAmazonia(boleto, convenio7 ? u"7654321"_qs : u"4821"_qs);
        boleto.LayoutRemessa = c400;
        QStringList linhas = Retorno400Amazonia(convenio7);
        boleto.Banco().LerRetorno400(linhas);
        SCOPED_TRACE(convenio7);
        EXPECT_EQ(boleto.NumeroArquivo, 45);
        ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
        TVizeTitulo& pago = *boleto.ListadeBoletos()[0];
        EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(pago.CodigoLiquidacao, convenio7 ? u"06" : u"6");
        EXPECT_EQ(pago.CodigoLiquidacaoDescricao, u"06-Liquidação Normal");
        EXPECT_EQ(pago.SeuNumero.trimmed(), u"1001");
        EXPECT_EQ(pago.Carteira(), u"002");
        EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 17));
        EXPECT_EQ(pago.ValorDespesaCobranca, 2.50);
        EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{u"01-Liquidação normal"_qs});
        // Code 03 reads as a refused entry, and its motives have their texts.
        TVizeTitulo& recusado = *boleto.ListadeBoletos()[1];
        EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
        EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{u"63-DV do nosso número inválido"_qs});
        EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 16);
        TVizeTitulo& novo = TituloAmazonia(boleto, u"2"_qs, u"1"_qs);
        EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &novo).size(), 44);
    }
    // Convênio 6: a motive that is not a number stops the reading; the title before it stays.
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    boleto.LayoutRemessa = c400;
    QStringList linhas = Retorno400Amazonia(false);
    linhas[2].replace(80, 2, u"X3"_qs);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "a motive that is not a number";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'X3' não é um número inteiro válido");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 16);
}

TEST(BancoAmazonia, Return240) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    QStringList linhas;
    linhas << LinhaAmazonia(240, {{1, "0030000"},
                                  {8, "0"},
                                  {18, "2"},
                                  {19, "11222333000181"},
                                  {33, "00000000000000004821"},
                                  {73, "COMERCIO DE PECAS RIBEIRA LTDA"},
                                  {143, "2"},
                                  {144, "11032025"},
                                  {158, "000046"}})
           << LinhaAmazonia(240, {{1, "0030001"}, {8, "1"}})
           << LinhaAmazonia(240, {{1, "0030001"}, {8, "3"}, {14, "U"}, {16, "06"}, {78, "000000000099999"}})
           << LinhaAmazonia(240, {{1, "0030001"},
                                  {8, "3"},
                                  {14, "T"},
                                  {16, "03"},
                                  {38, "0000000000000123"},
                                  {58, "2"},
                                  {59, "NF1001"},
                                  {74, "15042025"},
                                  {82, "000000000015000"},
                                  {106, "1001"},
                                  {214, "00  03    "}})
           << LinhaAmazonia(
                  240,
                  {{1, "0030001"}, {8, "3"}, {14, "U"}, {16, "03"}, {138, "11032025"}, {146, "00000000"}})
           << LinhaAmazonia(240, {{1, "0039999"}, {8, "9"}});
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.NumeroArquivo, 46);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"0000000000000123");
    EXPECT_EQ(t.ValorRecebido, 0.0);
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 3, 11));
    EXPECT_FALSE(t.DataCredito.isValid());
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"00"_qs, u"03"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              (QStringList{u""_qs, u"03-Valor dos juros por um dia inválido"_qs}));
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), u"03 – Entrada Rejeitada");
    EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 16);

    boleto.Cedente().SetCNPJCPF(u"11.444.777/0001-61"_qs);
    try {
        boleto.Banco().LerRetorno240(linhas);
        FAIL() << "another beneficiary";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNPJ\\CPF do arquivo inválido");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST(BancoAmazonia, CodeTablesByLayout) {
    TVizeBoleto boleto;
    PrepararAmazonia(boleto);
    boleto.LayoutRemessa = c400;
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(20), toRetornoDebitoEmConta);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidadoPorConta), u"07");
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 15), u"15-Protestado");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 8), u"");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 15), u"15-Título Excluído");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 77),
              u"77–Titulo vencido transferido para a conta 1 – Carteira vinculada");
}

} // namespace
} // namespace qelt::test::boleto
