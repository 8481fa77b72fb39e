/*
 * Checks block E against expected lines, field counts, codes and counters, with a new block for
 * each layout and period tried. Registers are added from parent to child, and an adder hangs its
 * register from the latest parent, so the order of calls decides the tree. Writing E001 turns the
 * tree into text; E990 closes it and holds the line count, which leaves out lines added by event
 * handlers.
 */
#include "sped/EFDBloco_E_Class.h"

#include "BlocoTeste.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// Opens the block as holding data, so tests need only add registers. The flag doesn't decide the
// opening line, which is still written as 1 when nothing was added.
struct BlocoE : BlocoApos0<TBloco_E> {
    TBloco_E& e = b;
    explicit BlocoE(QDate ini = QDate(2024, 3, 1), TVizeVersaoLeiauteSPEDFiscal ver = vlVersao117)
        : BlocoApos0(ini, ver) {
        e.RegistroE001New()->IND_MOV = imComDados;
    }
    QStringList Escreve() {
        e.WriteRegistroE001();
        e.WriteRegistroE990();
        return e.Conteudo;
    }
};

} // namespace

TEST(BlocoE, WithoutDataTwoLines) {
    // declared with data but holding none: the opening says so
    BlocoE b;
    EXPECT_EQ(b.Escreve(), QStringList({"|E001|1|", "|E990|2|"}));
    EXPECT_EQ(b.e.RegistroE100Count, 0);
}

TEST(BlocoE, IcmsAssessmentTreeInOrderWithCounts) {
    BlocoE b;
    TRegistroE100* p = b.e.RegistroE100New();
    p->DT_INI = QDate(2024, 3, 1);
    p->DT_FIN = QDate(2024, 3, 31);
    b.e.RegistroE110New()->VL_TOT_DEBITOS = 180;
    TRegistroE111* aj = b.e.RegistroE111New();
    aj->COD_AJ_APUR = QStringLiteral("SP020099");
    aj->VL_AJ_APUR = 12.5;
    TRegistroE113* d = b.e.RegistroE113New();
    d->COD_PART = QStringLiteral("F001");
    d->CHV_NFE = QStringLiteral("CHAVE");
    b.Escreve();
    // E113 sits under E111, which sits under E110, and the key closes the E113 line in this
    // layout. The closing 6 counts all lines, itself included.
    EXPECT_EQ(b.e.Conteudo,
              QStringList({"|E001|0|", "|E100|01032024|31032024|",
                           "|E110|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                           "|E111|SP020099||12,50|", "|E113|F001|||||||0,00|CHAVE|", "|E990|6|"}));
    EXPECT_EQ(b.e.RegistroE110Count, 1);
    EXPECT_EQ(b.e.RegistroE113Count, 1);
}

TEST(BlocoE, VersionsAndPeriodsShapeTheLines) {
    // Each row pairs a period with a layout. Counts leave out the register code, and so does
    // chave113, which makes position 7 section 8 of the split text. The position is needed beside
    // the count: the rows for 102 and 110 both have 9 fields in E113, but the key is seventh in
    // one and last in the other.
    struct Caso {
        QDate ini;
        TVizeVersaoLeiauteSPEDFiscal ver;
        int e113, e116, e240, e250, e310; // fields; -1: no line
        int chave113;                     // position of the key in E113; 0: none
    } casos[] = {
        {QDate(2010, 1, 1), vlVersao100, 8, -1, 8, -1, -1, 0},
        {QDate(2010, 1, 1), vlVersao101, 8, -1, 8, -1, -1, 0},
        {QDate(2010, 1, 1), vlVersao102, 9, 8, 8, 8, -1, 7},
        {QDate(2011, 1, 1), vlVersao104, 8, 9, 9, 9, -1, 0},
        {QDate(2015, 1, 1), vlVersao108, 8, 9, 9, 9, -1, 0},
        {QDate(2016, 12, 1), vlVersao109, 8, 9, 9, 9, 13, 0},
        {QDate(2017, 1, 1), vlVersao110, 9, 9, 9, 9, 21, 9},
    };
    for (const Caso& c : casos) {
        BlocoE b(c.ini, c.ver);
        b.e.RegistroE100New();
        b.e.RegistroE111New();
        b.e.RegistroE113New()->CHV_NFE = QStringLiteral("K");
        b.e.RegistroE116New();
        b.e.RegistroE200New();
        b.e.RegistroE210New();
        b.e.RegistroE220New();
        b.e.RegistroE240New();
        b.e.RegistroE250New();
        b.e.RegistroE300New();
        b.e.RegistroE310New();
        b.Escreve();
        const std::string caso = c.ini.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.ver);
        // Maps a missing line to -1, so the result can be compared directly with the table.
        auto campos = [&](const char* reg) {
            const QStringList l = b.De(QString::fromLatin1(reg));
            return l.isEmpty() ? -1 : CamposDaLinha(l[0]);
        };
        EXPECT_EQ(campos("E113"), c.e113) << caso;
        EXPECT_EQ(campos("E116"), c.e116) << caso;
        EXPECT_EQ(campos("E240"), c.e240) << caso;
        EXPECT_EQ(campos("E250"), c.e250) << caso;
        EXPECT_EQ(campos("E310"), c.e310) << caso;
        // Comparing two truth values checks both ways: the key must be in section 8 when the table
        // says 7 and must not be there in the other rows.
        EXPECT_EQ(b.De("E113")[0].section('|', 8, 8) == "K", c.chave113 == 7) << caso;
        if (c.chave113 == 9) {
            EXPECT_TRUE(b.De("E113")[0].endsWith("|K|")) << caso;
        }
        // A register without a line is in no count, and the block count agrees with the lines.
        EXPECT_EQ(b.e.RegistroE116Count, c.e116 < 0 ? 0 : 1) << caso;
        EXPECT_EQ(b.e.RegistroE250Count, c.e250 < 0 ? 0 : 1) << caso;
        // E300 has no column of its own: its line is missing whenever the E310 line is, so its
        // count follows e310.
        EXPECT_EQ(b.e.RegistroE300Count, c.e310 < 0 ? 0 : 1) << caso;
        EXPECT_EQ(b.e.RegistroE990()->QTD_LIN_E, b.e.Conteudo.size()) << caso;
    }
}

TEST(BlocoE, CodesOfTheAssessments) {
    BlocoE b;
    b.e.RegistroE100New();
    b.e.RegistroE111New();
    // The same opNenhum gives a blank in E112 and E316 but 9 in E230 and E312, so one shared
    // conversion for the four registers would change lines.
    b.e.RegistroE112New()->IND_PROC = opNenhum;
    b.e.RegistroE200New()->UF = QStringLiteral("RJ");
    b.e.RegistroE210New()->IND_MOV_ST = mstComOperacaoST;
    b.e.RegistroE220New();
    b.e.RegistroE230New()->IND_PROC = opNenhum;
    b.e.RegistroE300New();
    b.e.RegistroE310New()->IND_MOV_DIFAL = mDifalComOperacaoICMS;
    b.e.RegistroE311New();
    b.e.RegistroE312New()->IND_PROC = opNenhum;
    b.e.RegistroE316New()->IND_PROC = opNenhum;
    TRegistroE500* ipi = b.e.RegistroE500New();
    ipi->IND_APUR = iaNenhum;
    // Three digits are filled to four with a leading zero, 0102; the complete CFOP on the next
    // line stays as it is.
    b.e.RegistroE510New()->CFOP = QStringLiteral("102");
    b.e.RegistroE510New()->CFOP = QStringLiteral("5102");
    b.e.RegistroE520New();
    b.e.RegistroE530New()->IND_DOC = odOutros;
    b.e.RegistroE530New()->IND_DOC = odDocumentoFiscal;
    b.e.RegistroE531New()->CHV_NFE = QStringLiteral("K");
    b.e.RegistroE520New();
    b.Escreve();
    EXPECT_EQ(b.De("E112"), QStringList("|E112||||||"));
    EXPECT_EQ(b.De("E230"), QStringList("|E230|||9|||"));
    EXPECT_EQ(b.De("E312"), QStringList("|E312|||9|||"));
    EXPECT_EQ(b.De("E316").value(0).section('|', 7, 7), "");
    EXPECT_EQ(CamposDaLinha(b.De("E316").value(0)), 9);
    EXPECT_EQ(b.De("E210").value(0).section('|', 2, 2), "1");
    EXPECT_EQ(b.De("E310").value(0).section('|', 2, 2), "1");
    EXPECT_EQ(b.De("E500"), QStringList("|E500|2|||"));
    EXPECT_EQ(b.De("E510"), QStringList({"|E510|0102||0,00|0,00|0,00|", "|E510|5102||0,00|0,00|0,00|"}));
    EXPECT_EQ(b.De("E530"), QStringList({"|E530|0|0,00||9|||", "|E530|0|0,00||3|||"}));
    EXPECT_EQ(b.De("E531"), QStringList("|E531||||||||0,00|K|"));
    EXPECT_EQ(b.De("E520").size(), 2);
    EXPECT_EQ(b.e.RegistroE530Count, 2);
}

TEST(BlocoE, DifalFormFollowsTheEndOfThePeriod) {
    // Both runs use layout 110, so the period alone changes the form from 13 to 21 fields. The
    // four amounts differ so that each can be traced: 1,00 appears only in the short form, 2,00
    // and 4,00 only in the long one, and 3,00 moves from field 6 to field 14.
    for (const auto& [ini, campos] : {std::pair{QDate(2016, 12, 1), 13}, {QDate(2017, 1, 1), 21}}) {
        BlocoE b(ini, vlVersao110);
        b.e.RegistroE300New();
        TRegistroE310* r = b.e.RegistroE310New();
        r->VL_RECOL = 1;
        r->VL_RECOL_DIFAL = 2;
        r->VL_TOT_DEB_FCP = 3;
        r->VL_SLD_CRED_ANT_FCP = 4;
        b.Escreve();
        const QString l = b.De("E310").value(0);
        EXPECT_EQ(CamposDaLinha(l), campos);
        EXPECT_EQ(l.contains("1,00"), campos == 13);
        EXPECT_EQ(l.contains("2,00"), campos == 21);
        EXPECT_EQ(l.contains("4,00"), campos == 21);
        EXPECT_EQ(l.section('|', campos == 13 ? 6 : 14, campos == 13 ? 6 : 14), "3,00");
    }
}

TEST(BlocoE, AddersNameTheMissingParent) {
    BlocoE b;
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE111New(); }),
              "O registro E111 deve ser filho do registro E110, e não existe nenhum E110 pai!");
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE520New(); }),
              "O registro E520 deve ser filho do registro E500, e não existe nenhum E500 pai!");
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE220New(); }), "<indice>");
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE110New(); }), "<indice>");
    // An E100 brings its E110 with it: from here on E111 would be accepted, and an E110 line is
    // written although none was added by hand. E113 still fails, since no E111 exists.
    b.e.RegistroE100New();
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE113New(); }),
              "O registro E113 deve ser filho do registro E111, e não existe nenhum E111 pai!");
    b.e.RegistroE500New();
    b.e.RegistroE520New();
    EXPECT_EQ(FalhaDe([&] { b.e.RegistroE531New(); }),
              "O registro E531 deve ser filho do registro E530, e não existe nenhum E530 pai!");
    b.Escreve();
    // Nothing was added by the failed calls: E001, E100, E110, E500, E520, E990.
    EXPECT_EQ(b.e.Conteudo.size(), 6);
}

TEST(BlocoE, ClosingEventsAddUncountedLines) {
    BlocoE b;
    b.e.OnBeforeWriteRegistroE990 = [](QString& l) { l = QStringLiteral("|ANTES"); };
    b.Escreve();
    // The handler's text gets its closing separator and appears just before E990, but the count
    // stays at 2.
    EXPECT_EQ(b.e.Conteudo, QStringList({"|E001|1|", "|ANTES|", "|E990|2|"}));
    // Clearing empties the text, sets the count to zero and puts the opening flag back to no data,
    // so nothing of the first writing carries over.
    b.e.LimpaRegistros();
    EXPECT_TRUE(b.e.Conteudo.isEmpty());
    EXPECT_EQ(b.e.RegistroE990()->QTD_LIN_E, 0);
    EXPECT_EQ(b.e.RegistroE001()->IND_MOV, imSemDados);
}
