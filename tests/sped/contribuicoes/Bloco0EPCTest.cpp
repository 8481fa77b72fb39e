/*
 * Checks which lines of block 0, and of the block P that depends on it, reach the file, and what
 * their fields hold. Most tests build an ArquivoEPC for one month, add records through the block's
 * adders, write the file with Grava and read it back by register with De, or by 9900 entry with
 * Contagens. The period, the layout version and the movement indicator decide what is written, so
 * each test sets those before Grava. The last test works on a bare TBloco_0 and writes nothing.
 */
#include "ArquivoEPC.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {
// A company with data in block 0 and one establishment; the caller adds the rest.
TRegistro0140* Empresa(ArquivoEPC& a) {
    // ArquivoEPC already filled register 0000 with these same values; a test that wants others
    // sets them after this call.
    TBloco_0& b0 = *a.s.Bloco_0();
    b0.Registro0000New()->CNPJ = QStringLiteral("11222333000181");
    b0.Registro0000()->UF = QStringLiteral("SP");
    b0.Registro0000()->COD_MUN = 3550308;
    b0.Registro0001New()->IND_MOV = imComDados;
    // Registers such as 0150 hang from a 0140, and their adders fail while none exists, so this
    // has to come before them.
    return b0.Registro0140New();
}
} // namespace

// Register 0035 begins with March 2014. Register 0145 ends with December 2024, and block P ends
// with it.
TEST(Bloco0EPC, DateGatesOf0035And0145AndTheBlockPTheyDrive) {
    const struct {
        QDate ini;
        bool com0035, com0145, comP;
    } casos[] = {
        {QDate(2014, 2, 1), false, true, true},
        {QDate(2014, 3, 1), true, true, true},
        {QDate(2024, 12, 1), true, true, true},
        {QDate(2025, 1, 1), true, false, false},
    };
    // Each period gets its own component and folder, so no record carries over. The same records
    // are added every time and only the date differs.
    for (const auto& c : casos) {
        ArquivoEPC a(c.ini);
        Empresa(a);
        a.s.Bloco_0()->Registro0035New()->COD_SCP = QStringLiteral("12345678000195");
        a.s.Bloco_0()->Registro0145New()->COD_INC_TRIB = QStringLiteral("1");
        a.s.Bloco_P()->RegistroP001New()->IND_MOV = imComDados;
        a.Grava();
        const QString quando = c.ini.toString(Qt::ISODate);
        EXPECT_EQ(a.De("0035").size(), c.com0035 ? 1 : 0) << quando.toStdString();
        EXPECT_EQ(a.Contagens().contains("0035=1"), c.com0035) << quando.toStdString();
        // Amounts never assigned are written as 0,00, not left blank.
        EXPECT_EQ(a.De("0145"), c.com0145 ? QStringList({"|0145|1|0,00|0,00|0,00||"}) : QStringList());
        // The caller asked for a block with data, but 1, no data, is written because P001 has no
        // records below it.
        EXPECT_EQ(a.De("P001"), c.comP ? QStringList({"|P001|1|"}) : QStringList())
            << quando.toStdString(); // nothing in it
        // When the block is left out its 9900 entries go too, not just its lines.
        EXPECT_EQ(a.Contagens().contains("P990=1"), c.comP);
    }
}

// The period allows block P here; it is the lack of a 0145 that removes it.
TEST(Bloco0EPC, BlockPWithDataButNo0145IsLeftOut) {
    ArquivoEPC a(QDate(2024, 3, 1));
    Empresa(a);
    a.s.Bloco_P()->RegistroP001New()->IND_MOV = imComDados;
    a.Grava();
    EXPECT_TRUE(a.De("P001").isEmpty());
    EXPECT_FALSE(a.Contagens().contains("P001=1"));
    // The total in 9999 counts its own line and must not include the block left out.
    EXPECT_EQ(a.De("9999"), QStringList({QStringLiteral("|9999|%1|").arg(a.Linhas().size())}));
}

TEST(Bloco0EPC, FieldRulesOfTheRegisters) {
    ArquivoEPC a(QDate(2024, 3, 1));
    TRegistro0140* e = Empresa(a);
    TBloco_0& b0 = *a.s.Bloco_0();
    // The receipt number belongs to a rectifying file, so for an original one it is dropped even
    // though it is set on the next line.
    b0.Registro0000()->TIPO_ESCRIT = tpEscrOriginal;
    b0.Registro0000()->NUM_REC_ANTERIOR = QStringLiteral("RECIBO");
    b0.Registro0000()->COD_VER = vlVersao320;
    b0.Registro0110New()->COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    // Set on purpose for the non-cumulative regime, where the field must come out blank.
    b0.Registro0110New()->IND_REG_CUM = codRegimeCaixa;
    TRegistro0100* c = b0.Registro0100New();
    c->NOME = QStringLiteral("Ana");
    c->CPF = QStringLiteral("52998224725");
    c->CRC = QStringLiteral("1SP1");
    c->COD_MUN = 3550308;
    e->COD_MUN = 3550308;
    // Two participants alike except for the country: with Brazil's 1058 the municipality is
    // written, with no country it is left blank.
    for (const char* pais : {"1058", ""}) {
        TRegistro0150* p = b0.Registro0150New();
        p->COD_PART = QString::fromLatin1(pais);
        p->NOME = QStringLiteral("P");
        p->COD_PAIS = QString::fromLatin1(pais);
        p->COD_MUN = 3550308;
    }
    TRegistro0200* item = b0.Registro0200New();
    item->COD_ITEM = QStringLiteral("1");
    // A fuel code made of spaces counts as empty, so no 0206 line follows the item.
    item->Registro0206.COD_COMB = QStringLiteral("  ");
    b0.Registro0208New()->COD_TAB = codIndTabIII;
    b0.Registro0205New()->DESCR_ANT_ITEM = QStringLiteral("antes");
    b0.Registro0900New()->REC_TOTAL_BLOCO_C = 1500.5;
    b0.Registro0900New()->REC_NRB_BLOCO_C = 10;
    a.Grava();
    // Each line starts with a bar, so section 0 is empty and section 1 is the register's name; a
    // section's number is therefore the field's number in the layout.
    EXPECT_EQ(a.De("0000").value(0).section(u'|', 5, 5), QString()); // NUM_REC_ANTERIOR of an original file
    EXPECT_EQ(a.De("0100").value(0).section(u'|', 11, 12), "0000000000|"); // FONE filled, FAX empty
    EXPECT_EQ(a.De("0110"), QStringList({"|0110|1|1|1||"}));
    EXPECT_EQ(a.De("0150").value(0).section(u'|', 8, 8), "3550308");
    EXPECT_EQ(a.De("0150").value(1).section(u'|', 8, 8), QString());
    EXPECT_EQ(a.De("0205"), QStringList({"|0205|antes||||"}));
    EXPECT_TRUE(a.De("0206").isEmpty());
    EXPECT_EQ(a.De("0208"), QStringList({"|0208|03|||"}));
    EXPECT_EQ(a.De("0200").value(0).section(u'|', 12, 12), QString()); // ALIQ_ICMS unassigned
    // Totals never assigned become 0,00, while the amounts beside them stay blank unless given, as
    // the 10,00 of block C was.
    EXPECT_EQ(a.De("0900"), QStringList({"|0900|0,00||1500,50|10,00|0,00||0,00||0,00||0,00||0,00||"}));
    EXPECT_EQ(a.erros, QStringList());
}

// The same 0110 under three layouts. Version 100 writes the credit method even for the cumulative
// regime; 200 blanks it there; 320 adds a fourth field, filled only for the cumulative regime and,
// with the same values, left blank for a financial company.
TEST(Bloco0EPC, Register0110FollowsTheLayoutVersionAndTheActivity) {
    const struct {
        TVizeVersaoLeiauteSPEDContribuicoes ver;
        TVizeCodIncTrib inc;
        TVizeIndAtiv ativ;
        const char* linha;
    } casos[] = {
        {vlVersao100, codEscrOpIncCumulativo, indAtivComercio, "|0110|2|2|1|"},
        {vlVersao200, codEscrOpIncCumulativo, indAtivComercio, "|0110|2||1|"},
        {vlVersao320, codEscrOpIncCumulativo, indAtivComercio, "|0110|2||1|2|"},
        {vlVersao320, codEscrOpIncCumulativo, indAtivoFincanceira, "|0110|2||1||"},
        {vlVersao320, codEscrOpIncAmbos, indAtivComercio, "|0110|3|2|1||"},
    };
    for (const auto& c : casos) {
        ArquivoEPC a(QDate(2024, 3, 1));
        Empresa(a);
        TBloco_0& b0 = *a.s.Bloco_0();
        // The version is set by hand while the period stays March 2024, so the layout follows
        // COD_VER and not the date.
        b0.Registro0000()->COD_VER = c.ver;
        b0.Registro0000()->IND_ATIV = c.ativ;
        TRegistro0110* r = b0.Registro0110New();
        r->COD_INC_TRIB = c.inc;
        r->IND_APRO_CRED = indMetodoDeRateioProporcional;
        r->IND_REG_CUM = codRegimeCompetEscritConsolidada;
        // Given in every case, so where 0111 is missing from the file the writer left it out.
        b0.Registro0111New()->REC_BRU_TOTAL = 100;
        a.Grava();
        EXPECT_EQ(a.De("0110"), QStringList({c.linha}));
        // 0111 goes with the proportional method of the non-cumulative regime
        EXPECT_EQ(a.De("0111").size(), c.inc == codEscrOpIncAmbos ? 1 : 0) << c.linha;
    }
}

// No 0110 is added here, yet one is written when 0001 says there is data. The closing 0990 counts
// 0000 and itself: four lines with data, three without.
TEST(Bloco0EPC, MovementIndicatorOf0001DecidesTheLinesBelowIt) {
    for (const TVizeIndMov mov : {imComDados, imSemDados}) {
        ArquivoEPC a(QDate(2024, 3, 1));
        a.s.Bloco_0()->Registro0001New()->IND_MOV = mov;
        a.Grava();
        QStringList bloco0;
        for (const QString& l : a.Linhas())
            if (l.startsWith(QLatin1String("|0"))) bloco0 << l.section(u'|', 1, 1);
        if (mov == imComDados) {
            EXPECT_EQ(bloco0, QStringList({"0000", "0001", "0110", "0990"}));
            EXPECT_EQ(a.De("0990"), QStringList({"|0990|4|"}));
        } else {
            EXPECT_EQ(a.De("0001"), QStringList({"|0001|1|"}));
            EXPECT_EQ(a.De("0990"), QStringList({"|0990|3|"}));
        }
    }
}

// A failed check does not stop the writing: the messages arrive in register order and the lines
// still reach the file.
TEST(Bloco0EPC, FailedChecksReachOnErrorAndTheLinesAreWritten) {
    ArquivoEPC a(QDate(2024, 3, 1));
    TBloco_0& b0 = *a.s.Bloco_0();
    b0.Registro0000New()->CNPJ = QStringLiteral("11222333000182");
    b0.Registro0000()->UF = QStringLiteral("XX");
    b0.Registro0000()->COD_MUN = 1234567;
    b0.Registro0001New()->IND_MOV = imComDados;
    TRegistro0100* c = b0.Registro0100New();
    c->NOME = QStringLiteral("Ana");
    c->CPF = QStringLiteral("12345678900");
    c->COD_MUN = 3550308;
    // This accountant has a CNPJ but no name, so its message cannot say whose it is; the index 1
    // below reaches the same record.
    b0.Registro0100New()->CNPJ = QStringLiteral("11222333000181");
    b0.Registro0001()->Registro0100[1]->CRC = QStringLiteral("1");
    b0.Registro0001()->Registro0100[1]->COD_MUN = 3550308;
    b0.Registro0140New();
    TRegistro0150* p = b0.Registro0150New();
    p->COD_PART = QStringLiteral("9");
    p->NOME = QStringLiteral("X");
    p->CPF = QStringLiteral("11111111111");
    b0.Registro0150New()->COD_PAIS = QStringLiteral("01058");
    b0.Registro0200New()->COD_GEN = QStringLiteral("1");
    // The converters have no text for these two values, so the messages quote an empty code and
    // not 9 or 5.
    b0.Registro0500New()->COD_NAT_CC = static_cast<TVizeNaturezaConta>(9);
    b0.Registro0001()->Registro0500[0]->IND_CTA = static_cast<TVizeIndCTA>(5);
    a.Grava();
    EXPECT_EQ(a.erros, QStringList({
                           "(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!",
                           "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
                           "(0-0000) ENTIDADE: O código do município \"1234567\" digitado é inválido!",
                           "(0-0100) CONTADOR Ana: O CRC é obrigatório!",
                           "(0-0100) CONTADOR Ana: O CPF \"12345678900\" digitado é inválido!",
                           "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!",
                           "(0-0150) 9-X, o CPF \"11111111111\" digitado é inválido!",
                           "(0-0150) O nome do participante é obrigatório!",
                           "(0-0200) O código do gênero \"1\" digitado é inválido!",
                           "(0-0500) O código da natureza da conta/grupo de contas \"\" digitado é inválido!",
                           "(0-0500) O indicador \"\" do tipo de conta, deve ser informado  S ou A!",
                       }));
    EXPECT_EQ(a.De("0100").size(), 2);
    EXPECT_EQ(a.De("0500"), QStringList({"|0500|||0||||||"}));
}

// An adder without its parent fails in one of two ways: 0150, 0450 and 0205 name the missing
// parent, while 0145 and 0208 fail on the index. Code that relies on the message must know which
// kind it calls.
TEST(Bloco0EPC, AddersWithoutTheirParentAndTheLookUps) {
    TBloco_0 b0;
    EXPECT_EQ(FalhaDe([&] { b0.Registro0150New(); }),
              "O registro 0150 deve ser filho do registro 0140, e não existe nenhum 0140 pai!");
    EXPECT_EQ(FalhaDe([&] { b0.Registro0450New(); }),
              "O registro 0450 deve ser filho do registro 0140, e não existe nenhum 0140 pai!");
    EXPECT_EQ(FalhaDe([&] { b0.Registro0145New(); }), "<indice>");
    b0.Registro0140New();
    EXPECT_EQ(FalhaDe([&] { b0.Registro0205New(); }),
              "O registro 0205 deve ser filho do registro 0200, e não existe nenhum 0200 pai!");
    EXPECT_EQ(FalhaDe([&] { b0.Registro0208New(); }), "<indice>");
    // The second call returns the same record, so 0900 can be filled through repeated calls, as
    // the field test does.
    EXPECT_EQ(b0.Registro0900New(), b0.Registro0900New());

    TRegistro0150* p = b0.Registro0150New();
    p->COD_PART = QStringLiteral("1001");
    p->CNPJ = QStringLiteral("11222333000181");
    p->CPF = QStringLiteral("52998224725");
    // Register 0001 is there without having been added, and the 0140 above hangs from it. The
    // look-up finds a participant by CNPJ, CPF or its own code.
    const TRegistro0150List& lista = b0.Registro0001()->Registro0140[0]->Registro0150;
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("11222333000181")));
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("52998224725")));
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("1001")));
    EXPECT_FALSE(lista.LocalizaRegistro(QStringLiteral("1002")));
}
