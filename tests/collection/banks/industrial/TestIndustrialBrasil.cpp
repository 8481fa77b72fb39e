// Banco Industrial do Brasil: the remittance against the reference of gerar_referencias.py, the published
// free-field example, the ABC records with its own company code and bank, its tables and its refusals.
#include "abc/LinhasRetorno.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

TEST(IndustrialBrasilRemessa, WholeFile400) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoIndustrialBrasil, c400);
    PreencherTitulosCarteira(boleto, u"110"_qs, [](TVizeTitulo& t, int i) {
        // The four notes go to the first title and need two records, since a record holds three;
        // the other titles show the file without them.
        if (i != 0) return;
        const struct {
            const char *numero, *chave;
            double valor;
            QDate emissao;
        } notas[] = {{"5001", "35250311222333000181550010000050011000050010", 100.00, QDate(2025, 3, 1)},
                     {"5002", "35250311222333000181550010000050021000050020", 200.50, QDate(2025, 3, 2)},
                     {"5003", "35250311222333000181550010000050031000050030", 300.00, QDate(2025, 3, 3)},
                     {"5004", "35250311222333000181550010000050041000050040", 400.99, QDate(2025, 3, 4)}};
        for (const auto& n : notas) {
            TVizeDadosNFe& nfe = *t.CriarNFeNaLista();
            nfe.NumNFe = QString::fromLatin1(n.numero);
            nfe.ChaveNFe = QString::fromLatin1(n.chave);
            nfe.ValorNFe = n.valor;
            nfe.EmissaoNFe = n.emissao;
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/industrial/golden/industrial400.rem");
}

TEST(IndustrialBrasilRemessa, WholeFile400Carteira121FixedFineAndProtestDate) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoIndustrialBrasil, c400);
    PreencherTitulosCarteira(boleto, u"121"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            // The flag makes the 3.5 below an amount of money, while the other titles keep the
            // fine the harness gave them.
            t.MultaValorFixo = true;
            t.PercentualMulta = 3.5;
            // The protest is given as a date and not as a number of days, so the reference also
            // covers the path through SetDataProtesto.
            t.SetDataProtesto(QDate(2025, 4, 27));
        }
        if (i == 2) {
            // Type and document are changed together, because a CPF under the company type would
            // not agree with it.
            t.Sacado.SacadoAvalista.Pessoa = pFisica;
            t.Sacado.SacadoAvalista.CNPJCPF = u"529.982.247-25"_qs;
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/industrial/golden/industrial400carteira121.rem");
}

TEST(IndustrialBrasil, FreeFieldOfThePublishedExample) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoIndustrialBrasil, c400);
    boleto.Cedente().SetAgencia(u"0001"_qs);
    // Operacao fills the seven digits between the carteira and the nosso número, so it is part of
    // the free field and has to be set before it is built.
    boleto.Cedente().Operacao = u"0000120"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"112"_qs);
    t.SetNossoNumero(u"0008026642"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"4");
    // The 25 digits split into agência 0001, carteira 112, operation 0000120, nosso número
    // 0008026642 and check digit 4.
    EXPECT_EQ(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t), u"0001112000012000080266424");
    // The printed number is stricter than the free field: 112 is accepted for the bar code but
    // refused here, where the carteira must be one the message names.
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().MontarCampoNossoNumero(&t); }),
              u"Carteira Inválida.\r\nUtilize \"121 ou 110\"");
    t.SetCarteira(u"D"_qs);
    // The letter D is turned into 110, found in the three digits after the agência.
    EXPECT_EQ(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t).mid(4, 3), u"110");
}

TEST(IndustrialBrasil, RecordsOfTheAbcPlatformWithItsOwnCodeAndBank) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoIndustrialBrasil, c400);
    PreencherTitulosCarteira(boleto, u"110"_qs);
    // Seven notes at three to a record give 3 + 3 + 1, so the third record has one slot in use and
    // two empty ones.
    for (int i = 0; i < 7; ++i) {
        TVizeDadosNFe& n = *boleto.ListadeBoletos()[0]->CriarNFeNaLista();
        n.NumNFe = QString::number(i + 1);
        n.ChaveNFe = QString(44, u'1');
    }
    const QStringList linhas = LinhasDaRemessa(boleto);
    // header, title 1 with three type 4 records, title 2, title 3 with its type 5, trailer
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(Copy(linhas[0], 77, 18), u"604BCO INDUSTRIAL ");
    // The company code is aligned to the left and padded to 20 columns. The ABC reader compares
    // the same field when a return comes in.
    EXPECT_EQ(Copy(linhas[1], 18, 20), u"123456              ");
    EXPECT_EQ(Copy(linhas[1], 140, 3), u"604");
    // Carteira 110 becomes the single digit 4 in the file.
    EXPECT_EQ(Copy(linhas[1], 108, 1), u"4");
    EXPECT_EQ(Copy(linhas[4], 1, 1), u"4");
    // The second slot of the last record shows the empty form: 15 blanks where the number goes,
    // then zeros.
    EXPECT_EQ(Copy(linhas[4], 82, 80), QString(15, u' ') + QString(65, u'0'));
    EXPECT_EQ(Copy(linhas[6], 2, 2), u"04");
    // The guarantor's record comes right after the detail of its own title, before the trailer.
    EXPECT_EQ(Copy(linhas[7], 1, 1), u"5");
    // The numbers run through all nine records, so a record added or dropped anywhere shifts those
    // after it.
    for (int i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(Copy(linhas[i], 395, 6), CampoZ(i + 1, 6));
}

TEST(IndustrialBrasil, TablesAndRefusals) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoIndustrialBrasil, c240);
    PreencherTitulosCarteira(boleto, u"110"_qs);
    // The refusal needs titles in the list, so that the layout and not an empty boleto is what
    // stops the generation.
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não permitido para o layout deste banco.");
    TVizeBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.CodOcorrenciaToTipo(20), toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
    // A code outside the table gives the type that means none, so the caller can tell it from a
    // known occurrence.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(77), toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), u"02–Entrada Confirmada");
    // A type without a text of its own falls back to a general description with no code in front.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u"Outras ocorrências");
    TVizeBancoClass& layout = *banco.BancoClass();
    // The same code 20 has different texts for a refused instruction and a refused registration,
    // so a motive cannot be looked up without its occurrence.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, u"20"_qs),
              u"20 - Campo livre não informado");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"20"_qs),
              u"20 - Valor de IOF não numérico");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, u"JT"_qs),
              u"JT - Título possui Agenda de Protesto/Devolução");
    // A one-digit code is padded to 07 before it is shown, and one without an entry gets the
    // general text.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, u"7"_qs), u"07 - Outros motivos");
    // A payment has no motives here, so the result is empty even for a code that looks valid.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"05"_qs), QString());

    // The ABC reader with this bank's number and name.
    boleto.NomeArqRetorno = u"i.ret "_qs;
    QStringList linhas{LinhaRetorno(400, {{1, u"02RETORNO"_qs}, {77, u"246"_qs}}),
                       LinhaRetorno(400, {{1, u"9"_qs}})};
    // The bank number in the header is checked first. The message shows the file name without the
    // trailing blank it was set with.
    EXPECT_EQ(MensagemDe([&] { banco.LerRetorno400(linhas); }),
              u"i.ret não é um arquivo de retorno do BCO INDUSTRIAL");
    // Offset 76 is column 77. With the right bank number the reading goes on to the details.
    linhas[0].replace(76, 3, u"604"_qs);
    // The company code is compared in the detail, at column 18, so a record has to stand between
    // header and trailer for this refusal to happen.
    linhas.insert(1, LinhaRetorno(400, {{1, u"102"_qs}, {18, u"999"_qs}, {108, u"1"_qs}}));
    // The file's code is quoted with the blanks of its 20 columns and the component's without
    // padding.
    EXPECT_EQ(MensagemDe([&] { banco.LerRetorno400(linhas); }),
              u"O Código de cedente do arquivo 999                  não é o mesmo do componente 123456.");
}

} // namespace
} // namespace qelt::test::boleto
