/*
 * Fills a block B with records of its groups, writes it and compares the lines with literal
 * expected text. The adders hang a child under the latest parent, so the call order in the fixture
 * shapes the tree. The opening write emits the documents and empties part of the lists. The
 * closing write has to follow it, because it carries the line count.
 */
#include "sped/EFDBloco_B_Class.h"
#include "support/QtPrinters.h"

#include "BlocoTeste.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

struct BlocoB : BlocoApos0<TBloco_B> {
    explicit BlocoB(const char* uf) : BlocoApos0(QDate(2019, 1, 1), vlVersao113, uf) {
        b.RegistroB001New()->IND_MOV = imComDados;
        b.RegistroB020New()->COD_MOD = QStringLiteral("03");
        b.RegistroB025New()->COD_SERV = QStringLiteral("1");
        b.RegistroB025New();
        // The uneven counts 2, 0, 1 prove that a B035 goes to the B030 added last: the output must
        // show two children, then none, then one.
        for (int filhos : {2, 0, 1}) {
            b.RegistroB030New();
            for (int i = 0; i < filhos; ++i)
                b.RegistroB035New();
        }
        // Both codes are shorter than their fields: "123" must come out as 00000123 and "101" as
        // 0101.
        TRegistroB350* conta = b.RegistroB350New();
        conta->CTA_COSIF = QStringLiteral("123");
        conta->COD_SERV = QStringLiteral("101");
        b.RegistroB420New();
        b.RegistroB440New()->IND_OPER = tpSaidaPrestacao;
        TRegistroB460* ded = b.RegistroB460New();
        ded->IND_DED = tidOutros;
        ded->IND_PROC = tipOutros;
        ded->IND_OBR = tioISSUniprofissionais;
        b.RegistroB470New();
        b.RegistroB500New();
        b.RegistroB510New()->NOME = QStringLiteral("Ana");
    }
    QStringList Escreve() {
        b.WriteRegistroB001();
        b.WriteRegistroB990();
        return b.Conteudo;
    }
};

} // namespace

TEST(BlocoB, WithoutDataOrOutsideTheDistritoFederalOnlyOpensAndCloses) {
    TBloco_B novo;
    novo.Delimitador = QStringLiteral("|");
    novo.WriteRegistroB001();
    novo.WriteRegistroB990();
    EXPECT_EQ(novo.Conteudo, QStringList({"|B001|1|", "|B990|2|"}));

    BlocoB sp("SP");
    // its documents are no book outside the DF: the opening says the block has none
    EXPECT_EQ(sp.Escreve(), QStringList({"|B001|1|", "|B990|2|"}));
    // The write itself changed the indicator, as the constructor had set imComDados.
    EXPECT_EQ(sp.b.RegistroB001()->IND_MOV, imSemDados);
    // Contadores() yields pointers to the counter members, so the loop needs no list of its own,
    // and the register name identifies a failing one.
    for (const auto& c : TBloco_B::Contadores())
        EXPECT_EQ(sp.b.*c.contador, 0) << c.registro;
}

TEST(BlocoB, DistritoFederalWritesEveryGroupInOrderAndConsumesTheDocuments) {
    BlocoB df("DF");
    const QStringList l = df.Escreve();
    // B990 counts itself: 17 lines from B001 to B510 plus the closing make 18.
    EXPECT_EQ(l, QStringList(
                     {"|B001|0|", "|B020|0|0||03|00||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||",
                      "|B025|0,00|0,00|0,00|0,00|0,00|1|", "|B025|0,00|0,00|0,00|0,00|0,00||",
                      "|B030||||||0,00||||||", "|B035|0,00|0,00|0,00|0,00|0,00||",
                      "|B035|0,00|0,00|0,00|0,00|0,00||", "|B030||||||0,00||||||", "|B030||||||0,00||||||",
                      "|B035|0,00|0,00|0,00|0,00|0,00||", "|B350|||00000123|0,00|0101|0,00|0,00|0,00|0,00||",
                      "|B420|0,00|0,00|0,00|0,00|0,00||", "|B440|1||0,00|0,00|0,00|", "|B460|9|0,00||9|||2|",
                      "|B470|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                      "|B500|0,00|0,00|0,00|", "|B510|||||Ana|", "|B990|18|"}));
    EXPECT_EQ(df.b.RegistroB001()->RegistroB020.Count(), 0);
    EXPECT_EQ(df.b.RegistroB001()->RegistroB030.Count(), 0);
    // Unlike B020 and B030, the B350 account stays listed after the write, which is why the second
    // pass below starts with it.
    EXPECT_EQ(df.b.RegistroB001()->RegistroB350.Count(), 1);
    EXPECT_EQ(df.b.RegistroB030Count, 3);
    EXPECT_EQ(df.b.RegistroB035Count, 3);
    EXPECT_EQ(df.b.RegistroB025Count, 2);
    // a second pass does not repeat the opening line nor the consumed documents
    df.b.Conteudo.clear();
    df.b.WriteRegistroB001();
    EXPECT_EQ(df.b.Conteudo.value(0), "|B350|||00000123|0,00|0101|0,00|0,00|0,00|0,00||");
}

TEST(BlocoB, ChildrenWithoutTheirParentRaiseTheListIndexError) {
    TBloco_B b;
    // No parent has been added, so the adder fails on the empty parent list with an index error
    // and not with a worded message.
    EXPECT_EQ(FalhaDe([&] { b.RegistroB025New(); }), "<indice>");
    EXPECT_EQ(FalhaDe([&] { b.RegistroB035New(); }), "<indice>");
    EXPECT_EQ(FalhaDe([&] { b.RegistroB510New(); }), "<indice>");
    EXPECT_EQ(b.RegistroB001()->RegistroB020.Count(), 0);
}
