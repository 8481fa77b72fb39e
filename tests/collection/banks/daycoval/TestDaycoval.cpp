// Banco Daycoval: the remittances against the references of gerar_referencias.py, detail, message and NF-e
// records, file names, tables and refusals.
#include "abc/LinhasRetorno.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The same harness titles through the three batch layout versions the writer knows.
TEST(DaycovalRemessa, WholeFile400ByLayoutVersion) {
    // A layout version is paired with the reference that its output must equal, so a change meant
    // for one version has to leave the other two rows passing.
    const struct {
        int versao;
        const char* golden;
    } casos[] = {{0, "collection/banks/daycoval/golden/daycoval400.rem"},
                 {3, "collection/banks/daycoval/golden/daycoval400v3.rem"},
                 {4, "collection/banks/daycoval/golden/daycoval400v4.rem"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.versao);
        // A new boleto per case keeps the titles and NF-e of one version out of the next version's
        // file.
        TVizeBoleto boleto;
        PrepararBanco(boleto, cobDaycoval, c400);
        boleto.Banco().SetLayoutVersaoLote(caso.versao);
        PreencherTitulosCarteira(boleto, u"110"_qs, [](TVizeTitulo& t, int i) {
            if (i != 0) return;
            const struct {
                // The 44 digits of the key repeat the invoice number in positions 26 to 34,
                // 000005001 for note 5001, so a number and its key have to be changed together.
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
        EXPECT_REMESSA_GOLDEN(boleto, 1, caso.golden);
    }
}

// Harness titles are bent so that one file shows the optional records and the fallbacks of the
// detail, then the columns are compared one by one.
TEST(Daycoval, RecordsOfOneRemittance) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobDaycoval, c400);
    PreencherTitulosCarteira(boleto, u"116"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            // The field at 111-120 must still read 1001 with the document number cleared.
            t.NumeroDocumento.clear();
            // A species in lower case has to be recognised: dm comes out as 01 at 148-149, while
            // the NP of title 2 is written as it stands.
            t.EspecieDoc = u"dm"_qs;
            // One NF-e record has three slots of 80 columns, starting at 2, 82 and 162. Four notes
            // therefore give a full record and a second one with a single slot in use.
            for (int k = 0; k < 4; ++k)
                t.CriarNFeNaLista()->ChaveNFe = QString(44, u'2');
        }
        if (i == 1) t.EspecieDoc = u"NP"_qs;
    });
    const QStringList linhas = LinhasDaRemessa(boleto);
    // header, title 1 + two NF-e records, title 2, title 3 + its message record, trailer
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Copy(linhas[0], 77, 18), u"707BANCO DAYCOVAL ");
    const QString& d1 = linhas[1];
    // Eight digits of nosso número are followed by 13 blank columns in this layout. Version 4, at
    // the end of the test, fills those same 13 columns.
    EXPECT_EQ(Copy(d1, 63, 21), u"00000001"_qs + QString(13, u' '));
    EXPECT_EQ(Copy(d1, 108, 3), u"601");
    EXPECT_EQ(Copy(d1, 111, 10), u"1001      ");
    EXPECT_EQ(Copy(d1, 148, 2), u"01");
    EXPECT_EQ(Copy(d1, 327, 8), u"01430000");
    // The fourth note has just a key: 15 blanks for the number, 21 zeros for value and date, then
    // the 44 digits.
    EXPECT_EQ(Copy(linhas[3], 2, 80), QString(15, u' ') + QString(21, u'0') + QString(44, u'2'));
    // An unused slot is not left blank: it keeps 15 blanks for the number and 65 zeros for the
    // rest.
    EXPECT_EQ(Copy(linhas[3], 162, 80), QString(15, u' ') + QString(65, u'0'));
    EXPECT_EQ(Copy(linhas[4], 148, 2), u"NP");
    // The message starts at column 3, after the record type and one more digit, and is padded up
    // to the NA at 72-73.
    EXPECT_EQ(Copy(linhas[6], 1, 73), u"20REFERENTE AO PEDIDO 3344"_qs + QString(45, u' ') + u"NA"_qs);
    // The sequence number counts every record from the header as 1, NF-e and message records
    // included, so the trailer here holds 000008.
    for (int i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(Copy(linhas[i], 395, 6), CampoZ(i + 1, 6)) << i;

    // The version is read again at each generation, so the same titles can be written in another
    // layout without being rebuilt.
    boleto.Banco().SetLayoutVersaoLote(4);
    EXPECT_EQ(Copy(LinhasDaRemessa(boleto)[1], 63, 21), u"000000010000000000001"_qs);
}

TEST(Daycoval, DigitsAndPrintedNossoNumero) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobDaycoval, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"110"_qs);
    t.SetNossoNumero(u"67"_qs);
    // For carteira 110 the base is 1234, the carteira and ten digits of nosso número; for 116,
    // below, the leading 1234 is absent.
    EXPECT_EQ(boleto.Banco().BancoClass()->ComporBaseNossoNumero(&t), u"12341100000000067");
    const QString digito = boleto.Banco().CalcularDigitoVerificador(&t);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"110/0000000067-"_qs + digito);
    t.SetCarteira(u"116"_qs);
    EXPECT_EQ(boleto.Banco().BancoClass()->ComporBaseNossoNumero(&t), u"1160000000067");
}

TEST(Daycoval, FileNamesJoinTheFolder) {
    QTemporaryDir pasta;
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobDaycoval, c400);
    boleto.DirArqRemessa = pasta.path();
    // With the clock fixed, the 1003 inside the expected names does not depend on the day the test
    // runs.
    TRelogioFixo relogio;
    const QString primeiro = boleto.Banco().CalcularNomeArquivoRemessa();
    EXPECT_EQ(primeiro, QDir(pasta.path()).filePath(u"2HQ10031.txt"_qs));
    // Opening for writing creates an empty file, and its mere existence moves the next name from 1
    // to 2.
    QFile(primeiro).open(QIODevice::WriteOnly);
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), QDir(pasta.path()).filePath(u"2HQ10032.txt"_qs));
    // The prefix takes the place of 2HQ, and the count starts again at 1 because no file with the
    // new prefix exists in the folder.
    boleto.PrefixArqRemessa = u"CB"_qs;
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), QDir(pasta.path()).filePath(u"CB10031.txt"_qs));
}

TEST(Daycoval, TablesReturnAndRefusals) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobDaycoval, c240);
    PreencherTitulosCarteira(boleto, u"116"_qs);
    EXPECT_EQ(MensagemDe([&] { LinhasDaRemessa(boleto); }), u"Não permitido para o layout deste banco.");
    TVizeBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.CodOcorrenciaToTipo(22), toRetornoAlteracaoSeuNumero);
    // The 05 belongs to the description's text and is not the code that leads to this type, which
    // is 22.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoAlteracaoSeuNumero), u"05 Campo Livre Alterado");
    EXPECT_EQ(banco.CodOcorrenciaToTipo(97), toRetornoDebitoTarifas);
    TVizeBancoClass& layout = *banco.BancoClass();
    // A motive is looked up under its occurrence: AA has a text for a refused title, ZZ falls back
    // to the unknown text, and a paid title gives an empty string.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"AA"_qs),
              u"AA-Serviço de Cobrança inválido");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"ZZ"_qs),
              u"ZZ-Motivo desconhecido");
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, u"AA"_qs), QString());

    boleto.LayoutRemessa = c400;
    QStringList linhas{
        LinhaRetorno(400, {{1, u"02RETORNO"_qs}, {27, u"123456"_qs}, {77, u"707"_qs}}),
        LinhaRetorno(400, {{1, u"102"_qs}, {63, u"0000000012"_qs}, {109, u"03"_qs}, {378, u"AA00  ZZ"_qs}}),
        LinhaRetorno(400, {{1, u"9"_qs}})};
    banco.LerRetorno400(linhas);
    // The three titles created above are gone: a successful reading replaces the list instead of
    // adding to it.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), u"0000000012");
    // The motive field is cut in pairs, AA, 00, blank and ZZ; the zero and blank pairs are dropped
    // and the others keep their order.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->MotivoRejeicaoComando, QStringList({u"AA"_qs, u"ZZ"_qs}));
    // The header still carries 123456 at column 27, so changing the component's code is enough to
    // have the same lines refused.
    boleto.Cedente().CodigoCedente = u"9"_qs;
    EXPECT_EQ(MensagemDe([&] { banco.LerRetorno400(linhas); }), u"Código da Empresa do arquivo inválido.");
}

} // namespace
} // namespace qelt::test::boleto
