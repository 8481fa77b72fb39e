/*
 * Describes the fields of the selective tax, IBS and CBS, first for an item and then for the
 * note's totals, as tables that bind a tag and an INI key to a member of the model. The tables
 * hold no values and compute nothing: amounts and rates are taken from the model as they stand.
 * Where the layout nests a group between two fields of its parent, PartesNFe cuts the parent's
 * rows at the tag that follows the nested group, so the code can write one run, the group, and
 * then the next run. ParteIBSCBS builds the three tables that share that shape.
 */
#include "fiscal/nfe/campos/CamposNFe.h"

// Rates are tcDe4 of 1-8 digits and amounts tcDe2 of 1-15, all required once the group is
// written; the codes of situation and classification are numbers padded with zeros.
namespace qelt::fiscal::nfe {

// Every layout version: whether a group goes in the note is the model's choice.
constexpr TVersoesNFe kVersoesReforma{};

const TTabelaNFe<Tseletivo>& CamposSeletivo() {
    using G = Tseletivo;
    // The XML tags end in IS, while the INI keys are the plain CST and cClassTrib, hence the last
    // column. Columns are positional, so a row that sets the uses or the INI key must also fill
    // the version column; rows that need neither leave it to its default. The fixed lengths mean a
    // situation code of 10 goes out as 010.
    static const TTabelaNFe<G> t{
        {tcInt, "UB02", "CSTIS", 3, 3, 1, &G::CST, "Situação tributária do Imposto Seletivo", kVersoesReforma,
         ucTodos, "CST"},
        {tcInt, "UB03", "cClassTribIS", 6, 6, 1, &G::cClassTrib,
         "Classificação tributária do Imposto Seletivo", kVersoesReforma, ucTodos, "cClassTrib"},
    };
    return t;
}

// Written inside the IS group itself; the model keeps the values apart.
const TTabelaNFe<TgImpSel>& CamposImpSel() {
    using G = TgImpSel;
    // The three marks give four runs: base and rate (vBCIS, pIS), specific rate (pISEspec), unit
    // with quantity (uTrib, qTrib) and the amount (vIS). As these rows are flagged required, a run
    // that does not apply has to be passed over whole by the code that writes the group. Moving a
    // row across a mark changes which fields go out together.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "UB05", "vBCIS", 1, 15, 1, &G::vBCImpSel, "Base de cálculo do Imposto Seletivo",
             kVersoesReforma, ucTodos, "vBCImpSel"},
            {tcDe4, "UB06", "pIS", 1, 8, 1, &G::pImpSel, "Alíquota do Imposto Seletivo", kVersoesReforma,
             ucTodos, "pImpSel"},
            {tcDe4, "UB07", "pISEspec", 1, 8, 1, &G::pImpSelEspec, "Alíquota específica do Imposto Seletivo",
             kVersoesReforma, ucTodos, "pImpSelEspec"},
            {tcStr, "UB09", "uTrib", 1, 6, 1, &G::uTrib, "Unidade de medida tributável"},
            {tcDe4, "UB10", "qTrib", 1, 15, 1, &G::qTrib, "Quantidade tributável"},
            {tcDe2, "UB11", "vIS", 1, 15, 1, &G::vImpSel, "Valor do Imposto Seletivo", kVersoesReforma,
             ucTodos, "vImpSel"},
        },
        {"pISEspec", "uTrib", "vIS"});
    return t;
}

const TTabelaNFe<TIBSCBSSel>& CamposIBSCBSSel() {
    using G = TIBSCBSSel;
    // indPerecimento has no layout id and is marked ucIni, so it travels through the INI without
    // appearing in the note through this table. CST and cClassTrib serve both formats under the
    // same name.
    static const TTabelaNFe<G> t{
        {tcInt, "UB13", "CST", 3, 3, 1, &G::CST, "Situação tributária do IBS e da CBS"},
        {tcInt, "UB14", "cClassTrib", 6, 6, 1, &G::cClassTrib, "Classificação tributária do IBS e da CBS"},
        {tcStr, "", "indPerecimento", 1, 1, 0,
         CodigoEstrito(&G::indPerecimento, TindPerecimentoToStr, StrToTindPerecimento),
         "Indicador de perecimento", kVersoesReforma, ucIni},
    };
    return t;
}

const TTabelaNFe<TgIBSCBS>& CamposIBSCBS() {
    using G = TgIBSCBS;
    // The ids show the reason for the cut: the base is UB16, the state part runs from UB18 to
    // UB35, the municipal part from UB37 to UB54, and vIBS is UB54a. Without the mark the total
    // would be written right after the base, ahead of the parts it belongs behind. It is marked
    // ucXml, so this table gives the INI no key for it.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "UB16", "vBC", 1, 15, 1, &G::vBC, "Base de cálculo do IBS e da CBS"},
            {tcDe2, "UB54a", "vIBS", 1, 15, 1, &G::vIBS, "Valor do IBS", kVersoesReforma, ucXml},
        },
        {"vIBS"});
    return t;
}

// A part of IBS or CBS: its rate, then (after the deferral, refund and reduction) its value.
template <class G>
TTabelaNFe<G> ParteIBSCBS(const char* idP, const char* tagP, double G::*p, const char* descP, const char* idV,
                          const char* tagV, double G::*v, const char* descV) {
    // G is deduced from the two member pointers, so both must belong to the same struct, and that
    // struct must also have a vTribOp. The value's tag is used twice, as the row's tag and as the
    // mark, which guarantees that the cut finds its row. The result is two runs: the rate, then
    // the value with vTribOP, which is for the INI alone.
    return PartesNFe<G>(
        {
            {tcDe4, idP, tagP, 1, 8, 1, p, descP},
            {tcDe2, idV, tagV, 1, 15, 1, v, descV},
            {tcDe2, "", "vTribOP", 1, 15, 0, &G::vTribOp, "Valor bruto do tributo na operação",
             kVersoesReforma, ucIni},
        },
        {tagV});
}

const TTabelaNFe<TgIBSUF>& CamposIBSUF() {
    using G = TgIBSUF;
    // The first run is pIBSUF (UB18) and the second starts at vIBSUF (UB35); the ids between them
    // are for the groups nested in the state part. The table is built once, although the helper
    // returns it by value.
    static const TTabelaNFe<G> t = ParteIBSCBS("UB18", "pIBSUF", &G::pIBSUF, "Alíquota do IBS estadual",
                                               "UB35", "vIBSUF", &G::vIBSUF, "Valor do IBS estadual");
    return t;
}

const TTabelaNFe<TgIBSMun>& CamposIBSMun() {
    using G = TgIBSMun;
    // Same shape as the state part, with pIBSMun at UB37 and vIBSMun at UB54. A field common to
    // the parts belongs in ParteIBSCBS, not here, or the tables would diverge.
    static const TTabelaNFe<G> t = ParteIBSCBS("UB37", "pIBSMun", &G::pIBSMun, "Alíquota do IBS municipal",
                                               "UB54", "vIBSMun", &G::vIBSMun, "Valor do IBS municipal");
    return t;
}

const TTabelaNFe<TgCBS>& CamposCBS() {
    using G = TgCBS;
    // CBS has a single level, so its rate and value are direct members of TgCBS and need no total
    // row of the kind vIBS is for the two IBS parts.
    static const TTabelaNFe<G> t =
        ParteIBSCBS("UB56", "pCBS", &G::pCBS, "Alíquota da CBS", "UB67", "vCBS", &G::vCBS, "Valor da CBS");
    return t;
}

const TTabelaNFe<TgDif>& CamposDif() {
    using G = TgDif;
    // The id is cut to UB because the same group recurs in the state, municipal and CBS parts. A
    // message that quotes the id alone therefore does not tell which part it came from.
    static const TTabelaNFe<G> t{
        {tcDe4, "UB", "pDif", 1, 8, 1, &G::pDif, "Percentual do diferimento"},
        {tcDe2, "UB", "vDif", 1, 15, 1, &G::vDif, "Valor do diferimento"},
    };
    return t;
}

const TTabelaNFe<TgDevTrib>& CamposDevTrib() {
    using G = TgDevTrib;
    // A refund is an amount without a rate, so one row is the whole group. Like the deferral, it
    // is shared by the parts and has no id of its own.
    static const TTabelaNFe<G> t{
        {tcDe2, "UB", "vDevTrib", 1, 15, 1, &G::vDevTrib, "Valor do tributo devolvido"},
    };
    return t;
}

const TTabelaNFe<TgRed>& CamposRed() {
    using G = TgRed;
    // The reduction and the effective rate are two independent members. Nothing here derives one
    // from the other, so whoever fills the model must keep them consistent with the rate of the
    // part around them.
    static const TTabelaNFe<G> t{
        {tcDe4, "UB", "pRedAliq", 1, 8, 1, &G::pRedAliq, "Percentual da redução de alíquota"},
        {tcDe4, "UB", "pAliqEfet", 1, 8, 1, &G::pAliqEfet, "Alíquota efetiva"},
    };
    return t;
}

// Kept from an earlier draft of the layout, which has no place for it now.
const TTabelaNFe<TgDeson>& CamposDeson() {
    using G = TgDeson;
    // The rows are optional, have no id and are marked ucIni: values in an INI keep a place in the
    // model, but no row here puts them in the XML. Changing the use to ucXml would add tags that
    // the layout does not have.
    static const TTabelaNFe<G> t{
        {tcInt, "", "CST", 3, 3, 0, &G::CST, "Situação tributária da desoneração", kVersoesReforma, ucIni},
        {tcInt, "", "cClassTrib", 6, 6, 0, &G::cClassTrib, "Classificação tributária da desoneração",
         kVersoesReforma, ucIni},
        {tcDe2, "", "vBC", 1, 15, 0, &G::vBC, "Base de cálculo da desoneração", kVersoesReforma, ucIni},
        {tcDe4, "", "pAliq", 1, 8, 0, &G::pAliq, "Alíquota da desoneração", kVersoesReforma, ucIni},
        {tcDe2, "", "vDeson", 1, 15, 0, &G::vDeson, "Valor desonerado", kVersoesReforma, ucIni},
    };
    return t;
}

const TTabelaNFe<TgIBSCBS>& CamposCredPresOper() {
    using G = TgIBSCBS;
    // Reads the same struct as CamposIBSCBS, because the model keeps the credit's base beside the
    // tax base. It needs its own table since the field stands in gCredPresOper, not next to vBC; a
    // row added to CamposIBSCBS would go out in the wrong group.
    static const TTabelaNFe<G> t{
        {tcDe2, "UB121", "vBCCredPres", 1, 15, 1, &G::vBCCredPres, "Base do crédito presumido",
         kVersoesReforma, ucXml},
    };
    return t;
}

// The code stands once in gCredPresOper, for the IBS's credit and the CBS's alike: the code
// writes it and reads it there. Of the two amounts, the one under suspensive condition is
// written when it has a value, the other otherwise.
const TTabelaNFe<TgIBSCBSCredPres>& CamposCredPres() {
    using G = TgIBSCBSCredPres;
    // Four runs: the code, the percentage and one for each amount. The two amounts are both
    // flagged required, so they must be in separate runs for the writer to choose between them; in
    // a single run both would go out. The code's row is marked ucIni, which keeps it from being
    // written again in the credit of IBS and in that of CBS.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcInt, "UB122", "cCredPres", 2, 2, 1, &G::cCredPres, "Código do crédito presumido",
             kVersoesReforma, ucIni},
            {tcDe4, "UB", "pCredPres", 1, 8, 1, &G::pCredPres, "Percentual do crédito presumido"},
            {tcDe2, "UB", "vCredPres", 1, 15, 1, &G::vCredPres, "Valor do crédito presumido"},
            {tcDe2, "UB", "vCredPresCondSus", 1, 15, 1, &G::vCredPresCondSus,
             "Valor do crédito presumido em condição suspensiva"},
        },
        {"pCredPres", "vCredPres", "vCredPresCondSus"});
    return t;
}

const TTabelaNFe<TgTribRegular>& CamposTribRegular() {
    using G = TgTribRegular;
    // Three pairs of effective rate and value, for state, municipality and CBS in that order. The
    // group has nothing nested in it, so the rows need no cut and go out in one go, with the same
    // names in the XML and the INI.
    static const TTabelaNFe<G> t{
        {tcInt, "UB69", "CSTReg", 3, 3, 1, &G::CSTReg, "Situação tributária regular"},
        {tcInt, "UB70", "cClassTribReg", 6, 6, 1, &G::cClassTribReg, "Classificação tributária regular"},
        {tcDe4, "UB71", "pAliqEfetRegIBSUF", 1, 8, 1, &G::pAliqEfetRegIBSUF,
         "Alíquota efetiva regular do IBS estadual"},
        {tcDe2, "UB72", "vTribRegIBSUF", 1, 15, 1, &G::vTribRegIBSUF, "Valor regular do IBS estadual"},
        {tcDe4, "UB73", "pAliqEfetRegIBSMun", 1, 8, 1, &G::pAliqEfetRegIBSMun,
         "Alíquota efetiva regular do IBS municipal"},
        {tcDe2, "UB74", "vTribRegIBSMun", 1, 15, 1, &G::vTribRegIBSMun, "Valor regular do IBS municipal"},
        {tcDe4, "UB75", "pAliqEfetRegCBS", 1, 8, 1, &G::pAliqEfetRegCBS, "Alíquota efetiva regular da CBS"},
        {tcDe2, "UB76", "vTribRegCBS", 1, 15, 1, &G::vTribRegCBS, "Valor regular da CBS"},
    };
    return t;
}

const TTabelaNFe<TgTribCompraGov>& CamposTribCompraGov() {
    using G = TgTribCompraGov;
    // Rate and value alternate as in the regular taxation group, but the tags are different
    // (pAliqIBSUF here, pAliqEfetRegIBSUF there), so the two tables cannot be merged.
    static const TTabelaNFe<G> t{
        {tcDe4, "UB82b", "pAliqIBSUF", 1, 8, 1, &G::pAliqIBSUF,
         "Alíquota do IBS estadual na compra governamental"},
        {tcDe2, "UB82c", "vTribIBSUF", 1, 15, 1, &G::vTribIBSUF,
         "Valor do IBS estadual na compra governamental"},
        {tcDe4, "UB82d", "pAliqIBSMun", 1, 8, 1, &G::pAliqIBSMun,
         "Alíquota do IBS municipal na compra governamental"},
        {tcDe2, "UB82e", "vTribIBSMun", 1, 15, 1, &G::vTribIBSMun,
         "Valor do IBS municipal na compra governamental"},
        {tcDe4, "UB82f", "pAliqCBS", 1, 8, 1, &G::pAliqCBS, "Alíquota da CBS na compra governamental"},
        {tcDe2, "UB82g", "vTribCBS", 1, 15, 1, &G::vTribCBS, "Valor da CBS na compra governamental"},
    };
    return t;
}

// Four sub-groups (standard, withheld, charged before, deferred) and the item's totals; every
// tag is unique in the group. The INI names two keys as files have long spelt them, and
// carries a presumed credit the layout no longer has.
const TTabelaNFe<TgIBSCBSMono>& CamposMono() {
    using G = TgIBSCBSMono;
    // The marks cut 25 rows into five runs of 5, 5, 9, 4 and 2. The third has 9 because the four
    // presumed credit rows, which are for the INI alone, follow the five fields charged before; in
    // the XML it still has five. The unusual spellings adRemIBSREten and vCRedPresIBS are INI
    // keys: correcting them would stop existing files from being read. Rows marked ucXml have no
    // INI counterpart, such as the withheld CBS and the whole group charged before.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe4, "UB85", "qBCMono", 1, 15, 1, &G::qBCMono, "Quantidade tributada na monofasia"},
            {tcDe4, "UB86", "adRemIBS", 1, 8, 1, &G::adRemIBS, "Alíquota ad rem do IBS"},
            {tcDe4, "UB87", "adRemCBS", 1, 8, 1, &G::adRemCBS, "Alíquota ad rem da CBS"},
            {tcDe2, "UB88", "vIBSMono", 1, 15, 1, &G::vIBSMono, "Valor do IBS monofásico"},
            {tcDe2, "UB89", "vCBSMono", 1, 15, 1, &G::vCBSMono, "Valor da CBS monofásica"},
            {tcDe4, "UB91", "qBCMonoReten", 1, 15, 1, &G::qBCMonoReten, "Quantidade sujeita a retenção"},
            {tcDe4, "UB92", "adRemIBSReten", 1, 8, 1, &G::adRemIBSReten, "Alíquota ad rem do IBS retido",
             kVersoesReforma, ucTodos, "adRemIBSREten"},
            {tcDe2, "UB93", "vIBSMonoReten", 1, 15, 1, &G::vIBSMonoReten, "Valor do IBS monofásico retido"},
            {tcDe4, "UB93a", "adRemCBSReten", 1, 8, 1, &G::adRemCBSReten, "Alíquota ad rem da CBS retida",
             kVersoesReforma, ucXml},
            {tcDe2, "UB93b", "vCBSMonoReten", 1, 15, 1, &G::vCBSMonoReten, "Valor da CBS monofásica retida",
             kVersoesReforma, ucXml},
            {tcDe4, "UB95", "qBCMonoRet", 1, 15, 1, &G::qBCMonoRet, "Quantidade cobrada anteriormente",
             kVersoesReforma, ucXml},
            {tcDe4, "UB96", "adRemIBSRet", 1, 8, 1, &G::adRemIBSRet,
             "Alíquota ad rem do IBS cobrado anteriormente", kVersoesReforma, ucXml},
            {tcDe2, "UB97", "vIBSMonoRet", 1, 15, 1, &G::vIBSMonoRet, "Valor do IBS cobrado anteriormente",
             kVersoesReforma, ucXml},
            {tcDe4, "UB98", "adRemCBSRet", 1, 8, 1, &G::adRemCBSRet,
             "Alíquota ad rem da CBS cobrada anteriormente", kVersoesReforma, ucXml},
            {tcDe2, "UB99", "vCBSMonoRet", 1, 15, 1, &G::vCBSMonoRet, "Valor da CBS cobrada anteriormente",
             kVersoesReforma, ucXml},
            {tcDe4, "", "pCredPresIBS", 1, 8, 0, &G::pCredPresIBS, "Percentual do crédito presumido do IBS",
             kVersoesReforma, ucIni},
            {tcDe2, "", "vCredPresIBS", 1, 15, 0, &G::vCredPresIBS, "Valor do crédito presumido do IBS",
             kVersoesReforma, ucIni, "vCRedPresIBS"},
            {tcDe4, "", "pCredPresCBS", 1, 8, 0, &G::pCredPresCBS, "Percentual do crédito presumido da CBS",
             kVersoesReforma, ucIni},
            {tcDe2, "", "vCredPresCBS", 1, 15, 0, &G::vCredPresCBS, "Valor do crédito presumido da CBS",
             kVersoesReforma, ucIni},
            {tcDe4, "UB101", "pDifIBS", 1, 8, 1, &G::pDifIBS, "Percentual do diferimento do IBS"},
            {tcDe2, "UB102", "vIBSMonoDif", 1, 15, 1, &G::vIBSMonoDif, "Valor do IBS monofásico diferido"},
            {tcDe4, "UB103", "pDifCBS", 1, 8, 1, &G::pDifCBS, "Percentual do diferimento da CBS"},
            {tcDe2, "UB104", "vCBSMonoDif", 1, 15, 1, &G::vCBSMonoDif, "Valor da CBS monofásica diferida"},
            {tcDe2, "UB105", "vTotIBSMonoItem", 1, 15, 1, &G::vTotIBSMono, "Total do IBS monofásico do item",
             kVersoesReforma, ucTodos, "vTotIBSMono"},
            {tcDe2, "UB106", "vTotCBSMonoItem", 1, 15, 1, &G::vTotCBSMono, "Total da CBS monofásica do item",
             kVersoesReforma, ucTodos, "vTotCBSMono"},
        },
        {"qBCMonoReten", "qBCMonoRet", "pDifIBS", "vTotIBSMonoItem"});
    return t;
}

// The base stands in IBSCBSTot, the note's total with the reform's taxes after it, in total.
const TTabelaNFe<TIBSCBSSelTot>& CamposIBSCBSSelTot() {
    using G = TIBSCBSSelTot;
    // Two fields of one struct that stand far apart in the total: the base is W35, while vNFTot is
    // W61, after the IBS, CBS and single-phase totals (W38 to W60). The cut lets the writer put
    // those groups between them. In the INI the last field is called vTotNF.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "W35", "vBCIBSCBS", 1, 15, 1, &G::vBCIBSCBS, "Total da base de cálculo do IBS e da CBS"},
            {tcDe2, "W61", "vNFTot", 1, 15, 1, &G::vTotNF, "Valor total da NF-e com IBS, CBS e IS",
             kVersoesReforma, ucTodos, "vTotNF"},
        },
        {"vNFTot"});
    return t;
}

const TTabelaNFe<TgSel>& CamposSelTot() {
    using G = TgSel;
    // The layout has just the total amount, W32, with the tag vIS and the INI key vImpSel. The
    // base has no id and is kept for the INI.
    static const TTabelaNFe<G> t{
        {tcDe2, "", "vBCSel", 1, 15, 0, &G::vBCSel, "Total da base de cálculo do Imposto Seletivo",
         kVersoesReforma, ucIni},
        {tcDe2, "W32", "vIS", 1, 15, 1, &G::vImpSel, "Total do Imposto Seletivo", kVersoesReforma, ucTodos,
         "vImpSel"},
    };
    return t;
}

const TTabelaNFe<TgIBS>& CamposIBSTot() {
    using G = TgIBS;
    // The member and the INI key are both spelt vCresPres, the XML tag vCredPres. The key must
    // keep its spelling for files that use it, so the tag cannot be taken as the key here. These
    // rows are W46 and W47, after the IBS total at W45, which is held by the municipal struct.
    static const TTabelaNFe<G> t{
        {tcDe2, "W46", "vCredPres", 1, 15, 1, &G::vCresPres, "Total do crédito presumido do IBS",
         kVersoesReforma, ucTodos, "vCresPres"},
        {tcDe2, "W47", "vCredPresCondSus", 1, 15, 1, &G::vCredPresCondSus,
         "Total do crédito presumido do IBS em condição suspensiva"},
    };
    return t;
}

const TTabelaNFe<TgIBSUFTot>& CamposIBSUFTot() {
    using G = TgIBSUFTot;
    // Order follows the ids W38, W39 and W40. The vDeson row stands among them, but being marked
    // ucIni it leaves no gap or tag in the XML.
    static const TTabelaNFe<G> t{
        {tcDe2, "W38", "vDif", 1, 15, 1, &G::vDif, "Total do diferimento do IBS estadual"},
        {tcDe2, "W39", "vDevTrib", 1, 15, 1, &G::vDevTrib, "Total devolvido do IBS estadual"},
        {tcDe2, "", "vDeson", 1, 15, 0, &G::vDeson, "Total desonerado do IBS estadual", kVersoesReforma,
         ucIni},
        {tcDe2, "W40", "vIBSUF", 1, 15, 1, &G::vIBSUF, "Total do IBS estadual"},
    };
    return t;
}

// The IBS's total is kept with the municipal part, but stands in gIBS after it: the code
// writes it and reads it there.
const TTabelaNFe<TgIBSMunTot>& CamposIBSMunTot() {
    using G = TgIBSMunTot;
    // The second run is vIBS by itself, so the municipal group can be closed before it is written.
    // Without the mark the total would end up inside the municipal group. Its uses leave out
    // reading from the XML for the same reason: a reader working within the municipal group would
    // not find the tag there. In the INI it is vIBSTot.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcDe2, "W42", "vDif", 1, 15, 1, &G::vDif, "Total do diferimento do IBS municipal"},
            {tcDe2, "W43", "vDevTrib", 1, 15, 1, &G::vDevTrib, "Total devolvido do IBS municipal"},
            {tcDe2, "", "vDeson", 1, 15, 0, &G::vDeson, "Total desonerado do IBS municipal", kVersoesReforma,
             ucIni},
            {tcDe2, "W44", "vIBSMun", 1, 15, 1, &G::vIBSMun, "Total do IBS municipal"},
            {tcDe2, "W45", "vIBS", 1, 15, 1, &G::vIBSTot, "Total do IBS", kVersoesReforma, ucEscrita | ucIni,
             "vIBSTot"},
        },
        {"vIBS"});
    return t;
}

const TTabelaNFe<TgCBSTot>& CamposCBSTot() {
    using G = TgCBSTot;
    // Here the tax total (W51) and the two credits (W52, W53) are in one struct and one group, so
    // no cut is needed, unlike IBS, where the total and the credits come from different structs.
    // The credit again has the INI key vCresPres.
    static const TTabelaNFe<G> t{
        {tcDe2, "W49", "vDif", 1, 15, 1, &G::vDif, "Total do diferimento da CBS"},
        {tcDe2, "W50", "vDevTrib", 1, 15, 1, &G::vDevTrib, "Total devolvido da CBS"},
        {tcDe2, "", "vDeson", 1, 15, 0, &G::vDeson, "Total desonerado da CBS", kVersoesReforma, ucIni},
        {tcDe2, "W51", "vCBS", 1, 15, 1, &G::vCBS, "Total da CBS"},
        {tcDe2, "W52", "vCredPres", 1, 15, 1, &G::vCresPres, "Total do crédito presumido da CBS",
         kVersoesReforma, ucTodos, "vCresPres"},
        {tcDe2, "W53", "vCredPresCondSus", 1, 15, 1, &G::vCredPresCondSus,
         "Total do crédito presumido da CBS em condição suspensiva"},
    };
    return t;
}

const TTabelaNFe<TgMono>& CamposMonoTot() {
    using G = TgMono;
    // The tags repeat those of the item's single-phase group, but the members are the note's sums:
    // vIBSMono here is vTotIBSMono, which is also its INI key. The withheld amounts and those
    // charged before are marked ucXml, so an INI supplies just the first two totals through this
    // table.
    static const TTabelaNFe<G> t{
        {tcDe2, "W55", "vIBSMono", 1, 15, 1, &G::vTotIBSMono, "Total do IBS monofásico", kVersoesReforma,
         ucTodos, "vTotIBSMono"},
        {tcDe2, "W56", "vCBSMono", 1, 15, 1, &G::vTotCBSMono, "Total da CBS monofásica", kVersoesReforma,
         ucTodos, "vTotCBSMono"},
        {tcDe2, "W57", "vIBSMonoReten", 1, 15, 1, &G::vIBSMonoReten, "Total do IBS monofásico retido",
         kVersoesReforma, ucXml},
        {tcDe2, "W58", "vCBSMonoReten", 1, 15, 1, &G::vCBSMonoReten, "Total da CBS monofásica retida",
         kVersoesReforma, ucXml},
        {tcDe2, "W59", "vIBSMonoRet", 1, 15, 1, &G::vIBSMonoRet, "Total do IBS cobrado anteriormente",
         kVersoesReforma, ucXml},
        {tcDe2, "W60", "vCBSMonoRet", 1, 15, 1, &G::vCBSMonoRet, "Total da CBS cobrada anteriormente",
         kVersoesReforma, ucXml},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
