// Banco ABC Brasil: both remittances against the references of gerar_referencias.py, the
// digits, the field rules the references do not reach, and both return readers.
#include "abc/LinhasRetorno.h"
#include "collection/banks/abc/BancoABCBrasil.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Both whole-file tests fill their boleto here, so one set of titles feeds the 400 and the 240
// reference. A change to any value set in this method moves the content of both golden files, and
// they must then be generated again together.
void PrepararABC(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    PrepararBanco(boleto, cobBancoABCBrasil, layout);
    TVizeCedente& c = boleto.Cedente();
    c.CodigoTransmissao = u"0001123456789"_qs;
    c.Modalidade = u"121"_qs;
    c.Operacao = u"0000120"_qs;
    // The callback receives each title with its index from 0. Title 0 gets four invoices, title 1
    // a different characteristic, and any further title stays as the harness filled it.
    PreencherTitulosCarteira(boleto, u"110"_qs, [](TVizeTitulo& t, int i) {
        if (i == 0) {
            // Each note has its own number, key, amount and date, so a note written twice or in
            // the wrong order shows in the comparison. The keys have 44 digits and carry the note
            // number inside, as 000005001 for note 5001. Amounts such as 200.50 and 400.99 also
            // put the cents to the test.
            const struct {
                const char *numero, *chave;
                double valor;
                QDate emissao;
            } notas[] = {{"5001", "35250311222333000181550010000050011000050010", 100.00, QDate(2025, 3, 1)},
                         {"5002", "35250311222333000181550010000050021000050020", 200.50, QDate(2025, 3, 2)},
                         {"5003", "35250311222333000181550010000050031000050030", 300.00, QDate(2025, 3, 3)},
                         {"5004", "35250311222333000181550010000050041000050040", 400.99, QDate(2025, 3, 4)}};
            for (const auto& n : notas) {
                // The reference has to bind to the note that the title created. A plain copy would
                // take the four values and leave the note in the list empty.
                TVizeDadosNFe& nfe = *t.CriarNFeNaLista();
                nfe.NumNFe = QString::fromLatin1(n.numero);
                nfe.ChaveNFe = QString::fromLatin1(n.chave);
                nfe.ValorNFe = n.valor;
                nfe.EmissaoNFe = n.emissao;
            }
        }
        // This one discounted title is what the 240 test counts later through
        // QtdCobranca(tcDescontada).
        if (i == 1) t.CaracTitulo = tcDescontada;
    });
}

// The counters are reached through the concrete class, not the base pointer the bank hands out.
// The cast is to a reference, so a boleto set to another bank throws std::bad_cast and the test
// fails at once instead of going on with a null pointer.
TVizeBancoABCBrasil& LayoutABC(TVizeBoleto& boleto) {
    return dynamic_cast<TVizeBancoABCBrasil&>(*boleto.Banco().BancoClass());
}

TEST(ABCBrasilRemessa, WholeFile400) {
    TVizeBoleto boleto;
    PrepararABC(boleto, c400);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/abc/golden/abc400.rem");
}

TEST(ABCBrasilRemessa, WholeFile240) {
    TVizeBoleto boleto;
    PrepararABC(boleto, c240);
    // The issuer is set to the bank on purpose. The check after writing expects tbCliEmite, which
    // could not show that the writer changes the setting if the value had started there.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/abc/golden/abc240.rem");
    // The writer leaves its settings on the beneficiary and its rules in the titles.
    EXPECT_EQ(boleto.Cedente().TipoCarteira, tctRegistrada);
    EXPECT_EQ(boleto.Cedente().TipoDocumento, tdoTipo2);
    EXPECT_EQ(boleto.Cedente().ResponEmissao, tbCliEmite);
    // Instrucao1 and Instrucao2 are written back into the titles, so the second file below starts
    // from titles the first one has already changed. It must still equal the same reference, which
    // means the writer has to accept its own codes as input.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao1, u"3");
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao2, u"2");
    // One discounted title was written, so the count is 1. If a later file added to this number
    // instead of starting over, its totals would no longer match the reference.
    EXPECT_EQ(LayoutABC(boleto).QtdCobranca(tcDescontada), 1);
    // A second file starts its counters afresh.
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/abc/golden/abc240.rem");
}

// The digit takes agency 0001, carteira 110 and the ten-digit nosso número, with weights 1 and 2
// alternating and 2 on the last digit. For 123 the sum is 1 + 2 + 1 + 1*2 + 2 + 3*2 = 14, and 10 -
// 4 gives 6.
TEST(ABCBrasilNumeracao, CheckDigitFreeFieldAndPrintedFields) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c400);
    boleto.Cedente().SetAgencia(u"0001"_qs);
    boleto.Cedente().AgenciaDigito = u"9"_qs;
    boleto.Cedente().Operacao = u"120"_qs;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(u"110"_qs);
    t.SetNossoNumero(u"123"_qs);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"6");
    // The 25 positions are agency 0001, carteira 110, operation 0000120, nosso número 0000000123
    // and the digit 6. Operation 120 is filled with zeros to seven positions, and the agency digit
    // 9 has no place here.
    EXPECT_EQ(boleto.Banco().BancoClass()->DefineCampoLivreCodigoBarras(&t), u"0001110000012000000001236");
    // Unlike the free field, the printed form shows the agency with its digit, 0001 and 9 as
    // 00019.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00019/110/0000000123-6");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"00019/123456");
    // A weighted sum that is a multiple of 10 gives 0.
    t.SetNossoNumero(u"3"_qs); // 0001 110 0000000003: 1 + 2 + 1 + 3*2 = 10 -> 0
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
}

// The type 1 record of one title adjusted from the first harness title.
QString Detalhe(const std::function<void(TVizeTitulo&)>& ajustar) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetCarteira(u"110"_qs);
    t.SetNossoNumero(u"1"_qs);
    // The adjustment runs after the defaults, so a test can replace the carteira or anything else
    // set above. Each call builds its own boleto, and nothing carries over from one rule to the
    // next.
    ajustar(t);
    return LinhasDaRemessa(boleto)[1];
}

// Copy counts positions from 1, as the layout does, so position 108 is index 107 of the string.
// Each rule changes one thing in the title and reads back the columns that depend on it.
TEST(ABCBrasilRemessa, DetailRules) {
    const QString fixo = Detalhe([](TVizeTitulo& t) {
        t.MultaValorFixo = true;
        t.PercentualMulta = 2;
    });
    // Reading positions 90 to 105 in one piece covers the fine and its neighbours together, so a
    // field one column too wide fails here as well.
    EXPECT_EQ(Copy(fixo, 90, 16), u"1000000000030001");
    // The carteira chooses the code in position 108: 121 gives 6 and 109 gives 0. X1 is not a
    // number, and it also gives 0 instead of raising an error.
    EXPECT_EQ(Copy(Detalhe([](TVizeTitulo& t) { t.SetCarteira(u"121"_qs); }), 108, 1), u"6");
    EXPECT_EQ(Copy(Detalhe([](TVizeTitulo& t) { t.SetCarteira(u"109"_qs); }), 108, 1), u"0");
    EXPECT_EQ(Copy(Detalhe([](TVizeTitulo& t) { t.SetCarteira(u"X1"_qs); }), 108, 1), u"0");
    EXPECT_EQ(
        Copy(Detalhe([](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; }), 109, 2),
        u"06");
    // A due date change has its own code, 06, but toRemessaDebitarEmConta goes out as 01 and
    // raises no error.
    EXPECT_EQ(
        Copy(Detalhe([](TVizeTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaDebitarEmConta; }), 109, 2),
        u"01");
    // CHQ is turned into the number 03. The lower-case dm is not turned into a number and leaves
    // as the letters DM.
    EXPECT_EQ(Copy(Detalhe([](TVizeTitulo& t) { t.EspecieDoc = u"CHQ"_qs; }), 148, 2), u"03");
    EXPECT_EQ(Copy(Detalhe([](TVizeTitulo& t) { t.EspecieDoc = u"dm"_qs; }), 148, 2), u"DM");
    // The protest date is given relative to the due date, and the record carries the distance: 30
    // days after it writes 30 in positions 392 and 393, while the instruction in 157 stays 00.
    const QString protesto = Detalhe([](TVizeTitulo& t) { t.SetDataProtesto(t.Vencimento().addDays(30)); });
    EXPECT_EQ(Copy(protesto, 157, 2), u"00");
    EXPECT_EQ(Copy(protesto, 392, 2), u"30");
    // An especie of three letters keeps the record at 400 positions.
    EXPECT_EQ(Detalhe([](TVizeTitulo& t) { t.EspecieDoc = u"XYZ"_qs; }).size(), 400);
}

TEST(ABCBrasilRemessa, InformativeLinesComeBeforeMessages) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c400);
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    TituloPessoa(t);
    t.SetCarteira(u"110"_qs);
    t.SetNossoNumero(u"1"_qs);
    // The message is added before the informative text, so a writer that followed the order of
    // insertion would fail the last check.
    t.Mensagem << u"mensagem"_qs;
    t.Informativo << u"informativo"_qs;
    const QStringList linhas = LinhasDaRemessa(boleto);
    // The four lines are the header, the title, a single type 2 record and the trailer, so two
    // texts do not lead to two records.
    ASSERT_EQ(linhas.size(), 4);
    // The record type 2 is followed by a 0 and then the text, which the file carries in upper
    // case.
    EXPECT_EQ(Copy(linhas[2], 1, 13), u"20INFORMATIVO");
}

TEST(ABCBrasilRemessa240, ProtestAndWriteOffCodes) {
    auto segmentoP = [](const std::function<void(TVizeTitulo&)>& ajustar) {
        TVizeBoleto boleto;
        PrepararBanco(boleto, cobBancoABCBrasil, c240);
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        TituloPessoa(t);
        t.SetCarteira(u"110"_qs);
        t.SetNossoNumero(u"1"_qs);
        ajustar(t);
        return LinhasDaRemessa(boleto)[2];
    };
    const QString p = segmentoP([](TVizeTitulo& t) {
        t.SetDataProtesto(t.Vencimento().addDays(5));
        t.DataBaixa = t.Vencimento().addDays(30);
    });
    // The seven positions are protest code 1 with 05 days, then write-off code 2 with 030 days.
    // Both counts are days from the due date to the dates set above.
    EXPECT_EQ(Copy(p, 221, 7), u"1052030");
    // The protest date is valid here, so the refusal comes from the instruction code 7 alone. The
    // writer raises an error and does not put an unknown code into the segment.
    EXPECT_EQ(MensagemDe([&] {
                  segmentoP([](TVizeTitulo& t) {
                      t.SetDataProtesto(t.Vencimento().addDays(5));
                      t.Instrucao1 = u"7"_qs;
                  });
              }),
              u"Código de protesto informado incorretamente!");
    EXPECT_EQ(MensagemDe([&] { segmentoP([](TVizeTitulo& t) { t.Instrucao2 = u"5"_qs; }); }),
              u"Código de Baixa/Devolução informado incorretamente!");
    // With mora but no mora date, and a discount without a date.
    const QString semDatas = segmentoP([](TVizeTitulo& t) {
        t.ValorMoraJuros = 1;
        t.ValorDesconto = 2;
    });
    // Position 118 is the interest code and the next eight are its date. Interest without a date
    // keeps code 1 and gets a date of zeros.
    EXPECT_EQ(Copy(semDatas, 118, 9), u"100000000");
    // A discount without a date behaves differently from interest: the code itself becomes 0, so
    // the segment announces no discount although ValorDesconto is 2.
    EXPECT_EQ(Copy(semDatas, 142, 9), u"000000000");
}

// --- returns ---

QStringList Retorno400ABC(std::initializer_list<QString> detalhes,
                          const QString& codigo = u"0001123456789"_qs) {
    // Each pair is a position counted from 1 and the text placed there. The bank number at 77, the
    // beneficiary code at 27 and the file date at 95, day first, are what the tests below change
    // or check.
    QStringList linhas{LinhaRetorno(400, {{1, u"02RETORNO01COBRANCA"_qs},
                                          {27, codigo},
                                          {47, u"COMERCIO DE PECAS RIBEIRA LTDA"_qs},
                                          {77, u"246ABC BRASIL"_qs},
                                          {95, u"120325"_qs},
                                          {395, u"000001"_qs}})};
    linhas += detalhes;
    linhas << LinhaRetorno(400, {{1, u"9"_qs}});
    return linhas;
}

// Amounts have no decimal separator, so 0000000015000 is 150.00, and dates are day, month and
// two-digit year. The motives start at 378 and the next field at 386, which leaves room for eight
// characters, or four codes of two.
QString Detalhe400ABC(const QString& ocorrencia, const QString& motivos = QString(),
                      const QString& carac = u"1"_qs) {
    return LinhaRetorno(400, {{1, u"102"_qs},
                              {4, u"11222333000181"_qs},
                              {18, u"0001123456789"_qs},
                              {38, u"1001"_qs},
                              {63, u"0000000007"_qs},
                              {83, u"110"_qs},
                              {108, carac},
                              {109, ocorrencia},
                              {111, u"110325"_qs},
                              {117, u"NF1001"_qs},
                              {147, u"150425"_qs},
                              {153, u"0000000015000"_qs},
                              {174, u"01"_qs},
                              {254, u"0000000015000"_qs},
                              {378, motivos},
                              {386, u"120325"_qs}});
}

TEST(ABCBrasilRetorno400, ReadsTheDetailsAndTheirMotives) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c400);
    // The reader compares this code with the one in the file header and refuses the file when they
    // differ, so it has to be set before reading.
    boleto.Cedente().CodigoCedente = u"0001123456789"_qs;
    QStringList linhas = Retorno400ABC({Detalhe400ABC(u"03"_qs, u"080045"_qs),
                                        Detalhe400ABC(u"06"_qs, u"0800"_qs), Detalhe400ABC(u"22"_qs)});
    boleto.Banco().LerRetorno400(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
    TVizeTitulo& recusado = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    EXPECT_EQ(recusado.NossoNumero(), u"0000000007");
    EXPECT_EQ(recusado.Carteira(), u"110");
    EXPECT_EQ(recusado.ValorRecebido, 150.0);
    EXPECT_EQ(recusado.DataCredito, QDate(2025, 3, 12));
    // The field 080045 is read in pairs, 08, 00 and 45. The pair 00 means no motive and is skipped
    // without ending the list, so 45 is still found.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({u"08"_qs, u"45"_qs}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({u"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"_qs, u"NOME DO SACADO NÃO INFORMADO"_qs}));
    // Occurrence 06 carries 08 in the same columns as the refused title, but the reader takes no
    // motive from it.
    EXPECT_TRUE(boleto.ListadeBoletos()[1]->MotivoRejeicaoComando.isEmpty());
    const TVizeTitulo& retirado = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(retirado.OcorrenciaOriginal.Tipo, toRetornoRetiradoDeCartorio);
    // a type the layout writes no code for has no text; only its code is refused
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(retirado.OcorrenciaOriginal.Tipo), u"");
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().TipoOcorrenciaToCod(retirado.OcorrenciaOriginal.Tipo); }),
              u"Tipo de Ocorrência de Retorno não suportada!");
    // Code 17 differs by layout but is described alike.
    EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio),
              u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado");
    TVizeBancoClass& layout = *boleto.Banco().BancoClass();
    // An unknown motive has no common fallback: for a refused registration the text is empty, for
    // a changed due date it is the code followed by a general description.
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, u"ZZ"_qs), QString());
    EXPECT_EQ(layout.CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, u"ZZ"_qs),
              u"ZZ - Outros Motivos");
}

TEST(ABCBrasilRetorno400, RefusalsAndAStrictCharacteristic) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c400);
    boleto.NomeArqRetorno = u"r.ret "_qs;
    // These three titles are there to show when the reader empties the list: they must survive a
    // refused header and be gone once the details are read.
    PreencherTitulosCarteira(boleto, u"110"_qs);
    QStringList outro = Retorno400ABC({Detalhe400ABC(u"02"_qs)});
    // replace counts from 0, so index 76 is position 77, the bank number.
    outro[0].replace(76, 3, u"237"_qs);
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(outro); }),
              u"r.ret não é um arquivo de retorno do ABC Brasil");
    // The bank is checked before the header date is taken, so a file of another bank leaves the
    // date unset.
    EXPECT_FALSE(boleto.DataArquivo.isValid());
    QStringList linhas = Retorno400ABC({Detalhe400ABC(u"02"_qs)});
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno400(linhas); }),
              u"O Código de cedente do arquivo 0001123456789        não é o mesmo do componente 123456.");
    // The beneficiary code is checked later than the bank: the date is already taken by then, but
    // the list still has its three titles. The message shows the file's code with the blanks that
    // fill its 20 columns.
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 3);

    boleto.Cedente().CodigoCedente = u"0001123456789"_qs;
    // The second detail has X where a characteristic code is expected, and the reader raises an
    // error instead of choosing a default.
    QStringList estrito =
        Retorno400ABC({Detalhe400ABC(u"02"_qs), Detalhe400ABC(u"02"_qs, QString(), u"X"_qs)});
    EXPECT_THROW(boleto.Banco().LerRetorno400(estrito), qelt::Exception);
    // The three earlier titles are gone, and both details have their title, even the one that
    // failed. A failed read therefore leaves a partly filled list behind.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
}

// The header holds what the reader checks or keeps: registration type 2 and the CNPJ from 18, the
// code at 33, the file date 12032025 after the 2 at 143, and the file number at 158.
QStringList Retorno240ABC(std::initializer_list<QString> segmentos) {
    QStringList linhas{LinhaRetorno(240, {{1, u"24600000"_qs},
                                          {18, u"211222333000181"_qs},
                                          {33, u"7654321"_qs},
                                          {73, u"COMERCIO DE PECAS RIBEIRA LTDA"_qs},
                                          {143, u"21203202500001"_qs},
                                          {158, u"000042"_qs}})};
    linhas += segmentos;
    linhas << LinhaRetorno(240, {{1, u"24699999"_qs}});
    return linhas;
}

// From 74 come the due date in eight digits and the amount in fifteen, here 150.00. The payer's
// document at 133 is a type digit 1 followed by fourteen digits, so an eleven-digit CPF has three
// zeros before it.
QString SegmentoT(const QString& ocorrencia, const QString& motivos) {
    return LinhaRetorno(240, {{1, u"24600013"_qs},
                              {9, u"00001T"_qs},
                              {16, ocorrencia},
                              {47, u"0000000009"_qs},
                              {58, u"1"_qs},
                              {59, u"NF1001"_qs},
                              {74, u"15042025000000000015000"_qs},
                              {133, u"100052998224725"_qs},
                              {149, u"JOSE DA SILVA"_qs},
                              {214, motivos}});
}

// Five segments give four titles, because segment U completes the title of the segment T before it
// and does not open a new one.
TEST(ABCBrasilRetorno240, ReadsSegmentsAndGoesOnPastOccurrencesWithoutMotives) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c240);
    const QString u = LinhaRetorno(
        240,
        {{1, u"24600013"_qs}, {9, u"00002U"_qs}, {78, u"000000000015000"_qs}, {138, u"1104202512042025"_qs}});
    QStringList linhas =
        Retorno240ABC({SegmentoT(u"02"_qs, u"0100  0900"_qs), u, SegmentoT(u"53"_qs, u"AB12CD34"_qs),
                       SegmentoT(u"10"_qs, u"01"_qs), SegmentoT(u"06"_qs, QString())});
    boleto.Banco().LerRetorno240(linhas);
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The motives 0100  0900 are read in pairs, and both 00 and a blank pair are skipped, which
    // leaves 01 and 09.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({u"01"_qs, u"09"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList({u"BANCO INVÁLIDO"_qs, u"NOSSO NÚMERO DUPLICADO"_qs}));
    EXPECT_EQ(t.SeuNumero.trimmed(), u"NF1001");
    EXPECT_EQ(t.Sacado.NomeSacado, u"JOSE DA SILVA");
    // The type digit is dropped, but the zeros in front of the CPF stay.
    EXPECT_EQ(t.Sacado.CNPJCPF, u"00052998224725");
    EXPECT_EQ(t.ValorPago, 150.0);
    // Segment U holds two dates from 138, and the credit date is the second one, 12042025.
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 12));
    // For occurrence 53 the eight characters are kept as one text and not cut into pairs.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->DescricaoMotivoRejeicaoComando, QStringList({u"AB12CD34"_qs}));
    // Occurrence 10 has no code: its motive keeps an empty text and the file goes on.
    EXPECT_EQ(boleto.ListadeBoletos()[2]->MotivoRejeicaoComando, QStringList({u"01"_qs}));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando, QStringList({QString()}));
    // The beneficiary takes the header's code and name as they stand.
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"7654321             ");
    EXPECT_EQ(boleto.NumeroArquivo, 42);
}

TEST(ABCBrasilRetorno240, Refusals) {
    TVizeBoleto boleto;
    PrepararBanco(boleto, cobBancoABCBrasil, c240);
    boleto.NomeArqRetorno = u"a.ret"_qs;
    QStringList outro = Retorno240ABC({});
    outro[0].replace(0, 3, u"237"_qs);
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno240(outro); }),
              u"a.ret não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
    QStringList outroCnpj = Retorno240ABC({});
    // Index 18 is position 19, so the type digit before the CNPJ stays as it was and the number
    // alone differs.
    outroCnpj[0].replace(18, 14, u"11444777000161"_qs);
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().LerRetorno240(outroCnpj); }), u"CNPJ\\CPF do arquivo inválido");
    // Neither refusal may leave a date behind, so bank and CNPJ both have to be checked before the
    // header date is taken.
    EXPECT_FALSE(boleto.DataArquivo.isValid());
}

} // namespace
} // namespace qelt::test::boleto
