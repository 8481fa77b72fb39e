/*
 * Declares the records of block D as plain data that the caller fills and a writer later reads.
 * They form a tree: TRegistroD001 is the root, holds one list per main register, and each of those
 * holds the lists of its own children. Child classes are declared before the parents that use
 * them, so every list has a complete type. Numbers start at zero, texts empty, dates invalid and
 * indicators at a named value, so a new record can be read at once. Apart from the CFOP of D190,
 * the fields are public and take whatever is assigned.
 */
#pragma once
#include "sped/EFDBloco_C_Consumidor.h"
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"

#include <QDate>

namespace qelt::sped {

// Registers of block D (transport and communication services), fields in layout order.

enum TVizeTipoFreteRedespacho : int {
    // With no explicit numbers these run from 0 to 4 in the order given, so a new value in the
    // middle would renumber those after it. The enums are unscoped: the names land directly in the
    // namespace, where each must be unique, which is what the short prefixes help with.
    frSemRedespacho,
    frPorContaEmitente,
    frPorContaDestinatario,
    frOutros,
    frNenhum
};
enum TVizeTipoVeiculo : int { tvEmbarcacao, tvEmpuradorRebocador };
enum TVizeTipoNavegacao : int { tnInterior, tnCabotagem };
// Values 0 to 3 by position; tipExp, the 0, is what a new D150 starts with.
enum TVizeTipoTarifa : int { tipExp, tipEnc, tipCI, tipOutra };
enum TVizeNaturezaFrete : int { nfNegociavel, nfNaoNegociavel };
// The ordinal is the code; assNenhum writes an empty field.
enum TVizeTpAssinante : int {
    // Holding place 0 makes the real codes run from 1, assComercialIndustrial, to 6, assOutros.
    // Moving it would shift them all.
    assNenhum,
    assComercialIndustrial,
    assPodrPublico,
    assResidencial,
    assPublico,
    assSemiPublico,
    assOutros
};
enum TVizeIndReceita : int {
    recServicoPrestado = 0,
    recCobrancaDebitos = 1,
    recVendaMerc = 2,
    recServicoPrePago = 3,
    recOutrasProprias = 4,
    recTerceiroCoFaturamento = 5,
    // The numbers jump from 5 to 9, so the value cannot be used as a position in a table, and a
    // cast from 6, 7 or 8 gives no named entry.
    recTerceiroOutras = 9
};
enum TVizeServicoPrestado : int {
    spTelefonia = 0,
    spComunicacaoDados = 1,
    spTVAssinatura = 2,
    spAcessoInternet = 3,
    spMultimidia = 4,
    // As above there is a gap, here between 4 and 9, which is why the numbers are written out.
    spOutros = 9
};

class TRegistroD101 {
public:
    // Zero is the starting value, so an amount never filled cannot be told from one that is really
    // zero. The same goes for the other numeric fields of this block.
    double VL_FCP_UF_DEST = 0, VL_ICMS_UF_DEST = 0, VL_ICMS_UF_REM = 0;
};
class TRegistroD120 {
public:
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;
};
class TRegistroD110 {
public:
    // A number here, while the item number of D510 is text; code shared by both has to convert.
    int NUM_ITEM = 0;
    QString COD_ITEM;
    double VL_SERV = 0, VL_OUT = 0;
    // The places belong to one item, not to the document: D120 hangs under D110 and not under
    // D100.
    TRegistroList<TRegistroD120> RegistroD120;
};
class TRegistroD130 {
public:
    QString COD_PART_CONSG, COD_PART_RED;
    // The text fields are split around this one to keep the layout order; grouping them by type
    // would lose it.
    TVizeTipoFreteRedespacho IND_FRT_RED = frSemRedespacho;
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
    double VL_LIQ_FRT = 0, VL_SEC_CAT = 0, VL_DESP = 0, VL_PEDG = 0, VL_OUT = 0, VL_FRT = 0;
    QString UF_ID;
};
class TRegistroD140 {
public:
    QString COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST;
    TVizeTipoVeiculo IND_VEIC = tvEmbarcacao;
    QString VEIC_ID;
    TVizeTipoNavegacao IND_NAV = tnInterior;
    QString VIAGEM;
    double VL_FRT_LIQ = 0, VL_DESP_PORT = 0, VL_DESP_CAR_DESC = 0, VL_OUT = 0, VL_FRT_BRT = 0, VL_FRT_MM = 0;
};
class TRegistroD150 {
public:
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM;
    TVizeTipoTarifa IND_TFA = tipExp;
    double VL_PESO_TX = 0, VL_TX_TERR = 0, VL_TX_RED = 0, VL_OUT = 0, VL_TX_ADV = 0;
};
class TRegistroD161 {
public:
    TVizeTipoTransporte IND_CARGA = ttRodoviario;
    QString CNPJ_CPF_COL, IE_COL, COD_MUN_COL, CNPJ_CPF_ENTG, IE_ENTG, COD_MUN_ENTG;
};
class TRegistroD162 {
public:
    QString COD_MOD, SER, NUM_DOC;
    // A default QDate is invalid until it is set, so code that formats a date must expect that
    // case.
    QDate DT_DOC;
    double VL_DOC = 0, VL_MERC = 0;
    int QTD_VOL = 0;
    double PESO_BRT = 0, PESO_LIQ = 0;
};
class TRegistroD160 {
public:
    QString DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
    // Two independent lists under one dispatch: neither D161 nor D162 contains the other.
    TRegistroList<TRegistroD161> RegistroD161;
    TRegistroList<TRegistroD162> RegistroD162;
};
class TRegistroD170 {
public:
    QString COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM;
    TVizeNaturezaFrete IND_NAT_FRT = nfNegociavel;
    double VL_LIQ_FRT = 0, VL_GRIS = 0, VL_PDG = 0, VL_OUT = 0, VL_FRT = 0;
    QString VEIC_ID, UF_ID;
};
class TRegistroD180 {
public:
    QString NUM_SEQ;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString CNPJ_CPF_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM, COD_MUN_DEST,
        COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    double VL_DOC = 0;
};
class TRegistroD190 {
public:
    QString CST_ICMS;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_RED_BC = 0;
    QString COD_OBS;
    // Read access to the cleaned code. Since this is a function, &TRegistroD190::CFOP does not
    // name a data member, as it does in the classes here with a public CFOP, and a layout has to
    // call it instead.
    const QString& CFOP() const { return FCFOP; }
    // Keeps only the code: blanks and the punctuation of a typed CFOP go.
    void SetCFOP(const QString& Value);

private:
    // Private so that SetCFOP is the only way in; a typed 5.353 is kept as 5353.
    QString FCFOP;
};
// Takes all its fields from TAjusteObsC and adds none. It is still a type of its own, so its lists
// cannot be mixed with those of D737, which has the same base.
class TRegistroD197 : public TAjusteObsC {};
class TRegistroD195 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroD197> RegistroD197;
};
class TRegistroD100 {
public:
    // A new document starts as an entry, of own issue and in regular status. These are real values
    // and not markers for missing data, so an exit has to be set explicitly.
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC, CHV_CTE;
    QDate DT_DOC, DT_A_P;
    QString TP_CT_e, CHV_CTE_REF;
    double VL_DOC = 0, VL_DESC = 0;
    TVizeIndFrt IND_FRT = tfPorContaEmitente;
    double VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_NT = 0;
    QString COD_INF, COD_CTA, COD_MUN_ORIG, COD_MUN_DEST;
    // The lists from here on are siblings. Some have a further level: D110 holds D120, D160 holds
    // D161 and D162, and D195 holds D197.
    TRegistroList<TRegistroD101> RegistroD101;
    TRegistroList<TRegistroD110> RegistroD110;
    TRegistroList<TRegistroD130> RegistroD130;
    TRegistroList<TRegistroD140> RegistroD140;
    TRegistroList<TRegistroD150> RegistroD150;
    TRegistroList<TRegistroD160> RegistroD160;
    TRegistroList<TRegistroD170> RegistroD170;
    TRegistroList<TRegistroD180> RegistroD180;
    TRegistroList<TRegistroD190> RegistroD190;
    TRegistroList<TRegistroD195> RegistroD195;
};

// Passenger transport.
class TRegistroD301 {
public:
    QString NUM_DOC_CANC;
};
class TRegistroD310 {
public:
    QString COD_MUN_ORIG;
    double VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0;
};
class TRegistroD300 {
public:
    // The tax codes and the rate sit in the record itself, so one D300 stands for a range of
    // tickets with a single combination of them. Tickets at another rate need another record.
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
    double ALIQ_ICMS = 0;
    QDate DT_DOC;
    double VL_OPR = 0, VL_DESC = 0, VL_SERV = 0, VL_SEG = 0, VL_OUT_DESP = 0, VL_BC_ICMS = 0, VL_ICMS = 0,
           VL_RED_BC = 0;
    QString COD_OBS, COD_CTA;
    TRegistroList<TRegistroD301> RegistroD301;
    // Splits the amounts of the range by municipality of origin.
    TRegistroList<TRegistroD310> RegistroD310;
};
class TRegistroD360 {
public:
    double VL_PIS = 0, VL_COFINS = 0;
};
class TRegistroD370 {
public:
    QString COD_MUN_ORIG;
    double VL_SERV = 0;
    int QTD_BILH = 0;
    double VL_BC_ICMS = 0, VL_ICMS = 0;
};
class TRegistroD365 {
public:
    QString COD_TOT_PAR;
    double VLR_ACUM_TOT = 0;
    QString NR_TOT, DESCR_NR_TOT;
    // The deepest branch of the block: D350 holds D355, which holds D365, which holds D370.
    TRegistroList<TRegistroD370> RegistroD370;
};
class TRegistroD390 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ISSQN = 0, ALIQ_ISSQN = 0, VL_ISSQN = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0;
    QString COD_OBS;
};
class TRegistroD355 {
public:
    QDate DT_DOC;
    // Counters are whole numbers, while the accumulated totals next to them are floating point.
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    double GT_FIN = 0, VL_BRT = 0;
    TRegistroList<TRegistroD360> RegistroD360;
    TRegistroList<TRegistroD365> RegistroD365;
    TRegistroList<TRegistroD390> RegistroD390;
};
class TRegistroD350 {
public:
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroList<TRegistroD355> RegistroD355;
};
class TRegistroD411 {
public:
    QString NUM_DOC_CANC;
};
class TRegistroD410 {
public:
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_DESC = 0, VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0;
    // The cancelled numbers hang under the range they fall in, not under D400.
    TRegistroList<TRegistroD411> RegistroD411;
};
class TRegistroD420 {
public:
    // Has the same four fields as D310 but sits beside D410 under D400, so it covers the whole
    // summary and not one range.
    QString COD_MUN_ORIG;
    double VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0;
};
class TRegistroD400 {
public:
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC;
    QDate DT_DOC;
    double VL_DOC = 0, VL_DESC = 0, VL_SERV = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
    TRegistroList<TRegistroD410> RegistroD410;
    TRegistroList<TRegistroD420> RegistroD420;
};

// Communication and telecommunication.
class TRegistroD510 {
public:
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    QString CST_ICMS, CFOP;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_UF = 0, VL_ICMS_UF = 0;
    // Starts at recServicoPrestado, code 0, which is a valid kind of revenue; an indicator left
    // unset therefore reads as that kind.
    TVizeIndReceita IND_REC = recServicoPrestado;
    QString COD_PART;
    double VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
};
class TRegistroD530 {
public:
    TVizeServicoPrestado IND_SERV = spTelefonia;
    QDate DT_INI_SERV, DT_FIN_SERV;
    QString PER_FISCAL, COD_AREA, TERMINAL;
};
class TRegistroD590 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_UF = 0, VL_ICMS_UF = 0,
           VL_RED_BC = 0;
    QString COD_OBS;
};
class TRegistroD500 {
public:
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC;
    QDate DT_DOC, DT_A_P;
    double VL_DOC = 0, VL_DESC = 0, VL_SERV = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    QString COD_CTA;
    // Unlike the other indicators of this record, it starts at a value that means none, so the
    // field stays empty until a subscriber type is chosen.
    TVizeTpAssinante TP_ASSINANTE = assNenhum;
    TRegistroList<TRegistroD510> RegistroD510;
    TRegistroList<TRegistroD530> RegistroD530;
    TRegistroList<TRegistroD590> RegistroD590;
};
// D600 and its children carry no fields: their lines are the register code alone.
class TRegistroD610 {};
class TRegistroD690 {};
class TRegistroD600 {
public:
    // With no fields to fill, the number of elements in these lists is all that they carry.
    TRegistroList<TRegistroD610> RegistroD610;
    TRegistroList<TRegistroD690> RegistroD690;
};
class TRegistroD697 {
public:
    QString UF;
    double VL_BC_ICMS = 0, VL_ICMS = 0;
};
class TRegistroD696 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_UF = 0, VL_ICMS_UF = 0,
           VL_RED_BC = 0;
    QString COD_OBS;
    // State amounts below each total, with D695 over D696 over D697.
    TRegistroList<TRegistroD697> RegistroD697;
};
class TRegistroD695 {
public:
    QString COD_MOD, SER;
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString NOM_MEST, CHV_COD_DIG;
    TRegistroList<TRegistroD696> RegistroD696;
};
class TRegistroD731 {
public:
    double VL_FCP_OP = 0;
};
// The totals themselves come from TAnaliticoC; this class adds the child list. D760 is built the
// same way, so a change to that base reaches both.
class TRegistroD730 : public TAnaliticoC {
public:
    TRegistroList<TRegistroD731> RegistroD731;
};
class TRegistroD737 : public TAjusteObsC {};
class TRegistroD735 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroD737> RegistroD737;
};
class TRegistroD700 {
public:
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, NUM_DOC;
    QDate DT_DOC, DT_E_S;
    double VL_DOC = 0, VL_DESC = 0, VL_SERV = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    QString CHV_DOCe;
    // Starts as not defined, while the billing type after it starts as normal billing: an unset
    // purpose can be noticed, an unset billing type cannot.
    TVizeFinEmissaoFaturaEletronica FIN_DOCe = ffcNaoDefinida;
    TVizeTipoFaturamentoDocumentoEletronico TIP_FAT = tfdeFaturamentoNormal;
    QString COD_MOD_DOC_REF, CHV_DOCe_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF, COD_MUN_DEST;
    double DED = 0;
    TRegistroList<TRegistroD730> RegistroD730;
    TRegistroList<TRegistroD735> RegistroD735;
};
class TRegistroD761 {
public:
    double VL_FCP_OP = 0;
};
class TRegistroD760 : public TAnaliticoC {
public:
    TRegistroList<TRegistroD761> RegistroD761;
};
class TRegistroD750 {
public:
    QString COD_MOD, SER;
    QDate DT_DOC;
    double QTD_CONS = 0;
    // Starts as prepaid, so a summary of any other form of payment has to say so.
    TVizeIndicadorFormaPagto IND_PREPAGO = fpgPrePago;
    double VL_DOC = 0, VL_SERV = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DESC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0, VL_PIS = 0, VL_COFINS = 0, DED = 0;
    TRegistroList<TRegistroD760> RegistroD760;
};

class TRegistroD001 : public TOpenBlocos {
public:
    // IND_MOV belongs to the base class, so it is assigned in the body and not in an initializer
    // list. The block starts as having no data, and filling the lists below does not change that:
    // whoever adds records must also set the indicator.
    TRegistroD001() { IND_MOV = imSemDados; }
    TRegistroList<TRegistroD100> RegistroD100;
    TRegistroList<TRegistroD300> RegistroD300;
    TRegistroList<TRegistroD350> RegistroD350;
    TRegistroList<TRegistroD400> RegistroD400;
    TRegistroList<TRegistroD500> RegistroD500;
    TRegistroList<TRegistroD600> RegistroD600;
    TRegistroList<TRegistroD695> RegistroD695;
    TRegistroList<TRegistroD700> RegistroD700;
    TRegistroList<TRegistroD750> RegistroD750;
};

} // namespace qelt::sped
