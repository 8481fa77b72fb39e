/*
 * Holds the data of block 1 as plain fields, filled by the caller and read by the layouts that
 * write the rows. The lists nest by value from 1001 down, so a register owns everything below it.
 * The PIS and COFINS registers of the same shape share a base or are one type under two names, and
 * differ only in the fields named after their contribution. Nothing here computes or checks a
 * value.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::sped::contribuicoes {

// Registers written alike in both files.
using sped::TRegistro1990;

// Lawsuits and the contributions they suspend.
class TRegistro1011 {
public:
    QString REG_REF, CHAVE_DOC, COD_PART, COD_ITEM;
    // A QDate starts null, so a date left unset differs from any real one.
    QDate DT_OPER;
    double VL_OPER = 0;
    int CST_PIS = 0;
    // A QVariant starts invalid, which keeps an amount never given apart from a zero, as a double
    // could not.
    QVariant VL_BC_PIS, ALIQ_PIS, VL_PIS;
    int CST_COFINS = 0;
    QVariant VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    int CST_PIS_SUSP = 0;
    QVariant VL_BC_PIS_SUSP, ALIQ_PIS_SUSP, VL_PIS_SUSP;
    int CST_COFINS_SUSP = 0;
    QVariant VL_BC_COFINS_SUSP, ALIQ_COFINS_SUSP, VL_COFINS_SUSP;
    QString COD_CTA, COD_CCUS, DESC_DOC_OPER;
};
using TRegistro1011List = TRegistroList<TRegistro1011>;

class TRegistro1010 {
public:
    QString NUM_PROC, ID_SEC_JUD, ID_VARA;
    int IND_NAT_ACAO = 0;
    QString DESC_DEC_JUD;
    QDate DT_SENT_JUD;
    // Owned by its lawsuit: a 1011 exists only below a 1010, so the block's test for data needs to
    // look at the 1010 list alone.
    TRegistro1011List Registro1011;
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

class TRegistro1020 {
public:
    QString NUM_PROC;
    int IND_NAT_ACAO = 0;
    QDate DT_DEC_ADM;
};
using TRegistro1020List = TRegistroList<TRegistro1020>;

class TRegistro1050 {
public:
    QDate DT_REF;
    // An untouched register already carries this adjustment, so the caller has to set it for any
    // other.
    TVizeTabCodAjBaseCalcContrib IND_AJ_BC = tcaVendasCanceladas;
    QString CNPJ;
    // The total has a field of its own and is not summed from the others; the caller fills both.
    double VL_AJ_TOT = 0, VL_AJ_CST01 = 0, VL_AJ_CST02 = 0, VL_AJ_CST03 = 0, VL_AJ_CST04 = 0, VL_AJ_CST05 = 0,
           VL_AJ_CST06 = 0, VL_AJ_CST07 = 0, VL_AJ_CST08 = 0, VL_AJ_CST09 = 0, VL_AJ_CST49 = 0,
           VL_AJ_CST99 = 0;
    TVizeIndicadorApropAjuste IND_APROP = iaaRefPisCofins;
    QString NUM_REC, INFO_COMPL;
};
using TRegistro1050List = TRegistroList<TRegistro1050>;

// The control of the credits of one period and origin (1100 PIS, 1500 COFINS), with the
// documents of extemporaneous credits below it.
class TControleCreditos1 {
public:
    // An int cannot hold a leading zero, so the layout passes a width of 6 for the period and 2
    // for the origin.
    int PER_APU_CRED = 0, ORIG_CRED = 0;
    QString CNPJ_SUC;
    int COD_CRED = 0;
    double VL_CRED_APU = 0, VL_CRED_EXT_APU = 0, VL_TOT_CRED_APU = 0, VL_CRED_DESC_PA_ANT = 0,
           VL_CRED_PER_PA_ANT = 0, VL_CRED_DCOMP_PA_ANT = 0, SD_CRED_DISP_EFD = 0, VL_CRED_DESC_EFD = 0,
           VL_CRED_PER_EFD = 0, VL_CRED_DCOMP_EFD = 0, VL_CRED_TRANS = 0, VL_CRED_OUT = 0, SLD_CRED_FIM = 0;
};

class TRegistro1102 {
public:
    // Held by value in its document, so it can be filled at any time; whether it becomes a row
    // depends on the document's CST_PIS.
    QVariant VL_CRED_PIS_TRIB_MI, VL_CRED_PIS_NT_MI, VL_CRED_PIS_EXP;
};

// A document of extemporaneous credits (1101 PIS, 1501 COFINS) but the situation, base,
// rate and amount of its contribution.
class TDocumentoCredito1 {
public:
    // The order of these fields is not that of the row: the layout puts the contribution's four
    // fields after IND_ORIG_CRED.
    QString COD_PART, COD_ITEM, COD_MOD, SER, SUB_SER;
    int NUM_DOC = 0;
    QDate DT_OPER;
    QString CHV_NFE;
    double VL_OPER = 0;
    int CFOP = 0;
    QString NAT_BC_CRED;
    int IND_ORIG_CRED = 0;
    QString COD_CTA, COD_CCUS, DESC_COMPL;
    int PER_ESCRIT = 0;
    QString CNPJ;
};

class TRegistro1101 : public TDocumentoCredito1 {
public:
    // A plain number, unlike the enumeration of 1210, because the writer compares it with ranges.
    // Its initial 0 is in neither range, so a document left without a situation gets no 1102.
    int CST_PIS = 0;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TRegistro1102 Registro1102;
};
using TRegistro1101List = TRegistroList<TRegistro1101>;

// Adds only the documents. Its own row is written entirely from the base, with the layout that
// 1500 uses too.
class TRegistro1100 : public TControleCreditos1 {
public:
    TRegistro1101List Registro1101;
};
using TRegistro1100List = TRegistroList<TRegistro1100>;

class TRegistro1210 {
public:
    QString CNPJ;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QString COD_PART;
    QDate DT_OPER;
    double VL_OPER = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA, DESC_COMPL;
};
using TRegistro1210List = TRegistroList<TRegistro1210>;

// The credits used to pay a contribution of an earlier period (1220 PIS, 1620 COFINS).
class TCreditoUtilizado1 {
public:
    // 1220 and 1620 are aliases of this one class, so the compiler accepts one where the other is
    // meant.
    int PER_APU_CRED = 0, ORIG_CRED = 0, COD_CRED = 0;
    double VL_CRED = 0;
};
using TRegistro1220 = TCreditoUtilizado1;
using TRegistro1220List = TRegistroList<TRegistro1220>;

// A contribution of an earlier period paid late (1200 PIS, 1600 COFINS) but the credits
// discounted from it.
class TContribuicaoAnterior1 {
public:
    int PER_APUR_ANT = 0;
    QString NAT_CONT_REC;
    double VL_CONT_APUR = 0, VL_CONT_DEV = 0, VL_OUT_DED = 0, VL_CONT_EXT = 0, VL_MUL = 0, VL_JUR = 0;
    QDate DT_RECOL;
};

class TRegistro1200 : public TContribuicaoAnterior1 {
public:
    // Kept out of the base because its name changes with the contribution, though in the row it
    // stands between VL_CONT_APUR and VL_CONT_DEV.
    double VL_CRED_PIS_DESC = 0;
    TRegistro1210List Registro1210;
    TRegistro1220List Registro1220;
};
using TRegistro1200List = TRegistroList<TRegistro1200>;

// The contributions withheld at source (1300 PIS, 1700 COFINS).
class TRetencoes1 {
public:
    int IND_NAT_RET = 0, PR_REC_RET = 0;
    double VL_RET_APU = 0, VL_RET_DED = 0, VL_RET_PER = 0, VL_RET_DCOMP = 0, SLD_RET = 0;
};
using TRegistro1300 = TRetencoes1;
using TRegistro1300List = TRegistroList<TRegistro1300>;

class TRegistro1502 {
public:
    QVariant VL_CRED_COFINS_TRIB_MI, VL_CRED_COFINS_NT_MI, VL_CRED_COFINS_EXP;
};

class TRegistro1501 : public TDocumentoCredito1 {
public:
    int CST_COFINS = 0;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    TRegistro1502 Registro1502;
};
using TRegistro1501List = TRegistroList<TRegistro1501>;

class TRegistro1500 : public TControleCreditos1 {
public:
    TRegistro1501List Registro1501;
};
using TRegistro1500List = TRegistroList<TRegistro1500>;

class TRegistro1610 {
public:
    QString CNPJ;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString COD_PART;
    QDate DT_OPER;
    double VL_OPER = 0, VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA, DESC_COMPL;
};
using TRegistro1610List = TRegistroList<TRegistro1610>;

using TRegistro1620 = TCreditoUtilizado1;
using TRegistro1620List = TRegistroList<TRegistro1620>;

class TRegistro1600 : public TContribuicaoAnterior1 {
public:
    double VL_CRED_COFINS_DESC = 0;
    TRegistro1610List Registro1610;
    TRegistro1620List Registro1620;
};
using TRegistro1600List = TRegistroList<TRegistro1600>;

using TRegistro1700 = TRetencoes1;
using TRegistro1700List = TRegistroList<TRegistro1700>;

class TRegistro1809 {
public:
    QString NUM_PROC;
    TVizeOrigemProcesso IND_PROC = opJusticaFederal;
};
using TRegistro1809List = TRegistroList<TRegistro1809>;

class TRegistro1800 {
public:
    QString INC_IMOB;
    double REC_RECEB_RET = 0, REC_FIN_RET = 0, BC_RET = 0, ALIQ_RET = 0, VL_REC_UNI = 0;
    QDate DT_REC_UNI;
    QString COD_REC;
    TRegistro1809List Registro1809;
};
using TRegistro1800List = TRegistroList<TRegistro1800>;

class TRegistro1900 {
public:
    QString CNPJ, COD_MOD, SER, SUB_SER;
    TVizeCodSitF COD_SIT = csffRegular;
    double VL_TOT_REC = 0;
    int QUANT_DOC = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    // Written through IntNulo, while the CFOP of the credit documents goes through Int.
    int CFOP = 0;
    QString INF_COMPL, COD_CTA;
};
using TRegistro1900List = TRegistroList<TRegistro1900>;

// IND_MOV comes from the base and is set again at writing from the lists below. A list added here
// also needs its place in that test and in the table of children, or its registers are not
// written.
class TRegistro1001 : public TOpenBlocos {
public:
    TRegistro1010List Registro1010;
    TRegistro1020List Registro1020;
    TRegistro1050List Registro1050;
    TRegistro1100List Registro1100;
    TRegistro1200List Registro1200;
    TRegistro1300List Registro1300;
    TRegistro1500List Registro1500;
    TRegistro1600List Registro1600;
    TRegistro1700List Registro1700;
    TRegistro1800List Registro1800;
    TRegistro1900List Registro1900;
};

} // namespace qelt::sped::contribuicoes
