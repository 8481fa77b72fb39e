/*
 * Exercises block H, the inventory, and block 1 through the same steps: fill the tree with the
 * adders, write the opening and closing registers, then read the text, counters and messages.
 * Blocks come straight from the shared helper, so a test can also leave the opening register out.
 * The opening line follows what the tree holds, and which children are written depends on layout,
 * period, profile or state.
 */
#include "sped/EFDBloco_1_Class.h"
#include "sped/EFDBloco_H_Class.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// Takes the helper by reference because writing changes the block, whose counters and Conteudo the
// tests read afterwards. The opening must be written before the closing, which holds the line
// count.
QStringList EscreveH(BlocoApos0<TBloco_H>& h) {
    h.b.WriteRegistroH001();
    h.b.WriteRegistroH990();
    return h.b.Conteudo;
}

QStringList Escreve1(BlocoApos0<TBloco_1>& u) {
    u.b.WriteRegistro1001();
    u.b.WriteRegistro1990();
    return u.b.Conteudo;
}

} // namespace

// The opening declares what the block holds, whatever the caller set.
TEST(BlocoH, AnEmptyBlockOpensWithoutDataAndAnInventoryWithData) {
    BlocoApos0<TBloco_H> h(QDate(2024, 3, 1));
    h.b.RegistroH001New()->IND_MOV = imComDados;
    EXPECT_EQ(EscreveH(h), QStringList({"|H001|1|", "|H990|2|"}));
    BlocoApos0<TBloco_H> inventario(QDate(2024, 3, 1));
    inventario.b.RegistroH005New();
    const QStringList l = EscreveH(inventario);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "|H001|0|");
    EXPECT_TRUE(l[1].startsWith("|H005|"));
    EXPECT_EQ(inventario.b.RegistroH005Count, 1);
}

TEST(BlocoH, InventoryLinesFollowLayoutProfileAndPeriod) {
    // The reason set below, miMudancaTributacao, comes out as 02 in the rows for 108 and 110, is
    // left out in the older ones under profile A, and turns into 05 under profile D. H011 follows
    // the period rather than the layout: June 2012 with the newer 105 has none, while July 2012
    // with 103 has it.
    struct Caso {
        QDate ini;
        TVizeVersaoLeiauteSPEDFiscal ver;
        TVizeIndPerfil perfil;
        const char* h005; // after DT_INV
        int h010;
        bool h011, h020;
    } casos[] = {
        {QDate(2016, 1, 1), vlVersao110, pfPerfilA, "|1234,50|02|", 10, true, true},
        {QDate(2014, 12, 1), vlVersao108, pfPerfilA, "|1234,50|02|", 9, true, true},
        {QDate(2012, 6, 1), vlVersao105, pfPerfilA, "|1234,50|", 9, false, false},
        {QDate(2012, 7, 1), vlVersao103, pfPerfilD, "|1234,50|05|", 9, true, false},
        {QDate(2012, 7, 1), vlVersao103, pfPerfilA, "|1234,50|", 9, true, false},
    };
    for (const Caso& c : casos) {
        BlocoApos0<TBloco_H> h(c.ini, c.ver);
        h.b0.Registro0000()->IND_PERFIL = c.perfil;
        h.b.RegistroH001New()->IND_MOV = imComDados;
        TRegistroH005* inv = h.b.RegistroH005New();
        inv->DT_INV = QDate(2011, 12, 31);
        inv->VL_INV = 1234.5;
        inv->MOT_INV = miMudancaTributacao;
        TRegistroH010* item = h.b.RegistroH010New();
        item->COD_ITEM = QStringLiteral("001");
        // Quantities get three decimals and unit prices six: 2,500 and 10,000000. The item value
        // isn't worked out from them; left unset, it is written as 0,00 and not as 25,00.
        item->QTD = 2.5;
        item->VL_UNIT = 10;
        item->IND_PROP = piTerceiroNoInformante;
        h.b.RegistroH011New()->CNPJ = QStringLiteral("11222333000181");
        h.b.RegistroH020New()->CST_ICMS = QStringLiteral("060");
        h.b.RegistroH030New();
        h.b.RegistroH010New()->COD_ITEM = QStringLiteral("002");
        EscreveH(h);
        const std::string caso = c.ini.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(h.De("H005"), QStringList("|H005|31122011" + QString::fromLatin1(c.h005))) << caso;
        ASSERT_EQ(h.De("H010").size(), 2) << caso;
        EXPECT_EQ(CamposDaLinha(h.De("H010")[0]), c.h010) << caso;
        // Just the start is compared, because the first row has a tenth field after these nine.
        EXPECT_TRUE(h.De("H010")[0].startsWith("|H010|001||2,500|10,000000|0,00|2||||")) << caso;
        EXPECT_EQ(h.De("H011").size(), c.h011 ? 1 : 0) << caso;
        EXPECT_EQ(h.b.RegistroH011Count, c.h011 ? 1 : 0) << caso;
        EXPECT_EQ(h.De("H020"), c.h020 ? QStringList("|H020|060|0,00|0,00|") : QStringList()) << caso;
        EXPECT_EQ(h.De("H030"),
                  c.h020 ? QStringList("|H030|0,000000|0,000000|0,000000|0,000000|") : QStringList())
            << caso;
        EXPECT_EQ(h.b.RegistroH020Count, c.h020 ? 1 : 0) << caso;
        EXPECT_EQ(h.b.RegistroH990()->QTD_LIN_H, h.b.Conteudo.size()) << caso;
        EXPECT_EQ(h.b.RegistroH010Count, 2);
    }
}

TEST(BlocoH, AddersNameTheMissingParent) {
    BlocoApos0<TBloco_H> h(QDate(2024, 3, 1));
    EXPECT_EQ(FalhaDe([&] { h.b.RegistroH010New(); }),
              "O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!");
    EXPECT_EQ(FalhaDe([&] { h.b.RegistroH020New(); }), "<indice>");
    h.b.RegistroH005New();
    EXPECT_EQ(FalhaDe([&] { h.b.RegistroH020New(); }),
              "O registro H020 deve ser filho do registro H010, e não existe nenhum H010 pai!");
    EXPECT_EQ(FalhaDe([&] { h.b.RegistroH011New(); }),
              "O registro H011 deve ser filho do registro H010, e não existe nenhum H010 pai!");
    h.b.RegistroH010New()->COD_ITEM = QStringLiteral("X1");
    EXPECT_TRUE(h.b.RegistroH001()->RegistroH005.Last()->RegistroH010.LocalizaRegistro("X1"));
    // The search is by exact code, case included: x1 doesn't find X1.
    EXPECT_FALSE(h.b.RegistroH001()->RegistroH005.Last()->RegistroH010.LocalizaRegistro("x1"));
}

TEST(Bloco1, EmptyAndWithoutData) {
    // the opening declares what the block holds, whatever the caller set
    BlocoApos0<TBloco_1> u(QDate(2024, 3, 1));
    u.b.Registro1001New()->IND_MOV = imComDados;
    EXPECT_EQ(Escreve1(u), QStringList({"|1001|1|", "|1990|2|"}));
    EXPECT_EQ(u.b.Registro1010Count, 0);
    // Clearing makes the same block usable again: the next text has three lines, with nothing left
    // from the first writing.
    u.b.LimpaRegistros();
    u.b.Registro1010New();
    const QStringList l = Escreve1(u);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "|1001|0|");
    EXPECT_TRUE(l[1].startsWith("|1010|"));
}

TEST(Bloco1, VersionBranchesOfIndicatorsAndSugarCane) {
    // r1010 and r1391 are field counts without the register code. 1010 grows at 112 and 113, and
    // 1391 at 113 and 117, so the two registers need separate limits.
    struct Caso {
        TVizeVersaoLeiauteSPEDFiscal ver;
        int r1010, r1391;
    } casos[] = {{vlVersao111, 9, 16},
                 {vlVersao112, 12, 16},
                 {vlVersao113, 13, 19},
                 {vlVersao116, 13, 19},
                 {vlVersao117, 13, 22}};
    for (const Caso& c : casos) {
        BlocoApos0<TBloco_1> u(QDate(2024, 3, 1), c.ver);
        u.b.Registro1001New()->IND_MOV = imComDados;
        TRegistro1010* i = u.b.Registro1010New();
        // The loop sets thirteen indicators through pointers to the members. They are set for each
        // layout, though 111 writes just 9 of them and 112 just 12.
        for (QString* s : {&i->IND_EXP, &i->IND_CCRF, &i->IND_COMB, &i->IND_USINA, &i->IND_VA, &i->IND_EE,
                           &i->IND_CART, &i->IND_FORM, &i->IND_AER, &i->IND_GIAF1, &i->IND_GIAF3,
                           &i->IND_GIAF4, &i->IND_REST_RESSARC_COMPL_ICMS})
            *s = QStringLiteral("N");
        u.b.Registro1390New();
        u.b.Registro1391New()->TP_RESIDUO = 1;
        u.b.Registro1391New();
        Escreve1(u);
        EXPECT_EQ(CamposDaLinha(u.De("1010").value(0)), c.r1010) << c.ver;
        ASSERT_EQ(u.De("1391").size(), 2);
        EXPECT_EQ(CamposDaLinha(u.De("1391")[0]), c.r1391) << c.ver;
        EXPECT_TRUE(u.De("1391")[1].startsWith("|1391||0,00|")) << c.ver;
        if (c.ver >= vlVersao113) {
            // Field 19 holds TP_RESIDUO in two digits: 1 becomes 01, and in the second register,
            // where it was never set, the field is blank and not 00.
            EXPECT_EQ(u.De("1391")[0].section('|', 19, 19), "01");
            EXPECT_EQ(u.De("1391")[1].section('|', 19, 19), "");
        }
    }
}

TEST(Bloco1, PernambucoGroupNeedsTheStateAndTheLayout) {
    // Each row that writes nothing breaks one condition: pe shows that the state is compared with
    // its case, SP that a newer layout doesn't help without the state, and PE with 111 that the
    // state alone isn't enough.
    for (const auto& [uf, ver, escreve] :
         {std::tuple{"PE", vlVersao112, true}, std::tuple{"pe", vlVersao112, false},
          std::tuple{"SP", vlVersao117, false}, std::tuple{"PE", vlVersao111, false}}) {
        BlocoApos0<TBloco_1> u(QDate(2019, 1, 1), ver, uf);
        u.b.Registro1001New()->IND_MOV = imComDados;
        u.b.Registro1960New();
        u.b.Registro1970New();
        u.b.Registro1975New();
        u.b.Registro1970New();
        u.b.Registro1980New();
        Escreve1(u);
        QStringList regs;
        for (const QString& l : u.b.Conteudo)
            regs << l.section('|', 1, 1);
        EXPECT_EQ(regs, escreve ? QStringList({"1001", "1960", "1970", "1975", "1970", "1980", "1990"})
                                : QStringList({"1001", "1990"}))
            << uf << ver;
        EXPECT_EQ(u.b.Registro1970Count, escreve ? 2 : 0);
        // If no 1970 line exists, value() returns the default line given here, which has 11
        // fields, so the count tests something only in the row that writes the group.
        EXPECT_EQ(CamposDaLinha(u.De("1970").value(0, "|1970|0|0|0|0|0|0|0|0|0|0|0|")), 11);
    }
}

TEST(Bloco1, TreeWalkCodesAndCounts) {
    BlocoApos0<TBloco_1> u(QDate(2024, 3, 1));
    u.b.Registro1001New()->IND_MOV = imComDados;
    // The two documents get 2 and 3 children 1105, each with one 1110, which makes 5 of both. The
    // counters thus run over all documents and don't restart with each parent.
    for (int n : {2, 3}) {
        TRegistro1100* e = u.b.Registro1100New();
        e->TP_CHC = ceComatBL;
        e->IND_DOC = docDeclaracaoUnicaExportacao;
        for (int i = 0; i < n; ++i) {
            u.b.Registro1105New()->NUM_DOC = QString::number(n * 10 + i);
            u.b.Registro1110New()->QTD = 1;
        }
    }
    TRegistro1400* v = u.b.Registro1400New();
    // An item code made of spaces counts as empty, so COD_ITEM is written in its place. Spaces and
    // tabs around the values are removed, leaving 123 and 3550308.
    v->COD_ITEM_IPM = QStringLiteral("  ");
    v->COD_ITEM = QStringLiteral(" 123 ");
    v->MUN = QStringLiteral(" 3550308\t");
    u.b.Registro1500New()->COD_GRUPO_TENSAO = gtB3;
    TRegistro1500* e2 = u.b.Registro1500New();
    e2->VL_DOC = 10;
    e2->VL_DESC = 1;
    e2->COD_CONS = ccServicoPublico;
    TRegistro1510* i = u.b.Registro1510New();
    // Both codes are brought to a fixed width: 0 is filled to 000, and 51020 is cut to 5102.
    i->CST_ICMS = QStringLiteral("0");
    i->CFOP = QStringLiteral("51020");
    u.b.Registro1800New();
    u.b.Registro1900New();
    TRegistro1910* p = u.b.Registro1910New();
    p->DT_INI = QDate(2024, 3, 1);
    p->DT_FIN = QDate(2024, 3, 31);
    u.b.Registro1920New();
    u.b.Registro1921New();
    u.b.Registro1922New();
    u.b.Registro1922New();
    u.b.Registro1923New();
    u.b.Registro1925New();
    u.b.Registro1926New();
    Escreve1(u);
    EXPECT_EQ(u.b.Registro1105Count, 5);
    EXPECT_EQ(u.b.Registro1110Count, 5);
    QStringList regs;
    for (const QString& l : u.b.Conteudo)
        regs << l.section('|', 1, 1);
    EXPECT_EQ(regs.mid(0, 12), QStringList({"1001", "1100", "1105", "1110", "1105", "1110", "1100", "1105",
                                            "1110", "1105", "1110", "1105"}));
    EXPECT_EQ(u.De("1100").value(0).section('|', 2, 2), "2");
    EXPECT_EQ(u.De("1100").value(0).section('|', 11, 11), "16");
    EXPECT_EQ(u.De("1400"), QStringList("|1400|123|3550308|0,00|"));
    const QStringList e = u.De("1500");
    EXPECT_EQ(e[0].section('|', 9, 9), "01");
    // Fields 26 and 27 are read together. gtB3 gives 12, and the second register, where
    // COD_GRUPO_TENSAO isn't set, leaves field 27 blank.
    EXPECT_EQ(e[0].section('|', 26, 27), "1|12");
    EXPECT_EQ(e[1].section('|', 13, 14), "10,00|1,00");
    EXPECT_EQ(e[1].section('|', 9, 9), "08");
    EXPECT_EQ(e[1].section('|', 26, 27), "1|");
    EXPECT_EQ(u.De("1510").value(0).section('|', 9, 10), "000|5102");
    EXPECT_EQ(u.De("1800"), QStringList("|1800||||||||||"));
    EXPECT_EQ(u.De("1910"), QStringList("|1910|01032024|31032024|"));
    // The position is searched for, so the check doesn't depend on how many lines come before the
    // group.
    const qsizetype n1920 = regs.indexOf("1920");
    EXPECT_EQ(regs.mid(n1920, 8),
              QStringList({"1920", "1921", "1922", "1922", "1923", "1925", "1926", "1990"}));
    EXPECT_EQ(u.b.Registro1990()->QTD_LIN_1, u.b.Conteudo.size());
}

TEST(Bloco1, PrintedDocumentNumbersAreCheckedAndWrittenInWidth) {
    BlocoApos0<TBloco_1> u(QDate(2024, 3, 1));
    u.b.Registro1001New()->IND_MOV = imComDados;
    TRegistro1700* d = u.b.Registro1700New();
    d->COD_DISP = cdaBlocos;
    d->COD_MOD = QStringLiteral("1");
    d->SER = QStringLiteral("1");
    // This number has digits only and passes; 12A gives a message, and so does the authorisation
    // number, which was never set. The line is written even so, with 12A filled to twelve
    // characters and the empty number to sixty zeros.
    d->NUM_DOC_INI = QStringLiteral("123");
    d->NUM_DOC_FIN = QStringLiteral("12A");
    TRegistro1710* c = u.b.Registro1710New();
    // Spaces are removed before the fill to twelve digits, giving 000000000045; the fourteen
    // digits of the next value are cut to the first twelve.
    c->NUM_DOC_INI = QStringLiteral(" 45 ");
    c->NUM_DOC_FIN = QStringLiteral("12345678901234");
    Escreve1(u);
    EXPECT_EQ(u.erros,
              QStringList({"(1-1700) Documento Fiscal: Numeração incorreta \"12A\" para Documento Final",
                           "(1-1700) Documento Fiscal: Numeração incorreta \"\" para Número Autorização"}));
    EXPECT_EQ(u.De("1700"),
              QStringList("|1700|04|01|0001|000|000000000123|00000000012A|" + QString(60, '0') + '|'));
    EXPECT_EQ(u.De("1710"), QStringList("|1710|000000000045|123456789012|"));
}

TEST(Bloco1, AddersNameTheMissingParent) {
    BlocoApos0<TBloco_1> u(QDate(2024, 3, 1));
    // The same call fails in two ways: without a 1300 it ends in "<indice>", and with one it names
    // the missing 1310.
    EXPECT_EQ(FalhaDe([&] { u.b.Registro1320New(); }), "<indice>");
    u.b.Registro1300New();
    EXPECT_EQ(FalhaDe([&] { u.b.Registro1320New(); }),
              "O registro 1320 deve ser filho do registro 1310, e não existe nenhum 1310 pai!");
    EXPECT_EQ(FalhaDe([&] { u.b.Registro1975New(); }),
              "O registro 1975 deve ser filho do registro 1970, e não existe nenhum 1970 pai!");
    EXPECT_EQ(FalhaDe([&] { u.b.Registro1922New(); }), "<indice>");
    u.b.Registro1900New();
    u.b.Registro1910New();
    // Here just the direct parent 1920 is missing, but the result is "<indice>" and not a message
    // naming it. The last check confirms that the call left no 1920 behind.
    EXPECT_EQ(FalhaDe([&] { u.b.Registro1921New(); }), "<indice>");
    EXPECT_EQ(u.b.Registro1001()->Registro1900.Last()->Registro1910.Last()->Registro1920.Count(), 0);
}
