// C6 Bank: the remittance against the reference of gerar_referencias.py, the 710-position detail, the
// divergent-payment limits, the message split, the outside return file and the refused CNAB 240.
#include "abc/LinhasRetorno.h"
#include "collection/banks/c6/PlataformaC6.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Writes C6 remittances and reads C6 returns, checking whole files against references and single
// fields by position. A test chooses bank and layout before it fills the titles, and a callback
// then adjusts individual titles by their zero-based index. Field checks use Copy and
// LinhaRetorno, which count positions from 1 as the record tables do. Records of two widths meet
// in one remittance: the header has 400 positions while a detail can have 710. Return tests either
// load a shared sample or assemble lines by hand, and the path helper here serves the sample.
QString ArquivoExterno(const QString& relativo) {
    return qelt::test::SharedFile(u"oracles/banks/files/"_qs + relativo);
}

TEST(C6Remessa, WholeFile400) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    PreencherTitulosCarteira(boleto, u"20"_qs, [](TVizeTitulo& t, int i) {
        // Only the first title has limits, given as amounts with no percentages; the 710-position
        // test sets both kinds on the same title.
        if (i == 0) {
            t.ValorMinPagamento = 10;
            t.ValorMaxPagamento = 200;
            t.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
            t.QtdePagamentoParcial = 3;
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/c6/golden/c6400.rem");
}

TEST(C6Remessa, WholeFile400OtherCarteiraAndRules) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    PreencherTitulosCarteira(boleto, u"10"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.Sacado.Email = u"jose@exemplo.com.br"_qs;
            // The count of partial payments stays at 3 although the title refuses a divergent
            // amount, so the reference covers that combination.
            t.TipoPagamento = tpNao_Aceita_Valor_Divergente;
            t.QtdePagamentoParcial = 3;
        }
        if (i == 1) {
            t.CodigoMoraJuros = cjTaxaMensal;
            t.ValorMoraJuros = 3;
            t.DataDesconto2 = QDate(2025, 4, 25);
            t.ValorDesconto2 = 10;
        }
        // Replaces the title's standard messages with a single one of 11 characters, well under
        // the 30 that a detail takes in the test below.
        if (i == 2) t.Mensagem = QStringList{u"Pedido 3344"_qs};
    });
    EXPECT_REMESSA_GOLDEN(boleto, 2, "collection/banks/c6/golden/c6400carteira10.rem");
}

TEST(C6Remessa, DetailOf710PositionsAndItsMessageRecord) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    PreencherTitulosCarteira(boleto, u"20"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.ValorMinPagamento = 10;
            t.ValorMaxPagamento = 200;
            // Amounts and percentages are both set, and the percentages win. From position 680 the
            // record reads 2 for the payment kind, P, then 5.00 and 150.00 as 0000000000500 and
            // 0000000015000, a blank, and 03 partial payments.
            t.PercentualMinPagamento = 5;
            t.PercentualMaxPagamento = 150;
            t.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
            t.QtdePagamentoParcial = 3;
        }
        if (i == 1) {
            t.CodigoMoraJuros = cjTaxaMensal;
            t.ValorMoraJuros = 3;
            // A round amount makes the daily interest easy to check: 3% a month on 100.00 is 3.00,
            // and over 30 days that is 0.10, written as 10 cents at position 161.
            t.SetValorDocumento(100);
        }
    });
    const QStringList linhas = LinhasDaRemessa(boleto);
    // header, three details, the message record of title 3, trailer
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0].size(), 400);
    EXPECT_EQ(Copy(linhas[0], 27, 12), u"000000123456");
    EXPECT_EQ(Copy(linhas[0], 109, 12), u"000000678901");
    const QString& d1 = linhas[1];
    ASSERT_EQ(d1.size(), 710);
    EXPECT_EQ(Copy(d1, 83, 3), u"336");
    // Carteira 20 comes first, followed by 01.
    EXPECT_EQ(Copy(d1, 107, 4), u"2001");
    // Percentages marked "P" go in place of the amounts.
    EXPECT_EQ(Copy(d1, 680, 31), u"2P00000000005000000000015000 03");
    EXPECT_EQ(Copy(linhas[2], 161, 13), u"0000000000010");
    // 54 characters of messages: 30 in the detail, the rest in a type 2 record.
    EXPECT_EQ(Copy(linhas[3], 352, 30), u"REFERENTE AO PEDIDO 3344 NAO R");
    EXPECT_EQ(Copy(linhas[4], 1, 25), u"2ECEBER APOS 30 DIAS     ");
    // The message record takes a sequence number of its own: header 1, details 2 to 4, message 5,
    // trailer 6. Leaving it out of the count would shift the trailer's number.
    EXPECT_EQ(Copy(linhas[4], 395, 6), u"000005");
    EXPECT_EQ(linhas[5], u"9"_qs + QString(393, u' ') + u"000006"_qs);
    // The title keeps its messages: a second file is the same.
    EXPECT_EQ(LinhasDaRemessa(boleto), linhas);
}

TEST(C6Remessa, DigitPAndFreeField) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"20"_qs);
    QString nossoP;
    // Looks for the first number below 200 whose check digit is P. The loop ends on that match
    // without setting another number, so the title still holds it for the checks that follow, and
    // nossoP keeps it as the title stores it.
    for (int n = 1; n < 200 && nossoP.isEmpty(); ++n) {
        t.SetNossoNumero(QString::number(n));
        if (boleto.Banco().CalcularDigitoVerificador(&t) == u"P") nossoP = t.NossoNumero();
    }
    EXPECT_FALSE(nossoP.isEmpty());
    // The field is 12 digits of account, 10 of nosso número, the carteira and one last digit, 25
    // in all. The P itself is left out, since the bar code takes digits alone.
    EXPECT_EQ(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t),
              u"000000123456"_qs + nossoP + u"204"_qs);
    // When the bank issues the slip, the last digit changes from 4 to 3.
    boleto.Cedente().ResponEmissao = tbBancoReemite;
    EXPECT_TRUE(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t).endsWith(u'3'));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234 / 123456");
}

// Position 680 of the detail, shared with Pefisa: the kind of payment the bank takes.
TEST(C6Remessa, PaymentKindCodes) {
    // The final case casts 9, a value outside the four kinds above it, and expects the same code 3
    // as a title that refuses divergent amounts.
    const std::pair<TTipo_Pagamento, const char16_t*> casos[] = {{tpAceita_Qualquer_Valor, u"1"},
                                                                 {tpAceita_Valores_entre_Minimo_Maximo, u"2"},
                                                                 {tpNao_Aceita_Valor_Divergente, u"3"},
                                                                 {tpSomente_Valor_Minimo, u"4"},
                                                                 {TTipo_Pagamento(9), u"3"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(collection::PlataformaC6::CodigoTipoPagamento(tipo), QStringView(codigo)) << int(tipo);
}

TEST(C6, Cnab240IsRefusedBothWays) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c240);
    PreencherTitulosCarteira(boleto, u"20"_qs);
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não permitido para o layout deste banco.");
    // One blank line of the right width is enough: the refusal does not depend on what the return
    // contains.
    QStringList linhas{QString(240, u' ')};
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno240(linhas); }),
              u"Não permitido para o layout deste banco.");
}

TEST(C6Retorno, OutsideReturnFile) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    // Lets the reading take the cedente from the file, which is why the code checked at the end
    // has the file's 12 digits with leading zeros.
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno = ArquivoExterno(u"laravel-boleto/cnab400/c6.ret"_qs);
    boleto.LerRetorno();
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.Carteira(), u"20");
    // Compared as a number so that zero padding does not matter; text that is not a number would
    // give -1 and fail.
    EXPECT_EQ(StrToInt64Def(t.NossoNumero(), -1), 1);
    EXPECT_EQ(t.SeuNumero.trimmed(), u"CTRL0000000001");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), u"06-Liquidação Normal");
    EXPECT_EQ(t.ValorDocumento(), 100.0);
    EXPECT_EQ(boleto.DataArquivo, QDate(2026, 8, 18));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"000000123456");
}

TEST(C6Retorno, MotivesCodeCheckAndStrictCharacteristic) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoC6, c400);
    // Position 107 holds a 2 and then the characteristic under test. Position 378 holds four
    // motives of four digits, 9001 0000 9025 0000; the zero ones are skipped, so two remain.
    auto detalhe = [](const QString& ocorrencia, const QString& carac) {
        return LinhaRetorno(400, {{1, u"102"_qs},
                                  {64, u"0000000005"_qs},
                                  {107, u"2"_qs + carac},
                                  {109, ocorrencia},
                                  {378, u"9001000090250000"_qs}});
    };
    // The two details differ in the characteristic alone: 0 is accepted, while X makes the reading
    // throw.
    QStringList linhas{LinhaRetorno(400, {{1, u"02RETORNO"_qs}, {39, u"000000123456"_qs}, {77, u"336"_qs}}),
                       detalhe(u"03"_qs, u"0"_qs), detalhe(u"03"_qs, u"X"_qs),
                       LinhaRetorno(400, {{1, u"9"_qs}})};
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), qelt::Exception);
    // The exception does not undo what was read. The second title is already in the list when its
    // characteristic fails, and the first one is complete.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"9001"_qs, u"9025"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList({u"9001-Entrada rejeitada"_qs,
                           u"9025-Ocorrência não permitida pois o título esta baixado"_qs}));
    // The cedente is not taken from the file here, so the header's code must match the
    // component's. The check comes before the details, because this message appears and not the
    // error for X.
    boleto.Cedente().CodigoCedente = u"777"_qs;
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"O Código de cedente do arquivo 000000123456 não é o mesmo do componente 777.");
}

} // namespace
} // namespace qelt::test::boleto
