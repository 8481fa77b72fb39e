// Uniprime: check digit "P", bar code, the CNAB 400 remittance with its message record, and
// the CNAB 400 and 240 returns with their layout tables.
#include "brasil/TitulosBancoBrasil.h" // LinhasRemessa
#include "brasil/TitulosBancoBrasil.h"
#include "collection/HarnessCNAB.h"
#include "collection/banks/uniprime/BancoUniprime.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The title list is still empty after this call. Each test then fills it in its own way: through
// TituloUniprime, through PreencherTitulosPadrao, or by reading a return whose records become the
// titles.
void PrepararUniprime(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobUniprime);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
}

// TituloPessoa runs first, so the carteira and nosso número set after it win over anything it
// filled in. Carteira is passed as "9" on purpose: CheckDigitAndPrintedFields expects it back as
// "09". The reference points at the title held in the list, so later changes through it reach the
// generated records.
TVizeTitulo& TituloUniprime(TVizeBoleto& boleto, const QString& nosso) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetCarteira(u"9"_qs);
    t.SetNossoNumero(nosso);
    return t;
}

TEST(BancoUniprime, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararUniprime(boleto);
    // The title with index 1 gets tceBanco and the others tceCedente, so the golden file can cover
    // both values of CarteiraEnvio.
    PreencherTitulosPadrao(
        boleto, [](TVizeTitulo& t, int i) { t.CarteiraEnvio = i == 1 ? tceBanco : tceCedente; },
        [](TVizeTitulo& t, int) { t.SetCarteira(u"09"_qs); });
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/uniprime/golden/uniprime400.rem");
}

// Positions are 1-based, as in the layout tables, while the mid() calls in the tests are 0-based:
// {77, "099"} fills indexes 76 to 78. Each text overwrites as many blanks as it has bytes, so the
// line keeps its width provided every field ends within it; one running past the end would
// lengthen the record. Where fields overlap, the later one wins.
QString LinhaUniprime(int largura, std::initializer_list<std::pair<int, const char*>> campos) {
    QString linha(largura, u' ');
    for (const auto& [pos, texto] : campos)
        linha.replace(pos - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return linha;
}

TEST(BancoUniprime, CheckDigitAndPrintedFields) {
    TVizeBoleto boleto;
    PrepararUniprime(boleto);
    TVizeTitulo& t = TituloUniprime(boleto, u"123"_qs);
    EXPECT_EQ(t.Carteira(), u"09");
    // The expected digits fit a modulo 11 sum over carteira plus number, with weights 2 to 7
    // repeating from the right. For 09 and 00000000123: 3*2 + 2*3 + 1*4 + 9*7 = 79, remainder 2,
    // and 11 - 2 = 9.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"9");
    t.SetNossoNumero(u"2"_qs);
    // Number 2 gives 2*2 + 9*7 = 67, remainder 1. Eleven minus 1 would need two characters, so the
    // digit is the letter P.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"09/00000000002-P");
    t.SetNossoNumero(u"7"_qs);
    // Number 7 gives 7*2 + 9*7 = 77, remainder 0, which is printed as 0 and not as 11.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234-5/0067890-1");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo.left(4), u"0999");
    // The last 25 positions hold the agency without its digit (4), the carteira (2), the nosso
    // número without its check digit (11), the account without its digit (7) and a closing zero.
    EXPECT_EQ(codigo.mid(19), u"1234"
                              u"09"
                              u"00000000007"
                              u"0067890"
                              u"0");
    // The setter itself rejects the twelfth digit, so an overlong number never gets as far as a
    // record. FAIL() is reached only if nothing was thrown, and it leaves the test there.
    try {
        t.SetNossoNumero(u"123456789012"_qs);
        FAIL() << "twelve digits";
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 11");
    }
}

TEST(BancoUniprime, Remittance400WithMessageRecord) {
    TVizeBoleto boleto;
    PrepararUniprime(boleto);
    TVizeTitulo& t = TituloUniprime(boleto, u"2"_qs);
    t.SetDataProtesto(QDate(2025, 4, 25));
    // Three messages force a second record: the first fits in the title's own detail, the other
    // two go to a type 2 record. The title added next has no messages here and produces no such
    // record.
    t.Mensagem << u"primeira"_qs << u"segunda"_qs << u"terceira"_qs;
    TVizeTitulo& u = TituloUniprime(boleto, u"3"_qs);
    u.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    u.EspecieDoc = u"Outros"_qs;
    const QStringList linhas = LinhasRemessa(boleto, 7);
    // Header, first title, its message record, second title and trailer.
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(linhas[0].mid(26, 20), u"00000000000000123456");
    EXPECT_EQ(linhas[0].mid(76, 18), u"099UNIPRIME       ");
    // The 7 passed to LinhasRemessa comes out here as seven digits after the literal MX.
    EXPECT_EQ(linhas[0].mid(108, 9), u"MX0000007");
    // This reads as carteira 009, agency 01234, account 0067890 and account digit 1. The message
    // record repeats the same four fields near its end.
    EXPECT_EQ(linhas[1].mid(21, 16), u"0090123400678901");
    EXPECT_EQ(linhas[1].mid(70, 12), u"00000000002P");
    EXPECT_EQ(linhas[1].mid(147, 2), u"01");
    EXPECT_EQ(linhas[1].mid(156, 4), u"0610");
    // The messages were given in lower case and are written in capitals.
    EXPECT_EQ(linhas[1].mid(334, 60).trimmed(), u"PRIMEIRA");
    EXPECT_EQ(linhas[1].mid(394, 6), u"000002");
    EXPECT_EQ(linhas[2].left(1), u"2");
    EXPECT_EQ(linhas[2].mid(1, 80).trimmed(), u"SEGUNDA");
    EXPECT_EQ(linhas[2].mid(81, 80).trimmed(), u"TERCEIRA");
    // The message record identifies its title again, check digit P included, and takes a sequence
    // number of its own, 000003.
    EXPECT_EQ(linhas[2].mid(366, 34), u"009"
                                      u"01234"
                                      u"0067890"
                                      u"1"
                                      u"00000000002"
                                      u"P"
                                      u"000003");
    // The occurrence and species set on the second title show up as command 31 and species 99.
    EXPECT_EQ(linhas[3].mid(108, 2), u"31");
    EXPECT_EQ(linhas[3].mid(147, 2), u"99");
    EXPECT_EQ(linhas[3].mid(156, 4), u"9999");
    // The second title is record 4, not 3, because the message record also counts in the sequence.
    EXPECT_EQ(linhas[3].mid(394, 6), u"000004");
    EXPECT_EQ(linhas[4].mid(394, 6), u"000005");

    // Issued by the bank without a nosso número: eleven zeros and digit 0.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    TVizeTitulo& banco = TituloUniprime(boleto, u"0"_qs);
    QStringList saida;
    // Building the record straight into an empty list puts the detail at index 0, with no header
    // before it.
    boleto.Banco().GerarRegistroTransacao400(&banco, saida);
    EXPECT_EQ(saida[0].mid(70, 12), u"000000000000");
    boleto.LayoutRemessa = c240;
    EXPECT_THROW(boleto.GerarLinhasRemessa(1), EVizeBoleto);
}

// The first detail is a rejection (03) with the motives 09 and 48 packed together at position 319.
// The second leaves occurrence and motives blank, to exercise the defaults.
QStringList Retorno400Uniprime() {
    return {LinhaUniprime(400, {{1, "02RETORNO01COBRANCA"},
                                {27, "00000000000000123456"},
                                {47, "COMERCIO"},
                                {77, "099"},
                                {95, "110325"},
                                {109, "00012"}}),
            LinhaUniprime(400, {{1, "102"},
                                {4, "11222333000181"},
                                {22, "009"},
                                {26, "1234"},
                                {30, "0067890"},
                                {37, "1"},
                                {38, "1001"},
                                {71, "00000000002"},
                                {109, "03"},
                                {111, "110325"},
                                {117, "NF1001"},
                                {147, "150425"},
                                {153, "0000000015000"},
                                {319, "0948"}}),
            LinhaUniprime(400, {{1, "102"}, {22, "009"}, {38, "1002"}, {71, "00000000003"}, {109, "  "}}),
            LinhaUniprime(400, {{1, "9"}})};
}

TEST(BancoUniprime, Return400) {
    TVizeBoleto boleto;
    PrepararUniprime(boleto);
    QStringList linhas = Retorno400Uniprime();
    boleto.Banco().LerRetorno400(linhas);
    EXPECT_EQ(boleto.NumeroArquivo, 12);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(t.Carteira(), u"09");
    EXPECT_EQ(t.NossoNumero(), u"00000000002");
    // The four characters 0948 are cut into pairs, and the blanks after them add no further
    // entries.
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"09"_qs, u"48"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              (QStringList{u"Nosso numero duplicado"_qs, u"CEP invalido"_qs}));
    TVizeTitulo& branco = *boleto.ListadeBoletos()[1];
    // A blank occurrence and blank motives are accepted: the title still gets one motive, 00, with
    // its text.
    EXPECT_EQ(branco.MotivoRejeicaoComando, QStringList{u"00"_qs});
    EXPECT_EQ(branco.DescricaoMotivoRejeicaoComando, QStringList{u"Sem Motivo"_qs});

    // The header carries 123456, zero-filled to 20 positions, so a component set to 999 must
    // refuse the file.
    boleto.Cedente().CodigoCedente = u"999"_qs;
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "another company code";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código da Empresa do arquivo inválido");
    }
    // The matching code has to come back first; otherwise the company check would fail again and
    // hide the error about the number.
    boleto.Cedente().CodigoCedente = u"123456"_qs;
    // Index 108 is position 109, the occurrence of the second detail. Two blanks there were
    // accepted above, but text that is not a number is an error.
    linhas[2].replace(108, 2, u"0X"_qs);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "an occurrence that is not a number";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"'0X' não é um número inteiro válido");
    }
    // Neither of the refused reads leaves extra titles on the list.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
}

TEST(BancoUniprime, Return240AndLayoutTables) {
    TVizeBoleto boleto;
    PrepararUniprime(boleto);
    // The first U segment has no T segment before it and carries 999.99. The reader must neither
    // create a title from it nor let its amount reach the title of the T and U pair that follows.
    QStringList linhas{
        LinhaUniprime(240, {{1, "0990000"},
                            {8, "0"},
                            {18, "2"},
                            {19, "11222333000181"},
                            {33, "CONV123"},
                            {73, "COMERCIO"},
                            {143, "2"},
                            {144, "11032025"},
                            {158, "000021"}}),
        LinhaUniprime(240, {{1, "0990001"}, {8, "3"}, {14, "U"}, {78, "000000000099999"}}),
        LinhaUniprime(240, {{1, "0990001"},
                            {8, "3"},
                            {14, "T"},
                            {16, "20"},
                            {38, "00000000123"},
                            {58, "9"},
                            {59, "NF1001"},
                            {74, "15042025"},
                            {82, "000000000015000"},
                            {214, "00"}}),
        LinhaUniprime(240, {{1, "0990001"}, {8, "3"}, {14, "U"}, {78, "000000000015000"}, {138, "16042025"}}),
        LinhaUniprime(240, {{1, "0999999"}, {8, "9"}})};
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.LayoutRemessa, c400); // read directly: the tables follow the component's layout
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), u"00000000123");
    EXPECT_EQ(t.Carteira(), u"09");
    // Fifteen digits with two implied decimals: 000000000015000 is 150.00, taken from the U
    // segment that follows the T.
    EXPECT_EQ(t.ValorRecebido, 150.0);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"00"_qs});
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 11);
    // The file header names 11222333000181, so any other document in the component makes the read
    // fail.
    boleto.Cedente().SetCNPJCPF(u"11.444.777/0001-61"_qs);
    try {
        boleto.Banco().LerRetorno240(linhas);
        FAIL() << "another beneficiary";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"CNPJ\\CPF do arquivo inválido");
    }

    TVizeBanco& b = boleto.Banco();
    // The same code or type translates differently per layout, so LayoutRemessa must be set before
    // each group of lookups. Code 15 is toRetornoBaixadoFrancoPagamento in CNAB 240 and
    // toRetornoLiquidadoEmCartorio in CNAB 400; the confirmation of the stop-protest instruction
    // is 46 in one and 20 in the other.
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"46");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixadoFrancoPagamento), u"15-Franco de Pagamento");
    // A code with no entry of its own in the CNAB 240 table falls back to the generic type instead
    // of raising an error.
    EXPECT_EQ(b.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"20");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), u"15-Liquidação em Cartório");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoConfirmacaoPedidoExclNegativacao),
              u"74-Confirmação Pedido de Exclusão de Negatativação");
    // The generic type has no code to show, so its description comes without the number prefix the
    // others have.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"Ocorrência não identificada");
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 67),
              u"67-Débito automático agendado");
}

} // namespace
} // namespace qelt::test::boleto
