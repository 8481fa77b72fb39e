// Banco Mercantil: the nosso-número block and its check digit, bar code, the CNAB 400
// remittance and its return codes.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/HarnessCNAB.h"
#include "collection/banks/mercantil/BancoMercantil.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararMercantil(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoMercantil);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    // Has to follow PreencherCedentePadrao, which fills in an agency of its own. The block checked
    // below starts with this 0301.
    boleto.Cedente().SetAgencia(u"0301"_qs);
}

TEST(BancoMercantil, BlockCheckDigitAndBarCode) {
    TVizeBoleto boleto;
    PrepararMercantil(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetCarteira(u"9"_qs);
    t.SetNossoNumero(u"123"_qs);
    EXPECT_EQ(t.Carteira(), u"09");
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"1");
    TVizeBancoMercantil& mercantil = dynamic_cast<TVizeBancoMercantil&>(*boleto.Banco().BancoClass());
    // Agency 0301, modality 22, carteira 09, number 000123 and check digit 1 make the 15 digits.
    // The printed field below is the same block without the agency.
    EXPECT_EQ(mercantil.MontarBlocoNossoNumero(&t), u"030122090001231");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"22090001231");
    // A modality counts only with two characters: 1 and 333 both fall back to 22, while 15 is used
    // as it stands.
    for (const char* modalidade : {"1", "333"}) {
        boleto.Cedente().Modalidade = QString::fromLatin1(modalidade);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"22090001231");
    }
    boleto.Cedente().Modalidade = u"15"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t).left(2), u"15");
    // Cleared so that the bar code below is built with 22 again.
    boleto.Cedente().Modalidade.clear();
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"0301-5/123456");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo.left(4), u"3899");
    // The free field is the 15-digit block, 123456 filled with zeros on the right to nine digits,
    // and a last digit that tells about the discount: 15 + 9 + 1 = 25.
    EXPECT_EQ(codigo.mid(19), u"030122090001231"
                              u"123456000"
                              u"2");
    // Any discount value changes that last digit from 2 to 0, so it must be set before the bar
    // code is built.
    t.ValorDesconto = 1;
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t).right(1), u"0");
    try {
        // The limit of six digits is enforced in the setter, so the error comes here and not later
        // in the bar code or the file.
        t.SetNossoNumero(u"1234567"_qs);
        FAIL() << "seven digits";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 6");
    }
}

TEST(BancoMercantil, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoMercantil);
    boleto.LayoutRemessa = c400;
    // PrepararMercantil is not used here, so the reference file carries the harness's own agency
    // and not 0301.
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/mercantil/golden/mercantil400.rem");
}

TEST(BancoMercantil, Remittance400) {
    TVizeBoleto boleto;
    PrepararMercantil(boleto);
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            if (i == 1) t.Instrucao1 = u"6"_qs;
        },
        [](TVizeTitulo& t, int) { t.SetCarteira(u"9"_qs); });
    // Header, three titles and trailer make the five lines; 12 is the remittance number, seen as
    // 00012 in the header.
    const QStringList linhas = LinhasRemessa(boleto, 12);
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0].mid(26, 19), u"0301"
                                     u"011222333000181");
    EXPECT_EQ(linhas[0].mid(76, 24), u"389BANCO MERCANTIL100325");
    // After the blanks come the remittance number 00012 and the record's own number, 000001.
    EXPECT_EQ(linhas[0].mid(381, 19), u"01600   00012000001");
    // The second title, the one that was given instruction 6.
    const QString& d = linhas[2];
    // Record type 1, then 092, the fine of 2.00 as thirteen digits with two decimals, and the date
    // 1 May 2025. The first title, checked below, has 000 in place of 092.
    EXPECT_EQ(d.mid(0, 23), u"1092"
                            u"0000000000200"
                            u"010525");
    // The zeros stand on the left here, 000123456, while the bar code has them on the right,
    // 123456000. The two are not interchangeable.
    EXPECT_EQ(d.mid(28, 9), u"000123456");
    EXPECT_EQ(d.mid(37, 25), u"0000000000000000000001002");
    EXPECT_EQ(d.mid(108, 2), u"01");
    EXPECT_EQ(d.mid(149, 1), u"S");
    EXPECT_EQ(d.mid(156, 4), u"6000");
    EXPECT_EQ(d.mid(274, 40).trimmed(), u"RODOVIA BR-116KM 98");
    EXPECT_EQ(d.mid(326, 8), u"89219500"); // digits, not the typed hyphen
    // The last six digits number the records from the header on, so the second title is record 3.
    EXPECT_EQ(d.mid(393, 7), u"1000003");
    EXPECT_EQ(linhas[1].mid(0, 4), u"1000");
    EXPECT_EQ(linhas[3].mid(351, 30).trimmed(), u"GARANTIA SUL LTDA");
    // 1 + 393 blanks + 6 digits make 400, and the trailer counts itself as the fifth record.
    EXPECT_EQ(linhas[4], u"9"_qs + QString(393, QChar(32)) + u"000005"_qs);
    boleto.LayoutRemessa = c240;
    EXPECT_THROW(boleto.GerarLinhasRemessa(1), EVizeBoleto);
}

TEST(BancoMercantil, CodeTablesAndGenericReturn) {
    TVizeBoleto boleto;
    PrepararMercantil(boleto);
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Liquidado");
    // a type the table gives no code takes no other code's text (it once took code 00's "00-")
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), u"");
    // No entry means an empty code here, unlike Inter and Itaú, where such a type takes the
    // default 02.
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloEmSer), u"");
    EXPECT_EQ(b.CodOcorrenciaToTipo(85), toRetornoBaixaPorProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(90), toRemessaOutrasAlteracoes);
    QString header(400, u' '), detalhe(400, u' ');
    header.replace(0, 19, u"02RETORNO01COBRANCA"_qs);
    header.replace(26, 20, u"00000000000000123456"_qs);
    header.replace(76, 3, u"389"_qs);
    detalhe.replace(0, 1, u"1"_qs);
    detalhe.replace(25, 4, u"0301"_qs);
    detalhe.replace(29, 10, u"0000067890"_qs);
    // The number stands in the return as six digits without its check digit.
    detalhe.replace(70, 6, u"000123"_qs);
    detalhe.replace(108, 2, u"06"_qs);
    QStringList linhas{header, detalhe, u"9"_qs + QString(399, u' ')};
    boleto.Banco().LerRetorno400(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"000123");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_TRUE(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.CodigoDesconhecido.isEmpty());

    // A code the bank's table lacks is kept as unknown, not read as a known kind without a code.
    detalhe.replace(108, 2, u"07"_qs);
    // The first list holds its own copy of the text, so the changed detail takes effect only in a
    // list built again.
    linhas = QStringList{header, detalhe, u"9"_qs + QString(399, u' ')};
    boleto.Banco().LerRetorno400(linhas);
    // One title, not two: a second read replaces what the first one left.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.CodigoDesconhecido, u"07");
}

} // namespace
} // namespace qelt::test::boleto
