/*
 * Turns coupons and their daily summaries into the text lines of registers C800 to C897. Monta
 * builds a table of line layouts, Leiautes keeps one shared copy, and both the two writing methods
 * and NomesCamposSatC read that copy, so the field names and the written lines have a single
 * source. Each writing method walks its records from parent to child, adds to the line total held
 * in the C990 register and empties its list at the end, so a second call finds nothing left to
 * write.
 */
#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_C_Class.h"
#include "sped/EFDBloco_C_Leiautes.h"

namespace qelt::sped {

namespace bloco_c_sat {

// A coupon cancelled, denied or whose number was voided: its empty amounts go empty.
bool CupomEmBranco(const TRegistroC800& r) {
    // A range test on the status enum, both ends included. It rests on the order of the
    // enumerators: a status placed between these two would count as blank as well.
    return r.COD_SIT >= sdCancelado && r.COD_SIT <= sdDoctoNumInutilizada;
}

// A coupon in force writes a missing date as the formatter writes day zero.
QString DataCupom(const TRegistroC800& r, const TContextoEFD&) {
    // The date is tested before the status, so a cancelled coupon that has a date still writes it.
    // 5 March 2024 gives 05032024; with no valid date, a cancelled coupon gives an empty field and
    // one in force gives 30121899.
    if (r.DT_DOC.isValid()) return r.DT_DOC.toString(QStringLiteral("ddMMyyyy"));
    return CupomEmBranco(r) ? QString() : QStringLiteral("30121899");
}

struct TLeiautesSat {
    TLayoutEFD<TRegistroC800> C800;
    TLayoutEFD<TRegistroC810> C810;
    TLayoutEFD<TRegistroC815> C815;
    TLayoutEFD<TRegistroC850> C850;
    TLayoutEFD<TRegistroC855> C855;
    TLayoutEFD<TRegistroC857> C857;
    TLayoutEFD<TRegistroC860> C860;
    TLayoutEFD<TRegistroC870> C870;
    TLayoutEFD<TRegistroC880> C880;
    TLayoutEFD<TRegistroC890> C890;
    TLayoutEFD<TRegistroC895> C895;
    TLayoutEFD<TRegistroC897> C897;
};

// C815 and C880: the five unit values that may be unset pass size 6 and two decimals.
template <class R> TLayoutEFD<R> Restituicao(const char* registro) {
    // The same thirteen fields, in the same order, as CamposRestituicaoC, which passes these five
    // unit values through Num instead of VarNum. The two lists are separate, so a field added to
    // one has to be added to the other by hand.
    return {registro,
            {Txt<R>("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL), Num<R>("QUANT_CONV", &R::QUANT_CONV, 6),
             Txt<R>("UNID", &R::UNID), Num<R>("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
             VarNum<R>("VL_UNIT_ICMS_NA_OPERACAO_CONV", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV, 2, 6),
             VarNum<R>("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 2, 6),
             VarNum<R>("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 2, 6),
             VarNum<R>("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 2, 6),
             VarNum<R>("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 2, 6),
             Var<R>("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
             Var<R>("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
             Var<R>("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
             Var<R>("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)}};
}

// Serves C850 and C890, so a change here alters the lines of both. R has to offer the seven
// members named below.
template <class R> TLayoutEFD<R> AnaliticoSat(const char* registro) {
    return {registro,
            {Txt<R>("CST_ICMS", &R::CST_ICMS, 3), Txt<R>("CFOP", &R::CFOP, 4),
             Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num<R>("VL_OPR", &R::VL_OPR),
             Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS),
             Txt<R>("COD_OBS", &R::COD_OBS)}};
}

template <class R> TLayoutEFD<R> Observacao(const char* registro) {
    return {registro, {Txt<R>("COD_OBS", &R::COD_OBS), Txt<R>("TXT_COMPL", &R::TXT_COMPL)}};
}

TLeiautesSat Monta() {
    TLeiautesSat l;
    {
        using R = TRegistroC800;
        // The order inside the braces is the order of the fields on the line. The four PIS and
        // COFINS amounts carry no VazioSe condition because WriteRegistroC800 unsets them on a
        // blank coupon before this layout reads them.
        l.C800 = {
            "C800",
            {Txt("COD_MOD", &R::COD_MOD, 2),
             Cod<R>("COD_SIT", [](const R& r, const TContextoEFD&) { return EfdCodSitToStr(r.COD_SIT); }),
             Txt("NUM_CFE", &R::NUM_CFE, 6), Cod<R>("DT_DOC", DataCupom),
             Num("VL_CFE", &R::VL_CFE).VazioSe(CupomEmBranco), VarNum("VL_PIS", &R::VL_PIS, 2),
             VarNum("VL_COFINS", &R::VL_COFINS, 2), Txt("CNPJ_CPF", &R::CNPJ_CPF),
             Txt("NR_SAT", &R::NR_SAT, 9), Txt("CHV_CFE", &R::CHV_CFE),
             Num("VL_DESC", &R::VL_DESC).VazioSe(CupomEmBranco),
             Num("VL_MERC", &R::VL_MERC).VazioSe(CupomEmBranco),
             Num("VL_OUT_DA", &R::VL_OUT_DA).VazioSe(CupomEmBranco),
             Num("VL_ICMS", &R::VL_ICMS).VazioSe(CupomEmBranco), VarNum("VL_PIS_ST", &R::VL_PIS_ST, 2),
             VarNum("VL_COFINS_ST", &R::VL_COFINS_ST, 2)}};
    }
    {
        using R = TRegistroC810;
        l.C810 = {"C810",
                  {Txt("NUM_ITEM", &R::NUM_ITEM), Txt("COD_ITEM", &R::COD_ITEM), Num("QTD", &R::QTD, 5),
                   Txt("UNID", &R::UNID), Num("VL_ITEM", &R::VL_ITEM), Txt("CST_ICMS", &R::CST_ICMS),
                   Txt("CFOP", &R::CFOP)}};
    }
    l.C815 = Restituicao<TRegistroC815>("C815");
    l.C850 = AnaliticoSat<TRegistroC850>("C850");
    l.C855 = Observacao<TRegistroC855>("C855");
    // The adjustment fields come from the shared header template, which C597 and C897 use too.
    l.C857 = {"C857", CamposAjusteObsC<TRegistroC857>()};
    {
        using R = TRegistroC860;
        l.C860 = {"C860",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Txt("NR_SAT", &R::NR_SAT), Dat("DT_DOC", &R::DT_DOC),
                   Txt("DOC_INI", &R::DOC_INI), Txt("DOC_FIM", &R::DOC_FIN)}};
    }
    {
        using R = TRegistroC870;
        l.C870 = {"C870",
                  {Txt("COD_ITEM", &R::COD_ITEM), Num("QTD", &R::QTD, 5), Txt("UNID", &R::UNID),
                   Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP)}};
    }
    l.C880 = Restituicao<TRegistroC880>("C880");
    l.C890 = AnaliticoSat<TRegistroC890>("C890");
    l.C895 = Observacao<TRegistroC895>("C895");
    l.C897 = {"C897", CamposAjusteObsC<TRegistroC897>()};
    return l;
}

// The local static is built on the first call, with initialization that C++ makes thread-safe, and
// is const from then on. The references handed out stay valid for the rest of the program.
const TLeiautesSat& Leiautes() {
    static const TLeiautesSat l = Monta();
    return l;
}

} // namespace bloco_c_sat

// The layouts are listed one by one, so a register added to TLeiautesSat must be added here too or
// its names are not passed on.
TNomesCampos NomesCamposSatC(const TContextoEFD& c) {
    const auto& L = bloco_c_sat::Leiautes();
    return NomesDosLeiautes(c, L.C800, L.C810, L.C815, L.C850, L.C855, L.C857, L.C860, L.C870, L.C880, L.C890,
                            L.C895, L.C897);
}

void TBloco_C::WriteRegistroC800(TRegistroC001& reg) {
    const auto& L = bloco_c_sat::Leiautes();
    // A reference, not a copy: each increment lands directly in the closing register, which must
    // therefore exist before this call.
    int& q = FRegistroC990->QTD_LIN_C;
    // Below vlVersao116 the remarks C855 and C857 are not written, yet they still go when the list
    // is cleared.
    const bool comObs = Contexto().COD_VER >= vlVersao116;
    // This pass changes the stored records and must come before the writing, whose callbacks
    // receive them as const. The empty QVariant marks the amounts as unset, which a zero would not
    // do.
    for (TRegistroC800* c800 : reg.RegistroC800)
        if (bloco_c_sat::CupomEmBranco(*c800))
            c800->VL_PIS = c800->VL_COFINS = c800->VL_PIS_ST = c800->VL_COFINS_ST = QVariant();
    EscreveLista(reg.RegistroC800, L.C800, q, RegistroC800Count, [&](const TRegistroC800& c800) {
        EscreveLista(c800.RegistroC810, L.C810, q, RegistroC810Count, [&](const TRegistroC810& c810) {
            // C815 is a single record inside the item, not a list, so its line is built, stored
            // and counted by hand here.
            MontaLinha(L.C815, c810.RegistroC815);
            GravaLinha();
            ++q;
        });
        EscreveLista(c800.RegistroC850, L.C850, q, RegistroC850Count);
        if (comObs)
            EscreveLista(c800.RegistroC855, L.C855, q, RegistroC855Count, [&](const TRegistroC855& c855) {
                EscreveLista(c855.RegistroC857, L.C857, q, RegistroC857Count);
            });
    });
    // Clearing comes last because the lines above are read from these records.
    reg.RegistroC800.Clear();
}

void TBloco_C::WriteRegistroC860(TRegistroC001& reg) {
    const auto& L = bloco_c_sat::Leiautes();
    int& q = FRegistroC990->QTD_LIN_C;
    // The same version limit as in WriteRegistroC800, here for C895 and C897.
    const bool comObs = Contexto().COD_VER >= vlVersao116;
    EscreveLista(reg.RegistroC860, L.C860, q, RegistroC860Count, [&](const TRegistroC860& c860) {
        EscreveLista(c860.RegistroC870, L.C870, q, RegistroC870Count, [&](const TRegistroC870& c870) {
            // C880 is to C870 what C815 is to C810: one record per item, so this code must raise q
            // itself.
            MontaLinha(L.C880, c870.RegistroC880);
            GravaLinha();
            ++q;
        });
        EscreveLista(c860.RegistroC890, L.C890, q, RegistroC890Count);
        if (comObs)
            EscreveLista(c860.RegistroC895, L.C895, q, RegistroC895Count, [&](const TRegistroC895& c895) {
                EscreveLista(c895.RegistroC897, L.C897, q, RegistroC897Count);
            });
    });
    reg.RegistroC860.Clear();
}

} // namespace qelt::sped
