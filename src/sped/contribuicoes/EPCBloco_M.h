/*
 * Plain records for block M, in two parallel trees under M001: M100 to M400 for PIS and M500 to
 * M800 for COFINS. Each record owns its children, in lists where a register may repeat and as
 * plain members where there is one per parent. Where the two taxes have the same fields one class
 * serves both names; where a field name or type differs there are twin classes, which the writer
 * treats alike through templates. The few methods are lookups, with which a caller can find an
 * existing revenue record and add to it instead of creating a second one.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::sped::contribuicoes {

// The codes of block M that only its own writer converts.
enum TVizeIndCredOri : int { icoOperProprias, icoEvenFusaoCisao };
// The position of a value decides the code the writer gives it: idcTotal becomes "0" and
// idcParcial "1".
enum TVizeIndDescCred : int { idcTotal, idcParcial };
// Written "01" to "09"; the last three are the adjustments of the contribution on gross revenue.
enum TVizeCodAj : int {
    // Values start at 0 and the codes at 1, so codAjEstorno, value 5, is written "06". Inserting
    // or reordering a value shifts the codes of those after it unless the writer's table changes
    // too.
    codAjAcaoJudicial,
    codAjProAdministrativo,
    codAjLegTributaria,
    codAjEspRTI,
    codAjOutrasSituacaoes,
    codAjEstorno,
    codAjCPRBAdocaoRegCaixa,
    codAjCPRBDiferValRecPer,
    codAjCPRBAdicValDifPerAnt
};
// Four values for the four codes "01" to "04" in the writer's table; both have to change together.
enum TVizeNatCredDesc : int { ncdAliqBasica, ncdAliqDiferenciada, ncdAliqUnidProduto, ncdPresAgroindustria };

// The first record of a list for which pred holds; null when none does.
template <class T, class P> T* PrimeiroRegistro(const TRegistroList<T>& lista, P pred) {
    // Linear scan in list order, so with duplicates the earliest wins. The pointer still belongs
    // to the list, and the record may be changed through it although the list is const.
    for (T* r : lista)
        if (pred(*r)) return r;
    return nullptr;
}

// Registers whose PIS and COFINS forms are the same are one class under both names.

class TRegistroM205 {
public:
    QString NUM_CAMPO, COD_REC;
    double VL_DEBITO = 0;
};
using TRegistroM605 = TRegistroM205;
using TRegistroM205List = TRegistroList<TRegistroM205>;
using TRegistroM605List = TRegistroList<TRegistroM605>;

class TRegistroM211 {
public:
    TVizeIndTipCoop IND_TIP_COOP = itcProdAgropecuaria;
    double VL_BC_CONT_ANT_EXC_COOP = 0, VL_EXC_COOP_GER = 0, VL_EXC_ESP_COOP = 0, VL_BC_CONT = 0;
};
using TRegistroM611 = TRegistroM211;

class TRegistroM215 {
public:
    TVizeIndAJ IND_AJ_BC = indAjReducao;
    double VL_AJ_BC = 0;
    TVizeTabCodAjBaseCalcContrib COD_AJ_BC = tcaVendasCanceladas;
    QString NUM_DOC, DESCR_AJ_BC;
    // A default QDate is a null date, so an adjustment without a reference date needs no separate
    // flag.
    QDate DT_REF;
    QString COD_CTA, CNPJ, INFO_COMPL;
};
using TRegistroM615 = TRegistroM215;
using TRegistroM215List = TRegistroList<TRegistroM215>;
using TRegistroM615List = TRegistroList<TRegistroM615>;

class TRegistroM230 {
public:
    QString CNPJ;
    double VL_VEND = 0, VL_NAO_RECEB = 0, VL_CONT_DIF = 0, VL_CRED_DIF = 0;
    QString COD_CRED;
};
using TRegistroM630 = TRegistroM230;
using TRegistroM230List = TRegistroList<TRegistroM230>;
using TRegistroM630List = TRegistroList<TRegistroM630>;

class TRegistroM300 {
public:
    TVizeCodCont COD_CONT = ccNaoAcumAliqBasica;
    double VL_CONT_APUR_DIFER = 0;
    TVizeNatCredDesc NAT_CRED_DESC = ncdAliqBasica;
    double VL_CRED_DESC_DIFER = 0, VL_CONT_DIFER_ANT = 0;
    QString PER_APUR;
    QDate DT_RECEB;
};
using TRegistroM700 = TRegistroM300;
using TRegistroM300List = TRegistroList<TRegistroM300>;
using TRegistroM700List = TRegistroList<TRegistroM700>;

class TRegistroM410 {
public:
    QString NAT_REC;
    double VL_REC = 0;
    QString COD_CTA, DESC_COMPL;
};
using TRegistroM810 = TRegistroM410;
using TRegistroM410List = TRegistroList<TRegistroM410>;
using TRegistroM810List = TRegistroList<TRegistroM810>;

// The fields of the adjustments M110, M220, M510 and M620, and of the totals M200 and M600.
class TAjusteM {
public:
    // The four registers built on this add only their list of details. A pointer to one of these
    // fields has the type of this base even when it is taken through a derived class, which the
    // writer's layout templates have to allow for.
    TVizeIndAJ IND_AJ = indAjReducao;
    double VL_AJ = 0;
    TVizeCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    QDate DT_REF;
};
class TTotaisContribuicaoM {
public:
    double VL_TOT_CONT_NC_PER = 0, VL_TOT_CRED_DESC = 0, VL_TOT_CRED_DESC_ANT = 0, VL_TOT_CONT_NC_DEV = 0,
           VL_RET_NC = 0, VL_OUT_DED_NC = 0, VL_CONT_NC_REC = 0, VL_TOT_CONT_CUM_PER = 0, VL_RET_CUM = 0,
           VL_OUT_DED_CUM = 0, VL_CONT_CUM_REC = 0, VL_TOT_CONT_REC = 0;
};

// PIS credits.

class TRegistroM105 {
public:
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // QVariant and not double, because a default QVariant holds no value: a caller can leave an
    // amount out, which differs from setting it to 0. The same goes for the QVariant fields of the
    // other records.
    QVariant VL_BC_PIS_TOT, VL_BC_PIS_CUM, VL_BC_PIS_NC, VL_BC_PIS, QUANT_BC_PIS_TOT, QUANT_BC_PIS;
    QString DESC_CRED;
};
using TRegistroM105List = TRegistroList<TRegistroM105>;

// M225 is this same class. M515 differs only in the name and type of its CST field, which is why
// COFINS needs a class of its own.
class TRegistroM115 {
public:
    double DET_VALOR_AJ = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double DET_BC_CRED = 0, DET_ALIQ = 0;
    QDate DT_OPER_AJ;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
using TRegistroM115List = TRegistroList<TRegistroM115>;

// Has to stay a class apart from M220, although both hold the same fields: the writer picks the
// children by overload on the parent's type.
class TRegistroM110 : public TAjusteM {
public:
    TRegistroM115List RegistroM115;
};
using TRegistroM110List = TRegistroList<TRegistroM110>;

class TRegistroM100 {
public:
    QString COD_CRED;
    TVizeIndCredOri IND_CRED_ORI = icoOperProprias;
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    double VL_CRED = 0, VL_AJUS_ACRES = 0, VL_AJUS_REDUC = 0, VL_CRED_DIF = 0, VL_CRED_DISP = 0;
    TVizeIndDescCred IND_DESC_CRED = idcTotal;
    QVariant VL_CRED_DESC;
    double SLD_CRED = 0;
    TRegistroM105List RegistroM105;
    TRegistroM110List RegistroM110;
};
using TRegistroM100List = TRegistroList<TRegistroM100>;

// PIS contribution.

using TRegistroM225 = TRegistroM115; // the same details of an adjustment
using TRegistroM225List = TRegistroList<TRegistroM225>;

class TRegistroM220 : public TAjusteM {
public:
    TRegistroM225List RegistroM225;
};
using TRegistroM220List = TRegistroList<TRegistroM220>;

// One contribution row with its adjustments below it. M211 is a member and not a list, so it
// exists in each M210 even when it is not written.
class TRegistroM210 {
public:
    TVizeCodCont COD_CONT = ccNaoAcumAliqBasica;
    double VL_REC_BRT = 0, VL_BC_CONT = 0;
    // only in the form from layout version 3.1.0 on
    double VL_AJUS_ACRES_BC_PIS = 0, VL_AJUS_REDUC_BC_PIS = 0, VL_BC_CONT_AJUS = 0;
    QVariant ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    double VL_CONT_APUR = 0, VL_AJUS_ACRES = 0, VL_AJUS_REDUC = 0;
    QVariant VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    double VL_CONT_PER = 0;
    TRegistroM211 RegistroM211; // written for cooperatives only
    TRegistroM215List RegistroM215;
    TRegistroM220List RegistroM220;
    TRegistroM230List RegistroM230;
};
using TRegistroM210List = TRegistroList<TRegistroM210>;

// There is one per block, a member of M001: when the block has data, the writer puts out its line
// even if each total is 0.
class TRegistroM200 : public TTotaisContribuicaoM {
public:
    TRegistroM205List RegistroM205;
    TRegistroM210List RegistroM210;
};

// For PIS only: the COFINS side has no counterpart. The writer leaves the record out while
// VL_TOT_FOL is not above 0.
class TRegistroM350 {
public:
    double VL_TOT_FOL = 0, VL_EXC_BC = 0, VL_TOT_BC = 0, ALIQ_PIS_FOL = 0, VL_TOT_CONT_FOL = 0;
};

class TRegistroM400 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_TOT_REC = 0;
    QString COD_CTA, DESC_COMPL;
    TRegistroM410List RegistroM410;

    // All three fields have to match; QString compares case-sensitively and takes a null string as
    // equal to an empty one. VL_REC is no part of the key, so a caller can add a further amount to
    // the record found.
    TRegistroM410* LocalizaRegistroM410(const QString& ANAT_REC, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const {
        return PrimeiroRegistro(RegistroM410, [&](const TRegistroM410& r) {
            return r.NAT_REC == ANAT_REC && r.COD_CTA == ACOD_CTA && r.DESC_COMPL == ADESC_COMPL;
        });
    }
};
using TRegistroM400List = TRegistroList<TRegistroM400>;

// COFINS credits.

class TRegistroM505 {
public:
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS_TOT, VL_BC_COFINS_CUM, VL_BC_COFINS_NC, VL_BC_COFINS, QUANT_BC_COFINS_TOT,
        QUANT_BC_COFINS;
    QString DESC_CRED;
};
using TRegistroM505List = TRegistroList<TRegistroM505>;

class TRegistroM515 {
public:
    double DET_VALOR_AJ = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double DET_BC_CRED = 0, DET_ALIQ = 0;
    QDate DT_OPER_AJ;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
using TRegistroM515List = TRegistroList<TRegistroM515>;

class TRegistroM510 : public TAjusteM {
public:
    TRegistroM515List RegistroM515;
};
using TRegistroM510List = TRegistroList<TRegistroM510>;

// The twin of M100, with one name that does not follow the pattern: VL_CRED_DIFER here,
// VL_CRED_DIF there.
class TRegistroM500 {
public:
    QString COD_CRED;
    TVizeIndCredOri IND_CRED_ORI = icoOperProprias;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    double VL_CRED = 0, VL_AJUS_ACRES = 0, VL_AJUS_REDUC = 0, VL_CRED_DIFER = 0, VL_CRED_DISP = 0;
    TVizeIndDescCred IND_DESC_CRED = idcTotal;
    QVariant VL_CRED_DESC;
    double SLD_CRED = 0;
    TRegistroM505List RegistroM505;
    TRegistroM510List RegistroM510;
};
using TRegistroM500List = TRegistroList<TRegistroM500>;

// COFINS contribution.

using TRegistroM625 = TRegistroM515;
using TRegistroM625List = TRegistroList<TRegistroM625>;

class TRegistroM620 : public TAjusteM {
public:
    TRegistroM625List RegistroM625;
};
using TRegistroM620List = TRegistroList<TRegistroM620>;

class TRegistroM610 {
public:
    TVizeCodCont COD_CONT = ccNaoAcumAliqBasica;
    double VL_REC_BRT = 0, VL_BC_CONT = 0;
    // only in the form from layout version 3.1.0 on
    double VL_AJUS_ACRES_BC_COFINS = 0, VL_AJUS_REDUC_BC_COFINS = 0, VL_BC_CONT_AJUS = 0;
    QVariant ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    double VL_CONT_APUR = 0, VL_AJUS_ACRES = 0, VL_AJUS_REDUC = 0;
    QVariant VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    double VL_CONT_PER = 0;
    TRegistroM611 RegistroM611; // written for cooperatives only
    TRegistroM615List RegistroM615;
    TRegistroM620List RegistroM620;
    TRegistroM630List RegistroM630;
};
using TRegistroM610List = TRegistroList<TRegistroM610>;

class TRegistroM600 : public TTotaisContribuicaoM {
public:
    TRegistroM605List RegistroM605;
    TRegistroM610List RegistroM610;
};

class TRegistroM800 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_TOT_REC = 0;
    QString COD_CTA, DESC_COMPL;
    TRegistroM810List RegistroM810;

    TRegistroM810* LocalizaRegistroM810(const QString& ANAT_REC, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const {
        return PrimeiroRegistro(RegistroM810, [&](const TRegistroM810& r) {
            return r.NAT_REC == ANAT_REC && r.COD_CTA == ACOD_CTA && r.DESC_COMPL == ADESC_COMPL;
        });
    }
};
using TRegistroM800List = TRegistroList<TRegistroM800>;

class TRegistroM001 : public TOpenBlocos {
public:
    TRegistroM100List RegistroM100;
    // M200, M350 and M600 are members, so they exist from the start with zero amounts.
    TRegistroM200 RegistroM200;
    TRegistroM300List RegistroM300;
    TRegistroM350 RegistroM350;
    TRegistroM400List RegistroM400;
    TRegistroM500List RegistroM500;
    TRegistroM600 RegistroM600;
    TRegistroM700List RegistroM700;
    TRegistroM800List RegistroM800;

    // Null when no record matches, which tells the caller to add one. The description takes part
    // in the key: records with the same CST and account but the texts "A" and "B" are two.
    TRegistroM400* LocalizaRegistroM400(TVizeCstPis ACST_PIS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const {
        return PrimeiroRegistro(RegistroM400, [&](const TRegistroM400& r) {
            return r.CST_PIS == ACST_PIS && r.COD_CTA == ACOD_CTA && r.DESC_COMPL == ADESC_COMPL;
        });
    }
    TRegistroM800* LocalizaRegistroM800(TVizeCstCofins ACST_COFINS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const {
        return PrimeiroRegistro(RegistroM800, [&](const TRegistroM800& r) {
            return r.CST_COFINS == ACST_COFINS && r.COD_CTA == ACOD_CTA && r.DESC_COMPL == ADESC_COMPL;
        });
    }
};

class TRegistroM990 {
public:
    // Raised by the writer as lines go out; the closing line is written from it.
    int QTD_LIN_M = 0;
};

} // namespace qelt::sped::contribuicoes
