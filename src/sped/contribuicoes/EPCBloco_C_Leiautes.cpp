/*
 * Builds the field tables that describe how Block C records of the EFD-Contribuições file are laid
 * out, one table for each register, pairing a field name with a member of the record struct and a
 * formatting helper. Monta fills one TLeiautesEPCC with these tables, and LeiautesEPCC keeps the
 * single shared instance, built on its first call and constant afterwards. Registers that repeat a
 * shape come from small functions (Processo, LeiauteC481 and its siblings), and four of them exist
 * in two forms, with and without a write event. SPED records are read by position, so the order of
 * the fields in a table is part of the format.
 */
#include "sped/contribuicoes/EPCBloco_C_Leiautes.h"

namespace qelt::sped::contribuicoes {

namespace epc_leiautes_c {

// This array and the two below are template arguments of Codigos, so they must remain objects with
// static storage; a local array could not take their place.
const std::array<const char*, 2> kIndEscriC{"1", "2"};
const std::array<const char*, 2> kZeroUmC{"0", "1"};
const std::array<const char*, 3> kIndApurC{"0", "1", ""};
// The comparison with this date is inclusive: a period starting on 1 July 2012 already takes the
// new code. As a QDate it is built at program start-up, so no layout should be used to write from
// another file's static initialiser.
const QDate kSemPagamento2(2012, 7, 1); // "no payment" is 2 from here on, 9 before

// C100's payment indicator.
QString IndPgtoC100(const TRegistroC100& r, const TContextoEFD& ctx) {
    // The date that matters here is the start of the filing period, not the date of the document,
    // which is why the function needs the context as well as the record.
    switch (r.IND_PGTO) {
    case tpVista:
        return QStringLiteral("0");
    case tpPrazo:
        return QStringLiteral("1");
    case tpSemPagamento:
        // With DT_INI at 2012-06-30 the comparison fails and the result is 9; at 2012-07-01 it
        // holds and the result is 2. A document dated in August 2012 but filed in a period
        // starting in June still gets 9.
        return ctx.DT_INI >= kSemPagamento2 ? QStringLiteral("2") : QStringLiteral("9");
    // A value outside the three cases gives a null string instead of an error, so a new payment
    // type has to be added above to get a code.
    default:
        return QString();
    }
}

// Two-field layout for a referenced process. The nine registers that use it share the
// TRegistroProcesso struct and differ only in the register name passed in, so a change here
// reaches them all.
TLayoutEFD<TRegistroProcesso> Processo(const char* registro) {
    using R = TRegistroProcesso;
    return {registro,
            {Txt("NUM_PROC", &R::NUM_PROC), Rotina("IND_PROC", &R::IND_PROC, &EpcOrigemProcessoToStr)}};
}

// The five amounts of C481 to C495 (base, rate, quantity, rate per unit, value): as variant
// fields (VD) without a write event; with one, the value by the number field under the
// current mask (VL).
template <class R>
std::vector<TCampoEFD<R>> CincoValores(const std::array<const char*, 5>& nomes,
                                       const std::array<QVariant R::*, 5>& m, bool evento) {
    // Names and members are paired by index, so both arrays must follow the same order: base,
    // rate, quantity, rate per unit, value. The decimals are tied to those places, 2, 4, 3, 4 and
    // 2; swapping two entries would compile and give a rate the precision of a base. Only the
    // fifth field depends on evento.
    return {Var(nomes[0], m[0], 2), Var(nomes[1], m[1], 4), Var(nomes[2], m[2], 3), Var(nomes[3], m[3], 4),
            evento ? VarNum(nomes[4], m[4], 2) : Var(nomes[4], m[4], 2)};
}
// Appends the fields of mais after those already in c, keeping their order. R is deduced from c
// alone, because a braced list gives the compiler nothing to deduce from; that is what lets
// callers pass {Txt(...), Txt(...)} directly.
template <class R> void Acrescenta(std::vector<TCampoEFD<R>>& c, std::vector<TCampoEFD<R>> mais) {
    c.insert(c.end(), mais.begin(), mais.end());
}

// The order must match the member arrays given to CincoValores, with the tax value last, since
// that is the entry the write event affects.
const std::array<const char*, 5> kNomesPis = {"VL_BC_PIS", "ALIQ_PIS", "QUANT_BC_PIS", "ALIQ_PIS_QUANT",
                                              "VL_PIS"};
const std::array<const char*, 5> kNomesCofins = {"VL_BC_COFINS", "ALIQ_COFINS", "QUANT_BC_COFINS",
                                                 "ALIQ_COFINS_QUANT", "VL_COFINS"};

// Assembles C481 in three steps whose order is the field order: two leading fields, the five PIS
// amounts, then item and account, nine in all. Both settings of evento give the same nine names in
// the same places; they differ only in how VL_PIS is built.
template <class R> TLayoutEFD<R> LeiauteC481(bool evento) {
    std::vector<TCampoEFD<R>> c = {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                                   Num("VL_ITEM", &R::VL_ITEM)};
    Acrescenta(
        c, CincoValores<R>(kNomesPis,
                           {&R::VL_BC_PIS, &R::ALIQ_PIS, &R::QUANT_BC_PIS, &R::ALIQ_PIS_QUANT, &R::VL_PIS},
                           evento));
    // Item and account follow the amounts in this register, whereas in C491 the item comes first,
    // so the two builders cannot share one field list.
    Acrescenta(c, {Txt("COD_ITEM", &R::COD_ITEM), Txt("COD_CTA", &R::COD_CTA)});
    return {"C481", c};
}
// COFINS counterpart of LeiauteC481, with the same nine places. The member names differ, so it
// needs its own template, and a change of shape in one normally has to be repeated in the other.
template <class R> TLayoutEFD<R> LeiauteC485(bool evento) {
    std::vector<TCampoEFD<R>> c = {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                                   Num("VL_ITEM", &R::VL_ITEM)};
    Acrescenta(c, CincoValores<R>(kNomesCofins,
                                  {&R::VL_BC_COFINS, &R::ALIQ_COFINS, &R::QUANT_BC_COFINS,
                                   &R::ALIQ_COFINS_QUANT, &R::VL_COFINS},
                                  evento));
    Acrescenta(c, {Txt("COD_ITEM", &R::COD_ITEM), Txt("COD_CTA", &R::COD_CTA)});
    return {"C485", c};
}
// Ten fields: item, tax status, CFOP and item value, then the five PIS amounts, then the account.
// CFOP is built with Int and a width of 4 here, while C170 and C181 build theirs with Txt, so the
// line cannot simply be copied between them.
template <class R> TLayoutEFD<R> LeiauteC491(bool evento) {
    std::vector<TCampoEFD<R>> c = {Txt("COD_ITEM", &R::COD_ITEM),
                                   Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Int("CFOP", &R::CFOP, 4),
                                   Num("VL_ITEM", &R::VL_ITEM)};
    Acrescenta(
        c, CincoValores<R>(kNomesPis,
                           {&R::VL_BC_PIS, &R::ALIQ_PIS, &R::QUANT_BC_PIS, &R::ALIQ_PIS_QUANT, &R::VL_PIS},
                           evento));
    // Appended after the amounts because the account closes the record; placing it in the initial
    // list would move the five amounts by one position.
    c.push_back(Txt("COD_CTA", &R::COD_CTA));
    return {"C491", c};
}
// COFINS counterpart of LeiauteC491, with the same ten places and the same single difference
// between the two settings of evento.
template <class R> TLayoutEFD<R> LeiauteC495(bool evento) {
    std::vector<TCampoEFD<R>> c = {Txt("COD_ITEM", &R::COD_ITEM),
                                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                                   Int("CFOP", &R::CFOP, 4), Num("VL_ITEM", &R::VL_ITEM)};
    Acrescenta(c, CincoValores<R>(kNomesCofins,
                                  {&R::VL_BC_COFINS, &R::ALIQ_COFINS, &R::QUANT_BC_COFINS,
                                   &R::ALIQ_COFINS_QUANT, &R::VL_COFINS},
                                  evento));
    c.push_back(Txt("COD_CTA", &R::COD_CTA));
    return {"C495", c};
}

// Fills the tables one by one in a local object and returns it. Each block opens its own scope so
// that the alias R can be reused for another record type; R must name the struct that belongs to
// the table being assigned, as the member pointers are taken from it. Apart from C500Chave, which
// is copied from C500, the assignments do not depend on each other's order.
TLeiautesEPCC Monta() {
    TLeiautesEPCC l;
    {
        using R = TRegistroC010;
        // IND_ESCRI draws on its own code list, 1 and 2, not on the 0 and 1 shared by the other
        // two-valued indicators.
        l.C010 = {"C010", {Txt("CNPJ", &R::CNPJ, 14), Codigos<kIndEscriC>("IND_ESCRI", &R::IND_ESCRI)}};
    }
    {
        using R = TRegistroC100;
        // Ties an amount of C100 to the DocumentoAnuladoC test, so the rule is written once and
        // not sixteen times. A new amount in this register should go through valor, not Num, or it
        // would miss the condition.
        auto valor = [](const char* nome, double R::*m) { return Num(nome, m).VazioSe(DocumentoAnuladoC); };
        // Of the 28 fields, the 16 amounts carry the annulled-document condition; the codes,
        // dates, key, IND_PGTO and IND_FRT do not. IND_PGTO uses Cod with a function, since its
        // code depends on the filing period as well as on the record.
        l.C100 = {"C100",
                  {Rotina("IND_OPER", &R::IND_OPER, &EpcIndTipoOperToStr),
                   Codigos<kZeroUmC>("IND_EMIT", &R::IND_EMIT),
                   Txt("COD_PART", &R::COD_PART),
                   Txt("COD_MOD", &R::COD_MOD),
                   Rotina("COD_SIT", &R::COD_SIT, &EpcCodSitToStr),
                   Txt("SER", &R::SER),
                   Txt("NUM_DOC", &R::NUM_DOC),
                   Txt("CHV_NFE", &R::CHV_NFE),
                   Dat("DT_DOC", &R::DT_DOC),
                   Dat("DT_E_S", &R::DT_E_S),
                   valor("VL_DOC", &R::VL_DOC),
                   Cod<R>("IND_PGTO", IndPgtoC100),
                   valor("VL_DESC", &R::VL_DESC),
                   valor("VL_ABAT_NT", &R::VL_ABAT_NT),
                   valor("VL_MERC", &R::VL_MERC),
                   Rotina("IND_FRT", &R::IND_FRT, &EpcIndFrtToStr),
                   valor("VL_FRT", &R::VL_FRT),
                   valor("VL_SEG", &R::VL_SEG),
                   valor("VL_OUT_DA", &R::VL_OUT_DA),
                   valor("VL_BC_ICMS", &R::VL_BC_ICMS),
                   valor("VL_ICMS", &R::VL_ICMS),
                   valor("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                   valor("VL_ICMS_ST", &R::VL_ICMS_ST),
                   valor("VL_IPI", &R::VL_IPI),
                   valor("VL_PIS", &R::VL_PIS),
                   valor("VL_COFINS", &R::VL_COFINS),
                   valor("VL_PIS_ST", &R::VL_PIS_ST),
                   valor("VL_COFINS_ST", &R::VL_COFINS_ST)}};
    }
    {
        using R = TRegistroC110;
        l.C110 = {"C110", {Txt("COD_INF", &R::COD_INF), Txt("TXT_COMPL", &R::TXT_COMPL)}};
    }
    // These nine tables are equal except for the register name, so a field needed by just one of
    // them would call for a separate layout instead of a change in Processo.
    l.C111 = Processo("C111");
    l.C188 = Processo("C188");
    l.C198 = Processo("C198");
    l.C489 = Processo("C489");
    l.C499 = Processo("C499");
    l.C509 = Processo("C509");
    l.C609 = Processo("C609");
    l.C830 = Processo("C830");
    l.C890 = Processo("C890");
    {
        using R = TRegistroC120;
        // The quoted name is the field's name in the layout and need not equal the member's:
        // VL_PIS_IMP is read from PIS_IMP, and NUM_DOC_IMP from NUM_DOC__IMP, with two
        // underscores.
        l.C120 = {"C120",
                  {Codigos<kZeroUmC>("COD_DOC_IMP", &R::COD_DOC_IMP), Txt("NUM_DOC_IMP", &R::NUM_DOC__IMP),
                   Num("VL_PIS_IMP", &R::PIS_IMP), Num("VL_COFINS_IMP", &R::COFINS_IMP),
                   Txt("NUM_ACDRAW", &R::NUM_ACDRAW, 20)}};
    }
    {
        using R = TRegistroC170;
        // The longest table, 36 fields. The PIS group takes places 24 to 29 and the COFINS group
        // 30 to 35 in the same pattern. Two rates per tax are easy to confuse: ALIQ_PIS reads
        // ALIQ_PIS_PERC, the percentage, and ALIQ_PIS_QUANT reads ALIQ_PIS_R, the rate per unit;
        // COFINS does likewise. The three IPI amounts use NumNulo, unlike the ICMS ones, which use
        // Num.
        l.C170 = {"C170",
                  {Txt("NUM_ITEM", &R::NUM_ITEM),
                   Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("DESCR_COMPL", &R::DESCR_COMPL),
                   Var("QTD", &R::QTD, 5),
                   Txt("UNID", &R::UNID),
                   Num("VL_ITEM", &R::VL_ITEM),
                   Num("VL_DESC", &R::VL_DESC),
                   Codigos<kZeroUmC>("IND_MOV", &R::IND_MOV),
                   Rotina("CST_ICMS", &R::CST_ICMS, &EpcCstIcmsToStr),
                   Txt("CFOP", &R::CFOP, 4),
                   Txt("COD_NAT", &R::COD_NAT),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                   Num("ALIQ_ST", &R::ALIQ_ST),
                   Num("VL_ICMS_ST", &R::VL_ICMS_ST),
                   Codigos<kIndApurC>("IND_APUR", &R::IND_APUR),
                   Rotina("CST_IPI", &R::CST_IPI, &EpcCstIpiToStr),
                   Txt("COD_ENQ", &R::COD_ENQ),
                   NumNulo("VL_BC_IPI", &R::VL_BC_IPI),
                   NumNulo("ALIQ_IPI", &R::ALIQ_IPI),
                   NumNulo("VL_IPI", &R::VL_IPI),
                   Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                   Var("VL_BC_PIS", &R::VL_BC_PIS, 2),
                   Var("ALIQ_PIS", &R::ALIQ_PIS_PERC, 4),
                   Var("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
                   Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_R, 4),
                   VarNum("VL_PIS", &R::VL_PIS, 2),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   Var("VL_BC_COFINS", &R::VL_BC_COFINS, 2),
                   Var("ALIQ_COFINS", &R::ALIQ_COFINS_PERC, 4),
                   Var("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                   Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_R, 4),
                   VarNum("VL_COFINS", &R::VL_COFINS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC175;
        // Holds both taxes in one record, and its amounts and rates all go through VarNum. The two
        // percentage rates pass a further argument, 4 and 8, while the rates per unit pass 4
        // alone, so the two kinds of rate are not interchangeable.
        l.C175 = {
            "C175",
            {Txt("CFOP", &R::CFOP, 4), VarNum("VL_OPR", &R::VL_OPR, 2), VarNum("VL_DESC", &R::VL_DESC, 2),
             Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2),
             VarNum("ALIQ_PIS", &R::ALIQ_PIS, 4, 8), VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
             VarNum("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
             Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
             VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), VarNum("ALIQ_COFINS", &R::ALIQ_COFINS, 4, 8),
             VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
             VarNum("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), VarNum("VL_COFINS", &R::VL_COFINS, 2),
             Txt("COD_CTA", &R::COD_CTA), Txt("INFO_COMPL", &R::INFO_COMPL)}};
    }
    {
        using R = TRegistroC180;
        // Has the same seven places as C190; the period dates are what differ, DT_DOC_INI and
        // DT_DOC_FIN here against DT_REF_INI and DT_REF_FIN there.
        l.C180 = {"C180",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Dat("DT_DOC_INI", &R::DT_DOC_INI),
                   Dat("DT_DOC_FIN", &R::DT_DOC_FIN), Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("COD_NCM", &R::COD_NCM), Txt("EX_IPI", &R::EX_IPI),
                   Num("VL_TOT_ITEM", &R::VL_TOT_ITEM)}};
    }
    {
        using R = TRegistroC181;
        // PIS half of a pair whose COFINS half is C185, place for place. Base, quantity, discount
        // and value use VarNum, while the two rates stay with Var, so a group cannot be taken from
        // C481, where the base and quantity use Var.
        l.C181 = {"C181",
                  {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Txt("CFOP", &R::CFOP, 4),
                   Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_DESC", &R::VL_DESC, 2),
                   VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3), Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
                   VarNum("VL_PIS", &R::VL_PIS, 2), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC185;
        l.C185 = {"C185",
                  {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Txt("CFOP", &R::CFOP, 4),
                   Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_DESC", &R::VL_DESC, 2),
                   VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                   Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), VarNum("VL_COFINS", &R::VL_COFINS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC190;
        l.C190 = {"C190",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Dat("DT_REF_INI", &R::DT_REF_INI),
                   Dat("DT_REF_FIN", &R::DT_REF_FIN), Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("COD_NCM", &R::COD_NCM), Txt("EX_IPI", &R::EX_IPI),
                   Num("VL_TOT_ITEM", &R::VL_TOT_ITEM)}};
    }
    {
        using R = TRegistroC191;
        // Close to C181 but not the same: the participant's CNPJ or CPF comes first, CFOP goes
        // through Int, and the quantity passes 2 and 3 where C181 passes only 3. Treat each
        // register's arguments as its own when editing.
        l.C191 = {"C191",
                  {Txt("CNPJ_CPF_PART", &R::CNPJ_CPF_PART), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                   Int("CFOP", &R::CFOP, 4), Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_DESC", &R::VL_DESC, 2),
                   VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2, 2), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 2, 3),
                   Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC195;
        // Follows the places of C191 for COFINS, yet the last amount is built with Num where C191
        // uses VarNum, so the two lists cannot be merged by swapping names alone.
        l.C195 = {"C195",
                  {Txt("CNPJ_CPF_PART", &R::CNPJ_CPF_PART),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Int("CFOP", &R::CFOP, 4),
                   Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_DESC", &R::VL_DESC, 2),
                   VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 2, 3),
                   Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), Num("VL_COFINS", &R::VL_COFINS),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC199;
        // Similar to C120, but the record is another struct whose members are called VL_PIS_IMP
        // and VL_COFINS_IMP, so one template over both types would not compile as the members
        // stand.
        l.C199 = {"C199",
                  {Codigos<kZeroUmC>("COD_DOC_IMP", &R::COD_DOC_IMP), Txt("NUM_DOC_IMP", &R::NUM_DOC__IMP),
                   Num("VL_PIS_IMP", &R::VL_PIS_IMP), Num("VL_COFINS_IMP", &R::VL_COFINS_IMP),
                   Txt("NUM_ACDRAW", &R::NUM_ACDRAW)}};
    }
    {
        using R = TRegistroC380;
        // The first and last document numbers use IntNulo, while other numbered fields, such as
        // NUM_COO_FIN in C405, use plain Int with the same width of 6.
        l.C380 = {"C380",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Dat("DT_DOC_INI", &R::DT_DOC_INI),
                   Dat("DT_DOC_FIN", &R::DT_DOC_FIN), IntNulo("NUM_DOC_INI", &R::NUM_DOC_INI, 6),
                   IntNulo("NUM_DOC_FIN", &R::NUM_DOC_FIN, 6), Num("VL_DOC", &R::VL_DOC),
                   Num("VL_DOC_CANC", &R::VL_DOC_CANC)}};
    }
    {
        using R = TRegistroC381;
        // C381 and C385 form a PIS and COFINS pair without CFOP or discount: the item code stands
        // in second place, followed by the item value and the five amounts.
        l.C381 = {"C381",
                  {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2),
                   Var("ALIQ_PIS", &R::ALIQ_PIS, 4), VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 2, 3),
                   Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC385;
        l.C385 = {"C385",
                  {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("VL_ITEM", &R::VL_ITEM), VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2),
                   Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 2, 3),
                   Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), VarNum("VL_COFINS", &R::VL_COFINS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC395;
        l.C395 = {"C395",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("COD_PART", &R::COD_PART), Txt("SER", &R::SER),
                   Txt("SUB_SER", &R::SUB_SER), Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC),
                   Num("VL_DOC", &R::VL_DOC)}};
    }
    {
        using R = TRegistroC396;
        // Both taxes share this record after a single NAT_BC_CRED. The rates use Dec to ask for 4
        // decimals, because Num is called without a number of decimals; replacing Dec by Num would
        // lose that setting.
        l.C396 = {"C396",
                  {Txt("COD_ITEM", &R::COD_ITEM), Num("VL_ITEM", &R::VL_ITEM), Num("VL_DESC", &R::VL_DESC),
                   Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                   Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Num("VL_BC_PIS", &R::VL_BC_PIS),
                   Dec("ALIQ_PIS", &R::ALIQ_PIS, 4), Num("VL_PIS", &R::VL_PIS),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC400;
        l.C400 = {"C400",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("ECF_MOD", &R::ECF_MOD), Txt("ECF_FAB", &R::ECF_FAB),
                   Int("ECF_CX", &R::ECF_CX, 3)}};
    }
    {
        using R = TRegistroC405;
        l.C405 = {"C405",
                  {Dat("DT_DOC", &R::DT_DOC), Int("CRO", &R::CRO, 3), Int("CRZ", &R::CRZ, 6),
                   Int("NUM_COO_FIN", &R::NUM_COO_FIN, 6), Num("GT_FIN", &R::GT_FIN),
                   Num("VL_BRT", &R::VL_BRT)}};
    }
    // Both forms are built from the same record type, leaving the choice to the code that writes
    // the register, which has to pick the Evento table when a write event is in use. A field added
    // in LeiauteC481 reaches both at once.
    l.C481 = LeiauteC481<TRegistroC481>(false);
    l.C481Evento = LeiauteC481<TRegistroC481>(true);
    l.C485 = LeiauteC485<TRegistroC485>(false);
    l.C485Evento = LeiauteC485<TRegistroC485>(true);
    {
        using R = TRegistroC490;
        l.C490 = {"C490",
                  {Dat("DT_DOC_INI", &R::DT_DOC_INI), Dat("DT_DOC_FIN", &R::DT_DOC_FIN),
                   Txt("COD_MOD", &R::COD_MOD)}};
    }
    // The same pairing as for C481 and C485 above, for the registers that begin with the item and
    // include CFOP.
    l.C491 = LeiauteC491<TRegistroC491>(false);
    l.C491Evento = LeiauteC491<TRegistroC491>(true);
    l.C495 = LeiauteC495<TRegistroC495>(false);
    l.C495Evento = LeiauteC495<TRegistroC495>(true);
    {
        using R = TRegistroC500;
        // Thirteen fields, ending in VL_COFINS. This table serves as the base of C500Chave, so an
        // edit here changes that one too.
        l.C500 = {"C500",
                  {Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD, 2),
                   Rotina("COD_SIT", &R::COD_SIT, &EpcCodSitToStr), Txt("SER", &R::SER),
                   Int("SUB", &R::SUB, 3), Int("NUM_DOC", &R::NUM_DOC, 9), Dat("DT_DOC", &R::DT_DOC),
                   Dat("DT_ENT", &R::DT_ENT), Num("VL_DOC", &R::VL_DOC), Num("VL_ICMS", &R::VL_ICMS),
                   Txt("COD_INF", &R::COD_INF), Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS)}};
        // The copy must come after C500 is complete, since a field added to C500 later would not
        // reach it. The register name is copied as well, so both tables still carry the name C500.
        l.C500Chave = l.C500;
        // Adds the document key as field 14, after the thirteen copied ones. Appending at the end
        // leaves the earlier positions equal in both forms.
        l.C500Chave.campos.push_back(Txt("CHV_DOCe", &R::CHV_DOCe));
    }
    {
        using R = TRegistroC501;
        // NAT_BC_CRED stands between the item value and the base here and in C505; C601 and C605
        // have the same fields without it, which moves the base from place 4 to place 3.
        l.C501 = {"C501",
                  {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Num("VL_ITEM", &R::VL_ITEM),
                   Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                   Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC505;
        l.C505 = {"C505",
                  {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Num("VL_ITEM", &R::VL_ITEM),
                   Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                   Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC600;
        // The three Int fields without a width, QTD_CONS, QTD_CANC and CONS, are quantities,
        // whereas the coded ones state their width, such as 7 for COD_MUN. SER is text of 4 while
        // SUB is a number of 3.
        l.C600 = {"C600",
                  {Txt("COD_MOD", &R::COD_MOD, 2),
                   Int("COD_MUN", &R::COD_MUN, 7),
                   Txt("SER", &R::SER, 4),
                   Int("SUB", &R::SUB, 3),
                   Int("COD_CONS", &R::COD_CONS, 2),
                   Int("QTD_CONS", &R::QTD_CONS),
                   Int("QTD_CANC", &R::QTD_CANC),
                   Dat("DT_DOC", &R::DT_DOC),
                   Num("VL_DOC", &R::VL_DOC),
                   Num("VL_DESC", &R::VL_DESC),
                   Int("CONS", &R::CONS),
                   Num("VL_FORN", &R::VL_FORN),
                   Num("VL_SERV_NT", &R::VL_SERV_NT),
                   Num("VL_TERC", &R::VL_TERC),
                   Num("VL_DA", &R::VL_DA),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                   Num("VL_ICMS_ST", &R::VL_ICMS_ST),
                   Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS)}};
    }
    {
        using R = TRegistroC601;
        l.C601 = {"C601",
                  {Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Num("VL_ITEM", &R::VL_ITEM),
                   Num("VL_BC_PIS", &R::VL_BC_PIS), Dec("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   Num("VL_PIS", &R::VL_PIS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC605;
        l.C605 = {"C605",
                  {Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr), Num("VL_ITEM", &R::VL_ITEM),
                   Num("VL_BC_COFINS", &R::VL_BC_COFINS), Dec("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC800;
        // The amounts of this register use VarNum with 2 decimals throughout. NR_SAT is built as
        // text here but as a number of width 9 in C860, so the two lines are not interchangeable.
        l.C800 = {"C800",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Rotina("COD_SIT", &R::COD_SIT, &EpcCodSitToStr),
                   Int("NUM_CFE", &R::NUM_CFE, 9), Dat("DT_DOC", &R::DT_DOC), VarNum("VL_CFE", &R::VL_CFE, 2),
                   VarNum("VL_PIS", &R::VL_PIS, 2), VarNum("VL_COFINS", &R::VL_COFINS, 2),
                   Txt("CNPJ_CPF", &R::CNPJ_CPF), Txt("NR_SAT", &R::NR_SAT), Txt("CHV_CFE", &R::CHV_CFE),
                   VarNum("VL_DESC", &R::VL_DESC, 2), VarNum("VL_MERC", &R::VL_MERC, 2),
                   VarNum("VL_OUT_DA", &R::VL_OUT_DA, 2), VarNum("VL_ICMS", &R::VL_ICMS, 2),
                   VarNum("VL_PIS_ST", &R::VL_PIS_ST, 2), VarNum("VL_COFINS_ST", &R::VL_COFINS_ST, 2)}};
    }
    {
        using R = TRegistroC810;
        // Covers tax worked out on a base and a percentage. C820 below has the same twelve places
        // but puts a quantity and a rate per unit where this one has base and percentage, so the
        // two registers are told apart by the kind of calculation.
        l.C810 = {"C810",
                  {Txt("CFOP", &R::CFOP, 4), Num("VL_ITEM", &R::VL_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                   Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2),
                   Var("ALIQ_PIS", &R::ALIQ_PIS, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   VarNum("VL_COFINS", &R::VL_COFINS, 2), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC820;
        l.C820 = {"C820",
                  {Txt("CFOP", &R::CFOP, 4), Num("VL_ITEM", &R::VL_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                   Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr), Var("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
                   Var("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   Var("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                   Var("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), VarNum("VL_COFINS", &R::VL_COFINS, 2),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC860;
        // Describes a range of documents by its first and last number, both with width 6, for one
        // device and one day.
        l.C860 = {"C860",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Int("NR_SAT", &R::NR_SAT, 9), Dat("DT_DOC", &R::DT_DOC),
                   Int("DOC_INI", &R::DOC_INI, 6), Int("DOC_FIM", &R::DOC_FIM, 6)}};
    }
    // C870 and C880 amounts are made numbers by the writer first (and a rate of tax by
    // substitution left empty when zero).
    {
        using R = TRegistroC870;
        // The rates of C870 go through Var while its amounts go through VarNum. C880 follows the
        // same order of fields with quantity and rate per unit in place of base and percentage,
        // and there the rates go through VarNum too.
        l.C870 = {"C870",
                  {Txt("COD_ITEM", &R::COD_ITEM), Txt("CFOP", &R::CFOP, 4), VarNum("VL_ITEM", &R::VL_ITEM, 2),
                   VarNum("VL_DESC", &R::VL_DESC, 2), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                   VarNum("VL_BC_PIS", &R::VL_BC_PIS, 2), Var("ALIQ_PIS", &R::ALIQ_PIS, 4),
                   VarNum("VL_PIS", &R::VL_PIS, 2), Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   VarNum("VL_BC_COFINS", &R::VL_BC_COFINS, 2), Var("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
                   VarNum("VL_COFINS", &R::VL_COFINS, 2), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC880;
        // the discount is a field of the layout's C880 as of C870
        l.C880 = {"C880",
                  {Txt("COD_ITEM", &R::COD_ITEM), Txt("CFOP", &R::CFOP, 4), VarNum("VL_ITEM", &R::VL_ITEM, 2),
                   VarNum("VL_DESC", &R::VL_DESC, 2), Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                   VarNum("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
                   VarNum("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), VarNum("VL_PIS", &R::VL_PIS, 2),
                   Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                   VarNum("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
                   VarNum("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4),
                   VarNum("VL_COFINS", &R::VL_COFINS, 2), Txt("COD_CTA", &R::COD_CTA)}};
    }
    return l;
}

} // namespace epc_leiautes_c

// Tests a range of the enumeration, both ends included, so it depends on the order in which the
// situations are declared: a value inserted between sdfCancelado and sdfInutilizado would count as
// annulled without a change here. It sits outside the inner namespace but is used there as the
// condition on the amounts of C100.
bool DocumentoAnuladoC(const TRegistroC100& r) {
    return r.COD_SIT >= sdfCancelado && r.COD_SIT <= sdfInutilizado;
}

// Gives access to the one set of layouts. The first call runs Monta, and C++ makes that
// initialisation happen once even when several threads arrive together; if Monta throws, the next
// call tries again. The reference stays valid until static objects are destroyed at program exit,
// so callers may keep it and need not copy the tables.
const TLeiautesEPCC& LeiautesEPCC() {
    static const TLeiautesEPCC l = epc_leiautes_c::Monta();
    return l;
}

} // namespace qelt::sped::contribuicoes
