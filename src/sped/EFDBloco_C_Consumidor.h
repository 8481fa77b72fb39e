/*
 * Plain data holders that form trees: a parent register keeps its children in TRegistroList
 * members, so a fiscal printer's data is filled by descending from C400 to C405, C460, C470 and
 * C480. Children are declared before the parents that hold them, and field sets shared by several
 * registers sit in base classes. Numbers start at zero, dates start null and QVariant fields start
 * invalid, which keeps "not informed" apart from zero. The classes check nothing; the only method
 * is a lookup on the list of C400 records.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>
#include <QVariant>

namespace qelt::sped {

// Registers of block C outside the goods documents: consumer invoices and fiscal printers
// (C300 to C495), utility bills (C500 to C791) and CF-e SAT (C800 to C897).

// The unit values of a restitution or complement of ICMS-ST (C330, C380, C430, C480).
class TRestituicaoConvC {
public:
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_NA_OPERACAO_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0,
           VL_UNIT_ICMS_OP_ESTOQUE_CONV = 0, VL_UNIT_ICMS_ST_ESTOQUE_CONV = 0,
           VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV = 0;
    // A default QVariant is invalid, while QVariant(0.0) is a valid zero. The doubles above cannot
    // make that difference: an untouched one reads as 0.
    QVariant VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL,
        VL_UNIT_FCP_ST_CONV_COMPL;
};

// The same with the tax situation and CFOP after them.
class TRestituicaoConvCstC : public TRestituicaoConvC {
public:
    // Needed where the item above does not give them, as in C370 and C425.
    QString CST_ICMS, CFOP;
};

// The SAT form (C815, C880): the unit values may be left unset.
class TRestituicaoConvSat {
public:
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    // All the unit values after VL_UNIT_CONV are variants here, unlike TRestituicaoConvC, where
    // the first five are doubles. The two classes therefore share no base, and code written for
    // one does not fit the other.
    QVariant VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV, VL_UNIT_ICMS_OP_ESTOQUE_CONV,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST,
        VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};

// An adjustment of a complementary remark (C597, C857, C897).
class TAjusteObsC {
public:
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_OUTROS = 0;
};

// An analytic total by tax situation, CFOP and rate.
class TAnaliticoC {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_RED_BC = 0;
    QString COD_OBS;
};

class TRegistroC310 {
public:
    QString NUM_DOC_CANC;
};
// Has no CST or CFOP of its own, because the C320 two levels up already carries them.
class TRegistroC330 : public TRestituicaoConvC {};
class TRegistroC321 {
public:
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroList<TRegistroC330> RegistroC330;
};
// The total of one CST, CFOP and rate, with the items that make it up below it.
class TRegistroC320 : public TAnaliticoC {
public:
    TRegistroList<TRegistroC321> RegistroC321;
};
// Sums up a run of invoices, from NUM_DOC_INI to NUM_DOC_FIN. Cancelled numbers inside the run go
// in RegistroC310 and the totals in RegistroC320.
class TRegistroC300 {
public:
    // Document numbers are text, so leading zeros are kept as given.
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    double VL_DOC = 0, VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
    TRegistroList<TRegistroC310> RegistroC310;
    TRegistroList<TRegistroC320> RegistroC320;
};

class TRegistroC380 : public TRestituicaoConvCstC {};
class TRegistroC370 {
public:
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    TRegistroList<TRegistroC380> RegistroC380;
};
class TRegistroC390 : public TAnaliticoC {};
// One invoice. The items (C370) and the totals (C390) are sibling lists; nothing here derives one
// from the other, so the caller fills both.
class TRegistroC350 {
public:
    QString SER, SUB_SER, NUM_DOC;
    QDate DT_DOC;
    QString CNPJ_CPF;
    double VL_MERC = 0, VL_DOC = 0, VL_DESC = 0, VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
    TRegistroList<TRegistroC370> RegistroC370;
    TRegistroList<TRegistroC390> RegistroC390;
};

class TRegistroC410 {
public:
    double VL_PIS = 0, VL_COFINS = 0;
};
class TRegistroC430 : public TRestituicaoConvCstC {};
class TRegistroC425 {
public:
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroList<TRegistroC430> RegistroC430;
};
// One totalizer of the day's printer report, with the items it covers in RegistroC425.
class TRegistroC420 {
public:
    QString COD_TOT_PAR;
    double VLR_ACUM_TOT = 0;
    int NR_TOT = 0;
    QString DESCR_NR_TOT;
    TRegistroList<TRegistroC425> RegistroC425;
};
class TRegistroC465 {
public:
    QString CHV_CFE, NUM_CCF;
};
// Holds its own CST_ICMS and CFOP although the C470 above also has them. Nothing copies one to the
// other, so both need to be set.
class TRegistroC480 : public TRestituicaoConvCstC {};
class TRegistroC470 {
public:
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    double VL_ITEM = 0;
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroList<TRegistroC480> RegistroC480;
};
class TRegistroC460 {
public:
    QString COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString NUM_DOC;
    QDate DT_DOC;
    double VL_DOC = 0, VL_PIS = 0, VL_COFINS = 0;
    QString CPF_CNPJ, NOM_ADQ;
    TRegistroList<TRegistroC465> RegistroC465;
    TRegistroList<TRegistroC470> RegistroC470;
};
// Does not derive from TAnaliticoC because it has no VL_RED_BC; the other fields are the same and
// in the same order.
class TRegistroC490 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0;
    QString COD_OBS;
};
// One day of one printer. The coupons (C460) and the day's totals (C490) hang side by side under
// it, as do C410 and C420, and none is computed from another.
class TRegistroC405 {
public:
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    double GT_FIN = 0, VL_BRT = 0;
    TRegistroList<TRegistroC410> RegistroC410;
    TRegistroList<TRegistroC420> RegistroC420;
    TRegistroList<TRegistroC460> RegistroC460;
    TRegistroList<TRegistroC490> RegistroC490;
};
class TRegistroC400 {
public:
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroList<TRegistroC405> RegistroC405;
};
// Adds a search by printer to the plain list, so that a caller can test for a printer before
// adding a second C400 for it.
class TRegistroC400List : public TRegistroList<TRegistroC400> {
public:
    bool LocalizaRegistro(const QString& pECF_FAB) const {
        // The lambda picks the field that Localiza compares with the key. Only ECF_FAB counts: two
        // records with the same ECF_FAB but a different ECF_CX are the same printer to this
        // search.
        return Localiza(pECF_FAB, [](const TRegistroC400& r) { return r.ECF_FAB; });
    }
};

// Stands on its own: no register in this header holds a list of it.
class TRegistroC495 {
public:
    double ALIQ_ICMS = 0;
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0, VL_CANC = 0, VL_ACMO = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_ISEN = 0,
           VL_NT = 0, VL_ICMS_ST = 0;
};

class TRegistroC510 {
public:
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    QString CST_ICMS, CFOP;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, ALIQ_ST = 0, VL_ICMS_ST = 0;
    TVizeIndRec IND_REC = trPropria;
    QString COD_PART;
    double VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
class TRegistroC591 {
public:
    double VL_FCP_OP = 0, VL_FCP_ST = 0;
};
// C590 and C790: the analytic total with ICMS-ST, the reduction after it.
class TAnaliticoSTC {
public:
    // The order here differs from C690, where VL_RED_BC comes before the two ST amounts.
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0,
           VL_RED_BC = 0;
    QString COD_OBS;
};
class TRegistroC590 : public TAnaliticoSTC {
public:
    TRegistroList<TRegistroC591> RegistroC591;
};
class TRegistroC597 : public TAjusteObsC {};
class TRegistroC595 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroC597> RegistroC597;
};
class TRegistroC500 {
public:
    // An untouched C500 describes an inbound, self-issued, regular document, so a bill received
    // from a supplier needs IND_EMIT set explicitly.
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, SUB, COD_CONS, NUM_DOC;
    QDate DT_DOC, DT_E_S;
    double VL_DOC = 0, VL_DESC = 0, VL_FORN = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    // These start at their "none" or "undefined" values, whereas IND_DEST below starts at a real
    // one, iedaContribuinteICMS, and so cannot show that it was left unset.
    TVizeTpLigacao TP_LIGACAO = tlNenhum;
    TVizeGrupoTensao COD_GRUPO_TENSAO = gtNenhum;
    QString CHV_DOCe;
    TVizeFinalidadeEmissaoDocumentoEletronico FIN_DOCe = fedcNaoDefinida;
    QString CHV_DOCe_REF;
    TVizeIndicadorDestinatarioAcessante IND_DEST = iedaContribuinteICMS;
    QString COD_MUN_DEST, COD_CTA, COD_MOD_DOC_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF;
    // Variants, so that an amount that was not informed stays distinct from zero.
    QVariant ENER_INJET, OUTRAS_DED;
    TRegistroList<TRegistroC510> RegistroC510;
    TRegistroList<TRegistroC590> RegistroC590;
    TRegistroList<TRegistroC595> RegistroC595;
};

class TRegistroC601 {
public:
    QString NUM_DOC_CANC;
};
class TRegistroC610 {
public:
    QString COD_CLASS, COD_ITEM;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_PIS = 0,
           VL_COFINS = 0;
    QString COD_CTA;
};
// Kept apart from TAnaliticoSTC: the fields are the same, but the reduction precedes the ST
// amounts.
class TRegistroC690 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_RED_BC = 0, VL_BC_ICMS_ST = 0,
           VL_ICMS_ST = 0;
    QString COD_OBS;
};
// Sums up many bills in one record, hence the counts in QTD_CONS and QTD_CANC instead of a
// document number. Cancelled bills are listed in RegistroC601.
class TRegistroC600 {
public:
    QString COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    int QTD_CONS = 0, QTD_CANC = 0;
    QDate DT_DOC;
    double VL_DOC = 0, VL_DESC = 0;
    int CONS = 0;
    double VL_FORN = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0, VL_ICMS = 0,
           VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroList<TRegistroC601> RegistroC601;
    TRegistroList<TRegistroC610> RegistroC610;
    TRegistroList<TRegistroC690> RegistroC690;
};

class TRegistroC791 {
public:
    QString UF;
    double VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0;
};
class TRegistroC790 : public TAnaliticoSTC {
public:
    TRegistroList<TRegistroC791> RegistroC791;
};
class TRegistroC700 {
public:
    QString COD_MOD, SER;
    // Integers, unlike the text numbers of C300, so leading zeros are not kept.
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString NOM_MEST, CHV_COD_DIG;
    TRegistroList<TRegistroC790> RegistroC790;
};

class TRegistroC815 : public TRestituicaoConvSat {};
class TRegistroC810 {
public:
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0;
    QString CST_ICMS, CFOP;
    // Held by value, which is why TRegistroC815 has to be complete before this class. Its presence
    // says nothing about whether it was filled; that shows only in its fields.
    TRegistroC815 RegistroC815; // one per item, there from the start
};
// C850 and C890: the analytic total of a coupon or a day.
class TAnaliticoSatC {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0;
    QString COD_OBS;
};
class TRegistroC850 : public TAnaliticoSatC {};
class TRegistroC857 : public TAjusteObsC {};
class TRegistroC855 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroC857> RegistroC857;
};
// One coupon. Items go in RegistroC810, totals in RegistroC850 and remarks, with their
// adjustments, in RegistroC855.
class TRegistroC800 {
public:
    QString COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString NUM_CFE;
    QDate DT_DOC;
    double VL_CFE = 0;
    // Variants, like the ST pair below, so they can be left out; the other amounts of the coupon
    // start at zero.
    QVariant VL_PIS, VL_COFINS;
    QString CNPJ_CPF, NR_SAT, CHV_CFE;
    double VL_DESC = 0, VL_MERC = 0, VL_OUT_DA = 0, VL_ICMS = 0;
    QVariant VL_PIS_ST, VL_COFINS_ST;
    TRegistroList<TRegistroC810> RegistroC810;
    TRegistroList<TRegistroC850> RegistroC850;
    TRegistroList<TRegistroC855> RegistroC855;
};

class TRegistroC880 : public TRestituicaoConvSat {};
class TRegistroC870 {
public:
    QString COD_ITEM;
    double QTD = 0;
    QString UNID, CST_ICMS, CFOP;
    // Also held by value, so an item always has exactly one C880, even when nothing in it was set.
    TRegistroC880 RegistroC880; // one per item, there from the start
};
class TRegistroC890 : public TAnaliticoSatC {};
class TRegistroC897 : public TAjusteObsC {};
class TRegistroC895 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroC897> RegistroC897;
};
// The daily summary of one SAT device: a range of coupons from DOC_INI to DOC_FIN rather than a
// single one, with totals per item and per tax situation.
class TRegistroC860 {
public:
    QString COD_MOD, NR_SAT;
    QDate DT_DOC;
    QString DOC_INI, DOC_FIN;
    TRegistroList<TRegistroC870> RegistroC870;
    TRegistroList<TRegistroC890> RegistroC890;
    TRegistroList<TRegistroC895> RegistroC895;
};

} // namespace qelt::sped
