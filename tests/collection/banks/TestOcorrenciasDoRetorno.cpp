// Every bank's return read with one known occurrence code and one it does not know, through the
// component's own reading of a file: the known one takes its type and its text, the unknown one
// is kept as read (where the bank's reader keeps it), so that a row dropped from a bank's
// occurrence table fails here.
#include "RetornoDeUmTitulo.h"
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/Titulo.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

using namespace collection;

// One code fed to a bank's reader and what must come back from it. codigo is the input; the other
// three members are compared one by one with the occurrence of the title read, so a code may have
// a type of its own and still count as unknown: Bancoob's 98 gives toRetornoProtestado, yet is
// kept as read and told as not identified.
struct TOcorrenciaLida {
    // Plain digits, put into the file through fromLatin1. They are a string and not a number
    // because the leading zero belongs to the code: "06", not 6.
    const char* codigo;
    // What an unknown code turns into is the bank's choice, so a new row must take it from that
    // bank's reader: Itaú's gives toRetornoOutrasOcorrencias for 98, Banco Mercantil's gives
    // toTipoOcorrenciaNenhum.
    TVizeTipoOcorrencia tipo;
    // Empty also for an unknown code where the reader does not keep it, as in the rows of BRB and
    // Pine; there the type alone tells the two codes of the row apart.
    const char* desconhecido; // the code kept as read; empty: a code the layout knows
    // Compared letter by letter, so each bank's own spelling counts: "06-Liquidação", "06 –
    // Liquidação" and "06 Liquidação Normal" are three different texts. Empty means that the bank
    // must give no text, as BRB does for both of its codes.
    const char* descricao;
};

// Citibank keeps no occurrence table; Cora reads no return; Sicoob's class of the brasil folder
// reads the files its own tests hold.
TEST(OcorrenciasDoRetorno, EachBankReadsAKnownAndAnUnknownCode) {
    // One row is a bank, a layout and a pair of codes. A bank may have several rows, either for
    // its two layouts (Itaú in c240 and c400) or for a second pair of codes in the same one
    // (Bradesco in c240 with 06 and 98, then with 43 and 97).
    const struct {
        // The type, not the bank number, picks the class under test: five types here read c240
        // files that carry 237, among them Bradesco and BicBanco.
        TVizeTipoCobranca banco;
        // Goes only to the builder of the file. The boleto's LayoutRemessa is left as constructed,
        // so the row does not tell the reader which layout is coming.
        TVizeLayoutRemessa layout;
        // It can change with the layout for one and the same type: BicBanco's c240 file carries
        // 237, its c400 file 320.
        int numero; // the bank number the file carries
        // The rows are filled by position, so the known code has to come first. Swapped, the pair
        // would fail the check on the known code's empty desconhecido, except where both are
        // empty.
        TOcorrenciaLida conhecida, desconhecida;
    } casos[] = {
        {cobBancoDoBrasil,
         c400,
         1,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobSantander,
         c240,
         33,
         {"06", toRetornoLiquidado, "", "06-Liquidação"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobCaixaEconomica,
         c400,
         104,
         {"06", toRetornoAlteracaoUsoCedente, "", "06-Uso da Empresa Alterado"},
         {"98", toTipoOcorrenciaNenhum, "98", "Ocorrência 98 não identificada"}},
        {cobCaixaSicob,
         c400,
         104,
         {"06", toRetornoAlteracaoUsoCedente, "", "06-Uso da Empresa Alterado"},
         {"98", toTipoOcorrenciaNenhum, "98", "Ocorrência 98 não identificada"}},
        {cobBradesco,
         c240,
         237,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobItau,
         c240,
         341,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        // 07, a partial settlement, is CNAB 400's only; 22 is no code of either layout
        {cobItau,
         c400,
         341,
         {"07", toRetornoLiquidadoParcialmente, "", "07-Liquidação Parcial – Cobrança Inteligente"},
         {"22", toRetornoOutrasOcorrencias, "22", "Ocorrência 22 não identificada"}},
        {cobBancoMercantil,
         c240,
         389,
         {"06", toRetornoLiquidado, "", "06-Liquidado"},
         {"98", toTipoOcorrenciaNenhum, "98", "Ocorrência 98 não identificada"}},
        {cobSicred,
         c240,
         748,
         {"06", toRetornoLiquidado, "", "06-Liquidação"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoob,
         c400,
         756,
         {"06", toRetornoLiquidado, "", "06-LIQUIDAÇÃO NORMAL"},
         {"98", toRetornoProtestado, "98", "Ocorrência 98 não identificada"}},
        {cobBanrisul,
         c400,
         41,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBanestes,
         c400,
         21,
         {"06", toRetornoLiquidado, "", "06-Liquidação"},
         {"97", toRetornoOutrasOcorrencias, "97", "Ocorrência 97 não identificada"}},
        {cobHSBC,
         c400,
         399,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoDoNordeste,
         c240,
         4,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBRB, c400, 70, {"06", toRetornoLiquidado, "", ""}, {"98", toRetornoOutrasOcorrencias, "", ""}},
        {cobBicBanco,
         c240,
         237,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        // 29 read by Bic, not by Sicoob through Bradesco; 99 a refused entry read by both
        {cobBicBanco,
         c400,
         320,
         {"29", toRetornoOcorrenciasDoSacado, "", "29-Ocorrências do Sacado"},
         {"99", toRetornoRegistroRecusado, "99", "Ocorrência 99 não identificada"}},
        {cobBradescoSICOOB,
         c400,
         756,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBradescoSICOOB,
         c400,
         756,
         {"35", toRetornoDesagendamentoDebitoAutomatico, "", "35-Desagendamento do débito automático"},
         {"29", toRetornoOutrasOcorrencias, "29", "Ocorrência 29 não identificada"}},
        {cobBancoSafra,
         c240,
         422,
         {"06", toRetornoLiquidado, "", "06-LIQUIDAÇÃO NORMAL"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobSafraBradesco,
         c400,
         422,
         {"06", toRetornoLiquidado, "", "06-Liquidacao Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoCECRED,
         c400,
         85,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoDaAmazonia,
         c400,
         3,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobUniprime,
         c240,
         99,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobUnicredRS,
         c240,
         91,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBanese,
         c400,
         47,
         {"06", toRetornoLiquidado, "", "06-Liquidação"},
         {"97", toRetornoOutrasOcorrencias, "97", "Ocorrência 97 não identificada"}},
        {cobCrediSIS,
         c240,
         97,
         {"06", toRetornoLiquidado, "", "06 – Liquidação"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        // 03 is a refused command read, a refused entry written
        {cobCrediSIS,
         c400,
         97,
         {"03", toRetornoComandoRecusado, "", "03-Comando recusado"},
         {"99", toRetornoOutrasOcorrencias, "99", "Ocorrência 99 não identificada"}},
        {cobUnicredES,
         c240,
         136,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoCresolSCRS,
         c240,
         237,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoABCBrasil,
         c240,
         246,
         {"06", toRetornoLiquidado, "", "06-Liquidação"},
         {"97", toRetornoOutrasOcorrencias, "97", "Ocorrência 97 não identificada"}},
        {cobDaycoval,
         c240,
         707,
         {"06", toRetornoLiquidado, "", "06 Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobUniprimeNortePR,
         c240,
         84,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoPine,
         c400,
         643,
         {"06", toRetornoLiquidado, "", "Liquidação Normal"},
         {"98", toTipoOcorrenciaNenhum, "", ""}},
        {cobBancoPineBradesco,
         c400,
         643,
         {"06", toRetornoLiquidado, "", "Liquidação Normal"},
         {"98", toTipoOcorrenciaNenhum, "", ""}},
        {cobUnicredSC,
         c240,
         237,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoAlfa,
         c240,
         25,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoDoBrasilAPI,
         c400,
         1,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobBancoDoBrasilWS,
         c400,
         1,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobBancoCresol,
         c240,
         133,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobMoneyPlus,
         c240,
         274,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        // the Cresol family's code 43 is of the guarantor, Bradesco's of the final beneficiary
        {cobMoneyPlus,
         c240,
         274,
         {"43", toRetornoAlterarSacadorAvalista, "",
          "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
         {"97", toRetornoOutrasOcorrencias, "97", "Ocorrência 97 não identificada"}},
        {cobBradesco,
         c240,
         237,
         {"43", toRetornoAlterarSacadorAvalista, "",
          "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
         {"97", toRetornoOutrasOcorrencias, "97", "Ocorrência 97 não identificada"}},
        {cobBancoC6,
         c400,
         336,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"94", toRetornoOutrasOcorrencias, "94", "Ocorrência 94 não identificada"}},
        {cobBancoRendimento,
         c240,
         633,
         {"06", toRetornoLiquidado, "", "06-Liquidacao Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoInter,
         c400,
         77,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toTipoOcorrenciaNenhum, "98", "Ocorrência 98 não identificada"}},
        // 13, Itaú's code of a cancelled rebate, is written but not read
        {cobBancoInter,
         c400,
         77,
         {"07", toRetornoBaixaSimples, "", "07-Baixa Simples"},
         {"13", toTipoOcorrenciaNenhum, "13", "Ocorrência 13 não identificada"}},
        {cobBancoSofisaSantander,
         c400,
         33,
         {"06", toRetornoLiquidado, "", "Liquidação Normal"},
         {"40", toRetornoDebitoTarifas, "40", "Ocorrência 40 não identificada"}},
        // a code of no row: unknown, not a type without a code
        {cobBancoSofisaSantander,
         c400,
         33,
         {"02", toRetornoEntradaConfirmadaNaCip, "", "Entrada Confirmada"},
         {"99", toRetornoOutrasOcorrencias, "99", "Ocorrência 99 não identificada"}},
        {cobBS2,
         c400,
         218,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toTipoOcorrenciaNenhum, "98", "Ocorrência 98 não identificada"}},
        {cobPenseBankAPI,
         c400,
         1,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobBTGPactual,
         c240,
         208,
         {"06", toRetornoLiquidado, "", "06 – Liquidação"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoOriginal,
         c240,
         212,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toTipoOcorrenciaNenhum, "95", "Ocorrência 95 não identificada"}},
        {cobBancoVotorantim,
         c400,
         655,
         {"06", toRetornoLiquidado, "", "06-LIQUIDAÇÃO NORMAL"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoPefisa,
         c240,
         174,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"94", toRetornoOutrasOcorrencias, "94", "Ocorrência 94 não identificada"}},
        {cobBancoFibra,
         c240,
         224,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"94", toRetornoOutrasOcorrencias, "94", "Ocorrência 94 não identificada"}},
        {cobBancoSofisaItau,
         c240,
         341,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toRetornoOutrasOcorrencias, "95", "Ocorrência 95 não identificada"}},
        {cobBancoIndustrialBrasil,
         c240,
         604,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"95", toTipoOcorrenciaNenhum, "95", "Ocorrência 95 não identificada"}},
        {cobBancoAthenaBradesco,
         c240,
         237,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoQITechSCD,
         c240,
         329,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoUY3,
         c240,
         457,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoBocomBBM,
         c400,
         107,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"99", toRetornoOutrasOcorrencias, "99", "Ocorrência 99 não identificada"}},
        {cobBancoSicoob,
         c400,
         756,
         {"06", toRetornoLiquidado, "", "06-LIQUIDAÇÃO NORMAL"},
         {"98", toRetornoProtestado, "98", "Ocorrência 98 não identificada"}},
        {cobBancoSisprime,
         c240,
         84,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoAilos,
         c400,
         85,
         {"06", toRetornoLiquidado, "", "06-Liquidação Normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
        {cobBancoSulcredi,
         c240,
         322,
         {"06", toRetornoLiquidado, "", "06-Liquidação normal"},
         {"98", toRetornoOutrasOcorrencias, "98", "Ocorrência 98 não identificada"}},
    };
    // Each row is read twice, once per code, and its own consistency is checked afterwards.
    for (const auto& c : casos) {
        // The braces make a temporary list of two copies that lives as long as the loop. Copying
        // is cheap, since the members are pointers to literals and an enum.
        for (const TOcorrenciaLida& o : {c.conhecida, c.desconhecida}) {
            // The checks below are the same for each row, so a failure would not tell which one it
            // came from; the trace adds bank, layout and code to each message until the end of
            // this pass. The layout is printed as 240 or 400 because c400 is the only other value
            // in the table.
            SCOPED_TRACE(testing::Message()
                         << c.banco << ' ' << (c.layout == c240 ? 240 : 400) << ' ' << o.codigo);
            // New for each code, so that the list holds nothing from the read before; with a
            // shared one the count of one title below would not hold for the second code.
            TVizeBoleto boleto;
            // Must come before BancoClass() is handed to the builder below, which makes the file
            // for the class chosen here.
            boleto.Banco().SetTipoCobranca(c.banco);
            // This test fills in no beneficiary, neither here nor through the harness. The flag
            // has to be set before LerRetorno, as it can have no effect on a read already done.
            boleto.LeCedenteRetorno = true;
            // A whole return file in memory, with one title that carries the code. It is declared
            // before the buffer so that it is destroyed after it.
            QByteArray arquivo = RetornoDeUmTitulo(*boleto.Banco().BancoClass(), c.layout, c.numero,
                                                   QString::fromLatin1(o.codigo));
            // QBuffer works on the byte array it is pointed at and takes no ownership, so arquivo
            // must stay alive and unchanged while the file is read.
            QBuffer leitura(&arquivo);
            // LerRetorno takes a device, and a QBuffer gives no data until it is opened. The
            // ASSERT checks here leave the whole test, not just this pass: a file that can't be
            // read also keeps the later rows from running, while a failed EXPECT lets them go on.
            ASSERT_TRUE(leitura.open(QIODevice::ReadOnly));
            // An unknown code must not stop the read: it has to arrive as an ordinary title, to be
            // judged by the checks below.
            ASSERT_NO_THROW(boleto.LerRetorno(&leitura));
            // Guards the [0] of the next line. No title would make that access invalid, and more
            // than one would mean that the file was split wrongly.
            ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
            // A reference into the title held by the boleto, valid only while this pass's boleto
            // lives and its list is unchanged.
            const TVizeOcorrencia& lida = boleto.ListadeBoletos()[0]->OcorrenciaOriginal;
            // The name is added to the message so that a failure shows which type was read and not
            // merely two enum values.
            EXPECT_EQ(lida.Tipo, o.tipo) << TipoOcorrenciaNome(lida.Tipo).toStdString();
            // For Itaú's c240 row this wants "" after reading 06 and "98" after reading 98.
            // Dropping 06 from the bank's table would leave "06" here and fail.
            EXPECT_EQ(lida.CodigoDesconhecido, QLatin1StringView(o.desconhecido));
            // The expected text holds ç, ã and at times a long dash, so it has to be decoded as
            // UTF-8; as Latin-1 each of these would become two or more characters and never match.
            EXPECT_EQ(lida.Descricao(), QString::fromUtf8(o.descricao));
        }
        // This and the next check are on the table above, not on the reader. A first code expected
        // to be kept as read would be an unknown one, and the row would no longer watch over a
        // known code. The bank is added by hand, as the trace ended with the inner loop.
        EXPECT_TRUE(QByteArrayView(c.conhecida.desconhecido).isEmpty()) << c.banco;
        // Compares the characters, not the pointers. The same code twice in a row would leave one
        // of the two sides untested.
        EXPECT_STRNE(c.conhecida.codigo, c.desconhecida.codigo);
    }
}

// A type the table gives no code of its own takes the fallback code's text only where that code
// reads as the type: elsewhere the text would tell another occurrence (an entry confirmed).
TEST(OcorrenciasDoRetorno, ATypeWithoutACodeIsNotToldByAnotherCodesText) {
    // Here the way is from type to text, with no file and no code read.
    const struct {
        TVizeTipoCobranca banco;
        TVizeLayoutRemessa layout;
        // The input of the row. Itaú's partial settlement has the code 07 in CNAB 400 only, so in
        // c240 the type is left without one.
        TVizeTipoOcorrencia tipo;
        // Empty where the type has no code to be told by. A text is expected only where the bank
        // has one for such types, as Banrisul does, or where the code found is really the type's
        // own.
        const char* descricao;
    } casos[] = {
        {cobItau, c240, toRetornoLiquidadoParcialmente, ""},
        {cobBancoDoNordeste, c240, toRetornoTituloPagoEmCheque, ""},
        {cobBanrisul, c240, toRetornoLiquidadoParcialmente, "Outras ocorrências"}, // its text of none
        // code 02, the fallback, is the type's own
        {cobBancoDoBrasil, c400, toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    };
    for (const auto& c : casos) {
        // The type goes in by name, since a bank may get several rows that differ in nothing else.
        SCOPED_TRACE(testing::Message() << c.banco << ' ' << TipoOcorrenciaNome(c.tipo).toStdString());
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.banco);
        // Needed here because no file brings the layout, and the same type can have a code in one
        // layout and none in the other.
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // Read from a file: BS2's code 09, a manual write-off it writes no code for, is no entry confirmed.
    TVizeBoleto boleto;
    // The loop's boleto is gone by now; this one goes the way of the first test, from a file, to
    // show that the rule also holds for a type that came from a code.
    boleto.Banco().SetTipoCobranca(cobBS2);
    boleto.LeCedenteRetorno = true;
    // 218 is the number the BS2 row of the first test uses as well.
    QByteArray arquivo = RetornoDeUmTitulo(*boleto.Banco().BancoClass(), c400, 218, u"09"_qs);
    QBuffer leitura(&arquivo);
    ASSERT_TRUE(leitura.open(QIODevice::ReadOnly));
    ASSERT_NO_THROW(boleto.LerRetorno(&leitura));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeOcorrencia& lida = boleto.ListadeBoletos()[0]->OcorrenciaOriginal;
    // The code is understood on reading, although the bank has none to write for the type.
    EXPECT_EQ(lida.Tipo, toRetornoBaixaManualConfirmada);
    // Empty because 09 was recognised. Were it kept here, the empty text below could be put down
    // to an unknown code.
    EXPECT_EQ(lida.CodigoDesconhecido, u"");
    // The point of the case: the type is right and yet nothing is told, rather than the fallback
    // code's text.
    EXPECT_EQ(lida.Descricao(), u"");
}

} // namespace
} // namespace qelt::test::boleto
