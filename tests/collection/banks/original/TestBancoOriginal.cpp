// Banco Original: the remittance against the reference built from the record tables, the
// AutBank free-field example, the return reader and its refusals, the motive tables.
#include "PreparoCodigoBarras.h"
#include "collection/banks/original/BancoOriginal.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Serves both the tests here and the registration below, so it has to leave a complete boleto by
// itself: bank, layout, beneficiary, operation code and titles. The index i counts from 0, so the
// extra text goes to the third title.
void PrepararOriginal(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoOriginal);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().Operacao = u"0000987"_qs;
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            if (i == 2) t.Informativo << u"Pagável até 30 dias"_qs;
        },
        [](TVizeTitulo& t, int) { t.SetCarteira(u"112"_qs); });
}

// Declared for the effect of its constructor, which runs during static initialization and hands
// over the bank with its preparing function. No test refers to the object by name, yet removing it
// removes the registration.
const TRegistroPreparoCodigoBarras preparoOriginal(cobBancoOriginal, PrepararOriginal);

TEST(BancoOriginal, RemittanceMatchesTheReference) {
    TVizeBoleto boleto;
    PrepararOriginal(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/original/golden/original400.rem");
}

TEST(BancoOriginal, AutBankFreeFieldAndDigit) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoOriginal);
    PreencherCedentePadrao(boleto);
    // Branch, operation code, carteira and nosso número all enter the free field, so they are set
    // to the example's values over the default beneficiary.
    boleto.Cedente().SetAgencia(u"0001"_qs);
    boleto.Cedente().Operacao = u"0000120"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"112"_qs);
    t.SetNossoNumero(u"0008026642"_qs);
    t.SetVencimento(QDate(2025, 6, 30));
    t.SetValorDocumento(10);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"4");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // The first 19 digits are bank, currency, check digit, due factor and amount; the 25 after
    // them are the free field. It splits as 0001 112 0000120 0008026642 4: branch, carteira,
    // operation code, nosso número and its digit.
    EXPECT_EQ(codigo.mid(19), u"0001112000012000080266424");
    EXPECT_TRUE(codigo.startsWith(u"2129"));
    // The setter accepts a zero, so the refusal comes only when the bar code is built. The bank's
    // code must therefore treat zero as not informed.
    t.SetNossoNumero(u"0"_qs);
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t);
        FAIL() << "a bar code without nosso número";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco ORIGINAL:: Nosso Número não Informado");
    }
}

TEST(BancoOriginal, ReturnReadsTitlesMotivesAndTheBeneficiary) {
    TVizeBoleto boleto;
    PrepararOriginal(boleto);
    // Header, detail and trailer as blank lines of 400 characters, filled by offset from 0. They
    // go straight to LerRetorno400, so the choice of bank and layout made from a file is not
    // exercised here.
    QStringList linhas{QString(400, u' '), QString(400, u' '), u"9"_qs + QString(399, u' ')};
    linhas[0].replace(0, 9, u"02RETORNO"_qs);
    linhas[0].replace(76, 3, u"212"_qs);
    linhas[0].replace(94, 6, u"110325"_qs);
    // A reference into the list, so the later change of especie reaches the second reading too.
    // Adding a line to the list could leave it dangling.
    QString& d = linhas[1];
    d.replace(0, 3, u"102"_qs);
    d.replace(3, 14, u"11444777000161"_qs);
    d.replace(25, 7, u"0000987"_qs);
    d.replace(37, 6, u"NF2001"_qs);
    d.replace(62, 10, u"0000000047"_qs);
    d.replace(82, 3, u"112"_qs);
    d.replace(107, 3, u"203"_qs); // linked title, refused registration
    d.replace(110, 6, u"110325"_qs);
    d.replace(116, 4, u"2001"_qs);
    // Due date 15/04/25 in six digits, then the amount in thirteen: 0000000015000 is 150.00.
    d.replace(146, 19, u"1504250000000015000"_qs);
    d.replace(173, 2, u"08"_qs);
    // Motives are read in pairs: 00 is empty and skipped, which leaves 03 and 25 in that order.
    d.replace(377, 6, u"000325"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // The preparation had put three titles in the list, so a count of one shows that reading
    // replaces them instead of adding to them.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.CaracTitulo, tcVinculada);
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"03"_qs, u"25"_qs}));
    // The descriptions run parallel to the motive codes, so index 1 belongs to code 25.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando[1],
              u"25 - CNPJ ou CPF do sacado inválido (aceito com restrições)");
    EXPECT_EQ(t.EspecieDoc, u"AS");
    EXPECT_EQ(t.NossoNumeroArmazenado(), u"0000000047");
    // Comes from offset 116, not from the NF2001 at offset 37. The field is wider than the four
    // characters written, hence the trim.
    EXPECT_EQ(t.SeuNumero.trimmed(), u"2001");
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 15));
    // The detail has fourteen bare digits and the beneficiary holds them punctuated.
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), u"11.444.777/0001-61");
    EXPECT_EQ(boleto.Cedente().Operacao, u"0000987");
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    // Code 99 reads as the bank's own word for any other especie.
    d.replace(173, 2, u"99"_qs);
    // A new boleto, so the especie checked cannot be left over from the first reading.
    TVizeBoleto outra;
    PrepararOriginal(outra);
    outra.Banco().LerRetorno400(linhas);
    ASSERT_EQ(outra.ListadeBoletos().Count(), 1);
    EXPECT_EQ(outra.ListadeBoletos()[0]->EspecieDoc, u"Outros");

    // Fewer than two lines: refused before anything changes.
    TVizeBoleto curto;
    PrepararOriginal(curto);
    // The name and the three prepared titles are the witnesses: if the reader cleared anything
    // before counting the lines, one of the last two checks would fail.
    const QString nome = curto.Cedente().Nome;
    QStringList uma{linhas[0]};
    EXPECT_THROW(curto.Banco().LerRetorno400(uma), qelt::Exception);
    EXPECT_EQ(curto.Cedente().Nome, nome);
    EXPECT_EQ(curto.ListadeBoletos().Count(), 3);
}

TEST(BancoOriginal, MotiveTables) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoOriginal);
    TVizeBanco& b = boleto.Banco();
    // The motive goes in as text through the bank's class, because codes such as AA are not
    // numbers.
    TVizeBancoClass& l = *b.BancoClass();
    // A single digit is padded to two before the text is built. The same AA has a text of its own
    // under a refused instruction but not under a refused write-off, so the occurrence must be
    // part of the lookup.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, u"7"_qs), u"07 - Outros motivos");
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, u"AA"_qs), u"AA - Outros motivos");
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, u"AA"_qs),
              u"AA - Serviço de cobrança inválido");
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"23"_qs), u"23 - Outros motivos");
    // A liquidation takes no motives: the result is empty, not the general text that an unlisted
    // code gets under a refusal.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"03"_qs), u"");
    EXPECT_EQ(b.CodOcorrenciaToTipo(20), toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
    // The separator is an en dash, not the hyphen used in the motive texts, and the comparison is
    // exact.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), u"02–Entrada Confirmada");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), u"Outras ocorrências");
}

TEST(BancoOriginal, CNAB240RemittanceIsRefused) {
    TVizeBoleto boleto;
    PrepararOriginal(boleto);
    boleto.LayoutRemessa = c240;
    // The layout is changed after the titles are ready, so the refusal can be put down to the
    // layout and not to an empty boleto.
    EXPECT_THROW(GerarLinhasRemessaFixas(boleto), qelt::Exception);
}

} // namespace
} // namespace qelt::test::boleto
