// Banco Safra and Safra via Bradesco: the published bar codes and printed fields.
#include "collection/HarnessCNAB.h"
#include "collection/banks/safra/BancoSafra.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The title carries the bank's nine-digit number, whose last digit is its check digit.
TEST(BancoSafra, PublishedBarCodes) {
    struct TCaso {
        const char *agencia, *conta, *digito, *nosso;
        QDate vencimento;
        double valor;
        const char *barras, *linha;
    } casos[] = {
        {"00400", "00027824", "7", "261730011", QDate(2025, 2, 23), 180.84,
         "42296100100000180847004000002782472617300112",
         "42297.00408 00002.782472 26173.001129 6 10010000018084"},
        {"11500", "00627672", "9", "501530045", QDate(2016, 3, 30), 5543.05,
         "42291674900005543057115000062767295015300452",
         "42297.11504 00062.767298 50153.004523 1 67490000554305"},
    };
    for (const TCaso& k : casos) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSafra);
        PreencherCedentePadrao(boleto);
        boleto.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
        boleto.Cedente().SetConta(QString::fromLatin1(k.conta));
        boleto.Cedente().ContaDigito = QString::fromLatin1(k.digito);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(k.nosso));
        t.SetVencimento(k.vencimento);
        t.SetValorDocumento(k.valor);
        const QString codigo = boleto.Banco().MontarCodigoBarras(&t);
        EXPECT_EQ(codigo.toStdString(), k.barras) << k.nosso;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(k.linha));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QLatin1StringView(k.nosso));
        // The bank's nine digits end in the check digit of the first eight.
        t.SetNossoNumero(QString::fromLatin1(k.nosso).left(8));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), QString::fromLatin1(k.nosso).right(1));
    }
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    boleto.Cedente().SetAgencia(u"310"_qs);
    boleto.Cedente().SetConta(u"7650948"_qs);
    boleto.Cedente().ContaDigito = u"2"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(nullptr), u"00310 / 076509482");
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // 000000001: 1 x 2 = 2, remainder 2, digit 9; 000000000: remainder 0 gives 1.
    t.SetNossoNumero(u"1"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"9");
    t.SetNossoNumero(u"0"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"1");
    boleto.LayoutRemessa = c400;
    EXPECT_THROW(boleto.GerarLinhasRemessa(1), EVizeBoleto);
}

// The bank's example of a Safra title issued as a Bradesco boleto.
TEST(BancoSafraBradesco, PublishedBarCode) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobSafraBradesco);
    PreencherCedentePadrao(boleto);
    boleto.Cedente().SetAgencia(u"1792"_qs);
    boleto.Cedente().SetConta(u"2341600"_qs);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"61"_qs);
    t.DataDocumento = QDate(2073, 1, 2); // the example's "year" digits are 73
    t.SetNossoNumero(u"001112480"_qs);
    t.SetVencimento(QDate(2025, 2, 23));
    t.SetValorDocumento(180.84);
    const QString codigo = boleto.Banco().MontarCodigoBarras(&t);
    EXPECT_EQ(codigo, u"23798100100000180841792617300111248023416000");
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"23791.79266 17300.111246 80234.160002 8 10010000018084");
    EXPECT_EQ(boleto.Banco().NumeroCorrespondente(), 422);
    t.SetCarteira(u"09"_qs);
    t.DataDocumento = QDate(2024, 5, 1);
    t.SetNossoNumero(u"76801"_qs);
    EXPECT_TRUE(boleto.Banco().MontarCampoNossoNumero(&t).startsWith(u"09/24 000076801-"));
    boleto.LayoutRemessa = c240;
    EXPECT_THROW(boleto.GerarLinhasRemessa(1), EVizeBoleto);
}

} // namespace
} // namespace qelt::test::boleto
