/*
 * Writes block 1 from the tree under 1001. Each register's row is described once in a table of
 * layouts, and tables of children tell the walker which list, layout and counter go together.
 * WriteRegistro1001 writes the opening and all that hangs below it, while the rows are added to
 * one line count and to a count per register. WriteRegistro1990 and Entradas read those counts, so
 * they come after it. The credit controls, 1100 and 1500, have a writer of their own, because the
 * row below their documents depends on the document's situation.
 */
#include "sped/contribuicoes/EPCBloco_1_Class.h"

#include "sped/ArvoreLeiaute.h"

namespace qelt::sped::contribuicoes {

namespace {

// The situations of credits apportioned between markets, the only ones whose split of the
// credit (1102, 1502) is written.
bool CreditoRateado1(int cst) {
    // Both ends are included: 53 and 56 pass, 57 to 62 do not, 63 passes again and 67 fails.
    return (cst >= 53 && cst <= 56) || (cst >= 63 && cst <= 66);
}

// Built on the shared base, so 1100 and 1500 get the same row and only the code given here
// differs. The order of the entries is the order of the fields in the row.
TLayoutEFD<TControleCreditos1> ControleCreditos1(const char* registro) {
    using R = TControleCreditos1;
    return {registro,
            {Int("PER_APU_CRED", &R::PER_APU_CRED, 6), Int("ORIG_CRED", &R::ORIG_CRED, 2),
             Txt("CNPJ_SUC", &R::CNPJ_SUC), Int("COD_CRED", &R::COD_CRED, 3),
             Num("VL_CRED_APU", &R::VL_CRED_APU), Num("VL_CRED_EXT_APU", &R::VL_CRED_EXT_APU),
             Num("VL_TOT_CRED_APU", &R::VL_TOT_CRED_APU), Num("VL_CRED_DESC_PA_ANT", &R::VL_CRED_DESC_PA_ANT),
             Num("VL_CRED_PER_PA_ANT", &R::VL_CRED_PER_PA_ANT),
             Num("VL_CRED_DCOMP_PA_ANT", &R::VL_CRED_DCOMP_PA_ANT),
             Num("SD_CRED_DISP_EFD", &R::SD_CRED_DISP_EFD), Num("VL_CRED_DESC_EFD", &R::VL_CRED_DESC_EFD),
             Num("VL_CRED_PER_EFD", &R::VL_CRED_PER_EFD), Num("VL_CRED_DCOMP_EFD", &R::VL_CRED_DCOMP_EFD),
             Num("VL_CRED_TRANS", &R::VL_CRED_TRANS), Num("VL_CRED_OUT", &R::VL_CRED_OUT),
             Num("SLD_CRED_FIM", &R::SLD_CRED_FIM)}};
}

// Serves 1220 and 1620, which are the same type, so a field changed here changes in both.
TLayoutEFD<TCreditoUtilizado1> CreditoUtilizado1(const char* registro) {
    using R = TCreditoUtilizado1;
    return {registro,
            {Int("PER_APU_CRED", &R::PER_APU_CRED, 6), Int("ORIG_CRED", &R::ORIG_CRED, 2),
             Int("COD_CRED", &R::COD_CRED, 3), Num("VL_CRED", &R::VL_CRED)}};
}

// Serves 1300 and 1700 in the same way.
TLayoutEFD<TRetencoes1> Retencoes1(const char* registro) {
    using R = TRetencoes1;
    return {registro,
            {Int("IND_NAT_RET", &R::IND_NAT_RET, 2), Int("PR_REC_RET", &R::PR_REC_RET, 6),
             Num("VL_RET_APU", &R::VL_RET_APU), Num("VL_RET_DED", &R::VL_RET_DED),
             Num("VL_RET_PER", &R::VL_RET_PER), Num("VL_RET_DCOMP", &R::VL_RET_DCOMP),
             Num("SLD_RET", &R::SLD_RET)}};
}

// 1101 and 1501: the document, with its contribution's situation, base of three decimals,
// rate of four and amount in the middle. The inherited rows name the register's type.
template <class R>
TLayoutEFD<R> DocumentoCredito1(const char* registro, const std::array<const char*, 4>& nomes, int R::*cst,
                                double R::*bc, double R::*aliq, double R::*vl) {
    // The type of &R::COD_PART names the base that declares the field, so Txt without <R> would
    // deduce the base and its entry would not fit a layout of R. The four contribution entries
    // need no <R>, since their pointers arrive already typed on the register. They are fields 13
    // to 16 of the 21 after the register's code.
    return {registro,
            {Txt<R>("COD_PART", &R::COD_PART),
             Txt<R>("COD_ITEM", &R::COD_ITEM),
             Txt<R>("COD_MOD", &R::COD_MOD),
             Txt<R>("SER", &R::SER),
             Txt<R>("SUB_SER", &R::SUB_SER),
             Int<R>("NUM_DOC", &R::NUM_DOC),
             Dat<R>("DT_OPER", &R::DT_OPER),
             Txt<R>("CHV_NFE", &R::CHV_NFE),
             Num<R>("VL_OPER", &R::VL_OPER),
             Int<R>("CFOP", &R::CFOP, 4),
             Txt<R>("NAT_BC_CRED", &R::NAT_BC_CRED),
             Int<R>("IND_ORIG_CRED", &R::IND_ORIG_CRED),
             Int(nomes[0], cst, 2),
             Dec(nomes[1], bc, 3),
             Dec(nomes[2], aliq, 4),
             Num(nomes[3], vl),
             Txt<R>("COD_CTA", &R::COD_CTA),
             Txt<R>("COD_CCUS", &R::COD_CCUS),
             Txt<R>("DESC_COMPL", &R::DESC_COMPL),
             Int<R>("PER_ESCRIT", &R::PER_ESCRIT, 6),
             Txt<R>("CNPJ", &R::CNPJ)}};
}

// 1200 and 1600: the contribution paid late, with the credits discounted from it fourth.
template <class R>
TLayoutEFD<R> ContribuicaoAnterior1(const char* registro, const char* creditos, double R::*vlCreditos) {
    // As in DocumentoCredito1, the inherited entries spell out <R>, while the credits take it from
    // their pointer. That field is passed in because its name and its member differ between the
    // two registers.
    return {registro,
            {Int<R>("PER_APUR_ANT", &R::PER_APUR_ANT, 6), Txt<R>("NAT_CONT_REC", &R::NAT_CONT_REC),
             Num<R>("VL_CONT_APUR", &R::VL_CONT_APUR), Num(creditos, vlCreditos),
             Num<R>("VL_CONT_DEV", &R::VL_CONT_DEV), Num<R>("VL_OUT_DED", &R::VL_OUT_DED),
             Num<R>("VL_CONT_EXT", &R::VL_CONT_EXT), Num<R>("VL_MUL", &R::VL_MUL),
             Num<R>("VL_JUR", &R::VL_JUR), Dat<R>("DT_RECOL", &R::DT_RECOL)}};
}

// The children tables point at these members, so a layout's type must fit the register it writes.
// 1100 and 1500 are typed on their common base, which is why their writer casts the register
// first. 1001 and 1990 have no layout here, as the opening and the closing are written by calls of
// their own.
struct TLeiautes1 {
    TLayoutEFD<TRegistro1010> R1010;
    TLayoutEFD<TRegistro1011> R1011;
    TLayoutEFD<TRegistro1020> R1020;
    TLayoutEFD<TRegistro1050> R1050;
    TLayoutEFD<TControleCreditos1> R1100;
    TLayoutEFD<TRegistro1101> R1101;
    TLayoutEFD<TRegistro1102> R1102;
    TLayoutEFD<TRegistro1200> R1200;
    TLayoutEFD<TRegistro1210> R1210;
    TLayoutEFD<TCreditoUtilizado1> R1220;
    TLayoutEFD<TRetencoes1> R1300;
    TLayoutEFD<TControleCreditos1> R1500;
    TLayoutEFD<TRegistro1501> R1501;
    TLayoutEFD<TRegistro1502> R1502;
    TLayoutEFD<TRegistro1600> R1600;
    TLayoutEFD<TRegistro1610> R1610;
    TLayoutEFD<TCreditoUtilizado1> R1620;
    TLayoutEFD<TRetencoes1> R1700;
    TLayoutEFD<TRegistro1800> R1800;
    TLayoutEFD<TRegistro1809> R1809;
    TLayoutEFD<TRegistro1900> R1900;
};

// The tables are built on the first call and kept until the program ends, so the reference
// returned stays valid. The language runs the initializer once even when several threads arrive
// together.
const TLeiautes1& Leiautes1() {
    // The l inside the lambda hides the static one: it is filled field by field and then becomes
    // the initial value of the constant. A layout not assigned in there would stay as its default
    // constructor left it.
    static const TLeiautes1 l = [] {
        TLeiautes1 l;
        {
            using R = TRegistro1010;
            // Each register has its own braces so that R can be declared again for the next one.
            l.R1010 = {"1010",
                       {Txt("NUM_PROC", &R::NUM_PROC), Txt("ID_SEC_JUD", &R::ID_SEC_JUD),
                        Txt("ID_VARA", &R::ID_VARA), Int("IND_NAT_ACAO", &R::IND_NAT_ACAO, 2),
                        Txt("DESC_DEC_JUD", &R::DESC_DEC_JUD), Dat("DT_SENT_JUD", &R::DT_SENT_JUD)}};
        }
        {
            using R = TRegistro1011;
            // After the document come four groups of the same shape: situation, base, rate and
            // amount, for PIS, for COFINS and then for both with the suspension. Within each the
            // last arguments run 2, 4, 4, 2. The names differ only by their suffix, so a name
            // paired with another group's member would still compile.
            l.R1011 = {"1011",
                       {Txt("REG_REF", &R::REG_REF),
                        Txt("CHAVE_DOC", &R::CHAVE_DOC),
                        Txt("COD_PART", &R::COD_PART),
                        Txt("COD_ITEM", &R::COD_ITEM),
                        Dat("DT_OPER", &R::DT_OPER),
                        Num("VL_OPER", &R::VL_OPER),
                        Int("CST_PIS", &R::CST_PIS, 2),
                        Var("VL_BC_PIS", &R::VL_BC_PIS, 4),
                        Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                        Var("VL_PIS", &R::VL_PIS, 2),
                        Int("CST_COFINS", &R::CST_COFINS, 2),
                        Var("VL_BC_COFINS", &R::VL_BC_COFINS, 4),
                        Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                        Var("VL_COFINS", &R::VL_COFINS, 2),
                        Int("CST_PIS_SUSP", &R::CST_PIS_SUSP, 2),
                        Var("VL_BC_PIS_SUSP", &R::VL_BC_PIS_SUSP, 4),
                        Var("ALIQ_PIS_SUSP", &R::ALIQ_PIS_SUSP, 4),
                        Var("VL_PIS_SUSP", &R::VL_PIS_SUSP, 2),
                        Int("CST_COFINS_SUSP", &R::CST_COFINS_SUSP, 2),
                        Var("VL_BC_COFINS_SUSP", &R::VL_BC_COFINS_SUSP, 4),
                        Var("ALIQ_COFINS_SUSP", &R::ALIQ_COFINS_SUSP, 4),
                        Var("VL_COFINS_SUSP", &R::VL_COFINS_SUSP, 2),
                        Txt("COD_CTA", &R::COD_CTA),
                        Txt("COD_CCUS", &R::COD_CCUS),
                        Txt("DESC_DOC_OPER", &R::DESC_DOC_OPER)}};
        }
        {
            using R = TRegistro1020;
            l.R1020 = {"1020",
                       {Txt("NUM_PROC", &R::NUM_PROC), Int("IND_NAT_ACAO", &R::IND_NAT_ACAO, 2),
                        Dat("DT_DEC_ADM", &R::DT_DEC_ADM)}};
        }
        {
            using R = TRegistro1050;
            // Rotina is given the function that turns the enumeration into the text of the field,
            // so the numeric value of the enumerator is not what the row is described by. The CNPJ
            // passes a length of 14 here, which the other registers' CNPJ entries do not.
            l.R1050 = {"1050",
                       {Dat("DT_REF", &R::DT_REF),
                        Rotina("IND_AJ_BC", &R::IND_AJ_BC, &EpcCodAjBaseCalcContribToStr),
                        Txt("CNPJ", &R::CNPJ, 14), Num("VL_AJ_TOT", &R::VL_AJ_TOT),
                        Num("VL_AJ_CST01", &R::VL_AJ_CST01), Num("VL_AJ_CST02", &R::VL_AJ_CST02),
                        Num("VL_AJ_CST03", &R::VL_AJ_CST03), Num("VL_AJ_CST04", &R::VL_AJ_CST04),
                        Num("VL_AJ_CST05", &R::VL_AJ_CST05), Num("VL_AJ_CST06", &R::VL_AJ_CST06),
                        Num("VL_AJ_CST07", &R::VL_AJ_CST07), Num("VL_AJ_CST08", &R::VL_AJ_CST08),
                        Num("VL_AJ_CST09", &R::VL_AJ_CST09), Num("VL_AJ_CST49", &R::VL_AJ_CST49),
                        Num("VL_AJ_CST99", &R::VL_AJ_CST99),
                        Rotina("IND_APROP", &R::IND_APROP, &EpcIndicadorApropAjusteToStr),
                        Txt("NUM_REC", &R::NUM_REC), Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        l.R1100 = ControleCreditos1("1100");
        // The names and the member pointers are two parallel lists in the order situation, base,
        // rate, amount. Base, rate and amount are all doubles, so the compiler would not notice
        // two of them exchanged.
        l.R1101 = DocumentoCredito1<TRegistro1101>("1101", {"CST_PIS", "VL_BC_PIS", "ALIQ_PIS", "VL_PIS"},
                                                   &TRegistro1101::CST_PIS, &TRegistro1101::VL_BC_PIS,
                                                   &TRegistro1101::ALIQ_PIS, &TRegistro1101::VL_PIS);
        {
            using R = TRegistro1102;
            // Assigned like any other layout, but used only by WriteControleCreditos, after a
            // document whose situation has a split.
            l.R1102 = {"1102",
                       {Var("VL_CRED_PIS_TRIB_MI", &R::VL_CRED_PIS_TRIB_MI, 2),
                        Var("VL_CRED_PIS_NT_MI", &R::VL_CRED_PIS_NT_MI, 2),
                        Var("VL_CRED_PIS_EXP", &R::VL_CRED_PIS_EXP, 2)}};
        }
        // The name and the member have to speak of the same contribution; 1600 below passes the
        // COFINS pair.
        l.R1200 = ContribuicaoAnterior1("1200", "VL_CRED_PIS_DESC", &TRegistro1200::VL_CRED_PIS_DESC);
        {
            using R = TRegistro1210;
            // The situation is an enumeration in this register, so it needs a conversion function
            // where 1101 writes a number of two digits.
            l.R1210 = {"1210",
                       {Txt("CNPJ", &R::CNPJ), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                        Txt("COD_PART", &R::COD_PART), Dat("DT_OPER", &R::DT_OPER),
                        Num("VL_OPER", &R::VL_OPER), Num("VL_BC_PIS", &R::VL_BC_PIS),
                        Num("ALIQ_PIS", &R::ALIQ_PIS), Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA),
                        Txt("DESC_COMPL", &R::DESC_COMPL)}};
        }
        l.R1220 = CreditoUtilizado1("1220");
        l.R1300 = Retencoes1("1300");
        l.R1500 = ControleCreditos1("1500");
        // The same template as 1101 with the COFINS names and members, so both documents keep the
        // same order of fields.
        l.R1501 = DocumentoCredito1<TRegistro1501>(
            "1501", {"CST_COFINS", "VL_BC_COFINS", "ALIQ_COFINS", "VL_COFINS"}, &TRegistro1501::CST_COFINS,
            &TRegistro1501::VL_BC_COFINS, &TRegistro1501::ALIQ_COFINS, &TRegistro1501::VL_COFINS);
        {
            using R = TRegistro1502;
            l.R1502 = {"1502",
                       {Var("VL_CRED_COFINS_TRIB_MI", &R::VL_CRED_COFINS_TRIB_MI, 2),
                        Var("VL_CRED_COFINS_NT_MI", &R::VL_CRED_COFINS_NT_MI, 2),
                        Var("VL_CRED_COFINS_EXP", &R::VL_CRED_COFINS_EXP, 2)}};
        }
        l.R1600 = ContribuicaoAnterior1("1600", "VL_CRED_COFINS_DESC", &TRegistro1600::VL_CRED_COFINS_DESC);
        {
            using R = TRegistro1610;
            // The base has three decimals and the rate four, as in the 1501.
            l.R1610 = {"1610",
                       {Txt("CNPJ", &R::CNPJ), Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                        Txt("COD_PART", &R::COD_PART), Dat("DT_OPER", &R::DT_OPER),
                        Num("VL_OPER", &R::VL_OPER), Dec("VL_BC_COFINS", &R::VL_BC_COFINS, 3),
                        Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4), Num("VL_COFINS", &R::VL_COFINS),
                        Txt("COD_CTA", &R::COD_CTA), Txt("DESC_COMPL", &R::DESC_COMPL)}};
        }
        l.R1620 = CreditoUtilizado1("1620");
        l.R1700 = Retencoes1("1700");
        {
            using R = TRegistro1800;
            l.R1800 = {"1800",
                       {Txt("INC_IMOB", &R::INC_IMOB), Num("REC_RECEB_RET", &R::REC_RECEB_RET),
                        Num("REC_FIN_RET", &R::REC_FIN_RET), Num("BC_RET", &R::BC_RET),
                        Num("ALIQ_RET", &R::ALIQ_RET), Num("VL_REC_UNI", &R::VL_REC_UNI),
                        Dat("DT_REC_UNI", &R::DT_REC_UNI), Txt("COD_REC", &R::COD_REC)}};
        }
        // With two fields only, the type is written out instead of being given a short name.
        l.R1809 = {"1809",
                   {Txt("NUM_PROC", &TRegistro1809::NUM_PROC),
                    Rotina("IND_PROC", &TRegistro1809::IND_PROC, &EpcOrigemProcessoToStr)}};
        {
            using R = TRegistro1900;
            // The three enumerations each pass their own conversion function, which has to match
            // the type of the member beside it.
            l.R1900 = {"1900",
                       {Txt("CNPJ", &R::CNPJ), Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER),
                        Txt("SUB_SER", &R::SUB_SER), Rotina("COD_SIT", &R::COD_SIT, &EpcCodSitFToStr),
                        Num("VL_TOT_REC", &R::VL_TOT_REC), Int("QUANT_DOC", &R::QUANT_DOC),
                        Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                        Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                        IntNulo("CFOP", &R::CFOP, 4), Txt("INF_COMPL", &R::INF_COMPL),
                        Txt("COD_CTA", &R::COD_CTA)}};
        }
        return l;
    }();
    // This is the static constant, not the lambda's local of the same name.
    return l;
}

} // namespace

// Starts the block afresh: new roots with empty lists and all counts at zero. Pointers into the
// tree held before this call no longer lead to anything that will be written.
void TBloco_1::CriaRegistros() {
    FRegistro1001 = std::make_unique<TRegistro1001>();
    FRegistro1990 = std::make_unique<TRegistro1990>();
    // The writers only ever add to these counts, so one left out of this list would carry the rows
    // of the previous use into the next. A new counter has to be entered here as well as in
    // Entradas.
    for (int* c :
         {&Registro1010Count, &Registro1011Count, &Registro1020Count, &Registro1050Count, &Registro1100Count,
          &Registro1101Count, &Registro1102Count, &Registro1200Count, &Registro1210Count, &Registro1220Count,
          &Registro1300Count, &Registro1500Count, &Registro1501Count, &Registro1502Count, &Registro1600Count,
          &Registro1610Count, &Registro1620Count, &Registro1700Count, &Registro1800Count, &Registro1809Count,
          &Registro1900Count})
        *c = 0;
}

// Writes the opening row and everything below it. The steps depend on each other: the context is
// read first, the movement indicator is settled before the opening row that carries it, and the
// children follow only when there are some.
void TBloco_1::WriteRegistro1001() {
    LeContexto();
    {
        // The movement indicator follows what the block holds, whatever the caller set.
        TRegistro1001& a = *FRegistro1001;
        // Only the lists directly below 1001 are tested. The deeper ones, such as 1011 or 1210,
        // need a parent to exist, so they cannot hold data while these are empty. One 1020 alone
        // is enough to make this true.
        const bool dados = a.Registro1010.Count() || a.Registro1020.Count() || a.Registro1050.Count() ||
                           a.Registro1100.Count() || a.Registro1200.Count() || a.Registro1300.Count() ||
                           a.Registro1500.Count() || a.Registro1600.Count() || a.Registro1700.Count() ||
                           a.Registro1800.Count() || a.Registro1900.Count();
        a.IND_MOV = dados ? imComDados : imSemDados;
    }
    using B = TBloco_1;
    using L = TLeiautes1;
    using P = TPasseioLeiaute<B, L>;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistro1010, 1> k1010{
        Filho<&TRegistro1010::Registro1011, &L::R1011, &B::Registro1011Count>()};
    // Each entry ties together the list in the parent, the layout of its rows and the counter for
    // them. The number in the type, 2 here, is the number of entries and has to change with them.
    static constexpr TFilhosLeiaute<B, L, TRegistro1200, 2> k1200{
        Filho<&TRegistro1200::Registro1210, &L::R1210, &B::Registro1210Count>(),
        Filho<&TRegistro1200::Registro1220, &L::R1220, &B::Registro1220Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1600, 2> k1600{
        Filho<&TRegistro1600::Registro1610, &L::R1610, &B::Registro1610Count>(),
        Filho<&TRegistro1600::Registro1620, &L::R1620, &B::Registro1620Count>()};
    // Like the other tables it is static and constexpr because k1001 takes it as a template
    // argument, which must be a constant with a fixed address. For the same reason it has to be
    // declared before k1001.
    static constexpr TFilhosLeiaute<B, L, TRegistro1800, 1> k1800{
        Filho<&TRegistro1800::Registro1809, &L::R1809, &B::Registro1809Count>()};
    // The eleven entries are the eleven lists tested for the indicator, in ascending order of
    // register. The four registers with plain children name their own table as the last argument
    // of Filho; 1100 and 1500 use a function instead.
    static constexpr TFilhosLeiaute<B, L, TRegistro1001, 11> k1001{
        {Filho<&TRegistro1001::Registro1010, &L::R1010, &B::Registro1010Count, k1010>(),
         Filho<&TRegistro1001::Registro1020, &L::R1020, &B::Registro1020Count>(),
         Filho<&TRegistro1001::Registro1050, &L::R1050, &B::Registro1050Count>(),
         {[](const P& p, TRegistro1001& r) {
             // The lambda captures nothing, which lets it stand in a constant table; the layouts
             // and the block therefore come from the walker it receives.
             const L& l = p.Leiautes();
             B& b = p.Bloco();
             // Filho has no place for a condition, and 1102 is written only for some documents.
             // The call passes the three layouts, the three counters in the same order, and the
             // members that lead from control to documents, situation and split.
             b.WriteControleCreditos(r.Registro1100, l.R1100, l.R1101, l.R1102, b.Registro1100Count,
                                     b.Registro1101Count, b.Registro1102Count, &TRegistro1100::Registro1101,
                                     &TRegistro1101::CST_PIS, &TRegistro1101::Registro1102);
         }},
         Filho<&TRegistro1001::Registro1200, &L::R1200, &B::Registro1200Count, k1200>(),
         Filho<&TRegistro1001::Registro1300, &L::R1300, &B::Registro1300Count>(),
         {[](const P& p, TRegistro1001& r) {
             const L& l = p.Leiautes();
             B& b = p.Bloco();
             // The same writer with the COFINS members: here CST_COFINS decides whether 1502
             // follows.
             b.WriteControleCreditos(r.Registro1500, l.R1500, l.R1501, l.R1502, b.Registro1500Count,
                                     b.Registro1501Count, b.Registro1502Count, &TRegistro1500::Registro1501,
                                     &TRegistro1501::CST_COFINS, &TRegistro1501::Registro1502);
         }},
         Filho<&TRegistro1001::Registro1600, &L::R1600, &B::Registro1600Count, k1600>(),
         Filho<&TRegistro1001::Registro1700, &L::R1700, &B::Registro1700Count>(),
         Filho<&TRegistro1001::Registro1800, &L::R1800, &B::Registro1800Count, k1800>(),
         Filho<&TRegistro1001::Registro1900, &L::R1900, &B::Registro1900Count>()}};
    TRegistro1001& r = *FRegistro1001;
    // A reference to the block's line count, shared with the walker and with
    // WriteControleCreditos, so that all of them add to the same number.
    int& qtd = QtdLin();
    EscreveAbertura(QStringLiteral("1001"), r);
    // Nothing is lost by skipping the walk: the indicator was set just above from the lists
    // themselves, so without data they are all empty.
    if (r.IND_MOV == imComDados) P(*this, *this, Leiautes1(), qtd).Filhos(r, k1001);
    // One row more for the call as a whole, counted with or without data below the opening.
    ++qtd;
}

// Each control of credits with its documents, each document followed by the split of its
// credit where its situation has one.
template <class C, class D, class S>
void TBloco_1::WriteControleCreditos(const TRegistroList<C>& lista, const TLayoutEFD<TControleCreditos1>& lc,
                                     const TLayoutEFD<D>& ld, const TLayoutEFD<S>& ls, int& contC, int& contD,
                                     int& contS, TRegistroList<D> C::*documentos, int D::*cst, S D::*rateio) {
    // Fetched again from the block instead of being passed in; it is the same count the walker
    // uses.
    int& qtd = QtdLin();
    for (const C* c : lista) {
        // The layout is typed on the shared base while C is 1100 or 1500, so the cast gives the
        // row and its layout the same type. It makes no copy.
        EscreveRegistro(lc, static_cast<const TControleCreditos1&>(*c), qtd);
        // Of the two functions, the first does nothing and the second writes what follows the
        // document. Every control goes through here, and one without documents has just its own
        // row.
        EscreveCada(
            c->*documentos, ld, qtd, contD, [](const D&) {},
            [&](const D& d) {
                // A document with situation 53 is followed by its split, one with 50 is not, even
                // if the caller filled the split's values.
                if (!CreditoRateado1(d.*cst)) return;
                EscreveRegistro(ls, d.*rateio, qtd);
                // Counted only when the row is written, so it can stay below the number of
                // documents: situations 50, 53 and 66 add 2.
                ++contS;
            });
    }
    // Added once for the whole list, after its rows; an empty list adds 0. It adds instead of
    // assigning, so writing twice without CriaRegistros in between counts the controls twice.
    contC += lista.Count();
}

// Hands over the line count as it stands, so it has to come after WriteRegistro1001 has added the
// rows of the block.
void TBloco_1::WriteRegistro1990() {
    EscreveFechamento(QStringLiteral("1990"), QtdLin());
}

// Pairs each code with its counter. Before WriteRegistro1001 the counters still hold zero, so the
// entries mean something only after it. 1001 and 1990 are not among them.
TEntradas9900 TBloco_1::Entradas() const {
    using B = TBloco_1;
    return EntradasDe<B>(
        *this,
        {{"1010", &B::Registro1010Count}, {"1011", &B::Registro1011Count}, {"1020", &B::Registro1020Count},
         {"1050", &B::Registro1050Count}, {"1100", &B::Registro1100Count}, {"1101", &B::Registro1101Count},
         {"1102", &B::Registro1102Count}, {"1200", &B::Registro1200Count}, {"1210", &B::Registro1210Count},
         {"1220", &B::Registro1220Count}, {"1300", &B::Registro1300Count}, {"1500", &B::Registro1500Count},
         {"1501", &B::Registro1501Count}, {"1502", &B::Registro1502Count}, {"1600", &B::Registro1600Count},
         {"1610", &B::Registro1610Count}, {"1620", &B::Registro1620Count}, {"1700", &B::Registro1700Count},
         {"1800", &B::Registro1800Count}, {"1809", &B::Registro1809Count}, {"1900", &B::Registro1900Count}});
}

sped::TNomesCampos TBloco_1::CamposDosRegistros() {
    // The names come from the same tables that write the rows, so the two cannot drift apart. It
    // needs no block, only a default context. A layout added to TLeiautes1 has to be added to this
    // call too, or its register is missing from the result.
    const TLeiautes1& l = Leiautes1();
    return sped::NomesDosLeiautes(TContextoEFD(), l.R1010, l.R1011, l.R1020, l.R1050, l.R1100, l.R1101,
                                  l.R1102, l.R1200, l.R1210, l.R1220, l.R1300, l.R1500, l.R1501, l.R1502,
                                  l.R1600, l.R1610, l.R1620, l.R1700, l.R1800, l.R1809, l.R1900);
}

} // namespace qelt::sped::contribuicoes
