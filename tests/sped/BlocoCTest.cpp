/*
 * Covers the documents of block C, that is C100 with the records beneath it, together with the
 * handlers a caller can attach. A test adds documents through the fixture, hangs children on the
 * latest one, and then the opening write emits the tree in register order, runs checks and events,
 * and empties the C100 list. Lines, counters and the total in C990 are compared separately,
 * because event lines are in the output but in no count. Date, layout version, state and profile
 * come from block 0 and choose the form of a record.
 */
#include "sped/EFDBloco_C_Class.h"
#include "sped/EventsBloco.h"
#include "sped/SpedFiscal.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

struct BlocoC : BlocoApos0<TBloco_C> {
    TBloco_C& c = b;
    TEventsBloco_C eventos{nullptr};
    // Checks are a separate object from events: a check handler can keep a document out, while an
    // event handler works on the text of a line.
    TChecksBloco_C checks{nullptr};
    explicit BlocoC(QDate ini = QDate(2024, 3, 1), TVizeVersaoLeiauteSPEDFiscal ver = vlVersao117,
                    const char* uf = "SP")
        : BlocoApos0(ini, ver, uf) {
        c.EventsBloco_C = &eventos;
        c.ChecksBloco_C = &checks;
        c.RegistroC001New()->IND_MOV = imComDados;
    }
    // Gives a document that passes the key check by default, so a test changes just the field it
    // is about. The fields have to be set before Escreve, as the write turns them into text and
    // empties the list.
    TRegistroC100* Doc(TVizeIndOper oper = tpEntradaAquisicao, const char* mod = "55") {
        TRegistroC100* d = c.RegistroC100New();
        d->IND_OPER = oper;
        d->COD_MOD = QString::fromLatin1(mod);
        d->NUM_DOC = QStringLiteral("123");
        d->SER = QStringLiteral("1");
        d->CHV_NFE = QStringLiteral("35240311222333000181550010000001231000001234");
        d->DT_DOC = QDate(2024, 3, 5);
        return d;
    }
    QStringList Escreve() {
        c.WriteRegistroC001();
        return c.Conteudo;
    }
};

// Returns the message of the exception type named by the caller, or "<nada>" when nothing is
// thrown. An exception of an unrelated type is not caught here and makes the test fail.
template <class E, class F> QString Falha(F f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

} // namespace

TEST(BlocoC, BlankedDocumentsKeepOnlyTheirIdentityAndNonZeroAmounts) {
    BlocoC b;
    TRegistroC100* d = b.Doc();
    d->COD_SIT = sdCancelado;
    // Both dates, the payment and the freight code are set on this cancelled document and must all
    // vanish. The key is field 9, so the 20 delimiters after it leave fields 10 to 29 empty.
    d->DT_E_S = QDate(2024, 3, 6);
    d->IND_PGTO = tpPrazo;
    d->IND_FRT = tfSemCobrancaFrete;
    TRegistroC100* d2 = b.Doc();
    d2->COD_SIT = sdDoctoDenegado;
    // On a denied document a non-zero amount survives: 10.5 is written in field 12 as 10,50, and
    // 17 empty fields complete the line.
    d2->VL_DOC = 10.5;
    b.Escreve();
    EXPECT_EQ(b.De("C100"),
              QStringList(
                  {"|C100|0|0||55|02|1|123|35240311222333000181550010000001231000001234|" + QString(20, '|'),
                   "|C100|0|0||55|04|1|123|35240311222333000181550010000001231000001234|||10,50|" +
                       QString(17, '|')}));
    EXPECT_TRUE(b.erros.isEmpty());
}

TEST(BlocoC, RegularDocumentAmountsFollowModelAndTax) {
    BlocoC b;
    TRegistroC100* d = b.Doc(tpSaidaPrestacao, "65");
    d->VL_DOC = 100;
    d->VL_MERC = 100;
    TRegistroC100* e = b.Doc();
    e->VL_DOC = 50;
    // Assigning 0 does not bring the field out; PIS stays empty as if unset. This document is
    // model 55, so its ST and IPI fields 23 to 25 do print 0,00.
    e->VL_PIS = 0;
    b.Escreve();
    const QStringList l = b.De("C100");
    ASSERT_EQ(l.size(), 2);
    // The count leaves out the register code: the line has 29 positions, of which 28 are counted.
    EXPECT_EQ(CamposDaLinha(l[0]), 28);
    // Model 65: ST and IPI empty when 0; PIS always empty when 0.
    EXPECT_EQ(l[0].section('|', 12, 29), "100,00|0|0,00|0,00|100,00|0|0,00|0,00|0,00|0,00|0,00|||||||");
    EXPECT_EQ(l[1].section('|', 23, 29), "0,00|0,00|0,00||||");
}

TEST(BlocoC, KeyCheckReportsKeylessModel55AndWritesTheDocument) {
    // A report needs model 55 and a key that is empty or blank. Cancelled documents are included
    // and voided numbers are exempt. The key "3524" passes although it is far too short, so this
    // check looks at presence and not at length.
    struct Caso {
        const char* mod;
        TVizeCodSit sit;
        const char* chave;
        bool relata;
    } casos[] = {
        {"55", sdRegular, "   ", true},           {"55", sdCancelado, "", true},
        {"55", sdDoctoNumInutilizada, "", false}, {"01", sdRegular, "", false},
        {"55", sdRegular, "3524", false},
    };
    for (const Caso& caso : casos) {
        BlocoC b;
        TRegistroC100* d = b.Doc(tpEntradaAquisicao, caso.mod);
        d->COD_SIT = caso.sit;
        d->CHV_NFE = QString::fromLatin1(caso.chave);
        b.Escreve();
        EXPECT_EQ(b.erros.size(), caso.relata ? 1 : 0) << caso.mod << caso.sit;
        EXPECT_EQ(b.De("C100").size(), 1);
    }
    BlocoC b;
    // The message repeats the key as given, so the single blank shows up as a second space after
    // "ChaveNF:".
    b.Doc()->CHV_NFE = QStringLiteral(" ");
    b.Escreve();
    EXPECT_EQ(b.erros, QStringList("(C-C100) Nota: 123\r\n         Série: 1\r\n         Emitida no dia: "
                                   "05/03/2024\r\n         Modelo: 55\r\n         ChaveNF:  \r\n"));
}

TEST(BlocoC, PaymentAndFreightCodesFollowThePeriod) {
    // The layout is the same in all rows, so the period alone moves the codes. No payment is 9 up
    // to June 2012 and 2 from July. Own freight on the sender's account goes from 1 in 2011 to 0
    // in 2012 and 3 in 2018. Third-party freight goes from 0 to 2 at the start of 2012. The
    // tpNenhum and tfNenhum row leaves both fields empty.
    struct Caso {
        QDate ini;
        TVizeIndPgto pgto;
        TVizeIndFrt frt;
        const char* esperado; // IND_PGTO|...|IND_FRT
    } casos[] = {
        {QDate(2011, 12, 1), tpOutros, tfPorContaTerceiros, "9|0"},
        {QDate(2012, 1, 1), tpSemPagamento, tfPorContaTerceiros, "9|2"},
        {QDate(2012, 6, 1), tpSemPagamento, tfProprioPorContaRemetente, "9|0"},
        {QDate(2012, 7, 1), tpOutros, tfProprioPorContaRemetente, "2|0"},
        {QDate(2012, 7, 1), tpSemPagamento, tfProprioPorContaDestinatario, "2|1"},
        {QDate(2011, 12, 1), tpVista, tfProprioPorContaRemetente, "0|1"},
        {QDate(2018, 1, 1), tpPrazo, tfProprioPorContaRemetente, "1|3"},
        {QDate(2018, 1, 1), tpNenhum, tfNenhum, "|"},
        {QDate(2024, 3, 1), tpVista, tfSemCobrancaFrete, "0|9"},
    };
    for (const Caso& caso : casos) {
        BlocoC b(caso.ini);
        TRegistroC100* d = b.Doc();
        d->IND_PGTO = caso.pgto;
        d->IND_FRT = caso.frt;
        b.Escreve();
        const QString l = b.De("C100").value(0);
        // Fields 13 and 17 are joined with a delimiter, so one string per row checks both codes.
        EXPECT_EQ(l.section('|', 13, 13) + '|' + l.section('|', 17, 17), caso.esperado)
            << caso.ini.toString(Qt::ISODate).toStdString() << ' ' << caso.pgto << ' ' << caso.frt;
    }
}

TEST(BlocoC, DocumentChildrenFollowVersionsAndFormats) {
    // The date stays in 2016 while the layout changes, which ties the two steps to the version:
    // C113 gains a field at 110, and C191 is written from 112.
    for (const auto ver : {vlVersao109, vlVersao110, vlVersao111, vlVersao112}) {
        BlocoC b(QDate(2016, 1, 1), ver);
        b.Doc();
        b.c.RegistroC110New()->COD_INF = QStringLiteral("INF1");
        b.c.RegistroC113New()->NUM_DOC = QStringLiteral("9");
        TRegistroC140* t = b.c.RegistroC140New();
        t->QTD_PARC = 3;
        TRegistroC190* a = b.c.RegistroC190New();
        a->CST_ICMS = QStringLiteral("0");
        a->CFOP = QStringLiteral("5102");
        a->ALIQ_ICMS = 18;
        b.c.RegistroC191New();
        b.c.RegistroC191New();
        b.Escreve();
        EXPECT_EQ(CamposDaLinha(b.De("C113").value(0)), ver >= vlVersao110 ? 9 : 8);
        EXPECT_EQ(b.De("C140").value(0), "|C140|0|00|||03|0,00|");
        EXPECT_EQ(b.De("C190").value(0), "|C190|000|5102|18,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||");
        EXPECT_EQ(b.De("C191").size(), ver >= vlVersao112 ? 2 : 0);
        EXPECT_EQ(b.c.RegistroC191Count, ver >= vlVersao112 ? 2 : 0);
        // Six lines come from C001, C100, C110, C113, C140 and C190. The two C191 make it eight,
        // and where the layout drops them they must not be counted.
        EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, ver >= vlVersao112 ? 8 : 6);
        EXPECT_EQ(b.c.Conteudo.mid(0, 5), QStringList({"|C001|0|", b.De("C100").value(0), "|C110|INF1||",
                                                       b.De("C113").value(0), "|C140|0|00|||03|0,00|"}));
    }
    // Under the implied-decimal mask the rate keeps its six places and C130 its two digits.
    BlocoC b;
    // With this mask 18 becomes 18.00 without its separator, 1800, padded to 001800. A zero amount
    // shrinks to its two decimals, 00.
    b.c.CurMascara = QStringLiteral("#");
    b.Doc(tpSaidaPrestacao);
    b.c.RegistroC190New()->ALIQ_ICMS = 18;
    b.c.RegistroC130New()->VL_ISSQN = 0;
    b.Escreve();
    EXPECT_EQ(b.De("C190").value(0).section('|', 4, 4), "001800");
    EXPECT_EQ(b.De("C130").value(0), "|C130|00|00|00|00|00|00|00|");
}

TEST(BlocoC, DirectionChecksReportOncePerDocumentAndWriteTheLines) {
    BlocoC b;
    b.Doc(tpSaidaPrestacao);
    b.c.RegistroC120New()->NUM_DOC__IMP = QStringLiteral("DI1");
    b.Doc(tpEntradaAquisicao);
    b.c.RegistroC160New();
    b.c.RegistroC160New();
    // Added after the C160 records but reported before them, because the messages follow the order
    // of writing and not the order of adding. The two C160 of this document share one message.
    b.c.RegistroC105New()->UF = QStringLiteral("XX");
    b.Escreve();
    EXPECT_EQ(b.erros,
              QStringList(
                  {"O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, "
                   "conforme ATO COTEPE 09/08",
                   "(C-C105) UF DESTINO: A UF \"XX\" informada é inválida!",
                   "O RegistroC160, não deve ser gerado em movimentações de entrada, no PerfilA e no "
                   "PerfilB, conforme ATO COTEPE 09/08"}));
    EXPECT_EQ(b.De("C120"), QStringList("|C120|0|DI1|0,00|0,00||"));
    EXPECT_EQ(b.De("C160").size(), 2);
}

TEST(BlocoC, CheckHandlerSkipsDocumentsAndItsFlagCarriesOver) {
    for (const bool reabre : {true, false}) {
        BlocoC b;
        for (const char* n : {"1", "2", "3"}) {
            b.Doc()->NUM_DOC = QString::fromLatin1(n);
            b.c.RegistroC170New()->NUM_ITEM = QString::fromLatin1(n);
        }
        int chamada = 0;
        b.checks.OnCheckRegistroC100 = [&](TRegistroC100* doc, bool& abortar) {
            // The flag is not reset between documents. Number 2 sets it, and number 3 is dropped
            // too unless the handler sets it back to false, so a real handler should assign the
            // flag on each call.
            ++chamada;
            if (doc->NUM_DOC == "2") abortar = true;
            if (doc->NUM_DOC == "3" && reabre) abortar = false;
        };
        b.Escreve();
        EXPECT_EQ(chamada, 3);
        const QStringList docs = b.De("C100");
        EXPECT_EQ(docs.size(), reabre ? 2 : 1);
        EXPECT_EQ(b.De("C170").size(), reabre ? 2 : 1);
        EXPECT_EQ(b.c.RegistroC100Count, reabre ? 2 : 1);
        EXPECT_EQ(b.c.RegistroC170Count, reabre ? 2 : 1);
        // A skipped document takes its item with it. Documents 1 and 3 with an item each plus C001
        // give 5 lines, and document 1 alone gives 3.
        EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, reabre ? 5 : 3);
        // Skipped documents leave the list as well, so a later write does not offer them again.
        EXPECT_EQ(b.c.RegistroC001()->RegistroC100.Count(), 0);
    }
}

TEST(BlocoC, BatchesShareOneOpeningLineAndTheirCounts) {
    BlocoC b;
    b.Doc()->NUM_DOC = QStringLiteral("1");
    // The first write empties the list but keeps the lines and the counters, so a caller can write
    // in batches and later documents are appended after the earlier ones.
    b.c.WriteRegistroC001();
    EXPECT_EQ(b.c.RegistroC001()->RegistroC100.Count(), 0);
    b.Doc()->NUM_DOC = QStringLiteral("2");
    b.Doc()->NUM_DOC = QStringLiteral("3");
    b.c.WriteRegistroC001();
    b.c.WriteRegistroC990();
    EXPECT_EQ(b.c.Conteudo.count("|C001|0|"), 1);
    QStringList nums;
    for (const QString& l : b.De("C100"))
        nums << l.section('|', 8, 8);
    EXPECT_EQ(nums, QStringList({"1", "2", "3"}));
    EXPECT_EQ(b.c.RegistroC100Count, 3);
    // One opening, three documents and the closing itself make 5.
    EXPECT_EQ(b.c.Conteudo.last(), "|C990|5|");

    // The clearing also forgets that the opening line was written. The next write produces it
    // again, now as |C001|1| because no documents are left.
    b.c.LimpaRegistros();
    EXPECT_EQ(b.c.RegistroC100Count, 0);
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 0);
    EXPECT_EQ(b.c.RegistroC001()->IND_MOV, imSemDados);
    EXPECT_TRUE(b.c.Conteudo.isEmpty());
    b.c.WriteRegistroC001();
    EXPECT_EQ(b.c.Conteudo, QStringList("|C001|1|"));
}

// The opening declares what the block holds, whatever the caller set.
TEST(BlocoC, TheOpeningFollowsTheDocuments) {
    BlocoC vazio;
    vazio.c.RegistroC001()->IND_MOV = imComDados;
    vazio.Escreve();
    // The indicator reads the opposite way from what one may expect: 0 means there is data, 1
    // means there is none.
    EXPECT_EQ(vazio.c.Conteudo.value(0), "|C001|1|");
    EXPECT_EQ(vazio.c.RegistroC100Count, 0);
    BlocoC b;
    b.c.RegistroC001()->IND_MOV = imSemDados;
    b.Doc();
    b.Escreve();
    EXPECT_EQ(b.c.Conteudo.value(0), "|C001|0|");
    EXPECT_EQ(b.c.RegistroC100Count, 1);
}

TEST(BlocoC, AddersWithoutTheirParentRaiseAndAddNothing) {
    BlocoC b;
    // Two kinds of failure exist. C170, C111 and C171 raise the list's own error when their parent
    // is missing, while C105 and C110 raise an exception of the library that names the missing
    // C100.
    EXPECT_THROW(b.c.RegistroC170New(), EListError);
    EXPECT_EQ(Falha<EVizeSPEDFiscalException>([&] { b.c.RegistroC105New(); }),
              "O registro C105 deve ser filho do registro C100, e não existe nenhum C100 pai!");
    EXPECT_EQ(Falha<EVizeSPEDFiscalException>([&] { b.c.RegistroC110New(); }),
              "O registro C110 deve ser filho do registro C100, e não existe nenhum C100 pai!");
    b.Doc();
    // The document exists now, but C111 hangs under a C110 and C171 under a C170, so a C100 alone
    // is not enough. The two lines expected below, C001 and C100, show that the failed calls left
    // nothing behind.
    EXPECT_THROW(b.c.RegistroC111New(), EListError);
    EXPECT_THROW(b.c.RegistroC171New(), EListError);
    b.Escreve();
    EXPECT_EQ(b.c.Conteudo.size(), 2);
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 2);
}

TEST(BlocoC, ItemFieldsMasksAndVersions) {
    struct Caso {
        QDate ini;
        TVizeVersaoLeiauteSPEDFiscal ver;
        int campos;
        const char* aliq;
    } casos[] = {
        {QDate(2011, 12, 1), vlVersao104, 36, "1,65"},
        {QDate(2012, 1, 1), vlVersao105, 36, "1,6500"},
        {QDate(2017, 1, 1), vlVersao111, 36, "1,6500"},
        {QDate(2018, 1, 1), vlVersao112, 37, "1,6500"},
    };
    for (const Caso& caso : casos) {
        BlocoC b(caso.ini, caso.ver);
        b.c.CurMascara = QStringLiteral("#"); // the item's own masks do not follow it
        b.Doc();
        TRegistroC170* i = b.c.RegistroC170New();
        i->NUM_ITEM = QStringLiteral("1");
        i->QTD = 2.5;
        i->CST_ICMS = QStringLiteral("60");
        // One digit too many: the code is cut to 5102. Tax code "60" is padded to 060 and IPI code
        // "5" to 05.
        i->CFOP = QStringLiteral("51020");
        i->IND_APUR = iaNenhum;
        i->CST_IPI = QStringLiteral("5");
        i->CST_PIS = QStringLiteral("01");
        i->ALIQ_PIS_PERC = 1.65;
        i->QUANT_BC_PIS = 3;
        i->ALIQ_COFINS_R = 0.5;
        b.Escreve();
        const QString l = b.De("C170").value(0);
        EXPECT_EQ(CamposDaLinha(l), caso.campos) << l.toStdString();
        EXPECT_EQ(l.section('|', 5, 5), "2,50000");
        EXPECT_EQ(l.section('|', 10, 11), "060|5102");
        EXPECT_EQ(l.section('|', 19, 20), "|05");
        EXPECT_EQ(l.section('|', 25, 30), "01||" + QString::fromLatin1(caso.aliq) + "|3,000||");
        // COFINS fields never set stay empty; only the rate set above appears, as 0,5000 in field
        // 35.
        EXPECT_EQ(l.section('|', 31, 36), "||||0,5000|");
        if (caso.campos == 37) {
            EXPECT_TRUE(l.endsWith("||"));
        }
    }
    BlocoC b;
    // With trimming on, the missing assessment period is an empty field, as checked above. With it
    // off, the single blank that stands for iaNenhum stays in the line.
    b.c.TrimString = false;
    b.Doc();
    b.c.RegistroC170New()->IND_APUR = iaNenhum;
    b.Escreve();
    EXPECT_EQ(b.De("C170").value(0).section('|', 19, 20), " |");
}

TEST(BlocoC, ItemEventsWrapTheItemsOfEachDocument) {
    BlocoC b;
    QStringList vistos;
    // The text comes without a closing delimiter and the block adds it, so the output has |ANTES|.
    // In the same way, the X appended to an item ends up in a field of its own, |X|.
    b.eventos.OnBeforeWriteRegistroC170 = [&](QString& l) { l = QStringLiteral("|ANTES"); };
    b.eventos.OnWriteRegistroC170 = [&](QString& l) {
        vistos << l;
        l += QStringLiteral("X");
    };
    b.eventos.OnAfterWriteRegistroC170 = [&](QString&) { vistos << "depois"; };
    b.Doc();
    b.Doc();
    b.c.RegistroC170New()->NUM_ITEM = QStringLiteral("7");
    b.Escreve();
    // The first document has no items, yet the before and after events fire for it too: they run
    // once per document, whether or not there is something to write.
    EXPECT_EQ(b.c.Conteudo.count("|ANTES|"), 2);
    EXPECT_EQ(vistos.count("depois"), 2);
    ASSERT_EQ(b.De("C170").size(), 1);
    EXPECT_TRUE(b.De("C170")[0].endsWith("|X|"));
    // Event lines are in no count: C001, two C100, one C170.
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 4);
}

TEST(BlocoC, ProcessAndImportEventsWrapEachParentsList) {
    BlocoC b;
    b.eventos.OnBeforeWriteRegistroC111 = [](QString& l) { l = QStringLiteral("|ANTES111"); };
    b.eventos.OnWriteRegistroC111 = [](QString& l) { l.replace(QStringLiteral("P1"), QStringLiteral("P9")); };
    b.eventos.OnAfterWriteRegistroC120 = [](QString& l) { l = QStringLiteral("|DEPOIS120"); };
    b.Doc();
    b.c.RegistroC110New();
    b.c.RegistroC111New()->NUM_PROC = QStringLiteral("P1");
    b.c.RegistroC110New();
    b.Escreve();
    // The before event runs under both C110, including the one without a C111. The after event of
    // C120 runs once for the document, although it has no C120 at all.
    EXPECT_EQ(b.c.Conteudo, QStringList({"|C001|0|", b.De("C100").value(0), "|C110|||", "|ANTES111|",
                                         "|C111|P9|0|", "|C110|||", "|ANTES111|", "|DEPOIS120|"}));
    // Eight lines are in the output, three of them from events, which leaves 5 in the count.
    EXPECT_EQ(b.c.RegistroC990()->QTD_LIN_C, 5);
}

TEST(BlocoC, ItemComplementsFollowStateVersionAndPeriod) {
    // The first row is the 8-field form of C176, without C177. From 2017 the Pernambuco rows get
    // the long form, 25 fields at layout 111 and 26 at 112, while C177 shrinks from 2 fields to 1.
    // The last row has layout 112 with a 2016 date and gets the short form, so the layout alone
    // does not decide.
    struct Caso {
        QDate ini;
        TVizeVersaoLeiauteSPEDFiscal ver;
        const char* uf;
        int c176, c177; // fields; -1: not written
    } casos[] = {
        {QDate(2016, 12, 1), vlVersao110, "SP", 8, -1},
        {QDate(2017, 1, 1), vlVersao111, "PE", 25, 2},
        {QDate(2018, 1, 1), vlVersao112, "PE", 26, 1},
        {QDate(2016, 12, 1), vlVersao112, "pe", 8, -1},
    };
    for (const Caso& caso : casos) {
        BlocoC b(caso.ini, caso.ver, caso.uf);
        b.Doc();
        b.c.RegistroC170New();
        TRegistroC176* r = b.c.RegistroC176New();
        r->COD_MOT_RES = mrOutros;
        b.c.RegistroC177New()->COD_INF_ITEM = QStringLiteral("INF");
        b.Escreve();
        EXPECT_EQ(CamposDaLinha(b.De("C176").value(0)), caso.c176);
        if (caso.c176 > 8) {
            EXPECT_EQ(b.De("C176")[0].section('|', 19, 19), "9");
        }
        EXPECT_EQ(b.De("C177").size(), caso.c177 < 0 ? 0 : 1);
        // An unwritten C177 must not be counted, though it was added to the item.
        EXPECT_EQ(b.c.RegistroC177Count, caso.c177 < 0 ? 0 : 1);
        if (caso.c177 > 0) {
            EXPECT_EQ(CamposDaLinha(b.De("C177")[0]), caso.c177);
        }
    }
}

TEST(BlocoC, RefundComplementsAreReportedForSalesAndProfileC) {
    // Either condition is enough for a report, an outgoing document or profile C. The number of
    // messages is 2 because there are two items: the report comes once per item, not once for each
    // of its two C180.
    for (const auto& [oper, perfil, mensagens] :
         {std::tuple{tpEntradaAquisicao, pfPerfilA, 0}, std::tuple{tpEntradaAquisicao, pfPerfilC, 2},
          std::tuple{tpSaidaPrestacao, pfPerfilA, 2}}) {
        BlocoC b;
        b.b0.Registro0000()->IND_PERFIL = perfil;
        b.Doc(oper);
        for (int n = 0; n < 2; ++n) {
            b.c.RegistroC170New();
            b.c.RegistroC180New();
            b.c.RegistroC180New();
        }
        b.Escreve();
        EXPECT_EQ(b.erros.size(), mensagens);
        EXPECT_EQ(b.De("C180").size(), 4);
        EXPECT_EQ(b.c.RegistroC180Count, 4);
    }
    BlocoC b;
    b.Doc(tpSaidaPrestacao);
    b.c.RegistroC170New();
    b.c.RegistroC181New()->VL_UNIT_ICMS_ST_CONV_REST = 1.5;
    b.Escreve();
    EXPECT_EQ(b.erros,
              QStringList("O RegistroC181, não deve ser gerado em movimentações de saída ou PerfilC, "
                          "conforme ATO COTEPE 09/08"));
    // Only the amount that was set is filled in, with six decimals. The C180 checked below
    // differs, as its unset amounts print as 0,000000.
    EXPECT_EQ(b.De("C181").value(0), "|C181||0,00|" + QString(14, '|') + "1,500000||||");
    BlocoC e;
    e.Doc();
    e.c.RegistroC170New();
    e.c.RegistroC180New();
    e.Escreve();
    EXPECT_EQ(e.De("C180").value(0), "|C180||0,000000||0,000000|0,000000|0,000000|0,000000|0,000000|||");
}

TEST(BlocoC, AVariantThatIsNotANumberRaisesAndKeepsTheBatch) {
    BlocoC b;
    b.Doc();
    // The variant accepts any text, so the mistake surfaces during the write. The document must
    // still be listed afterwards, so the batch is not lost.
    b.c.RegistroC185New()->VL_UNIT_ICMS_OP_CONV = QStringLiteral("abc");
    EXPECT_EQ(Falha<EVizeTXTClassErro>([&] { b.Escreve(); }),
              "Parâmetro \"Value\" não possui um valor numérico.");
    EXPECT_EQ(b.c.RegistroC001()->RegistroC100.Count(), 1);
}
