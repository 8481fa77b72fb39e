// Banco Fibra: the remittance against the reference of gerar_referencias.py, the detail as the
// bank's manual lays it out, the guarantor, message and NF-e records, the outside return file
// and the refusals.
#include "abc/LinhasRetorno.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

TEST(FibraRemessa, WholeFile400) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c400);
    PreencherTitulosCarteira(boleto, u"110"_qs, [](TVizeTitulo& t, int i) {
        // The notes go to the first title alone, so the reference also covers titles without NF-e
        // records.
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
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/fibra/golden/fibra400.rem");
}

TEST(FibraRemessa, WholeFile400CarteiraDFixedFineAndPersonGuarantor) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c400);
    PreencherTitulosCarteira(boleto, u"D"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            // With this flag PercentualMulta holds an amount of money: 3.5 means 3.50, not 3.5 %.
            t.MultaValorFixo = true;
            t.PercentualMulta = 3.5;
            // The fine gets a date of its own here, where the manual's test below covers a fine
            // that starts the day after the due date.
            t.DataMulta = QDate(2025, 4, 18);
            t.EspecieDoc = u"NP"_qs;
        }
        if (i == 2) {
            // The person type and the document change together. The harness guarantor is a
            // company, written as 02 plus 14 digits, so a CPF with the old type would describe
            // nobody.
            t.Frio().Sacado.SacadoAvalista.Pessoa = pFisica;
            t.Frio().Sacado.SacadoAvalista.CNPJCPF = u"529.982.247-25"_qs;
        }
    });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/fibra/golden/fibra400carteirad.rem");
}

TEST(Fibra, RecordsFollowTheBanksManual) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c400);
    PreencherTitulosCarteira(boleto, u"110"_qs, [](TVizeTitulo& t, int i) {
        // The note goes to the title that already has a guarantor and a message, which fixes the
        // order of the three extra records: type 5, then 2, then 4.
        if (i == 2) t.CriarNFeNaLista()->ChaveNFe = QString(44, u'3');
    });
    const QStringList linhas = LinhasDaRemessa(boleto);
    // header, title 1, title 2, title 3 with its guarantor, message and NF-e records, trailer
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Copy(linhas[0], 77, 18), u"224FIBRA          ");
    const QString& d1 = linhas[1];
    // Two fields side by side: the company code padded to 20 columns, then the document number
    // padded to 25.
    EXPECT_EQ(Copy(d1, 18, 45), u"123456              NF1001                   ");
    EXPECT_EQ(Copy(d1, 74, 13), u"0000000000000");
    // Carteira 110 is written as the letter D, followed by occurrence 01 and the title's number in
    // ten columns.
    EXPECT_EQ(Copy(d1, 108, 13), u"D011001      ");
    EXPECT_EQ(Copy(d1, 157, 4), u"1000"); // no protest: instruction 10
    EXPECT_EQ(Copy(d1, 327, 8), u"01430000");
    const QString& d2 = linhas[2];
    // A 2 % fine: code 2 with four decimals, from the day after the due date.
    EXPECT_EQ(Copy(d2, 90, 16), u"2000000002000001");
    EXPECT_EQ(Copy(d2, 157, 4), u"0900"); // protest: instruction 09, days at 392-393
    EXPECT_EQ(Copy(d2, 392, 2), u"05");
    EXPECT_EQ(Copy(linhas[4], 1, 1), u"5");
    // Guarantor type 02, a company, and its 14-digit CNPJ share these 16 columns.
    EXPECT_EQ(Copy(linhas[4], 122, 16), u"0211222333000181");
    EXPECT_EQ(Copy(linhas[5], 1, 26), u"20REFERENTE AO PEDIDO 3344");
    EXPECT_EQ(Copy(linhas[6], 1, 1), u"4");
    for (int i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(Copy(linhas[i], 395, 6), CampoZ(i + 1, 6)) << i;

    // The title is changed in place and the file generated again, so the detail must follow the
    // title's present values and not those of the first generation.
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.MultaValorFixo = true;
    t.PercentualMulta = 3.5;
    // Code 1 marks a fixed amount, and the 13 digits after it have two decimals: 0000000000350 is
    // 3.50. A percentage in the same columns has four decimals, so 0000000020000 is 2 %.
    EXPECT_EQ(Copy(LinhasDaRemessa(boleto)[1], 90, 14), u"10000000000350");
}

TEST(Fibra, DigitsAndCarteiraCodes) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    // The letter is accepted as a carteira too. It is turned back into 110 both in the printed
    // number and in the free field.
    t.SetCarteira(u"D"_qs);
    t.SetNossoNumero(u"5"_qs);
    const QString digito = boleto.Banco().CalcularDigitoVerificador(&t);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"110/0000000005-"_qs + digito);
    // The free field is 25 digits long: 1234, carteira 110, seven zeros, ten digits of nosso
    // número and the check digit. Any part that changes width shifts those after it.
    EXPECT_EQ(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t),
              u"123411000000000000000005"_qs + digito);
}

TEST(Fibra, OutsideReturnFile) {
    // This comes before anything else because the reading below needs a file from the shared
    // folder.
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c400);
    // The beneficiary is taken from the file. Without this the harness company code would be
    // compared with the file's and the reading could be refused, as the last test shows.
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno =
        qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/cnab400/fibra.ret"_qs);
    // Called without a device, LerRetorno opens the path in NomeArqRetorno, so the path has to be
    // set first.
    boleto.LerRetorno();
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 11);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), u"06-Liquidação Normal");
    EXPECT_EQ(t.NossoNumero(), u"0011336538");
    EXPECT_EQ(t.Carteira(), u"112");
    EXPECT_EQ(t.ValorDocumento(), 58590.0);
    EXPECT_EQ(t.ValorRecebido, 58590.0);
    // This is the bank that took the payment and differs from 224, the bank that issued the file.
    EXPECT_EQ(t.Liquidacao.Banco, 341);
    // Code 01 is not in the bank's table: told as unknown, with its code, not as an entry.
    const TVizeOcorrencia& desconhecida = boleto.ListadeBoletos()[5]->OcorrenciaOriginal;
    EXPECT_EQ(desconhecida.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecida.Descricao(), u"01-Ocorrência desconhecida");
    EXPECT_EQ(desconhecida.CodigoBanco(), u"01");
    // The next title has a code that the table knows, the counterpart of the unknown one: same
    // form of code and text, but a real entry.
    EXPECT_EQ(boleto.ListadeBoletos()[6]->OcorrenciaOriginal.Descricao(), u"02-Entrada Confirmada");
    EXPECT_EQ(boleto.ListadeBoletos()[6]->OcorrenciaOriginal.CodigoBanco(), u"02");
    EXPECT_EQ(boleto.DataArquivo, QDate(2023, 1, 16));
}

TEST(Fibra, Refusals) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoFibra, c240);
    PreencherTitulosCarteira(boleto, u"110"_qs);
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não implementado CNAB240");
    QStringList linhas{LinhaRetorno(400, {{1, u"02RETORNO"_qs}, {27, u"999"_qs}, {77, u"224"_qs}}),
                       LinhaRetorno(400, {{1, u"9"_qs}})};
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"Convênio: 999 do arquivo não correspondem aos dados do Cedente!");
    // The company code is checked before the list is touched, so a refused file leaves the three
    // titles of the component as they were.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
}

} // namespace
} // namespace qelt::test::boleto
