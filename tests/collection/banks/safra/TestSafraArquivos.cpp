// Banco Safra and Safra via Bradesco: remittances against the references built from the
// published positions, and the returns read into titles.
#include "safra/TitulosSafra.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Every block builds its own boleto, because the layout, the titles and whatever the generation
// writes on them stay on the object. The preparation fills in the bank and the beneficiary before
// the titles are added.
TEST(BancoSafra, RemittancesMatchThePublishedPositions) {
    {
        TVizeBoleto boleto;
        PrepararSafra(boleto, c400);
        TitulosSafra400(boleto);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/safra/golden/safra400.rem");
    }
    {
        TVizeBoleto boleto;
        PrepararSafra(boleto, c240);
        TitulosSafra240(boleto);
        // Besides comparing, this generates the remittance, and generating changes the titles. The
        // two checks that follow read that change, so they have to come after it.
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/safra/golden/safra240.rem");
        // The protest rule leaves its code on the titles.
        EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao1, u"3");
        EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, u"1");
    }
    {
        TVizeBoleto boleto;
        PrepararSafraBradesco(boleto);
        TitulosSafraBradesco(boleto);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/safra/golden/safrabradesco400.rem");
    }
}

TEST(BancoSafra, ReturnsReadIntoTitles) {
    {
        TVizeBoleto boleto;
        // Also sets the company code 01234000678901, without which the header of the return would
        // not match and the read would be refused.
        PrepararSafra(boleto, c400);
        EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/safra/fixtures/safra400.ret",
                              "collection/banks/safra/golden/safra400.ret.txt");
        // The species keeps the two digits of the file and is not turned back into a letter code
        // such as the NP used for remittances.
        EXPECT_EQ(boleto.ListadeBoletos()[2]->EspecieDoc, u"02");
    }
    {
        TVizeBoleto boleto;
        PrepararSafra(boleto, c240);
        EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/safra/fixtures/safra240.ret",
                              "collection/banks/safra/golden/safra240.ret.txt");
    }
    {
        TVizeBoleto boleto;
        PrepararSafraBradesco(boleto);
        EXPECT_RETORNO_GOLDEN(boleto, "collection/banks/safra/fixtures/safrabradesco400.ret",
                              "collection/banks/safra/golden/safrabradesco400.ret.txt");
    }
}

// Gives the records of a fixture as separate lines, so that a test can alter single positions
// before handing them to the reader.
QStringList LinhasSafra(const char* nome) {
    QFile arquivo(TestFile(u"collection/banks/safra/fixtures/"_qs + QString::fromLatin1(nome)));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a list cannot do.
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so record positions stay the same as in the file
    // even with accented letters.
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(u"\r\n"_qs);
    // The file ends in a line break, which leaves an empty piece after the last record. A fixture
    // without that final break would lose its last record here.
    linhas.removeLast();
    return linhas;
}

TEST(BancoSafra, ReturnsTakeTheBeneficiaryWhenAsked) {
    {
        // The beneficiary is deliberately not filled in, so the values checked below can come from
        // nowhere but the file.
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSafra);
        boleto.LeCedenteRetorno = true;
        QStringList linhas = LinhasSafra("safra400.ret");
        boleto.Banco().LerRetorno400(linhas);
        const TVizeCedente& c = boleto.Cedente();
        // The fourteen characters are agency 01234, account 00067890 and digit 1 written together,
        // and the same parts are expected in the separate fields.
        EXPECT_EQ(c.CodigoCedente, u"01234000678901");
        EXPECT_EQ(c.Nome, u"COMERCIO DE PECAS RIBEIRA LTDA");
        EXPECT_EQ(c.Agencia(), u"01234");
        EXPECT_EQ(c.AgenciaDigito, u"4");
        EXPECT_EQ(c.Conta(), u"00067890");
        EXPECT_EQ(c.ContaDigito, u"1");
        // Compares digits alone, so the check holds whether or not the stored CNPJ carries
        // punctuation.
        EXPECT_EQ(OnlyNumber(c.CNPJCPF()), u"11222333000181");
        EXPECT_EQ(c.TipoInscricao(), pJuridica);
    }
    {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobBancoSafra);
        boleto.LeCedenteRetorno = true;
        QStringList linhas = LinhasSafra("safra240.ret");
        boleto.Banco().LerRetorno240(linhas);
        const TVizeCedente& c = boleto.Cedente();
        // The CNAB 240 file fills Convenio, where the 400 one filled CodigoCedente.
        EXPECT_EQ(c.Convenio, u"123456");
        EXPECT_EQ(c.Agencia(), u"01234");
        EXPECT_EQ(c.AgenciaDigito, u"5");
        EXPECT_EQ(c.Conta(), u"00067890");
        EXPECT_EQ(c.ContaDigito, u"1");
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    }
    {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(cobSafraBradesco);
        boleto.LeCedenteRetorno = true;
        // Differs from the harness digit 5, so that a value put in by the read would show; the
        // check below expects it to survive.
        boleto.Cedente().AgenciaDigito = u"7"_qs;
        QStringList linhas = LinhasSafra("safrabradesco400.ret");
        boleto.Banco().LerRetorno400(linhas);
        const TVizeCedente& c = boleto.Cedente();
        EXPECT_EQ(c.CodigoCedente, u"12345006789001");
        EXPECT_EQ(c.Agencia(), u"1234");
        EXPECT_EQ(c.AgenciaDigito, u"7"); // not in the file
        EXPECT_EQ(c.Conta(), u"0067890");
        EXPECT_EQ(c.ContaDigito, u"1");
    }
}

// The bank answers with the header our remittance wrote: agency and account at 27-40, while the
// beneficiary's own code (here "123456") is something else.
TEST(BancoSafra, AReturnOfOurOwnRemittanceIsAccepted) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    boleto.LayoutRemessa = c400;
    // PrepararSafra is not used here, since it would replace the code 123456 with agency and
    // account and the case would no longer be tested.
    PreencherCedentePadrao(boleto);
    TitulosSafra400(boleto);
    TRelogioFixo relogio;
    QString header = boleto.GerarLinhasRemessa(7)[0];
    // Agency 01234, account 00067890 and digit 1 at positions 27 to 40. If the remittance wrote
    // something else, the rest of the test would prove nothing, so it stops.
    ASSERT_EQ(header.mid(26, 14), u"01234000678901");
    // Only the first nine characters turn the remittance header into a return header; the other
    // fields stay as we wrote them.
    header.replace(0, 9, u"02RETORNO"_qs);
    QStringList linhas = LinhasSafra("safra400.ret");
    linhas[0] = header;
    boleto.Banco().LerRetorno400(linhas);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    // The 7 given to GerarLinhasRemessa comes back through the header, so the file number is read
    // from there.
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"123456"); // not taken from the file
    // Another agency or account in that field is still refused.
    linhas[0].replace(26, 14, u"01234000678902"_qs);
    // Just the account digit differs, 2 instead of 1. Accepting agency and account besides the
    // company code must not weaken the comparison to part of the field.
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), qelt::Exception);
}

TEST(BancoSafra, ReturnsOfAnotherBeneficiaryOrBankAreRefusedBeforeTheTitlesChange) {
    // Each case spoils one header field of a good fixture and names the exact message. Via
    // Bradesco a header with 237 is refused too: the titles carry Bradesco's code, but the file
    // must say it comes from Safra.
    struct TCaso {
        TVizeTipoCobranca tipo;
        const char* arquivo;
        // linha is an index from 0, posicao a record position from 1, hence the subtraction below.
        // Writing 9 at position 39 turns the code 12345006789001 into 12345006789091.
        int linha, posicao;
        const char *troca, *mensagem;
    } casos[] = {
        {cobBancoSafra, "safra400.ret", 0, 77, "237", "x.retnão é um arquivo de retorno do Banco Safra"},
        {cobBancoSafra, "safra400.ret", 0, 27, "01234000678902", "Código da Empresa do arquivo inválido"},
        {cobBancoSafra, "safra240.ret", 0, 1, "237", "x.retnão é um arquivo de retorno do Banco Safra"},
        {cobSafraBradesco, "safrabradesco400.ret", 0, 77, "237",
         "x.ret não é um arquivo de retorno do Banco Safra"},
        {cobSafraBradesco, "safrabradesco400.ret", 0, 39, "9", "Código da Empresa do arquivo inválido."},
    };
    for (const TCaso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        TVizeBoleto boleto;
        if (k.tipo == cobBancoSafra)
            PrepararSafra(boleto, c400);
        else
            PrepararSafraBradesco(boleto);
        // Gives the boleto three titles of its own, so that a reader emptying the list before its
        // checks would leave a count of 0 below.
        PreencherTitulosPadrao(boleto);
        boleto.NomeArqRetorno = u"x.ret"_qs;
        QStringList linhas = LinhasSafra(k.arquivo);
        const QString troca = QString::fromLatin1(k.troca);
        linhas[k.linha].replace(k.posicao - 1, troca.size(), troca);
        try {
            // The length of the record chooses the reader. The Safra 240 case is prepared with the
            // 400 layout, so reading must not depend on LayoutRemessa.
            if (linhas[0].size() == 240)
                boleto.Banco().LerRetorno240(linhas);
            else
                boleto.Banco().LerRetorno400(linhas);
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "read";
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(k.mensagem));
        }
        EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    }
}

TEST(BancoSafra, ARejectionWithoutMotiveStillNamesIt) {
    TVizeBoleto boleto;
    PrepararSafra(boleto, c400);
    QStringList linhas = LinhasSafra("safra400.ret");
    linhas[2].replace(104, 3, u"000"_qs);
    linhas[2].replace(108, 2, u"XY"_qs); // an occurrence that is not a number: other occurrences
    linhas[3].replace(104, 3, u"000"_qs);
    linhas[3].replace(108, 2, u"03"_qs);
    boleto.Banco().LerRetorno400(linhas);
    const TVizeTitulo& nao = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(nao.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // The same 000 is dropped when the occurrence is not a rejection.
    EXPECT_TRUE(nao.MotivoRejeicaoComando.isEmpty());
    const TVizeTitulo& t = *boleto.ListadeBoletos()[2];
    // On a rejection 000 is kept and described, so the user still sees a reason for it.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"000"_qs});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{u"000 - Outros Motivos"_qs});
}

} // namespace
} // namespace qelt::test::boleto
