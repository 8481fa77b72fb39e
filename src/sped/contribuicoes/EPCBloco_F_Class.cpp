/*
 * Writes block F from its records. LeiautesF builds one table per register, once, whose rows join
 * a field name, a member and a conversion; WriteRegistroF001 then walks the tree from F001 down
 * with tables of children, counting each register as it goes. WriteRegistroF990 closes the block
 * with the line count, and Entradas reports the counts per register. CriaRegistros has to run
 * first, since writing uses the records it creates and only ever adds to the counters it clears. A
 * new register needs its entry in the counters, the layouts, the children, Entradas and
 * CamposDosRegistros alike.
 */
#include "sped/contribuicoes/EPCBloco_F_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/TXTUtils.h"
#include "sped/contribuicoes/EPCBloco_0_Class.h"

namespace qelt::sped::contribuicoes {

namespace {

// The consolidated revenues of presumed profit are written only from 2012 on.
const QDate kInicioReceitasPresumido{2012, 1, 1};
// Looks only at the start of the period: 31/12/2011 gives false, 01/01/2012 gives true. A null
// QDate sorts before every valid one, so a context without a start date also gives false. It is a
// plain function because FilhoSe takes it as a template argument.
bool ComReceitasPresumido(const TContextoEFD& c) {
    return c.DT_INI >= kInicioReceitasPresumido;
}

// In this and the following tables the position is the enumerator's number, so entries and
// enumerators must be added or moved together.
constexpr std::array<const char*, 6> kIndRecF525 = {"01", "02", "03", "04", "05", "99"};
// indRetFabricanteMaqVeiculos is 4 and gives "05"; the next one, 5, jumps to "99".
constexpr std::array<const char*, 6> kIndNatRetF600 = {"01", "02", "03", "04", "05", "99"};
constexpr std::array<const char*, 2> kIndNatRecF600 = {"0", "1"}; // "none" (9) is empty
constexpr std::array<const char*, 5> kIndOriDedF700 = {"01", "02", "03", "04", "99"};
constexpr std::array<const char*, 2> kIndNatDedF700 = {"0", "1"};
// The codes have gaps, which is why a table is used and not arithmetic: ccRTMIImportacao is 6 and
// gives "108", ccRNTMIAliqBasica is 9 and gives "201", and ccREOutros is 25 and gives "399".
constexpr std::array<const char*, 26> kCodCredF800 = {
    "101", "102", "103", "104", "105", "106", "108", "109", "199", "201", "202", "203", "204",
    "205", "206", "208", "299", "301", "302", "303", "304", "305", "306", "307", "308", "399"};

// The layout shared by the process registers, which are all aliases of TRegistroProcesso and
// differ only in the register code passed in. F559 does not use it, because it needs fixed widths.
TLayoutEFD<TRegistroProcesso> ProcessoF(const char* registro) {
    using R = TRegistroProcesso;
    return {registro,
            {Txt("NUM_PROC", &R::NUM_PROC), Rotina("IND_PROC", &R::IND_PROC, &EpcOrigemProcessoToStr)}};
}

// PIS and COFINS of a credit or revenue: base, rate with four decimals and amount
// (F120, F130, F200). The rows of fields a register inherits name the register's type
// (Rotina<R, E>, Num<R>), so that they fit its layout.
template <class R> void ApuracaoF(std::vector<TCampoEFD<R>>& campos) {
    // Appends eight rows at the end of what is already there, so the moment of the call decides
    // where PIS and COFINS stand in the register. Callers add the fields that follow only
    // afterwards.
    campos.insert(campos.end(),
                  {Rotina<R, TVizeCstPis>("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                   Num<R>("VL_BC_PIS", &R::VL_BC_PIS), Dec<R>("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   Num<R>("VL_PIS", &R::VL_PIS),
                   Rotina<R, TVizeCstCofins>("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   Num<R>("VL_BC_COFINS", &R::VL_BC_COFINS), Dec<R>("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   Num<R>("VL_COFINS", &R::VL_COFINS)});
}

// F120 and F130: the asset, the register's own amounts, its PIS and COFINS and accounts.
template <class R> TLayoutEFD<R> BemImobilizadoF(const char* registro, std::vector<TCampoEFD<R>> proprios) {
    // The four fields that open both registers. For an inherited field, &R::NAT_BC_CRED is a
    // pointer to a member of TBemImobilizadoF; with R named explicitly it converts to a member of
    // R, whereas deduction would yield a row for the base class.
    TLayoutEFD<R> l{
        registro,
        {Rotina<R, TVizeNatBcCred>("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
         Rotina<R, TVizeIdentBemImob>("IDENT_BEM_IMOB", &R::IDENT_BEM_IMOB, &EpcIdentBemImobToStr),
         Rotina<R, TVizeIndOrigCred>("IND_ORIG_CRED", &R::IND_ORIG_CRED, &EpcIndOrigCredToStr),
         Rotina<R, TVizeIndUtilBemImob>("IND_UTIL_BEM_IMOB", &R::IND_UTIL_BEM_IMOB,
                                        &EpcIndUtilBemImobToStr)}};
    // The register's own rows go between the asset and the taxes. F120 brings two and ends with 4
    // + 2 + 8 + 3 = 17 fields; F130 brings five and ends with 20.
    l.campos.insert(l.campos.end(), proprios.begin(), proprios.end());
    ApuracaoF(l.campos);
    // These have to follow ApuracaoF, which appends at the end; swapping the two would move the
    // accounts ahead of the taxes.
    l.campos.insert(l.campos.end(), {Txt<R>("COD_CTA", &R::COD_CTA), Txt<R>("COD_CCUS", &R::COD_CCUS),
                                     Txt<R>("DESC_BEM_IMOB", &R::DESC_BEM_IMOB)});
    return l;
}

// F500 and F550: a revenue and its PIS and COFINS by amount.
template <class R>
TLayoutEFD<R> ConsolidacaoPorValorF(const char* registro, const char* receita, double R::*vl) {
    // The first row takes its name and its member from the caller, since F500 and F550 differ
    // there. vl is already a pointer to a member of R, so Num can deduce the type, unlike the
    // inherited fields after it. The rest is the same for both, giving 15 fields each.
    return {registro,
            {Num(receita, vl), Rotina<R, TVizeCstPis>("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
             Num<R>("VL_DESC_PIS", &R::VL_DESC_PIS), Dec<R>("VL_BC_PIS", &R::VL_BC_PIS, 2),
             Dec<R>("ALIQ_PIS", &R::ALIQ_PIS, 4), Num<R>("VL_PIS", &R::VL_PIS),
             Rotina<R, TVizeCstCofins>("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
             Num<R>("VL_DESC_COFINS", &R::VL_DESC_COFINS), Dec<R>("VL_BC_COFINS", &R::VL_BC_COFINS, 2),
             Dec<R>("ALIQ_COFINS", &R::ALIQ_COFINS, 4), Num<R>("VL_COFINS", &R::VL_COFINS),
             Txt<R>("COD_MOD", &R::COD_MOD), IntNulo<R>("CFOP", &R::CFOP, 4), Txt<R>("COD_CTA", &R::COD_CTA),
             Txt<R>("INFO_COMPL", &R::INFO_COMPL)}};
}

// F510 and F560: the same by quantity. The cash basis writes the quantities and rates
// like the amounts and CFOP 0 as "0000"; the accrual basis with their own decimals and
// an empty CFOP.
template <class R>
TLayoutEFD<R> ConsolidacaoPorQuantidadeF(const char* registro, const char* receita, double R::*vl,
                                         bool decimaisProprios) {
    // Picks the format of the four quantity and rate fields in one place. When decimaisProprios is
    // false, dec is ignored and the field is written as any other amount.
    auto quantidade = [decimaisProprios](const char* n, double R::*m, int dec) {
        return decimaisProprios ? Dec<R>(n, m, dec) : Num<R>(n, m);
    };
    // The same 15 positions as by amount, with quantity and rate per unit in place of base and
    // percentage. The flag acts a second time at CFOP: a zero is left empty for F560 and becomes
    // "0000" for F510, while 5102 is written as "5102" in both.
    return {registro,
            {Num(receita, vl), Rotina<R, TVizeCstPis>("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
             Num<R>("VL_DESC_PIS", &R::VL_DESC_PIS), quantidade("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
             quantidade("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), Num<R>("VL_PIS", &R::VL_PIS),
             Rotina<R, TVizeCstCofins>("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
             Num<R>("VL_DESC_COFINS", &R::VL_DESC_COFINS),
             quantidade("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
             quantidade("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), Num<R>("VL_COFINS", &R::VL_COFINS),
             Txt<R>("COD_MOD", &R::COD_MOD),
             decimaisProprios ? IntNulo<R>("CFOP", &R::CFOP, 4) : Int<R>("CFOP", &R::CFOP, 4),
             Txt<R>("COD_CTA", &R::COD_CTA), Txt<R>("INFO_COMPL", &R::INFO_COMPL)}};
}

// One layout per register, each typed by the record it reads. The tables of children refer to
// these members by pointer, so a layout tied to the wrong record type does not compile.
struct TLeiautesF {
    TLayoutEFD<TRegistroF010> F010;
    TLayoutEFD<TRegistroF100> F100;
    TLayoutEFD<TRegistroProcesso> F111;
    TLayoutEFD<TRegistroF120> F120;
    TLayoutEFD<TRegistroProcesso> F129;
    TLayoutEFD<TRegistroF130> F130;
    TLayoutEFD<TRegistroProcesso> F139;
    TLayoutEFD<TRegistroF150> F150;
    TLayoutEFD<TRegistroF200> F200;
    TLayoutEFD<TRegistroF205> F205;
    TLayoutEFD<TRegistroF210> F210;
    TLayoutEFD<TRegistroProcesso> F211;
    TLayoutEFD<TRegistroF500> F500;
    TLayoutEFD<TRegistroProcesso> F509;
    TLayoutEFD<TRegistroF510> F510;
    TLayoutEFD<TRegistroProcesso> F519;
    TLayoutEFD<TRegistroF525> F525;
    TLayoutEFD<TRegistroF550> F550;
    TLayoutEFD<TRegistroProcesso> F559;
    TLayoutEFD<TRegistroF560> F560;
    TLayoutEFD<TRegistroProcesso> F569;
    TLayoutEFD<TRegistroF600> F600;
    TLayoutEFD<TRegistroF700> F700;
    TLayoutEFD<TRegistroF800> F800;
};

// Builds the layouts on the first call and hands out the same constant object from then on. C++
// guarantees that a local static is initialized once even if several threads arrive together. The
// tables hold no data of a particular file, which is why every block can share them.
const TLeiautesF& LeiautesF() {
    static const TLeiautesF l = [] {
        // This inner object hides the static being initialized. Everything up to its return fills
        // the local one, which then becomes the static's value.
        TLeiautesF l;
        // The 14 is the length of a CNPJ, given as the same third argument with which F559 has its
        // process number filled up with zeros.
        l.F010 = {"F010", {Txt("CNPJ", &TRegistroF010::CNPJ, 14)}};
        {
            using R = TRegistroF100;
            // F100 spells out its taxes and does not call ApuracaoF, because its bases and rates
            // go through NumMasc with four decimals and a mask, where ApuracaoF writes bases like
            // amounts. The nature and origin of the credit also come after the taxes here, not
            // before them as in F120.
            l.F100 = {
                "F100",
                {Rotina("IND_OPER", &R::IND_OPER, &EpcIndTpOperacaoReceitaToStr),
                 Txt("COD_PART", &R::COD_PART), Txt("COD_ITEM", &R::COD_ITEM), Dat("DT_OPER", &R::DT_OPER),
                 Num("VL_OPER", &R::VL_OPER), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                 NumMasc("VL_BC_PIS", &R::VL_BC_PIS, 4, "0.0000", false),
                 NumMasc("ALIQ_PIS", &R::ALIQ_PIS, 4, "0.0000", false), Num("VL_PIS", &R::VL_PIS),
                 Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                 NumMasc("VL_BC_COFINS", &R::VL_BC_COFINS, 4, "0.0000", false),
                 NumMasc("ALIQ_COFINS", &R::ALIQ_COFINS, 4, "0.0000", false), Num("VL_COFINS", &R::VL_COFINS),
                 Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                 Rotina("IND_ORIG_CRED", &R::IND_ORIG_CRED, &EpcIndOrigCredToStr),
                 Txt("COD_CTA", &R::COD_CTA), Txt("COD_CCUS", &R::COD_CCUS),
                 Txt("DESC_DOC_OPER", &R::DESC_DOC_OPER)}};
        }
        l.F111 = ProcessoF("F111");
        {
            using R = TRegistroF120;
            // R has to be named in the call, since it cannot be deduced from a braced list of
            // rows. The rows themselves can deduce it, as both members are declared in
            // TRegistroF120.
            l.F120 = BemImobilizadoF<R>("F120", {Num("VL_OPER_DEP", &R::VL_OPER_DEP),
                                                 Num("PARC_OPER_NAO_BC_CRED", &R::PARC_OPER_NAO_BC_CRED)});
        }
        l.F129 = ProcessoF("F129");
        {
            // unlike F120, an empty share without credit when zero
            using R = TRegistroF130;
            l.F130 = BemImobilizadoF<R>("F130", {Txt("MES_OPER_AQUIS", &R::MES_OPER_AQUIS),
                                                 Num("VL_OPER_AQUIS", &R::VL_OPER_AQUIS),
                                                 NumNulo("PARC_OPER_NAO_BC_CRED", &R::PARC_OPER_NAO_BC_CRED),
                                                 Num("VL_BC_CRED", &R::VL_BC_CRED),
                                                 Rotina("IND_NR_PARC", &R::IND_NR_PARC, &EpcIndNrParcToStr)});
        }
        l.F139 = ProcessoF("F139");
        {
            using R = TRegistroF150;
            // The single base serves both taxes, so each tax has only situation, rate and credit,
            // and ApuracaoF with its base per tax does not fit.
            l.F150 = {"F150",
                      {Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                       Num("VL_TOT_EST", &R::VL_TOT_EST), Num("EST_IMP", &R::EST_IMP),
                       Num("VL_BC_EST", &R::VL_BC_EST), Num("VL_BC_MEN_EST", &R::VL_BC_MEN_EST),
                       Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                       Num("VL_CRED_PIS", &R::VL_CRED_PIS),
                       Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                       Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4), Num("VL_CRED_COFINS", &R::VL_CRED_COFINS),
                       Txt("DESC_EST", &R::DESC_EST), Txt("COD_CTA", &R::COD_CTA)}};
        }
        {
            using R = TRegistroF200;
            // Only the first ten fields; the register is completed in two more steps below and
            // ends with 10 + 8 + 3 = 21.
            l.F200 = {"F200",
                      {Txt("IND_OPER", &R::IND_OPER), Txt("UNID_IMOB", &R::UNID_IMOB),
                       Txt("IDENT_EMP", &R::IDENT_EMP), Txt("DESC_UNID_IMOB", &R::DESC_UNID_IMOB),
                       Txt("NUM_CONT", &R::NUM_CONT), Txt("CPF_CNPJ_ADQU", &R::CPF_CNPJ_ADQU),
                       Dat("DT_OPER", &R::DT_OPER), Num("VL_TOT_VEND", &R::VL_TOT_VEND),
                       Num("VL_REC_ACUM", &R::VL_REC_ACUM), Num("VL_TOT_REC", &R::VL_TOT_REC)}};
            // Has to run between the assignment above, which replaces the whole layout, and the
            // insertion below, which adds the fields that follow the taxes.
            ApuracaoF(l.F200.campos);
            l.F200.campos.insert(l.F200.campos.end(),
                                 {Num("PERC_REC_RECEB", &R::PERC_REC_RECEB),
                                  Txt("IND_NAT_EMP", &R::IND_NAT_EMP), Txt("INF_COMP", &R::INF_COMP)});
        }
        {
            using R = TRegistroF205;
            // Five cost fields, then situation, rate and four credit amounts for each tax, 17
            // fields in all. The credits are split into accumulated, deducted before, deducted now
            // and left for later, and each is written as stored.
            l.F205 = {
                "F205",
                {Num("VL_CUS_INC_ACUM_ANT", &R::VL_CUS_INC_ACUM_ANT),
                 Num("VL_CUS_INC_PER_ESC", &R::VL_CUS_INC_PER_ESC),
                 Num("VL_CUS_INC_ACUM", &R::VL_CUS_INC_ACUM),
                 Num("VL_EXC_BC_CUS_INC_ACUM", &R::VL_EXC_BC_CUS_INC_ACUM),
                 Num("VL_BC_CUS_INC", &R::VL_BC_CUS_INC), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                 Dec("ALIQ_PIS", &R::ALIQ_PIS, 4), Num("VL_CRED_PIS_ACUM", &R::VL_CRED_PIS_ACUM),
                 Num("VL_CRED_PIS_DESC_ANT", &R::VL_CRED_PIS_DESC_ANT),
                 Num("VL_CRED_PIS_DESC", &R::VL_CRED_PIS_DESC),
                 Num("VL_CRED_PIS_DESC_FUT", &R::VL_CRED_PIS_DESC_FUT),
                 Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                 Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4), Num("VL_CRED_COFINS_ACUM", &R::VL_CRED_COFINS_ACUM),
                 Num("VL_CRED_COFINS_DESC_ANT", &R::VL_CRED_COFINS_DESC_ANT),
                 Num("VL_CRED_COFINS_DESC", &R::VL_CRED_COFINS_DESC),
                 Num("VL_CRED_COFINS_DESC_FUT", &R::VL_CRED_COFINS_DESC_FUT)}};
        }
        {
            using R = TRegistroF210;
            // Here too one base, VL_BC_CRED, stands for both taxes and comes before them.
            l.F210 = {"F210",
                      {Num("VL_CUS_ORC", &R::VL_CUS_ORC), Num("VL_EXC", &R::VL_EXC),
                       Num("VL_CUS_ORC_AJU", &R::VL_CUS_ORC_AJU), Num("VL_BC_CRED", &R::VL_BC_CRED),
                       Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                       Num("VL_CRED_PIS_UTIL", &R::VL_CRED_PIS_UTIL),
                       Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                       Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                       Num("VL_CRED_COFINS_UTIL", &R::VL_CRED_COFINS_UTIL)}};
        }
        l.F211 = ProcessoF("F211");
        // The register type is deduced from the member pointer, so the code, the field name and
        // the pointer in this call must all speak of the same register.
        l.F500 = ConsolidacaoPorValorF("F500", "VL_REC_CAIXA", &TRegistroF500::VL_REC_CAIXA);
        l.F509 = ProcessoF("F509");
        // The false selects the formats of the cash basis: quantities and rates like amounts, and
        // a zero CFOP as "0000".
        l.F510 = ConsolidacaoPorQuantidadeF("F510", "VL_REC_CAIXA", &TRegistroF510::VL_REC_CAIXA, false);
        l.F519 = ProcessoF("F519");
        {
            using R = TRegistroF525;
            // IND_REC is looked up in kIndRecF525 by its number, so crTituloDeCredito, which is 2,
            // is written as "03".
            l.F525 = {"F525",
                      {Num("VL_REC", &R::VL_REC), Codigos<kIndRecF525>("IND_REC", &R::IND_REC),
                       Txt("CNPJ_CPF", &R::CNPJ_CPF), Txt("NUM_DOC", &R::NUM_DOC),
                       Txt("COD_ITEM", &R::COD_ITEM), Num("VL_REC_DET", &R::VL_REC_DET),
                       Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                       Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                       Txt("INFO_COMPL", &R::INFO_COMPL), Txt("COD_CTA", &R::COD_CTA)}};
        }
        l.F550 = ConsolidacaoPorValorF("F550", "VL_REC_COMP", &TRegistroF550::VL_REC_COMP);
        {
            // the process number filled with zeros to 20, and "none" to a single zero
            using R = TRegistroProcesso;
            // Both widths go beyond what ProcessoF offers, hence the separate layout. A
            // three-digit process number, for instance, gets 17 zeros added to reach 20
            // characters.
            l.F559 = {"F559",
                      {Txt("NUM_PROC", &R::NUM_PROC, 20),
                       Rotina("IND_PROC", &R::IND_PROC, &EpcOrigemProcessoToStr, 1)}};
        }
        // The true selects the decimals of the accrual basis, three for quantities and four for
        // rates, and an empty CFOP when it is zero.
        l.F560 = ConsolidacaoPorQuantidadeF("F560", "VL_REC_COMP", &TRegistroF560::VL_REC_COMP, true);
        l.F569 = ProcessoF("F569");
        {
            using R = TRegistroF600;
            // The base of the withholding has four decimals while the amounts withheld are written
            // as usual. IND_NAT_REC relies on the value 9 lying outside its table of two entries
            // to come out empty.
            l.F600 = {"F600",
                      {Codigos<kIndNatRetF600>("IND_NAT_RET", &R::IND_NAT_RET), Dat("DT_RET", &R::DT_RET),
                       Dec("VL_BC_RET", &R::VL_BC_RET, 4), Num("VL_RET", &R::VL_RET),
                       Txt("COD_REC", &R::COD_REC), Codigos<kIndNatRecF600>("IND_NAT_REC", &R::IND_NAT_REC),
                       Txt("CNPJ", &R::CNPJ), Num("VL_RET_PIS", &R::VL_RET_PIS),
                       Num("VL_RET_COFINS", &R::VL_RET_COFINS), Txt("IND_DEC", &R::IND_DEC)}};
        }
        {
            using R = TRegistroF700;
            // Origin and nature are both looked up by position: indContribSTZFM, which is 2, gives
            // "03", and indAcumulativa, which is 1, gives "1".
            l.F700 = {"F700",
                      {Codigos<kIndOriDedF700>("IND_ORI_DED", &R::IND_ORI_DED),
                       Codigos<kIndNatDedF700>("IND_NAT_DED", &R::IND_NAT_DED),
                       Num("VL_DED_PIS", &R::VL_DED_PIS), Num("VL_DED_COFINS", &R::VL_DED_COFINS),
                       Num("VL_BC_OPER", &R::VL_BC_OPER), Txt("CNPJ", &R::CNPJ),
                       Txt("INF_COMP", &R::INF_COMP)}};
        }
        {
            using R = TRegistroF800;
            // COD_CRED goes through the table of 26 codes; the nature of the event and the period
            // of the credit are text that the caller supplies ready to write.
            l.F800 = {"F800",
                      {Txt("IND_NAT_EVEN", &R::IND_NAT_EVEN), Dat("DT_EVEN", &R::DT_EVEN),
                       Txt("CNPJ_SUCED", &R::CNPJ_SUCED), Txt("PA_CONT_CRED", &R::PA_CONT_CRED),
                       Codigos<kCodCredF800>("COD_CRED", &R::COD_CRED), Num("VL_CRED_PIS", &R::VL_CRED_PIS),
                       Num("VL_CRED_COFINS", &R::VL_CRED_COFINS), Num("PER_CRED_CIS", &R::PER_CRED_CIS)}};
        }
        return l;
    }();
    return l;
}

} // namespace

// Starts the block afresh. Assigning the new objects destroys the old ones with everything below
// them, so pointers or references a caller kept into the former tree are no longer valid. The
// counters must be cleared as well, because the writer only increments them and the totals of one
// file would otherwise run into the next.
void TBloco_F::CriaRegistros() {
    FRegistroF001 = std::make_unique<TRegistroF001>();
    FRegistroF990 = std::make_unique<TRegistroF990>();
    for (int* c :
         {&RegistroF010Count, &RegistroF100Count, &RegistroF111Count, &RegistroF120Count, &RegistroF129Count,
          &RegistroF130Count, &RegistroF139Count, &RegistroF150Count, &RegistroF200Count, &RegistroF205Count,
          &RegistroF210Count, &RegistroF211Count, &RegistroF500Count, &RegistroF509Count, &RegistroF510Count,
          &RegistroF519Count, &RegistroF525Count, &RegistroF550Count, &RegistroF559Count, &RegistroF560Count,
          &RegistroF569Count, &RegistroF600Count, &RegistroF700Count, &RegistroF800Count})
        *c = 0;
}

// Tells whether F205 is written. Without a block 0 to ask, the answer is yes; with one, it is no
// only for codEscrOpIncCumulativo. The block 0 pointer is tested first, so the regime is read only
// when there is one.
bool TBloco_F::ComCustoIncorrido() const {
    return !Bloco_0 || Bloco_0->Registro0001()->Registro0110.COD_INC_TRIB != codEscrOpIncCumulativo;
}

// Writes the opening register and everything below it. The tables of children that follow are
// constants passed to one another as template arguments, so each must be complete before the table
// that names it. The order inside a table is the order in the file, and a register's children are
// written right after it, before its next sibling.
void TBloco_F::WriteRegistroF001() {
    LeContexto();
    // The movement indicator follows what the block holds, whatever the caller set.
    FRegistroF001->IND_MOV = FRegistroF001->RegistroF010.Count() > 0 ? imComDados : imSemDados;
    using B = TBloco_F;
    using L = TLeiautesF;
    using P = TPasseioLeiaute<B, L>;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroF100, 1> kF100{
        Filho<&TRegistroF100::RegistroF111, &L::F111, &B::RegistroF111Count>()};
    // Ties a list of the record, the layout of its elements and the counter to raise into one
    // entry. All three must name the same register, or its lines would be counted under another
    // code.
    static constexpr TFilhosLeiaute<B, L, TRegistroF120, 1> kF120{
        Filho<&TRegistroF120::RegistroF129, &L::F129, &B::RegistroF129Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroF130, 1> kF130{
        Filho<&TRegistroF130::RegistroF139, &L::F139, &B::RegistroF139Count>()};
    // The costs incurred (F205) only outside the cumulative regime.
    static constexpr TFilhosLeiaute<B, L, TRegistroF200, 3> kF200{
        {{[](const P& p, TRegistroF200& r) {
             // Leaves before both the writing and the counting, so that under the cumulative
             // regime the F205 total stays at zero and agrees with the lines of the file.
             if (!p.Bloco().ComCustoIncorrido()) return;
             // F205 is a single record and not a list, so it cannot use Filho and is written by
             // hand with the same layout tables and line counter as the rest.
             p.Bloco().EscreveRegistro(p.Leiautes().F205, r.RegistroF205, p.QtdLin());
             // Filho is given a counter for its list; here the count has to be raised explicitly,
             // once for each F200.
             ++p.Bloco().RegistroF205Count;
         }},
         Filho<&TRegistroF200::RegistroF210, &L::F210, &B::RegistroF210Count>(),
         Filho<&TRegistroF200::RegistroF211, &L::F211, &B::RegistroF211Count>()}};
    // The processes of F500 hang below it, so when the period rules out F500 its F509 registers
    // are not reached either.
    static constexpr TFilhosLeiaute<B, L, TRegistroF500, 1> kF500{
        Filho<&TRegistroF500::RegistroF509, &L::F509, &B::RegistroF509Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroF510, 1> kF510{
        Filho<&TRegistroF510::RegistroF519, &L::F519, &B::RegistroF519Count>()};
    // The F559 layout with its fixed widths comes in through &L::F559; the record type is the same
    // as for the other process registers.
    static constexpr TFilhosLeiaute<B, L, TRegistroF550, 1> kF550{
        Filho<&TRegistroF550::RegistroF559, &L::F559, &B::RegistroF559Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroF560, 1> kF560{
        Filho<&TRegistroF560::RegistroF569, &L::F569, &B::RegistroF569Count>()};
    // The thirteen kinds of register below an establishment, in file order. The number in the type
    // has to be kept in step with the entries. An entry made with FilhoSe depends on its
    // condition: for a period starting in 2011 the lists of F500, F510, F525 and F550 are passed
    // over even if filled, and their counters stay at zero.
    static constexpr TFilhosLeiaute<B, L, TRegistroF010, 13> kF010{
        Filho<&TRegistroF010::RegistroF100, &L::F100, &B::RegistroF100Count, kF100>(),
        Filho<&TRegistroF010::RegistroF120, &L::F120, &B::RegistroF120Count, kF120>(),
        Filho<&TRegistroF010::RegistroF130, &L::F130, &B::RegistroF130Count, kF130>(),
        Filho<&TRegistroF010::RegistroF150, &L::F150, &B::RegistroF150Count>(),
        Filho<&TRegistroF010::RegistroF200, &L::F200, &B::RegistroF200Count, kF200>(),
        FilhoSe<ComReceitasPresumido, &TRegistroF010::RegistroF500, &L::F500, &B::RegistroF500Count, kF500>(),
        FilhoSe<ComReceitasPresumido, &TRegistroF010::RegistroF510, &L::F510, &B::RegistroF510Count, kF510>(),
        FilhoSe<ComReceitasPresumido, &TRegistroF010::RegistroF525, &L::F525, &B::RegistroF525Count>(),
        FilhoSe<ComReceitasPresumido, &TRegistroF010::RegistroF550, &L::F550, &B::RegistroF550Count, kF550>(),
        Filho<&TRegistroF010::RegistroF560, &L::F560, &B::RegistroF560Count, kF560>(),
        Filho<&TRegistroF010::RegistroF600, &L::F600, &B::RegistroF600Count>(),
        Filho<&TRegistroF010::RegistroF700, &L::F700, &B::RegistroF700Count>(),
        Filho<&TRegistroF010::RegistroF800, &L::F800, &B::RegistroF800Count>()};
    // Run for each F010 through FilhoConferido. It has no captures because it serves as a template
    // argument, so the block and the record reach it as parameters.
    static constexpr auto conferirF010 = [](B& b, const TRegistroF010& e) {
        // Examines the CNPJ as the caller stored it, not the text the layout makes of it, and
        // hands the same value over for the %s of the message.
        b.Check(CNPJValido(e.CNPJ),
                QStringLiteral("(F-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
    };
    // The root of the walk: from F001 to the establishments, and through kF010 to all the rest.
    static constexpr TFilhosLeiaute<B, L, TRegistroF001, 1> kF001{
        FilhoConferido<conferirF010, &TRegistroF001::RegistroF010, &L::F010, &B::RegistroF010Count, kF010>()};
    TRegistroF001& r = *FRegistroF001;
    // A reference, not a copy: the walk raises the same counter that WriteRegistroF990 later
    // reads.
    int& qtd = QtdLin();
    EscreveAbertura(QStringLiteral("F001"), r);
    // The indicator was set from the number of F010 registers, so a block without establishments
    // has no registers written between F001 and F990.
    if (r.IND_MOV == imComDados) P(*this, *this, LeiautesF(), qtd).Filhos(r, kF001);
    // Stands outside the condition, so the count goes up by one here for a block without data as
    // well.
    ++qtd;
}

// Has to come after WriteRegistroF001, because the line count it passes on is complete only then.
void TBloco_F::WriteRegistroF990() {
    EscreveFechamento(QStringLiteral("F990"), QtdLin());
}

// Pairs each register code with its counter for the totals of register 9900. The counters are read
// from this block at the time of the call, so it gives the final numbers only after the block is
// written. A register that was left out, such as F205 under the cumulative regime, stands here
// with zero.
TEntradas9900 TBloco_F::Entradas() const {
    using B = TBloco_F;
    return EntradasDe<B>(
        *this,
        {{"F010", &B::RegistroF010Count}, {"F100", &B::RegistroF100Count}, {"F111", &B::RegistroF111Count},
         {"F120", &B::RegistroF120Count}, {"F129", &B::RegistroF129Count}, {"F130", &B::RegistroF130Count},
         {"F139", &B::RegistroF139Count}, {"F150", &B::RegistroF150Count}, {"F200", &B::RegistroF200Count},
         {"F205", &B::RegistroF205Count}, {"F210", &B::RegistroF210Count}, {"F211", &B::RegistroF211Count},
         {"F500", &B::RegistroF500Count}, {"F509", &B::RegistroF509Count}, {"F510", &B::RegistroF510Count},
         {"F519", &B::RegistroF519Count}, {"F525", &B::RegistroF525Count}, {"F550", &B::RegistroF550Count},
         {"F559", &B::RegistroF559Count}, {"F560", &B::RegistroF560Count}, {"F569", &B::RegistroF569Count},
         {"F600", &B::RegistroF600Count}, {"F700", &B::RegistroF700Count}, {"F800", &B::RegistroF800Count}});
}

// Lists the field names of the block's registers from the layouts alone, without reading any
// record. The default context stands in for that of a file, and no condition is applied: F205 and
// the registers that depend on the period are listed too. F001 and F990 are absent, as they have
// no layout here.
sped::TNomesCampos TBloco_F::CamposDosRegistros() {
    const TLeiautesF& l = LeiautesF();
    return sped::NomesDosLeiautes(TContextoEFD(), l.F010, l.F100, l.F111, l.F120, l.F129, l.F130, l.F139,
                                  l.F150, l.F200, l.F205, l.F210, l.F211, l.F500, l.F509, l.F510, l.F519,
                                  l.F525, l.F550, l.F559, l.F560, l.F569, l.F600, l.F700, l.F800);
}

} // namespace qelt::sped::contribuicoes
