// Banrisul CNAB 240: remittances against the references of gerar_referencias.py, the
// numbering pass, the counters of two remittances built side by side, and the return.
#include "PreparoCodigoBarras.h"
#include "abc/LinhasRetorno.h"
#include "collection/HarnessCNAB.h"
#include "collection/TextoCNAB.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The layout versions are left alone here; tests of the newer layout set them after this call.
void PrepararBanrisul240(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBanrisul);
    boleto.LayoutRemessa = c240;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = u"9000150"_qs;
}

// The processing date is pinned to the fixed time so that the output does not depend on the day of
// the run. Only the newer layout's run gives the title numbered 1 an interest code of 1.
void TitulosBanrisul240(TVizeBoleto& boleto, bool novo) {
    PreencherTitulosPadrao(boleto, [novo](TVizeTitulo& t, int i) {
        t.DataProcessamento = AgoraFixo();
        if (novo && i == 1) t.SetCodigoMora(u"1"_qs);
    });
}

TEST(Banrisul240, RemittancesMatchThePublishedLayout) {
    for (const bool novo : {false, true}) {
        TVizeBoleto boleto;
        PrepararBanrisul240(boleto);
        // File version 103 and lot version 60 go together and are set before the records are
        // written. Each has its own reference file, and a new boleto keeps one run's settings out
        // of the other.
        if (novo) {
            boleto.Banco().SetLayoutVersaoArquivo(103);
            boleto.Banco().SetLayoutVersaoLote(60);
        }
        TitulosBanrisul240(boleto, novo);
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              novo ? "collection/banks/banrisul/golden/banrisul240_novo.rem"
                                   : "collection/banks/banrisul/golden/banrisul240.rem");
    }
}

// A fine above zero makes the title produce a third segment, R, after P and Q; with zero it
// produces two. The tests use this argument to choose how many records a title adds. The title is
// in the list of the boleto, which must outlive the returned reference.
TVizeTitulo& TituloSimples(TVizeBoleto& boleto, const char16_t* nosso, double valor, double multa) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetNossoNumero(QString::fromUtf16(nosso));
    t.SetValorDocumento(valor);
    t.PercentualMulta = multa;
    t.DataMulta = t.Vencimento().addDays(1);
    return t;
}

// Two remittances written side by side on two layout objects each count only their own
// R segments, and a new header starts the count again.
TEST(Banrisul240, InterleavedRemittancesKeepTheirOwnCounts) {
    TVizeBoleto a, b;
    PrepararBanrisul240(a);
    PrepararBanrisul240(b);
    TVizeTitulo& ta1 = TituloSimples(a, u"1", 10, 2);
    TVizeTitulo& ta2 = TituloSimples(a, u"2", 20, 2);
    TVizeTitulo& tb = TituloSimples(b, u"3", 7.25, 0);
    // The header call starts the counters and must come before the titles; the trailer closes
    // them. One list entry may hold several records joined by CRLF, so the list size is not the
    // record count.
    QStringList ra{a.Banco().GerarRegistroHeader240(1)};
    QStringList rb{b.Banco().GerarRegistroHeader240(1)};
    ra << a.Banco().GerarRegistroTransacao240(&ta1);
    rb << b.Banco().GerarRegistroTransacao240(&tb);
    ra << a.Banco().GerarRegistroTransacao240(&ta2);
    const QStringList fimA = a.Banco().GerarRegistroTrailler240(ra).split(u"\r\n"_qs);
    const QStringList fimB = b.Banco().GerarRegistroTrailler240(rb).split(u"\r\n"_qs);
    // a: lot header, 2 P, 2 Q, 2 R, trailer; b: lot header, P, Q, trailer.
    EXPECT_EQ(fimA[0].mid(17, 29), u"000008000002"_qs + CampoZ(3000, 17));
    EXPECT_EQ(fimA[1].mid(23, 6), u"000010");
    EXPECT_EQ(fimB[0].mid(17, 29), u"000004000001"_qs + CampoZ(725, 17));
    EXPECT_EQ(fimB[1].mid(23, 6), u"000006");
    // The segments of a are numbered 1 to 6 through the lot, in writing order.
    const QStringList segmentos = (ra[1] + u"\r\n"_qs + ra[2]).split(u"\r\n"_qs);
    ASSERT_EQ(segmentos.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(segmentos[i].mid(8, 5), CampoZ(i + 1, 5));
        EXPECT_EQ(segmentos[i].size(), 240);
    }
    EXPECT_EQ(segmentos[2].at(13), u'R');

    // A remittance abandoned after a title with a fine does not count in the next one.
    QStringList rc{a.Banco().GerarRegistroHeader240(2)};
    // The returned text is dropped on purpose: the segment R has been counted but its title never
    // reaches a list. After the next header the lot must hold 2 records, its header and trailer,
    // and a leftover R would raise that.
    a.Banco().GerarRegistroTransacao240(&ta1);
    rc = QStringList{a.Banco().GerarRegistroHeader240(3)};
    EXPECT_EQ(a.Banco().GerarRegistroTrailler240(rc).mid(17, 6), u"000002");
}

TEST(Banrisul240, DetailRulesAndBadInput) {
    TVizeBoleto boleto;
    PrepararBanrisul240(boleto);
    TVizeTitulo& t = TituloSimples(boleto, u"1", 10, 0);
    // Each call writes the title again from its present state, so the settings of earlier steps
    // stay in force until they are changed.
    auto segmentos = [&] { return boleto.Banco().GerarRegistroTransacao240(&t).split(u"\r\n"_qs); };

    EXPECT_EQ(segmentos()[0].mid(220, 3), u"000");
    t.SetDataProtesto(t.Vencimento().addDays(30));
    // Protest code 1 is followed by two digits of days, 30.
    EXPECT_EQ(segmentos()[0].mid(220, 3), u"130");
    // A write-off date after the due date sets the code 1 and the days.
    t.Instrucao2.clear();
    t.DataBaixa = t.Vencimento().addDays(15);
    QStringList s = segmentos();
    EXPECT_EQ(s[0].mid(223, 4), u"1015");
    EXPECT_EQ(t.Instrucao2, u"1");
    // CEP and UF keep the record at 240 whatever they hold.
    t.Sacado.CEP = u"1430-0"_qs;
    t.Sacado.UF = u"S"_qs;
    s = segmentos();
    EXPECT_EQ(s[1].size(), 240);
    EXPECT_EQ(s[1].mid(128, 8), u"00014300");
    EXPECT_EQ(s[1].mid(151, 2), u"S ");
    // A "*****" in the company's number is not taken for the sequence.
    t.SeuNumero = u"AB*****"_qs;
    QStringList lista{boleto.Banco().GerarRegistroHeader240(1), boleto.Banco().GerarRegistroTransacao240(&t)};
    boleto.Banco().GerarRegistroTrailler240(lista);
    EXPECT_EQ(lista[1].mid(195, 7), u"AB*****");
    EXPECT_EQ(lista[1].mid(8, 5), u"00001");
    // The second segment starts at 242: 240 characters and the CRLF.
    EXPECT_EQ(lista[1].mid(242 + 8, 5), u"00002");

    // A code already in the title is not replaced by the one the date would give; it is checked,
    // and 3 is refused. The 2 set afterwards lets the remaining steps run.
    t.Instrucao2 = u"3"_qs;
    try {
        segmentos();
        FAIL() << "write-off code 3";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código de Baixa/Devolução informado incorretamente!");
    }
    t.Instrucao2 = u"2"_qs;

    boleto.Banco().SetLayoutVersaoArquivo(103);
    // The instruction not to protest wins over the protest date still in the title: code 3 and no
    // days.
    t.CodigoNegativacao = cnNaoProtestar;
    EXPECT_EQ(segmentos()[0].mid(220, 3), u"300");
    t.SetCodigoMora(u"2"_qs);
    // With code 2 the value is a percentage, and 99.99 is the highest accepted. The 24 characters
    // are the code, an eight-digit date and fifteen digits with two decimals. At 100 the record is
    // refused.
    t.ValorMoraJuros = 99.99;
    t.DataMoraJuros = t.Vencimento().addDays(1);
    EXPECT_EQ(segmentos()[0].mid(117, 24), u"2"_qs + DataCNAB(t.DataMoraJuros) + u"000000000009999"_qs);
    t.ValorMoraJuros = 100;
    try {
        segmentos();
        FAIL() << "interest above 99.99 %";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Percentual ValorMoraJuros não pode ser maior que 99,99% !");
    }
    // For a discounted title the interest field is code 3 and zeros, and the 100 still in
    // ValorMoraJuros no longer raises the error.
    boleto.Cedente().CaracTitulo = tcDescontada;
    s = segmentos();
    EXPECT_EQ(s[0].mid(117, 24), u"3"_qs + QString(23, u'0'));
    EXPECT_EQ(s[0].mid(229, 11), u"00006030151");
}

QByteArray RetornoBanrisul240(const QString& ocorrencia, const QString& banco = u"041"_qs) {
    const QStringList linhas{
        LinhaRetorno(240, {{1, banco + u"00000"_qs},
                           {18, u"2"_qs},
                           {73, u"COMERCIO DE PECAS RIBEIRA LTDA"_qs},
                           {143, u"210032025102030000077"_qs}}),
        LinhaRetorno(240, {{1, banco + u"00011T01"_qs},
                           {18, u"2011222333000181"_qs},
                           {34, u"0000007654321"_qs},
                           {54, u"012345000000067890"_qs},
                           {72, u"1"_qs},
                           {200, u"12032025"_qs}}),
        LinhaRetorno(240, {{1, banco + u"0001300001T "_qs},
                           {16, ocorrencia},
                           {38, u"0000000163"_qs},
                           {58, u"1NF1001"_qs},
                           {74, u"15042025000000000015000"_qs},
                           {133, u"1000052998224725JOSE DA SILVA"_qs},
                           {199, u"000000000000250"_qs},
                           {214, u"A1  07"_qs}}),
        LinhaRetorno(240, {{1, banco + u"0001300002U 06"_qs},
                           {18, u"000000000000117"_qs},
                           {78, u"000000000015117000000000014867"_qs},
                           {138, u"1404202515042025"_qs}}),
        LinhaRetorno(240, {{1, banco + u"00015"_qs}}),
        LinhaRetorno(240, {{1, banco + u"99999"_qs}, {18, u"000001000006"_qs}}),
    };
    return (linhas.join(u"\r\n"_qs) + u"\r\n"_qs).toLatin1();
}

void LerBanrisul240(TVizeBoleto& boleto, const QByteArray& conteudo) {
    QBuffer buffer;
    buffer.setData(conteudo);
    buffer.open(QIODevice::ReadOnly);
    // The name has to be set before the read, as the refusal messages quote it.
    boleto.NomeArqRetorno = u"CB120301.RET"_qs;
    boleto.LerRetorno(&buffer);
}

TEST(Banrisul240, ReturnReadsTheTitles) {
    TVizeBoleto boleto;
    PrepararBanrisul240(boleto);
    // The occurrence is the two-character text AB, so it cannot be read as a number on the way to
    // its type. The same file with 06 is read at the end as a payment.
    LerBanrisul240(boleto, RetornoBanrisul240(u"AB"_qs));
    EXPECT_EQ(boleto.NumeroArquivo, 77);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 10));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoEmTransito);
    EXPECT_EQ(t.NossoNumero(), u"00000001");
    EXPECT_EQ(t.Carteira(), u"1");
    EXPECT_EQ(t.NumeroDocumento, u"NF1001");
    EXPECT_EQ(t.SeuNumero, u"NF1001"); // blank: the document number
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 15));
    EXPECT_EQ(t.ValorDocumento(), 150.0);
    EXPECT_EQ(t.Sacado.Pessoa, pFisica);
    // Fifteen digits in the file are cut to the eleven of a CPF for a person.
    EXPECT_EQ(t.Sacado.CNPJCPF, u"52998224725");
    EXPECT_EQ(t.Sacado.NomeSacado, u"JOSE DA SILVA");
    EXPECT_EQ(t.ValorDespesaCobranca, 2.5);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"A1"_qs, u"07"_qs})); // the blank pair adds nothing
    EXPECT_EQ(t.ValorMoraJuros, 1.17);
    EXPECT_EQ(t.ValorPago, 151.17);
    EXPECT_EQ(t.ValorRecebido, 148.67);
    EXPECT_EQ(t.DataOcorrencia, QDate(2025, 4, 14));
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 15));
    // After a successful read the beneficiary's account is the file's twelve-digit form, no longer
    // the text set before.
    EXPECT_EQ(boleto.Cedente().Conta(), u"000000067890");

    TVizeBoleto liquidado;
    PrepararBanrisul240(liquidado);
    LerBanrisul240(liquidado, RetornoBanrisul240(u"06"_qs));
    EXPECT_EQ(liquidado.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
}

TEST(Banrisul240, ReturnRefusals) {
    TVizeBoleto outro;
    PrepararBanrisul240(outro);
    // Only the account differs from the file's 67890, and that is enough to stop the reading with
    // the message naming the file and the bank.
    outro.Cedente().SetConta(u"11111"_qs);
    try {
        LerBanrisul240(outro, RetornoBanrisul240(u"06"_qs));
        FAIL() << "another account";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(
            e.Message(),
            u"Não foi possível realizar a leitura do arquivo de retorno \"CB120301.RET\" do(a) BANRISUL");
    }
    TVizeBoleto boleto;
    PrepararBanrisul240(boleto);
    QStringList linhas = QString::fromLatin1(RetornoBanrisul240(u"06"_qs)).split(u"\r\n"_qs);
    // Only the first record gets another bank number; the others still say 041, so the file header
    // alone leads to the refusal.
    linhas[0].replace(0, 3, u"999"_qs);
    boleto.NomeArqRetorno = u"X.RET"_qs;
    try {
        boleto.Banco().LerRetorno240(linhas);
        FAIL() << "another bank";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"\"X.RET\" não é um arquivo de retorno do(a) BANRISUL");
    }
}

} // namespace
} // namespace qelt::test::boleto
