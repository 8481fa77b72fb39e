// Caixa Econômica Federal SICOB: nosso-número forms, the beneficiary's check digits, bar
// codes, the remittances' counting and the return readers.
#include "collection/HarnessCNAB.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Valid once the bank is cobCaixaSicob; before that the cast gives null. Lets the tests call the
// SICOB check digits, which take a flag that the generic interface does not have.
TVizeCaixaEconomicaSICOB& Sicob(TVizeBoleto& boleto) {
    return *dynamic_cast<TVizeCaixaEconomicaSICOB*>(boleto.Banco().BancoClass());
}

// The bank is set before the number because SetNossoNumero checks the length against the bank's
// limit, as the end of the next test shows. The returned title belongs to the boleto's list and is
// gone with it.
TVizeTitulo& TituloSICOB(TVizeBoleto& boleto, const QString& carteira, const QString& nosso) {
    boleto.Banco().SetTipoCobranca(cobCaixaSicob);
    boleto.Cedente().SetAgencia(u"00417"_qs);
    boleto.Cedente().CodigoCedente = u"00397531086"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    return t;
}

// Starts with the ten-digit forms and their digits, goes on to the fifteen-digit form of the 870
// agreement, and ends with the length limit that applies outside it.
TEST(CaixaSICOB, NossoNumeroFormsAndDigits) {
    struct TCaso {
        const char *carteira, *impresso;
    } casos[] = {{"SR", "8200975310-3"},
                 {"CS", "0000975310-9"},
                 {"CR", "9000975310-4"},
                 {"DE", "9000975310-4"},
                 {"sr", "9000975310-4"}};
    for (const TCaso& c : casos) {
        // A new boleto per case keeps the titles apart; the carteira in the failure text tells
        // which case broke.
        TVizeBoleto boleto;
        TVizeTitulo& t = TituloSICOB(boleto, QString::fromLatin1(c.carteira), u"975310"_qs);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QString::fromLatin1(c.impresso)) << c.carteira;
    }
    TVizeBoleto boleto;
    TVizeTitulo& t = TituloSICOB(boleto, u"SR"_qs, u"975310"_qs);
    TVizeCaixaEconomicaSICOB& sicob = Sicob(boleto);
    // With the agency the digit covers 0417, 003 and 97531086: the sum is 306, remainder 9, digit
    // 2. Without it 97531086 alone sums to 231, a multiple of 11, and the digit is 0.
    EXPECT_EQ(sicob.CalcularDVCedente(&t, true), u"2");
    EXPECT_EQ(sicob.CalcularDVCedente(&t, false), u"0");
    EXPECT_EQ(sicob.CalcularDVAgenciaCedente(true), u"0");
    EXPECT_EQ(sicob.CalcularDVAgenciaCedente(false), u"7");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"0417.003.97531086-2");
    // The ten-digit form fills the field as 8200975310, agency 0417 and the full code 00397531086,
    // which makes 25 digits.
    EXPECT_EQ(sicob.DefineCampoLivreCodigoBarras(&t), u"8200975310041700397531086");

    // The 870 agreement: 15 digits in carteira SR; the "8" form only in electronic carteiras.
    boleto.Cedente().Convenio = u"870123"_qs;
    // The number is given again after the agreement because the agreement decides the width:
    // 870123 raises the limit from ten to fifteen digits.
    t.SetNossoNumero(u"975310"_qs);
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(u"SR"_qs, QString(), u"870123"_qs), 15);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"8200975310-3");
    // Nothing but the kind of carteira changes here, and the printed number goes from ten digits
    // to fifteen: an 8 and the number zero-filled to fourteen. The sum becomes 145 + 8x8 = 209, a
    // multiple of 11, so the digit is 0.
    boleto.Cedente().TipoCarteira = tctEletronica;
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"800000000975310-0");
    // The longer number leaves less room for the code, so just its last five digits, 31086, open
    // the field. Agency 0417, then 8 and 7, and the fourteen remaining digits complete the 25.
    EXPECT_EQ(sicob.DefineCampoLivreCodigoBarras(&t), u"3108604178700000000975310");
    t.SetVencimento(QDate(2025, 6, 30));
    t.SetValorDocumento(10.00);
    EXPECT_NO_THROW(CodigoBarrasAnotado(boleto.Banco(), &t));

    // Outside the agreement the nosso número has ten digits.
    TVizeBoleto outro;
    TVizeTitulo& u = TituloSICOB(outro, u"SR"_qs, u"1"_qs);
    try {
        // Eleven digits are refused by the setter itself, before any printing or writing could cut
        // the number.
        u.SetNossoNumero(u"12345678901"_qs);
        ADD_FAILURE();
    } catch (const EVizeBoleto& e) {
        EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 10");
    }
}

// Gives the three standard titles one carteira each, so a single file shows the SR, CS and CR
// forms side by side. The array has three entries and is indexed by title, so more titles would
// need more entries.
void PrepararSICOB(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobCaixaSicob);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    // Has to follow PreencherCedentePadrao, which would otherwise overwrite the code.
    boleto.Cedente().CodigoCedente = u"00397531086"_qs;
    const char* carteiras[] = {"SR", "CS", "CR"};
    PreencherTitulosPadrao(boleto, {}, [&carteiras](TVizeTitulo& t, int i) {
        t.SetCarteira(QString::fromLatin1(carteiras[i]));
    });
}

// Checks single columns where the golden files compare whole ones, with titles altered to reach
// cases the golden files leave out. Offsets in mid are 0-based, one less than the layout's
// columns.
TEST(CaixaSICOB, Remittances) {
    TVizeBoleto boleto;
    PrepararSICOB(boleto, c240);
    TVizeTitulo& comJuros = *boleto.ListadeBoletos()[2];
    comJuros.ValorMoraJuros = 0.50;
    const QStringList linhas = [&] {
        TRelogioFixo relogio;
        return boleto.GerarLinhasRemessa(1);
    }();
    // Two headers, three segments for each of three titles, and two trailers.
    ASSERT_EQ(linhas.size(), 2 + 9 + 2);
    // The segment number runs on from title to title, 1 to 9, and does not restart at each one.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(linhas[2 + i].mid(8, 5), CampoZ(i + 1, 5));
    EXPECT_EQ(linhas[0].mid(18, 14), u"11222333000181");
    // Agency 1234, 003 and 97531086 sum to 297, a multiple of 11, hence the final 0.
    EXPECT_EQ(linhas[0].mid(32, 16), u"1234003975310860"); // agency, code, digit with the agency
    // After twelve digits of account comes 0, the digit of 97531086 alone, then 3: agency and
    // account together sum to 261, remainder 8, and 11 - 8 = 3.
    EXPECT_EQ(linhas[0].mid(58, 14), u"00009753108603");   // account, its digit, agency/account digit
    EXPECT_EQ(linhas[2].mid(46, 11), u"82000000013");      // SR nosso número 1 and its digit
    EXPECT_EQ(linhas[8].mid(117, 9), u"116052025");        // interest from the day after the due date
    // The lot trailer counts the nine segments plus the lot header and itself. The file trailer
    // below counts the whole file, 13 lines.
    EXPECT_EQ(linhas[11].mid(17, 6), u"000011");
    EXPECT_EQ(linhas[12].mid(23, 6), u"000013");

    TVizeBoleto b400;
    PrepararSICOB(b400, c400);
    b400.Cedente().Convenio = u"1234567"_qs;
    // Once the hyphen is dropped this postal code has seven digits. The detail line must keep it
    // right-aligned behind a blank, not shift it to the left.
    b400.ListadeBoletos()[2]->Sacado.CEP = u"8002-031"_qs;
    const QStringList l400 = [&] {
        TRelogioFixo relogio;
        return b400.GerarLinhasRemessa(3);
    }();
    ASSERT_EQ(l400.size(), 5);
    EXPECT_EQ(l400[0].mid(26, 16), u"1234003975310860");
    EXPECT_EQ(l400[1].left(1), u"7");
    EXPECT_EQ(l400[1].mid(62, 11),
              u"8200000001"_qs + Sicob(b400).CalcularDigitoVerificador(b400.ListadeBoletos()[0]));
    EXPECT_EQ(l400[2].mid(62, 11), u"0000000000 "); // CS: the bank numbers
    // Sum 3x2 + 9x3 = 33, a multiple of 11, so the last 0 is a real check digit. In the CS line
    // above, the digit is left blank instead.
    EXPECT_EQ(l400[3].mid(62, 11), u"90000000030"); // CR issued by the beneficiary
    EXPECT_EQ(l400[3].mid(326, 8), u" 8002031");
    EXPECT_EQ(l400[2].mid(357, 10), u"0000004691");
    EXPECT_EQ(b400.ListadeBoletos()[0]->Instrucao1, u"07");
    EXPECT_TRUE(b400.ListadeBoletos()[1]->Instrucao1.isEmpty()); // protest after the due date
    EXPECT_EQ(l400[4].right(6), u"000005");
}

TEST(CaixaSICOB, RemittancesMatchThePublishedPositions) {
    // A new boleto per layout is needed because writing CNAB 400 details changes the titles'
    // instructions, as the test above shows.
    for (TVizeLayoutRemessa layout : {c400, c240}) {
        TVizeBoleto boleto;
        PrepararSICOB(boleto, layout);
        EXPECT_REMESSA_GOLDEN(boleto, 1,
                              layout == c400 ? "collection/banks/caixasicob/golden/caixasicob400.rem"
                                             : "collection/banks/caixasicob/golden/caixasicob240.rem");
    }
}

QString LinhaSICOB(int largura, std::initializer_list<std::pair<int, const char*>> campos) {
    // Unnamed columns read as zeros, so a blank field has to be passed as spaces, as the motive at
    // 214 is below. Positions are 1-based.
    QString linha(largura, u'0');
    for (const auto& [pos, texto] : campos) {
        const QString valor = QString::fromUtf8(texto);
        linha.replace(pos - 1, valor.size(), valor);
    }
    return linha;
}

// Reads both layouts into the same boleto. Each good reading replaces the titles of the one
// before, and the refused ones are placed between them to check what stays.
TEST(CaixaSICOB, Returns) {
    TVizeBoleto boleto;
    PrepararSICOB(boleto, c240);
    // The account must be the one at columns 63 to 70 of the file header before the return is
    // read.
    boleto.Cedente().SetConta(u"97531086"_qs);
    QStringList r240{
        LinhaSICOB(240, {{1, "104"},
                         {8, "0"},
                         {53, "01234"},
                         {63, "97531086"},
                         {73, "COMERCIO"},
                         {143, "2"},
                         {144, "11032025"},
                         {158, "000009"}}),
        LinhaSICOB(240, {{8, "1"}, {18, "2"}, {19, "011222333000181"}, {200, "12032025"}}),
        LinhaSICOB(240, {{8, "3"},
                         {14, "T"},
                         {16, "06"},
                         {39, "12"},
                         {47, "8200000001"},
                         {59, "1001       "},
                         {74, "15042025"},
                         {82, "000000000015000"},
                         {214, "  "}}),
        LinhaSICOB(240, {{8, "3"}, {14, "U"}, {78, "000000000015000"}, {138, "14042025"}, {146, "00000000"}}),
        LinhaSICOB(240, {{8, "9"}}),
    };
    boleto.Banco().LerRetorno240(r240);
    EXPECT_EQ(boleto.NumeroArquivo, 9);
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The number is stored as the file gives it, with its 82 in front, not reduced to the title's
    // own 1.
    EXPECT_EQ(t.NossoNumeroArmazenado(), u"8200000001");
    EXPECT_TRUE(t.Carteira().isEmpty()); // no carteira width: none read, not even the usual 39
    EXPECT_EQ(t.SeuNumero.trimmed(), u"1001");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 150.00);
    // Zeros at column 146 must become an invalid date, which says that no credit date was given.
    EXPECT_FALSE(t.DataCredito.isValid());
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"  "_qs}); // blanks are not "00"

    // A remittance of this bank offered as a return.
    QStringList remessa = r240;
    // Index 142 is column 143, where 2 marks a return and 1 a remittance. The title of the last
    // good reading is still in the list afterwards.
    remessa[0][142] = u'1';
    EXPECT_THROW(boleto.Banco().LerRetorno240(remessa), qelt::Exception);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

    // CNAB 400: the number at 63-72 and its check digit at 73 apart.
    boleto.LayoutRemessa = c400;
    QStringList r400{
        LinhaSICOB(400, {{1, "02RETORNO"},
                         {27, "1234"},
                         {31, "5"},
                         {32, "97531086"},
                         {40, "1"},
                         {77, "104"},
                         {95, "110325"},
                         {101, "0000009"},
                         {150, "1234567"}}),
        LinhaSICOB(
            400,
            {{1, "1"}, {63, "0000000001 "}, {87, "08"}, {107, "14"}, {109, "03"}, {153, "0000000015000"}}),
        LinhaSICOB(400, {{1, "1"}, {63, "90000012349"}, {107, "11"}, {109, "01"}}),
        LinhaSICOB(400, {{1, "9"}}),
    };
    boleto.Banco().LerRetorno400(r400);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    const TVizeTitulo& r = *boleto.ListadeBoletos()[0];
    // Column 107 gives the carteira: 14 is read as SR and 11 as CS.
    EXPECT_EQ(r.Carteira(), u"SR");
    // The check digit at column 73 is blank in this line, and the blank does not get into the
    // stored number.
    EXPECT_EQ(r.NossoNumeroArmazenado(), u"0000000001");
    EXPECT_EQ(r.OcorrenciaOriginal.Tipo, toRetornoAbatimentoConcedido);
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{u"08"_qs});
    TVizeTitulo& cs = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(cs.Carteira(), u"CS");
    EXPECT_EQ(cs.NossoNumeroArmazenado(), u"9000001234");
    // The value also agrees with modulo 11 over the stored number: 9000001234 sums to 57,
    // remainder 2, and 11 - 2 = 9.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&cs).right(1), u"9"); // the digit at 73
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"1234567");                // always taken from the file
    // A motive that is not a number stops the reading.
    r400[2] = LinhaSICOB(400, {{1, "1"}, {87, "X8"}, {107, "11"}, {109, "02"}});
    EXPECT_THROW(boleto.Banco().LerRetorno400(r400), qelt::Exception);
}

// Covers codes that exist in one layout and not in the other; the table is looked up at each call,
// so the same bank object answers for both.
TEST(CaixaSICOB, CodeTables) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCaixaSicob);
    TVizeBanco& banco = boleto.Banco();
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(36), toRetornoConfirmacaoEmailSMS);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), u"25-Protestado e Baixado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 81),
              u"81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes.");
    // A refusal motive outside the table gives an empty text, with no generic description.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 17), u"");
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(24), toRetornoBaixadoFrancoPagamento);
    // The type read from code 36 in CNAB 240 has no code in CNAB 400, which gives an empty string.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoConfirmacaoEmailSMS), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), u"07-Correspondente Não Bancário.");
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(32), toRemessaCancelarDesconto);
}

} // namespace
} // namespace qelt::test::boleto
