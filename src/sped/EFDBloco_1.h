/*
 * Defines the in-memory records of block 1 as plain classes with public fields and starting
 * values. Nesting is expressed by TRegistroList members: a parent holds its children, and
 * TRegistro1001 at the end is the root that holds the top-level lists. Nothing here checks or
 * computes a value. The layouts built for block 1 point at these fields by member pointer, and
 * they, not the declaration order, decide which column each field lands in. Children are declared
 * before their parents because the lists name them.
 */
#pragma once
#include "sped/CamposApuracao.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"

namespace qelt::sped {

// Registers of block 1 (other information), fields in layout order.

class TRegistro1010 {
public:
    // Plain text flags that start out empty. The three GIAF flags and the last one are tied to
    // later layout versions, so setting them has no effect on a file of an earlier version.
    QString IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM, IND_AER, IND_GIAF1,
        IND_GIAF3, IND_GIAF4, IND_REST_RESSARC_COMPL_ICMS;
};

// Third level of the 1100 tree: 1100 holds 1105, which holds 1110.
class TRegistro1110 {
public:
    QString COD_PART, COD_MOD, SER, NUM_DOC;
    QDate DT_DOC;
    QString CHV_NFE, NR_MEMO;
    // A quantity, written with three decimals, unlike the amounts in the other registers.
    double QTD = 0;
    QString UNID;
};

class TRegistro1105 {
public:
    QString COD_MOD, SERIE, NUM_DOC, CHV_NFE;
    QDate DT_DOC;
    QString COD_ITEM;
    TRegistroList<TRegistro1110> Registro1110;
};

class TRegistro1100 {
public:
    // The enum fields start at a real code and not at an unset state, so a caller who forgets one
    // still gets a filled column in the file.
    TVizeTipoDocto IND_DOC = docDeclaracaoExportacao;
    QString NRO_DE;
    QDate DT_DE;
    TVizeExportacao NAT_EXP = exDireta;
    QString NRO_RE;
    QDate DT_RE;
    QString CHC_EMB;
    QDate DT_CHC, DT_AVB;
    // The numeric value of this enum is used as an index into a table of codes when the line is
    // written, so the enum order and that table must change together.
    TVizeConhecEmbarque TP_CHC = ceAWB;
    QString PAIS;
    TRegistroList<TRegistro1105> Registro1105;
};

class TRegistro1210 {
public:
    QString TIPO_UTIL, NR_DOC;
    double VL_CRED_UTIL = 0;
    // The member ends in a small e, but the layout names the column CHV_DOCE.
    QString CHV_DOCe;
};

class TRegistro1200 {
public:
    QString COD_AJ_APUR;
    // The closing balance SLD_CRED_FIM is not derived from the other four; the caller supplies all
    // five figures.
    double SLD_CRED = 0, CRED_APR = 0, CRED_RECEB = 0, CRED_UTIL = 0, SLD_CRED_FIM = 0;
    TRegistroList<TRegistro1210> Registro1210;
};

class TRegistro1255 {
public:
    QString COD_MOT_REST_COMPL;
    double VL_CREDITO_ICMS_OP_MOT = 0, VL_ICMS_ST_REST_MOT = 0, VL_FCP_ST_REST_MOT = 0,
           VL_ICMS_ST_COMPL_MOT = 0, VL_FCP_ST_COMPL_MOT = 0;
};

class TRegistro1250 {
public:
    double VL_CREDITO_ICMS_OP = 0, VL_ICMS_ST_REST = 0, VL_FCP_ST_REST = 0, VL_ICMS_ST_COMPL = 0,
           VL_FCP_ST_COMPL = 0;
    TRegistroList<TRegistro1255> Registro1255;
};

class TRegistro1320 {
public:
    QString NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
    double VAL_FECHA = 0, VAL_ABERT = 0, VOL_AFERI = 0, VOL_VENDAS = 0;
};

class TRegistro1310 {
public:
    QString NUM_TANQUE;
    // Stock and volume figures, written with three decimals. They are not summed up into the 1300
    // above, which carries its own set of the same fields.
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0, VAL_AJ_PERDA = 0,
           VAL_AJ_GANHO = 0, FECH_FISICO = 0;
    TRegistroList<TRegistro1320> Registro1320;
};

class TRegistro1300 {
public:
    QString COD_ITEM;
    QDate DT_FECH;
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0, VAL_AJ_PERDA = 0,
           VAL_AJ_GANHO = 0, FECH_FISICO = 0;
    TRegistroList<TRegistro1310> Registro1310;
};

class TRegistro1360 {
public:
    QString NUM_LACRE;
    QDate DT_APLICACAO;
};

class TRegistro1370 {
public:
    QString NUM_BICO, COD_ITEM, NUM_TANQUE;
};

class TRegistro1350 {
public:
    QString SERIE, FABRICANTE, MODELO;
    TVizeMedicao TIPO_MEDICAO = medAnalogico;
    // Two sibling lists under one device; the walk lists 1360 ahead of 1370.
    TRegistroList<TRegistro1360> Registro1360;
    TRegistroList<TRegistro1370> Registro1370;
};

class TRegistro1391 {
public:
    QDate DT_REGISTRO;
    double QTD_MOID = 0, ESTQ_INI = 0, QTD_PRODUZ = 0, ENT_ANID_HID = 0, OUTR_ENTR = 0, PERDA = 0, CONS = 0,
           SAI_ANI_HID = 0, SAIDAS = 0, ESTQ_FIN = 0, ESTQ_INI_MEL = 0, PROD_DIA_MEL = 0, UTIL_MEL = 0,
           PROD_ALC_MEL = 0;
    QString OBS, COD_ITEM;
    // Exists in the line from the same layout version as COD_ITEM and QTD_RESIDUO; the three
    // quantities that follow QTD_RESIDUO come in with a later one.
    int TP_RESIDUO = 0;
    double QTD_RESIDUO = 0, QTD_RESIDUO_DDG = 0, QTD_RESIDUO_WDG = 0, QTD_RESIDUO_CANA = 0;
};

class TRegistro1390 {
public:
    QString COD_PROD;
    TRegistroList<TRegistro1391> Registro1391;
};

class TRegistro1400 {
public:
    // COD_ITEM has no column of its own: it is the fallback written in the COD_ITEM_IPM column
    // when COD_ITEM_IPM is blank.
    QString COD_ITEM_IPM, COD_ITEM, MUN;
    double VALOR = 0;
};

class TRegistro1510 {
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

class TRegistro1500 {
public:
    QString IND_OPER, IND_EMIT, COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, SUB;
    TVizeClasseConsumo COD_CONS = ccComercial;
    QString NUM_DOC;
    QDate DT_DOC, DT_E_S;
    double VL_DOC = 0, VL_DESC = 0, VL_FORN = 0, VL_SERV_NT = 0, VL_TERC = 0, VL_DA = 0, VL_BC_ICMS = 0,
           VL_ICMS = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0;
    QString COD_INF;
    double VL_PIS = 0, VL_COFINS = 0;
    // The starting value of TP_LIGACAO is not bifasico or trifasico, so an untouched record is
    // written with code 1.
    TVizeTpLigacao TP_LIGACAO = tlNenhum;
    TVizeGrupoTensao COD_GRUPO_TENSAO = gtNenhum;
    TRegistroList<TRegistro1510> Registro1510;
};

class TRegistro1600 {
public:
    QString COD_PART;
    double TOT_CREDITO = 0, TOT_DEBITO = 0;
};

class TRegistro1601 {
public:
    QString COD_PART_IP, COD_PART_IT;
    double TOT_VS = 0, TOT_ISS = 0, TOT_OUTROS = 0;
};

class TRegistro1710 {
public:
    QString NUM_DOC_INI, NUM_DOC_FIN;
};

class TRegistro1700 {
public:
    TVizeDispositivo COD_DISP = cdaFormSeguranca;
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
    TRegistroList<TRegistro1710> Registro1710;
};

class TRegistro1800 {
public:
    double VL_CARGA = 0, VL_PASS = 0, VL_FAT = 0, IND_RAT = 0, VL_ICMS_ANT = 0, VL_BC_ICMS = 0,
           VL_ICMS_APUR = 0, VL_BC_ICMS_APUR = 0, VL_DIF = 0;
};

class TRegistro1922 {
public:
    QString NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};

class TRegistro1923 {
public:
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString COD_ITEM;
    double VL_AJ_ITEM = 0;
    QString CHV_DOCe;
};

// The columns come from the base class and only the two child lists are added here, which lets the
// shared LinhaAjuste helper build the layout for this type.
class TRegistro1921 : public TCamposAjuste {
public:
    TRegistroList<TRegistro1922> Registro1922;
    TRegistroList<TRegistro1923> Registro1923;
};

// Adds nothing to the base, but being a type of its own it can have its own list, layout and
// counter.
class TRegistro1925 : public TCamposInfAdicional {};

class TRegistro1926 {
public:
    QString COD_OR;
    double VL_OR = 0;
    QDate DT_VCTO;
    QString COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
};

class TRegistro1920 {
public:
    double VL_TOT_TRANSF_DEBITOS_OA = 0, VL_TOT_AJ_DEBITOS_OA = 0, VL_ESTORNOS_CRED_OA = 0,
           VL_TOT_TRANSF_CREDITOS_OA = 0, VL_TOT_AJ_CREDITOS_OA = 0, VL_ESTORNOS_DEB_OA = 0,
           VL_SLD_CREDOR_ANT_OA = 0, VL_SLD_APURADO_OA = 0, VL_TOT_DED = 0, VL_ICMS_RECOLHER_OA = 0,
           VL_SLD_CREDOR_TRANSP_OA = 0, DEB_ESP_OA = 0;
    TRegistroList<TRegistro1921> Registro1921;
    TRegistroList<TRegistro1925> Registro1925;
    TRegistroList<TRegistro1926> Registro1926;
};

class TRegistro1910 {
public:
    QDate DT_INI, DT_FIN;
    TRegistroList<TRegistro1920> Registro1920;
};

class TRegistro1900 {
public:
    QString IND_APUR_ICMS, DESCR_COMPL_OUT_APUR;
    TRegistroList<TRegistro1910> Registro1910;
};

class TRegistro1960 {
public:
    QString IND_AP;
    double G1_01 = 0, G1_02 = 0, G1_03 = 0, G1_04 = 0, G1_05 = 0, G1_06 = 0, G1_07 = 0, G1_08 = 0, G1_09 = 0,
           G1_10 = 0, G1_11 = 0;
};

class TRegistro1975 {
public:
    double ALIQ_IMP_BASE = 0, G3_10 = 0, G3_11 = 0, G3_12 = 0;
};

class TRegistro1970 {
public:
    QString IND_AP;
    // G3_T stands between G3_07 and G3_08, and the numbering goes on with G3_10 to G3_12 in the
    // child 1975.
    double G3_01 = 0, G3_02 = 0, G3_03 = 0, G3_04 = 0, G3_05 = 0, G3_06 = 0, G3_07 = 0, G3_T = 0, G3_08 = 0,
           G3_09 = 0;
    TRegistroList<TRegistro1975> Registro1975;
};

class TRegistro1980 {
public:
    QString IND_AP;
    double G4_01 = 0, G4_02 = 0, G4_03 = 0, G4_04 = 0, G4_05 = 0, G4_06 = 0, G4_07 = 0, G4_08 = 0, G4_09 = 0,
           G4_10 = 0, G4_11 = 0, G4_12 = 0;
};

class TRegistro1001 : public TOpenBlocos {
public:
    // IND_MOV belongs to the base class, so it is set in the body and not by a member initializer.
    // The value is provisional: the block writer recomputes it from the lists below.
    TRegistro1001() { IND_MOV = imSemDados; }
    // A new top-level list also needs a layout, a counter, a place in the test for data and a
    // place in the table of children, or its records will not reach the file properly.
    TRegistroList<TRegistro1010> Registro1010;
    TRegistroList<TRegistro1100> Registro1100;
    TRegistroList<TRegistro1200> Registro1200;
    TRegistroList<TRegistro1250> Registro1250;
    TRegistroList<TRegistro1300> Registro1300;
    TRegistroList<TRegistro1350> Registro1350;
    TRegistroList<TRegistro1390> Registro1390;
    TRegistroList<TRegistro1400> Registro1400;
    TRegistroList<TRegistro1500> Registro1500;
    TRegistroList<TRegistro1600> Registro1600;
    TRegistroList<TRegistro1601> Registro1601;
    TRegistroList<TRegistro1700> Registro1700;
    TRegistroList<TRegistro1800> Registro1800;
    TRegistroList<TRegistro1900> Registro1900;
    TRegistroList<TRegistro1960> Registro1960;
    TRegistroList<TRegistro1970> Registro1970;
    TRegistroList<TRegistro1980> Registro1980;
};

} // namespace qelt::sped
