/*
 * Writes the consumer invoices (C300, C350) and the fiscal printer registers (C400, C495) of block
 * C with all that hangs below them. One set of layout tables, built on first use, gives the fields
 * of each register both to the writers and to the list of field names. A top-level writer goes
 * through its list depth first, so that children follow their parent, and then clears it. On the
 * way it adds to the line total in C990 and to the register counters, and reports registers that
 * don't fit the profile.
 */
#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_C_Class.h"
#include "sped/EFDBloco_C_Leiautes.h"
#include "sped/EventsBloco.h"

namespace qelt::sped {

namespace bloco_c_consumidor {

// First day of the 9-digit numbers in C405 and C460. It is compared with the start of the period,
// not with the date of a single document.
const QDate k2013Out(2013, 10, 1);
const QDate k2014(2014, 1, 1);
// An event with no handler, shared by all calls without an event holder. It has static lifetime
// because EventoC returns a reference to it and callers take its address; a local object would be
// gone by then.
const TWriteRegistroEvent kSemEventoConsumidor;

// Filled in two steps: ConferePerfil replaces %1 with the register name, and %s is left for the
// profile name that goes to Check. Both marks must stay when the wording changes.
const char* const kSaidaNoPerfil =
    "O Registro%1, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08";

// One table per register, typed by the register so that a field of another register can't slip in.
// A new register needs a member here, its rows in Monta, an entry in NomesCamposConsumidorC and a
// place in a writer.
struct TLeiautesConsumidor {
    TLayoutEFD<TRegistroC300> C300;
    TLayoutEFD<TRegistroC310> C310;
    TLayoutEFD<TRegistroC320> C320;
    TLayoutEFD<TRegistroC321> C321;
    TLayoutEFD<TRegistroC330> C330;
    TLayoutEFD<TRegistroC350> C350;
    TLayoutEFD<TRegistroC370> C370;
    TLayoutEFD<TRegistroC380> C380;
    TLayoutEFD<TRegistroC390> C390;
    TLayoutEFD<TRegistroC400> C400;
    TLayoutEFD<TRegistroC405> C405;
    TLayoutEFD<TRegistroC410> C410;
    TLayoutEFD<TRegistroC420> C420;
    TLayoutEFD<TRegistroC425> C425;
    TLayoutEFD<TRegistroC430> C430;
    TLayoutEFD<TRegistroC460> C460;
    TLayoutEFD<TRegistroC465> C465;
    TLayoutEFD<TRegistroC470> C470;
    TLayoutEFD<TRegistroC480> C480;
    TLayoutEFD<TRegistroC490> C490;
    TLayoutEFD<TRegistroC495> C495;
};

// The analytic total of C320 and C390: only C320 passes a size to the rate.
template <class R> TLayoutEFD<R> Analitico(const char* registro, int tamAliq) {
    // The last argument of the rate is its size: C320 is built with 6 and C390 with 0. The other
    // rows are shared, so a change to them alters both registers.
    return {registro,
            {Txt<R>("CST_ICMS", &R::CST_ICMS, 3), Txt<R>("CFOP", &R::CFOP, 4),
             Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, tamAliq), Num<R>("VL_OPR", &R::VL_OPR),
             Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS),
             Num<R>("VL_RED_BC", &R::VL_RED_BC), Txt<R>("COD_OBS", &R::COD_OBS)}};
}

// Fills every table once. The rows stand in the order of the columns, and since a SPED line
// identifies its fields by position, moving or inserting a row shifts every column after it.
TLeiautesConsumidor Monta() {
    TLeiautesConsumidor l;
    {
        using R = TRegistroC300;
        l.C300 = {"C300",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Txt("SER", &R::SER), Txt("SUB", &R::SUB),
                   Txt("NUM_DOC_INI", &R::NUM_DOC_INI), Txt("NUM_DOC_FIN", &R::NUM_DOC_FIN),
                   Dat("DT_DOC", &R::DT_DOC), Num("VL_DOC", &R::VL_DOC), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    l.C310 = {"C310", {Txt<TRegistroC310>("NUM_DOC_CANC", &TRegistroC310::NUM_DOC_CANC)}};
    l.C320 = Analitico<TRegistroC320>("C320", 6);
    {
        using R = TRegistroC321;
        l.C321 = {"C321",
                  {Txt("COD_ITEM", &R::COD_ITEM), Dec("QTD", &R::QTD, 3), Txt("UNID", &R::UNID),
                   Num("VL_ITEM", &R::VL_ITEM), Num("VL_DESC", &R::VL_DESC),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS)}};
    }
    l.C330 = {"C330", CamposRestituicaoC<TRegistroC330>()};
    {
        using R = TRegistroC350;
        l.C350 = {"C350",
                  {Txt("SER", &R::SER), Txt("SUB_SER", &R::SUB_SER), Txt("NUM_DOC", &R::NUM_DOC),
                   Dat("DT_DOC", &R::DT_DOC), Txt("CNPJ_CPF", &R::CNPJ_CPF), Num("VL_MERC", &R::VL_MERC),
                   Num("VL_DOC", &R::VL_DOC), Num("VL_DESC", &R::VL_DESC), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC370;
        l.C370 = {"C370",
                  {Txt("NUM_ITEM", &R::NUM_ITEM, 3), Txt("COD_ITEM", &R::COD_ITEM), Dec("QTD", &R::QTD, 3),
                   Txt("UNID", &R::UNID), Num("VL_ITEM", &R::VL_ITEM, 3), Num("VL_DESC", &R::VL_DESC, 3)}};
    }
    // C380, C430 and C480 take their rows from the same CamposRestituicaoCstC, so a change there
    // reaches all three, while C330 uses CamposRestituicaoC.
    l.C380 = {"C380", CamposRestituicaoCstC<TRegistroC380>()};
    l.C390 = Analitico<TRegistroC390>("C390", 0);
    {
        using R = TRegistroC400;
        l.C400 = {"C400",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("ECF_MOD", &R::ECF_MOD), Txt("ECF_FAB", &R::ECF_FAB),
                   Txt("ECF_CX", &R::ECF_CX)}};
    }
    {
        using R = TRegistroC405;
        // NUM_COO_FIN has two rows with opposite conditions on the same date, so one of them
        // applies to any period: size 9 for a period starting on 2013-10-01, size 6 for one
        // starting on 2013-09-01. Changing one date without the other would give the line a column
        // too many or too few.
        l.C405 = {"C405",
                  {Dat("DT_DOC", &R::DT_DOC), Int("CRO", &R::CRO, 3), Int("CRZ", &R::CRZ, 6),
                   Int("NUM_COO_FIN", &R::NUM_COO_FIN, 9).Se(DesdeInicio(k2013Out)),
                   Int("NUM_COO_FIN", &R::NUM_COO_FIN, 6).Se(AntesInicio(k2013Out)),
                   Num("GT_FIN", &R::GT_FIN), Num("VL_BRT", &R::VL_BRT)}};
    }
    {
        using R = TRegistroC410;
        l.C410 = {"C410", {Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS)}};
    }
    {
        using R = TRegistroC420;
        l.C420 = {"C420",
                  {Txt("COD_TOT_PAR", &R::COD_TOT_PAR), Num("VLR_ACUM_TOT", &R::VLR_ACUM_TOT),
                   IntNulo("NR_TOT", &R::NR_TOT, 2), Txt("DESCR_NR_TOT", &R::DESCR_NR_TOT)}};
    }
    {
        using R = TRegistroC425;
        l.C425 = {"C425",
                  {Txt("COD_ITEM", &R::COD_ITEM), Dec("QTD", &R::QTD, 3), Txt("UNID", &R::UNID),
                   Num("VL_ITEM", &R::VL_ITEM), Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS)}};
    }
    l.C430 = {"C430", CamposRestituicaoCstC<TRegistroC430>()};
    {
        using R = TRegistroC460;
        // COD_SIT isn't written as it is stored but goes through EfdCodSitToStr, hence the
        // function in place of a member. NUM_DOC changes from size 6 to 9 with the same pair of
        // conditions as in C405, and both rows must keep the same name and place.
        l.C460 = {
            "C460",
            {Txt("COD_MOD", &R::COD_MOD),
             Cod<R>("COD_SIT", [](const R& r, const TContextoEFD&) { return EfdCodSitToStr(r.COD_SIT); }),
             Txt("NUM_DOC", &R::NUM_DOC, 9).Se(DesdeInicio(k2013Out)),
             Txt("NUM_DOC", &R::NUM_DOC, 6).Se(AntesInicio(k2013Out)), Dat("DT_DOC", &R::DT_DOC),
             NumNulo("VL_DOC", &R::VL_DOC), NumNulo("VL_PIS", &R::VL_PIS),
             NumNulo("VL_COFINS", &R::VL_COFINS), Txt("CPF_CNPJ", &R::CPF_CNPJ),
             Txt("NOM_ADQ", &R::NOM_ADQ)}};
    }
    {
        using R = TRegistroC465;
        l.C465 = {"C465", {Txt("CHV_CFE", &R::CHV_CFE), Txt("NUM_CCF", &R::NUM_CCF)}};
    }
    {
        using R = TRegistroC470;
        l.C470 = {"C470",
                  {Txt("COD_ITEM", &R::COD_ITEM), Dec("QTD", &R::QTD, 3), Dec("QTD_CANC", &R::QTD_CANC, 3),
                   Txt("UNID", &R::UNID), Num("VL_ITEM", &R::VL_ITEM), Txt("CST_ICMS", &R::CST_ICMS, 3),
                   Txt("CFOP", &R::CFOP, 4), Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS)}};
    }
    l.C480 = {"C480", CamposRestituicaoCstC<TRegistroC480>()};
    {
        using R = TRegistroC490;
        l.C490 = {"C490",
                  {Txt("CST_ICMS", &R::CST_ICMS, 3), Txt("CFOP", &R::CFOP, 4),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_OPR", &R::VL_OPR),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Txt("COD_OBS", &R::COD_OBS)}};
    }
    {
        using R = TRegistroC495;
        l.C495 = {"C495",
                  {Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Txt("COD_ITEM", &R::COD_ITEM),
                   Dec("QTD", &R::QTD, 3), Dec("QTD_CANC", &R::QTD_CANC, 3), Txt("UNID", &R::UNID),
                   Num("VL_ITEM", &R::VL_ITEM), Num("VL_DESC", &R::VL_DESC), Num("VL_CANC", &R::VL_CANC),
                   Num("VL_ACMO", &R::VL_ACMO), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS), Num("VL_ISEN", &R::VL_ISEN), Num("VL_NT", &R::VL_NT),
                   Num("VL_ICMS_ST", &R::VL_ICMS_ST)}};
    }
    return l;
}

// Builds the tables at the first call and hands out the same const object afterwards; the language
// guarantees a single initialisation even with several threads. Monta reads k2013Out, so this
// shouldn't be called while globals of other source files are still being initialised.
const TLeiautesConsumidor& Leiautes() {
    static const TLeiautesConsumidor l = Monta();
    return l;
}

} // namespace bloco_c_consumidor

// Takes the names from the same tables the writers use, so the two can't drift apart. The context
// goes along because some rows depend on the period. A table left out of this call would still be
// written, but its names would be missing from the result.
TNomesCampos NomesCamposConsumidorC(const TContextoEFD& c) {
    const auto& L = bloco_c_consumidor::Leiautes();
    return NomesDosLeiautes(c, L.C300, L.C310, L.C320, L.C321, L.C330, L.C350, L.C370, L.C380, L.C390, L.C400,
                            L.C405, L.C410, L.C420, L.C425, L.C430, L.C460, L.C465, L.C470, L.C480, L.C490,
                            L.C495);
}

// Looks only at the last C300. The exception type and the names of child and parent are passed for
// the case that there is none.
TRegistroC310* TBloco_C::RegistroC310New() {
    return UltimoPai<qelt::Exception>(FRegistroC001->RegistroC300, "C310", "C300").RegistroC310.New();
}

TRegistroC320* TBloco_C::RegistroC320New() {
    return UltimoPai<qelt::Exception>(FRegistroC001->RegistroC300, "C320", "C300").RegistroC320.New();
}

// The C300 list is tested first because the next step goes through its last entry to reach the
// C320 list. Only the last C300 counts: with a C320 under the first C300 and none under the
// second, the C320 of the first isn't used as the parent.
TRegistroC321* TBloco_C::RegistroC321New() {
    if (FRegistroC001->RegistroC300.Count() == 0)
        throw qelt::Exception(QStringLiteral("O registro C321 deve ser filho de um registro C320 filho de um "
                                             "registro C300, e não existe nenhum C300 pai!"));
    return UltimoPai<qelt::Exception>(FRegistroC001->RegistroC300.Last()->RegistroC320, "C321", "C320")
        .RegistroC321.New();
}

// Tests level by level from the top, since each step needs the last entry of the level above. The
// message thus names the highest parent that is absent: with a C300 but no C320 it speaks of C320,
// and a missing C321 is left to UltimoPai.
TRegistroC330* TBloco_C::RegistroC330New() {
    if (FRegistroC001->RegistroC300.Count() == 0)
        throw qelt::Exception(QStringLiteral("O registro C330 deve ser filho de um registro C321 filho de um "
                                             "registro C320 filho de um registro C300, e não existe nenhum "
                                             "C300 pai!"));
    const TRegistroC300& c300 = *FRegistroC001->RegistroC300.Last();
    if (c300.RegistroC320.Count() == 0)
        throw qelt::Exception(QStringLiteral("O registro C330 deve ser filho do registro C321 filho de um "
                                             "registro C320, e não existe nenhum C320 pai!"));
    return UltimoPai<qelt::Exception>(c300.RegistroC320.Last()->RegistroC321, "C330", "C321")
        .RegistroC330.New();
}

// Works without an event holder by falling back on the empty event. With a holder it refers to the
// holder's own member, so the holder has to stay alive while the write runs.
const TWriteRegistroEvent& TBloco_C::EventoC(TWriteRegistroEvent TEventsBloco_C::*m) const {
    return EventsBloco_C ? EventsBloco_C->*m : bloco_c_consumidor::kSemEventoConsumidor;
}

// Writes the daily summaries of consumer invoices, which are reported when they appear under
// profile A. The check runs once per list and not per register: two C300 that each hold some C320
// give one report for C300 and two for C320.
void TBloco_C::WriteRegistroC300(TRegistroC001& reg) {
    const auto& L = bloco_c_consumidor::Leiautes();
    const char* msg = bloco_c_consumidor::kSaidaNoPerfil;
    // A reference to the total of the block, captured by the nested functions, so that lines at
    // every depth add to the same number.
    int& q = FRegistroC990->QTD_LIN_C;
    ConferePerfil(reg.RegistroC300, pfPerfilA, "C300", msg);
    EscreveLista(reg.RegistroC300, L.C300, q, RegistroC300Count, [&](const TRegistroC300& c300) {
        ConferePerfil(c300.RegistroC310, pfPerfilA, "C310", msg);
        EscreveLista(c300.RegistroC310, L.C310, q, RegistroC310Count);
        ConferePerfil(c300.RegistroC320, pfPerfilA, "C320", msg);
        EscreveLista(c300.RegistroC320, L.C320, q, RegistroC320Count, [&](const TRegistroC320& c320) {
            ConferePerfil(c320.RegistroC321, pfPerfilA, "C321", msg);
            EscreveLista(c320.RegistroC321, L.C321, q, RegistroC321Count, [&](const TRegistroC321& c321) {
                EscreveLista(c321.RegistroC330, L.C330, q, RegistroC330Count);
            });
        });
    });
    // Empties the list so that the next batch doesn't write these registers again. It has to come
    // after the write, as the whole tree below goes with it.
    reg.RegistroC300.Clear();
}

// The counterpart of WriteRegistroC300 with the profiles turned round: single invoices are
// reported under profile B. C380 has no check of its own, and the C390 totals come after all items
// of the invoice.
void TBloco_C::WriteRegistroC350(TRegistroC001& reg) {
    const auto& L = bloco_c_consumidor::Leiautes();
    const char* msg = bloco_c_consumidor::kSaidaNoPerfil;
    int& q = FRegistroC990->QTD_LIN_C;
    ConferePerfil(reg.RegistroC350, pfPerfilB, "C350", msg);
    EscreveLista(reg.RegistroC350, L.C350, q, RegistroC350Count, [&](const TRegistroC350& c350) {
        ConferePerfil(c350.RegistroC370, pfPerfilB, "C370", msg);
        EscreveLista(c350.RegistroC370, L.C370, q, RegistroC370Count, [&](const TRegistroC370& c370) {
            EscreveLista(c370.RegistroC380, L.C380, q, RegistroC380Count);
        });
        ConferePerfil(c350.RegistroC390, pfPerfilB, "C390", msg);
        EscreveLista(c350.RegistroC390, L.C390, q, RegistroC390Count);
    });
    reg.RegistroC350.Clear();
}

// Has no profile check at the printer level, because what is allowed differs among the registers
// below; C425 and the C460 branch make their own checks.
void TBloco_C::WriteRegistroC400(TRegistroC001& reg) {
    const auto& L = bloco_c_consumidor::Leiautes();
    EscreveLista(reg.RegistroC400, L.C400, FRegistroC990->QTD_LIN_C, RegistroC400Count,
                 [&](const TRegistroC400& c400) { WriteRegistroC405(c400); });
    reg.RegistroC400.Clear();
}

void TBloco_C::WriteRegistroC405(const TRegistroC400& pai) {
    const auto& L = bloco_c_consumidor::Leiautes();
    int& q = FRegistroC990->QTD_LIN_C;
    // The lines carry no key of their parent, as the two amounts of C410 show, so only their place
    // ties them to a C405. The order C410, C420, C460, C490 with each branch finished before the
    // next must therefore be kept.
    EscreveLista(pai.RegistroC405, L.C405, q, RegistroC405Count, [&](const TRegistroC405& c405) {
        EscreveLista(c405.RegistroC410, L.C410, q, RegistroC410Count);
        EscreveLista(c405.RegistroC420, L.C420, q, RegistroC420Count, [&](const TRegistroC420& c420) {
            // Reported once for each C420 that has items, with a text of its own: under profile A
            // the register is called not obligatory, in place of the wording used for C300 and
            // C460.
            if (c420.RegistroC425.Count() > 0 && Contexto().IND_PERFIL == pfPerfilA)
                Check(false, QStringLiteral("O RegistroC425, não é obrigatório no %s."),
                      {QStringLiteral("PerfilA")});
            // Block 0 may be unlinked. The pointer is then null and the check below fails for
            // every item, so each C425 is reported even if its code is right. The items of block 0
            // must still be in memory at this point.
            const auto* itens = Bloco_0 ? &Bloco_0->Registro0001()->Registro0200 : nullptr;
            for (const TRegistroC425* c425 : c420.RegistroC425) {
                Check(itens && itens->LocalizaRegistro(c425->COD_ITEM),
                      QStringLiteral("(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                      {c425->COD_ITEM});
                // Written by hand and not with EscreveLista because the item check runs before
                // each line. The line must be stored before the C430 call, so that the
                // restitutions follow their own item.
                MontaLinha(L.C425, *c425);
                GravaLinha();
                EscreveLista(c425->RegistroC430, L.C430, q, RegistroC430Count);
                // The loop has to keep both counts itself. A C420 with three C425 adds 3 to the
                // line total here and 3 to RegistroC425Count after the loop; the C430 lines are
                // left to their own call.
                ++q;
            }
            RegistroC425Count += c420.RegistroC425.Count();
        });
        WriteRegistroC460(c405);
        EscreveLista(c405.RegistroC490, L.C490, q, RegistroC490Count);
    });
}

// Writes the coupons of one day, which are reported under profile B like the single invoices of
// C350. The events let the caller add lines around the items and keys of each coupon.
void TBloco_C::WriteRegistroC460(const TRegistroC405& pai) {
    const auto& L = bloco_c_consumidor::Leiautes();
    const char* msg = bloco_c_consumidor::kSaidaNoPerfil;
    int& q = FRegistroC990->QTD_LIN_C;
    ConferePerfil(pai.RegistroC460, pfPerfilB, "C460", msg);
    EscreveLista(
        pai.RegistroC460, L.C460, q, RegistroC460Count,
        [&](const TRegistroC460& c460) {
            // the items (each with its restitutions) come before the coupon keys
            ConferePerfil(c460.RegistroC470, pfPerfilB, "C470", msg);
            // Stands outside the list call, so it runs for every C460, even one without items. The
            // same holds for the After event and for the pair around C465.
            LinhaDeEvento(EventoC(&TEventsBloco_C::OnBeforeWriteRegistroC470));
            EscreveLista(
                c460.RegistroC470, L.C470, q, RegistroC470Count,
                [&](const TRegistroC470& c470) {
                    EscreveLista(c470.RegistroC480, L.C480, q, RegistroC480Count);
                },
                &EventoC(&TEventsBloco_C::OnWriteRegistroC470));
            LinhaDeEvento(EventoC(&TEventsBloco_C::OnAfterWriteRegistroC470));
            ConferePerfil(c460.RegistroC465, pfPerfilB, "C465", msg);
            LinhaDeEvento(EventoC(&TEventsBloco_C::OnBeforeWriteRegistroC465));
            // C465 has no children; the empty function only fills the parameter that comes before
            // the event.
            EscreveLista(
                c460.RegistroC465, L.C465, q, RegistroC465Count, [](const TRegistroC465&) {},
                &EventoC(&TEventsBloco_C::OnWriteRegistroC465));
            LinhaDeEvento(EventoC(&TEventsBloco_C::OnAfterWriteRegistroC465));
        },
        &EventoC(&TEventsBloco_C::OnWriteRegistroC460));
}

// The report needs all three conditions: registers in the list, a period starting on 2014-01-01 or
// later, and the state BA. A period starting on 2013-12-01 gives none. It is made once for the
// list, and the write below doesn't depend on it.
void TBloco_C::WriteRegistroC495(TRegistroC001& reg) {
    const auto& L = bloco_c_consumidor::Leiautes();
    if (reg.RegistroC495.Count() > 0 && DT_INI >= bloco_c_consumidor::k2014 &&
        Contexto().UF == QLatin1String("BA"))
        Check(false, QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a "
                                    "este registro devem apresentar o registro C425."));
    EscreveLista(reg.RegistroC495, L.C495, FRegistroC990->QTD_LIN_C, RegistroC495Count);
    reg.RegistroC495.Clear();
}

} // namespace qelt::sped
