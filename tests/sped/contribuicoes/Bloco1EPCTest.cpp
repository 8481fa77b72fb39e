/*
 * Fills block 1 once with known values and checks the file written from it: byte for byte against
 * a hand-written reference, then through its 9900 counts. Other tests cover the empty block,
 * adders called before their parent, a value that is not a number, and the field names against the
 * definitions of layout 006. The filler relies on call order, since a child's adder takes no
 * parent and uses the last one added. It is also lent to other tests through epc_teste, so a
 * change to its values must go together with the reference file.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "CamposOraculoEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {

// Block 1 with each register once (twice where the writer decides per record).
void PreencheBloco1(TBloco_1& b) {
    b.Registro1001New()->IND_MOV = imComDados;

    // Parents come before their children all through this function: the 1011 below belongs to this
    // 1010.
    TRegistro1010* acao = b.Registro1010New();
    acao->NUM_PROC = QStringLiteral("00012345620194036100"); // the layout's 20 characters
    acao->ID_SEC_JUD = QStringLiteral("SJSP");
    acao->ID_VARA = QStringLiteral("10");
    acao->IND_NAT_ACAO = 9;
    acao->DESC_DEC_JUD = QStringLiteral("Exclusao do ICMS");
    acao->DT_SENT_JUD = QDate(2019, 3, 20);
    TRegistro1011* susp = b.Registro1011New();
    susp->REG_REF = QStringLiteral("C170");
    susp->CHAVE_DOC = QStringLiteral("35240311222333000181550010000001231000001234");
    susp->COD_PART = QStringLiteral("2002");
    susp->COD_ITEM = QStringLiteral("001");
    susp->DT_OPER = QDate(2024, 3, 10);
    susp->VL_OPER = 1000;
    susp->CST_PIS = 1;
    susp->VL_BC_PIS = 1000.0;
    susp->ALIQ_PIS = 1.65;
    susp->VL_PIS = 16.5;
    susp->VL_BC_PIS_SUSP = QStringLiteral("250,5");              // a numeric text is a number
    susp->VL_PIS_SUSP = QVariant(QMetaType::fromType<double>()); // null
    susp->COD_CTA = QStringLiteral("3.1");

    TRegistro1020* adm = b.Registro1020New();
    adm->NUM_PROC = QStringLiteral("10880.720000/2020-11");
    adm->IND_NAT_ACAO = 1;
    adm->DT_DEC_ADM = QDate(2020, 5, 4);

    TRegistro1050* aj = b.Registro1050New();
    aj->DT_REF = QDate(2024, 2, 29);
    aj->IND_AJ_BC = tcaICMSaRecolher;
    aj->CNPJ = QStringLiteral("1222333000181");
    aj->VL_AJ_TOT = 180;
    aj->VL_AJ_CST01 = 180;
    aj->IND_APROP = iaaRefPisCofins;
    aj->INFO_COMPL = QStringLiteral("ICMS destacado");

    TRegistro1100* pis = b.Registro1100New();
    // A period is month and year in one integer, and the leading zero is lost: January 2023 is
    // 12023, and the 22023 further down is February.
    pis->PER_APU_CRED = 12023;
    pis->ORIG_CRED = 1;
    pis->COD_CRED = 101;
    pis->VL_CRED_APU = 500;
    // The amounts follow from each other: 500 less the 200 used before leaves 300, and less the
    // 100 used now leaves 200. They are all assigned here, so a change to one calls for the
    // others.
    pis->VL_TOT_CRED_APU = 500;
    pis->VL_CRED_DESC_PA_ANT = 200;
    pis->SD_CRED_DISP_EFD = 300;
    pis->VL_CRED_DESC_EFD = 100;
    pis->SLD_CRED_FIM = 200;
    TRegistro1101* doc = b.Registro1101New();
    doc->COD_PART = QStringLiteral("1001");
    doc->COD_ITEM = QStringLiteral("001");
    doc->COD_MOD = QStringLiteral("55");
    doc->SER = QStringLiteral("1");
    doc->NUM_DOC = 123;
    doc->DT_OPER = QDate(2023, 1, 15);
    doc->VL_OPER = 1000;
    doc->CFOP = 1102;
    doc->NAT_BC_CRED = QStringLiteral("01");
    // With CST 53 the credit is split in the 1102 below: 10 plus 6.5 is the 16.5 that 1.65% of
    // 1000 gives.
    doc->CST_PIS = 53;
    doc->VL_BC_PIS = 1000;
    doc->ALIQ_PIS = 1.65;
    doc->VL_PIS = 16.5;
    doc->COD_CTA = QStringLiteral("1.1");
    doc->PER_ESCRIT = 22023;
    TRegistro1102* rateio = b.Registro1102New();
    rateio->VL_CRED_PIS_TRIB_MI = 10;
    rateio->VL_CRED_PIS_NT_MI = 6.5;
    // From here on the 1102 adder works on this second document, no longer on the first.
    TRegistro1101* semRateio = b.Registro1101New();
    semRateio->COD_PART = QStringLiteral("1001");
    semRateio->NUM_DOC = 124;
    semRateio->DT_OPER = QDate(2023, 1, 16);
    semRateio->VL_OPER = 50;
    semRateio->CFOP = 1102;
    semRateio->CST_PIS = 50;
    b.Registro1102New()->VL_CRED_PIS_EXP = 1; // filled, but CST 50 has no split

    TRegistro1200* ant = b.Registro1200New();
    // February 2024, the month before the file's own period. The fine is 2% of the 300 and the
    // interest 0.5%.
    ant->PER_APUR_ANT = 22024;
    ant->NAT_CONT_REC = QStringLiteral("01");
    ant->VL_CONT_APUR = 300;
    ant->VL_CONT_DEV = 300;
    ant->VL_CONT_EXT = 300;
    ant->VL_MUL = 6;
    ant->VL_JUR = 1.5;
    ant->DT_RECOL = QDate(2024, 3, 25);
    TRegistro1210* ext = b.Registro1210New();
    ext->CNPJ = QStringLiteral("11222333000181");
    ext->COD_PART = QStringLiteral("2002");
    ext->DT_OPER = QDate(2024, 2, 10);
    ext->VL_OPER = 1000;
    // A base with four decimals: 0.65% of 87.6543 is 0.5698, rounded to the 0.57 assigned below.
    ext->VL_BC_PIS = 87.6543;
    ext->ALIQ_PIS = 0.65;
    ext->VL_PIS = 0.57;
    ext->COD_CTA = QStringLiteral("3.1");
    TRegistro1220* cred = b.Registro1220New();
    cred->PER_APU_CRED = 12023;
    cred->ORIG_CRED = 1;
    cred->COD_CRED = 101;
    cred->VL_CRED = 50;

    TRegistro1300* retPis = b.Registro1300New();
    retPis->IND_NAT_RET = 3;
    retPis->PR_REC_RET = 22024;
    retPis->VL_RET_APU = 10;
    retPis->VL_RET_DED = 10;

    // From here the COFINS registers repeat the shape of the PIS ones, 1500 to 1700 matching 1100
    // to 1300.
    TRegistro1500* cofins = b.Registro1500New();
    cofins->PER_APU_CRED = 12023;
    cofins->ORIG_CRED = 1;
    cofins->COD_CRED = 101;
    cofins->VL_CRED_APU = 2300;
    TRegistro1501* docC = b.Registro1501New();
    docC->COD_PART = QStringLiteral("1001");
    docC->COD_ITEM = QStringLiteral("001");
    docC->COD_MOD = QStringLiteral("55");
    docC->SER = QStringLiteral("1");
    docC->NUM_DOC = 125;
    docC->DT_OPER = QDate(2023, 1, 20);
    docC->VL_OPER = 2000;
    docC->CFOP = 1102;
    docC->NAT_BC_CRED = QStringLiteral("01");
    docC->IND_ORIG_CRED = 1;
    // No 1502 is added in this function, yet the counts expect one line of it: as with 1102, the
    // CST decides and not whether the caller filled the record.
    docC->CST_COFINS = 66; // its 1502 never filled
    docC->VL_BC_COFINS = 2000;
    docC->ALIQ_COFINS = 7.6;
    docC->VL_COFINS = 152;
    docC->PER_ESCRIT = 22023;
    TRegistro1501* docC70 = b.Registro1501New();
    docC70->NUM_DOC = 126;
    docC70->CFOP = 1102;
    // The counterpart with no split: of the two 1501 records, just one is followed by a 1502.
    docC70->CST_COFINS = 70;

    TRegistro1600* antC = b.Registro1600New();
    antC->PER_APUR_ANT = 22024;
    antC->NAT_CONT_REC = QStringLiteral("01");
    antC->VL_CONT_APUR = 1380;
    antC->VL_CONT_DEV = 1380;
    antC->VL_CONT_EXT = 1380;
    antC->VL_MUL = 27.6;
    antC->VL_JUR = 6.9;
    antC->DT_RECOL = QDate(2024, 3, 25);
    TRegistro1610* extC = b.Registro1610New();
    extC->CNPJ = QStringLiteral("11222333000181");
    // An enumeration here, whereas 1501 takes the CST as a plain number.
    extC->CST_COFINS = stcofinsOutrasOperacoes;
    extC->COD_PART = QStringLiteral("2002");
    extC->DT_OPER = QDate(2024, 2, 10);
    extC->VL_OPER = 1000;
    extC->VL_BC_COFINS = 87.6543;
    extC->ALIQ_COFINS = 0.65;
    extC->VL_COFINS = 0.57;
    extC->COD_CTA = QStringLiteral("3.1");
    TRegistro1620* credC = b.Registro1620New();
    credC->PER_APU_CRED = 12023;
    credC->ORIG_CRED = 2;
    credC->COD_CRED = 201;
    credC->VL_CRED = 20;

    TRegistro1700* retCofins = b.Registro1700New();
    retCofins->IND_NAT_RET = 1;
    retCofins->PR_REC_RET = 22024;
    retCofins->VL_RET_APU = 46;
    retCofins->VL_RET_DED = 46;

    TRegistro1800* ret = b.Registro1800New();
    ret->INC_IMOB = QStringLiteral("Residencial Sol");
    // 4% of 20000 is the 800 paid as the single tax.
    ret->REC_RECEB_RET = 20000;
    ret->BC_RET = 20000;
    ret->ALIQ_RET = 4;
    ret->VL_REC_UNI = 800;
    ret->DT_REC_UNI = QDate(2024, 4, 20);
    ret->COD_REC = QStringLiteral("4095");
    TRegistro1809* proc = b.Registro1809New();
    proc->NUM_PROC = QStringLiteral("4321");
    proc->IND_PROC = opNenhum;

    // Two summaries of consumer documents: 320 regular ones with CFOP 5102, and 2 cancelled ones
    // with neither CFOP nor amount. Both must be written, hence 1900=2 in the counts.
    for (const int cfop : {5102, 0}) {
        TRegistro1900* cons = b.Registro1900New();
        cons->CNPJ = QStringLiteral("11222333000181");
        cons->COD_MOD = QStringLiteral("65");
        cons->SER = QStringLiteral("1");
        cons->COD_SIT = cfop ? csffRegular : csfCancelado;
        cons->VL_TOT_REC = cfop ? 15000 : 0;
        cons->QUANT_DOC = cfop ? 320 : 2;
        cons->CFOP = cfop;
        cons->COD_CTA = QStringLiteral("3.1");
    }
}

} // namespace

TEST(Bloco1EPC, EveryRegisterMatchesTheHandWrittenFileWithItsCounts) {
    ArquivoEPC a(QDate(2024, 3, 1));
    // The version has to be set before Grava, since the writers of the registers depend on it.
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao320; // "006", in force since 01/2020
    PreencheBloco1(*a.s.Bloco_1());
    const QByteArray bytes = a.Grava();
    // Changed on purpose: 1010's NUM_PROC has the layout's 20 characters, where 25 stood; 1610's
    // CST_COFINS is 99 (other operations), a code its field takes (50-56, 60-66, 70-75, 98, 99),
    // where 01 stood.
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_1.txt");
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_1"), QStringLiteral("efd_contribuicoes"));
    EXPECT_EQ(a.erros, QStringList());
    const QStringList c = a.Contagens();
    // The entries from 1001 on, in file order: 23 registers. 1101, 1501 and 1900 have two lines
    // each, so the block has 26 lines in all.
    EXPECT_EQ(c.mid(c.indexOf("1001=1"), 23),
              QStringList({"1001=1", "1010=1", "1011=1", "1020=1", "1050=1", "1100=1", "1101=2", "1102=1",
                           "1200=1", "1210=1", "1220=1", "1300=1", "1500=1", "1501=2", "1502=1", "1600=1",
                           "1610=1", "1620=1", "1700=1", "1800=1", "1809=1", "1900=2", "1990=1"}));
}

TEST(Bloco1EPC, WithDataButNothingAddedOnlyItsPair) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.Bloco_1()->Registro1001New()->IND_MOV = imComDados;
    a.Grava();
    EXPECT_EQ(a.De("1001"), QStringList({"|1001|1|"})); // nothing in it, whatever the caller set
    // The closing line counts 1001 and itself.
    EXPECT_EQ(a.De("1990"), QStringList({"|1990|2|"}));
    EXPECT_EQ(a.Contagens().filter(QRegularExpression(QStringLiteral("^1"))),
              QStringList({"1001=1", "1990=1"}));
}

TEST(Bloco1EPC, AnAdderWithoutItsParentAddsNothing) {
    // A bare block is enough, as the adders fail before anything is written.
    TBloco_1 b;
    const std::function<void()> adders[] = {[&] { b.Registro1011New(); }, [&] { b.Registro1101New(); },
                                            [&] { b.Registro1102New(); }, [&] { b.Registro1210New(); },
                                            [&] { b.Registro1220New(); }, [&] { b.Registro1501New(); },
                                            [&] { b.Registro1502New(); }, [&] { b.Registro1610New(); },
                                            [&] { b.Registro1620New(); }, [&] { b.Registro1809New(); }};
    for (const auto& adder : adders)
        EXPECT_EQ(FalhaDe(adder), "<indice>");
    // A grandparent is not enough: 1102 needs a 1101, and a 1100 alone does not make one.
    b.Registro1100New();
    EXPECT_EQ(FalhaDe([&] { b.Registro1102New(); }), "<indice>"); // no 1101 yet
    // The failed call must not have created the missing 1101 on its way.
    EXPECT_EQ(b.Registro1001()->Registro1100[0]->Registro1101.Count(), 0);
}

// A variant that holds no number stops the file: the component clears itself and leaves
// neither the file nor its temporary, and the next file is written whole.
TEST(Bloco1EPC, ANonNumericVariantLeavesNoFile) {
    // One text with no digits and one with two commas; a single comma is fine, as the 250,5 in the
    // filler shows. They sit in different registers because each is converted by its own writer.
    const std::function<void(TBloco_1&)> falhas[] = {
        [](TBloco_1& b) {
            b.Registro1010New();
            b.Registro1011New()->ALIQ_COFINS_SUSP = QStringLiteral("abc");
        },
        [](TBloco_1& b) {
            b.Registro1100New();
            // CST 56 calls for the split, so the 1102 is written and its bad text is reached; with
            // CST 50 the record would be skipped and nothing would fail.
            b.Registro1101New()->CST_PIS = 56;
            b.Registro1102New()->VL_CRED_PIS_EXP = QStringLiteral("1,2,3");
        },
    };
    for (const auto& falha : falhas) {
        ArquivoEPC a(QDate(2024, 3, 1));
        a.s.Bloco_1()->Registro1001New()->IND_MOV = imComDados;
        falha(*a.s.Bloco_1());
        EXPECT_EQ(FalhaDe([&] { a.s.SaveFileTXT(); }), "Parâmetro \"Value\" não possui um valor numérico.");
        // The listing includes hidden files, so a temporary left behind under such a name would
        // show as well.
        EXPECT_EQ(a.Arquivos(), QStringList());
        // Back to no data, though the test had set the opposite: the records were cleared along
        // with the failed file.
        EXPECT_EQ(a.s.Bloco_1()->Registro1001()->IND_MOV, imSemDados);
        EXPECT_EQ(a.s.Bloco_1()->Registro1001()->Registro1010.Count() +
                      a.s.Bloco_1()->Registro1001()->Registro1100.Count(),
                  0);
        // The same component is used again without setting its folder or file name, so those
        // outlive the clearing.
        a.Grava();
        EXPECT_EQ(a.De("1001"), QStringList({"|1001|1|"}));
        EXPECT_EQ(a.De("9999"), QStringList({QStringLiteral("|9999|%1|").arg(a.Linhas().size())}));
    }
}

// Compares the field names each writer declares with an outside source, so a field missing, added
// or out of order shows up even where the reference file would not tell.
TEST(BlocosF1EPC, RowNamesFollowTheOutsideDefinitionsOfLayout006) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006"));
    auto todos = TBloco_F::CamposDosRegistros();
    todos += TBloco_1::CamposDosRegistros();
    QStringList conferidos;
    for (const auto& [reg, campos] : todos) {
        const QStringList definidos = CamposDoLeiaute006(reg);
        // A register with no definition there is passed over in silence; the count at the end
        // keeps that from hiding a whole set of them.
        if (definidos.isEmpty()) continue;
        conferidos << reg;
        EXPECT_EQ(campos, definidos) << reg.toStdString();
    }
    // every register of block 1 but 1011 has a definition there; of block F, only F010 and F100
    EXPECT_EQ(conferidos.size(), 22);
}

namespace epc_teste {
// Opens the filler above, which is local to this file, to other test files, such as the one
// writing blocks F, M and 1 together. The leading :: is needed: without it the name would find
// this very function, which would call itself without end.
void PreencheBloco1(TBloco_1& b) {
    ::PreencheBloco1(b);
}
} // namespace epc_teste
