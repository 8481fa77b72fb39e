// Returns of the banks that share a number with a partner (Pine 643, Sofisa 637) reached
// through the component with LeCedenteRetorno, and the CNAB 240 file a 400-only bank refuses.
#include "collection/HarnessCNAB.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// A CNAB 400 return of one title: bank at 77-79, carteira at 83-85.
QByteArray Retorno400(const QByteArray& banco, const QByteArray& carteira) {
    // The detail starts as zeros so that the numeric fields not filled below still read as
    // numbers; blanks there could be refused. Header and trailer start blank.
    QByteArray header(400, ' '), detalhe(400, '0'), trailer(400, ' ');
    header.replace(0, 19, "02RETORNO01COBRANCA");
    // QByteArray::replace changes the length when the new text is longer or shorter than the span,
    // so banco and carteira must have exactly three characters. An absent carteira is passed as
    // three blanks.
    header.replace(76, 3, banco);
    header.replace(94, 6, "100325");
    header.replace(394, 6, "000001");
    detalhe.replace(0, 17, "10211222333000181");
    detalhe.replace(17, 20, "0637000012345       ");
    detalhe.replace(82, 3, carteira);
    detalhe.replace(108, 2, "06");
    detalhe.replace(394, 6, "000002");
    trailer[0] = '9';
    trailer.replace(394, 6, "000003");
    return header + "\r\n" + detalhe + "\r\n" + trailer + "\r\n";
}

// The generic CNAB 240 fixture of the frame, under another bank's number.
QByteArray Retorno240(const QByteArray& banco) {
    QByteArrayList linhas = ReadFile(TestFile(QStringLiteral("collection/fixtures/base240.ret"))).split('\n');
    // The reference changes the lines in place. The length test leaves the empty piece after a
    // final line feed alone, which would otherwise become a line holding just the bank number.
    for (QByteArray& l : linhas)
        if (l.size() >= 3) l.replace(0, 3, banco);
    return linhas.join('\n');
}

// Returns the refusal's message, or an empty string when the file is accepted. Only EVizeBoleto is
// caught; another type of exception still fails the test. Titles read before a refusal stay in the
// boleto for the caller to check.
QString Ler(TVizeBoleto& boleto, QByteArray conteudo) {
    // The buffer works on the parameter without copying it. Taking conteudo by value gives it a
    // non-const array that lives as long as the buffer.
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
    } catch (const EVizeBoleto& e) {
        return e.Message();
    }
    return {};
}

TEST(RetornoPorNumero, BancosDeNumeroCompartilhadoPelaCarteira) {
    // The bank number alone does not decide: 643 leads to two banks and 637 to two others,
    // according to the carteira. The last row settles the blank carteira, which goes to the
    // Santander partner.
    const struct {
        const char* banco;
        const char* carteira;
        TVizeTipoCobranca esperado;
    } casos[] = {
        {"643", "009", cobBancoPineBradesco},    {"643", "112", cobBancoPine},
        {"637", "109", cobBancoSofisaItau},      {"637", "121", cobBancoSofisaSantander},
        {"637", "   ", cobBancoSofisaSantander},
    };
    for (const auto& c : casos) {
        TVizeBoleto boleto;
        // Starts from a bank that none of the rows expects, so the type checked below must have
        // come from the file.
        boleto.Banco().SetTipoCobranca(cobBradesco);
        PreencherCedentePadrao(boleto);
        boleto.LeCedenteRetorno = true;
        // The message may be non-empty: the rows check which bank was chosen and rule out two
        // kinds of refusal, not that the reading succeeded.
        const QString erro = Ler(boleto, Retorno400(c.banco, c.carteira));
        EXPECT_EQ(boleto.Banco().TipoCobranca(), c.esperado) << c.banco << ' ' << c.carteira;
        // the partner's reader took the file (its own refusals of this bare fixture aside)
        EXPECT_FALSE(erro.contains(u"não é um número inteiro válido")) << erro.toStdString();
        EXPECT_FALSE(erro.contains(u"desconhecido")) << erro.toStdString();
    }
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBradesco);
    PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    // Pine's own carteira has to pass completely: no message, one title, and the 06 of the detail
    // read as a liquidation.
    EXPECT_EQ(Ler(boleto, Retorno400("643", "112")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, toRetornoLiquidado);
}

// Pine's layout does not ask a letter in an amount to be read as zero: the file is refused.
TEST(RetornoPorNumero, PineRecusaLetraNoValor) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoPine);
    PreencherCedentePadrao(boleto);
    boleto.LeCedenteRetorno = true;
    QByteArray arquivo = Retorno400("643", "112");
    // The header is 400 characters and its line ending two, so the detail starts at offset 402.
    // The amount then covers columns 153-165 of that line.
    const qsizetype detalhe = arquivo.indexOf("\r\n") + 2;
    // Thirteen characters for thirteen, with a letter in the next to last position, so the length
    // of the line gives no other reason to refuse it.
    arquivo.replace(detalhe + 152, 13, "00000000100X0");
    const QString erro = Ler(boleto, arquivo);
    EXPECT_TRUE(erro.contains(u"linha 2") && erro.contains(u"valor")) << erro.toStdString();
}

TEST(RetornoPorNumero, Cnab240NumBancoSo400EhRecusado) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoPine);
    PreencherCedentePadrao(boleto);
    // One title is there beforehand so that the count of 1 at the end shows that the refusal left
    // the list alone.
    boleto.CriarTituloNaLista();
    EXPECT_EQ(
        Ler(boleto, Retorno240("643")),
        u"Arquivo de retorno recusado: linha 1: layout CNAB 240 não suportado para este banco (643 Pine)");
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
    // The same through a bank taken from the file.
    TVizeBoleto outro;
    outro.Banco().SetTipoCobranca(cobBradesco);
    outro.LeCedenteRetorno = true;
    EXPECT_TRUE(
        Ler(outro, Retorno240("643")).contains(u"layout CNAB 240 não suportado para este banco (643 Pine)"));
    EXPECT_EQ(outro.ListadeBoletos().Count(), 0);
}

// Invoices go three to a type 4 record, the last one's free slots blank and zero.
TEST(RetornoPorNumero, NotasFiscaisDoPineDeTresEmTres) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoPine);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetNossoNumero(u"0000000001"_qs);
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(100);
    // Four invoices are the smallest number that fills one record and leaves the second with two
    // free slots. Number, day and key all depend on i, so swapped slots would be noticed.
    for (int i = 1; i <= 4; ++i) {
        TVizeDadosNFe& nota = *t.CriarNFeNaLista();
        nota.NumNFe = QString::number(100 + i);
        nota.ValorNFe = 25;
        nota.EmissaoNFe = QDate(2025, 3, i);
        nota.ChaveNFe = QString(44, QChar(u'0' + i));
    }
    QStringList linhas;
    boleto.Banco().GerarRegistroTransacao400(&t, linhas);
    // The detail comes first and then two type 4 records, for invoices 1 to 3 and for invoice 4.
    ASSERT_EQ(linhas.size(), 3);
    // A slot is 15 + 13 + 8 + 44 = 80 characters: number, amount in cents, date as ddmmyyyy and
    // key. The day is written as 0 plus i, which holds only for i below 10.
    const auto slot = [](int i) {
        return CampoA(QString::number(100 + i), 15) + u"0000000002500"_qs + u"0"_qs + QString::number(i) +
               u"032025"_qs + QString(44, QChar(u'0' + i));
    };
    EXPECT_EQ(linhas[1], u"4"_qs + slot(1) + slot(2) + slot(3) + QString(153, u' ') + u"000002"_qs);
    // A free slot has 15 blanks for the number and 65 zeros for amount, date and key (13 + 8 +
    // 44), so it keeps the width of a used one.
    EXPECT_EQ(linhas[2], u"4"_qs + slot(4) + QString(15, u' ') + QString(65, u'0') + QString(15, u' ') +
                             QString(65, u'0') + QString(153, u' ') + u"000003"_qs);
}

TEST(RetornoPorNumero, TabelasDeCodigosDoPine) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoPine);
    TVizeBanco& b = boleto.Banco();
    // Code 1 is an older confirmation: read as 02's type, written back as 02.
    EXPECT_EQ(b.CodOcorrenciaToTipo(1), toRetornoRegistroConfirmado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(2), toRetornoRegistroConfirmado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), u"02");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), u"Baixado por ter sido protestado");
    // A code outside the table gives the type for no occurrence, where the Nordeste test gets the
    // general one for its code 3.
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), toTipoOcorrenciaNenhum);
    // The same code 4 appears under three occurrences: it has a text for a refused registration
    // and falls back to the general one for a refused write-off and a liquidation. The fallback
    // has spaces around its dash, the table entries do not.
    const struct {
        TVizeTipoOcorrencia tipo;
        int codigo;
        const char16_t* texto;
    } motivos[] = {
        {toRetornoRegistroRecusado, 4, u"04-Sigla do Estado inválida"},
        {toRetornoBaixaRejeitada, 8, u"08-Solicitação de baixa para título em float"},
        {toRetornoInstrucaoRejeitada, 14, u"14-Registro em duplicidade"},
        {toRetornoBaixaRejeitada, 4, u"04 - Outros Motivos"},
        {toRetornoLiquidado, 4, u"04 - Outros Motivos"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), QStringView(m.texto)) << m.codigo;
}

} // namespace
} // namespace qelt::test::boleto
