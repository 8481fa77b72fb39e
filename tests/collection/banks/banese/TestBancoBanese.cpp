// Banese: check digit, ASBACE key with Banrisul's digits, bar code and the CNAB 400 detail.
#include "PreparoCodigoBarras.h"
#include "collection/HarnessCNAB.h"
#include "collection/banks/banese/BancoBanese.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

void PrepararBanese(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBanese);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"12"_qs);
    boleto.Cedente().SetConta(u"345678"_qs);
    boleto.Cedente().ContaDigito = u"9"_qs;
}

TEST(BancoBanese, KeyBarCodeAndPrintedFields) {
    TVizeBoleto boleto;
    PrepararBanese(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"1234567"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    // 012 01234567, weights 2..9 from the right: sum 119, remainder 9, digit 2.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"2");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"012345672");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"12/003456789");
    auto& banese = dynamic_cast<TVizeBancoBanese&>(*boleto.Banco().BancoClass());
    const QString chave = banese.CalcularCampoASBACE(&t);
    const QString semDigitos = u"12003456789012345672047"_qs;
    EXPECT_EQ(chave, semDigitos + TVizeBanrisul::CalculaDigitosChaveASBACE(semDigitos));
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), u"0479");
    EXPECT_EQ(codigo.mid(19), chave);
    EXPECT_EQ(banese.ASBACE(), chave.mid(0, 4) + u' ' + chave.mid(4, 4) + u' ' + chave.mid(8, 4) + u' ' +
                                   chave.mid(12, 4) + u' ' + chave.mid(16, 4) + u' ' + chave.mid(20, 4) +
                                   u' ' + chave.mid(24, 1));
    EXPECT_EQ(TVizeBancoBanese::CodigoLiquidacao_Descricao(6), u"Internet Banking");
    EXPECT_EQ(TVizeBancoBanese::CodigoLiquidacao_Descricao(9), u"");
}

TEST(BancoBanese, RemittanceDetail) {
    TVizeBoleto boleto;
    PrepararBanese(boleto);
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int) { t.SetCarteira(u"1"_qs); });
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0].left(46), u"01REMESSA01COBRANCA       00000345678         ");
    EXPECT_EQ(linhas[0].mid(76, 24), u"047BANESE         100325");
    const QString& d = linhas[2];
    EXPECT_EQ(d.left(28), u"1021122233300018100000345678"_qs);
    EXPECT_EQ(d.mid(72, 10), u"1000000200");
    EXPECT_EQ(d.mid(107, 3), u"101");
    EXPECT_EQ(d.mid(126, 13), u"0000000234567");
    EXPECT_EQ(d.mid(142, 8), u"00501"
                             u"01"
                             u"A");
    EXPECT_EQ(d.mid(156, 5), u"P6050");
    EXPECT_EQ(d.mid(274, 40).trimmed(), u"RODOVIA BR-116KM 98");
    EXPECT_EQ(d.mid(326, 8), u"89219500"); // the CEP's digits, not "89219-50"
    EXPECT_EQ(d.mid(391, 9), u"000000003");
    // The drawer of the third title.
    EXPECT_EQ(linhas[3].mid(92, 15), u"211222333000181");
    EXPECT_EQ(linhas[4], u"9"_qs + QString(393, u' ') + u"000005"_qs);
}

} // namespace
} // namespace qelt::test::boleto
