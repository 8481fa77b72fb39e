/*
 * Writes the utility documents of block C: the single bills (C500), the daily summaries (C600) and
 * the ranges of order numbers (C700), with their children. As in the coupon code, a table of
 * layouts is built once and serves both the field names and the lines. C500 is the one handled
 * step by step, because it checks its codes, raises events around its items and keeps its own
 * counts; C600 and C700 leave that work to nested EscreveLista calls. C600 and its children, as
 * well as C510, also go through ConferePerfil before they are written. Each writing method clears
 * its list when done.
 */
#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_C_Class.h"
#include "sped/EFDBloco_C_Leiautes.h"
#include "sped/EventsBloco.h"
#include "sped/TXTUtils.h"

namespace qelt::sped {

namespace bloco_c_utilidades {

// The text says that the register must not be generated, for entries or exits, in the given
// profile. Its two placeholders, %1 and %s, differ in style and have to stay when the wording
// changes, since ConferePerfil receives the text as it is.
const char* const kSemMovimentoNoPerfil = "O Registro%1, não deve ser gerado em movimentações de entrada nem "
                                          "saída, no %s , conforme ATO COTEPE 09/08";

struct TLeiautesUtilidades {
    TLayoutEFD<TRegistroC500> C500;
    TLayoutEFD<TRegistroC510> C510;
    TLayoutEFD<TRegistroC590> C590;
    TLayoutEFD<TRegistroC591> C591;
    TLayoutEFD<TRegistroC595> C595;
    TLayoutEFD<TRegistroC597> C597;
    TLayoutEFD<TRegistroC600> C600;
    TLayoutEFD<TRegistroC601> C601;
    TLayoutEFD<TRegistroC610> C610;
    TLayoutEFD<TRegistroC690> C690;
    TLayoutEFD<TRegistroC700> C700;
    TLayoutEFD<TRegistroC790> C790;
    TLayoutEFD<TRegistroC791> C791;
};

// C590 and C790 write the reduction of the base after the ICMS-ST.
template <class R> TLayoutEFD<R> AnaliticoST(const char* registro) {
    // C690 has the same ten fields but cannot use this template: here VL_RED_BC is the ninth
    // field, after the two ICMS-ST amounts, while there it is the seventh, before them.
    return {registro,
            {Txt<R>("CST_ICMS", &R::CST_ICMS, 3), Txt<R>("CFOP", &R::CFOP, 4),
             Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num<R>("VL_OPR", &R::VL_OPR),
             Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS),
             Num<R>("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST), Num<R>("VL_ICMS_ST", &R::VL_ICMS_ST),
             Num<R>("VL_RED_BC", &R::VL_RED_BC), Txt<R>("COD_OBS", &R::COD_OBS)}};
}

// Fills the table register by register. Each scope redefines R as the record type of that
// register, so the member pointers inside it stay short and cannot point into another record.
TLeiautesUtilidades Monta() {
    TLeiautesUtilidades l;
    {
        using R = TRegistroC500;
        // Conditions shared by the later fields of C500. The layout has 26 fields without a
        // condition, 6 more from vlVersao113 and 7 more from vlVersao115, so a line carries 26, 32
        // or 39 fields after the register code.
        const TCondicao de113 = DesdeVersao(vlVersao113), de115 = DesdeVersao(vlVersao115);
        // New fields belong at the end, with a condition of their own. One put in the middle would
        // shift every later field, also for periods already filed under an older version.
        l.C500 = {
            "C500",
            {Ord("IND_OPER", &R::IND_OPER),
             Ord("IND_EMIT", &R::IND_EMIT),
             Txt("COD_PART", &R::COD_PART),
             Txt("COD_MOD", &R::COD_MOD, 2),
             Cod<R>("COD_SIT", [](const R& r, const TContextoEFD&) { return EfdCodSitToStr(r.COD_SIT); }),
             Txt("SER", &R::SER),
             Txt("SUB", &R::SUB),
             Txt("COD_CONS", &R::COD_CONS),
             Txt("NUM_DOC", &R::NUM_DOC, 9),
             Dat("DT_DOC", &R::DT_DOC),
             Dat("DT_E_S", &R::DT_E_S),
             Num("VL_DOC", &R::VL_DOC),
             Num("VL_DESC", &R::VL_DESC),
             Num("VL_FORN", &R::VL_FORN),
             Num("VL_SERV_NT", &R::VL_SERV_NT),
             Num("VL_TERC", &R::VL_TERC),
             Num("VL_DA", &R::VL_DA),
             Num("VL_BC_ICMS", &R::VL_BC_ICMS),
             Num("VL_ICMS", &R::VL_ICMS),
             Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
             Num("VL_ICMS_ST", &R::VL_ICMS_ST),
             Txt("COD_INF", &R::COD_INF),
             NumNulo("VL_PIS", &R::VL_PIS),
             NumNulo("VL_COFINS", &R::VL_COFINS),
             IntDeNulo<R>("TP_LIGACAO", [](const R& r) -> qint64 { return EfdTpLigacaoToInt(r.TP_LIGACAO); }),
             Cod<R>("COD_GRUPO_TENSAO",
                    [](const R& r, const TContextoEFD&) { return EfdGrupoTensaoToStr(r.COD_GRUPO_TENSAO); }),
             Txt("CHV_DOCe", &R::CHV_DOCe).Se(de113),
             Cod<R>("FIN_DOCe",
                    [](const R& r, const TContextoEFD&) {
                        // Form 66 alone has a purpose code. A document of form 06 leaves the field
                        // empty whatever FIN_DOCe holds, but the field keeps its place on the
                        // line.
                        return r.COD_MOD == QLatin1String("66") ? EfdFinalidadeEmissaoToStr(r.FIN_DOCe)
                                                                : QString();
                    })
                 .Se(de113),
             Txt("CHV_DOCe_REF", &R::CHV_DOCe_REF).Se(de113),
             IntDeNulo<R>("IND_DEST",
                          [](const R& r) -> qint64 {
                              // The recipient indicator applies to exits. An entry passes 0 here
                              // without looking at IND_DEST.
                              return r.IND_OPER == tpSaidaPrestacao
                                         ? EfdIndicadorDestinatarioToInt(r.IND_DEST)
                                         : 0;
                          })
                 .Se(de113),
             Txt("COD_MUN_DEST", &R::COD_MUN_DEST).Se(de113),
             Txt("COD_CTA", &R::COD_CTA).Se(de113),
             Txt("COD_MOD_DOC_REF", &R::COD_MOD_DOC_REF).Se(de115),
             Txt("HASH_DOC_REF", &R::HASH_DOC_REF).Se(de115),
             Txt("SER_DOC_REF", &R::SER_DOC_REF).Se(de115),
             Txt("NUM_DOC_REF", &R::NUM_DOC_REF).Se(de115),
             Txt("MES_DOC_REF", &R::MES_DOC_REF).Se(de115),
             VarNum("ENER_INJET", &R::ENER_INJET, 2).Se(de115),
             VarNum("OUTRAS_DED", &R::OUTRAS_DED, 2).Se(de115)}};
    }
    {
        using R = TRegistroC510;
        // The tax rates here take the default format of Num, unlike the rate in C590, which is
        // given 2 and 6. The two layouts are therefore not interchangeable, even for fields of the
        // same name.
        l.C510 = {"C510",
                  {Txt("NUM_ITEM", &R::NUM_ITEM, 3),
                   Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("COD_CLASS", &R::COD_CLASS, 4),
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
    l.C590 = AnaliticoST<TRegistroC590>("C590");
    {
        using R = TRegistroC591;
        l.C591 = {"C591", {Num("VL_FCP_OP", &R::VL_FCP_OP), Num("VL_FCP_ST", &R::VL_FCP_ST)}};
    }
    {
        using R = TRegistroC595;
        l.C595 = {"C595", {Txt("COD_OBS", &R::COD_OBS), Txt("TXT_COMPL", &R::TXT_COMPL)}};
    }
    // The only layout in this table whose fields come from the shared header; a change to
    // CamposAjusteObsC also reaches the coupon registers C857 and C897.
    l.C597 = {"C597", CamposAjusteObsC<TRegistroC597>()};
    {
        using R = TRegistroC600;
        // A summary has no number or participant of its own: it is identified by form,
        // municipality, series and consumption class, and carries counts of documents and
        // cancellations instead. The cancelled numbers go in C601.
        l.C600 = {"C600",
                  {Txt("COD_MOD", &R::COD_MOD, 2),
                   Txt("COD_MUN", &R::COD_MUN, 7),
                   Txt("SER", &R::SER, 4),
                   Txt("SUB", &R::SUB, 3),
                   Txt("COD_CONS", &R::COD_CONS, 2),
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
    l.C601 = {"C601", {Txt<TRegistroC601>("NUM_DOC_CANC", &TRegistroC601::NUM_DOC_CANC)}};
    {
        using R = TRegistroC610;
        l.C610 = {"C610",
                  {Txt("COD_CLASS", &R::COD_CLASS, 4), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("QTD", &R::QTD, 2, 3), Txt("UNID", &R::UNID), Num("VL_ITEM", &R::VL_ITEM),
                   Num("VL_DESC", &R::VL_DESC), Txt("CST_ICMS", &R::CST_ICMS, 3), Txt("CFOP", &R::CFOP, 4),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 3), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS), Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                   Num("VL_ICMS_ST", &R::VL_ICMS_ST), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroC690;
        // Written out in full because the reduction of the base comes before the ICMS-ST amounts
        // here, the reverse of AnaliticoST.
        l.C690 = {"C690",
                  {Txt("CST_ICMS", &R::CST_ICMS, 3), Txt("CFOP", &R::CFOP, 4),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_OPR", &R::VL_OPR),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_RED_BC", &R::VL_RED_BC), Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
                   Num("VL_ICMS_ST", &R::VL_ICMS_ST), Txt("COD_OBS", &R::COD_OBS)}};
    }
    {
        using R = TRegistroC700;
        // One record covers a span of order numbers and a span of dates, so both the first and the
        // last value of each are written.
        l.C700 = {"C700",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Txt("SER", &R::SER, 4),
                   Int("NRO_ORD_INI", &R::NRO_ORD_INI, 9), Int("NRO_ORD_FIN", &R::NRO_ORD_FIN, 9),
                   Dat("DT_DOC_INI", &R::DT_DOC_INI), Dat("DT_DOC_FIN", &R::DT_DOC_FIN),
                   Txt("NOM_MEST", &R::NOM_MEST), Txt("CHV_COD_DIG", &R::CHV_COD_DIG)}};
    }
    l.C790 = AnaliticoST<TRegistroC790>("C790");
    {
        using R = TRegistroC791;
        // The ICMS-ST amounts of a C790 split by state, one line for each UF.
        l.C791 = {
            "C791",
            {Txt("UF", &R::UF), Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST), Num("VL_ICMS_ST", &R::VL_ICMS_ST)}};
    }
    return l;
}

// Built on first use and shared by every later call. The table holds layouts and no record data,
// so nothing in it has to be reset between two files.
const TLeiautesUtilidades& Leiautes() {
    static const TLeiautesUtilidades l = Monta();
    return l;
}

} // namespace bloco_c_utilidades

// Takes the context because part of C500 depends on the version. The thirteen layouts are named
// one by one, so a new member of the table has to be added here as well.
TNomesCampos NomesCamposUtilidadesC(const TContextoEFD& c) {
    const auto& L = bloco_c_utilidades::Leiautes();
    return NomesDosLeiautes(c, L.C500, L.C510, L.C590, L.C591, L.C595, L.C597, L.C600, L.C601, L.C610, L.C690,
                            L.C700, L.C790, L.C791);
}

// Writes each bill in a fixed order: the C500 line, its items C510 between two events, the totals
// C590 with C591, then the remarks C595 with C597.
void TBloco_C::WriteRegistroC500(TRegistroC001& reg) {
    const auto& L = bloco_c_utilidades::Leiautes();
    // Shared by all the nested calls below, so the total grows whichever level writes a line.
    int& q = FRegistroC990->QTD_LIN_C;
    for (const TRegistroC500* c500 : reg.RegistroC500) {
        // The accepted forms are repeated as text in the message below; a new form has to be added
        // in both places, and CodConsValido has to know it too.
        const bool modelo = c500->COD_MOD == QLatin1String("06") || c500->COD_MOD == QLatin1String("28") ||
                            c500->COD_MOD == QLatin1String("29") || c500->COD_MOD == QLatin1String("66");
        Check(modelo,
              QStringLiteral("Registro C500 : O código do modelo \"%s\" não está na lista de valores "
                             "válidos \"%s\" !"),
              {c500->COD_MOD, QStringLiteral("[06, 28, 29, 66]")});
        // The valid consumption codes depend on the form, so both values are passed together. The
        // message lists 01 to 08 for forms 06 and 28 and refers to a published table for form 29.
        Check(
            CodConsValido(c500->COD_MOD, c500->COD_CONS),
            QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os "
                           "valores válidos são \"%s\". Se o modelo for 29 (água canalizada), o valor deve "
                           "constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !"),
            {QStringLiteral("[01, 02, 03, 04, 05, 06, 07, 08]")});
        // the codes are worked out for every form, so a value out of its table always raises
        EfdFinalidadeEmissaoToStr(c500->FIN_DOCe);
        // The result is dropped on purpose, as the call matters for the error it raises. The
        // layout reads IND_DEST for exits only, so without this line a bad value in an entry would
        // go unnoticed.
        EfdIndicadorDestinatarioToInt(c500->IND_DEST);
        // The parent line has to be stored before anything below, because the position in the file
        // is what ties the children to their bill.
        MontaLinha(L.C500, *c500);
        GravaLinha();
        ConferePerfil(c500->RegistroC510, pfPerfilB, "C510", bloco_c_utilidades::kSemMovimentoNoPerfil);
        // Called for every bill, even one without items, as is the matching call after the list.
        LinhaDeEvento(EventoC(&TEventsBloco_C::OnBeforeWriteRegistroC510));
        // C510 has no children, so the empty function only fills the place of the child callback
        // and lets the event be passed as the last argument.
        EscreveLista(
            c500->RegistroC510, L.C510, q, RegistroC510Count, [](const TRegistroC510&) {},
            &EventoC(&TEventsBloco_C::OnWriteRegistroC510));
        LinhaDeEvento(EventoC(&TEventsBloco_C::OnAfterWriteRegistroC510));
        EscreveLista(c500->RegistroC590, L.C590, q, RegistroC590Count, [&](const TRegistroC590& c590) {
            EscreveLista(c590.RegistroC591, L.C591, q, RegistroC591Count);
        });
        EscreveLista(c500->RegistroC595, L.C595, q, RegistroC595Count, [&](const TRegistroC595& c595) {
            EscreveLista(c595.RegistroC597, L.C597, q, RegistroC597Count);
        });
        // This loop does not go through EscreveLista for the bill itself, so it counts its own
        // line here.
        ++q;
    }
    // Added once for the whole list, and before Clear, after which Count would give zero. With
    // three bills the register count grows by 3 here, while q has already grown inside the loop.
    RegistroC500Count += reg.RegistroC500.Count();
    reg.RegistroC500.Clear();
}

// Profile A is named for all four registers, whereas C510 is checked with profile B. Each list is
// checked just before it is written, so the check of a child comes after its C600 has been
// reached.
void TBloco_C::WriteRegistroC600(TRegistroC001& reg) {
    const auto& L = bloco_c_utilidades::Leiautes();
    const char* msg = bloco_c_utilidades::kSemMovimentoNoPerfil;
    int& q = FRegistroC990->QTD_LIN_C;
    ConferePerfil(reg.RegistroC600, pfPerfilA, "C600", msg);
    EscreveLista(reg.RegistroC600, L.C600, q, RegistroC600Count, [&](const TRegistroC600& c600) {
        ConferePerfil(c600.RegistroC601, pfPerfilA, "C601", msg);
        EscreveLista(c600.RegistroC601, L.C601, q, RegistroC601Count);
        ConferePerfil(c600.RegistroC610, pfPerfilA, "C610", msg);
        EscreveLista(c600.RegistroC610, L.C610, q, RegistroC610Count);
        ConferePerfil(c600.RegistroC690, pfPerfilA, "C690", msg);
        EscreveLista(c600.RegistroC690, L.C690, q, RegistroC690Count);
    });
    reg.RegistroC600.Clear();
}

// Three levels deep, C700 over C790 over C791, with no profile check and no events.
void TBloco_C::WriteRegistroC700(TRegistroC001& reg) {
    const auto& L = bloco_c_utilidades::Leiautes();
    int& q = FRegistroC990->QTD_LIN_C;
    EscreveLista(reg.RegistroC700, L.C700, q, RegistroC700Count, [&](const TRegistroC700& c700) {
        EscreveLista(c700.RegistroC790, L.C790, q, RegistroC790Count, [&](const TRegistroC790& c790) {
            EscreveLista(c790.RegistroC791, L.C791, q, RegistroC791Count);
        });
    });
    reg.RegistroC700.Clear();
}

} // namespace qelt::sped
