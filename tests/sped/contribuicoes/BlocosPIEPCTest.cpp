#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {
// Block I of one establishment with a revenue, its process, a composition with its process
// and a detail with its process.
void Receita(TBloco_I& b, const char* cnpj) {
    // Each process record hangs on the level added just before it: I199 on the revenue, I299 on
    // the composition and I399 on the detail. Moving one of these calls would change its parent or
    // raise.
    TRegistroI010* e = b.RegistroI010New();
    e->CNPJ = QString::fromLatin1(cnpj);
    e->IND_ATIV = 1;
    TRegistroI100* r = b.RegistroI100New();
    r->VL_REC = 1000;
    r->CST_PIS_COFINS = stpiscofinsOperTribuComAliqBasica;
    r->ALIQ_PIS = 0.65;
    r->ALIQ_COFINS = 4;
    b.RegistroI199New()->IND_PROC = opNenhum;
    TRegistroI200* c = b.RegistroI200New();
    c->NUM_CAMPO = QStringLiteral("2");
    c->COD_DET = QStringLiteral("101");
    b.RegistroI299New()->IND_PROC = opSecexRFB;
    b.RegistroI300New()->COD_COMP = QStringLiteral("X");
    b.RegistroI399New()->IND_PROC = opOutros;
}
} // namespace

TEST(BlocoPEPC, LinesOfTheContributionOnGrossRevenueUnderBothMasks) {
    // A new file for each mask with the same records, so any difference between the two results
    // comes from the mask.
    for (const char* mascara : {"#0.00", "#"}) {
        ArquivoEPC a(QDate(2024, 3, 1));
        a.s.SetCurMascara(QString::fromLatin1(mascara));
        a.s.Bloco_0()->Registro0001New()->IND_MOV = imComDados;
        a.s.Bloco_0()->Registro0140New();
        a.s.Bloco_0()->Registro0145New()->COD_INC_TRIB = QStringLiteral("2");
        TBloco_P& p = *a.s.Bloco_P();
        p.RegistroP001New()->IND_MOV = imComDados;
        p.RegistroP010New()->CNPJ = QStringLiteral("11222333000182");
        TRegistroP100* at = p.RegistroP100New();
        at->DT_INI = QDate(2024, 3, 1);
        at->ALIQ_CONT = 1.5;
        at->VL_BC_CONT = 1234.5;
        p.RegistroP110New()->DET_VALOR = 2;
        p.RegistroP199New()->IND_PROC = QStringLiteral("1");
        p.RegistroP200New()->PER_REF = QStringLiteral("032024");
        p.RegistroP210New()->DT_REF = QDate(2024, 3, 31);
        const QByteArray bytes = a.Grava();
        // Compares the characters; == on two const char* would compare addresses.
        const bool comMascara = QLatin1String(mascara) == QLatin1String("#0.00");
        if (comMascara) {
            GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_p"), QStringLiteral("efd_contribuicoes"));
            EXPECT_EQ(a.De("P100"), QStringList({"|P100|01032024||0,00||0,00|0,00|1234,50|1,50|0,00|||"}));
            EXPECT_EQ(a.De("P110"), QStringList({"|P110|||2,00||"}));
        } else {
            // Without a separator the number of implied decimals matters: the base of 1234.5 has
            // two and becomes 123450, the rate of 1.5 has four and becomes 15000. A zero amount is
            // 000.
            EXPECT_EQ(a.De("P100"), QStringList({"|P100|01032024||000||000|000|123450|15000|000|||"}));
        }
        EXPECT_EQ(a.De("P199"), QStringList({"|P199||1|"}));
        EXPECT_EQ(a.De("P210").value(0).section(u'|', 7, 7), "31032024");
        // Seven lines from P001 to P210 and the closing line itself.
        EXPECT_EQ(a.De("P990"), QStringList({"|P990|8|"}));
        // Taking eight entries in a row from P001 checks their order too, and that no other
        // register stands between them.
        EXPECT_EQ(
            a.Contagens().mid(a.Contagens().indexOf("P001=1"), 8),
            QStringList({"P001=1", "P010=1", "P100=1", "P110=1", "P199=1", "P200=1", "P210=1", "P990=1"}));
        EXPECT_EQ(a.erros,
                  QStringList({"(P-010) ESTABELECIMENTO: O CNPJ \"11222333000182\" digitado é inválido!"}));
    }
    // A block outside any component, with no establishment added, refuses the child in the same
    // way.
    TBloco_P sozinho;
    EXPECT_EQ(FalhaDe([&] { sozinho.RegistroP100New(); }), "<indice>");
}

TEST(BlocoIEPC, WrittenOnlyFrom2014WithItsProcessCodesAndTotals) {
    for (const QDate ini : {QDate(2013, 12, 1), QDate(2014, 1, 1)}) {
        ArquivoEPC a(ini);
        TBloco_I& b = *a.s.Bloco_I();
        b.RegistroI001New()->IND_MOV = imComDados;
        Receita(b, "11222333000182");
        const QByteArray bytes = a.Grava();
        // In December 2013 the filled block is skipped altogether. Its wrong CNPJ is not reported
        // either, because that check belongs to the writing.
        if (ini.year() == 2013) {
            EXPECT_TRUE(a.De("I001").isEmpty());
            EXPECT_TRUE(a.erros.isEmpty());
            // The closing total must match the lines really in the file, so the skipped block may
            // not be counted.
            EXPECT_EQ(a.De("9999"), QStringList({QStringLiteral("|9999|%1|").arg(a.Linhas().size())}));
            continue;
        }
        GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_i"), QStringLiteral("efd_contribuicoes"));
        // IND_ATIV of 1 is filled to 01, and the CNPJ is written as given although an error is
        // reported for it.
        EXPECT_EQ(a.De("I010"), QStringList({"|I010|11222333000182|01||"}));
        EXPECT_EQ(a.De("I100"), QStringList({"|I100|1000,00|01|0,00|0,00|0,00|0,65|0,00|0,00|4,00|0,00||"}));
        EXPECT_EQ(a.De("I199"), QStringList({"|I199||0|"})); // "none" trimmed and filled
        // Both codes are filled with zeros on the left: 2 to two digits and 101 to five.
        EXPECT_EQ(a.De("I200"), QStringList({"|I200|02|00101|0,00|||"}));
        EXPECT_EQ(a.De("I299"), QStringList({"|I299||3|"}));
        EXPECT_EQ(a.De("I399"), QStringList({"|I399||9|"}));
        EXPECT_EQ(a.De("I990"), QStringList({"|I990|9|"}));
        const QStringList c = a.Contagens();
        EXPECT_EQ(c.mid(c.indexOf("I001=1"), 9),
                  QStringList({"I001=1", "I010=1", "I100=1", "I199=1", "I200=1", "I299=1", "I300=1", "I399=1",
                               "I990=1"}));
        EXPECT_EQ(a.erros,
                  QStringList({"(I-010) ESTABELECIMENTO: O CNPJ \"11222333000182\" digitado é inválido!"}));
    }
}

TEST(BlocoIEPC, PortionsWriteOnlyWhatWasAddedSinceTheLastOne) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.IniciaGeracao();
    a.s.WriteBloco_F();
    TBloco_I& b = *a.s.Bloco_I();
    b.RegistroI001New()->IND_MOV = imComDados;
    Receita(b, "11222333000181");
    Receita(b, "00000000000191");
    b.WriteRegistroI001();
    EXPECT_EQ(b.RegistroI010Count, 2);
    EXPECT_EQ(b.RegistroI001()->RegistroI010[0]->RegistroI100.Count(), 0); // written and freed
    // a third establishment: written alone
    Receita(b, "11444777000161");
    b.WriteRegistroI001();
    EXPECT_EQ(b.RegistroI010Count, 3);
    // more revenue under the last one: only the new I100, under no repeated I010
    b.RegistroI100New()->VL_REC = 5;
    a.s.WriteBloco_I();
    a.s.SaveFileTXT();
    EXPECT_EQ(a.De("I001").size(), 1);
    EXPECT_EQ(a.De("I010").size(), 3);
    // One revenue from each of the three establishments and the single one added at the end.
    EXPECT_EQ(a.De("I100").size(), 4);
    EXPECT_EQ(a.De("I399").size(), 3);
    QStringList bloco;
    for (const QString& l : a.Linhas())
        if (l.startsWith(QLatin1String("|I"))) bloco << l.section(u'|', 1, 1);
    // The late I100 directly follows the I399 of the portion before it, and the block is closed
    // just once, after the last portion.
    EXPECT_EQ(bloco.mid(bloco.size() - 3), QStringList({"I399", "I100", "I990"}));
    EXPECT_TRUE(a.Contagens().contains("I100=4"));
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(a.Bytes(), QStringLiteral("epc_bloco_i_porcoes"),
                         QStringLiteral("efd_contribuicoes"));

    // the next file counts only its own records
    a.s.Bloco_I()->RegistroI001New()->IND_MOV = imComDados;
    Receita(*a.s.Bloco_I(), "11222333000181");
    a.s.SaveFileTXT();
    EXPECT_TRUE(a.Contagens().contains("I010=1"));
    EXPECT_TRUE(a.Contagens().contains("I100=1"));
}

TEST(BlocoIEPC, RatesUnderTheMaskOfImpliedDecimals) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.SetCurMascara(QStringLiteral("#"));
    a.s.Bloco_I()->RegistroI001New()->IND_MOV = imComDados;
    Receita(*a.s.Bloco_I(), "11222333000181");
    a.Grava();
    // Rates in this register have eight digits with two implied decimals: 0.65 becomes 00000065
    // and 4 becomes 00000400. The rate of P100 under the same mask has four decimals and no such
    // filling.
    EXPECT_EQ(a.De("I100").value(0).section(u'|', 7, 7), "00000065");
    EXPECT_EQ(a.De("I100").value(0).section(u'|', 10, 10), "00000400");
}
