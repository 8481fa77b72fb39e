/*
 * Writes block 1 by walking the register tree with tables instead of one hand-made method per
 * register. Monta describes the columns of each register once, and the tables inside
 * WriteRegistro1001 say which child list goes with which layout and counter. Callers first add
 * registers through the New methods, where a child goes to the last parent added, then call
 * WriteRegistro1001 and after it WriteRegistro1990, which needs the line total gathered in
 * QTD_LIN_1. The layout version and the state come from block 0 and decide which columns and
 * registers appear. LimpaRegistros throws the tree away and starts again.
 */
#include "sped/EFDBloco_1_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/EFDBloco_0_Class.h"

#include <algorithm>

namespace qelt::sped {

namespace bloco_1 {

// Returns the AparaTXT result as a string of its own. It is shared by the computed columns and by
// the number check, so both judge blankness in the same way.
QString Aparado(const QString& s) {
    return AparaTXT(s).toString();
}

// Turns an enum value into its code by position in the table. A value below 0 or at n and beyond
// gives an empty string instead of reading outside the table, so n must not be larger than the
// number of entries. With n = 6, value 5 reads the last entry and value 6 gives an empty string.
QString Codigo(const char* const* tabela, int n, int ordinal) {
    return ordinal >= 0 && ordinal < n ? QString::fromLatin1(tabela[ordinal]) : QString();
}

// One layout for each register below 1001. The opening 1001 and the closing 1990 are absent
// because they go through EscreveAbertura and EscreveFechamento. The members are also addressed by
// pointer, as in &L::r1110, when a child list is matched with its layout.
struct TLeiautes1 {
    TLayoutEFD<TRegistro1010> r1010;
    TLayoutEFD<TRegistro1100> r1100;
    TLayoutEFD<TRegistro1105> r1105;
    TLayoutEFD<TRegistro1110> r1110;
    TLayoutEFD<TRegistro1200> r1200;
    TLayoutEFD<TRegistro1210> r1210;
    TLayoutEFD<TRegistro1250> r1250;
    TLayoutEFD<TRegistro1255> r1255;
    TLayoutEFD<TRegistro1300> r1300;
    TLayoutEFD<TRegistro1310> r1310;
    TLayoutEFD<TRegistro1320> r1320;
    TLayoutEFD<TRegistro1350> r1350;
    TLayoutEFD<TRegistro1360> r1360;
    TLayoutEFD<TRegistro1370> r1370;
    TLayoutEFD<TRegistro1390> r1390;
    TLayoutEFD<TRegistro1391> r1391;
    TLayoutEFD<TRegistro1400> r1400;
    TLayoutEFD<TRegistro1500> r1500;
    TLayoutEFD<TRegistro1510> r1510;
    TLayoutEFD<TRegistro1600> r1600;
    TLayoutEFD<TRegistro1601> r1601;
    TLayoutEFD<TRegistro1700> r1700;
    TLayoutEFD<TRegistro1710> r1710;
    TLayoutEFD<TRegistro1800> r1800;
    TLayoutEFD<TRegistro1900> r1900;
    TLayoutEFD<TRegistro1910> r1910;
    TLayoutEFD<TRegistro1920> r1920;
    TLayoutEFD<TRegistro1921> r1921;
    TLayoutEFD<TRegistro1922> r1922;
    TLayoutEFD<TRegistro1923> r1923;
    TLayoutEFD<TRegistro1925> r1925;
    TLayoutEFD<TRegistro1926> r1926;
    TLayoutEFD<TRegistro1960> r1960;
    TLayoutEFD<TRegistro1970> r1970;
    TLayoutEFD<TRegistro1975> r1975;
    TLayoutEFD<TRegistro1980> r1980;
};

// The amounts of a register, all num(2), in the order given.
template <class R>
std::vector<TCampoEFD<R>> Valores(std::initializer_list<std::pair<const char*, double R::*>> v) {
    // The argument type is a pointer to a double member, so a text or date field put in the list
    // by mistake does not compile. R has to be spelled out at each call because it cannot be
    // deduced from nested braces.
    std::vector<TCampoEFD<R>> c;
    for (const auto& [nome, m] : v)
        c.push_back(Num<R>(nome, m));
    return c;
}
// Same as Valores, but each field goes through Dec with 3 places. It serves the stock and volume
// registers 1300, 1310 and 1320.
template <class R>
std::vector<TCampoEFD<R>> Dec3(std::initializer_list<std::pair<const char*, double R::*>> v) {
    std::vector<TCampoEFD<R>> c;
    for (const auto& [nome, m] : v)
        c.push_back(Dec<R>(nome, m, 3));
    return c;
}
// Joins two column lists, with those of b after those of a. The first list is taken by value, so
// it can be extended without touching the caller's, and calls can be nested when a line has three
// parts, as 1500 does.
template <class R>
std::vector<TCampoEFD<R>> Mais(std::vector<TCampoEFD<R>> a, const std::vector<TCampoEFD<R>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the column list of each register. The order inside a list is the order of the columns in
// the file, so a field moved here moves in the output, while a field moved in the class does not.
// Conditions set with Se are only attached here, since the version is not known while this runs.
TLeiautes1 Monta() {
    TLeiautes1 l;
    {
        using R = TRegistro1010;
        // The line grows with the version: nine flags before vlVersao112, twelve from there on,
        // and thirteen from vlVersao113. The conditional columns come last, so the positions of
        // the first nine are the same in each version.
        l.r1010 = {"1010",
                   {Txt("IND_EXP", &R::IND_EXP), Txt("IND_CCRF", &R::IND_CCRF), Txt("IND_COMB", &R::IND_COMB),
                    Txt("IND_USINA", &R::IND_USINA), Txt("IND_VA", &R::IND_VA), Txt("IND_EE", &R::IND_EE),
                    Txt("IND_CART", &R::IND_CART), Txt("IND_FORM", &R::IND_FORM), Txt("IND_AER", &R::IND_AER),
                    Txt("IND_GIAF1", &R::IND_GIAF1).Se(DesdeVersao(vlVersao112)),
                    Txt("IND_GIAF3", &R::IND_GIAF3).Se(DesdeVersao(vlVersao112)),
                    Txt("IND_GIAF4", &R::IND_GIAF4).Se(DesdeVersao(vlVersao112)),
                    Txt("IND_REST_RESSARC_COMPL_ICMS", &R::IND_REST_RESSARC_COMPL_ICMS)
                        .Se(DesdeVersao(vlVersao113))}};
    }
    {
        using R = TRegistro1100;
        l.r1100 = {"1100",
                   {Ord("IND_DOC", &R::IND_DOC), Txt("NRO_DE", &R::NRO_DE), Dat("DT_DE", &R::DT_DE),
                    Ord("NAT_EXP", &R::NAT_EXP), Txt("NRO_RE", &R::NRO_RE), Dat("DT_RE", &R::DT_RE),
                    Txt("CHC_EMB", &R::CHC_EMB), Dat("DT_CHC", &R::DT_CHC), Dat("DT_AVB", &R::DT_AVB),
                    Cod<R>("TP_CHC",
                           [](const R& r, const TContextoEFD&) {
                               // The codes have gaps, so the enum value cannot simply be printed:
                               // 05 and 15 are left out and the list jumps from 20 to 91. Value 3
                               // gives 04, value 4 gives 06, value 13 gives 16 and value 21 gives
                               // 99.
                               static const char* const c[] = {"01", "02", "03", "04", "06", "07", "08", "09",
                                                               "10", "11", "12", "13", "14", "16", "17", "18",
                                                               "19", "20", "91", "92", "93", "99"};
                               // The 22 is the number of entries in the table above. Adding a code
                               // means raising it too, otherwise the new last entry comes out
                               // empty.
                               return Codigo(c, 22, r.TP_CHC);
                           }),
                    Txt("PAIS", &R::PAIS)}};
    }
    {
        using R = TRegistro1105;
        l.r1105 = {"1105",
                   {Txt("COD_MOD", &R::COD_MOD), Txt("SERIE", &R::SERIE), Txt("NUM_DOC", &R::NUM_DOC),
                    Txt("CHV_NFE", &R::CHV_NFE), Dat("DT_DOC", &R::DT_DOC), Txt("COD_ITEM", &R::COD_ITEM)}};
    }
    {
        using R = TRegistro1110;
        // QTD is the one number here and takes three decimals through Dec, so it is listed
        // directly and not through Valores.
        l.r1110 = {"1110",
                   {Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER),
                    Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC), Txt("CHV_NFE", &R::CHV_NFE),
                    Txt("NR_MEMO", &R::NR_MEMO), Dec("QTD", &R::QTD, 3), Txt("UNID", &R::UNID)}};
    }
    {
        using R = TRegistro1200;
        // The text column has to be put in front by Mais because Valores accepts only double
        // members.
        l.r1200 = {"1200", Mais<R>({Txt("COD_AJ_APUR", &R::COD_AJ_APUR)},
                                   Valores<R>({{"SLD_CRED", &R::SLD_CRED},
                                               {"CRED_APR", &R::CRED_APR},
                                               {"CRED_RECEB", &R::CRED_RECEB},
                                               {"CRED_UTIL", &R::CRED_UTIL},
                                               {"SLD_CRED_FIM", &R::SLD_CRED_FIM}}))};
    }
    {
        using R = TRegistro1210;
        l.r1210 = {"1210",
                   {Txt("TIPO_UTIL", &R::TIPO_UTIL), Txt("NR_DOC", &R::NR_DOC),
                    Num("VL_CRED_UTIL", &R::VL_CRED_UTIL), Txt("CHV_DOCE", &R::CHV_DOCe)}};
    }
    {
        using R = TRegistro1250;
        // Made up of amounts only, so Valores fills the whole line without Mais.
        l.r1250 = {"1250", Valores<R>({{"VL_CREDITO_ICMS_OP", &R::VL_CREDITO_ICMS_OP},
                                       {"VL_ICMS_ST_REST", &R::VL_ICMS_ST_REST},
                                       {"VL_FCP_ST_REST", &R::VL_FCP_ST_REST},
                                       {"VL_ICMS_ST_COMPL", &R::VL_ICMS_ST_COMPL},
                                       {"VL_FCP_ST_COMPL", &R::VL_FCP_ST_COMPL}})};
    }
    {
        using R = TRegistro1255;
        // Repeats the five amounts of 1250 in the same order, here split by the reason code in the
        // first column.
        l.r1255 = {"1255", Mais<R>({Txt("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL)},
                                   Valores<R>({{"VL_CREDITO_ICMS_OP_MOT", &R::VL_CREDITO_ICMS_OP_MOT},
                                               {"VL_ICMS_ST_REST_MOT", &R::VL_ICMS_ST_REST_MOT},
                                               {"VL_FCP_ST_REST_MOT", &R::VL_FCP_ST_REST_MOT},
                                               {"VL_ICMS_ST_COMPL_MOT", &R::VL_ICMS_ST_COMPL_MOT},
                                               {"VL_FCP_ST_COMPL_MOT", &R::VL_FCP_ST_COMPL_MOT}}))};
    }
    {
        using R = TRegistro1300;
        // The eight figures must stay in the same order as in 1310 below, which repeats them per
        // tank.
        l.r1300 = {"1300", Mais<R>({Txt("COD_ITEM", &R::COD_ITEM), Dat("DT_FECH", &R::DT_FECH)},
                                   Dec3<R>({{"ESTQ_ABERT", &R::ESTQ_ABERT},
                                            {"VOL_ENTR", &R::VOL_ENTR},
                                            {"VOL_DISP", &R::VOL_DISP},
                                            {"VOL_SAIDAS", &R::VOL_SAIDAS},
                                            {"ESTQ_ESCR", &R::ESTQ_ESCR},
                                            {"VAL_AJ_PERDA", &R::VAL_AJ_PERDA},
                                            {"VAL_AJ_GANHO", &R::VAL_AJ_GANHO},
                                            {"FECH_FISICO", &R::FECH_FISICO}}))};
    }
    {
        using R = TRegistro1310;
        l.r1310 = {"1310",
                   Mais<R>({Txt("NUM_TANQUE", &R::NUM_TANQUE)}, Dec3<R>({{"ESTQ_ABERT", &R::ESTQ_ABERT},
                                                                         {"VOL_ENTR", &R::VOL_ENTR},
                                                                         {"VOL_DISP", &R::VOL_DISP},
                                                                         {"VOL_SAIDAS", &R::VOL_SAIDAS},
                                                                         {"ESTQ_ESCR", &R::ESTQ_ESCR},
                                                                         {"VAL_AJ_PERDA", &R::VAL_AJ_PERDA},
                                                                         {"VAL_AJ_GANHO", &R::VAL_AJ_GANHO},
                                                                         {"FECH_FISICO", &R::FECH_FISICO}}))};
    }
    {
        using R = TRegistro1320;
        // Six text columns come first, then four meter and volume figures with three decimals.
        l.r1320 = {"1320", Mais<R>({Txt("NUM_BICO", &R::NUM_BICO), Txt("NR_INTERV", &R::NR_INTERV),
                                    Txt("MOT_INTERV", &R::MOT_INTERV), Txt("NOM_INTERV", &R::NOM_INTERV),
                                    Txt("CNPJ_INTERV", &R::CNPJ_INTERV), Txt("CPF_INTERV", &R::CPF_INTERV)},
                                   Dec3<R>({{"VAL_FECHA", &R::VAL_FECHA},
                                            {"VAL_ABERT", &R::VAL_ABERT},
                                            {"VOL_AFERI", &R::VOL_AFERI},
                                            {"VOL_VENDAS", &R::VOL_VENDAS}}))};
    }
    {
        using R = TRegistro1350;
        l.r1350 = {"1350",
                   {Txt("SERIE", &R::SERIE), Txt("FABRICANTE", &R::FABRICANTE), Txt("MODELO", &R::MODELO),
                    Ord("TIPO_MEDICAO", &R::TIPO_MEDICAO)}};
    }
    // There is no alias R for this short register, so the type is written out in each call.
    l.r1360 = {"1360",
               {Txt<TRegistro1360>("NUM_LACRE", &TRegistro1360::NUM_LACRE),
                Dat<TRegistro1360>("DT_APLICACAO", &TRegistro1360::DT_APLICACAO)}};
    {
        using R = TRegistro1370;
        l.r1370 = {"1370",
                   {Txt("NUM_BICO", &R::NUM_BICO), Txt("COD_ITEM", &R::COD_ITEM),
                    Txt("NUM_TANQUE", &R::NUM_TANQUE)}};
    }
    // A single column: the daily figures of the product are in the children 1391.
    l.r1390 = {"1390", {Txt<TRegistro1390>("COD_PROD", &TRegistro1390::COD_PROD)}};
    {
        using R = TRegistro1391;
        // Collected in a local vector because the tail mixes text, whole numbers and amounts under
        // two different conditions. The date and the fourteen amounts here are present in all
        // versions.
        auto c =
            Mais<R>({Dat("DT_REGISTRO", &R::DT_REGISTRO)}, Valores<R>({{"QTD_MOID", &R::QTD_MOID},
                                                                       {"ESTQ_INI", &R::ESTQ_INI},
                                                                       {"QTD_PRODUZ", &R::QTD_PRODUZ},
                                                                       {"ENT_ANID_HID", &R::ENT_ANID_HID},
                                                                       {"OUTR_ENTR", &R::OUTR_ENTR},
                                                                       {"PERDA", &R::PERDA},
                                                                       {"CONS", &R::CONS},
                                                                       {"SAI_ANI_HID", &R::SAI_ANI_HID},
                                                                       {"SAIDAS", &R::SAIDAS},
                                                                       {"ESTQ_FIN", &R::ESTQ_FIN},
                                                                       {"ESTQ_INI_MEL", &R::ESTQ_INI_MEL},
                                                                       {"PROD_DIA_MEL", &R::PROD_DIA_MEL},
                                                                       {"UTIL_MEL", &R::UTIL_MEL},
                                                                       {"PROD_ALC_MEL", &R::PROD_ALC_MEL}}));
        // The line has 16 columns before vlVersao113, 19 from there on and 22 from vlVersao117.
        // Each condition is made once and shared by three columns, so the columns of one version
        // appear together.
        const TCondicao v113 = DesdeVersao(vlVersao113), v117 = DesdeVersao(vlVersao117);
        // The order of these push_back calls is the column order; OBS comes before the conditional
        // columns and has no condition itself.
        c.push_back(Txt("OBS", &R::OBS));
        c.push_back(Txt("COD_ITEM", &R::COD_ITEM).Se(v113));
        c.push_back(IntNulo("TP_RESIDUO", &R::TP_RESIDUO, 2).Se(v113));
        c.push_back(Num("QTD_RESIDUO", &R::QTD_RESIDUO).Se(v113));
        c.push_back(Num("QTD_RESIDUO_DDG", &R::QTD_RESIDUO_DDG).Se(v117));
        c.push_back(Num("QTD_RESIDUO_WDG", &R::QTD_RESIDUO_WDG).Se(v117));
        c.push_back(Num("QTD_RESIDUO_CANA", &R::QTD_RESIDUO_CANA).Se(v117));
        l.r1391 = {"1391", c};
    }
    {
        using R = TRegistro1400;
        l.r1400 = {"1400",
                   {Cod<R>("COD_ITEM_IPM",
                           [](const R& r, const TContextoEFD&) {
                               // Both codes are trimmed before the choice, so a COD_ITEM_IPM that
                               // is blank after trimming counts as missing. With COD_ITEM_IPM
                               // empty and COD_ITEM "A1" the column holds "A1"; with "77" and "A1"
                               // it holds "77". When both are blank the column is empty.
                               const QString ipm = Aparado(r.COD_ITEM_IPM);
                               return ipm.isEmpty() ? Aparado(r.COD_ITEM) : ipm;
                           }),
                    Cod<R>("MUN", [](const R& r, const TContextoEFD&) { return Aparado(r.MUN); }),
                    Num("VALOR", &R::VALOR)}};
    }
    {
        using R = TRegistro1500;
        // Three parts joined in file order: eleven codes and dates, ten amounts, then five closing
        // columns, 26 in all. The inner Mais joins the first two parts and the outer one adds the
        // tail, which mixes types and so cannot go through Valores.
        l.r1500 = {"1500", Mais<R>(Mais<R>({Txt("IND_OPER", &R::IND_OPER), Txt("IND_EMIT", &R::IND_EMIT),
                                            Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD),
                                            Cod<R>("COD_SIT",
                                                   [](const R& r, const TContextoEFD&) {
                                                       // The status goes through the shared conversion
                                                       // EfdCodSitToStr and not a local table, so this
                                                       // register has no code list of its own to maintain.
                                                       return EfdCodSitToStr(r.COD_SIT);
                                                   }),
                                            Txt("SER", &R::SER), Txt("SUB", &R::SUB),
                                            Cod<R>("COD_CONS",
                                                   [](const R& r, const TContextoEFD&) {
                                                       // The code is the enum value plus one behind a
                                                       // literal zero, so value 0 gives "01" and value 2
                                                       // gives "03". The range test comes first so that a
                                                       // value outside the enum leaves the column empty.
                                                       // The fixed zero yields two digits only while the
                                                       // value plus one stays below 10.
                                                       return r.COD_CONS >= ccComercial &&
                                                                      r.COD_CONS <= ccServicoPublico
                                                                  ? QStringLiteral("0%1").arg(
                                                                        static_cast<int>(r.COD_CONS) + 1)
                                                                  : QString();
                                                   }),
                                            Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC),
                                            Dat("DT_E_S", &R::DT_E_S)},
                                           Valores<R>({{"VL_DOC", &R::VL_DOC},
                                                       {"VL_DESC", &R::VL_DESC},
                                                       {"VL_FORN", &R::VL_FORN},
                                                       {"VL_SERV_NT", &R::VL_SERV_NT},
                                                       {"VL_TERC", &R::VL_TERC},
                                                       {"VL_DA", &R::VL_DA},
                                                       {"VL_BC_ICMS", &R::VL_BC_ICMS},
                                                       {"VL_ICMS", &R::VL_ICMS},
                                                       {"VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST},
                                                       {"VL_ICMS_ST", &R::VL_ICMS_ST}})),
                                   {Txt("COD_INF", &R::COD_INF), Num("VL_PIS", &R::VL_PIS),
                                    Num("VL_COFINS", &R::VL_COFINS),
                                    IntDe<R>("TP_LIGACAO",
                                             [](const R& r) {
                                                 // Two connection types are tested by name and the
                                                 // rest share the last branch: tlBifasico gives 2,
                                                 // tlTrifasico gives 3 and other values give 1. The
                                                 // column is therefore never empty because of an
                                                 // unset field.
                                                 return qint64(r.TP_LIGACAO == tlBifasico    ? 2
                                                               : r.TP_LIGACAO == tlTrifasico ? 3
                                                                                             : 1);
                                             }),
                                    Cod<R>("COD_GRUPO_TENSAO", [](const R& r, const TContextoEFD&) {
                                        // The voltage group also relies on a shared conversion,
                                        // which receives the enum as it stands, the starting value
                                        // gtNenhum included.
                                        return EfdGrupoTensaoToStr(r.COD_GRUPO_TENSAO);
                                    })})};
    }
    {
        using R = TRegistro1510;
        // The amounts are listed one by one because text columns, the quantity and IND_REC sit
        // between them, so no single run covers them. QTD alone uses three decimals.
        l.r1510 = {"1510",
                   {Txt("NUM_ITEM", &R::NUM_ITEM),
                    Txt("COD_ITEM", &R::COD_ITEM),
                    Txt("COD_CLASS", &R::COD_CLASS),
                    Dec("QTD", &R::QTD, 3),
                    Txt("UNID", &R::UNID),
                    Num("VL_ITEM", &R::VL_ITEM),
                    Num("VL_DESC", &R::VL_DESC),
                    Txt("CST_ICMS", &R::CST_ICMS, 3),
                    Txt("CFOP", &R::CFOP, 4),
                    Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                    Num("ALIQ_ICMS", &R::ALIQ_ICMS),
                    Num("VL_ICMS", &R::VL_ICMS),
                    Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                    Num("ALIQ_ST", &R::ALIQ_ST),
                    Num("VL_ICMS_ST", &R::VL_ICMS_ST),
                    Ord("IND_REC", &R::IND_REC),
                    Txt("COD_PART", &R::COD_PART),
                    Num("VL_PIS", &R::VL_PIS),
                    Num("VL_COFINS", &R::VL_COFINS),
                    Txt("COD_CTA", &R::COD_CTA)}};
    }
    // The type is spelled out in full here because no alias R is declared for this register.
    l.r1600 = {"1600",
               Mais<TRegistro1600>({Txt<TRegistro1600>("COD_PART", &TRegistro1600::COD_PART)},
                                   Valores<TRegistro1600>({{"TOT_CREDITO", &TRegistro1600::TOT_CREDITO},
                                                           {"TOT_DEBITO", &TRegistro1600::TOT_DEBITO}}))};
    {
        using R = TRegistro1601;
        // Two participant codes lead the line, and the three totals after them are written as the
        // caller gave them; no sum is taken here.
        l.r1601 = {"1601", Mais<R>({Txt("COD_PART_IP", &R::COD_PART_IP), Txt("COD_PART_IT", &R::COD_PART_IT)},
                                   Valores<R>({{"TOT_VS", &R::TOT_VS},
                                               {"TOT_ISS", &R::TOT_ISS},
                                               {"TOT_OUTROS", &R::TOT_OUTROS}}))};
    }
    {
        using R = TRegistro1700;
        // Unlike in most registers above, the text columns here are given a size argument, and so
        // is the computed COD_DISP.
        l.r1700 = {"1700",
                   {Cod<R>(
                        "COD_DISP",
                        [](const R& r, const TContextoEFD&) {
                            // These codes happen to equal the enum values, but the table adds the
                            // leading zero and leaves a value outside 0 to 5 empty. Value 3 gives
                            // "03".
                            static const char* const c[] = {"00", "01", "02", "03", "04", "05"};
                            return Codigo(c, 6, r.COD_DISP);
                        },
                        2),
                    Txt("COD_MOD", &R::COD_MOD, 2), Txt("SER", &R::SER, 4), Txt("SUB", &R::SUB, 3),
                    Txt("NUM_DOC_INI", &R::NUM_DOC_INI, 12), Txt("NUM_DOC_FIN", &R::NUM_DOC_FIN, 12),
                    Txt("NUM_AUT", &R::NUM_AUT, 60)}};
    }
    // The sizes match the two number columns of the parent 1700, which hold the same kind of
    // range.
    l.r1710 = {"1710",
               {Txt<TRegistro1710>("NUM_DOC_INI", &TRegistro1710::NUM_DOC_INI, 12),
                Txt<TRegistro1710>("NUM_DOC_FIN", &TRegistro1710::NUM_DOC_FIN, 12)}};
    {
        using R = TRegistro1800;
        // All nine figures go through NumNulo and not Num, so Valores, which always uses Num,
        // cannot be used here. IND_RAT is the only one with further arguments, as it is a ratio
        // and not an amount.
        l.r1800 = {"1800",
                   {NumNulo("VL_CARGA", &R::VL_CARGA), NumNulo("VL_PASS", &R::VL_PASS),
                    NumNulo("VL_FAT", &R::VL_FAT), NumNulo("IND_RAT", &R::IND_RAT, 2, 6),
                    NumNulo("VL_ICMS_ANT", &R::VL_ICMS_ANT), NumNulo("VL_BC_ICMS", &R::VL_BC_ICMS),
                    NumNulo("VL_ICMS_APUR", &R::VL_ICMS_APUR),
                    NumNulo("VL_BC_ICMS_APUR", &R::VL_BC_ICMS_APUR), NumNulo("VL_DIF", &R::VL_DIF)}};
    }
    {
        using R = TRegistro1900;
        l.r1900 = {"1900",
                   {Txt("IND_APUR_ICMS", &R::IND_APUR_ICMS, 1),
                    Txt("DESCR_COMPL_OUT_APUR", &R::DESCR_COMPL_OUT_APUR)}};
    }
    // The period is the only content of the line itself; the figures for it are in the 1920
    // children.
    l.r1910 = {"1910",
               {Dat<TRegistro1910>("DT_INI", &TRegistro1910::DT_INI),
                Dat<TRegistro1910>("DT_FIN", &TRegistro1910::DT_FIN)}};
    {
        using R = TRegistro1920;
        // Twelve amounts with nothing in front of them. The balance and the sum to pay are taken
        // as filled in by the caller, with no arithmetic done on the way to the file.
        l.r1920 = {"1920", Valores<R>({{"VL_TOT_TRANSF_DEBITOS_OA", &R::VL_TOT_TRANSF_DEBITOS_OA},
                                       {"VL_TOT_AJ_DEBITOS_OA", &R::VL_TOT_AJ_DEBITOS_OA},
                                       {"VL_ESTORNOS_CRED_OA", &R::VL_ESTORNOS_CRED_OA},
                                       {"VL_TOT_TRANSF_CREDITOS_OA", &R::VL_TOT_TRANSF_CREDITOS_OA},
                                       {"VL_TOT_AJ_CREDITOS_OA", &R::VL_TOT_AJ_CREDITOS_OA},
                                       {"VL_ESTORNOS_DEB_OA", &R::VL_ESTORNOS_DEB_OA},
                                       {"VL_SLD_CREDOR_ANT_OA", &R::VL_SLD_CREDOR_ANT_OA},
                                       {"VL_SLD_APURADO_OA", &R::VL_SLD_APURADO_OA},
                                       {"VL_TOT_DED", &R::VL_TOT_DED},
                                       {"VL_ICMS_RECOLHER_OA", &R::VL_ICMS_RECOLHER_OA},
                                       {"VL_SLD_CREDOR_TRANSP_OA", &R::VL_SLD_CREDOR_TRANSP_OA},
                                       {"DEB_ESP_OA", &R::DEB_ESP_OA}})};
    }
    // The columns are those of the base class TCamposAjuste, so the list is made by a helper
    // shared through the template argument. A change in that helper changes this register too.
    l.r1921 = {"1921", LinhaAjuste<TRegistro1921>()};
    {
        using R = TRegistro1922;
        l.r1922 = {"1922",
                   {Txt("NUM_DA", &R::NUM_DA), Txt("NUM_PROC", &R::NUM_PROC), Txt("IND_PROC", &R::IND_PROC),
                    Txt("PROC", &R::PROC), Txt("TXT_COMPL", &R::TXT_COMPL)}};
    }
    {
        using R = TRegistro1923;
        // VL_AJ_ITEM stands between text columns, so it is placed with a plain Num call.
        l.r1923 = {"1923",
                   {Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER),
                    Txt("SUB", &R::SUB), Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC),
                    Txt("COD_ITEM", &R::COD_ITEM), Num("VL_AJ_ITEM", &R::VL_AJ_ITEM),
                    Txt("CHV_DOCE", &R::CHV_DOCe)}};
    }
    // Works as 1921 does, with the columns taken from the base class TCamposInfAdicional.
    l.r1925 = {"1925", LinhaInfAdicional<TRegistro1925>()};
    {
        using R = TRegistro1926;
        l.r1926 = {"1926",
                   {Txt("COD_OR", &R::COD_OR), Num("VL_OR", &R::VL_OR), Dat("DT_VCTO", &R::DT_VCTO),
                    Txt("COD_REC", &R::COD_REC), Txt("NUM_PROC", &R::NUM_PROC), Txt("IND_PROC", &R::IND_PROC),
                    Txt("PROC", &R::PROC), Txt("TXT_COMPL", &R::TXT_COMPL), Txt("MES_REF", &R::MES_REF)}};
    }
    {
        using R = TRegistro1960;
        // IND_AP is the only text, followed by the figures in numeric order.
        l.r1960 = {"1960", Mais<R>({Txt("IND_AP", &R::IND_AP)}, Valores<R>({{"G1_01", &R::G1_01},
                                                                            {"G1_02", &R::G1_02},
                                                                            {"G1_03", &R::G1_03},
                                                                            {"G1_04", &R::G1_04},
                                                                            {"G1_05", &R::G1_05},
                                                                            {"G1_06", &R::G1_06},
                                                                            {"G1_07", &R::G1_07},
                                                                            {"G1_08", &R::G1_08},
                                                                            {"G1_09", &R::G1_09},
                                                                            {"G1_10", &R::G1_10},
                                                                            {"G1_11", &R::G1_11}}))};
    }
    {
        using R = TRegistro1970;
        // G3_T keeps its place after G3_07 and before G3_08, so the list must not be sorted by
        // name.
        l.r1970 = {"1970", Mais<R>({Txt("IND_AP", &R::IND_AP)}, Valores<R>({{"G3_01", &R::G3_01},
                                                                            {"G3_02", &R::G3_02},
                                                                            {"G3_03", &R::G3_03},
                                                                            {"G3_04", &R::G3_04},
                                                                            {"G3_05", &R::G3_05},
                                                                            {"G3_06", &R::G3_06},
                                                                            {"G3_07", &R::G3_07},
                                                                            {"G3_T", &R::G3_T},
                                                                            {"G3_08", &R::G3_08},
                                                                            {"G3_09", &R::G3_09}}))};
    }
    {
        using R = TRegistro1975;
        // Continues the G3 numbering of its parent 1970, with the rate as the first column.
        l.r1975 = {"1975", Valores<R>({{"ALIQ_IMP_BASE", &R::ALIQ_IMP_BASE},
                                       {"G3_10", &R::G3_10},
                                       {"G3_11", &R::G3_11},
                                       {"G3_12", &R::G3_12}})};
    }
    {
        using R = TRegistro1980;
        l.r1980 = {"1980", Mais<R>({Txt("IND_AP", &R::IND_AP)}, Valores<R>({{"G4_01", &R::G4_01},
                                                                            {"G4_02", &R::G4_02},
                                                                            {"G4_03", &R::G4_03},
                                                                            {"G4_04", &R::G4_04},
                                                                            {"G4_05", &R::G4_05},
                                                                            {"G4_06", &R::G4_06},
                                                                            {"G4_07", &R::G4_07},
                                                                            {"G4_08", &R::G4_08},
                                                                            {"G4_09", &R::G4_09},
                                                                            {"G4_10", &R::G4_10},
                                                                            {"G4_11", &R::G4_11},
                                                                            {"G4_12", &R::G4_12}}))};
    }
    // The whole set is returned by value and becomes the one shared copy kept by Leiautes.
    return l;
}

// Builds the layouts on the first call and keeps them for the rest of the run. The language
// guarantees that the initialisation happens once even with several threads. All writers share
// this copy, which works because it is constant and the version is passed in separately as
// context.
const TLeiautes1& Leiautes() {
    static const TLeiautes1 l = Monta();
    return l;
}

} // namespace bloco_1

TBloco_1::TBloco_1() {
    // Leaves a new block with both register objects in place, so the New methods can use
    // FRegistro1001 at once.
    CriaRegistros();
}

TBloco_1::~TBloco_1() = default;

// Pairs each register code with a pointer to its counter member. Because the entries are member
// pointers and not addresses, one static table serves all block objects. A counter left out of
// this table would not be reset by CriaRegistros and would carry its old total into the next file.
const std::vector<TContadorEFD<TBloco_1>>& TBloco_1::Contadores() {
    using B = TBloco_1;
    static const std::vector<TContadorEFD<B>> c = {
        {"1010", &B::Registro1010Count}, {"1100", &B::Registro1100Count}, {"1105", &B::Registro1105Count},
        {"1110", &B::Registro1110Count}, {"1200", &B::Registro1200Count}, {"1210", &B::Registro1210Count},
        {"1250", &B::Registro1250Count}, {"1255", &B::Registro1255Count}, {"1300", &B::Registro1300Count},
        {"1310", &B::Registro1310Count}, {"1320", &B::Registro1320Count}, {"1350", &B::Registro1350Count},
        {"1360", &B::Registro1360Count}, {"1370", &B::Registro1370Count}, {"1390", &B::Registro1390Count},
        {"1391", &B::Registro1391Count}, {"1400", &B::Registro1400Count}, {"1500", &B::Registro1500Count},
        {"1510", &B::Registro1510Count}, {"1600", &B::Registro1600Count}, {"1601", &B::Registro1601Count},
        {"1700", &B::Registro1700Count}, {"1710", &B::Registro1710Count}, {"1800", &B::Registro1800Count},
        {"1900", &B::Registro1900Count}, {"1910", &B::Registro1910Count}, {"1920", &B::Registro1920Count},
        {"1921", &B::Registro1921Count}, {"1922", &B::Registro1922Count}, {"1923", &B::Registro1923Count},
        {"1925", &B::Registro1925Count}, {"1926", &B::Registro1926Count}, {"1960", &B::Registro1960Count},
        {"1970", &B::Registro1970Count}, {"1975", &B::Registro1975Count}, {"1980", &B::Registro1980Count},
    };
    return c;
}

// Gives the column names of the registers for one context. The context is needed because some
// columns depend on the version: 1010, for instance, has nine names or thirteen. A layout added to
// TLeiautes1 has to be added to this list by hand, since nothing here runs over the struct.
TNomesCampos TBloco_1::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_1::Leiautes();
    return NomesDosLeiautes(c, L.r1010, L.r1100, L.r1105, L.r1110, L.r1200, L.r1210, L.r1250, L.r1255,
                            L.r1300, L.r1310, L.r1320, L.r1350, L.r1360, L.r1370, L.r1390, L.r1391, L.r1400,
                            L.r1500, L.r1510, L.r1600, L.r1601, L.r1700, L.r1710, L.r1800, L.r1900, L.r1910,
                            L.r1920, L.r1921, L.r1922, L.r1923, L.r1925, L.r1926, L.r1960, L.r1970, L.r1975,
                            L.r1980);
}

// Replaces both register objects and sets the counters to zero. Assigning the new 1001 destroys
// the old one with the lists it holds, so pointers taken earlier from the New methods must not be
// used after this. It serves both the constructor and LimpaRegistros.
void TBloco_1::CriaRegistros() {
    FRegistro1001 = std::make_unique<TRegistro1001>();
    FRegistro1990 = std::make_unique<TRegistro1990>();
    // Resets through the table, so the counters do not have to be named again here.
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

// Drops the text already written as well as the registers, so the block can be filled for another
// file. Clearing just one of the two would mix old lines with new records or the reverse.
void TBloco_1::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

// Adds to the last 1100 in the list, so the order of calls decides the parent. Calling New for
// 1100, 1105, 1105, 1100, 1105 gives two children to the first 1100 and one to the second. The two
// codes passed along tell UltimoPai which child was asked for and which parent it needs.
TRegistro1105* TBloco_1::Registro1105New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1100, "1105", "1100").Registro1105.New();
}
// Goes down two levels: the last 1100 first, then the last 1105 in it. The first step uses the
// list's own Last, so a missing 1100 is met there, while a missing 1105 is met by UltimoPai with
// the codes. Adding a new 1100 moves the target, so its 1105 has to be added before the next 1110.
TRegistro1110* TBloco_1::Registro1110New() {
    const auto& r1100 = *FRegistro1001->Registro1100.Last();
    return UltimoPai<qelt::Exception>(r1100.Registro1105, "1110", "1105").Registro1110.New();
}
TRegistro1210* TBloco_1::Registro1210New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1200, "1210", "1200").Registro1210.New();
}
TRegistro1255* TBloco_1::Registro1255New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1250, "1255", "1250").Registro1255.New();
}
TRegistro1310* TBloco_1::Registro1310New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1300, "1310", "1300").Registro1310.New();
}
// Follows the same two steps as 1110. A nozzle goes to the last tank of the last 1300, so the
// tanks and their nozzles of one day must be finished before the next 1300 is added.
TRegistro1320* TBloco_1::Registro1320New() {
    const auto& r1300 = *FRegistro1001->Registro1300.Last();
    return UltimoPai<qelt::Exception>(r1300.Registro1310, "1320", "1310").Registro1320.New();
}
// 1360 and 1370 share the parent 1350, so they can be added in mixed order; each goes into its own
// list and they are grouped again when written.
TRegistro1360* TBloco_1::Registro1360New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1350, "1360", "1350").Registro1360.New();
}
TRegistro1370* TBloco_1::Registro1370New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1350, "1370", "1350").Registro1370.New();
}
TRegistro1391* TBloco_1::Registro1391New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1390, "1391", "1390").Registro1391.New();
}
TRegistro1510* TBloco_1::Registro1510New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1500, "1510", "1500").Registro1510.New();
}
// Adds a range of numbers to the last 1700; its two numbers are not examined now but when the
// block is written.
TRegistro1710* TBloco_1::Registro1710New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1700, "1710", "1700").Registro1710.New();
}
TRegistro1910* TBloco_1::Registro1910New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1900, "1910", "1900").Registro1910.New();
}
// Needs a 1970 first. Both end up in the file only under the condition set for the Pernambuco
// registers in WriteRegistro1001.
TRegistro1975* TBloco_1::Registro1975New() {
    return UltimoPai<qelt::Exception>(FRegistro1001->Registro1970, "1975", "1970").Registro1975.New();
}

// Requires a number made of digits only. The value is trimmed for the test, but the message shows
// it as the caller gave it, so stray characters stay visible. "00123" meets the rule, while "12-3"
// and a blank value do not.
void TBloco_1::ConfereNumero(const QString& valor, const char* mensagem) {
    const QString v = bloco_1::Aparado(valor);
    // The emptiness test is needed because all_of is true for an empty range. Comparing with '0'
    // and '9' directly admits only these ten digits, whereas QChar's isDigit would also take
    // digits of other scripts.
    const bool ok =
        !v.isEmpty() && std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    Check(ok, QString::fromUtf8(mensagem), {valor});
}

// Writes the whole block except the closing line. The order matters: the context is read first,
// then the movement indicator is settled, then the opening line is written, and only then are the
// children walked. It does nothing when there is no 1001.
void TBloco_1::WriteRegistro1001() {
    if (!FRegistro1001) return;
    // Takes the context from the 0000 of block 0, or passes null when no block 0 is attached. It
    // has to precede the walk, as the Pernambuco condition below reads the context.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    {
        // the movement indicator follows what the block holds, whatever the caller set
        const TRegistro1001& r = *FRegistro1001;
        // Testing the top-level lists is enough, because a child can exist only inside a parent. A
        // single 1400 gives imComDados and seventeen empty lists give imSemDados. A new top-level
        // list must be added here, or a block holding nothing else would be treated as empty and
        // its walk skipped.
        FRegistro1001->IND_MOV =
            TemRegistros(r.Registro1010, r.Registro1100, r.Registro1200, r.Registro1250, r.Registro1300,
                         r.Registro1350, r.Registro1390, r.Registro1400, r.Registro1500, r.Registro1600,
                         r.Registro1601, r.Registro1700, r.Registro1800, r.Registro1900, r.Registro1960,
                         r.Registro1970, r.Registro1980)
                ? imComDados
                : imSemDados;
    }
    // Receives the register after the indicator has been set; written any earlier, the line could
    // carry the caller's value.
    EscreveAbertura(QStringLiteral("1001"), *FRegistro1001);
    using B = TBloco_1;
    using L = bloco_1::TLeiautes1;
    using P = TPasseioLeiaute<B, L>;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistro1105, 1> k1105{
        Filho<&TRegistro1105::Registro1110, &L::r1110, &B::Registro1110Count>()};
    // k1105 is a template argument of this entry, so it has to be a constant declared earlier;
    // that is the reason for starting at the leaves. The number at the end of the table type is
    // the count of entries and has to change with them.
    static constexpr TFilhosLeiaute<B, L, TRegistro1100, 1> k1100{
        Filho<&TRegistro1100::Registro1105, &L::r1105, &B::Registro1105Count, k1105>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1200, 1> k1200{
        Filho<&TRegistro1200::Registro1210, &L::r1210, &B::Registro1210Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1250, 1> k1250{
        Filho<&TRegistro1250::Registro1255, &L::r1255, &B::Registro1255Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1310, 1> k1310{
        Filho<&TRegistro1310::Registro1320, &L::r1320, &B::Registro1320Count>()};
    // Chains three levels: 1300 refers to k1310, which in turn brings the 1320 lines below each
    // tank.
    static constexpr TFilhosLeiaute<B, L, TRegistro1300, 1> k1300{
        Filho<&TRegistro1300::Registro1310, &L::r1310, &B::Registro1310Count, k1310>()};
    // Two entries for one parent. Their order in the table is the order in the file, so the seals
    // 1360 come ahead of the 1370 records, whatever the order in which they were added.
    static constexpr TFilhosLeiaute<B, L, TRegistro1350, 2> k1350{
        Filho<&TRegistro1350::Registro1360, &L::r1360, &B::Registro1360Count>(),
        Filho<&TRegistro1350::Registro1370, &L::r1370, &B::Registro1370Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1390, 1> k1390{
        Filho<&TRegistro1390::Registro1391, &L::r1391, &B::Registro1391Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1500, 1> k1500{
        Filho<&TRegistro1500::Registro1510, &L::r1510, &B::Registro1510Count>()};
    // The cancelled documents, their numbers checked before they are written.
    static constexpr TFilhosLeiaute<B, L, TRegistro1700, 1> k1700{{{[](const P& p, TRegistro1700& pai) {
        // The stock Filho entry has no check of its own, so this lambda goes in front of it. It
        // goes through all the ranges of one 1700 before the first of their lines is written.
        for (const TRegistro1710* c : pai.Registro1710) {
            p.Bloco().ConfereNumero(c->NUM_DOC_INI,
                                    "(1-1710) Documento Fiscal Cancelado: Numeração incorreta "
                                    "\"%s\" para Documento Inicial");
            p.Bloco().ConfereNumero(c->NUM_DOC_FIN,
                                    "(1-1710) Documento Fiscal Cancelado: Numeração incorreta "
                                    "\"%s\" para Documento Final");
        }
        // Builds the usual entry on the spot and calls its writer, so the columns, the counter and
        // the line total are handled as for the other registers.
        Filho<&TRegistro1700::Registro1710, &L::r1710, &B::Registro1710Count>().escreve(p, pai);
    }}}};
    // The deepest part of the 1900 tree starts here: 1900, 1910, 1920, 1921, then 1922 and 1923.
    // Each table names only its direct children and gets the levels below through the table it is
    // handed.
    static constexpr TFilhosLeiaute<B, L, TRegistro1921, 2> k1921{
        Filho<&TRegistro1921::Registro1922, &L::r1922, &B::Registro1922Count>(),
        Filho<&TRegistro1921::Registro1923, &L::r1923, &B::Registro1923Count>()};
    // Only 1921 brings a table of its own, since 1925 and 1926 have no children. All 1921 records
    // with what hangs below them are placed ahead of the 1925 and 1926 lines of the same 1920.
    static constexpr TFilhosLeiaute<B, L, TRegistro1920, 3> k1920{
        Filho<&TRegistro1920::Registro1921, &L::r1921, &B::Registro1921Count, k1921>(),
        Filho<&TRegistro1920::Registro1925, &L::r1925, &B::Registro1925Count>(),
        Filho<&TRegistro1920::Registro1926, &L::r1926, &B::Registro1926Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1910, 1> k1910{
        Filho<&TRegistro1910::Registro1920, &L::r1920, &B::Registro1920Count, k1920>()};
    static constexpr TFilhosLeiaute<B, L, TRegistro1900, 1> k1900{
        Filho<&TRegistro1900::Registro1910, &L::r1910, &B::Registro1910Count, k1910>()};
    // Declared ahead of the Pernambuco table, which uses it for the second of its three registers.
    static constexpr TFilhosLeiaute<B, L, TRegistro1970, 1> k1970{
        Filho<&TRegistro1970::Registro1975, &L::r1975, &B::Registro1975Count>()};
    // The registers of Pernambuco, from layout 012 on.
    static constexpr TFilhosLeiaute<B, L, TRegistro1001, 3> k1001PE{
        Filho<&TRegistro1001::Registro1960, &L::r1960, &B::Registro1960Count>(),
        Filho<&TRegistro1001::Registro1970, &L::r1970, &B::Registro1970Count, k1970>(),
        Filho<&TRegistro1001::Registro1980, &L::r1980, &B::Registro1980Count>()};
    // The order of the fifteen entries is the order of the registers in the file. Thirteen are
    // plain list entries; the one for 1700 adds a check and the last one adds a condition.
    static constexpr TFilhosLeiaute<B, L, TRegistro1001, 15> k1001{
        Filho<&TRegistro1001::Registro1010, &L::r1010, &B::Registro1010Count>(),
        Filho<&TRegistro1001::Registro1100, &L::r1100, &B::Registro1100Count, k1100>(),
        Filho<&TRegistro1001::Registro1200, &L::r1200, &B::Registro1200Count, k1200>(),
        Filho<&TRegistro1001::Registro1250, &L::r1250, &B::Registro1250Count, k1250>(),
        Filho<&TRegistro1001::Registro1300, &L::r1300, &B::Registro1300Count, k1300>(),
        Filho<&TRegistro1001::Registro1350, &L::r1350, &B::Registro1350Count, k1350>(),
        Filho<&TRegistro1001::Registro1390, &L::r1390, &B::Registro1390Count, k1390>(),
        Filho<&TRegistro1001::Registro1400, &L::r1400, &B::Registro1400Count>(),
        Filho<&TRegistro1001::Registro1500, &L::r1500, &B::Registro1500Count, k1500>(),
        Filho<&TRegistro1001::Registro1600, &L::r1600, &B::Registro1600Count>(),
        Filho<&TRegistro1001::Registro1601, &L::r1601, &B::Registro1601Count>(),
        {[](const P& p, TRegistro1001& r) {
            // Runs over all the 1700 records before any of them is written. Here three numbers are
            // looked at for each document, the authorisation number being the extra one compared
            // with 1710. A blank NUM_AUT does not meet the rule either, since ConfereNumero does
            // not accept empty values.
            for (const TRegistro1700* d : r.Registro1700) {
                p.Bloco().ConfereNumero(
                    d->NUM_DOC_INI,
                    "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Inicial");
                p.Bloco().ConfereNumero(
                    d->NUM_DOC_FIN,
                    "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Final");
                p.Bloco().ConfereNumero(
                    d->NUM_AUT,
                    "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Número Autorização");
            }
            // k1700 is passed on so that the ranges of each document, with their own check, are
            // handled below that document.
            Filho<&TRegistro1001::Registro1700, &L::r1700, &B::Registro1700Count, k1700>().escreve(p, r);
        }},
        Filho<&TRegistro1001::Registro1800, &L::r1800, &B::Registro1800Count>(),
        Filho<&TRegistro1001::Registro1900, &L::r1900, &B::Registro1900Count, k1900>(),
        {[](const P& p, TRegistro1001& r) {
            // Uses the context read at the start of this method. Since the lambda captures
            // nothing, it reaches the block through p.
            const TContextoEFD& c = p.Bloco().Contexto();
            // Both parts must hold: the version at vlVersao112 or later and the state exactly
            // "PE". The comparison is case sensitive, so "pe" does not match. Under any other
            // context the three registers are passed over, even if the caller added some.
            if (c.COD_VER >= vlVersao112 && c.UF == QLatin1String("PE")) p.Filhos(r, k1001PE);
        }}};
    // A reference, not a copy: what is added to q lands directly in QTD_LIN_1, where
    // WriteRegistro1990 picks it up. It can be used without a null test because CriaRegistros
    // makes the 1990 together with the 1001 tested above.
    int& q = FRegistro1990->QTD_LIN_1;
    // Skipped for a block without data, which then consists of the opening and closing lines. The
    // tables are static constants, so they add nothing to the cost of a repeated call.
    if (FRegistro1001->IND_MOV == imComDados)
        P(*this, *this, bloco_1::Leiautes(), q).Filhos(*FRegistro1001, k1001);
    // The opening line is written outside the walk, so it is added to the total here, for either
    // value of the indicator.
    ++q;
}

// Has to be called after WriteRegistro1001, because the total it closes the block with is gathered
// there. Called first, it would close the block with a total that lacks those lines.
void TBloco_1::WriteRegistro1990() {
    if (FRegistro1990) EscreveFechamento(QStringLiteral("1990"), FRegistro1990->QTD_LIN_1);
}

} // namespace qelt::sped
