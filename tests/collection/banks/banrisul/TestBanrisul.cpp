// Banrisul: the ASBACE key, the published bar codes and the CNAB 400 remittance against
// the reference built by gerar_referencias.py.
#include "collection/HarnessCNAB.h"
#include "collection/banks/banrisul/BancoBanrisul.h"
#include "support/Paths.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The code is the bare seven digits, with no check digits. Tests that need the longer forms
// overwrite it after this call, because the standard beneficiary is filled in first.
void PrepararBanrisul(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBanrisul);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = u"9000150"_qs;
}

// D1 is modulo 10 with weights 2 and 1, D2 modulo 11 with weights 2 to 7, D1 included. For
// 00000016: 12 counts as 3, plus 1 is 4, so D1 is 6. Then 6x2 + 6x3 + 1x4 = 34 leaves 1, for which
// D2 has no digit; D1 rises to 7 and 36 leaves 3, so D2 is 8. The same routine serves the
// eight-digit number and the 23-digit key.
TEST(Banrisul, AsbaceCheckDigits) {
    for (const auto& [chave, digitos] : {std::pair{"87654321", "63"},
                                         {"00000016", "78"}, // remainder 1: D1 goes from 6 to 7
                                         {"22832563", "51"},
                                         {"21110290001502283256340", "59"}})
        EXPECT_EQ(TVizeBanrisul::CalculaDigitosChaveASBACE(QString::fromLatin1(chave)),
                  QLatin1StringView(digitos))
            << chave;
    EXPECT_THROW(TVizeBanrisul::CalculaDigitosChaveASBACE(u"1234A678"_qs), qelt::Exception);
}

// The key after the first 19 digits is 2, 1, agency, seven-digit code, nosso número, 40 and two
// check digits: 2 1 1102 9000150 22832563 40 59. The first two cases share it and differ only in
// due factor, value and general check digit. The last case has an agency and a code that begin
// with zeros, which must survive to keep the key at 25 digits.
TEST(Banrisul, PublishedBarCodes) {
    struct TCaso {
        const char *agencia, *codigo, *nosso;
        QDate vencimento;
        double valor;
        const char *barras, *linha;
    } casos[] = {
        {"1102", "9000150", "22832563", QDate(2000, 7, 4), 550.00,
         "04198100100000550002111029000150228325634059",
         "04192.11107 29000.150226 83256.340593 8 10010000055000"},
        {"1102", "9000150", "22832563", QDate(2015, 6, 26), 1278.90,
         "04191647100001278902111029000150228325634059",
         "04192.11107 29000.150226 83256.340593 1 64710000127890"},
        {"1102", "9000150", "00009274", QDate(2000, 7, 4), 550.00,
         "04194100100000550002111029000150000092744028", nullptr},
        {"1102", "9000150", "00009194", QDate(2000, 7, 4), 550.00,
         "04198100100000550002111029000150000091944023", nullptr},
        {"0016", "0164640", "03408099", QDate(2017, 1, 12), 1216.00,
         "04192703700001216002100160164640034080994027",
         "04192.10018 60164.640033 40809.940279 2 70370000121600"},
    };
    for (const TCaso& k : casos) {
        TVizeBoleto boleto;
        PrepararBanrisul(boleto);
        boleto.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
        boleto.Cedente().CodigoCedente = QString::fromLatin1(k.codigo);
        boleto.Cedente().ResponEmissao = tbCliEmite;
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::fromLatin1(k.nosso));
        t.SetVencimento(k.vencimento);
        t.SetValorDocumento(k.valor);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        EXPECT_EQ(codigo, QLatin1StringView(k.barras)) << k.nosso;
        // Cases with a null linha have only the bar code compared.
        if (k.linha) EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t), QLatin1StringView(k.linha));
    }
}

// A code with its two check digits, or the new layout's agency and code, keeps only the
// seven digits of the code in the key: the bar code stays 44 digits.
TEST(Banrisul, BarCodeKeyTakesTheCodeWithoutItsCheckDigits) {
    // The nine-digit form is the code and 46; the thirteen-digit one puts the agency 1102 in front
    // of them. The version is part of each case because it tells how to read the code. All three
    // must give the first published bar code above.
    for (const auto& [versao, codigo] :
         {std::pair{40, "9000150"}, {40, "900015046"}, {103, "1102900015046"}}) {
        TVizeBoleto boleto;
        PrepararBanrisul(boleto);
        boleto.Banco().SetLayoutVersaoArquivo(versao);
        boleto.Cedente().SetAgencia(u"1102"_qs);
        boleto.Cedente().CodigoCedente = QString::fromLatin1(codigo);
        boleto.Cedente().ResponEmissao = tbCliEmite;
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetNossoNumero(u"22832563"_qs);
        t.SetVencimento(QDate(2000, 7, 4));
        t.SetValorDocumento(550.00);
        EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t), u"04198100100000550002111029000150228325634059")
            << codigo;
    }
}

TEST(Banrisul, PrintedFields) {
    TVizeBoleto boleto;
    PrepararBanrisul(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"87654321"_qs);
    // The two digits after the dot are those of AsbaceCheckDigits for the same number.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"87654321.63");
    boleto.Cedente().CodigoCedente = u"900015046"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234-5/9000150-46");
    // Without an agency digit its hyphen goes too, and the field starts at 1234/.
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234/9000150-46");
    // In version 103 the field is printed without separators. A nine-digit code gets the
    // beneficiary's agency in front, 1234 + 900015046. The thirteen-digit code set next already
    // has an agency, so it is printed as it stands, with 1102 and not 1234.
    boleto.Banco().SetLayoutVersaoArquivo(103);
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234900015046");
    boleto.Cedente().CodigoCedente = u"1102900015046"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1102900015046");
    try {
        // The limit of eight digits is enforced by the setter, before any field or record is
        // built.
        t.SetNossoNumero(u"123456789"_qs);
        FAIL() << "nine digits";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 8");
    }
}

TEST(Banrisul, Remittance400MatchesThePublishedLayout) {
    TVizeBoleto boleto;
    PrepararBanrisul(boleto);
    PreencherTitulosPadrao(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/banrisul/golden/banrisul400.rem");
}

// Two remittances built side by side each total only their own titles.
TEST(Banrisul, InterleavedRemittancesKeepTheirOwnTotals) {
    // The total lives in each bank object: the header clears it, each detail adds to it and the
    // trailer writes it. Calls must keep that order within one remittance. The details of a and b
    // alternate here so that a total shared between objects would show.
    TVizeBoleto a, b;
    PrepararBanrisul(a);
    PrepararBanrisul(b);
    TVizeTitulo& ta = *a.CriarTituloNaLista();
    ta.SetNossoNumero(u"1"_qs);
    ta.SetVencimento(QDate(2025, 4, 15));
    ta.SetValorDocumento(100);
    TVizeTitulo& tb = *b.CriarTituloNaLista();
    tb.SetNossoNumero(u"2"_qs);
    tb.SetVencimento(QDate(2025, 4, 15));
    tb.SetValorDocumento(7.25);
    QStringList ra, rb;
    a.Banco().GerarRegistroHeader400(1, ra);
    b.Banco().GerarRegistroHeader400(1, rb);
    a.Banco().GerarRegistroTransacao400(&ta, ra);
    b.Banco().GerarRegistroTransacao400(&tb, rb);
    // The same title is written twice, so a totals 200.00, written as 20000 cents, while b stays
    // at 7.25.
    a.Banco().GerarRegistroTransacao400(&ta, ra);
    a.Banco().GerarRegistroTrailler400(ra);
    b.Banco().GerarRegistroTrailler400(rb);
    EXPECT_EQ(ra.last().mid(27, 13), u"0000000020000");
    EXPECT_EQ(rb.last().mid(27, 13), u"0000000000725");
    // A new header starts the total again.
    a.Banco().GerarRegistroHeader400(2, ra);
    a.Banco().GerarRegistroTrailler400(ra);
    EXPECT_EQ(ra.last().mid(27, 13), u"0000000000000");
}

TEST(Banrisul, DetailDefaultsAndDays) {
    TVizeBoleto boleto;
    PrepararBanrisul(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"1"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(200);
    // Each call writes the title as it stands at that moment into a list of its own, so the cases
    // below change t and call again. The size check is an EXPECT because an ASSERT returns void
    // and cannot be used in a lambda that returns a value.
    auto detalhe = [&] {
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(&t, linhas);
        EXPECT_EQ(linhas[0].size(), 400);
        return linhas[0];
    };
    t.Instrucao1 = u"77"_qs; // no protest or write-off date: always 23
    QString l = detalhe();
    EXPECT_EQ(l.mid(156, 2), u"23");
    EXPECT_EQ(l.mid(160, 1), u"0");
    EXPECT_EQ(l.mid(369, 2), u"  ");
    // The instruction is cleared so that 77 does not carry over into the protest case.
    t.Instrucao1.clear();
    t.SetDataProtesto(QDate(2025, 4, 25));
    t.PercentualMulta = 2.5;
    t.DataMoraJuros = QDate(2025, 4, 18);
    l = detalhe();
    // The protest date brings 09 as first instruction. The days are counted from the due date, 15
    // to 25 April, giving 10; the interest date of 18 April gives 03. The fine has one decimal, so
    // 2.5 is written as 025.
    EXPECT_EQ(l.mid(156, 4), u"0918");
    EXPECT_EQ(l.mid(369, 2), u"10");
    EXPECT_EQ(l.mid(321, 3), u"025");
    EXPECT_EQ(l.mid(324, 2), u"03");
    // The protest date is emptied first, which leaves the write-off date alone to choose the
    // instruction: 15, with 30 days from 15 April to 15 May.
    t.SetDataProtesto(QDate());
    t.Instrucao1.clear();
    t.DataBaixa = QDate(2025, 5, 15);
    l = detalhe();
    EXPECT_EQ(l.mid(156, 2), u"15");
    EXPECT_EQ(l.mid(369, 2), u"30");
    boleto.Cedente().CaracTitulo = tcVinculada;
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    l = detalhe();
    EXPECT_EQ(l.mid(107, 1), u"C");
    EXPECT_EQ(l.mid(147, 2), u"06");
}

} // namespace
} // namespace qelt::test::boleto

namespace qelt::test::boleto {
namespace {

// The content goes in as raw bytes, so a file read from disk and one built in memory take the same
// path.
void LerBanrisul(TVizeBoleto& boleto, const QByteArray& conteudo) {
    QBuffer buffer;
    buffer.setData(conteudo);
    buffer.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&buffer);
}

const QString kRetornoBanrisul = u"oracles/banks/files/brcobranca/arquivos/CNAB400BANRISUL.RET"_qs;

// Another project's Banrisul return, its beneficiary taken from the file.
TEST(Banrisul, OutsideReturnFile) {
    QELT_EXIGE_SHARED(kRetornoBanrisul);
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBanrisul);
    // No standard beneficiary is filled in: with this flag set before the read, the file's own
    // data is used instead of being compared.
    boleto.LeCedenteRetorno = true;
    LerBanrisul(boleto, ReadFile(SharedFile(kRetornoBanrisul)));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The return keeps ten digits, although the setter refuses nine in PrintedFields.
    EXPECT_EQ(t.NossoNumero(), u"2283256350");
    EXPECT_EQ(t.Carteira(), u"1");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, QDate(2015, 5, 15));
    EXPECT_EQ(t.Vencimento(), QDate(2015, 5, 25));
    EXPECT_EQ(t.DataCredito, QDate(2015, 5, 15));
    EXPECT_EQ(t.ValorDocumento(), 1450.00);
    EXPECT_EQ(t.ValorRecebido, 1450.00);
    EXPECT_EQ(t.ValorDespesaCobranca, 1.60);
    EXPECT_EQ(t.ValorAbatimento, 0.0);
    EXPECT_EQ(t.ValorDesconto, 0.0);
    EXPECT_EQ(t.ValorMoraJuros, 0.0);
    EXPECT_EQ(t.ValorOutrosCreditos, 0.0);
    EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo), u"06-Liquidação Normal");

    // Checked against another beneficiary, the file is refused.
    TVizeBoleto outro;
    outro.Banco().SetTipoCobranca(cobBanrisul);
    // Here the beneficiary is filled in and LeCedenteRetorno is left alone, so agency and account
    // are compared and the same file is turned down.
    PreencherCedentePadrao(outro);
    try {
        LerBanrisul(outro, ReadFile(SharedFile(kRetornoBanrisul)));
        FAIL() << "another beneficiary";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Agência\\Conta do arquivo inválido");
    }
}

TEST(Banrisul, OccurrenceTablesByLayout) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBanrisul);
    TVizeBanco& b = boleto.Banco();
    // The tables follow LayoutRemessa at the moment of the call: a write-off by protest is 40 in
    // the 400 layout and 25 in the 240 one. Switching the layout on one bank object is enough to
    // change them.
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipo(40), toRetornoBaixaPorProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloEmSer), u"02");
    // The descriptions are compared exactly, and some join code and text with an en dash, others
    // with a hyphen.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), u"03–Entrada Rejeitada");
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(25), toRetornoBaixaPorProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoLiquidadoParcialmente);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"02");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), u"11–Títulos em Carteira (em ser)");
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(16), toRemessaAlterarNumeroDiasProtesto);
}

} // namespace
} // namespace qelt::test::boleto
