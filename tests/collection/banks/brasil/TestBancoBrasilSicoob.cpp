// Sicoob through Banco do Brasil: numbering, bar code, CNAB 240 remittance and return.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/brasil/BancoBrasilSicoob.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Checks the Sicoob variant of the Banco do Brasil layout: number composition, check digit, bar
// code, CNAB 240 records and code tables. PrepararSicoob selects the bank and the 240 layout and
// must run before titles are added or files read. Remittance tests then fill the standard titles
// in carteira 1 and inspect the lines written, while return tests read a stored file into the
// prepared component. Refusals are checked by their message, both for the 400 layout and for a
// file of Banco do Brasil itself.
void PrepararSicoob(TVizeBoleto& boleto) {
    PrepararBoleto(boleto, cobBancoDoBrasilSICOOB, c240);
    boleto.Cedente().CodigoTransmissao = QStringLiteral("123");
}

TEST(BancoBrasilSicoob, NumberingAndPrintedFields) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    // The bank's own number is that of Banco do Brasil, and Sicoob's 756 appears only as the
    // correspondent.
    EXPECT_EQ(boleto.Banco().Numero(), 1);
    EXPECT_EQ(boleto.Banco().NumeroCorrespondente(), 756);
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("1"), QStringLiteral("1"));
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    auto& layout = dynamic_cast<TVizeBancoBrasilSICOOB&>(*boleto.Banco().BancoClass());
    // Seventeen digits: the convênio 7654321 padded to ten, then the title number 1 padded to
    // seven.
    EXPECT_EQ(layout.MontarNossoNumeroComConvenio(&t), u"00076543210000001");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00076543210000001");
    // 1·9 + 1·2 + 2·9 + 3·8 + 4·7 + 5·6 + 6·5 + 7·4 = 169; 169 mod 11 = 4.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"4");
    // The convênio's last digit has weight 2, so going from 1 to 4 adds 6 to the sum: 169 + 6 =
    // 175, and 175 mod 11 = 10.
    boleto.Cedente().Convenio = QStringLiteral("7654324"); // remainder 10 is written 0
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    // Put back because the bar code below contains the convênio.
    boleto.Cedente().Convenio = QStringLiteral("7654321");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234-5/00067890-1");

    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    ASSERT_EQ(codigo.size(), 44);
    // The free field is the last 25 of the 44 digits: six zeros, the ten-digit convênio, the
    // seven-digit number and 01.
    EXPECT_EQ(codigo.mid(19), u"000000"
                              "0007654321"
                              "0000001"
                              "01");
    // The general check digit sits at index 4 and is computed from the other 43 digits, so it is
    // cut out before the recalculation.
    EXPECT_EQ(codigo.mid(4, 1), layout.DigitoGeralCodigoBarras(codigo.left(4) + codigo.mid(5)));
}

TEST(BancoBrasilSicoob, Remittance240) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    PreencherTitulosBB(boleto, QStringLiteral("1"));
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/brasil/golden/sicoob240.rem");
    // Read after the remittance is written, when the title itself holds the bank's code.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"02");
}

TEST(BancoBrasilSicoob, UnmappedSpeciesAndShortPostalCodeKeepTheRecordWidth) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    PreencherTitulosBB(boleto, QStringLiteral("1"));
    // DMI has three characters for a two-character field and is written as 99, while the
    // two-character CH goes out unchanged.
    boleto.ListadeBoletos()[0]->EspecieDoc = QStringLiteral("DMI");
    boleto.ListadeBoletos()[1]->EspecieDoc = QStringLiteral("CH");
    // The hyphen is dropped and the six remaining digits are padded on the left: 800231 becomes
    // 00800231.
    boleto.ListadeBoletos()[2]->Sacado.CEP = QStringLiteral("8002-31");
    const QStringList linhas = LinhasRemessa(boleto);
    // A value too long or too short for its field would shift the columns after it and change the
    // line's length.
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240) << linha.toStdString();
    EXPECT_EQ(Copy(linhas[1], 59, 2), u"99");
    EXPECT_EQ(Copy(linhas[3], 59, 2), u"CH");
    EXPECT_EQ(Copy(linhas[6], 129, 8), u"00800231");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, u"DMI");
}

TEST(BancoBrasilSicoob, NoCnab400Remittance) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    // Overrides the c240 set by PrepararSicoob. The error is expected when the lines are
    // generated, not at this assignment.
    boleto.LayoutRemessa = c400;
    PreencherTitulosBB(boleto, QStringLiteral("1"));
    try {
        LinhasRemessa(boleto);
        // FAIL returns from the test and throws nothing, so the catch below can't swallow it.
        FAIL() << "a CNAB 400 file was written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNAB 400 não implementado.");
    }
}

TEST(BancoBrasilSicoob, Return240) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/brasil/fixtures/sicoob240.ret",
                          "collection/banks/brasil/golden/sicoob240.ret.txt");
    EXPECT_EQ(boleto.Cedente().Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
    // Remittances after a return keep the 7-digit nosso número.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 7);
}

TEST(BancoBrasilSicoob, ReturnOfBancoDoBrasilItselfIsRefused) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    QFile arquivo(TestFile(QStringLiteral("collection/banks/brasil/fixtures/brasil240.ret")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // This message keeps the name's trailing space, hence the two spaces before "recusado" in the
    // expected text.
    boleto.NomeArqRetorno = QStringLiteral("bb.ret ");
    try {
        boleto.LerRetorno(&arquivo);
        FAIL() << "a 001 return was read";
    } catch (const qelt::Exception& e) {
        // Its T segment does not fit the Sicoob layout's form, which is checked before anything is read.
        EXPECT_TRUE(e.Message().startsWith(u"Arquivo de retorno bb.ret  recusado: linha 4: coluna"))
            << e.Message().toStdString();
    }
}

TEST(BancoBrasilSicoob, CodeTables) {
    TVizeBoleto boleto;
    PrepararSicoob(boleto);
    TVizeBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.CodOcorrenciaToTipo(9), toRetornoBaixado);
    // The table is not symmetric: toRetornoDebitoEmConta gives 20, but reading 20 gives the
    // general type.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(20), toRetornoOutrasOcorrencias); // only from type to code
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoDebitoEmConta), u"20");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), u"20-Débito em Conta");
    // 02 is what a type without a code of its own gets.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoProtestado), u"02");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoProtestado), u""); // not code 02's text
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    // Hyphens and en dashes differ between motives 14 and 19. They are part of the compared text
    // and must not be made uniform.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 14),
              u"14 - Identificação da distribuição do bloqueto inválida");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 19),
              u"19 – Título a cargo de Bancos Correspondentes com vencimento inferior");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 90), u"90-Baixa automática");
    // A type with no text for the motive gives an empty string, not an error.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 2), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 0), u"");
    int recusas = 0;
    for (int motivo = 0; motivo <= 99; ++motivo)
        if (!banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, motivo).isEmpty()) ++recusas;
    // The count catches a row lost or added anywhere from 0 to 99, also where no single text is
    // compared.
    EXPECT_EQ(recusas, 69);
}

} // namespace
} // namespace qelt::test::boleto
