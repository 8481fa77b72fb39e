/*
 * Fills block F with sample records, has ArquivoEPC write the file, and checks the lines, the
 * record counts and the failures that come back. PreencheBlocoF gives the registers full, mutually
 * consistent values for the golden file. PreencheReceitasF adds nearly bare revenue records for
 * the tests that look only at which registers are written and how many. The adders take no parent
 * argument, so the order of the calls decides where a child record lands. Saving empties the
 * block, so counts are read back from the written file and each new file needs a new filling.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

namespace {

// Block F with one record of each register, in an establishment whose CNPJ passes,
// followed by one whose CNPJ fails.
void PreencheBlocoF(TBloco_F& b) {
    // The amounts below agree with each other as in a real return. Changing a base or a rate means
    // recalculating the values that follow from it, and the golden file with them.
    b.RegistroF001New()->IND_MOV = imComDados;
    b.RegistroF010New()->CNPJ = QStringLiteral("11222333000181");

    TRegistroF100* op = b.RegistroF100New();
    op->IND_OPER = indRepCustosDespesasEncargos;
    op->COD_PART = QStringLiteral("1001");
    op->COD_ITEM = QStringLiteral("001");
    op->DT_OPER = QDate(2024, 3, 15);
    op->VL_OPER = 1000;
    op->CST_PIS = stpisOperCredExcRecTribMercInt;
    // The taxed base is half of VL_OPER. At 1.65% it gives 500 x 0.0165 = 8.25 of PIS, and at 7.6%
    // it gives 38 of COFINS.
    op->VL_BC_PIS = 500;
    op->ALIQ_PIS = 1.65;
    op->VL_PIS = 8.25;
    op->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    op->VL_BC_COFINS = 500;
    op->ALIQ_COFINS = 7.6;
    op->VL_COFINS = 38;
    op->NAT_BC_CRED = bccAqBensUtiComoInsumo;
    op->IND_ORIG_CRED = opcMercadoInterno;
    op->COD_CTA = QStringLiteral("3.1.01.001");
    op->DESC_DOC_OPER = QStringLiteral("Frete");
    // Must come before the next RegistroF100New, so that the process belongs to the cost operation
    // and not to the revenue.
    TRegistroF111* p111 = b.RegistroF111New();
    p111->NUM_PROC = QStringLiteral("0001234");
    p111->IND_PROC = opSecexRFB;
    TRegistroF100* receita = b.RegistroF100New();
    receita->IND_OPER = indRepReceitaAuferida;
    receita->DT_OPER = QDate(2024, 3, 20); // required
    receita->VL_OPER = 200;
    // A revenue generates no credit, so the nature and the origin of the credit are set to their
    // empty values explicitly. This covers the blank form of both fields next to the filled one
    // above.
    receita->NAT_BC_CRED = bccVazio;
    receita->IND_ORIG_CRED = opcVazio;

    TRegistroF120* dep = b.RegistroF120New();
    dep->NAT_BC_CRED = bccMaqCredDepreciacao;
    dep->IDENT_BEM_IMOB = iocMaquinas;
    dep->IND_UTIL_BEM_IMOB = ubiProducaoBensDestinadosVenda;
    dep->VL_OPER_DEP = 1500;
    dep->CST_PIS = stpisOperCredExcRecTribMercInt;
    // The whole depreciation charge is the base: 1500 x 1.65% = 24.75 and 1500 x 7.6% = 114.
    dep->VL_BC_PIS = 1500;
    dep->ALIQ_PIS = 1.65;
    dep->VL_PIS = 24.75;
    dep->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    dep->VL_BC_COFINS = 1500;
    dep->ALIQ_COFINS = 7.6;
    dep->VL_COFINS = 114;
    dep->COD_CTA = QStringLiteral("1.2.3");
    dep->DESC_BEM_IMOB = QStringLiteral("Empilhadeira");
    TRegistroF129* p129 = b.RegistroF129New();
    p129->NUM_PROC = QStringLiteral("5555");
    p129->IND_PROC = opOutros;

    TRegistroF130* aq = b.RegistroF130New();
    aq->NAT_BC_CRED = bccMaqCredAquisicao;
    aq->IDENT_BEM_IMOB = iocEquipamentos;
    aq->IND_ORIG_CRED = opcImportacao;
    aq->IND_UTIL_BEM_IMOB = ubiPrestacaoServicos;
    aq->MES_OPER_AQUIS = QStringLiteral("012024");
    aq->VL_OPER_AQUIS = 12000;
    aq->VL_BC_CRED = 12000;
    // The number of instalments fixes the monthly base: 12000 / 48 = 250. PIS is then 250 x 1.65%
    // = 4.125, entered as 4.12, and COFINS is 250 x 7.6% = 19.
    aq->IND_NR_PARC = inr48Meses;
    aq->CST_PIS = stpisOperCredExcRecTribMercInt;
    aq->VL_BC_PIS = 250;
    aq->ALIQ_PIS = 1.65;
    aq->VL_PIS = 4.12;
    aq->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    aq->VL_BC_COFINS = 250;
    aq->ALIQ_COFINS = 7.6;
    aq->VL_COFINS = 19;
    aq->COD_CTA = QStringLiteral("1.2.4");
    aq->COD_CCUS = QStringLiteral("CC1");
    aq->DESC_BEM_IMOB = QStringLiteral("Balcao");
    TRegistroF139* p139 = b.RegistroF139New();
    p139->NUM_PROC = QStringLiteral("777");
    p139->IND_PROC = opOutros; // required: a process of another origin

    TRegistroF150* est = b.RegistroF150New();
    est->NAT_BC_CRED = bccEstoqueAberturaBens;
    est->VL_TOT_EST = 10000;
    est->VL_BC_EST = 10000;
    // One twelfth of the opening stock, 10000 / 12 = 833.33. The monthly credits come from it:
    // 0.65% gives 5.42 and 3% gives 25.
    est->VL_BC_MEN_EST = 833.33;
    est->CST_PIS = stpisCredPresAquiExcRecTribMercInt;
    est->ALIQ_PIS = 0.65;
    est->VL_CRED_PIS = 5.42;
    est->CST_COFINS = stcofinsCredPresAquiExcRecTribMercInt;
    est->ALIQ_COFINS = 3;
    est->VL_CRED_COFINS = 25;
    est->DESC_EST = QStringLiteral("Mercadorias");
    est->COD_CTA = QStringLiteral("1.1.5");

    TRegistroF200* imov = b.RegistroF200New();
    imov->IND_OPER = QStringLiteral("01");
    imov->UNID_IMOB = QStringLiteral("01");
    imov->IDENT_EMP = QStringLiteral("Residencial Sol");
    imov->DESC_UNID_IMOB = QStringLiteral("Apto 101");
    imov->NUM_CONT = QStringLiteral("C-1");
    imov->CPF_CNPJ_ADQU = QStringLiteral("52998224725");
    imov->DT_OPER = QDate(2024, 3, 5);
    // The sale is partly received: 100000 in earlier periods and 20000 in this one. Only the 20000
    // of the period is taxed, giving 330 of PIS and 1520 of COFINS.
    imov->VL_TOT_VEND = 300000;
    imov->VL_REC_ACUM = 100000;
    imov->VL_TOT_REC = 20000;
    imov->VL_BC_PIS = 20000;
    imov->ALIQ_PIS = 1.65;
    imov->VL_PIS = 330;
    imov->VL_BC_COFINS = 20000;
    imov->ALIQ_COFINS = 7.6;
    imov->VL_COFINS = 1520;
    // Share of the sale received so far: (100000 + 20000) / 300000 = 40%.
    imov->PERC_REC_RECEB = 40;
    imov->IND_NAT_EMP = QStringLiteral("1");
    // F205 and F210 describe the cost of the unit sold just above, so both need the F200 to exist
    // already.
    TRegistroF205* inc = b.RegistroF205New();
    inc->VL_CUS_INC_ACUM_ANT = 50000;
    inc->VL_CUS_INC_PER_ESC = 10000;
    // Previous cost plus the cost of the period, 50000 + 10000 = 60000. The accumulated credits
    // are 1.65% and 7.6% of it, 990 and 4560.
    inc->VL_CUS_INC_ACUM = 60000;
    inc->VL_BC_CUS_INC = 60000;
    inc->CST_PIS = stpisOperCredExcRecTribMercInt;
    inc->ALIQ_PIS = 1.65;
    inc->VL_CRED_PIS_ACUM = 990;
    inc->VL_CRED_PIS_DESC = 990;
    inc->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    inc->ALIQ_COFINS = 7.6;
    inc->VL_CRED_COFINS_ACUM = 4560;
    inc->VL_CRED_COFINS_DESC = 4560;
    TRegistroF210* orc = b.RegistroF210New();
    orc->VL_CUS_ORC = 200000;
    orc->VL_CUS_ORC_AJU = 200000;
    // The budgeted cost in proportion to what was received in the period: 200000 x 20000 / 300000
    // = 13333.33. It yields 220 of PIS and 1013.33 of COFINS.
    orc->VL_BC_CRED = 13333.33;
    orc->CST_PIS = stpisOperCredExcRecTribMercInt;
    orc->ALIQ_PIS = 1.65;
    orc->VL_CRED_PIS_UTIL = 220;
    orc->CST_COFINS = stcofinsOperCredExcRecTribMercInt;
    orc->ALIQ_COFINS = 7.6;
    orc->VL_CRED_COFINS_UTIL = 1013.33;
    // The process hangs on the F200 itself, beside F205 and F210, and not on the F210 added just
    // before it.
    TRegistroF211* p211 = b.RegistroF211New();
    p211->NUM_PROC = QStringLiteral("9999");
    p211->IND_PROC = opJusticaFederal;

    TRegistroF500* caixa = b.RegistroF500New();
    caixa->VL_REC_CAIXA = 5000;
    caixa->VL_BC_PIS = 5000;
    caixa->ALIQ_PIS = 0.65;
    // 0.65% of the 5000 received. COFINS at 3% of the same base gives 150.
    caixa->VL_PIS = 32.5;
    caixa->VL_BC_COFINS = 5000;
    caixa->ALIQ_COFINS = 3;
    caixa->VL_COFINS = 150;
    caixa->COD_MOD = QStringLiteral("55");
    caixa->COD_CTA = QStringLiteral("3.1");
    TRegistroF509* p509 = b.RegistroF509New();
    p509->NUM_PROC = QStringLiteral("111");
    p509->IND_PROC = opSecexRFB;

    // Same cash regime as F500, but taxed by quantity, so the rate is an amount per unit and not a
    // percentage: 1.5 x 0.1234 = 0.1851, rounded to 0.19, and 1.5 x 0.5678 = 0.8517, rounded to
    // 0.85.
    TRegistroF510* caixaQtd = b.RegistroF510New();
    caixaQtd->VL_REC_CAIXA = 800;
    caixaQtd->CST_PIS = stpisQtdeAliquotaUnidade;
    caixaQtd->QUANT_BC_PIS = 1.5;
    caixaQtd->ALIQ_PIS_QUANT = 0.1234;
    caixaQtd->VL_PIS = 0.19;
    caixaQtd->CST_COFINS = stcofinsQtdeAliquotaUnidade;
    caixaQtd->QUANT_BC_COFINS = 1.5;
    caixaQtd->ALIQ_COFINS_QUANT = 0.5678;
    caixaQtd->VL_COFINS = 0.85;
    caixaQtd->COD_MOD = QStringLiteral("01");
    TRegistroF519* p519 = b.RegistroF519New();
    p519->NUM_PROC = QStringLiteral("222");
    p519->IND_PROC = opOutros;

    TRegistroF525* det = b.RegistroF525New();
    // Equals the cash revenue of the F500 above, since this record details how that revenue was
    // received.
    det->VL_REC = 5000;
    det->IND_REC = crDocumentoFiscal;
    det->CNPJ_CPF = QStringLiteral("52998224725");
    det->NUM_DOC = QStringLiteral("123");
    det->COD_ITEM = QStringLiteral("001");
    det->VL_REC_DET = 5000;
    det->COD_CTA = QStringLiteral("3.1");

    TRegistroF550* comp = b.RegistroF550New();
    comp->VL_REC_COMP = 7000;
    comp->VL_DESC_PIS = 100;
    // Revenue less discount, 7000 - 100 = 6900. The rates of 0.65% and 3% give 44.85 and 207.
    comp->VL_BC_PIS = 6900;
    comp->ALIQ_PIS = 0.65;
    comp->VL_PIS = 44.85;
    comp->VL_DESC_COFINS = 100;
    comp->VL_BC_COFINS = 6900;
    comp->ALIQ_COFINS = 3;
    comp->VL_COFINS = 207;
    comp->COD_MOD = QStringLiteral("65");
    comp->CFOP = 5102;
    comp->COD_CTA = QStringLiteral("3.1");
    comp->INFO_COMPL = QStringLiteral("Vendas");
    TRegistroF559* p559 = b.RegistroF559New();
    p559->NUM_PROC = QStringLiteral("123");
    p559->IND_PROC = opJusticaFederal;
    // A second process under the same F550, which is why the expected counts have F559=2. It also
    // covers an IND_PROC of opNenhum.
    TRegistroF559* p559b = b.RegistroF559New();
    p559b->NUM_PROC = QStringLiteral("456");
    p559b->IND_PROC = opNenhum;

    // Repeats the quantities and unit rates of the F510, so PIS and COFINS come out as the same
    // 0.19 and 0.85.
    TRegistroF560* compQtd = b.RegistroF560New();
    compQtd->VL_REC_COMP = 900;
    compQtd->CST_PIS = stpisQtdeAliquotaUnidade;
    compQtd->QUANT_BC_PIS = 1.5;
    compQtd->ALIQ_PIS_QUANT = 0.1234;
    compQtd->VL_PIS = 0.19;
    compQtd->CST_COFINS = stcofinsQtdeAliquotaUnidade;
    compQtd->QUANT_BC_COFINS = 1.5;
    compQtd->ALIQ_COFINS_QUANT = 0.5678;
    compQtd->VL_COFINS = 0.85;
    compQtd->COD_MOD = QStringLiteral("01");
    TRegistroF569* p569 = b.RegistroF569New();
    p569->NUM_PROC = QStringLiteral("333");
    p569->IND_PROC = opSecexRFB;

    TRegistroF600* ret = b.RegistroF600New();
    ret->IND_NAT_RET = indRetPesJuridicasDireitoPri;
    ret->DT_RET = QDate(2024, 3, 20);
    ret->VL_BC_RET = 100;
    ret->VL_RET = 4.65;
    ret->COD_REC = QStringLiteral("5952");
    ret->IND_NAT_REC = natRecNenhuma;
    ret->CNPJ = QStringLiteral("00000000000191");
    ret->VL_RET_PIS = 0.65;
    ret->VL_RET_COFINS = 3;
    ret->IND_DEC = QStringLiteral("0");

    TRegistroF700* ded = b.RegistroF700New();
    ded->IND_ORI_DED = indOutrasDeducoes;
    ded->IND_NAT_DED = indAcumulativa;
    ded->VL_DED_PIS = 10;
    ded->VL_DED_COFINS = 46;
    ded->INF_COMP = QStringLiteral("Ajuste");

    TRegistroF800* suc = b.RegistroF800New();
    suc->IND_NAT_EVEN = QStringLiteral("01");
    suc->DT_EVEN = QDate(2024, 2, 1);
    suc->CNPJ_SUCED = QStringLiteral("00000000000191");
    suc->PA_CONT_CRED = QStringLiteral("012024");
    suc->COD_CRED = ccRTMIImportacao;
    suc->VL_CRED_PIS = 100;
    suc->VL_CRED_COFINS = 460;
    suc->PER_CRED_CIS = 50;

    // Stays last: the adders after it would put their records under this establishment. It has no
    // records of its own and raises only the count of F010.
    b.RegistroF010New()->CNPJ = QStringLiteral("11222333000262");
}

// Real estate and presumed-profit revenues, each with its processes.
void PreencheReceitasF(TBloco_F& b, int processosF559) {
    // The records are added with no values beyond these two lines. No F205 is added on purpose, so
    // when one appears in a file, the writer produced it by itself.
    b.RegistroF001New()->IND_MOV = imComDados;
    b.RegistroF010New()->CNPJ = QStringLiteral("11222333000181");
    b.RegistroF200New();
    b.RegistroF210New();
    b.RegistroF211New();
    b.RegistroF500New();
    b.RegistroF509New();
    b.RegistroF510New();
    b.RegistroF525New();
    b.RegistroF550New();
    // The caller picks the number of processes so that the count of F559 can tell one file from
    // another. Zero leaves the F550 without any.
    for (int i = 0; i < processosF559; ++i)
        b.RegistroF559New();
    b.RegistroF560New();
    b.RegistroF569New();
}

} // namespace

TEST(BlocoFEPC, EveryRegisterMatchesTheHandWrittenFileWithItsCounts) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.Bloco_0()->Registro0000()->COD_VER = vlVersao320; // "006", in force since 01/2020
    PreencheBlocoF(*a.s.Bloco_F());
    const QByteArray bytes = a.Grava();
    // Changed on purpose: the revenue's F100 carries its DT_OPER and F139 its IND_PROC (9),
    // both required, where they stood empty; the second F010 is the branch 11.222.333/0002-62,
    // whose check digits are 6 and 2 (modulo 11), where 11222333000182 stood (its second digit
    // should be 1: no CNPJ a shop could have).
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_bloco_F.txt");
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_f"), QStringLiteral("efd_contribuicoes"));
    EXPECT_EQ(a.erros, QStringList());
    // value(1) returns an empty string when there is no second F010, so a missing record fails the
    // comparison instead of stopping the test run.
    EXPECT_EQ(a.De("F010").value(1), "|F010|11222333000262|");
    const QStringList c = a.Contagens();
    // Takes the 26 entries from F001 to F990 in one piece. An extra, missing or misplaced register
    // shifts the window and fails, which separate lookups would not notice.
    EXPECT_EQ(
        c.mid(c.indexOf("F001=1"), 26),
        QStringList({"F001=1", "F010=2", "F100=2", "F111=1", "F120=1", "F129=1", "F130=1", "F139=1", "F150=1",
                     "F200=1", "F205=1", "F210=1", "F211=1", "F500=1", "F509=1", "F510=1", "F519=1", "F525=1",
                     "F550=1", "F559=2", "F560=1", "F569=1", "F600=1", "F700=1", "F800=1", "F990=1"}));
}

TEST(BlocoFEPC, PeriodAndRegimeDecideTheRevenuesAndTheIncurredCost) {
    struct Caso {
        QDate ini;
        TVizeCodIncTrib regime;
        QStringList contagens; // the 9900 entries between F001 and F990
    };
    // Both cases use the same filling, so the differences come from the period and the regime
    // alone. In December 2011, cumulative, F205, F500, F509, F510, F525, F550 and F559 are dropped
    // although all but F205 were added. F560 and F569 remain in both.
    const Caso casos[] = {
        {QDate(2011, 12, 1),
         codEscrOpIncCumulativo,
         {"F010=1", "F200=1", "F210=1", "F211=1", "F560=1", "F569=1"}},
        {QDate(2012, 1, 1),
         codEscrOpIncNaoCumulativo,
         {"F010=1", "F200=1", "F205=1", "F210=1", "F211=1", "F500=1", "F509=1", "F510=1", "F525=1", "F550=1",
          "F559=1", "F560=1", "F569=1"}},
    };
    for (const Caso& caso : casos) {
        ArquivoEPC a(caso.ini);
        a.s.Bloco_0()->Registro0110New()->COD_INC_TRIB = caso.regime;
        PreencheReceitasF(*a.s.Bloco_F(), 1);
        a.Grava();
        const QStringList c = a.Contagens();
        // The entries strictly between F001 and F990 are cut out by position, so the list may grow
        // without a fixed length here.
        const qsizetype ini = c.indexOf("F001=1") + 1;
        EXPECT_EQ(c.mid(ini, c.indexOf("F990=1") - ini), caso.contagens) << caso.ini.year();
        // The lines of block F are the listed registers plus F001 and F990 itself: 6 + 2 = 8 and
        // 13 + 2 = 15. This holds only while each expected count is 1, since size() counts entries
        // and not records.
        EXPECT_EQ(a.De("F990"), QStringList({QStringLiteral("|F990|%1|").arg(caso.contagens.size() + 2)}));
    }
    // an F205 never filled is written blank
    ArquivoEPC a(QDate(2012, 1, 1));
    PreencheReceitasF(*a.s.Bloco_F(), 0);
    a.Grava();
    // Blank here does not mean empty: the amounts come out as 0,00, the rates with four decimals
    // and both CST fields as 01.
    EXPECT_EQ(a.De("F205"),
              QStringList({"|F205|0,00|0,00|0,00|0,00|0,00|01|0,0000|0,00|0,00|0,00|0,00|01|0,0000|0,00|0,00|"
                           "0,00|0,00|"}));
}

TEST(BlocoFEPC, EachFileCountsOnlyItsOwnRecords) {
    ArquivoEPC a(QDate(2024, 3, 1));
    // Three processes here and one in the next file, so a counter carried over would show as
    // F559=4.
    PreencheReceitasF(*a.s.Bloco_F(), 3);
    a.Grava();
    EXPECT_TRUE(a.Contagens().contains("F559=3"));
    // After saving, the block is back to its initial state: counters at 0 and the opening marked
    // as without data.
    EXPECT_EQ(a.s.Bloco_F()->RegistroF559Count, 0);
    EXPECT_EQ(a.s.Bloco_F()->RegistroF001()->IND_MOV, imSemDados);
    PreencheReceitasF(*a.s.Bloco_F(), 1);
    const QByteArray bytes = a.Grava();
    EXPECT_TRUE(a.Contagens().contains("F559=1"));
    EXPECT_EQ(a.De("F010").size(), 1);
    GuardaParaRecontagem(bytes, QStringLiteral("epc_bloco_f_segundo"), QStringLiteral("efd_contribuicoes"));
    // records under an F001 the caller left without data still go: the indicator follows them
    PreencheReceitasF(*a.s.Bloco_F(), 1);
    // Calling RegistroF001New again keeps the records already added, as the F010 and F559 checks
    // below show. Only the indicator is changed.
    a.s.Bloco_F()->RegistroF001New()->IND_MOV = imSemDados;
    a.Grava();
    EXPECT_EQ(a.De("F001"), QStringList({"|F001|0|"}));
    EXPECT_EQ(a.De("F010").size(), 1);
    EXPECT_TRUE(a.Contagens().contains("F559=1"));
}

TEST(BlocoFEPC, AnAdderWithoutItsParentAddsNothing) {
    TBloco_F b;
    EXPECT_EQ(FalhaDe([&] { b.RegistroF100New(); }), "<indice>");
    EXPECT_EQ(b.RegistroF001()->RegistroF010.Count(), 0);
    // With an F010 in place, the failures below can only come from the missing direct parent, such
    // as F100 for F111 or F200 for F205.
    b.RegistroF010New();
    const std::function<void()> adders[] = {[&] { b.RegistroF111New(); }, [&] { b.RegistroF129New(); },
                                            [&] { b.RegistroF139New(); }, [&] { b.RegistroF205New(); },
                                            [&] { b.RegistroF210New(); }, [&] { b.RegistroF211New(); },
                                            [&] { b.RegistroF509New(); }, [&] { b.RegistroF519New(); },
                                            [&] { b.RegistroF559New(); }, [&] { b.RegistroF569New(); }};
    for (const auto& adder : adders)
        EXPECT_EQ(FalhaDe(adder), "<indice>");
    // A failing adder must not create the missing parent on the way, so the lists of all eight
    // parent registers are still empty.
    const TRegistroF010& e = *b.RegistroF001()->RegistroF010[0];
    EXPECT_EQ(e.RegistroF100.Count() + e.RegistroF120.Count() + e.RegistroF130.Count() +
                  e.RegistroF200.Count() + e.RegistroF500.Count() + e.RegistroF510.Count() +
                  e.RegistroF550.Count() + e.RegistroF560.Count(),
              0);
}

namespace epc_teste {
// Makes the local filling callable from other test sources. The leading :: is needed: without it
// the call would find this very function and recurse without end.
void PreencheBlocoF(TBloco_F& b) {
    ::PreencheBlocoF(b);
}
} // namespace epc_teste
