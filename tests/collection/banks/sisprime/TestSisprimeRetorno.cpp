// Sisprime's CNAB 400 return: header, beneficiary and detail fields at the bank's positions,
// the motives of its occurrences and a code the layout does not know.
#include "collection/HarnessCNAB.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Puts the text at the 1-based position of the line.
void Por(QString& linha, int posicao, const QString& texto) {
    // Replaces as many characters as it inserts, so the line keeps its 400 as long as the text
    // fits before the end. Position 1 is index 0.
    linha.replace(posicao - 1, texto.size(), texto);
}

// Builds a header, one detail and a trailer. The detail starts as zeros so that numeric fields
// left alone read as zero; header and trailer start blank. The occurrence and its motives are
// parameters because the reading of the motives depends on both.
QStringList RetornoSisprime(const QString& ocorrencia, const QString& motivos) {
    QString header(400, u' ');
    Por(header, 1, u"02RETORNO01COBRANCA"_qs);
    Por(header, 27, u"00000000000000012345"_qs);
    Por(header, 47, u"BENEFICIARIO LTDA"_qs);
    Por(header, 77, u"084"_qs);
    Por(header, 95, u"100325"_qs);
    Por(header, 109, u"00042"_qs);
    Por(header, 380, u"110325"_qs);
    QString d(400, u'0');
    Por(d, 1, u"102"_qs);
    Por(d, 4, u"11222333000181"_qs);
    // Ends in the agency: the text starts at 22, so 1234 stands at 26 to 29. The account 0012345
    // and its digit 7 follow at 30.
    Por(d, 22, u"009 1234"_qs);
    Por(d, 30, u"00123457"_qs);
    Por(d, 38, u"SEU-1001                 "_qs);
    Por(d, 71, u"00000000123"_qs);
    // Three fields in a row: two characters of occurrence, the date at 111 and the document number
    // at 117, padded to ten.
    Por(d, 109, ocorrencia + u"120325NF1001    "_qs);
    // Due date, then thirteen digits with two decimals: 0000000015000 is 150.00.
    Por(d, 147, u"1504250000000015000"_qs);
    Por(d, 176, u"0000000000250"_qs);
    // Two amounts of thirteen digits: 149.90 received and 1.20 of interest.
    Por(d, 254, u"00000000149900000000000120"_qs);
    Por(d, 296, u"130325"_qs);
    // Ten characters, read as five motives of two digits.
    Por(d, 319, motivos);
    QString trailer(400, u' ');
    trailer[0] = u'9';
    return {header, d, trailer};
}

TEST(SisprimeRetorno, FieldsAtTheBanksPositions) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSisprime);
    PreencherCedentePadrao(boleto);
    // Lets the header's name and code and the detail's agency and account take the place of the
    // standard beneficiary.
    boleto.LeCedenteRetorno = true;
    QStringList linhas = RetornoSisprime(u"06"_qs, u"0000000000"_qs);
    boleto.Banco().LerRetorno400(linhas);

    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 10));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 11));
    const TVizeCedente& c = boleto.Cedente();
    EXPECT_EQ(c.Nome, u"BENEFICIARIO LTDA");
    // The whole twenty characters are kept, zeros included.
    EXPECT_EQ(c.CodigoCedente, u"00000000000000012345");
    EXPECT_EQ(c.Agencia(), u"1234");
    EXPECT_EQ(c.Conta(), u"0012345");
    EXPECT_EQ(c.ContaDigito, u"7");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.SeuNumero.trimmed(), u"SEU-1001");
    EXPECT_EQ(t.NumeroDocumento.trimmed(), u"NF1001");
    EXPECT_EQ(t.NossoNumero(), u"00000000123");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 3, 12));
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 15));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 150.00);
    EXPECT_DOUBLE_EQ(t.ValorDespesaCobranca, 2.50);
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 149.90);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 1.20);
    EXPECT_DOUBLE_EQ(t.ValorPago, 0); // the bank gives the amount received only
    EXPECT_EQ(t.DataCredito, QDate(2025, 3, 13));
    // a settlement always lists its first motive, even none
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"00"_qs});
}

TEST(SisprimeRetorno, MotivesOfARefusalAndAnUnknownCode) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSisprime);
    PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    QStringList linhas = RetornoSisprime(u"03"_qs, u"0000170024"_qs);
    boleto.Banco().LerRetorno400(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo* t = boleto.ListadeBoletos()[0];
    EXPECT_EQ(t->OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // "0000170024" splits into 00, 00, 17, 00 and 24. The first is kept even though it is 00;
    // later ones are listed only when they differ from 00.
    EXPECT_EQ(t->MotivoRejeicaoComando, (QStringList{u"00"_qs, u"17"_qs, u"24"_qs}));
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando.value(0), u"Sem Motivo");

    // a code outside the tables is kept on the title, as the other layouts keep it
    linhas = RetornoSisprime(u"88"_qs, u"0000000000"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // Still one title after a second read on the same boleto: the list is replaced, not extended.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    // Fetched again because the second read rebuilt the list, and the earlier pointer belonged to
    // the previous titles.
    t = boleto.ListadeBoletos()[0];
    EXPECT_EQ(t->OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(t->OcorrenciaOriginal.CodigoDesconhecido, u"88");
}

} // namespace
} // namespace qelt::test::boleto
