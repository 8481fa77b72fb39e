/*
 * Defines block C as plain records nested by value, with no logic of their own: C001 owns the
 * establishments, a C010 owns one list per kind of document, and those documents own their
 * details. The process records (C111, C188 and the like) are aliases of one type, so overloads
 * cannot tell them apart. The callback types at the end take the record by pointer and the flags
 * by reference, so a handler answers by setting them; an empty std::function has to be tested
 * before it is called.
 */
#pragma once
#include "sped/EFDBloco_C.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

// The registers of block C: goods documents, their consolidations, consumer invoices,
// fiscal printers, utility invoices and CF-e SAT, per establishment. Amounts that may be
// left unassigned are QVariant (an invalid QVariant is "unassigned", a null one is Null).
namespace qelt::sped::contribuicoes {

// Registers written alike in both files.
using sped::TRegistroC120;
using sped::TRegistroC120List;
using sped::TRegistroC990;

// Codes both files share are those of EFD ICMS/IPI, named in full.
using TVizeDoctoImportaC = sped::TVizeDoctoImporta;
using TVizeIndMovFisicaC = sped::TVizeIndMovFisica;

// These enums are unscoped and count from 0 in the order given, so inserting a value in the middle
// renumbers those after it.
enum TVizeIndEscrituracao : int { IndEscriConsolidado, IndEscriIndividualizado };
enum TVizeEmitente : int { edEmissaoPropria, edTerceiros };
// A new C170 starts as iaMensal; a caller that wants iaVazio has to set it.
enum TVizeApuracaoIPI : int { iaMensal, iaDecendial, iaVazio };

using TRegistroC111 = TRegistroProcesso;
using TRegistroC188 = TRegistroProcesso;
using TRegistroC198 = TRegistroProcesso;
using TRegistroC489 = TRegistroProcesso;
using TRegistroC499 = TRegistroProcesso;
using TRegistroC509 = TRegistroProcesso;
using TRegistroC609 = TRegistroProcesso;
using TRegistroC830 = TRegistroProcesso;
using TRegistroC890 = TRegistroProcesso;
using TRegistroC111List = TRegistroList<TRegistroC111>;
using TRegistroC188List = TRegistroList<TRegistroC188>;
using TRegistroC198List = TRegistroList<TRegistroC198>;
using TRegistroC489List = TRegistroList<TRegistroC489>;
using TRegistroC499List = TRegistroList<TRegistroC499>;
using TRegistroC509List = TRegistroList<TRegistroC509>;
using TRegistroC609List = TRegistroList<TRegistroC609>;
using TRegistroC830List = TRegistroList<TRegistroC830>;
using TRegistroC890List = TRegistroList<TRegistroC890>;

// Goods documents. C110 is that of EFD ICMS/IPI: this file writes its two fields and
// leaves the lists below it empty.
using sped::TRegistroC110;
using TRegistroC110List = TRegistroList<TRegistroC110>;

// ICMS and IPI amounts are doubles, where "not given" and zero look alike. The PIS and COFINS ones
// are QVariant and keep that difference.
class TRegistroC170 {
public:
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    QVariant QTD;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    // Shares its name with the movement indicator of the block's opening record but is another
    // code, about the item's goods.
    TVizeIndMovFisicaC IND_MOV = sped::mfSim;
    // The one tax code here that starts as "none"; those of IPI, PIS and COFINS start with a real
    // code, so an item that differs must set them.
    TVizeCstIcms CST_ICMS = sticmsNenhum;
    QString CFOP, COD_NAT;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, ALIQ_ST = 0, VL_ICMS_ST = 0;
    TVizeApuracaoIPI IND_APUR = iaMensal;
    TVizeCstIpi CST_IPI = stipiEntradaRecuperacaoCredito;
    QString COD_ENQ;
    double VL_BC_IPI = 0, ALIQ_IPI = 0, VL_IPI = 0;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // Room for two ways of taxing: a value base with a percentage, as in 1000.00 at 1.65% = 16.50,
    // or a quantity with an amount in reais per unit, as in 200 at 0.05 = 10.00. Nothing here
    // multiplies them; the caller supplies VL_PIS.
    QVariant VL_BC_PIS, ALIQ_PIS_PERC, QUANT_BC_PIS, ALIQ_PIS_R, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS_PERC, QUANT_BC_COFINS, ALIQ_COFINS_R, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC170List = TRegistroList<TRegistroC170>;

// Has no item code or quantity: it carries totals under a CFOP, where C170 describes one item.
class TRegistroC175 {
public:
    QString CFOP;
    QVariant VL_OPR, VL_DESC;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA, INFO_COMPL;
};
using TRegistroC175List = TRegistroList<TRegistroC175>;

// The document's totals are stored as given and are not summed from the items below, so the caller
// has to keep the two in step.
class TRegistroC100 {
public:
    TVizeIndTipoOper IND_OPER = tpEntradaAquisicao;
    TVizeEmitente IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC, DT_E_S;
    double VL_DOC = 0;
    TVizeIndPgto IND_PGTO = tpVista;
    double VL_DESC = 0, VL_ABAT_NT = 0, VL_MERC = 0;
    TVizeIndFrt IND_FRT = tfPorContaEmitente;
    double VL_FRT = 0, VL_SEG = 0, VL_OUT_DA = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0,
           VL_ICMS_ST = 0, VL_IPI = 0, VL_PIS = 0, VL_COFINS = 0, VL_PIS_ST = 0, VL_COFINS_ST = 0;
    TRegistroC110List RegistroC110;
    TRegistroC111List RegistroC111;
    TRegistroC120List RegistroC120;
    // C170 and C175 are independent lists; filling one does not prevent filling the other.
    TRegistroC170List RegistroC170;
    TRegistroC175List RegistroC175;
};
using TRegistroC100List = TRegistroList<TRegistroC100>;

// Consolidations by item.
class TRegistroC181 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QString CFOP;
    double VL_ITEM = 0;
    // These six can be left unassigned, while VL_ITEM above is a plain double that starts at zero.
    QVariant VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
using TRegistroC181List = TRegistroList<TRegistroC181>;

class TRegistroC185 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString CFOP;
    double VL_ITEM = 0;
    QVariant VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC185List = TRegistroList<TRegistroC185>;

// PIS and COFINS details sit in separate lists, so they may be split differently: three C181 can
// stand beside a single C185.
class TRegistroC180 {
public:
    QString COD_MOD;
    // A date left unset is a null QDate; the order of start and end is not checked here.
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString COD_ITEM, COD_NCM, EX_IPI;
    double VL_TOT_ITEM = 0;
    TRegistroC181List RegistroC181;
    TRegistroC185List RegistroC185;
    TRegistroC188List RegistroC188;
};
using TRegistroC180List = TRegistroList<TRegistroC180>;

class TRegistroC191 {
public:
    QString CNPJ_CPF_PART;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // A number here, while C181 and C185 keep the CFOP as text: unset it is 0, not empty.
    int CFOP = 0;
    double VL_ITEM = 0;
    QVariant VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
using TRegistroC191List = TRegistroList<TRegistroC191>;

class TRegistroC195 {
public:
    QString CNPJ_CPF_PART;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    int CFOP = 0;
    double VL_ITEM = 0;
    QVariant VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    // A double, unlike the amounts just above: it cannot be left unassigned and starts at 0.
    double VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroC195List = TRegistroList<TRegistroC195>;

class TRegistroC199 {
public:
    // Its type belongs to the EFD ICMS/IPI namespace, hence the qualified value.
    TVizeDoctoImportaC COD_DOC_IMP = sped::diImportacao;
    QString NUM_DOC__IMP;
    double VL_PIS_IMP = 0, VL_COFINS_IMP = 0;
    QString NUM_ACDRAW;
};
using TRegistroC199List = TRegistroList<TRegistroC199>;

// Mirrors C180 for the same item and period keys, but its details also name a participant, and it
// adds a list of import documents.
class TRegistroC190 {
public:
    QString COD_MOD;
    QDate DT_REF_INI, DT_REF_FIN;
    QString COD_ITEM, COD_NCM, EX_IPI;
    double VL_TOT_ITEM = 0;
    TRegistroC191List RegistroC191;
    TRegistroC195List RegistroC195;
    TRegistroC198List RegistroC198;
    TRegistroC199List RegistroC199;
};
using TRegistroC190List = TRegistroList<TRegistroC190>;

// Consumer invoices and purchases with credit.
class TRegistroC381 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QString COD_ITEM;
    double VL_ITEM = 0;
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
using TRegistroC381List = TRegistroList<TRegistroC381>;

class TRegistroC385 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString COD_ITEM;
    double VL_ITEM = 0;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC385List = TRegistroList<TRegistroC385>;

class TRegistroC380 {
public:
    QString COD_MOD;
    QDate DT_DOC_INI, DT_DOC_FIN;
    // The first and last numbers of a range, held as integers: leading zeros are lost, so 000123
    // is kept as 123.
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0;
    double VL_DOC = 0, VL_DOC_CANC = 0;
    TRegistroC381List RegistroC381;
    TRegistroC385List RegistroC385;
};
using TRegistroC380List = TRegistroList<TRegistroC380>;

// Carries PIS and COFINS in one record, unlike the pair C381 and C385. Its amounts are doubles, so
// one left unset is a plain zero.
class TRegistroC396 {
public:
    QString COD_ITEM;
    double VL_ITEM = 0, VL_DESC = 0;
    // Starts as bccVazio, so a purchase that gives credit needs its nature set by the caller.
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroC396List = TRegistroList<TRegistroC396>;

class TRegistroC395 {
public:
    QString COD_MOD, COD_PART, SER, SUB_SER, NUM_DOC;
    QDate DT_DOC;
    double VL_DOC = 0;
    TRegistroC396List RegistroC396;
};
using TRegistroC395List = TRegistroList<TRegistroC395>;

// Fiscal printers.
class TRegistroC481 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_ITEM = 0;
    // Five QVariant amounts, as many as the flags of the write event for this record; adding one
    // here means changing the event's signature too.
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_ITEM, COD_CTA;
};
using TRegistroC481List = TRegistroList<TRegistroC481>;

class TRegistroC485 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_ITEM = 0;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_ITEM, COD_CTA;
};
using TRegistroC485List = TRegistroList<TRegistroC485>;

// The middle level under a printer: C400 holds these, and these hold the PIS and COFINS details. A
// detail therefore needs both parents to exist.
class TRegistroC405 {
public:
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    double GT_FIN = 0, VL_BRT = 0;
    TRegistroC481List RegistroC481;
    TRegistroC485List RegistroC485;
};
using TRegistroC405List = TRegistroList<TRegistroC405>;

class TRegistroC400 {
public:
    QString COD_MOD, ECF_MOD, ECF_FAB;
    int ECF_CX = 0;
    TRegistroC405List RegistroC405;
    // Processes belong to the printer as a whole, beside its C405 list and not inside one of them.
    TRegistroC489List RegistroC489;
};
using TRegistroC400List = TRegistroList<TRegistroC400>;

class TRegistroC491 {
public:
    QString COD_ITEM;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // An integer, as in C191; C481 has no CFOP at all.
    int CFOP = 0;
    double VL_ITEM = 0;
    QVariant VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
using TRegistroC491List = TRegistroList<TRegistroC491>;

class TRegistroC495 {
public:
    QString COD_ITEM;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    int CFOP = 0;
    double VL_ITEM = 0;
    QVariant VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC495List = TRegistroList<TRegistroC495>;

// Consolidates over a period with no printer or reduction data, so its details hang directly from
// it, one level higher than those of C400.
class TRegistroC490 {
public:
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString COD_MOD;
    TRegistroC491List RegistroC491;
    TRegistroC495List RegistroC495;
    TRegistroC499List RegistroC499;
};
using TRegistroC490List = TRegistroList<TRegistroC490>;

// Utility invoices.
class TRegistroC501 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_ITEM = 0;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    // Doubles with no quantity fields: this record can express a value base with a percentage, not
    // an amount per unit.
    double VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA;
};
using TRegistroC501List = TRegistroList<TRegistroC501>;

class TRegistroC505 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_ITEM = 0;
    TVizeNatBcCred NAT_BC_CRED = bccVazio;
    double VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroC505List = TRegistroList<TRegistroC505>;

// PIS and COFINS details are split into C501 and C505, and the header's VL_PIS and VL_COFINS are
// not derived from them.
class TRegistroC500 {
public:
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdfRegular;
    QString SER;
    // Integers here, while C395 keeps its number and subseries as text: leading zeros are not
    // kept, and 0 also stands for "not set".
    int SUB = 0, NUM_DOC = 0;
    QDate DT_DOC, DT_ENT;
    double VL_DOC = 0, VL_ICMS = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    QString CHV_DOCe;
    TRegistroC501List RegistroC501;
    TRegistroC505List RegistroC505;
    TRegistroC509List RegistroC509;
};
using TRegistroC500List = TRegistroList<TRegistroC500>;

class TRegistroC601 {
public:
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    double VL_ITEM = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0;
    QString COD_CTA;
};
using TRegistroC601List = TRegistroList<TRegistroC601>;

class TRegistroC605 {
public:
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    double VL_ITEM = 0, VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
using TRegistroC605List = TRegistroList<TRegistroC605>;

// A consolidation, so it carries counts of consumers and cancellations in place of a participant
// and a document number.
class TRegistroC600 {
public:
    QString COD_MOD;
    int COD_MUN = 0;
    QString SER;
    int SUB = 0, COD_CONS = 0, QTD_CONS = 0, QTD_CANC = 0;
    QDate DT_DOC;
    double VL_DOC = 0, VL_DESC = 0;
    // Separate from QTD_CONS above, which holds a count; the two are easy to swap, as both are
    // integers.
    int CONS = 0;
    double VL_FORN = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0, VL_ICMS = 0,
           VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_PIS = 0, VL_COFINS = 0;
    TRegistroC601List RegistroC601;
    TRegistroC605List RegistroC605;
    TRegistroC609List RegistroC609;
};
using TRegistroC600List = TRegistroList<TRegistroC600>;

// CF-e SAT: single coupons and the daily consolidation per device.
class TRegistroC810 {
public:
    QString CFOP;
    double VL_ITEM = 0;
    QString COD_ITEM;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // C810 has a value base and a percentage, C820 a quantity and an amount per unit. An item
    // belongs in the one that matches its taxation, as neither has fields for the other way.
    QVariant VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC810List = TRegistroList<TRegistroC810>;

class TRegistroC820 {
public:
    QString CFOP;
    double VL_ITEM = 0;
    QString COD_ITEM;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QVariant QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC820List = TRegistroList<TRegistroC820>;

// Its two item lists are split by way of taxing, not by contribution: PIS and COFINS travel
// together in a C810 or a C820.
class TRegistroC800 {
public:
    QString COD_MOD;
    TVizeCodSit COD_SIT = sdfRegular;
    int NUM_CFE = 0;
    QDate DT_DOC;
    QVariant VL_CFE, VL_PIS, VL_COFINS;
    // Text here, while C860 keeps NR_SAT as an integer, so comparing the two needs a conversion
    // and ignores leading zeros.
    QString CNPJ_CPF, NR_SAT, CHV_CFE;
    QVariant VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
    TRegistroC810List RegistroC810;
    TRegistroC820List RegistroC820;
    TRegistroC830List RegistroC830;
};
using TRegistroC800List = TRegistroList<TRegistroC800>;

class TRegistroC870 {
public:
    QString COD_ITEM, CFOP;
    QVariant VL_ITEM, VL_DESC;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    QVariant VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC870List = TRegistroList<TRegistroC870>;

class TRegistroC880 {
public:
    QString COD_ITEM, CFOP;
    QVariant VL_ITEM, VL_DESC;
    TVizeCstPis CST_PIS = stpisValorAliquotaNormal;
    // The quantity counterpart of C870: the same item, CFOP and value fields, with quantity and
    // unit amount in place of base and percentage.
    QVariant QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVizeCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QVariant QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC880List = TRegistroList<TRegistroC880>;

class TRegistroC860 {
public:
    QString COD_MOD;
    int NR_SAT = 0;
    QDate DT_DOC;
    // First and last coupon of the device's range for the day, both 0 until set.
    int DOC_INI = 0, DOC_FIM = 0;
    TRegistroC870List RegistroC870;
    TRegistroC880List RegistroC880;
    TRegistroC890List RegistroC890;
};
using TRegistroC860List = TRegistroList<TRegistroC860>;

// An establishment with everything written under it.
class TRegistroC010 {
public:
    QString CNPJ;
    // Nothing here derives this from the lists below: a caller that fills individual documents has
    // to set IndEscriIndividualizado itself.
    TVizeIndEscrituracao IND_ESCRI = IndEscriConsolidado;
    // With one list per kind, the order in which different kinds were added is not kept: a C500
    // added before a C100 leaves no trace of it.
    TRegistroC100List RegistroC100;
    TRegistroC180List RegistroC180;
    TRegistroC190List RegistroC190;
    TRegistroC380List RegistroC380;
    TRegistroC395List RegistroC395;
    TRegistroC400List RegistroC400;
    TRegistroC490List RegistroC490;
    TRegistroC500List RegistroC500;
    TRegistroC600List RegistroC600;
    TRegistroC800List RegistroC800;
    TRegistroC860List RegistroC860;
};
using TRegistroC010List = TRegistroList<TRegistroC010>;

// Root of the block and its opening record in one; the movement indicator comes from the base
// class.
class TRegistroC001 : public TOpenBlocos {
public:
    TRegistroC010List RegistroC010;
};

// The write events of C481, C485, C491 and C495: called before each line with the record
// and five flags, one per amount, in line order; a flag set makes that amount an empty
// field when it is zero.
template <class R>
using TEventoCamposNulos = std::function<void(R* ARegistro, bool&, bool&, bool&, bool&, bool&)>;
using TWriteRegistroC481Event = TEventoCamposNulos<TRegistroC481>;
using TWriteRegistroC485Event = TEventoCamposNulos<TRegistroC485>;
using TWriteRegistroC491Event = TEventoCamposNulos<TRegistroC491>;
using TWriteRegistroC495Event = TEventoCamposNulos<TRegistroC495>;

} // namespace qelt::sped::contribuicoes
