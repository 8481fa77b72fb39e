/*
 * Turns the record tree of block M into text lines. WriteRegistroM001 drives the work: the
 * opening, then the PIS half and the COFINS half in the same sequence, through three shared
 * templates for credits, contribution and revenues. Each template receives its records, the
 * matching layouts and references to the counters, and reaches differently named children through
 * overloaded functions. Only the contribution rows depend on block 0, which gives the layout
 * version and the kind of company. Lines raise the total in M990, and those below the opening also
 * the counter of their register, which Entradas hands out.
 */
#include "sped/contribuicoes/EPCBloco_M_Class.h"

#include "platform/Exception.h"
#include "sped/contribuicoes/EPCBloco_0_Class.h"

namespace qelt::sped::contribuicoes {

namespace {

// The adjustment codes of the Guia's table 4.3.8, the last three those of the contribution
// on gross revenue.
constexpr std::array<const char*, 9> kCodAjM = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};
// Serves both IND_CRED_ORI and IND_DESC_CRED, whose enumerations have two values each.
constexpr std::array<const char*, 2> kZeroUmM = {"0", "1"};
// One entry per value of TVizeNatCredDesc, in its order: ncdPresAgroindustria, value 3, gives
// "04".
const std::array<const char*, 4> kNatCredDescM{"01", "02", "03", "04"};

// Rows of the registers whose PIS and COFINS forms have the same field names.

// The fields sit in a base of R: the rows name R, to which their member pointers convert.
template <class R> TLayoutEFD<R> LeiauteAjusteM(const char* reg) { // M110 M220 M510 M620
    // R is spelled out in each row because &R::VL_AJ has the type of a pointer to a member of
    // TAjusteM: left to deduction, the rows would be for TAjusteM and not for R.
    return {reg,
            {Rotina<R, TVizeIndAJ>("IND_AJ", &R::IND_AJ, &EpcIndAJToStr), Num<R>("VL_AJ", &R::VL_AJ),
             Codigos<kCodAjM, R, TVizeCodAj>("COD_AJ", &R::COD_AJ), Txt<R>("NUM_DOC", &R::NUM_DOC),
             Txt<R>("DESCR_AJ", &R::DESCR_AJ), Dat<R>("DT_REF", &R::DT_REF)}};
}

template <class R, class Cst>
TLayoutEFD<R> LeiauteDetalheAjusteM(const char* reg, const char* cst, Cst R::*m, QString (*rotina)(Cst)) {
    // R and Cst are deduced from the member pointer passed in, which is how one template serves
    // CST_PIS and CST_COFINS. The caller gives the field's name, its pointer and its conversion,
    // and the three have to belong to the same tax.
    return {reg,
            {Num("DET_VALOR_AJ", &R::DET_VALOR_AJ), Rotina(cst, m, rotina),
             Num("DET_BC_CRED", &R::DET_BC_CRED, 3), Num("DET_ALIQ", &R::DET_ALIQ, 4, 8),
             Dat("DT_OPER_AJ", &R::DT_OPER_AJ), Txt("DESC_AJ", &R::DESC_AJ), Txt("COD_CTA", &R::COD_CTA),
             Txt("INFO_COMPL", &R::INFO_COMPL)}};
}

template <class R> TLayoutEFD<R> LeiauteTotalM(const char* reg) { // M200 M600
    return {reg,
            {Num<R>("VL_TOT_CONT_NC_PER", &R::VL_TOT_CONT_NC_PER),
             Num<R>("VL_TOT_CRED_DESC", &R::VL_TOT_CRED_DESC),
             Num<R>("VL_TOT_CRED_DESC_ANT", &R::VL_TOT_CRED_DESC_ANT),
             Num<R>("VL_TOT_CONT_NC_DEV", &R::VL_TOT_CONT_NC_DEV), Num<R>("VL_RET_NC", &R::VL_RET_NC),
             Num<R>("VL_OUT_DED_NC", &R::VL_OUT_DED_NC), Num<R>("VL_CONT_NC_REC", &R::VL_CONT_NC_REC),
             Num<R>("VL_TOT_CONT_CUM_PER", &R::VL_TOT_CONT_CUM_PER), Num<R>("VL_RET_CUM", &R::VL_RET_CUM),
             Num<R>("VL_OUT_DED_CUM", &R::VL_OUT_DED_CUM), Num<R>("VL_CONT_CUM_REC", &R::VL_CONT_CUM_REC),
             Num<R>("VL_TOT_CONT_REC", &R::VL_TOT_CONT_REC)}};
}

template <class R, class Cst>
TLayoutEFD<R> LeiauteReceitaSemContribuicaoM(const char* reg, const char* cst, Cst R::*m,
                                             QString (*rotina)(Cst)) { // M400 M800
    // Only the CST field differs between the two registers, so it comes in as parameters; the
    // other three fields have the same names in both classes.
    return {reg,
            {Rotina(cst, m, rotina), Num("VL_TOT_REC", &R::VL_TOT_REC), Txt("COD_CTA", &R::COD_CTA),
             Txt("DESC_COMPL", &R::DESC_COMPL)}};
}

// No template is needed: M205 and M605 are one class, and only the register name differs. The same
// holds for the next five builders.
TLayoutEFD<TRegistroM205> LeiauteDebitoM(const char* reg) {
    using R = TRegistroM205;
    return {reg,
            {Txt("NUM_CAMPO", &R::NUM_CAMPO, 2), Txt("COD_REC", &R::COD_REC, 6),
             Num("VL_DEBITO", &R::VL_DEBITO)}};
}

TLayoutEFD<TRegistroM211> LeiauteCooperativaM(const char* reg) {
    using R = TRegistroM211;
    return {reg,
            {Rotina("IND_TIP_COOP", &R::IND_TIP_COOP, &EpcIndTipCoopToStr),
             Num("VL_BC_CONT_ANT_EXC_COOP", &R::VL_BC_CONT_ANT_EXC_COOP),
             Num("VL_EXC_COOP_GER", &R::VL_EXC_COOP_GER), Num("VL_EXC_ESP_COOP", &R::VL_EXC_ESP_COOP),
             Num("VL_BC_CONT", &R::VL_BC_CONT)}};
}

TLayoutEFD<TRegistroM215> LeiauteAjusteBaseM(const char* reg) {
    using R = TRegistroM215;
    return {reg,
            {Rotina("IND_AJ_BC", &R::IND_AJ_BC, &EpcIndAJToStr), Num("VL_AJ_BC", &R::VL_AJ_BC),
             Rotina("COD_AJ_BC", &R::COD_AJ_BC, &EpcCodAjBaseCalcContribToStr), Txt("NUM_DOC", &R::NUM_DOC),
             Txt("DESCR_AJ_BC", &R::DESCR_AJ_BC), Dat("DT_REF", &R::DT_REF), Txt("COD_CTA", &R::COD_CTA),
             Txt("CNPJ", &R::CNPJ), Txt("INFO_COMPL", &R::INFO_COMPL)}};
}

TLayoutEFD<TRegistroM230> LeiauteDiferidoM(const char* reg) {
    using R = TRegistroM230;
    return {reg,
            {Txt("CNPJ", &R::CNPJ), Num("VL_VEND", &R::VL_VEND), Num("VL_NAO_RECEB", &R::VL_NAO_RECEB),
             Num("VL_CONT_DIF", &R::VL_CONT_DIF), Num("VL_CRED_DIF", &R::VL_CRED_DIF),
             Txt("COD_CRED", &R::COD_CRED)}};
}

TLayoutEFD<TRegistroM300> LeiauteDiferidoAnteriorM(const char* reg) {
    using R = TRegistroM300;
    return {reg,
            {Rotina("COD_CONT", &R::COD_CONT, &EpcCodContToStr),
             Num("VL_CONT_APUR_DIFER", &R::VL_CONT_APUR_DIFER),
             Codigos<kNatCredDescM>("NAT_CRED_DESC", &R::NAT_CRED_DESC),
             Num("VL_CRED_DESC_DIFER", &R::VL_CRED_DESC_DIFER),
             Num("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT), Txt("PER_APUR", &R::PER_APUR),
             Dat("DT_RECEB", &R::DT_RECEB)}};
}

TLayoutEFD<TRegistroM410> LeiauteDetalheReceitaM(const char* reg) {
    using R = TRegistroM410;
    return {reg,
            {Txt("NAT_REC", &R::NAT_REC), Num("VL_REC", &R::VL_REC), Txt("COD_CTA", &R::COD_CTA),
             Txt("DESC_COMPL", &R::DESC_COMPL)}};
}

// M210 and M610 before layout version 3.1.0: without the base adjustments, the fourth to
// sixth fields of the later form.
template <class R> TLayoutEFD<R> FormaAte2018M(TLayoutEFD<R> l) {
    // The layout came in by value, so the caller's later form stays whole. Positions 3, 4 and 5
    // go, the end of the range being exclusive: of the 15 fields of M210, 12 stay, and ALIQ_PIS
    // moves from position 6 to 3. Positions count from COD_CONT at 0, so a change among the first
    // six fields of M210 or M610 has to be carried over here.
    l.campos.erase(l.campos.begin() + 3, l.campos.begin() + 6);
    return l;
}

// The children of the twin registers, under either name.
const TRegistroM105List& DetalhesM(const TRegistroM100& r) {
    return r.RegistroM105;
}
// Argument-dependent lookup does not see into an unnamed namespace, so the templates below find
// only the overloads declared before them. One for a new register therefore has to stand above the
// templates that call it.
const TRegistroM505List& DetalhesM(const TRegistroM500& r) {
    return r.RegistroM505;
}
const TRegistroM110List& AjustesM(const TRegistroM100& r) {
    return r.RegistroM110;
}
const TRegistroM510List& AjustesM(const TRegistroM500& r) {
    return r.RegistroM510;
}
const TRegistroM115List& DetalhesM(const TRegistroM110& r) {
    return r.RegistroM115;
}
const TRegistroM515List& DetalhesM(const TRegistroM510& r) {
    return r.RegistroM515;
}
// Returns the same list type as the M110 overload, M225 being M115 under another name; the
// parent's type alone selects the function.
const TRegistroM225List& DetalhesM(const TRegistroM220& r) {
    return r.RegistroM225;
}
const TRegistroM625List& DetalhesM(const TRegistroM620& r) {
    return r.RegistroM625;
}
const TRegistroM410List& DetalhesM(const TRegistroM400& r) {
    return r.RegistroM410;
}
const TRegistroM810List& DetalhesM(const TRegistroM800& r) {
    return r.RegistroM810;
}
const TRegistroM205List& DebitosM(const TRegistroM200& r) {
    return r.RegistroM205;
}
const TRegistroM605List& DebitosM(const TRegistroM600& r) {
    return r.RegistroM605;
}
const TRegistroM210List& ContribuicoesM(const TRegistroM200& r) {
    return r.RegistroM210;
}
const TRegistroM610List& ContribuicoesM(const TRegistroM600& r) {
    return r.RegistroM610;
}
const TRegistroM211& CooperativaM(const TRegistroM210& r) {
    return r.RegistroM211;
}
const TRegistroM611& CooperativaM(const TRegistroM610& r) {
    return r.RegistroM611;
}
const TRegistroM215List& AjustesBaseM(const TRegistroM210& r) {
    return r.RegistroM215;
}
const TRegistroM615List& AjustesBaseM(const TRegistroM610& r) {
    return r.RegistroM615;
}
// AjustesM also exists for the credits M100 and M500: the name stands for the adjustment list of
// whichever record is given.
const TRegistroM220List& AjustesM(const TRegistroM210& r) {
    return r.RegistroM220;
}
const TRegistroM620List& AjustesM(const TRegistroM610& r) {
    return r.RegistroM620;
}
const TRegistroM230List& DiferidosM(const TRegistroM210& r) {
    return r.RegistroM230;
}
const TRegistroM630List& DiferidosM(const TRegistroM610& r) {
    return r.RegistroM630;
}

// The member names are common to both taxes, so EscreveCreditos can use l.detalhe without knowing
// whether it is M105 or M505.
template <class Cred, class Det, class Aj, class AjDet> struct TCreditosM {
    TLayoutEFD<Cred> credito;
    TLayoutEFD<Det> detalhe;
    TLayoutEFD<Aj> ajuste;
    TLayoutEFD<AjDet> detalheAjuste;
};
// References, so that the increments land in the counters of the block. The object is filled by
// position: the counters have to be given in this order, and a swap would compile, since they are
// all int.
struct TContadoresCreditosM {
    int &credito, &detalhe, &ajuste, &detalheAjuste;
};

template <class Tot, class Contrib, class Aj, class AjDet> struct TContribuicaoM {
    TLayoutEFD<Tot> total;
    TLayoutEFD<TRegistroM205> debito;
    // Two forms of the same record class; EscreveContribuicao picks one for each row by the layout
    // version.
    TLayoutEFD<Contrib> ate2018, desde2019;
    TLayoutEFD<TRegistroM211> cooperativa;
    TLayoutEFD<TRegistroM215> ajusteBase;
    TLayoutEFD<Aj> ajuste;
    TLayoutEFD<AjDet> detalheAjuste;
    TLayoutEFD<TRegistroM230> diferido;
};
// A const object of this type still lets its counters be raised, because constness does not reach
// through a reference member. The writers rely on this, as they take the bundle by const
// reference.
struct TContadoresContribuicaoM {
    int &total, &debito, &contribuicao, &cooperativa, &ajusteBase, &ajuste, &detalheAjuste, &diferido;
};

// M300 and M700 have the same type here, as have M410 and M810; they stay separate members because
// each layout carries its register name.
struct TLeiautesM {
    TCreditosM<TRegistroM100, TRegistroM105, TRegistroM110, TRegistroM115> creditosPis;
    TContribuicaoM<TRegistroM200, TRegistroM210, TRegistroM220, TRegistroM225> contribuicaoPis;
    TLayoutEFD<TRegistroM300> M300;
    TLayoutEFD<TRegistroM350> M350;
    TLayoutEFD<TRegistroM400> M400;
    TLayoutEFD<TRegistroM410> M410;
    TCreditosM<TRegistroM500, TRegistroM505, TRegistroM510, TRegistroM515> creditosCofins;
    TContribuicaoM<TRegistroM600, TRegistroM610, TRegistroM620, TRegistroM625> contribuicaoCofins;
    TLayoutEFD<TRegistroM700> M700;
    TLayoutEFD<TRegistroM800> M800;
    TLayoutEFD<TRegistroM810> M810;
};

// Built on the first call and then shared by all objects; the static is initialized once, even
// with several threads. The lambda lets the structure be filled step by step and still be const.
const TLeiautesM& LeiautesM() {
    static const TLeiautesM l = [] {
        TLeiautesM l;
        {
            using R = TRegistroM100;
            // The rows follow the order of the fields in the line, so a row moved here moves a
            // column in the file. The QVariant fields go through VarNum or Var and the double
            // fields through Num, as the member types require.
            l.creditosPis.credito = {
                "M100",
                {Txt("COD_CRED", &R::COD_CRED), Codigos<kZeroUmM>("IND_CRED_ORI", &R::IND_CRED_ORI),
                 VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                 VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 2, 3), Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
                 Num("VL_CRED", &R::VL_CRED), Num("VL_AJUS_ACRES", &R::VL_AJUS_ACRES),
                 Num("VL_AJUS_REDUC", &R::VL_AJUS_REDUC), Num("VL_CRED_DIF", &R::VL_CRED_DIF),
                 Num("VL_CRED_DISP", &R::VL_CRED_DISP), Codigos<kZeroUmM>("IND_DESC_CRED", &R::IND_DESC_CRED),
                 VarNum("VL_CRED_DESC", &R::VL_CRED_DESC, 2), Num("SLD_CRED", &R::SLD_CRED)}};
        }
        {
            using R = TRegistroM105;
            l.creditosPis.detalhe = {
                "M105",
                {Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                 Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                 VarNum("VL_BC_PIS_TOT", &R::VL_BC_PIS_TOT, 2), VarNum("VL_BC_PIS_CUM", &R::VL_BC_PIS_CUM, 2),
                 VarNum("VL_BC_PIS_NC", &R::VL_BC_PIS_NC, 2), VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2),
                 Var("QUANT_BC_PIS_TOT", &R::QUANT_BC_PIS_TOT, 3), Var("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
                 Txt("DESC_CRED", &R::DESC_CRED)}};
        }
        l.creditosPis.ajuste = LeiauteAjusteM<TRegistroM110>("M110");
        l.creditosPis.detalheAjuste =
            LeiauteDetalheAjusteM("M115", "CST_PIS", &TRegistroM115::CST_PIS, &EpcCstPisToStr);

        l.contribuicaoPis.total = LeiauteTotalM<TRegistroM200>("M200");
        l.contribuicaoPis.debito = LeiauteDebitoM("M205");
        {
            using R = TRegistroM210;
            l.contribuicaoPis.desde2019 = {
                "M210",
                {Rotina("COD_CONT", &R::COD_CONT, &EpcCodContToStr), Num("VL_REC_BRT", &R::VL_REC_BRT),
                 Num("VL_BC_CONT", &R::VL_BC_CONT), Num("VL_AJUS_ACRES_BC_PIS", &R::VL_AJUS_ACRES_BC_PIS),
                 Num("VL_AJUS_REDUC_BC_PIS", &R::VL_AJUS_REDUC_BC_PIS),
                 Num("VL_BC_CONT_AJUS", &R::VL_BC_CONT_AJUS), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                 Var("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3), Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
                 Num("VL_CONT_APUR", &R::VL_CONT_APUR), Num("VL_AJUS_ACRES", &R::VL_AJUS_ACRES),
                 Num("VL_AJUS_REDUC", &R::VL_AJUS_REDUC), VarNum("VL_CONT_DIFER", &R::VL_CONT_DIFER, 2),
                 VarNum("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT, 2), Num("VL_CONT_PER", &R::VL_CONT_PER)}};
            // Derived only after desde2019 is complete, since it starts as a copy of it.
            l.contribuicaoPis.ate2018 = FormaAte2018M(l.contribuicaoPis.desde2019);
        }
        l.contribuicaoPis.cooperativa = LeiauteCooperativaM("M211");
        l.contribuicaoPis.ajusteBase = LeiauteAjusteBaseM("M215");
        l.contribuicaoPis.ajuste = LeiauteAjusteM<TRegistroM220>("M220");
        l.contribuicaoPis.detalheAjuste =
            LeiauteDetalheAjusteM("M225", "CST_PIS", &TRegistroM225::CST_PIS, &EpcCstPisToStr);
        l.contribuicaoPis.diferido = LeiauteDiferidoM("M230");
        l.M300 = LeiauteDiferidoAnteriorM("M300");
        {
            using R = TRegistroM350;
            l.M350 = {"M350",
                      {Num("VL_TOT_FOL", &R::VL_TOT_FOL), Num("VL_EXC_BC", &R::VL_EXC_BC),
                       Num("VL_TOT_BC", &R::VL_TOT_BC), Num("ALIQ_PIS_FOL", &R::ALIQ_PIS_FOL),
                       Num("VL_TOT_CONT_FOL", &R::VL_TOT_CONT_FOL)}};
        }
        l.M400 = LeiauteReceitaSemContribuicaoM("M400", "CST_PIS", &TRegistroM400::CST_PIS, &EpcCstPisToStr);
        l.M410 = LeiauteDetalheReceitaM("M410");

        {
            using R = TRegistroM500;
            l.creditosCofins.credito = {
                "M500",
                {Txt("COD_CRED", &R::COD_CRED), Codigos<kZeroUmM>("IND_CRED_ORI", &R::IND_CRED_ORI),
                 VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                 VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 2, 3),
                 Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), Num("VL_CRED", &R::VL_CRED),
                 Num("VL_AJUS_ACRES", &R::VL_AJUS_ACRES), Num("VL_AJUS_REDUC", &R::VL_AJUS_REDUC),
                 Num("VL_CRED_DIFER", &R::VL_CRED_DIFER), Num("VL_CRED_DISP", &R::VL_CRED_DISP),
                 Codigos<kZeroUmM>("IND_DESC_CRED", &R::IND_DESC_CRED),
                 VarNum("VL_CRED_DESC", &R::VL_CRED_DESC, 2), Num("SLD_CRED", &R::SLD_CRED)}};
        }
        {
            using R = TRegistroM505;
            l.creditosCofins.detalhe = {"M505",
                                        {Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                                         Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                                         VarNum("VL_BC_COFINS_TOT", &R::VL_BC_COFINS_TOT, 2),
                                         VarNum("VL_BC_COFINS_CUM", &R::VL_BC_COFINS_CUM, 2),
                                         VarNum("VL_BC_COFINS_NC", &R::VL_BC_COFINS_NC, 2),
                                         VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2),
                                         Var("QUANT_BC_COFINS_TOT", &R::QUANT_BC_COFINS_TOT, 3),
                                         Var("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                                         Txt("DESC_CRED", &R::DESC_CRED)}};
        }
        l.creditosCofins.ajuste = LeiauteAjusteM<TRegistroM510>("M510");
        l.creditosCofins.detalheAjuste =
            LeiauteDetalheAjusteM("M515", "CST_COFINS", &TRegistroM515::CST_COFINS, &EpcCstCofinsToStr);

        l.contribuicaoCofins.total = LeiauteTotalM<TRegistroM600>("M600");
        l.contribuicaoCofins.debito = LeiauteDebitoM("M605");
        {
            using R = TRegistroM610;
            // Keeps the three base adjustments at positions 3 to 5, as M210 does, because
            // FormaAte2018M removes them by position for both taxes.
            l.contribuicaoCofins.desde2019 = {
                "M610",
                {Rotina("COD_CONT", &R::COD_CONT, &EpcCodContToStr), Num("VL_REC_BRT", &R::VL_REC_BRT),
                 Num("VL_BC_CONT", &R::VL_BC_CONT),
                 Num("VL_AJUS_ACRES_BC_COFINS", &R::VL_AJUS_ACRES_BC_COFINS),
                 Num("VL_AJUS_REDUC_BC_COFINS", &R::VL_AJUS_REDUC_BC_COFINS),
                 Num("VL_BC_CONT_AJUS", &R::VL_BC_CONT_AJUS), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                 Var("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                 Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), Num("VL_CONT_APUR", &R::VL_CONT_APUR),
                 Num("VL_AJUS_ACRES", &R::VL_AJUS_ACRES), Num("VL_AJUS_REDUC", &R::VL_AJUS_REDUC),
                 VarNum("VL_CONT_DIFER", &R::VL_CONT_DIFER, 2),
                 VarNum("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT, 2), Num("VL_CONT_PER", &R::VL_CONT_PER)}};
            l.contribuicaoCofins.ate2018 = FormaAte2018M(l.contribuicaoCofins.desde2019);
        }
        l.contribuicaoCofins.cooperativa = LeiauteCooperativaM("M611");
        l.contribuicaoCofins.ajusteBase = LeiauteAjusteBaseM("M615");
        l.contribuicaoCofins.ajuste = LeiauteAjusteM<TRegistroM620>("M620");
        l.contribuicaoCofins.detalheAjuste =
            LeiauteDetalheAjusteM("M625", "CST_COFINS", &TRegistroM625::CST_COFINS, &EpcCstCofinsToStr);
        l.contribuicaoCofins.diferido = LeiauteDiferidoM("M630");
        l.M700 = LeiauteDiferidoAnteriorM("M700");
        l.M800 = LeiauteReceitaSemContribuicaoM("M800", "CST_COFINS", &TRegistroM800::CST_COFINS,
                                                &EpcCstCofinsToStr);
        l.M810 = LeiauteDetalheReceitaM("M810");
        return l;
    }();
    return l;
}

} // namespace

// Fresh objects replace the old tree, which unique_ptr deletes, so pointers into it are dead after
// this call. The line total starts again at 0 because it lives in the new M990; the counters live
// in the block and have to be reset one by one. A new register needs its counter in this list, or
// a second use of the block would start from the old value.
void TBloco_M::CriaRegistros() {
    FRegistroM001 = std::make_unique<TRegistroM001>();
    FRegistroM990 = std::make_unique<TRegistroM990>();
    for (int* c :
         {&RegistroM100Count, &RegistroM105Count, &RegistroM110Count, &RegistroM115Count, &RegistroM200Count,
          &RegistroM205Count, &RegistroM210Count, &RegistroM211Count, &RegistroM215Count, &RegistroM220Count,
          &RegistroM225Count, &RegistroM230Count, &RegistroM300Count, &RegistroM350Count, &RegistroM400Count,
          &RegistroM410Count, &RegistroM500Count, &RegistroM505Count, &RegistroM510Count, &RegistroM515Count,
          &RegistroM600Count, &RegistroM605Count, &RegistroM610Count, &RegistroM611Count, &RegistroM615Count,
          &RegistroM620Count, &RegistroM625Count, &RegistroM630Count, &RegistroM700Count, &RegistroM800Count,
          &RegistroM810Count})
        *c = 0;
}

// Called from inside the loop over the contribution rows and not ahead of it, so a block without
// M210 and M610 can be written without block 0.
const TRegistro0000& TBloco_M::Registro0000() const {
    if (!Bloco_0)
        throw qelt::Exception(
            QStringLiteral("O bloco M precisa do bloco 0 (Bloco_0) para escrever os registros M210 e M610!"));
    return *Bloco_0->Registro0000();
}

// Writes each credit with its whole subtree before the next credit: the M100 line, its M105, then
// each M110 followed by its M115. The second callback of EscreveCada does this, while the first
// stays empty.
template <class Lista, class Leiautes, class Contadores>
void TBloco_M::EscreveCreditos(const Lista& creditos, const Leiautes& l, const Contadores& n) {
    int& qtd = QtdLin();
    EscreveCada(
        creditos, l.credito, qtd, n.credito, [](const auto&) {},
        [&](const auto& c) {
            EscreveCada(DetalhesM(c), l.detalhe, qtd, n.detalhe);
            EscreveCada(
                AjustesM(c), l.ajuste, qtd, n.ajuste, [](const auto&) {},
                [&](const auto& a) { EscreveCada(DetalhesM(a), l.detalheAjuste, qtd, n.detalheAjuste); });
        });
}

// Writes the total first, also when each amount is 0, then the debits and the contribution rows,
// each row followed by what belongs to it.
template <class Total, class Leiautes, class Contadores>
void TBloco_M::EscreveContribuicao(const Total& total, const Leiautes& l, const Contadores& n) {
    int& qtd = QtdLin();
    EscreveRegistro(l.total, total, qtd);
    // EscreveRegistro is given only the line total, so the register's own counter is raised by
    // hand; EscreveCada takes both.
    ++n.total;
    EscreveCada(DebitosM(total), l.debito, qtd, n.debito);
    // A plain loop and not EscreveCada, since the layout depends on the version and M211 is no
    // list.
    for (const auto* c : ContribuicoesM(total)) {
        const TRegistro0000& r0000 = Registro0000();
        // Versions below 3.1.0 get the 12-field form, 3.1.0 itself the 15-field one.
        EscreveRegistro(r0000.COD_VER < vlVersao310 ? l.ate2018 : l.desde2019, *c, qtd);
        // For any other kind of company the M211 values stay out of the file, even if the caller
        // filled them.
        if (r0000.IND_NAT_PJ == indNatPJSocCooperativa) {
            EscreveRegistro(l.cooperativa, CooperativaM(*c), qtd);
            ++n.cooperativa;
        }
        // The order of these calls is the order of the lines: M215, then each M220 with its M225,
        // then M230.
        EscreveCada(AjustesBaseM(*c), l.ajusteBase, qtd, n.ajusteBase);
        EscreveCada(
            AjustesM(*c), l.ajuste, qtd, n.ajuste, [](const auto&) {},
            [&](const auto& a) { EscreveCada(DetalhesM(a), l.detalheAjuste, qtd, n.detalheAjuste); });
        EscreveCada(DiferidosM(*c), l.diferido, qtd, n.diferido);
    }
    // The loop does not count its rows, so they are added here together; an empty list adds 0.
    n.contribuicao += ContribuicoesM(total).Count();
}

// M410 has no field that names its M400, so its lines have to come directly after that parent and
// before the next one. The same goes for M810 under M800.
template <class Lista, class Leiaute, class LeiauteDetalhe>
void TBloco_M::EscreveReceitas(const Lista& receitas, const Leiaute& l, const LeiauteDetalhe& ld,
                               int& contador, int& contadorDetalhes) {
    int& qtd = QtdLin();
    EscreveCada(
        receitas, l, qtd, contador, [](const auto&) {},
        [&](const auto& r) { EscreveCada(DetalhesM(r), ld, qtd, contadorDetalhes); });
}

// Writes all but the closing line in one go. Unlike the writer of block I, this method keeps no
// mark of what it wrote, so a second call would walk the whole tree again.
void TBloco_M::WriteRegistroM001() {
    LeContexto();
    const TRegistroM001& r = *FRegistroM001;
    int& qtd = QtdLin();
    EscreveAbertura(QStringLiteral("M001"), r);
    // The indicator set by the caller decides here, and not the content of the lists: with
    // imSemDados only the opening is written.
    if (r.IND_MOV == imComDados) {
        const TLeiautesM& l = LeiautesM();
        EscreveCreditos(
            r.RegistroM100, l.creditosPis,
            TContadoresCreditosM{RegistroM100Count, RegistroM105Count, RegistroM110Count, RegistroM115Count});
        EscreveContribuicao(r.RegistroM200, l.contribuicaoPis,
                            TContadoresContribuicaoM{RegistroM200Count, RegistroM205Count, RegistroM210Count,
                                                     RegistroM211Count, RegistroM215Count, RegistroM220Count,
                                                     RegistroM225Count, RegistroM230Count});
        EscreveCada(r.RegistroM300, l.M300, qtd, RegistroM300Count);
        // M350 exists as a member even when unused, so VL_TOT_FOL serves as the sign that it was
        // filled: the default 0, or a negative total, leaves the line out.
        if (r.RegistroM350.VL_TOT_FOL > 0) {
            EscreveRegistro(l.M350, r.RegistroM350, qtd);
            ++RegistroM350Count;
        }
        EscreveReceitas(r.RegistroM400, l.M400, l.M410, RegistroM400Count, RegistroM410Count);
        // COFINS repeats the sequence with its own layouts and counters; only M350 has no
        // counterpart.
        EscreveCreditos(
            r.RegistroM500, l.creditosCofins,
            TContadoresCreditosM{RegistroM500Count, RegistroM505Count, RegistroM510Count, RegistroM515Count});
        EscreveContribuicao(r.RegistroM600, l.contribuicaoCofins,
                            TContadoresContribuicaoM{RegistroM600Count, RegistroM605Count, RegistroM610Count,
                                                     RegistroM611Count, RegistroM615Count, RegistroM620Count,
                                                     RegistroM625Count, RegistroM630Count});
        EscreveCada(r.RegistroM700, l.M700, qtd, RegistroM700Count);
        EscreveReceitas(r.RegistroM800, l.M800, l.M810, RegistroM800Count, RegistroM810Count);
    }
    // Counts the M001 line itself, for which EscreveAbertura is given no counter; a block without
    // data needs it too.
    ++qtd;
}

// Has to come last, as it passes on the total that the other lines have raised.
void TBloco_M::WriteRegistroM990() {
    EscreveFechamento(QStringLiteral("M990"), QtdLin());
}

TEntradas9900 TBloco_M::Entradas() const {
    using B = TBloco_M;
    // Pairs each register name with its counter; the opening and closing lines are not listed. A
    // wrong pair would still compile, as all the member pointers have the same type.
    return EntradasDe<B>(
        *this,
        {{"M100", &B::RegistroM100Count}, {"M105", &B::RegistroM105Count}, {"M110", &B::RegistroM110Count},
         {"M115", &B::RegistroM115Count}, {"M200", &B::RegistroM200Count}, {"M205", &B::RegistroM205Count},
         {"M210", &B::RegistroM210Count}, {"M211", &B::RegistroM211Count}, {"M215", &B::RegistroM215Count},
         {"M220", &B::RegistroM220Count}, {"M225", &B::RegistroM225Count}, {"M230", &B::RegistroM230Count},
         {"M300", &B::RegistroM300Count}, {"M350", &B::RegistroM350Count}, {"M400", &B::RegistroM400Count},
         {"M410", &B::RegistroM410Count}, {"M500", &B::RegistroM500Count}, {"M505", &B::RegistroM505Count},
         {"M510", &B::RegistroM510Count}, {"M515", &B::RegistroM515Count}, {"M600", &B::RegistroM600Count},
         {"M605", &B::RegistroM605Count}, {"M610", &B::RegistroM610Count}, {"M611", &B::RegistroM611Count},
         {"M615", &B::RegistroM615Count}, {"M620", &B::RegistroM620Count}, {"M625", &B::RegistroM625Count},
         {"M630", &B::RegistroM630Count}, {"M700", &B::RegistroM700Count}, {"M800", &B::RegistroM800Count},
         {"M810", &B::RegistroM810Count}});
}

sped::TNomesCampos TBloco_M::CamposDosRegistros() {
    const TLeiautesM& l = LeiautesM();
    const auto& cp = l.creditosPis;
    const auto& tp = l.contribuicaoPis;
    const auto& cc = l.creditosCofins;
    const auto& tc = l.contribuicaoCofins;
    // M210 and M610 are given by their later form only, which holds the fields of the earlier one
    // as well.
    return sped::NomesDosLeiautes(TContextoEFD(), cp.credito, cp.detalhe, cp.ajuste, cp.detalheAjuste,
                                  tp.total, tp.debito, tp.desde2019, tp.cooperativa, tp.ajusteBase, tp.ajuste,
                                  tp.detalheAjuste, tp.diferido, l.M300, l.M350, l.M400, l.M410, cc.credito,
                                  cc.detalhe, cc.ajuste, cc.detalheAjuste, tc.total, tc.debito, tc.desde2019,
                                  tc.cooperativa, tc.ajusteBase, tc.ajuste, tc.detalheAjuste, tc.diferido,
                                  l.M700, l.M800, l.M810);
}

} // namespace qelt::sped::contribuicoes
