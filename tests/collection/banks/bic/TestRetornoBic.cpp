// Bic's returns read where its records place the nosso número, the carteira and the CNAB 400
// beneficiary's agency and account: the places Bradesco's layouts keep, at Bic's widths.
#include "collection/HarnessCNAB.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Places in campos are counted from 1, as in the banks' layouts, hence the pos - 1: {77, "320"}
// overwrites indexes 76 to 78. Each text replaces as many characters as it has, so the record
// keeps its width as long as the field ends inside largura. Whatever is not named stays '0', so a
// field that must be blank has to be given as blanks.
QString LinhaBic(int largura, std::initializer_list<std::pair<int, const char*>> campos) {
    QString s(largura, u'0');
    // qstrlen counts bytes and fromLatin1 makes one character of each byte, so the stretch removed
    // and the text put in have the same length.
    for (const auto& [pos, texto] : campos)
        s.replace(pos - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return s;
}

// Ends every record with CR LF, the last one included. The function returns void because
// ASSERT_TRUE needs that, and a failed assertion leaves only this helper, not the test that called
// it.
void LerBic(TVizeBoleto& boleto, const QStringList& linhas) {
    QByteArray arquivo = linhas.join(u"\r\n"_qs).toLatin1() + "\r\n";
    // QBuffer works on arquivo itself through the pointer, so the array is a named local that
    // lives until the read is over.
    QBuffer leitura(&arquivo);
    ASSERT_TRUE(leitura.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&leitura);
}

TEST(RetornoBic, ThePlacesAreRowsOfItsRecords) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBicBanco);
    const TVizeBancoClass& banco = *boleto.Banco().BancoClass();
    const TLeitura240 l240 = banco.LeituraDaTabela240();
    const TLeitura400 l400 = banco.LeituraDaTabela400();
    const struct {
        const char* campo;
        TPosicao lida, esperada;
    } casos[] = {
        {"240 nosso número", l240.nossoNumero, {46, 6}},
        {"240 carteira", l240.carteira, {39, 2}},
        {"400 nosso número", l400.nossoNumero, {71, 6}},
        {"400 carteira", l400.carteira, {22, 3}},
        {"400 agência", l400.agencia, {26, 4}},
        {"400 conta", l400.conta, {30, 7}},
        {"400 dígito da conta", l400.contaDigito, {37, 1}},
    };
    // EXPECT and not ASSERT, so one run reports every misplaced field, each under its name.
    for (const auto& c : casos) {
        EXPECT_EQ(c.lida.pos, c.esperada.pos) << c.campo;
        EXPECT_EQ(c.lida.tamanho, c.esperada.tamanho) << c.campo;
    }
}

TEST(RetornoBic, BothLayoutsReadTheTitleAndTheBeneficiaryThere) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBicBanco);
    // Nothing in this test fills the beneficiary beforehand, so the agency, account and digit
    // expected below can only come from the records.
    boleto.LeCedenteRetorno = true;
    boleto.LayoutRemessa = c400;
    // Fields that touch carry different digits, so a read one place off shows: the account 7654321
    // ends at 36 and its digit 8 stands at 37, and 345678 ends at 76 with a 9 at 77.
    LerBic(boleto, {LinhaBic(400, {{1, "02RETORNO"}, {77, "320"}, {395, "000001"}}),
                    LinhaBic(400, {{1, "10211222333000181"},
                                   {22, "K12"},
                                   {26, "1234"},
                                   {30, "7654321"},
                                   {37, "8"},
                                   {71, "345678"},
                                   {77, "9"},
                                   {109, "06"},
                                   {395, "000002"}}),
                    LinhaBic(400, {{1, "9"}, {395, "000003"}})});
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"345678");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Carteira(), u"K12");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(boleto.Cedente().Agencia(), u"1234");
    EXPECT_EQ(boleto.Cedente().Conta(), u"7654321");
    EXPECT_EQ(boleto.Cedente().ContaDigito, u"8");

    // The layout is switched before the second read on the same object. The count of 1 expected
    // afterwards also demands that the title of the first read is gone.
    boleto.LayoutRemessa = c240;
    // The T record surrounds 654321 with the 5 that ends place 45 and the 7 at place 52, which
    // expose a shifted read. The trailers agree with the records: four in the batch (header, T, U,
    // trailer) and six in the file.
    LerBic(boleto, {LinhaBic(240, {{1, "237"}, {8, "0"}, {18, "2"}, {19, "11222333000181"}, {143, "2"}}),
                    LinhaBic(240, {{1, "237"}, {8, "1"}}),
                    LinhaBic(240, {{1, "237"},
                                   {8, "3"},
                                   {9, "00001"},
                                   {14, "T "},
                                   {16, "06"},
                                   {39, "09"},
                                   {41, "12345"},
                                   {46, "654321"},
                                   {52, "7"},
                                   {224, "                 "}}),
                    LinhaBic(240, {{1, "237"}, {8, "3"}, {9, "00002"}, {14, "U "}, {234, "       "}}),
                    LinhaBic(240, {{1, "237"}, {8, "5"}, {18, "000004"}}),
                    LinhaBic(240, {{1, "237"}, {8, "9"}, {18, "000001000006"}})});
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"654321");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Carteira(), u"09");
}

} // namespace
} // namespace qelt::test::boleto
