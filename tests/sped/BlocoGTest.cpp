/*
 * Writes the same block G tree under four layouts and compares the whole text, then the counters
 * and the item messages. The fixture builds the full chain of registers plus a second item, so the
 * lines differ only through the layout. Item codes are looked up in block 0, which must therefore
 * be filled before writing.
 */
#include "sped/EFDBloco_G_Class.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

struct BlocoG : BlocoApos0<TBloco_G> {
    explicit BlocoG(TVizeVersaoLeiauteSPEDFiscal ver) : BlocoApos0(QDate(2020, 1, 1), ver) {
        // Makes item 001 known. The second G140 below uses XYZ, which isn't registered here and so
        // causes the single message expected later.
        b0.Registro0001New()->Registro0200.New()->COD_ITEM = QStringLiteral("001");
        b.RegistroG001New()->IND_MOV = imComDados;
        TRegistroG110* ciap = b.RegistroG110New();
        ciap->DT_INI = QDate(2020, 1, 1);
        ciap->DT_FIN = QDate(2020, 1, 31);
        ciap->IND_PER_SAI = 0.5;
        TRegistroG125* mov = b.RegistroG125New();
        mov->COD_IND_BEM = QStringLiteral("BEM1");
        mov->TIPO_MOV = mbcIM;
        mov->NUM_PARC = 7;
        b.RegistroG126New();
        b.RegistroG130New()->NUM_DOC = QStringLiteral("10");
        b.RegistroG140New()->COD_ITEM = QStringLiteral("001");
        b.RegistroG140New()->COD_ITEM = QStringLiteral("XYZ");
    }
    QStringList Escreve() {
        b.WriteRegistroG001();
        b.WriteRegistroG990();
        return b.Conteudo;
    }
};

} // namespace

TEST(BlocoG, AnEmptyBlockOpensAndCloses) {
    TBloco_G g;
    g.Delimitador = QStringLiteral("|");
    g.WriteRegistroG001();
    g.WriteRegistroG990();
    EXPECT_EQ(g.Conteudo, QStringList({"|G001|1|", "|G990|2|"}));
}

TEST(BlocoG, LinesFollowTheLayoutVersion) {
    // Layout 102 writes two more G110 fields and one more G125 field than 112, and no G126 line.
    // Layout 113 adds one field to G130 and six to G140. In 101 the parents G110 and G125 have no
    // line, but the walk goes on to their children, so the total is 5.
    const struct {
        TVizeVersaoLeiauteSPEDFiscal ver;
        QStringList linhas;
    } casos[] = {
        // layouts 001 and 002: the period and movement lines have no form, the documents go on
        {vlVersao101, {"|G001|0|", "|G130|0||||10|||", "|G140|000|001|", "|G140|000|XYZ|", "|G990|5|"}},
        {vlVersao102,
         {"|G001|0|", "|G110|01012020|31012020||0,00|0,00|0,00|0,00|0,00|0,50000000|0,00|0,00|",
          "|G125|BEM1||IM|0,00|0,00|0,00|0,00|007|0,00|0,00|", "|G130|0||||10|||", "|G140|000|001|",
          "|G140|000|XYZ|", "|G990|7|"}},
        {vlVersao112,
         {"|G001|0|", "|G110|01012020|31012020|0,00|0,00|0,00|0,00|0,50000000|0,00|0,00|",
          "|G125|BEM1||IM|0,00|0,00|0,00|0,00|007|0,00|", "|G126|||000|0,00|0,00|0,00|0,00000000|0,00|",
          "|G130|0||||10|||", "|G140|000|001|", "|G140|000|XYZ|", "|G990|8|"}},
        {vlVersao113,
         {"|G001|0|", "|G110|01012020|31012020|0,00|0,00|0,00|0,00|0,50000000|0,00|0,00|",
          "|G125|BEM1||IM|0,00|0,00|0,00|0,00|007|0,00|", "|G126|||000|0,00|0,00|0,00|0,00000000|0,00|",
          "|G130|0||||10||||", "|G140|000|001|0,00||0,00|0,00|0,00|0,00|",
          "|G140|000|XYZ|0,00||0,00|0,00|0,00|0,00|", "|G990|8|"}},
    };
    for (const auto& k : casos) {
        BlocoG g(k.ver);
        EXPECT_EQ(g.Escreve(), k.linhas) << EfdCodVerToStr(k.ver).toStdString();
        // The lookup only reports: the line for XYZ is written all the same, in each layout tried.
        EXPECT_EQ(g.erros,
                  QStringList("(G-G140) ITENS: O código do item \"XYZ\" não existe no registro 0200!"));
        const bool comCiap = k.ver >= vlVersao102;
        EXPECT_EQ(g.b.RegistroG110Count, comCiap ? 1 : 0);
        EXPECT_EQ(g.b.RegistroG125Count, comCiap ? 1 : 0);
        // Registers without a line stay out of the counters. G126 starts after 102, one step later
        // than G110 and G125, and these comparisons rely on the enumerators being in layout order.
        EXPECT_EQ(g.b.RegistroG126Count, k.ver > vlVersao102 ? 1 : 0);
        EXPECT_EQ(g.b.RegistroG140Count, 2);
    }
}

TEST(BlocoG, AddersNameTheMissingParent) {
    TBloco_G g;
    EXPECT_EQ(FalhaDe([&] { g.RegistroG125New(); }),
              "O registro G125 deve ser filho do registro G110, e não existe nenhum G110 pai!");
    // With no G110 the path to G130 breaks two levels up, which gives "<indice>"; once a G110
    // exists, the missing direct parent G125 is named instead.
    EXPECT_EQ(FalhaDe([&] { g.RegistroG130New(); }), "<indice>");
    g.RegistroG110New();
    EXPECT_EQ(FalhaDe([&] { g.RegistroG126New(); }),
              "O registro G126 deve ser filho do registro G125, e não existe nenhum G125 pai!");
    EXPECT_EQ(FalhaDe([&] { g.RegistroG130New(); }),
              "O registro G130 deve ser filho do registro G125, e não existe nenhum G125 pai!");
    g.RegistroG125New();
    EXPECT_EQ(FalhaDe([&] { g.RegistroG140New(); }),
              "O registro G140 deve ser filho do registro G130, e não existe nenhum G130 pai!");
    // The failed G140 call must not have created a G130 on its way.
    EXPECT_EQ(g.RegistroG001()->RegistroG110.Last()->RegistroG125.Last()->RegistroG130.Count(), 0);
}
