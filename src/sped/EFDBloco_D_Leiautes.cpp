/*
 * Builds the layouts of block D: for each register, the ordered fields with the member or function
 * that gives their value and the conditions under which they appear. Three functions fill one
 * TLeiautesD by subject, with templates for registers that share the same columns. LeiautesD
 * builds the set once and returns that same set to the writer and to the listing of field names.
 * Nothing is decided for a given file while building: dates, versions and document status are
 * tested later, against the context and the record.
 */
#include "sped/EFDBloco_D_Leiautes.h"

#include "sped/EFDBloco_C_Leiautes.h"

namespace qelt::sped {

namespace leiautes_d {

// First day of the newer freight codes. It is compared with <, so a period that starts on 1 July
// 2012 already uses them.
const QDate k2012Jul(2012, 7, 1);
// Start of the two municipality fields in D100.
const QDate k2018(2018, 1, 1);

// Takes a context it does not use, because Cod expects functions with this signature. As a
// template it serves any record that has a COD_SIT.
template <class R> QString Situacao(const R& r, const TContextoEFD&) {
    return EfdCodSitToStr(r.COD_SIT);
}
// Adapts DocumentoDEmBranco, which knows only the status, to the record argument that VazioSe
// passes.
template <class R> bool EmBranco(const R& r) {
    return DocumentoDEmBranco(r.COD_SIT);
}

// The code depends on the start date of the file, not on the date of the document, so all D100
// lines of one file use the same table.
QString IndFrt(const TRegistroD100& r, const TContextoEFD& c) {
    // emitente, destinatario, terceiros, proprio/remetente, proprio/destinatario, sem frete
    static const char* const antes2012[] = {"1", "2", "0", "1", "2", "9"};
    // Read by position. The third entry, for third parties, is "2" here and "0" in the older
    // table. Positions 3 and 4 give the same codes as the sender and the recipient in both tables:
    // "1" and "2" before, "0" and "1" since.
    static const char* const desde2012[] = {"0", "1", "2", "0", "1", "9"};
    // Keeps the index inside the six entries. A value outside the range gives an empty field, not
    // an error.
    if (r.IND_FRT < tfPorContaEmitente || r.IND_FRT > tfSemCobrancaFrete) return QString();
    return QString::fromLatin1((c.DT_INI < k2012Jul ? antes2012 : desde2012)[r.IND_FRT]);
}

// Spells out each code in a switch, so the result does not depend on the numeric order of the
// enum. A value without a case gives an empty field.
QString IndFrtRed(const TRegistroD130& r, const TContextoEFD&) {
    switch (r.IND_FRT_RED) {
    case frSemRedespacho:
        return QStringLiteral("0");
    case frPorContaEmitente:
        return QStringLiteral("1");
    case frPorContaDestinatario:
        return QStringLiteral("2");
    case frOutros:
        return QStringLiteral("9");
    default:
        return QString();
    }
}

// The last value of a table takes the code 9.
template <auto Ultimo, class R, class E> qint64 LeOrdOu9(const void* r, const TCampoLeiaute& c) {
    // The record arrives as an untyped pointer and the member pointer is taken back out of the
    // field. R and E must therefore be the types the field was made with, which OrdOu9 guarantees
    // by deducing them from its argument.
    const E v = leitura::Registro<R>(r).*leitura::Membro<R, E>(c);
    // Any value but the last is written as its own number. With tipOutra as Ultimo, a record
    // holding tipOutra gives 9 and one holding the enum value 1 gives 1.
    return v == Ultimo ? 9 : v;
}
// Ultimo is a template argument and not a parameter because the reader is a plain function pointer
// and has no room to carry a value.
template <auto Ultimo, class R, class E> TCampoEFD<R> OrdOu9(const char* n, E R::*m) {
    // Starts from a normal Ord field, so the name, the member and the remaining settings are those
    // that Ord gives.
    TCampoEFD<R> c = Ord(n, m);
    // Only the integer reader is exchanged. The new one still depends on the member that Ord
    // stored in the field.
    c.leitor.inteiro = &LeOrdOu9<Ultimo, R, E>;
    return c;
}

// Shared by D730 and D760, so a change here alters both. D590 and D696 have two more amounts
// before VL_RED_BC and are therefore written out in full.
template <class R> TLayoutEFD<R> Analitico(const char* registro) {
    return {registro,
            {Txt<R>("CST_ICMS", &R::CST_ICMS, 3), Txt<R>("CFOP", &R::CFOP, 4),
             Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num<R>("VL_OPR", &R::VL_OPR),
             Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS),
             Num<R>("VL_RED_BC", &R::VL_RED_BC), Txt<R>("COD_OBS", &R::COD_OBS)}};
}
// Shared by D195 and D735, the observation lines of the D100 and D700 documents.
template <class R> TLayoutEFD<R> Observacao(const char* registro) {
    return {registro, {Txt<R>("COD_OBS", &R::COD_OBS), Txt<R>("TXT_COMPL", &R::TXT_COMPL)}};
}
// For D301 and D411, which list the cancelled numbers below their parent.
template <class R> TLayoutEFD<R> Cancelado(const char* registro) {
    return {registro, {Txt<R>("NUM_DOC_CANC", &R::NUM_DOC_CANC)}};
}
// Serves D310 and D420. D370 looks alike but has QTD_BILH in the middle, so it has a layout of its
// own.
template <class R> TLayoutEFD<R> PorMunicipio(const char* registro) {
    return {registro,
            {Txt<R>("COD_MUN_ORIG", &R::COD_MUN_ORIG), Num<R>("VL_SERV", &R::VL_SERV),
             Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS)}};
}
// Used for D731, below D730, and D761, below D760.
template <class R> TLayoutEFD<R> Fcp(const char* registro) {
    return {registro, {Num<R>("VL_FCP_OP", &R::VL_FCP_OP)}};
}

// In each layout the order of the entries is the order of the fields on the line. The file is read
// by position, so moving an entry shifts the values that follow it.
void MontaTransporte(TLeiautesD& l) {
    {
        using R = TRegistroD100;
        // Two kinds of condition appear here. VazioSe keeps the place of a field but leaves it
        // empty, as for the amounts of a cancelled document. Se decides whether the field is part
        // of the line at all, as for the two municipalities, which are absent from files that
        // start before 2018.
        l.D100 = {"D100",
                  {Ord("IND_OPER", &R::IND_OPER),
                   Ord("IND_EMIT", &R::IND_EMIT),
                   Txt("COD_PART", &R::COD_PART),
                   Txt("COD_MOD", &R::COD_MOD),
                   Cod<R>("COD_SIT", Situacao<R>),
                   Txt("SER", &R::SER),
                   Txt("SUB", &R::SUB),
                   Txt("NUM_DOC", &R::NUM_DOC),
                   Cod<R>("CHV_CTE",
                          [](const R& r, const TContextoEFD&) {
                              // Narrower than the test on the amounts: only a voided number loses
                              // its key. A cancelled document keeps CHV_CTE although its amounts
                              // are left empty.
                              return r.COD_SIT == sdDoctoNumInutilizada ? QString() : r.CHV_CTE;
                          }),
                   Dat("DT_DOC", &R::DT_DOC),
                   Dat("DT_A_P", &R::DT_A_P),
                   Txt("TP_CT_e", &R::TP_CT_e),
                   Txt("CHV_CTE_REF", &R::CHV_CTE_REF),
                   Num("VL_DOC", &R::VL_DOC).VazioSe(EmBranco<R>),
                   Num("VL_DESC", &R::VL_DESC).VazioSe(EmBranco<R>),
                   Cod<R>("IND_FRT", IndFrt),
                   Num("VL_SERV", &R::VL_SERV).VazioSe(EmBranco<R>),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS).VazioSe(EmBranco<R>),
                   Num("VL_ICMS", &R::VL_ICMS).VazioSe(EmBranco<R>),
                   Num("VL_NT", &R::VL_NT).VazioSe(EmBranco<R>),
                   Txt("COD_INF", &R::COD_INF),
                   Txt("COD_CTA", &R::COD_CTA),
                   Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG).Se(DesdeInicio(k2018)),
                   Txt("COD_MUN_DEST", &R::COD_MUN_DEST).Se(DesdeInicio(k2018))}};
    }
    {
        using R = TRegistroD101;
        // Carries three amounts with no condition of its own; whether the line appears depends
        // only on the list below D100.
        l.D101 = {"D101",
                  {Num("VL_FCP_UF_DEST", &R::VL_FCP_UF_DEST), Num("VL_ICMS_UF_DEST", &R::VL_ICMS_UF_DEST),
                   Num("VL_ICMS_UF_REM", &R::VL_ICMS_UF_REM)}};
    }
    {
        using R = TRegistroD110;
        l.D110 = {"D110",
                  {Int("NUM_ITEM", &R::NUM_ITEM, 3), Txt("COD_ITEM", &R::COD_ITEM),
                   Num("VL_SERV", &R::VL_SERV), Num("VL_OUT", &R::VL_OUT)}};
    }
    {
        using R = TRegistroD120;
        // Lies below D110, so these places and the vehicle belong to an item and not to the whole
        // document.
        l.D120 = {"D120",
                  {Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG), Txt("COD_MUN_DEST", &R::COD_MUN_DEST),
                   Txt("VEIC_ID", &R::VEIC_ID), Txt("UF_ID", &R::UF_ID)}};
    }
    {
        using R = TRegistroD130;
        // IND_FRT_RED goes through IndFrtRed because its codes are 0, 1, 2 and 9, with a gap that
        // plain numbering would not give.
        l.D130 = {"D130",
                  {Txt("COD_PART_CONSG", &R::COD_PART_CONSG), Txt("COD_PART_RED", &R::COD_PART_RED),
                   Cod<R>("IND_FRT_RED", IndFrtRed), Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG),
                   Txt("COD_MUN_DEST", &R::COD_MUN_DEST), Txt("VEIC_ID", &R::VEIC_ID),
                   Num("VL_LIQ_FRT", &R::VL_LIQ_FRT), Num("VL_SEC_CAT", &R::VL_SEC_CAT),
                   Num("VL_DESP", &R::VL_DESP), Num("VL_PEDG", &R::VL_PEDG), Num("VL_OUT", &R::VL_OUT),
                   Num("VL_FRT", &R::VL_FRT), Txt("UF_ID", &R::UF_ID)}};
    }
    {
        using R = TRegistroD140;
        // IND_VEIC and IND_NAV use Ord, so the number of the enum value is what reaches the file.
        // Reordering those enums would change the output.
        l.D140 = {"D140",
                  {Txt("COD_PART_CONSG", &R::COD_PART_CONSG), Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG),
                   Txt("COD_MUN_DEST", &R::COD_MUN_DEST), Ord("IND_VEIC", &R::IND_VEIC),
                   Txt("VEIC_ID", &R::VEIC_ID), Ord("IND_NAV", &R::IND_NAV), Txt("VIAGEM", &R::VIAGEM),
                   Num("VL_FRT_LIQ", &R::VL_FRT_LIQ), Num("VL_DESP_PORT", &R::VL_DESP_PORT),
                   Num("VL_DESP_CAR_DESC", &R::VL_DESP_CAR_DESC), Num("VL_OUT", &R::VL_OUT),
                   Num("VL_FRT_BRT", &R::VL_FRT_BRT), Num("VL_FRT_MM", &R::VL_FRT_MM)}};
    }
    {
        using R = TRegistroD150;
        // IND_TFA is written with OrdOu9, so tipOutra becomes 9 while the other values keep their
        // enum number.
        l.D150 = {"D150",
                  {Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG), Txt("COD_MUN_DEST", &R::COD_MUN_DEST),
                   Txt("VEIC_ID", &R::VEIC_ID), Txt("VIAGEM", &R::VIAGEM),
                   OrdOu9<tipOutra>("IND_TFA", &R::IND_TFA), Num("VL_PESO_TX", &R::VL_PESO_TX),
                   Num("VL_TX_TERR", &R::VL_TX_TERR), Num("VL_TX_RED", &R::VL_TX_RED),
                   Num("VL_OUT", &R::VL_OUT), Num("VL_TX_ADV", &R::VL_TX_ADV)}};
    }
    {
        using R = TRegistroD160;
        l.D160 = {"D160",
                  {Txt("DESPACHO", &R::DESPACHO), Txt("CNPJ_CPF_REM", &R::CNPJ_CPF_REM),
                   Txt("IE_REM", &R::IE_REM), Txt("COD_MUN_ORI", &R::COD_MUN_ORI),
                   Txt("CNPJ_CPF_DEST", &R::CNPJ_CPF_DEST), Txt("IE_DEST", &R::IE_DEST),
                   Txt("COD_MUN_DEST", &R::COD_MUN_DEST)}};
    }
    {
        using R = TRegistroD161;
        // IND_CARGA follows the same pattern as IND_TFA in D150, with ttOutros as the value that
        // becomes 9.
        l.D161 = {"D161",
                  {OrdOu9<ttOutros>("IND_CARGA", &R::IND_CARGA), Txt("CNPJ_CPF_COL", &R::CNPJ_CPF_COL),
                   Txt("IE_COL", &R::IE_COL), Txt("COD_MUN_COL", &R::COD_MUN_COL),
                   Txt("CNPJ_CPF_ENTG", &R::CNPJ_CPF_ENTG), Txt("IE_ENTG", &R::IE_ENTG),
                   Txt("COD_MUN_ENTG", &R::COD_MUN_ENTG)}};
    }
    {
        using R = TRegistroD162;
        l.D162 = {"D162",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Txt("NUM_DOC", &R::NUM_DOC),
                   Dat("DT_DOC", &R::DT_DOC), Num("VL_DOC", &R::VL_DOC), Num("VL_MERC", &R::VL_MERC),
                   Int("QTD_VOL", &R::QTD_VOL), Num("PESO_BRT", &R::PESO_BRT),
                   Num("PESO_LIQ", &R::PESO_LIQ)}};
    }
    {
        using R = TRegistroD170;
        l.D170 = {"D170",
                  {Txt("COD_PART_CONSG", &R::COD_PART_CONSG), Txt("COD_PART_RED", &R::COD_PART_RED),
                   Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG), Txt("COD_MUN_DEST", &R::COD_MUN_DEST),
                   Txt("OTM", &R::OTM), Ord("IND_NAT_FRT", &R::IND_NAT_FRT),
                   Num("VL_LIQ_FRT", &R::VL_LIQ_FRT), Num("VL_GRIS", &R::VL_GRIS), Num("VL_PDG", &R::VL_PDG),
                   Num("VL_OUT", &R::VL_OUT), Num("VL_FRT", &R::VL_FRT), Txt("VEIC_ID", &R::VEIC_ID),
                   Txt("UF_ID", &R::UF_ID)}};
    }
    {
        using R = TRegistroD180;
        // Repeats IND_EMIT and the model, series and number fields of a document, but they are
        // read from the D180 record itself and not from the D100 above it.
        l.D180 = {"D180",
                  {Txt("NUM_SEQ", &R::NUM_SEQ), Ord("IND_EMIT", &R::IND_EMIT),
                   Txt("CNPJ_CPF_EMIT", &R::CNPJ_CPF_EMIT), Txt("UF_EMIT", &R::UF_EMIT),
                   Txt("IE_EMIT", &R::IE_EMIT), Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG),
                   Txt("CNPJ_CPF_TOM", &R::CNPJ_CPF_TOM), Txt("UF_TOM", &R::UF_TOM),
                   Txt("IE_TOM", &R::IE_TOM), Txt("COD_MUN_DEST", &R::COD_MUN_DEST),
                   Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Txt("SUB", &R::SUB),
                   Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC), Num("VL_DOC", &R::VL_DOC)}};
    }
    {
        using R = TRegistroD190;
        // CFOP is read through the accessor of the record, so it needs Cod and a lambda instead of
        // a member pointer. SetCFOP has already removed the punctuation when the value was stored.
        l.D190 = {"D190",
                  {Txt("CST_ICMS", &R::CST_ICMS),
                   Cod<R>("CFOP", [](const R& r, const TContextoEFD&) { return r.CFOP(); }),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS), Num("VL_OPR", &R::VL_OPR),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_RED_BC", &R::VL_RED_BC), Txt("COD_OBS", &R::COD_OBS)}};
    }
    l.D195 = Observacao<TRegistroD195>("D195");
    // The fields come from the block C layouts and are shared with D737 below. A change to
    // CamposAjusteObsC therefore reaches both blocks.
    l.D197 = {"D197", CamposAjusteObsC<TRegistroD197>()};
}

// Fills D300 to D420. None of these layouts has a date or version condition, so their columns are
// the same in every file.
void MontaPassageiros(TLeiautesD& l) {
    {
        using R = TRegistroD300;
        // One line covers a range of numbers, from NUM_DOC_INI to NUM_DOC_FIN. The cancelled ones
        // inside it are listed separately in D301.
        l.D300 = {"D300",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Txt("SUB", &R::SUB),
                   Txt("NUM_DOC_INI", &R::NUM_DOC_INI), Txt("NUM_DOC_FIN", &R::NUM_DOC_FIN),
                   Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP), Num("ALIQ_ICMS", &R::ALIQ_ICMS),
                   Dat("DT_DOC", &R::DT_DOC), Num("VL_OPR", &R::VL_OPR), Num("VL_DESC", &R::VL_DESC),
                   Num("VL_SERV", &R::VL_SERV), Num("VL_SEG", &R::VL_SEG),
                   Num("VL_OUT_DESP", &R::VL_OUT_DESP), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS), Num("VL_RED_BC", &R::VL_RED_BC), Txt("COD_OBS", &R::COD_OBS),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    l.D301 = Cancelado<TRegistroD301>("D301");
    l.D310 = PorMunicipio<TRegistroD310>("D310");
    {
        using R = TRegistroD350;
        // Identifies the equipment only; the daily figures are in the D355 lines below it.
        l.D350 = {"D350",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("ECF_MOD", &R::ECF_MOD), Txt("ECF_FAB", &R::ECF_FAB),
                   Txt("ECF_CX", &R::ECF_CX)}};
    }
    {
        using R = TRegistroD355;
        // The three counters are whole numbers given with a size, unlike the amounts after them,
        // which use the defaults of Num.
        l.D355 = {"D355",
                  {Dat("DT_DOC", &R::DT_DOC), Int("CRO", &R::CRO, 3), Int("CRZ", &R::CRZ, 6),
                   Int("NUM_COO_FIN", &R::NUM_COO_FIN, 6), Num("GT_FIN", &R::GT_FIN),
                   Num("VL_BRT", &R::VL_BRT)}};
    }
    {
        using R = TRegistroD360;
        l.D360 = {"D360", {Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS)}};
    }
    {
        using R = TRegistroD365;
        // NR_TOT and DESCR_NR_TOT are text, so an empty string is enough to leave them blank. The
        // split by municipality is in D370.
        l.D365 = {"D365",
                  {Txt("COD_TOT_PAR", &R::COD_TOT_PAR), Num("VLR_ACUM_TOT", &R::VLR_ACUM_TOT),
                   Txt("NR_TOT", &R::NR_TOT), Txt("DESCR_NR_TOT", &R::DESCR_NR_TOT)}};
    }
    {
        using R = TRegistroD370;
        l.D370 = {"D370",
                  {Txt("COD_MUN_ORIG", &R::COD_MUN_ORIG), Num("VL_SERV", &R::VL_SERV),
                   Int("QTD_BILH", &R::QTD_BILH), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS)}};
    }
    {
        using R = TRegistroD390;
        // Looks like the other totals but places three ISSQN fields between VL_OPR and VL_BC_ICMS,
        // so Analitico cannot be used for it.
        l.D390 = {"D390",
                  {Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP), Num("ALIQ_ICMS", &R::ALIQ_ICMS),
                   Num("VL_OPR", &R::VL_OPR), Num("VL_BC_ISSQN", &R::VL_BC_ISSQN),
                   Num("ALIQ_ISSQN", &R::ALIQ_ISSQN), Num("VL_ISSQN", &R::VL_ISSQN),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Txt("COD_OBS", &R::COD_OBS)}};
    }
    {
        using R = TRegistroD400;
        // Has a COD_SIT like D100 and D500, but no amount here depends on it: the values are
        // written whatever the status.
        l.D400 = {"D400",
                  {Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD), Cod<R>("COD_SIT", Situacao<R>),
                   Txt("SER", &R::SER), Txt("SUB", &R::SUB), Txt("NUM_DOC", &R::NUM_DOC),
                   Dat("DT_DOC", &R::DT_DOC), Num("VL_DOC", &R::VL_DOC), Num("VL_DESC", &R::VL_DESC),
                   Num("VL_SERV", &R::VL_SERV), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS), Num("VL_PIS", &R::VL_PIS), Num("VL_COFINS", &R::VL_COFINS),
                   Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroD410;
        // The columns resemble D300, but DT_DOC comes before CST_ICMS here and after ALIQ_ICMS
        // there. The two layouts cannot be exchanged.
        l.D410 = {"D410",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Txt("SUB", &R::SUB),
                   Txt("NUM_DOC_INI", &R::NUM_DOC_INI), Txt("NUM_DOC_FIN", &R::NUM_DOC_FIN),
                   Dat("DT_DOC", &R::DT_DOC), Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS), Num("VL_OPR", &R::VL_OPR), Num("VL_DESC", &R::VL_DESC),
                   Num("VL_SERV", &R::VL_SERV), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("VL_ICMS", &R::VL_ICMS)}};
    }
    l.D411 = Cancelado<TRegistroD411>("D411");
    l.D420 = PorMunicipio<TRegistroD420>("D420");
}

// Fills D500 to D761. The version conditions of the block are all in this function, in D700 and
// D750.
void MontaComunicacao(TLeiautesD& l) {
    {
        using R = TRegistroD500;
        // The amounts up to VL_ICMS are emptied by the document status, as in D100. VL_PIS and
        // VL_COFINS are not tied to the status and go through NumNulo. The explicit qint64 on the
        // last lambda fixes the return type that IntDeNulo works with, whatever type the member
        // has.
        l.D500 = {"D500",
                  {Ord("IND_OPER", &R::IND_OPER),
                   Ord("IND_EMIT", &R::IND_EMIT),
                   Txt("COD_PART", &R::COD_PART),
                   Txt("COD_MOD", &R::COD_MOD),
                   Cod<R>("COD_SIT", Situacao<R>),
                   Txt("SER", &R::SER),
                   Txt("SUB", &R::SUB),
                   Txt("NUM_DOC", &R::NUM_DOC),
                   Dat("DT_DOC", &R::DT_DOC),
                   Dat("DT_A_P", &R::DT_A_P),
                   Num("VL_DOC", &R::VL_DOC).VazioSe(EmBranco<R>),
                   Num("VL_DESC", &R::VL_DESC).VazioSe(EmBranco<R>),
                   Num("VL_SERV", &R::VL_SERV).VazioSe(EmBranco<R>),
                   Num("VL_SERV_NT", &R::VL_SERV_NT).VazioSe(EmBranco<R>),
                   Num("VL_TERC", &R::VL_TERC).VazioSe(EmBranco<R>),
                   Num("VL_DA", &R::VL_DA).VazioSe(EmBranco<R>),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS).VazioSe(EmBranco<R>),
                   Num("VL_ICMS", &R::VL_ICMS).VazioSe(EmBranco<R>),
                   Txt("COD_INF", &R::COD_INF),
                   NumNulo("VL_PIS", &R::VL_PIS),
                   NumNulo("VL_COFINS", &R::VL_COFINS),
                   Txt("COD_CTA", &R::COD_CTA),
                   IntDeNulo<R>("TP_ASSINANTE", [](const R& r) -> qint64 { return r.TP_ASSINANTE; })}};
    }
    {
        using R = TRegistroD510;
        // NUM_ITEM is text here, while in D110 it is a whole number with a size, so this one is
        // written as the caller gave it.
        l.D510 = {"D510",
                  {Txt("NUM_ITEM", &R::NUM_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("COD_CLASS", &R::COD_CLASS), Num("QTD", &R::QTD, 3), Txt("UNID", &R::UNID),
                   Num("VL_ITEM", &R::VL_ITEM), Num("VL_DESC", &R::VL_DESC), Txt("CST_ICMS", &R::CST_ICMS, 3),
                   Txt("CFOP", &R::CFOP, 4), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), Num("VL_ICMS_UF", &R::VL_ICMS_UF),
                   Ord("IND_REC", &R::IND_REC), Txt("COD_PART", &R::COD_PART), Num("VL_PIS", &R::VL_PIS),
                   Num("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA)}};
    }
    {
        using R = TRegistroD530;
        // IND_SERV is written as its enum number, which ties the order of that enum to the file.
        l.D530 = {"D530",
                  {Ord("IND_SERV", &R::IND_SERV), Dat("DT_INI_SERV", &R::DT_INI_SERV),
                   Dat("DT_FIN_SERV", &R::DT_FIN_SERV), Txt("PER_FISCAL", &R::PER_FISCAL),
                   Txt("COD_AREA", &R::COD_AREA), Txt("TERMINAL", &R::TERMINAL)}};
    }
    {
        using R = TRegistroD590;
        // The same columns as D696: the two _UF amounts stand between VL_ICMS and VL_RED_BC. A
        // change to one layout usually concerns the other.
        l.D590 = {"D590",
                  {Txt<R>("CST_ICMS", &R::CST_ICMS, 3), Txt<R>("CFOP", &R::CFOP, 4),
                   Num<R>("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num<R>("VL_OPR", &R::VL_OPR),
                   Num<R>("VL_BC_ICMS", &R::VL_BC_ICMS), Num<R>("VL_ICMS", &R::VL_ICMS),
                   Num<R>("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), Num<R>("VL_ICMS_UF", &R::VL_ICMS_UF),
                   Num<R>("VL_RED_BC", &R::VL_RED_BC), Txt<R>("COD_OBS", &R::COD_OBS)}};
    }
    l.D600 = {"D600", {}};
    l.D610 = {"D610", {}};
    l.D690 = {"D690", {}};
    {
        using R = TRegistroD695;
        // Covers a range of both numbers and dates, with the totals in D696 and their split by
        // state in D697.
        l.D695 = {"D695",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER), Int("NRO_ORD_INI", &R::NRO_ORD_INI, 9),
                   Int("NRO_ORD_FIN", &R::NRO_ORD_FIN, 9), Dat("DT_DOC_INI", &R::DT_DOC_INI),
                   Dat("DT_DOC_FIN", &R::DT_DOC_FIN), Txt("NOM_MEST", &R::NOM_MEST),
                   Txt("CHV_COD_DIG", &R::CHV_COD_DIG)}};
    }
    {
        using R = TRegistroD696;
        l.D696 = {"D696",
                  {Txt("CST_ICMS", &R::CST_ICMS, 3), Txt("CFOP", &R::CFOP, 4),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_OPR", &R::VL_OPR),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), Num("VL_ICMS_UF", &R::VL_ICMS_UF),
                   Num("VL_RED_BC", &R::VL_RED_BC), Txt("COD_OBS", &R::COD_OBS)}};
    }
    {
        using R = TRegistroD697;
        // Read below D696, so the amounts for a state belong to one combination of CST, CFOP and
        // rate.
        l.D697 = {"D697",
                  {Txt("UF", &R::UF, 2), Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS)}};
    }
    {
        using R = TRegistroD700;
        // The two conditions exclude each other: up to and including 117, and from 118 on. A field
        // entered once under each of them appears only once on a line.
        const TCondicao ate117 = AteVersao(vlVersao117), de118 = DesdeVersao(vlVersao118);
        // Kept in a variable because the field is declared twice, and both declarations must turn
        // the value into text in the same way.
        auto fin = [](const R& r, const TContextoEFD&) { return EfdFinEmissaoFaturaToStr(r.FIN_DOCe); };
        auto fat = [](const R& r, const TContextoEFD&) { return EfdTipoFaturamentoToStr(r.TIP_FAT); };
        // FIN_DOCe and TIP_FAT come in pairs that differ only in the extra argument 1 used from
        // 118 on. The members of a pair must stay side by side, or the position of the field would
        // depend on the version. DED closes the line and exists from 118 on only. The amounts have
        // no VazioSe, so they do not depend on the status.
        l.D700 = {
            "D700",
            {Cod<R>("IND_OPER", [](const R& r, const TContextoEFD&) { return EfdIndOperToStr(r.IND_OPER); }),
             Cod<R>("IND_EMIT", [](const R& r, const TContextoEFD&) { return EfdIndEmitToStr(r.IND_EMIT); }),
             Txt("COD_PART", &R::COD_PART),
             Txt("COD_MOD", &R::COD_MOD, 2),
             Cod<R>("COD_SIT", Situacao<R>),
             Txt("SER", &R::SER),
             Txt("NUM_DOC", &R::NUM_DOC, 9),
             Dat("DT_DOC", &R::DT_DOC),
             Dat("DT_E_S", &R::DT_E_S),
             Num("VL_DOC", &R::VL_DOC),
             Num("VL_DESC", &R::VL_DESC),
             Num("VL_SERV", &R::VL_SERV),
             Num("VL_SERV_NT", &R::VL_SERV_NT),
             Num("VL_TERC", &R::VL_TERC),
             Num("VL_DA", &R::VL_DA),
             Num("VL_BC_ICMS", &R::VL_BC_ICMS),
             Num("VL_ICMS", &R::VL_ICMS),
             Txt("COD_INF", &R::COD_INF),
             NumNulo("VL_PIS", &R::VL_PIS),
             NumNulo("VL_COFINS", &R::VL_COFINS),
             Txt("CHV_DOCe", &R::CHV_DOCe),
             Cod<R>("FIN_DOCe", fin).Se(ate117),
             Cod<R>("FIN_DOCe", fin, 1).Se(de118),
             Cod<R>("TIP_FAT", fat).Se(ate117),
             Cod<R>("TIP_FAT", fat, 1).Se(de118),
             Txt("COD_MOD_DOC_REF", &R::COD_MOD_DOC_REF),
             Txt("CHV_DOCe_REF", &R::CHV_DOCe_REF),
             Txt("HASH_DOC_REF", &R::HASH_DOC_REF),
             Txt("SER_DOC_REF", &R::SER_DOC_REF),
             Txt("NUM_DOC_REF", &R::NUM_DOC_REF),
             Txt("MES_DOC_REF", &R::MES_DOC_REF),
             Txt("COD_MUN_DEST", &R::COD_MUN_DEST),
             NumNulo("DED", &R::DED).Se(de118)}};
    }
    // The totals below D700 have the same columns as those below D750, so both are made from one
    // template.
    l.D730 = Analitico<TRegistroD730>("D730");
    l.D731 = Fcp<TRegistroD731>("D731");
    l.D735 = Observacao<TRegistroD735>("D735");
    // Same fields as D197, taken from the block C layouts for the adjustments below D735.
    l.D737 = {"D737", CamposAjusteObsC<TRegistroD737>()};
    {
        using R = TRegistroD750;
        // The writer skips this register below layout 116, so in practice ate117 stands for 116
        // and 117.
        const TCondicao ate117 = AteVersao(vlVersao117), de118 = DesdeVersao(vlVersao118);
        // VL_PIS and VL_COFINS change their kind of field between versions, from Num to NumNulo.
        // The name and the position stay the same, since only one of each pair applies. DED is
        // added at the end from 118 on.
        l.D750 = {"D750",
                  {Txt("COD_MOD", &R::COD_MOD, 2), Txt("SER", &R::SER), Dat("DT_DOC", &R::DT_DOC),
                   Num("QTD_CONS", &R::QTD_CONS),
                   Cod<R>("IND_PREPAGO",
                          [](const R& r, const TContextoEFD&) { return EfdFormaPagtoToStr(r.IND_PREPAGO); }),
                   Num("VL_DOC", &R::VL_DOC), Num("VL_SERV", &R::VL_SERV), Num("VL_SERV_NT", &R::VL_SERV_NT),
                   Num("VL_TERC", &R::VL_TERC), Num("VL_DESC", &R::VL_DESC), Num("VL_DA", &R::VL_DA),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_PIS", &R::VL_PIS).Se(ate117), NumNulo("VL_PIS", &R::VL_PIS).Se(de118),
                   Num("VL_COFINS", &R::VL_COFINS).Se(ate117), NumNulo("VL_COFINS", &R::VL_COFINS).Se(de118),
                   NumNulo("DED", &R::DED).Se(de118)}};
    }
    l.D760 = Analitico<TRegistroD760>("D760");
    l.D761 = Fcp<TRegistroD761>("D761");
}

// The three calls fill different members, so their order is free. A register added to TLeiautesD
// has to be filled in one of them.
TLeiautesD Monta() {
    TLeiautesD l;
    MontaTransporte(l);
    MontaPassageiros(l);
    MontaComunicacao(l);
    return l;
}

} // namespace leiautes_d

// Tests a range, both ends included, so it relies on the order of TVizeCodSit. A status inserted
// between sdCancelado and sdDoctoNumInutilizada would be treated as blank too, and the amounts of
// D100 and D500 would be left empty for it.
bool DocumentoDEmBranco(TVizeCodSit sit) {
    return sit >= sdCancelado && sit <= sdDoctoNumInutilizada;
}

// Returns a reference to one constant set that lasts for the whole program, so callers may keep
// it. Monta reads k2018, so the first call has to come after the constants of this file have been
// initialised, and not from a static initialiser elsewhere.
const TLeiautesD& LeiautesD() {
    // Initialised on the first call only, and C++ guarantees that this happens once even when
    // several threads arrive together.
    static const TLeiautesD l = leiautes_d::Monta();
    return l;
}

} // namespace qelt::sped
