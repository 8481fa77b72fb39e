// Pefisa: the remittance against the reference of gerar_referencias.py, C6's 710-position detail with
// Pefisa's differences, the refused CNAB 240 and the return's company code and motives.
#include "abc/LinhasRetorno.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

TEST(PefisaRemessa, WholeFile400) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoPefisa, c400);
    boleto.Cedente().CodigoTransmissao = u"000123456789"_qs;
    // The first title alone gets the fine and the payment range; the others go out with their
    // defaults, so the reference covers both forms of the detail.
    PreencherTitulosCarteira(boleto, u"20"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            // The flag makes the 3 below an amount in money, not a rate.
            t.MultaValorFixo = true;
            t.PercentualMulta = 3;
            t.ValorMinPagamento = 10;
            t.ValorMaxPagamento = 200;
            t.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
            t.QtdePagamentoParcial = 3;
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/pefisa/golden/pefisa400.rem");
}

TEST(PefisaRemessa, WholeFile400PaymentRulesAndDiscounts) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoPefisa, c400);
    boleto.Cedente().CodigoTransmissao = u"000123456789"_qs;
    // Each branch sets up a different title, so one file covers a minimum-only payment, a monthly
    // rate with second and third discounts, and a refusal of other amounts with an e-mail and a
    // message.
    PreencherTitulosCarteira(boleto, u"20"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.TipoPagamento = tpSomente_Valor_Minimo;
            t.ValorMinPagamento = 10;
            t.ValorMaxPagamento = 20;
            t.PercentualMinPagamento = 1;
        }
        if (i == 1) {
            t.CodigoMoraJuros = cjTaxaMensal;
            t.ValorMoraJuros = 3;
            t.DataDesconto2 = QDate(2025, 4, 25);
            t.ValorDesconto2 = 10;
            t.DataDesconto3 = QDate(2025, 4, 28);
            t.ValorDesconto3 = 5;
        }
        if (i == 2) {
            t.Sacado.Email = u"maria@exemplo.com.br"_qs;
            t.TipoPagamento = tpNao_Aceita_Valor_Divergente;
            // The number of partial payments is given together with a rule that accepts no other
            // amount, so the reference also fixes how that pair is written.
            t.QtdePagamentoParcial = 3;
            t.Mensagem = QStringList{u"Pedido 3344"_qs};
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 2, "collection/banks/pefisa/golden/pefisa400regras.rem");
}

TEST(Pefisa, DetailDifferencesFromC6AndMessages) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoPefisa, c400);
    boleto.Cedente().CodigoTransmissao = u"000123456789"_qs;
    PreencherTitulosCarteira(boleto, u"20"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            t.MultaValorFixo = true;
            t.PercentualMulta = 3; // 3.00 on 150.00: 2 %
            t.ValorMinPagamento = 10;
            t.ValorMaxPagamento = 20;
            t.PercentualMinPagamento = 1;
            t.PercentualMaxPagamento = 2;
        }
    });
    const QStringList linhas = LinhasDaRemessa(boleto);
    // Header, three details, the message record of the third title and the trailer make six. The
    // indexes below depend on this order, so a mismatch stops the test.
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Copy(linhas[0], 47, 30), u"COMERCIO DE PECAS RIBEIRA LTDA");
    EXPECT_EQ(Copy(linhas[0], 101, 20), QString(20, u' '));
    // Copy counts columns from 1 as the layout does, unlike QString::mid.
    const QString& d1 = linhas[1];
    ASSERT_EQ(d1.size(), 710);
    EXPECT_EQ(Copy(d1, 18, 12), u"000123456789");
    EXPECT_EQ(Copy(d1, 83, 3), u"   ");
    EXPECT_EQ(Copy(d1, 327, 8), u"01430000");
    // The fine of 3.00 becomes the 02 at the end of this field, the rate worked out above.
    EXPECT_EQ(Copy(d1, 382, 3), u"202");
    // Marked "P" for the percentage, yet the positive amounts are what is sent.
    EXPECT_EQ(Copy(d1, 681, 27), u"P00000000010000000000002000");
    EXPECT_EQ(Copy(linhas[2], 150, 1), u"A");
    // Title 3 has two lines: the second goes into the message record, the first nowhere.
    EXPECT_EQ(Copy(linhas[3], 352, 30), QString(30, u' '));
    EXPECT_EQ(Copy(linhas[4], 1, 25), u"2NAO RECEBER APOS 30 DIAS");
}

TEST(Pefisa, RefusalsAndReturnMotives) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoPefisa, c240);
    PreencherTitulosCarteira(boleto, u"20"_qs);
    // The titles are valid, so the message can only come from the layout. MensagemDe turns the
    // exception into text that can be compared.
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não implementado CNAB240");

    boleto.LayoutRemessa = c400;
    // The file spreads this code over two fields, 00000678901 from column 27 and 1 at column 38,
    // which together make 000006789011.
    boleto.Cedente().CodigoTransmissao = u"000006789011"_qs;
    // The file's company code must be the transmission code and the account with its digit.
    boleto.Cedente().SetConta(u"6789011"_qs);
    // The digit is already the last character of the account set above; a digit left here would be
    // appended again and the account would no longer match the file.
    boleto.Cedente().ContaDigito.clear();
    // Columns count from 1. The A at 295 is in all four details, but it shows up as a motive just
    // for occurrence 19; the others take theirs from column 319.
    auto detalhe = [](const QString& ocorrencia, const QString& motivos) {
        return LinhaRetorno(
            400, {{1, u"102"_qs}, {71, u"0000000004"_qs}, {109, ocorrencia}, {295, u"A"_qs}, {319, motivos}});
    };
    QStringList linhas{LinhaRetorno(400, {{1, u"02RETORNO"_qs},
                                          {27, u"00000678901"_qs},
                                          {38, u"1"_qs},
                                          {77, u"174"_qs},
                                          {95, u"100325"_qs}}),
                       detalhe(u"19"_qs, QString()),
                       detalhe(u"03"_qs, u"0000000000"_qs),
                       detalhe(u"10"_qs, QString()),
                       detalhe(u"03"_qs, u"0X"_qs),
                       LinhaRetorno(400, {{1, u"9"_qs}})};
    // The fourth detail has a motive that is not a number, and the reader throws in the middle of
    // the file. The details are ordered so that three good ones come first.
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"'0X' não é um número inteiro válido");
    // The title of the failing line was already in the list when its motive was read, so the count
    // is four and not three. A caller that catches the exception finds a partly filled list.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->DescricaoMotivoRejeicaoComando, QStringList({u"A - Aceito"_qs}));
    // Ten zeros count as no motive under occurrence 03, and the title gets a fixed text instead of
    // an empty list.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->DescricaoMotivoRejeicaoComando, QStringList({u"Sem Motivo"_qs}));
    // Occurrence 10 came with blank motives and still gets the text of 0000, so blank and zero
    // read alike here.
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando,
              QStringList({u"0000-Baixa comandada cliente arquivo"_qs}));
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QString());

    // The same lines fail now because the transmission code no longer equals the one in the
    // header; this message replaces the motive error, so the company check comes before the
    // details.
    boleto.Cedente().CodigoTransmissao = u"outro"_qs;
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"Código da Empresa do arquivo inválido");
}

} // namespace
} // namespace qelt::test::boleto
