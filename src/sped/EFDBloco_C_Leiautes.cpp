/*
 * Builds the field tables of the registers between C100 and C197 and hands them out as one shared
 * object. Monta pairs each field name with a member pointer or a small function, and adds
 * conditions on period, layout version or document status where a field needs them. LeiautesC runs
 * Monta on its first call and returns the same object from then on. Because the tables are built
 * once, codes that change with the period are chosen later, by functions that receive the record
 * and a TContextoEFD. Fields are positional in an EFD line, so the order of the entries matters.
 */
#include "sped/EFDBloco_C_Leiautes.h"

namespace qelt::sped {

namespace leiautes_c {

// The period starts at which codes or fields change. Each is compared with the start of the
// period, not with the date of a document. Monta reads some of them while building the tables, so
// LeiautesC() must not be called first from a static initializer in another source file, which
// could run before these are set.
const QDate k2012Jan(2012, 1, 1);
const QDate k2012Jul(2012, 7, 1);
const QDate k2017(2017, 1, 1);
const QDate k2018(2018, 1, 1);

// Turns a literal code into a QString. The codes are plain ASCII, for which Latin-1 is exact.
QString Texto(const char* s) {
    return QString::fromLatin1(s);
}

// A payment indicator without a code in the period's table takes the code of the same
// meaning there: "no payment" and "others" share one code in each period.
QString IndPgto(const TRegistroC100& r, const TContextoEFD& c) {
    // For a record without payment, a period starting on 2012-06-01 gives "9" and one starting on
    // 2012-07-01 gives "2". The period decides even when the document itself carries an earlier
    // date.
    const bool desde2012Jul = c.DT_INI >= k2012Jul;
    switch (r.IND_PGTO) {
    case tpVista:
        return Texto("0");
    case tpPrazo:
        return Texto("1");
    case tpOutros:
    case tpSemPagamento:
        return Texto(desde2012Jul ? "2" : "9");
    default:
        // An unknown value yields a null string instead of a guessed code.
        return QString();
    }
}

// Picks the table of the period and uses the enum value as the index. This needs the six freight
// values to be numbered 0 to 5 in the order given below; a new or moved enumerator calls for a
// change in all three tables.
QString IndFrt(const TRegistroC100& r, const TContextoEFD& c) {
    // emitente, destinatario, terceiros, proprio/remetente, proprio/destinatario, sem frete
    static const char* const antes2012[] = {"1", "2", "0", "1", "2", "9"};
    // Before 2018 own transport has no code of its own: the sender's shares the code of the issuer
    // and the recipient's shares that of the recipient. A null pointer or a gap is not provided
    // for, so each table needs all six entries.
    static const char* const ate2017[] = {"0", "1", "2", "0", "1", "9"};
    static const char* const desde2018[] = {"0", "1", "2", "3", "4", "9"};
    // Must come before the lookup, since a value outside the range would read past the table.
    if (r.IND_FRT < tfPorContaEmitente || r.IND_FRT > tfSemCobrancaFrete) return QString();
    // The earliest limit is tested first, so the second test sees only periods from 2012 on. Own
    // transport by the sender (index 3) gives "1" for a period starting in 2011, "0" for one in
    // 2015 and "3" for one in 2018.
    const char* const* tabela = c.DT_INI < k2012Jan ? antes2012 : c.DT_INI < k2018 ? ate2017 : desde2018;
    return Texto(tabela[r.IND_FRT]);
}

// For the ST and IPI amounts, which model 65 documents also leave out, on top of the documents
// that are blank as a whole. The model is compared as text, so it has to be exactly "65".
bool EmBrancoOu65(const TRegistroC100& r) {
    return DocumentoEmBranco(r) || r.COD_MOD == QLatin1String("65");
}

// The process origin as an integer: SEFAZ and the courts by position, the rest 9.
qint64 IndProcInt(TVizeOrigemProcesso p) {
    // Both ends are tested, so a value below opSefaz also becomes 9. Inside the range the enum
    // value itself is the code, which means that reordering the enum changes what is written.
    return p <= opJusticaEstadual && p >= opSefaz ? p : 9;
}

// Fills one TLeiautesC, register by register. Each block has its own scope so that R can name a
// different record type every time; a member pointer of the wrong record then fails to compile. It
// must not call LeiautesC(), whose static object is still being initialized while this runs.
TLeiautesC Monta() {
    TLeiautesC l;
    {
        using R = TRegistroC100;
        // The amounts from VL_DOC to VL_IPI carry a blank condition, so that a cancelled or unused
        // number shows no values rather than zeros. The four PIS and COFINS fields at the end have
        // no such condition and use NumNulo instead. IndPgto and IndFrt are passed as functions,
        // not called here, because the period is known only when a record is handled.
        l.C100 = {
            "C100",
            {Ord("IND_OPER", &R::IND_OPER),
             Ord("IND_EMIT", &R::IND_EMIT),
             Txt("COD_PART", &R::COD_PART),
             Txt("COD_MOD", &R::COD_MOD),
             Cod<R>("COD_SIT", [](const R& r, const TContextoEFD&) { return EfdCodSitToStr(r.COD_SIT); }),
             Txt("SER", &R::SER),
             Txt("NUM_DOC", &R::NUM_DOC),
             Txt("CHV_NFE", &R::CHV_NFE),
             Dat("DT_DOC", &R::DT_DOC),
             Dat("DT_E_S", &R::DT_E_S),
             Num("VL_DOC", &R::VL_DOC).VazioSe(DocumentoEmBranco),
             Cod<R>("IND_PGTO", IndPgto),
             Num("VL_DESC", &R::VL_DESC).VazioSe(DocumentoEmBranco),
             Num("VL_ABAT_NT", &R::VL_ABAT_NT).VazioSe(DocumentoEmBranco),
             Num("VL_MERC", &R::VL_MERC).VazioSe(DocumentoEmBranco),
             Cod<R>("IND_FRT", IndFrt),
             Num("VL_FRT", &R::VL_FRT).VazioSe(DocumentoEmBranco),
             Num("VL_SEG", &R::VL_SEG).VazioSe(DocumentoEmBranco),
             Num("VL_OUT_DA", &R::VL_OUT_DA).VazioSe(DocumentoEmBranco),
             Num("VL_BC_ICMS", &R::VL_BC_ICMS).VazioSe(DocumentoEmBranco),
             Num("VL_ICMS", &R::VL_ICMS).VazioSe(DocumentoEmBranco),
             Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST).VazioSe(EmBrancoOu65),
             Num("VL_ICMS_ST", &R::VL_ICMS_ST).VazioSe(EmBrancoOu65),
             Num("VL_IPI", &R::VL_IPI).VazioSe(EmBrancoOu65),
             NumNulo("VL_PIS", &R::VL_PIS),
             NumNulo("VL_COFINS", &R::VL_COFINS),
             NumNulo("VL_PIS_ST", &R::VL_PIS_ST),
             NumNulo("VL_COFINS_ST", &R::VL_COFINS_ST)}};
    }
    {
        using R = TRegistroC101;
        l.C101 = {"C101",
                  {Num("VL_FCP_UF_DEST", &R::VL_FCP_UF_DEST), Num("VL_ICMS_UF_DEST", &R::VL_ICMS_UF_DEST),
                   Num("VL_ICMS_UF_REM", &R::VL_ICMS_UF_REM)}};
    }
    {
        using R = TRegistroC105;
        // OPER goes through a conversion function, not through Ord, so its code does not depend on
        // the position in the enum.
        l.C105 = {
            "C105",
            {Cod<R>("OPER", [](const R& r, const TContextoEFD&) { return EfdTipoOperacaoSTToStr(r.OPER); }),
             Txt("UF", &R::UF)}};
    }
    {
        using R = TRegistroC110;
        l.C110 = {"C110", {Txt("COD_INF", &R::COD_INF), Txt("TXT_COMPL", &R::TXT_COMPL)}};
    }
    {
        using R = TRegistroC111;
        l.C111 = {"C111", {Txt("NUM_PROC", &R::NUM_PROC), IntDe<R>("IND_PROC", [](const R& r) {
                               // The enum value cannot be used directly, because origins outside
                               // the range of IndProcInt have to become 9.
                               return IndProcInt(r.IND_PROC);
                           })}};
    }
    {
        using R = TRegistroC112;
        l.C112 = {"C112",
                  {Ord("COD_DA", &R::COD_DA), Txt("UF", &R::UF), Txt("NUM_DA", &R::NUM_DA),
                   Txt("COD_AUT", &R::COD_AUT), Num("VL_DA", &R::VL_DA), Dat("DT_VCTO", &R::DT_VCTO),
                   Dat("DT_PGTO", &R::DT_PGTO)}};
    }
    {
        using R = TRegistroC113;
        // CHV_DOCe exists only from version 110 on. As it is the last field, leaving it out for
        // older versions does not shift the others.
        l.C113 = {"C113",
                  {Ord("IND_OPER", &R::IND_OPER), Ord("IND_EMIT", &R::IND_EMIT),
                   Txt("COD_PART", &R::COD_PART), Txt("COD_MOD", &R::COD_MOD), Txt("SER", &R::SER),
                   Txt("SUB", &R::SUB), Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC),
                   Txt("CHV_DOCe", &R::CHV_DOCe).Se(DesdeVersao(vlVersao110))}};
    }
    {
        using R = TRegistroC114;
        l.C114 = {"C114",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("ECF_FAB", &R::ECF_FAB), Txt("ECF_CX", &R::ECF_CX),
                   Txt("NUM_DOC", &R::NUM_DOC), Dat("DT_DOC", &R::DT_DOC)}};
    }
    {
        using R = TRegistroC115;
        // Only ttOutros is mapped, to 9; every other kind of cargo is written as its enum value.
        // An enumerator added to the enum would go out as its number without any check here.
        l.C115 = {"C115",
                  {IntDe<R>("IND_CARGA",
                            [](const R& r) { return qint64(r.IND_CARGA == ttOutros ? 9 : r.IND_CARGA); }),
                   Txt("CNPJ_COL", &R::CNPJ_COL), Txt("IE_COL", &R::IE_COL), Txt("CPF_COL", &R::CPF_COL),
                   Txt("COD_MUN_COL", &R::COD_MUN_COL), Txt("CNPJ_ENTG", &R::CNPJ_ENTG),
                   Txt("IE_ENTG", &R::IE_ENTG), Txt("CPF_ENTG", &R::CPF_ENTG),
                   Txt("COD_MUN_ENTG", &R::COD_MUN_ENTG)}};
    }
    {
        using R = TRegistroC116;
        l.C116 = {"C116",
                  {Txt("COD_MOD", &R::COD_MOD), Txt("NR_SAT", &R::NR_SAT), Txt("CHV_CFE", &R::CHV_CFE),
                   Txt("NUM_CFE", &R::NUM_CFE), Dat("DT_DOC", &R::DT_DOC)}};
    }
    {
        using R = TRegistroC120;
        // The field label and the record member are spelled differently: the member has a double
        // underscore.
        l.C120 = {"C120",
                  {Ord("COD_DOC_IMP", &R::COD_DOC_IMP), Txt("NUM_DOC_IMP", &R::NUM_DOC__IMP),
                   Num("PIS_IMP", &R::PIS_IMP), Num("COFINS_IMP", &R::COFINS_IMP),
                   Txt("NUM_ACDRAW", &R::NUM_ACDRAW)}};
    }
    {
        using R = TRegistroC130;
        // The amounts here pass their last two arguments explicitly, where registers such as C101
        // rely on the defaults of Num. A new amount in C130 should follow its neighbours.
        l.C130 = {"C130",
                  {Num("VL_SERV_NT", &R::VL_SERV_NT, 0, 2), Num("VL_BC_ISSQN", &R::VL_BC_ISSQN, 0, 2),
                   Num("VL_ISSQN", &R::VL_ISSQN, 0, 2), Num("VL_BC_IRRF", &R::VL_BC_IRRF, 0, 2),
                   Num("VL_IRRF", &R::VL_IRRF, 0, 2), Num("VL_BC_PREV", &R::VL_BC_PREV, 0, 2),
                   Num("VL_PREV", &R::VL_PREV, 0, 2)}};
    }
    {
        using R = TRegistroC140;
        l.C140 = {"C140",
                  {Ord("IND_EMIT", &R::IND_EMIT),
                   Cod<R>("IND_TIT",
                          [](const R& r, const TContextoEFD&) {
                              // Indexed by the enum value, so tcDuplicata has to be 0 and tcOutros
                              // 4. The last code breaks the sequence: index 3 gives "03", but
                              // index 4 gives "99". A plain number padded to two digits would
                              // therefore be wrong for tcOutros.
                              static const char* const codigos[] = {"00", "01", "02", "03", "99"};
                              // Checked before indexing; a value outside the table gives a null
                              // string.
                              return r.IND_TIT >= tcDuplicata && r.IND_TIT <= tcOutros
                                         ? Texto(codigos[r.IND_TIT])
                                         : QString();
                          }),
                   Txt("DESC_TIT", &R::DESC_TIT), Txt("NUM_TIT", &R::NUM_TIT),
                   Int("QTD_PARC", &R::QTD_PARC, 2), Num("VL_TIT", &R::VL_TIT)}};
    }
    {
        using R = TRegistroC141;
        l.C141 = {"C141",
                  {Txt("NUM_PARC", &R::NUM_PARC), Dat("DT_VCTO", &R::DT_VCTO), Num("VL_PARC", &R::VL_PARC)}};
    }
    {
        using R = TRegistroC160;
        l.C160 = {"C160",
                  {Txt("COD_PART", &R::COD_PART), Txt("VEIC_ID", &R::VEIC_ID), Int("QTD_VOL", &R::QTD_VOL),
                   Num("PESO_BRT", &R::PESO_BRT), Num("PESO_LIQ", &R::PESO_LIQ), Txt("UF_ID", &R::UF_ID)}};
    }
    {
        using R = TRegistroC165;
        l.C165 = {"C165",
                  {Txt("COD_PART", &R::COD_PART), Txt("VEIC_ID", &R::VEIC_ID), Txt("COD_AUT", &R::COD_AUT),
                   Txt("NR_PASSE", &R::NR_PASSE), Txt("HORA", &R::HORA), Txt("TEMPER", &R::TEMPER),
                   Int("QTD_VOL", &R::QTD_VOL), Num("PESO_BRT", &R::PESO_BRT), Num("PESO_LIQ", &R::PESO_LIQ),
                   Txt("NOM_MOT", &R::NOM_MOT), Txt("CPF", &R::CPF), Txt("UF_ID", &R::UF_ID)}};
    }
    {
        using R = TRegistroC170;
        // Both conditions use the same date, so they complement each other: for a given period one
        // holds and the other does not.
        const TCondicao de2012 = DesdeInicio(k2012Jan), antes2012 = AntesInicio(k2012Jan);
        // ALIQ_PIS and ALIQ_COFINS are listed twice, with four decimals from 2012 on and with two
        // before. Only one of each pair applies, so the number of fields stays the same in both
        // periods. Changing the condition of one entry without its twin would duplicate or drop a
        // field and shift all that follow. VL_ABAT_NT is the last field and depends on version
        // 112, not on the date.
        l.C170 = {
            "C170",
            {Txt("NUM_ITEM", &R::NUM_ITEM),
             Txt("COD_ITEM", &R::COD_ITEM),
             Txt("DESCR_COMPL", &R::DESCR_COMPL),
             NumMasc("QTD", &R::QTD, 4, "#0.00000", false),
             Txt("UNID", &R::UNID),
             Num("VL_ITEM", &R::VL_ITEM),
             Num("VL_DESC", &R::VL_DESC),
             Ord("IND_MOV", &R::IND_MOV),
             Txt("CST_ICMS", &R::CST_ICMS, 3),
             Txt("CFOP", &R::CFOP, 4),
             Txt("COD_NAT", &R::COD_NAT),
             Num("VL_BC_ICMS", &R::VL_BC_ICMS),
             Num("ALIQ_ICMS", &R::ALIQ_ICMS),
             Num("VL_ICMS", &R::VL_ICMS),
             Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
             Num("ALIQ_ST", &R::ALIQ_ST),
             Num("VL_ICMS_ST", &R::VL_ICMS_ST),
             Cod<R>("IND_APUR",
                    [](const R& r, const TContextoEFD&) {
                        // Anything other than monthly or ten-day gives a single space, not an
                        // empty string as the other code functions in this file do.
                        return Texto(r.IND_APUR == iaMensal ? "0" : r.IND_APUR == iaDecendial ? "1" : " ");
                    }),
             TxtNulo("CST_IPI", &R::CST_IPI, 2),
             Txt("COD_ENQ", &R::COD_ENQ),
             Num("VL_BC_IPI", &R::VL_BC_IPI),
             Num("ALIQ_IPI", &R::ALIQ_IPI),
             Num("VL_IPI", &R::VL_IPI),
             TxtNulo("CST_PIS", &R::CST_PIS, 2),
             NumNulo("VL_BC_PIS", &R::VL_BC_PIS),
             NumMasc("ALIQ_PIS", &R::ALIQ_PIS_PERC, 4, "#0.0000", true).Se(de2012),
             NumMasc("ALIQ_PIS", &R::ALIQ_PIS_PERC, 2, "#0.00", true).Se(antes2012),
             NumMasc("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3, "#0.000", true),
             NumMasc("ALIQ_PIS_R", &R::ALIQ_PIS_R, 4, "#0.0000", true),
             NumNulo("VL_PIS", &R::VL_PIS),
             TxtNulo("CST_COFINS", &R::CST_COFINS, 2),
             NumNulo("VL_BC_COFINS", &R::VL_BC_COFINS),
             NumMasc("ALIQ_COFINS", &R::ALIQ_COFINS_PERC, 4, "#0.0000", true).Se(de2012),
             NumMasc("ALIQ_COFINS", &R::ALIQ_COFINS_PERC, 2, "#0.00", true).Se(antes2012),
             NumMasc("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3, "#0.000", true),
             NumMasc("ALIQ_COFINS_R", &R::ALIQ_COFINS_R, 4, "#0.0000", true),
             NumNulo("VL_COFINS", &R::VL_COFINS),
             Txt("COD_CTA", &R::COD_CTA),
             NumNulo("VL_ABAT_NT", &R::VL_ABAT_NT).Se(DesdeVersao(vlVersao112))}};
    }
    {
        using R = TRegistroC171;
        l.C171 = {"C171", {Txt("NUM_TANQUE", &R::NUM_TANQUE, 3), Dec("QTDE", &R::QTDE, 3)}};
    }
    {
        using R = TRegistroC172;
        l.C172 = {"C172",
                  {Num("VL_BC_ISSQN", &R::VL_BC_ISSQN), Num("ALIQ_ISSQN", &R::ALIQ_ISSQN),
                   Num("VL_ISSQN", &R::VL_ISSQN)}};
    }
    {
        using R = TRegistroC173;
        l.C173 = {"C173",
                  {Txt("LOTE_MED", &R::LOTE_MED), Dec("QTD_ITEM", &R::QTD_ITEM, 3), Dat("DT_FAB", &R::DT_FAB),
                   Dat("DT_VAL", &R::DT_VAL), Ord("IND_MED", &R::IND_MED), Ord("TP_PROD", &R::TP_PROD),
                   Num("VL_TAB_MAX", &R::VL_TAB_MAX)}};
    }
    {
        using R = TRegistroC174;
        l.C174 = {
            "C174",
            {Ord("IND_ARM", &R::IND_ARM), Txt("NUM_ARM", &R::NUM_ARM), Txt("DESCR_COMPL", &R::DESCR_COMPL)}};
    }
    {
        using R = TRegistroC175;
        // The same pattern as IND_CARGA in C115: tovVendaOutros becomes 9 and the other values
        // keep their enum number.
        l.C175 = {"C175",
                  {IntDe<R>("IND_VEIC_OPER",
                            [](const R& r) {
                                return qint64(r.IND_VEIC_OPER == tovVendaOutros ? 9 : r.IND_VEIC_OPER);
                            }),
                   Txt("CNPJ", &R::CNPJ), Txt("UF", &R::UF), Txt("CHASSI_VEIC", &R::CHASSI_VEIC)}};
    }
    {
        using R = TRegistroC176;
        const TCondicao de2017 = DesdeInicio(k2017);
        // A copy of the date condition to which a version bound is added, so VL_UNIT_RES_FCP_ST
        // depends on both the 2017 start and version 112. The copy leaves de2017 unchanged for the
        // other fields.
        TCondicao fcp = de2017;
        fcp.deVersao = vlVersao112;
        // The first eight fields have no condition; those after them came with the 2017 layout and
        // each needs its own Se. One forgotten there would add a field to lines of earlier
        // periods, which end after VL_UNIT_BC_ST.
        l.C176 = {"C176",
                  {Txt("COD_MOD_ULT_E", &R::COD_MOD_ULT_E),
                   Txt("NUM_DOC_ULT_E", &R::NUM_DOC_ULT_E),
                   Txt("SER_ULT_E", &R::SER_ULT_E),
                   Dat("DT_ULT_E", &R::DT_ULT_E),
                   Txt("COD_PART_ULT_E", &R::COD_PART_ULT_E),
                   Dec("QUANT_ULT_E", &R::QUANT_ULT_E, 3),
                   Dec("VL_UNIT_ULT_E", &R::VL_UNIT_ULT_E, 3),
                   Dec("VL_UNIT_BC_ST", &R::VL_UNIT_BC_ST, 3),
                   Txt("CHAVE_NFE_ULT_E", &R::CHAVE_NFE_ULT_E).Se(de2017),
                   Txt("NUM_ITEM_ULT_E", &R::NUM_ITEM_ULT_E).Se(de2017),
                   DecNulo("VL_UNIT_BC_ICMS_ULT_E", &R::VL_UNIT_BC_ICMS_ULT_E, 2).Se(de2017),
                   DecNulo("ALIQ_ICMS_ULT_E", &R::ALIQ_ICMS_ULT_E, 2).Se(de2017),
                   DecNulo("VL_UNIT_LIMITE_BC_ICMS_ULT_E", &R::VL_UNIT_LIMITE_BC_ICMS_ULT_E, 2).Se(de2017),
                   DecNulo("VL_UNIT_ICMS_ULT_E", &R::VL_UNIT_ICMS_ULT_E, 3).Se(de2017),
                   DecNulo("ALIQ_ST_ULT_E", &R::ALIQ_ST_ULT_E, 2).Se(de2017),
                   DecNulo("VL_UNIT_RES", &R::VL_UNIT_RES, 3).Se(de2017),
                   Txt("COD_RESP_RET", &R::COD_RESP_RET).Se(de2017),
                   Cod<R>("COD_MOT_RES",
                          [](const R& r, const TContextoEFD&) { return EfdCodMotResToStr(r.COD_MOT_RES); })
                       .Se(de2017),
                   Txt("CHAVE_NFE_RET", &R::CHAVE_NFE_RET).Se(de2017),
                   Txt("COD_PART_NFE_RET", &R::COD_PART_NFE_RET).Se(de2017),
                   Txt("SER_NFE_RET", &R::SER_NFE_RET).Se(de2017),
                   Txt("NUM_NFE_RET", &R::NUM_NFE_RET).Se(de2017),
                   Txt("ITEM_NFE_RET", &R::ITEM_NFE_RET).Se(de2017),
                   Txt("COD_DA", &R::COD_DA).Se(de2017),
                   Txt("NUM_DA", &R::NUM_DA).Se(de2017),
                   Num("VL_UNIT_RES_FCP_ST", &R::VL_UNIT_RES_FCP_ST, 3).Se(fcp)}};
    }
    {
        using R = TRegistroC177;
        // The register changes content with the version: two seal fields up to 111, a single item
        // information code from 112 on. The two bounds have to stay adjacent, or a version in
        // between would get neither set, and overlapping bounds would give both.
        l.C177 = {"C177",
                  {Txt("COD_SELO_IPI", &R::COD_SELO_IPI).Se(AteVersao(vlVersao111)),
                   Num("QT_SELO_IPI", &R::QT_SELO_IPI, 0).Se(AteVersao(vlVersao111)),
                   Txt("COD_INF_ITEM", &R::COD_INF_ITEM).Se(DesdeVersao(vlVersao112))}};
    }
    {
        using R = TRegistroC178;
        l.C178 = {
            "C178",
            {Txt("CL_ENQ", &R::CL_ENQ), Num("VL_UNID", &R::VL_UNID), Dec("QUANT_PAD", &R::QUANT_PAD, 3)}};
    }
    {
        using R = TRegistroC179;
        l.C179 = {"C179",
                  {Num("BC_ST_ORIG_DEST", &R::BC_ST_ORIG_DEST), Num("ICMS_ST_REP", &R::ICMS_ST_REP),
                   Num("ICMS_ST_COMPL", &R::ICMS_ST_COMPL), Num("BC_RET", &R::BC_RET),
                   Num("ICMS_RET", &R::ICMS_RET)}};
    }
    {
        using R = TRegistroC180;
        // Quantities and unit values per converted unit use six decimals in C180 to C186, not the
        // two or three common elsewhere, as small unit values are later multiplied by large
        // quantities.
        l.C180 = {"C180",
                  {Txt("COD_RESP_RET", &R::COD_RESP_RET), Dec("QUANT_CONV", &R::QUANT_CONV, 6),
                   Txt("UNID", &R::UNID), Dec("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
                   Dec("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 6),
                   Dec("VL_UNIT_BC_ICMS_ST_CONV", &R::VL_UNIT_BC_ICMS_ST_CONV, 6),
                   Dec("VL_UNIT_ICMS_ST_CONV", &R::VL_UNIT_ICMS_ST_CONV, 6),
                   Dec("VL_UNIT_FCP_ST_CONV", &R::VL_UNIT_FCP_ST_CONV, 6), Txt("COD_DA", &R::COD_DA),
                   Txt("NUM_DA", &R::NUM_DA)}};
    }
    {
        using R = TRegistroC181;
        // Describes the outgoing document first, then the unit values. The stock, operation,
        // restitution and complement values go through Var, the accessor used for the same kinds
        // of value in C185.
        l.C181 = {
            "C181",
            {Txt("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL),
             Num("QUANT_CONV", &R::QUANT_CONV, 6),
             Txt("UNID", &R::UNID),
             Txt("COD_MOD_SAIDA", &R::COD_MOD_SAIDA),
             Txt("SERIE_SAIDA", &R::SERIE_SAIDA),
             Txt("ECF_FAB_SAIDA", &R::ECF_FAB_SAIDA),
             Txt("NUM_DOC_SAIDA", &R::NUM_DOC_SAIDA),
             Txt("CHV_DFE_SAIDA", &R::CHV_DFE_SAIDA),
             Dat("DT_DOC_SAIDA", &R::DT_DOC_SAIDA),
             Txt("NUM_ITEM_SAIDA", &R::NUM_ITEM_SAIDA),
             DecNulo("VL_UNIT_CONV_SAIDA", &R::VL_UNIT_CONV_SAIDA, 6),
             Var("VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, 6),
             Var("VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
             Var("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
             Var("VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, 6),
             Var("VL_UNIT_ICMS_OP_CONV_SAIDA", &R::VL_UNIT_ICMS_OP_CONV_SAIDA, 6),
             Var("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
             Var("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
             Var("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
             Var("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)}};
    }
    {
        using R = TRegistroC185;
        // Opens with the same seven fields as C186, from NUM_ITEM to UNID. C185 goes on with the
        // unit values of the operation itself, and C186 with the entry document that the goods
        // came from, so a change to the common part usually concerns both.
        l.C185 = {"C185",
                  {Txt("NUM_ITEM", &R::NUM_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP),
                   Txt("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL), Dec("QUANT_CONV", &R::QUANT_CONV, 6),
                   Txt("UNID", &R::UNID), Dec("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
                   Var("VL_UNIT_ICMS_NA_OPERACAO_CONV", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
                   Var("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 6),
                   Var("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
                   Var("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
                   Var("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
                   Var("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
                   Var("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
                   Var("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
                   Var("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)}};
    }
    {
        using R = TRegistroC186;
        l.C186 = {"C186",
                  {Txt("NUM_ITEM", &R::NUM_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                   Txt("CST_ICMS", &R::CST_ICMS), Txt("CFOP", &R::CFOP),
                   Txt("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL), Dec("QUANT_CONV", &R::QUANT_CONV, 6),
                   Txt("UNID", &R::UNID), Txt("COD_MOD_ENTRADA", &R::COD_MOD_ENTRADA),
                   Txt("SERIE_ENTRADA", &R::SERIE_ENTRADA), Txt("NUM_DOC_ENTRADA", &R::NUM_DOC_ENTRADA),
                   Txt("CHV_DFE_ENTRADA", &R::CHV_DFE_ENTRADA), Dat("DT_DOC_ENTRADA", &R::DT_DOC_ENTRADA),
                   Txt("NUM_ITEM_ENTRADA", &R::NUM_ITEM_ENTRADA),
                   Dec("VL_UNIT_CONV_ENTRADA", &R::VL_UNIT_CONV_ENTRADA, 6),
                   Dec("VL_UNIT_ICMS_OP_CONV_ENTRADA", &R::VL_UNIT_ICMS_OP_CONV_ENTRADA, 6),
                   Dec("VL_UNIT_BC_ICMS_ST_CONV_ENTRADA", &R::VL_UNIT_BC_ICMS_ST_CONV_ENTRADA, 6),
                   Dec("VL_UNIT_ICMS_ST_CONV_ENTRADA", &R::VL_UNIT_ICMS_ST_CONV_ENTRADA, 6),
                   Dec("VL_UNIT_FCP_ST_CONV_ENTRADA", &R::VL_UNIT_FCP_ST_CONV_ENTRADA, 6)}};
    }
    {
        using R = TRegistroC190;
        // ALIQ_ICMS passes its own format arguments, as it does in C197, while the amounts around
        // it use the defaults. CST_ICMS and CFOP get the same sizes, 3 and 4, as in C170, whose
        // items these totals group.
        l.C190 = {"C190",
                  {Txt("CST_ICMS", &R::CST_ICMS, 3), Txt("CFOP", &R::CFOP, 4),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_OPR", &R::VL_OPR),
                   Num("VL_BC_ICMS", &R::VL_BC_ICMS), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST), Num("VL_ICMS_ST", &R::VL_ICMS_ST),
                   Num("VL_RED_BC", &R::VL_RED_BC), Num("VL_IPI", &R::VL_IPI), Txt("COD_OBS", &R::COD_OBS)}};
    }
    {
        using R = TRegistroC191;
        l.C191 = {"C191",
                  {Num("VL_FCP_OP", &R::VL_FCP_OP), Num("VL_FCP_ST", &R::VL_FCP_ST),
                   Num("VL_FCP_RET", &R::VL_FCP_RET)}};
    }
    {
        using R = TRegistroC195;
        l.C195 = {"C195", {Txt("COD_OBS", &R::COD_OBS), Txt("TXT_COMPL", &R::TXT_COMPL)}};
    }
    {
        using R = TRegistroC197;
        // Lists the same fields, in the same order, as TAjusteObsC, the class behind C597, C857
        // and C897.
        l.C197 = {"C197",
                  {Txt("COD_AJ", &R::COD_AJ), Txt("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ),
                   Txt("COD_ITEM", &R::COD_ITEM), Num("VL_BC_ICMS", &R::VL_BC_ICMS),
                   Num("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6), Num("VL_ICMS", &R::VL_ICMS),
                   Num("VL_OUTROS", &R::VL_OUTROS)}};
    }
    return l;
}

} // namespace leiautes_c

// Tells whether a document has a status for which the amounts are left blank. It tests a range, so
// it depends on the order of the enum: a status inserted between sdCancelado and
// sdDoctoNumInutilizada would count as blank too. Monta uses it before this point, which works
// because the included header declares it.
bool DocumentoEmBranco(const TRegistroC100& r) {
    return r.COD_SIT >= sdCancelado && r.COD_SIT <= sdDoctoNumInutilizada;
}

const TLeiautesC& LeiautesC() {
    // Initialized on the first call, once even when several threads arrive together (guaranteed
    // since C++11). The object is const and lives until the program ends, so callers may keep the
    // reference, but nothing specific to one file or period can be stored in it.
    static const TLeiautesC l = leiautes_c::Monta();
    return l;
}

} // namespace qelt::sped
