// Caixa Econômica Federal: remittances against the hand-built references, the bank's
// published bar code, check digits, the refused carteiras and the return readers.
#include "collection/HarnessCNAB.h"
#include "collection/banks/caixa/BancoCaixa.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Fills a boleto for this bank in one call: bank and layout first, then the standard beneficiary,
// then three titles indexed 0 to 2. Tests that need another beneficiary code must set it after
// this call, because PreencherCedentePadrao writes its own.
void PrepararCaixa(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(
        boleto,
        [](TVizeTitulo& t, int i) {
            // The e-mail goes to title 0 alone, and the NP species and write-off date to title 2
            // alone, so one golden file holds lines both with and without these values.
            if (i == 0) t.Sacado.Email = u"jose@exemplo.com.br"_qs;
            if (i == 2) {
                t.EspecieDoc = u"NP"_qs;
                t.DataBaixa = QDate(2025, 6, 14);
            }
        },
        [](TVizeTitulo& t, int i) {
            t.SetCarteira(u"RG"_qs);
            // CarteiraEnvio picks the second digit of the modality: further down, SR gives 21 with
            // tceBanco and 24 with tceCedente. Title 1 is the one numbered by the bank here.
            if (i == 1) t.CarteiraEnvio = tceBanco;
        });
}

// Gives access to members that the generic Banco() does not offer, such as QtRegLote and
// DefineModalidade. The bank must already be cobCaixaEconomica: with another class the cast yields
// null and the dereference is undefined. The object belongs to the boleto, so the reference must
// not outlive it.
TVizeCaixaEconomica& Caixa(TVizeBoleto& boleto) {
    return *dynamic_cast<TVizeCaixaEconomica*>(boleto.Banco().BancoClass());
}

// The inner block gives the CNAB 240 case a boleto of its own. The CNAB 400 case starts from a new
// one, so the instructions checked at the end can come from nothing but its own writing.
TEST(Caixa, RemittancesMatchThePublishedPositions) {
    {
        TVizeBoleto boleto;
        PrepararCaixa(boleto, c240);
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/caixa/golden/caixa240.rem");
        // The trailer started the counters again: a second file numbers its segments from 1.
        EXPECT_EQ(Caixa(boleto).QtRegLote(), 0);
        EXPECT_EQ(Caixa(boleto).ValorTotalDocs(), 0.0);
        // The same object and the same remittance number must give the same bytes. A count or
        // total left over from the first file would show up here as a difference.
        EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/caixa/golden/caixa240.rem");
    }
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c400);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/caixa/golden/caixa400.rem");
    // Writing the detail set the instructions on the titles.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao1, u"02");
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, u"01");
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao2, u"00");
}

// Works from the full number outwards: modality plus fifteen digits, then its check digit, then
// the free field, then the whole bar code. The same title is changed step by step, so the order of
// the assignments matters to each later expectation.
TEST(Caixa, PublishedBarCodeAndDigits) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
    boleto.Cedente().CodigoCedente = u"005507"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"RG"_qs);
    t.CarteiraEnvio = tceCedente;
    t.SetNossoNumero(u"222333777777777"_qs);
    t.SetVencimento(QDate(2006, 8, 23));
    t.SetValorDocumento(321.12);
    // The 44 digits split as 104, 9, general digit 4, due factor 3242, amount 0000032112 and a
    // 25-digit free field. That field is 005507, its digit 7, then 222, 1, 333, 4, 777777777 and a
    // last digit 1: the modality 14 is spread between the three parts of the nosso número.
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_EQ(codigo, u"10494324200000321120055077222133347777777771");
    // The typeable line regroups the same digits. The free field is cut into 5, 10 and 10 digits,
    // each group closed by its own check digit (5, 8 and 3), and the general digit, due factor and
    // amount move to the end.
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"10490.05505 77222.133348 77777.777713 4 32420000032112");

    TVizeCaixaEconomica& caixa = Caixa(boleto);
    boleto.Cedente().CodigoCedente = u"975310"_qs;
    t.SetNossoNumero(u"1"_qs);
    // RG issued by the beneficiary gives modality 14, and the number 1 is zero-filled to fifteen
    // digits behind it.
    EXPECT_EQ(caixa.MontarNossoNumeroCompleto(&t), u"14000000000000001");
    // Modulo 11 with weights 2 to 9 from the right: 1x2 + 4x9 + 1x2 = 40, remainder 7, and 11 - 7
    // = 4.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"14000000000000001-4");
    // For 975310 the weighted sum is 145, remainder 2, so the digit is 11 - 2 = 9.
    EXPECT_EQ(caixa.CalcularDVCedente(&t), u"9");
    // Read it as 975310, digit 9, 000, 1, 000, 4, 000000001 and the field's own digit. The first
    // 24 digits sum to 243, remainder 1; 11 - 1 = 10 does not fit one position and is written 0.
    EXPECT_EQ(caixa.DefineCampoLivreCodigoBarras(&t), u"9753109000100040000000010");
    t.SetCarteira(u"SR"_qs);
    t.CarteiraEnvio = tceBanco;
    t.SetNossoNumero(u"987650"_qs);
    EXPECT_EQ(caixa.MontarNossoNumeroCompleto(&t), u"21000000000987650");
    // The other way to reach 0: 21000000000987650 sums to 198, an exact multiple of 11, and the
    // resulting 11 is written 0 as well.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    t.CarteiraEnvio = tceCedente;
    // Changing who issues the title is enough to move SR from 21 to 24; the carteira stays the
    // same.
    EXPECT_EQ(caixa.DefineModalidade(&t), u"24");

    // brcobranca's printed beneficiary codes.
    boleto.Cedente().SetAgencia(u"1825"_qs);
    boleto.Cedente().CodigoCedente = u"245274"_qs;
    // The two codes cover both branches of the digit. 245274 sums to 100, remainder 1, which
    // becomes 0; 654321 below sums to 112, remainder 2, which becomes 9.
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1825/245274-0");
    boleto.Cedente().SetAgencia(u"2030"_qs);
    boleto.Cedente().CodigoCedente = u"654321"_qs;
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"2030/654321-9");

    // Seven-digit codes: no check digit in the free field, "007" in the CNAB 400 header.
    boleto.Banco().SetLayoutVersaoArquivo(7);
    boleto.Cedente().CodigoCedente = u"1234567"_qs;
    // A seventh digit takes the position that the check digit has with six-digit codes, so the
    // rest of the field keeps its place.
    EXPECT_TRUE(caixa.DefineCampoLivreCodigoBarras(&t).startsWith(u"1234567"));
    TVizeBoleto b400;
    PrepararCaixa(b400, c400);
    // The layout version set above belongs to the other boleto, so this one needs its own setting
    // before the lines are generated.
    b400.Banco().SetLayoutVersaoArquivo(7);
    b400.Cedente().CodigoCedente = u"7654321"_qs;
    // The lambda limits TRelogioFixo to the generation itself: it is destroyed on return, before
    // the expectations run.
    const QStringList linhas = [&] {
        TRelogioFixo relogio;
        return b400.GerarLinhasRemessa(1);
    }();
    // mid counts from 0, so these are columns 101 to 103 of the header, and the code is at columns
    // 31 to 37. The detail line below carries the same code at columns 18 to 27, zero-filled to
    // ten digits.
    EXPECT_EQ(linhas[0].mid(100, 3), u"007");
    EXPECT_EQ(linhas[0].mid(30, 7), u"7654321");
    EXPECT_EQ(linhas[1].mid(17, 10), u"0007654321");
}

// Uses one boleto for both attempts on purpose, since the counters under test live in its bank
// object. A new boleto would pass even if the failed run left its counts behind.
TEST(Caixa, ARemittanceThatFailedLeavesNoCountsToTheNextFile) {
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c240);
    // The second title is the one spoiled, so a good title stands before it in the list when the
    // generation fails.
    TVizeTitulo& t = *boleto.ListadeBoletos()[1];
    t.SetCarteira(u"XX"_qs);
    EXPECT_THROW(GerarRemessaBytes(boleto, 1), qelt::Exception);
    t.SetCarteira(u"RG"_qs);
    // With the carteira put back, the file must equal the one from an untouched boleto, including
    // segment numbers that start at 1.
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/caixa/golden/caixa240.rem");
}

TEST(Caixa, OnlyCarteirasRGAndSRAreTaken) {
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c400);
    TVizeTitulo& t = *boleto.ListadeBoletos()[1];
    // The comparison is case-sensitive: lower-case rg is refused just like an unknown carteira.
    t.SetCarteira(u"rg"_qs);
    const QString mensagem = u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""_qs;
    // The check digit, the bar code and the printed number are separate ways in, and each must
    // give this same message. ADD_FAILURE does not leave the test, so one operation that accepts
    // the carteira does not hide the result of the next.
    for (auto operacao :
         std::initializer_list<std::function<void()>>{[&] { boleto.Banco().CalcularDigitoVerificador(&t); },
                                                      [&] { CodigoBarrasAnotado(boleto.Banco(), &t); },
                                                      [&] { boleto.Banco().MontarCampoNossoNumero(&t); }}) {
        try {
            operacao();
            ADD_FAILURE() << "carteira rg accepted";
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
    // Nothing of that title reaches the remittance, nor do its instructions change.
    QStringList remessa;
    // A header is written first so that the list already holds one line. A size still at 1 after
    // the exception shows that the refused title appended nothing.
    boleto.Banco().GerarRegistroHeader400(1, remessa);
    EXPECT_THROW(boleto.Banco().GerarRegistroTransacao400(&t, remessa), qelt::Exception);
    EXPECT_EQ(remessa.size(), 1);
    // A successful CNAB 400 detail fills Instrucao1, as the golden test shows. Finding it empty
    // means the carteira is checked before the title is touched.
    EXPECT_TRUE(t.Instrucao1.isEmpty());
    EXPECT_THROW(boleto.Banco().GerarRegistroTransacao240(&t), qelt::Exception);
    // The CNAB 240 path must also check before it counts; otherwise the next title's segments
    // would skip numbers.
    EXPECT_EQ(Caixa(boleto).QtRegLote(), 0);
    try {
        // This is the reverse lookup used when reading returns: 14 leads to RG and 24 to SR.
        // Modality 31 belongs to neither and has to raise, not fall back to a default carteira.
        Caixa(boleto).ModalidadeToCarteira(31);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
    }
}

// A line of the given width with the fields written at their positions.
QString Linha(int largura, std::initializer_list<std::pair<int, const char*>> campos) {
    // Zero fill lets unnamed numeric fields read as zero and unnamed dates as absent. Fields that
    // should be blank must be written as spaces.
    QString linha(largura, u'0');
    for (const auto& [pos, texto] : campos) {
        const QString valor = QString::fromUtf8(texto);
        // Positions are the 1-based columns of the bank's layout, hence the minus one. The field
        // replaces as many characters as it has, so the width holds as long as it ends inside the
        // line; a longer one would stretch the line.
        linha.replace(pos - 1, valor.size(), valor);
    }
    return linha;
}

// Builds a complete return on each call, so tests can alter their copy. Tests address lines by
// index: 0 file header, 1 lot header, 2 and 3 the T and U segments of the paid title, 4 and 5 the
// T and W of the refused one, 6 and 7 the trailers.
QStringList Retorno240Caixa() {
    return {
        Linha(240, {{1, "104"},
                    {8, "0"},
                    {18, "2"},
                    {19, "11222333000181"},
                    {53, "01234"},
                    {59, "678901"},
                    {73, "COMERCIO DE PECAS RIBEIRA LTDA"},
                    {143, "2"},
                    {158, "000042"},
                    {164, "050"}}),
        Linha(
            240,
            {{1, "104"}, {8, "1"}, {18, "2"}, {19, "011222333000181"}, {192, "12032025"}, {200, "13032025"}}),
        // Liquidated in a lottery shop (02), in cash.
        Linha(240, {{1, "104"},
                    {8, "3"},
                    {14, "T"},
                    {16, "06"},
                    {40, "14"},
                    {42, "000000000000001"},
                    {59, "NF1001     "},
                    {74, "15042025"},
                    {82, "000000000015000"},
                    {97, "237"},
                    {100, "12345"},
                    {106, "1001                     "},
                    {133, "1"},
                    {134, "000052998224725"},
                    {149, "JOSE DA SILVA                           "},
                    {199, "000000000000250"},
                    {214, "0201"}}),
        Linha(240, {{1, "104"},
                    {8, "3"},
                    {14, "U"},
                    {16, "06"},
                    {18, "000000000000120"},
                    {78, "000000000015120"},
                    {93, "000000000014870"},
                    {138, "14042025"},
                    {146, "15042025"}}),
        // Entry refused, motive 08, and a W segment with motive 48.
        Linha(240, {{1, "104"},
                    {8, "3"},
                    {14, "T"},
                    {16, "03"},
                    {40, "24"},
                    {42, "000000000000002"},
                    {97, "000"},
                    {133, "2"},
                    {214, "08"}}),
        Linha(240, {{1, "104"}, {8, "3"}, {14, "W"}, {16, "03"}, {29, "48"}}),
        Linha(240, {{1, "104"}, {8, "5"}}),
        Linha(240, {{1, "104"}, {8, "9"}}),
    };
}

TEST(Caixa, Return240) {
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c240);
    // The file header carries 678901 at columns 59 to 64. With the standard code 123456 the
    // reading would be refused, as HeaderFailuresLeaveTheTitles shows.
    boleto.Cedente().CodigoCedente = u"678901"_qs;
    QStringList linhas = Retorno240Caixa();
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    // The file header has zeros for its date, so this value comes from columns 192 to 199 of the
    // lot header; the credit date follows at 200.
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 13));
    // Two, not five: a reading that passes the header checks drops the three titles prepared
    // before it. The assertion is fatal because the next lines index the list.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
    TVizeTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), u"RG");
    EXPECT_EQ(pago.NossoNumero(), u"000000000000001");
    EXPECT_EQ(pago.SeuNumero, u"1001");
    // The document number keeps the padding of its eleven columns, while SeuNumero just above is
    // trimmed. Callers comparing it must allow for the blanks.
    EXPECT_EQ(pago.NumeroDocumento, u"NF1001     ");
    EXPECT_EQ(pago.Vencimento(), QDate(2025, 4, 15));
    // Amounts are whole cents: 000000000015000 becomes 150.00.
    EXPECT_DOUBLE_EQ(pago.ValorDocumento(), 150.00);
    EXPECT_DOUBLE_EQ(pago.ValorDespesaCobranca, 2.50);
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.20);
    EXPECT_DOUBLE_EQ(pago.ValorPago, 151.20);
    // The sample amounts agree with each other: 150.00 plus 1.20 interest is 151.20 paid, and less
    // the 2.50 fee it is 148.70 received.
    EXPECT_DOUBLE_EQ(pago.ValorRecebido, 148.70);
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 14));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 15));
    // Column 214 holds 0201 on a paid title: 02 is where it was paid and 01 the form of payment.
    // On the refused title the same columns are read as motives.
    EXPECT_EQ(pago.CodigoLiquidacao, u"02");
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, u"Casa Lotérica");
    EXPECT_EQ(pago.Liquidacao.FormaPagto, u"Dinheiro");
    EXPECT_EQ(pago.Liquidacao.Banco, 237);
    EXPECT_EQ(pago.Liquidacao.Agencia, u"12345");
    EXPECT_EQ(pago.Sacado.Pessoa, pFisica);
    EXPECT_EQ(pago.Sacado.NomeSacado.trimmed(), u"JOSE DA SILVA");

    TVizeTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.Carteira(), u"SR");
    // The segment gives bank 000, and the reader puts this bank's own number in its place.
    EXPECT_EQ(recusado.Liquidacao.Banco, 104);
    // Motives from the T and the following W segment gather on the same title, in file order, and
    // the zero pairs after them add nothing. The code loses its leading zero (8), while its
    // description keeps it (08).
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{u"8"_qs, u"48"_qs}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{u"08-Nosso Número Inválido"_qs, u"48-CEP Inválido"_qs}));

    // A W motive that is not a number stops the reading with the titles read so far.
    QStringList ruins = Retorno240Caixa();
    // Index 28 is column 29, where the good file has motive 48.
    ruins[5].replace(28, 2, u"X1"_qs);
    EXPECT_THROW(boleto.Banco().LerRetorno240(ruins), qelt::Exception);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
    // So does a modality no carteira has.
    QStringList modalidade = Retorno240Caixa();
    // Index 39 is column 40, the modality of the second T segment. The count below is still 2, so
    // that title is already in the list when its modality fails.
    modalidade[4].replace(39, 2, u"31"_qs);
    try {
        boleto.Banco().LerRetorno240(modalidade);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
    }
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
}

// The lot header's date wins; a lot without one keeps the file header's (144-151).
TEST(Caixa, Return240FileDateWhenTheLotHasNone) {
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c240);
    boleto.Cedente().CodigoCedente = u"678901"_qs;
    QStringList linhas = Retorno240Caixa();
    // Both headers now carry a date: 11 March in the file header and 12 March in the lot header.
    // The first reading must return the later one.
    linhas[0].replace(143, 8, u"11032025"_qs);
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    linhas = Retorno240Caixa();
    linhas[0].replace(143, 8, u"11032025"_qs);
    // Zeros at columns 192 to 199 stand for a lot without a date. Columns 200 to 207 stay as they
    // were, so the credit date must not change with it.
    linhas[1].replace(191, 8, u"00000000"_qs);
    boleto.Banco().LerRetorno240(linhas);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 13));
}

TEST(Caixa, HeaderFailuresLeaveTheTitles) {
    TVizeBoleto boleto;
    PrepararCaixa(boleto, c240);
    QStringList outro = Retorno240Caixa();
    outro[0].replace(0, 3, u"237"_qs);
    // The trailing blank is deliberate: the expected message shows the file name trimmed.
    boleto.NomeArqRetorno = u"x.ret "_qs;
    try {
        boleto.Banco().LerRetorno240(outro);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"x.ret não é um arquivo de retorno do Caixa Economica Federal");
    }
    QStringList conta = Retorno240Caixa(); // account 67890-1 against code 123456
    EXPECT_THROW(boleto.Banco().LerRetorno240(conta), EVizeBoleto);
    // Both refusals come before the list is emptied. The count is the telling check, since the
    // first title of the return also has SeuNumero 1001.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->SeuNumero, u"1001");
}

// laravel-boleto's Caixa CNAB 400 return: bank 104, one detail.
TEST(Caixa, OutsideReturn400) {
    // Comes first because everything below depends on a file from this shared folder.
    QELT_EXIGE_SHARED(QStringLiteral("oracles/banks/files"));
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
    // No beneficiary is filled in here, so there is nothing to match the header against; the flag
    // makes the reader take the beneficiary from the file, and the last expectation checks the
    // code it took.
    boleto.LeCedenteRetorno = true;
    QFile arquivo(qelt::test::SharedFile(u"oracles/banks/files/laravel-boleto/cnab400/cef.ret"_qs));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    boleto.LerRetorno(&arquivo);
    EXPECT_EQ(boleto.Banco().Numero(), 104);
    EXPECT_EQ(boleto.Banco().Nome(), u"Caixa Economica Federal");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.Carteira(), u"RG");
    EXPECT_EQ(t.NossoNumeroArmazenado(), u"000000000000001");
    EXPECT_EQ(t.NumeroDocumento.trimmed(), u"1");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoBaixaManualConfirmada);
    EXPECT_EQ(t.Vencimento(), QDate(2016, 10, 19));
    EXPECT_EQ(t.DataOcorrencia, QDate(2016, 10, 20));
    EXPECT_DOUBLE_EQ(t.ValorDocumento(), 100.00);
    EXPECT_DOUBLE_EQ(t.ValorRecebido, 100.00);
    EXPECT_EQ(boleto.DataArquivo, QDate(2016, 10, 20));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"9999990");
}

// One boleto serves both halves: the tables are chosen by LayoutRemessa at each call, so changing
// the layout in the middle is enough.
TEST(Caixa, CodeTablesFollowTheLayout) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
    TVizeBanco& banco = boleto.Banco();
    boleto.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(6), toRetornoLiquidado);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    // Code 17 can be read but the type cannot be turned back into a code. Such one-way entries
    // return an empty string, and an unknown code read below returns toTipoOcorrenciaNenhum.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoLiquidadoAposBaixaOuNaoRegistro), u"");
    EXPECT_EQ(banco.CodOcorrenciaToTipo(99), toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixado), u"09-Baixa");
    // Two line breaks mean that motive 60 has a description of three lines.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 60).count(u"\r\n"_qs), 2);
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), u"03-Agências CAIXA");
    // A payment motive outside the table gets a generic text, recognisable by the spaces around
    // its hyphen. An unknown refusal motive in the CNAB 400 half gives an empty string instead.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 40), u"40 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 45),
              u"45-Emissão de 2ª via de Bloqueto Cobrança Registrada");
    boleto.LayoutRemessa = c400;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(21), toRetornoLiquidado);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoTituloDDARecusadoCIP), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 53),
              u"“USO DA EMPRESA” obrigatório");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 72), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), u"05 - Outros Motivos");
    // Writing and reading remittance codes are not inverse: this type is written as 31, yet 31 is
    // read as a change of name and address. Likewise 48 is read as the minimum amount, which is
    // written as 01. Changing one direction must not be assumed to change the other.
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaAlterarPrazoDevolucao), u"31");
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(31), toRemessaAlterarNomeEnderecoSacado);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(48), toRemessaAlterarValorMinimo);
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaAlterarValorMinimo), u"01");
}

} // namespace
} // namespace qelt::test::boleto
