/*
 * Builds block D register trees in memory, writes them to text and compares lines, field
 * positions, counters and validation messages with fixed expectations. Adder calls fill the tree
 * first; writing D001 then walks it, and writing D990 closes the block with the line count. The
 * text gathers in Conteudo, so a case takes a new block or clears it first. Positions in the
 * checks count the register code as 1, because the lines start with the separator.
 */
#include "sped/EFDBloco_D_Class.h"
#include "sped/SpedFiscal.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// Holds a block D that already has its opening register, on top of the shared helper that supplies
// block 0 as b0. The profile goes into register 0000 before anything is written, since the D600
// check depends on it; B is the default because A refuses that register.
struct BlocoD : BlocoApos0<TBloco_D> {
    TBloco_D& d = b;
    explicit BlocoD(QDate ini = QDate(2024, 3, 1), TVizeVersaoLeiauteSPEDFiscal ver = vlVersao117,
                    TVizeIndPerfil perfil = pfPerfilB)
        : BlocoApos0(ini, ver) {
        b0.Registro0000()->IND_PERFIL = perfil;
        d.RegistroD001New()->IND_MOV = imComDados;
    }
    // D001 must come first, as it writes the whole tree, and D990 last, as its count covers the
    // lines before it and itself. The returned list is a copy, so later changes to the block don't
    // reach it.
    QStringList Escreve() {
        d.WriteRegistroD001();
        d.WriteRegistroD990();
        return d.Conteudo;
    }
};

QStringList CodigosD(const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas)
        r << l.section('|', 1, 1);
    return r;
}

} // namespace

TEST(BlocoD, OpeningAndClosingWithAndWithoutData) {
    TBloco_D vazio;
    vazio.Delimitador = QStringLiteral("|");
    vazio.WriteRegistroD001();
    vazio.WriteRegistroD990();
    EXPECT_EQ(vazio.Conteudo, QStringList({"|D001|1|", "|D990|2|"}));

    BlocoD b;
    b.d.RegistroD100New(); // the block holds a document: its opening says so
    int antes = 0, depois = 0;
    b.d.OnBeforeWriteRegistroD100 = [&](QString&) { ++antes; };
    // The text this handler puts in the string becomes a line of its own, while the handler above
    // leaves the string alone and adds nothing. The closing count is therefore 3 with four lines
    // present: added text stays out of the total.
    b.d.OnAfterWriteRegistroD100 = [&](QString& l) {
        ++depois;
        l = QStringLiteral("|EXTRA");
    };
    const QStringList l = b.Escreve();
    EXPECT_EQ(CodigosD(l), QStringList({"D001", "D100", "EXTRA", "D990"}));
    EXPECT_EQ(l.first(), "|D001|0|");
    EXPECT_EQ(l.last(), "|D990|3|");
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 1);
}

TEST(BlocoD, TransportDocumentsBlankByTheirSituationAndFollowThePeriod) {
    // The layout is vlVersao117 in all rows, so the differences come from the period and the
    // situation. tfPorContaEmitente is written as 1 in June 2012 and as 0 in July; a voided number
    // loses its key and its zero amounts; the destination city appears in the 2018 row only,
    // although each row sets it.
    const struct {
        QDate ini;
        TVizeCodSit sit;
        TVizeIndFrt frt;
        QString esperado;
    } casos[] = {
        {QDate(2012, 6, 1), sdRegular, tfPorContaEmitente,
         "|D100|1|1|P1|57|00|1||123|CHAVE|05062012||||0,00|0,00|1|0,00|0,00|0,00|0,00|||"},
        {QDate(2012, 7, 1), sdRegular, tfPorContaEmitente,
         "|D100|1|1|P1|57|00|1||123|CHAVE|05072012||||0,00|0,00|0|0,00|0,00|0,00|0,00|||"},
        {QDate(2017, 12, 1), sdDoctoNumInutilizada, tfNenhum,
         "|D100|1|1|P1|57|05|1||123||05122017|||||||||||||"},
        {QDate(2018, 1, 1), sdCancelado, tfSemCobrancaFrete,
         "|D100|1|1|P1|57|02|1||123|CHAVE|05012018||||||9||||||||3550308|"},
    };
    for (const auto& k : casos) {
        BlocoD b(k.ini);
        TRegistroD100* r = b.d.RegistroD100New();
        r->IND_OPER = tpSaidaPrestacao;
        r->IND_EMIT = edTerceiros;
        r->COD_PART = QStringLiteral("P1");
        r->COD_MOD = QStringLiteral("57");
        r->COD_SIT = k.sit;
        r->SER = QStringLiteral("1");
        r->NUM_DOC = QStringLiteral("123");
        r->CHV_CTE = QStringLiteral("CHAVE");
        r->DT_DOC = k.ini.addDays(4);
        r->IND_FRT = k.frt;
        r->COD_MUN_DEST = QStringLiteral("3550308");
        EXPECT_EQ(b.Escreve().value(1), k.esperado) << k.ini.toString().toStdString();
    }
    // a voided number keeps its non-zero amounts
    BlocoD b(QDate(2018, 1, 1));
    TRegistroD100* r = b.d.RegistroD100New();
    r->COD_SIT = sdDoctoNumInutilizada;
    r->VL_SERV = 12.5;
    EXPECT_EQ(b.Escreve().value(1).section('|', 18, 18), "12,50");
}

TEST(BlocoD, TransportChildrenFollowTheirDocumentAndTheItemEventsFireForEach) {
    BlocoD b;
    EXPECT_EQ(FalhaDe([&] { b.d.RegistroD110New(); }),
              "O registro D110 deve ser filho do registro D100, e não existe nenhum D100 pai!");
    // Both adders lack a D100, yet only D110 names the missing parent; D190 ends in the "<indice>"
    // result. Which of the two a caller gets depends on the register.
    EXPECT_EQ(FalhaDe([&] { b.d.RegistroD190New(); }), "<indice>");
    QStringList itens;
    b.d.OnBeforeWriteRegistroD110 = [&](QString&) { itens << "antes"; };
    b.d.OnWriteRegistroD110 = [&](QString& l) { itens << l; };
    b.d.RegistroD100New();
    b.d.RegistroD110New()->NUM_ITEM = 7;
    b.d.RegistroD120New()->UF_ID = QStringLiteral("SP");
    // The calls from here to D150 don't follow the register order, but the expected lines do:
    // D130, D150, D160, D161, D162.
    b.d.RegistroD160New();
    b.d.RegistroD162New()->QTD_VOL = 3;
    b.d.RegistroD161New()->IND_CARGA = ttOutros;
    b.d.RegistroD130New()->IND_FRT_RED = frOutros;
    b.d.RegistroD150New()->IND_TFA = tipOutra;
    TRegistroD190* a = b.d.RegistroD190New();
    a->SetCFOP(QStringLiteral("5.353"));
    EXPECT_EQ(a->CFOP(), "5353");
    a->SetCFOP(QStringLiteral("5353"));
    EXPECT_EQ(a->CFOP(), "5353");
    b.d.RegistroD195New();
    b.d.RegistroD197New()->ALIQ_ICMS = 12;
    b.d.RegistroD100New(); // a document without items still raises the item events
    const QStringList l = b.Escreve();
    EXPECT_EQ(CodigosD(l), QStringList({"D001", "D100", "D110", "D120", "D130", "D150", "D160", "D161",
                                        "D162", "D190", "D195", "D197", "D100", "D990"}));
    // The first document gives the before event and the D110 text, the second only the before
    // event. The write handler sees the line before its final separator is added, with item 7
    // padded to 007.
    EXPECT_EQ(itens, QStringList({"antes", "|D110|007||0,00|0,00", "antes"}));
    EXPECT_EQ(l[4].section('|', 4, 4), "9");
    EXPECT_EQ(l[5].section('|', 6, 6), "9");
    EXPECT_EQ(l[7].section('|', 2, 2), "9");
    EXPECT_EQ(l[9], "|D190||5353|0,00|0,00|0,00|0,00|0,00||");
    EXPECT_EQ(l.last(), "|D990|14|");
    EXPECT_EQ(b.d.RegistroD100Count, 2);
    EXPECT_EQ(b.d.RegistroD110Count, 1);
}

TEST(BlocoD, PassengerTicketsKeepTheirWidthsAndOrder) {
    BlocoD b;
    TRegistroD300* d300 = b.d.RegistroD300New();
    d300->COD_MOD = QStringLiteral("2E");
    b.d.RegistroD301New();
    b.d.RegistroD301New();
    b.d.RegistroD310New();
    b.d.RegistroD350New();
    TRegistroD355* z = b.d.RegistroD355New();
    // CRO is written with three digits, CRZ and NUM_COO_FIN with six: 7 becomes 007, 4821 becomes
    // 004821 and 86420 becomes 086420. The 1234567 of the second register is cut to its first six
    // digits, 123456.
    z->CRO = 7;
    z->CRZ = 4821;
    z->NUM_COO_FIN = 86420;
    TRegistroD355* z2 = b.d.RegistroD355New();
    z2->CRZ = 1234567;
    b.d.RegistroD365New();
    b.d.RegistroD370New()->QTD_BILH = 4;
    b.d.RegistroD370New();
    b.d.RegistroD390New();
    b.d.RegistroD360New();
    TRegistroD400* d400 = b.d.RegistroD400New();
    d400->COD_SIT = sdCancelado;
    b.d.RegistroD410New();
    b.d.RegistroD411New();
    b.d.RegistroD420New();
    const QStringList l = b.Escreve();
    EXPECT_EQ(CodigosD(l),
              QStringList({"D001", "D300", "D301", "D301", "D310", "D350", "D355", "D355", "D360", "D365",
                           "D370", "D370", "D390", "D400", "D410", "D411", "D420", "D990"}));
    EXPECT_EQ(l[6], "|D355||007|004821|086420|0,00|0,00|");
    EXPECT_EQ(l[7].section('|', 4, 4), "123456");
    // A cancelled D400 keeps its zero amounts as 0,00, unlike a cancelled D100, which leaves them
    // blank.
    EXPECT_EQ(l[13], "|D400|||02|||||0,00|0,00|0,00|0,00|0,00|0,00|0,00||");
    EXPECT_EQ(b.d.RegistroD301Count, 2);
    EXPECT_EQ(b.d.RegistroD370Count, 2);
    EXPECT_EQ(FalhaDe([&] {
                  TBloco_D vazio;
                  vazio.RegistroD411New();
              }),
              "<indice>");
}

TEST(BlocoD, CommunicationInvoicesBlankDeniedAmountsAndCodeTheirTables) {
    BlocoD b;
    TRegistroD500* negado = b.d.RegistroD500New();
    negado->COD_SIT = sdDoctoDenegado;
    b.d.RegistroD510New()->IND_REC = recTerceiroOutras;
    b.d.RegistroD530New()->IND_SERV = spOutros;
    TRegistroD500* regular = b.d.RegistroD500New();
    regular->TP_ASSINANTE = assResidencial;
    // Fires for both D500 registers, also for the second one without items, so two extra lines
    // appear. They shift the indexes below (D510 is at 3, not 2) and leave the count at 6 with
    // eight lines present.
    b.d.OnBeforeWriteRegistroD510 = [&](QString& l) { l = QStringLiteral("|ANTES510"); };
    const QStringList l = b.Escreve();
    EXPECT_EQ(l[1], "|D500|0|0|||04|||||||||||||||||||");
    EXPECT_EQ(l[2], "|ANTES510|");
    EXPECT_EQ(l[3].section('|', 16, 16), "9");
    EXPECT_EQ(l[4].section('|', 2, 2), "9");
    EXPECT_EQ(l[5], "|D500|0|0|||00||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|||||3|");
    EXPECT_EQ(b.d.RegistroD990()->QTD_LIN_D, l.size() - 2); // the event lines are not counted
}

TEST(BlocoD, ConsolidationsUnderProfileAStopTheBlockBeforeAnyLine) {
    BlocoD b(QDate(2024, 3, 1), vlVersao117, pfPerfilA);
    b.d.RegistroD500New();
    b.d.RegistroD600New();
    b.d.RegistroD610New();
    // The refusal comes while the tree is being walked. D001 and D500 are already in Conteudo at
    // that point and stay there, so after such a failure the block holds a partial text without a
    // closing line.
    EXPECT_EQ(FalhaDe([&] { b.d.WriteRegistroD001(); }),
              "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA");
    EXPECT_EQ(CodigosD(b.d.Conteudo), QStringList({"D001", "D500"}));
    EXPECT_EQ(b.d.RegistroD600Count, 0);

    BlocoD c(QDate(2024, 3, 1), vlVersao117, pfPerfilB);
    c.d.RegistroD600New();
    c.d.RegistroD610New();
    c.d.RegistroD690New();
    const QStringList l = c.Escreve();
    EXPECT_EQ(l.mid(1, 3), QStringList({"|D600|", "|D610|", "|D690|"}));
}

TEST(BlocoD, ElectronicInvoicesFollowTheLayoutVersion) {
    // d700 and d750 are field counts without the register code, with 0 for a layout that has no
    // such line; fin is the text expected in field 23 of D700.
    const struct {
        TVizeVersaoLeiauteSPEDFiscal ver;
        int d700, d750;
        QString fin;
    } casos[] = {{vlVersao115, 0, 0, ""},
                 {vlVersao116, 30, 15, ""},
                 {vlVersao117, 30, 15, ""},
                 {vlVersao118, 31, 16, "0"}};
    for (const auto& k : casos) {
        BlocoD b(QDate(2024, 3, 1), k.ver);
        TRegistroD700* r = b.d.RegistroD700New();
        // Model 21 and the cancelled situation are both outside the accepted lists, so each gives
        // one message, but the line is still written. The ten-digit number loses its last digit,
        // leaving 123456789.
        r->COD_MOD = QStringLiteral("21");
        r->COD_SIT = sdCancelado;
        r->NUM_DOC = QStringLiteral("1234567890");
        b.d.RegistroD730New();
        b.d.RegistroD731New();
        b.d.RegistroD735New();
        b.d.RegistroD737New();
        TRegistroD750* c = b.d.RegistroD750New();
        c->COD_MOD = QStringLiteral("62");
        b.d.RegistroD760New();
        b.d.RegistroD761New();
        TRegistroD695* d695 = b.d.RegistroD695New();
        d695->NRO_ORD_INI = 5;
        b.d.RegistroD696New();
        // A single letter is filled on the left with a zero to two characters, giving 0R. This
        // line appears in all four layouts.
        b.d.RegistroD697New()->UF = QStringLiteral("R");
        b.Escreve();
        EXPECT_EQ(b.De("D697"), QStringList("|D697|0R|0,00|0,00|"));
        const QString d700 = b.De("D700").value(0), d750 = b.De("D750").value(0);
        if (k.d700 == 0) {
            EXPECT_TRUE(d700.isEmpty() && d750.isEmpty());
            // Under this layout D700 and D750 stay in their lists and aren't checked, so the bad
            // model causes no message. Once written, they leave the lists, as the second pass
            // below shows.
            EXPECT_EQ(b.d.RegistroD001()->RegistroD700.Count(), 1);
            EXPECT_EQ(b.d.RegistroD001()->RegistroD750.Count(), 1);
            EXPECT_TRUE(b.erros.isEmpty());
            continue;
        }
        EXPECT_EQ(CamposDaLinha(d700), k.d700) << d700.toStdString();
        EXPECT_EQ(CamposDaLinha(d750), k.d750) << d750.toStdString();
        EXPECT_EQ(d700.section('|', 8, 8), "123456789");
        EXPECT_EQ(d700.section('|', 23, 23), k.fin);
        EXPECT_TRUE(d750.endsWith(k.ver >= vlVersao118 ? "|0,00||||" : "|0,00|0,00|0,00|"))
            << d750.toStdString();
        EXPECT_EQ(
            b.erros,
            QStringList({"Registro D700: O código do modelo \"21\" não está na lista de valores válidos "
                         "\"[62]\"!",
                         "Registro D700: O código da situação do documento fiscal \"02\" não está na lista "
                         "de valores válidos \"[00, 08]\"!"}));
        EXPECT_EQ(b.d.RegistroD700Count, 1);
        EXPECT_EQ(b.d.RegistroD737Count, 1);
        // written once: a second pass finds the lists empty
        b.d.Conteudo.clear();
        b.d.WriteRegistroD001();
        EXPECT_TRUE(b.De("D700").isEmpty() && b.De("D750").isEmpty());
        EXPECT_EQ(b.d.RegistroD700Count, 1);
    }
}

TEST(BlocoD, TheComponentsHolderHandsItsEventsToTheBlock) {
    TVizeSPEDFiscal s;
    ASSERT_NE(s.EventsBloco_D(), nullptr);
    EXPECT_EQ(s.EventsBloco_D()->Name(), "EventsBloco_D");
    QStringList vistas;
    // The handler is set on the holder's event object, not on the block, and must still see the
    // line the block writes. It also has to remain set on the holder afterwards.
    s.EventsBloco_D()->OnWriteRegistroD510 = [&](QString& l) { vistas << l; };
    TBloco_D& d = *s.Bloco_D();
    d.Delimitador = QStringLiteral("|");
    d.RegistroD001New()->IND_MOV = imComDados;
    d.RegistroD500New();
    d.RegistroD510New()->NUM_ITEM = QStringLiteral("1");
    d.WriteRegistroD001();
    EXPECT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.value(0).startsWith("|D510|1|"));
    EXPECT_TRUE(static_cast<bool>(s.EventsBloco_D()->OnWriteRegistroD510));
}
