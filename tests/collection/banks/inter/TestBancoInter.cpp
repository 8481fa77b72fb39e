// Inter: the remittance against the reference built from the published positions, the
// nosso número, bar code and file name rules, the code tables and the outside return.
#include "PreparoCodigoBarras.h"
#include "collection/banks/inter/BancoInter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The harness titles in carteira 112, the second in carteira 109.
void PrepararInter(TVizeBoleto& boleto) {
    // The bank is chosen before the data is filled in because the setters apply its rules: under
    // Mercantil, for one, SetCarteira("9") reads back as "09" and a nosso número that is too long
    // throws.
    boleto.Banco().SetTipoCobranca(cobBancoInter);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    // The index counts from zero, so i == 1 is the title that the tests reach as
    // ListadeBoletos()[1]. The empty second argument leaves out the callback that the Itaú and
    // Mercantil tests use for further title fields.
    PreencherTitulosPadrao(boleto, {},
                           [](TVizeTitulo& t, int i) { t.SetCarteira(i == 1 ? u"109"_qs : u"112"_qs); });
}

// An object at namespace scope: its constructor receives the bank and this preparation during
// static initialization, so no test has to call it.
const TRegistroPreparoCodigoBarras preparoInter(cobBancoInter, [](TVizeBoleto& boleto) {
    PrepararInter(boleto);
    boleto.ListadeBoletos().Delete(1); // carteira 112 only: the others have no bar code
});

TEST(BancoInter, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararInter(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 7, "collection/banks/inter/golden/inter400.rem");
    // Carteira 112 leaves the title's nosso número to the bank.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QString(11, u'0'));
}

TEST(BancoInter, FileIsNamedAfterTheRemittanceNumberWhateverTheNameHeld) {
    TVizeBoleto boleto;
    PrepararInter(boleto);
    QTemporaryDir pasta;
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = u"outro.rem"_qs;
    // A named local lives until the test body ends, so it is still there when GerarRemessa runs;
    // an unnamed temporary would be destroyed at the end of its own statement.
    TRelogioFixo relogio;
    const QString nome = boleto.GerarRemessa(7);
    // The call returns the full path, while NomeArqRemessa is rewritten to the bare name. Number 7
    // fills seven digits, 0000007, and nothing of "outro.rem" is left.
    EXPECT_EQ(nome, QDir(pasta.path()).filePath(u"CI400_001_0000007.rem"_qs));
    EXPECT_TRUE(QFileInfo::exists(nome));
    EXPECT_EQ(boleto.NomeArqRemessa, u"CI400_001_0000007.rem");
}

TEST(BancoInter, DetailFieldsByCase) {
    TVizeBoleto boleto;
    PrepararInter(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.ValorMoraJuros = 2;
    t.CodigoMoraJuros = cjTaxaMensal;
    t.DataLimitePagto = t.Vencimento().addDays(30);
    TVizeTitulo& t2 = *boleto.ListadeBoletos()[1];
    t2.DataLimitePagto = t2.Vencimento().addDays(45);
    // With MultaValorFixo set, the number in PercentualMulta is an amount of 3.50, not a rate.
    t2.PercentualMulta = 3.5;
    t2.MultaValorFixo = true;
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    // mid counts from zero and linhas[0] is the header, so title i sits in linhas[i + 1] and
    // offset 159 is position 160 of the record.
    EXPECT_EQ(linhas[1].mid(159, 18), u"200000000000000200"); // code 2, 13 zeros, 0200
    // A limit 30 days after the due date is written as 30; the one of 45 days comes out as 00.
    EXPECT_EQ(linhas[1].mid(139, 2), u"30");
    EXPECT_EQ(linhas[2].mid(139, 2), u"00");
    // Code 1, then 3.50 as the thirteen digits 0000000000350, then 0000 for the rate: 1 + 13 + 4 =
    // 18 characters.
    EXPECT_EQ(linhas[2].mid(65, 18), u"100000000003500000"); // fixed fine 3.50, no percentage
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
}

TEST(BancoInter, NossoNumeroDigitAndBarCode) {
    TVizeBoleto boleto;
    PrepararInter(boleto);
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    TVizeTitulo& t109 = *boleto.ListadeBoletos()[1];
    // 1234 109 0000000002 with weights 2 and 1 from the right: the products sum 29, digit 1.
    EXPECT_EQ(layout.CalcularDigitoVerificador(&t109), u"1");
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t109), u"12345/109/0000000002-1");
    TVizeTitulo& t112 = *boleto.ListadeBoletos()[0];
    // The 1 here does not come from that sum: 1234 112 0000000000 adds up to 21, which would give
    // 9. It is the last digit of the title's own 00000000001, shown as ten digits, a hyphen and
    // the eleventh.
    EXPECT_EQ(layout.MontarCampoNossoNumero(&t112), u"12345/112/0000000000-1");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t112);
    // The free field is the last 25 of the 44 digits: agency 1234, carteira 112, 123456 filled to
    // seven digits and the eleven-digit nosso número.
    EXPECT_EQ(codigo.mid(19), u"1234112012345600000000001");
    EXPECT_TRUE(codigo.startsWith(u"0779"));
    // Another carteira, or no nosso número, gives no bar code at all.
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t109);
        // FAIL() returns from the test body instead of throwing, so the catch below sees just what
        // the call itself threw.
        FAIL() << "a bar code for carteira 109";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"carteira 112")) << e.Message().toStdString();
    }
    // A number of zero counts as no number. The first test finds a carteira 112 title in that
    // state after a remittance.
    t112.SetNossoNumero(u"0"_qs);
    try {
        CodigoBarrasAnotado(boleto.Banco(), &t112);
        FAIL() << "a bar code without nosso número";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco INTER Nosso Número não Informado");
    }
}

TEST(BancoInter, CodeTables) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoInter);
    TVizeBanco& b = boleto.Banco();
    // Code 07 does not round-trip: it is read as the write-off, yet both the write-off and the
    // partial payment are written as 07.
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoBaixaSimples);
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"07");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloEmSer), u"11");
    // Itaú's CNAB 400 codes but the write-off's; a type of its 240 list only takes the default.
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaSimples), u"07");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoInstrucaoNegativacaoExpressaRejeitada), u"74");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar), u"02");
    // A type with a code may still have no text: this one writes 11, but its description is empty.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), u"");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), u"");
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1339), u"NÃO RECEBEU A MERCADORIA");
    // A reason missing from the table keeps two digits before the general text: 1999 gives 19, its
    // first two, and 3 gives 03 further down.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1999), u"19 - Outros Motivos");
    // Reason 16 is looked up by occurrence. The two texts differ in their last word alone, so
    // sharing one table between them would change the output.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoCobrancaContratual, 16),
              u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlteracaoDadosRejeitados, 16),
              u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 7),
              b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), u"03 - Outros Motivos");
}

TEST(BancoInter, CNAB240IsRefusedBothWays) {
    TVizeBoleto boleto;
    PrepararInter(boleto);
    // Has to follow PrepararInter, which sets c400.
    boleto.LayoutRemessa = c240;
    try {
        GerarLinhasRemessaFixas(boleto);
        FAIL() << "a CNAB 240 remittance";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
    QStringList linhas{QString(240, u'0')};
    EXPECT_THROW(boleto.Banco().LerRetorno240(linhas), qelt::Exception);
    // The three harness titles are still there, so the refused read left the list alone.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
}

TEST(BancoInter, OutsideReturnReadsItsTitle) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoInter);
    // No beneficiary is filled in here, so the agency and account asserted below can come only
    // from the file.
    boleto.LeCedenteRetorno = true;
    QFile arquivo(SharedFile(u"oracles/banks/files/laravel-boleto/cnab400/inter.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&arquivo);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(t.Carteira(), u"112");
    EXPECT_EQ(t.NumeroDocumento, u"0000000001");
    EXPECT_EQ(t.Vencimento(), QDate(2021, 12, 7));
    EXPECT_EQ(t.DataOcorrencia, QDate(2021, 12, 6));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 10.00);
    EXPECT_EQ(t.EspecieDoc, u"DM");
    EXPECT_EQ(boleto.DataArquivo, QDate(2021, 12, 6));
    EXPECT_EQ(boleto.Cedente().Agencia(), u"0001");
    EXPECT_EQ(boleto.Cedente().Conta(), u"100000000");

    // Another bank's file changes nothing.
    TVizeBoleto outro;
    PrepararInter(outro);
    // The blank at the end must be gone from the message, where a single space follows the name.
    outro.NomeArqRetorno = u"x.ret "_qs;
    QStringList linhas{QString(400, u' '), QString(400, u' ')};
    // Offset 76 of the header holds the bank code. 341 is Itaú's, while Inter's is 077.
    linhas[0].replace(76, 3, u"341"_qs);
    try {
        outro.Banco().LerRetorno400(linhas);
        FAIL();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"x.ret não é um arquivo de retorno do INTER");
    }
    // A read that succeeds replaces the list, as the Mercantil return test shows, so three titles
    // mean that the header was refused before that step.
    EXPECT_EQ(outro.ListadeBoletos().Count(), 3);
}

} // namespace
} // namespace qelt::test::boleto
