/*
 * Describes the goods documents of block C as a tree of plain data that the caller fills and
 * TBloco_C writes. TRegistroC001 is the root; below it a TRegistroC100 holds one document, with
 * its items in C170 and its totals in C190, and these hold further lists. The registers check
 * nothing themselves: rules about direction, state, profile and layout version are applied by the
 * writer as it goes through the tree.
 */
#pragma once
#include "sped/EFDBloco_C_Consumidor.h"
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"

#include <QDate>
#include <QVariant>

namespace qelt::sped {

// Registers of block C (goods documents), fields in layout order. Amounts and rates are
// doubles; a variant left null writes an empty field.

class TRegistroC101 {
public:
    double VL_FCP_UF_DEST = 0, VL_ICMS_UF_DEST = 0, VL_ICMS_UF_REM = 0;
};

// WriteFilhosC100 tests the UF of all C105 of a document before it writes the first of them.
class TRegistroC105 {
public:
    TVizeIndTipoOperacaoST OPER = toCombustiveisLubrificantes;
    QString UF;
};

// The only list below C110 with event hooks: a handler can add lines before, after and during its
// writing.
class TRegistroC111 {
public:
    QString NUM_PROC;
    TVizeOrigemProcesso IND_PROC = opSefaz;
};

class TRegistroC112 {
public:
    TVizeDoctoArrecada COD_DA = daEstadualArrecadacao;
    QString UF, NUM_DA, COD_AUT;
    double VL_DA = 0;
    QDate DT_VCTO, DT_PGTO;
};

class TRegistroC113 {
public:
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString CHV_DOCe;
};

class TRegistroC114 {
public:
    QString COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    QDate DT_DOC;
};

class TRegistroC115 {
public:
    TVizeTipoTransporte IND_CARGA = ttRodoviario;
    QString CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
};

class TRegistroC116 {
public:
    QString COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    QDate DT_DOC;
};

// Its six lists are written below each C110 in the order they stand here, so every complement
// keeps its own processes and referenced documents.
class TRegistroC110 {
public:
    QString COD_INF, TXT_COMPL;
    TRegistroList<TRegistroC111> RegistroC111;
    TRegistroList<TRegistroC112> RegistroC112;
    TRegistroList<TRegistroC113> RegistroC113;
    TRegistroList<TRegistroC114> RegistroC114;
    TRegistroList<TRegistroC115> RegistroC115;
    TRegistroList<TRegistroC116> RegistroC116;
};

// Meant for outgoing documents: the writer reports it when the C100 is an acquisition.
class TRegistroC130 {
public:
    double VL_SERV_NT = 0, VL_BC_ISSQN = 0, VL_ISSQN = 0, VL_BC_IRRF = 0, VL_IRRF = 0, VL_BC_PREV = 0,
           VL_PREV = 0;
};

class TRegistroC141 {
public:
    QString NUM_PARC;
    QDate DT_VCTO;
    double VL_PARC = 0;
};

class TRegistroC140 {
public:
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    TVizeTipoTitulo IND_TIT = tcDuplicata;
    QString DESC_TIT, NUM_TIT;
    // Independent of the RegistroC141 list: WriteFilhosC100 does not compare them, so a value of 3
    // with two C141 below it passes there without a message.
    int QTD_PARC = 0;
    double VL_TIT = 0;
    TRegistroList<TRegistroC141> RegistroC141;
};

// Like C165, it is reported by the writer when the document is an acquisition.
class TRegistroC160 {
public:
    QString COD_PART, VEIC_ID;
    int QTD_VOL = 0;
    double PESO_BRT = 0, PESO_LIQ = 0;
    QString UF_ID;
};

class TRegistroC165 {
public:
    QString COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
    int QTD_VOL = 0;
    double PESO_BRT = 0, PESO_LIQ = 0;
    QString NOM_MOT, CPF, UF_ID;
};

class TRegistroC171 {
public:
    QString NUM_TANQUE;
    double QTDE = 0;
};

class TRegistroC172 {
public:
    double VL_BC_ISSQN = 0, ALIQ_ISSQN = 0, VL_ISSQN = 0;
};

class TRegistroC173 {
public:
    QString LOTE_MED;
    double QTD_ITEM = 0;
    QDate DT_FAB, DT_VAL;
    TVizeTipoBaseMedicamento IND_MED = bmCalcTabeladoSugerido;
    TVizeTipoProduto TP_PROD = tpSimilar;
    double VL_TAB_MAX = 0;
};

class TRegistroC174 {
public:
    TVizeTipoArmaFogo IND_ARM = tafPermitido;
    QString NUM_ARM, DESCR_COMPL;
};

class TRegistroC175 {
public:
    TVizeIndVeicOper IND_VEIC_OPER = tovVendaPConcess;
    QString CNPJ, UF, CHASSI_VEIC;
};

class TRegistroC176 {
public:
    QString COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    QDate DT_ULT_E;
    QString COD_PART_ULT_E;
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
    QString CHAVE_NFE_ULT_E, NUM_ITEM_ULT_E;
    double VL_UNIT_BC_ICMS_ULT_E = 0, ALIQ_ICMS_ULT_E = 0, VL_UNIT_LIMITE_BC_ICMS_ULT_E = 0,
           VL_UNIT_ICMS_ULT_E = 0, ALIQ_ST_ULT_E = 0, VL_UNIT_RES = 0;
    QString COD_RESP_RET;
    // Starts at none, unlike IND_PGTO and IND_FRT of C100, which start at a real choice.
    TVizeMotivoRessarcimento COD_MOT_RES = mrNenhum;
    QString CHAVE_NFE_RET, COD_PART_NFE_RET, SER_NFE_RET, NUM_NFE_RET, ITEM_NFE_RET, COD_DA, NUM_DA;
    double VL_UNIT_RES_FCP_ST = 0;
};

// Reaches the file only when the UF of the context is PE; for other states the writer passes over
// the list without a message and without counting it.
class TRegistroC177 {
public:
    QString COD_SELO_IPI;
    double QT_SELO_IPI = 0;
    QString COD_INF_ITEM;
};

class TRegistroC178 {
public:
    QString CL_ENQ;
    double VL_UNID = 0, QUANT_PAD = 0;
};

class TRegistroC179 {
public:
    double BC_ST_ORIG_DEST = 0, ICMS_ST_REP = 0, ICMS_ST_COMPL = 0, BC_RET = 0, ICMS_RET = 0;
};

// Accepted without a message only on acquisitions outside profile C. The writer looks at the
// direction of the C100 above the item, as nothing here records it.
class TRegistroC180 {
public:
    QString COD_RESP_RET;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0, VL_UNIT_BC_ICMS_ST_CONV = 0, VL_UNIT_ICMS_ST_CONV = 0,
           VL_UNIT_FCP_ST_CONV = 0;
    QString COD_DA, NUM_DA;
};

// Falls under the same test of direction and profile as C180, reported with a message of its own.
class TRegistroC181 {
public:
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_SAIDA, SERIE_SAIDA, ECF_FAB_SAIDA, NUM_DOC_SAIDA, CHV_DFE_SAIDA;
    QDate DT_DOC_SAIDA;
    QString NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0;
    // Variants because zero and not informed differ here: a variant set to 0 holds a value, a null
    // one leaves the field empty. A double such as VL_UNIT_CONV_SAIDA starts at 0 and cannot hold
    // that difference.
    QVariant VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA,
        VL_UNIT_ICMS_OP_CONV_SAIDA, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};

// One item of the document. WriteFilhosC170 writes its eleven lists in numeric order, with C177,
// C180 and C181 subject to conditions on the state, the profile or the direction.
class TRegistroC170 {
public:
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    double QTD = 0;
    QString UNID;
    double VL_ITEM = 0, VL_DESC = 0;
    // The default states that the goods moved physically, so the caller must change it for an item
    // that did not.
    TVizeIndMovFisica IND_MOV = mfSim;
    QString CST_ICMS, CFOP, COD_NAT;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, ALIQ_ST = 0, VL_ICMS_ST = 0;
    TVizeApuracaoIPI IND_APUR = iaMensal;
    QString CST_IPI, COD_ENQ;
    double VL_BC_IPI = 0, ALIQ_IPI = 0, VL_IPI = 0;
    QString CST_PIS;
    double VL_BC_PIS = 0, ALIQ_PIS_PERC = 0, QUANT_BC_PIS = 0, ALIQ_PIS_R = 0, VL_PIS = 0;
    QString CST_COFINS;
    double VL_BC_COFINS = 0, ALIQ_COFINS_PERC = 0, QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0, VL_COFINS = 0;
    QString COD_CTA;
    double VL_ABAT_NT = 0;
    TRegistroList<TRegistroC171> RegistroC171;
    TRegistroList<TRegistroC172> RegistroC172;
    TRegistroList<TRegistroC173> RegistroC173;
    TRegistroList<TRegistroC174> RegistroC174;
    TRegistroList<TRegistroC175> RegistroC175;
    TRegistroList<TRegistroC176> RegistroC176;
    TRegistroList<TRegistroC177> RegistroC177;
    TRegistroList<TRegistroC178> RegistroC178;
    TRegistroList<TRegistroC179> RegistroC179;
    TRegistroList<TRegistroC180> RegistroC180;
    TRegistroList<TRegistroC181> RegistroC181;
};

// Hangs from the document and not from C170: the item is identified by the texts in NUM_ITEM and
// COD_ITEM, and the writer does not match them against the C170 list.
class TRegistroC185 {
public:
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    // Null leaves these fields empty, so a caller sets only those that apply to the reason in
    // COD_MOT_REST_COMPL.
    QVariant VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV, VL_UNIT_ICMS_OP_ESTOQUE_CONV,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST,
        VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};

// Also hangs from the document. The fields ending in ENTRADA identify the entry document the
// values come from, and its unit values are plain doubles that start at zero.
class TRegistroC186 {
public:
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_ENTRADA, SERIE_ENTRADA, NUM_DOC_ENTRADA, CHV_DFE_ENTRADA;
    QDate DT_DOC_ENTRADA;
    QString NUM_ITEM_ENTRADA;
    double VL_UNIT_CONV_ENTRADA = 0, VL_UNIT_ICMS_OP_CONV_ENTRADA = 0, VL_UNIT_BC_ICMS_ST_CONV_ENTRADA = 0,
           VL_UNIT_ICMS_ST_CONV_ENTRADA = 0, VL_UNIT_FCP_ST_CONV_ENTRADA = 0;
};

// Written only from layout version vlVersao112 on; in earlier ones the C190 goes out alone and
// these amounts are left out without a message.
class TRegistroC191 {
public:
    double VL_FCP_OP = 0, VL_FCP_ST = 0, VL_FCP_RET = 0;
};

class TRegistroC190 {
public:
    QString CST_ICMS, CFOP;
    double ALIQ_ICMS = 0, VL_OPR = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0,
           VL_RED_BC = 0, VL_IPI = 0;
    QString COD_OBS;
    TRegistroList<TRegistroC191> RegistroC191;
};

class TRegistroC197 {
public:
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    double VL_BC_ICMS = 0, ALIQ_ICMS = 0, VL_ICMS = 0, VL_OUTROS = 0;
};

// Each C195 keeps its own C197 list, so the adjustments follow the observation they belong to.
class TRegistroC195 {
public:
    QString COD_OBS, TXT_COMPL;
    TRegistroList<TRegistroC197> RegistroC197;
};

// Root of one document. Writing may change it: for a document that DocumentoEmBranco accepts, the
// writer clears both dates and sets IND_PGTO and IND_FRT to none. Once written it is removed from
// the list, so a pointer to it must not be used after WriteRegistroC001.
class TRegistroC100 {
public:
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    // CHV_NFE is expected when COD_MOD is 55, except for a number in the situation
    // sdDoctoNumInutilizada; otherwise the writer reports the document.
    QString SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC, DT_E_S;
    double VL_DOC = 0;
    TVizeIndPgto IND_PGTO = tpVista;
    double VL_DESC = 0, VL_ABAT_NT = 0, VL_MERC = 0;
    TVizeIndFrt IND_FRT = tfPorContaEmitente;
    double VL_FRT = 0, VL_SEG = 0, VL_OUT_DA = 0, VL_BC_ICMS = 0, VL_ICMS = 0, VL_BC_ICMS_ST = 0,
           VL_ICMS_ST = 0, VL_IPI = 0, VL_PIS = 0, VL_COFINS = 0, VL_PIS_ST = 0, VL_COFINS_ST = 0;
    // The lists stand in the order WriteFilhosC100 writes them.
    TRegistroList<TRegistroC101> RegistroC101;
    TRegistroList<TRegistroC105> RegistroC105;
    TRegistroList<TRegistroC110> RegistroC110;
    TRegistroList<TRegistroC120> RegistroC120;
    TRegistroList<TRegistroC130> RegistroC130;
    TRegistroList<TRegistroC140> RegistroC140;
    TRegistroList<TRegistroC160> RegistroC160;
    TRegistroList<TRegistroC165> RegistroC165;
    TRegistroList<TRegistroC170> RegistroC170;
    TRegistroList<TRegistroC185> RegistroC185;
    TRegistroList<TRegistroC186> RegistroC186;
    TRegistroList<TRegistroC190> RegistroC190;
    TRegistroList<TRegistroC195> RegistroC195;
};
using TRegistroC100List = TRegistroList<TRegistroC100>;

class TRegistroC001 : public TOpenBlocos {
public:
    // Only a starting value: WriteRegistroC001 sets the indicator from the lists below when it
    // opens the block.
    TRegistroC001() { IND_MOV = imSemDados; }
    // Holds just the documents not yet written: the list is emptied at the end of each batch.
    TRegistroC100List RegistroC100;
    TRegistroList<TRegistroC300> RegistroC300;
    TRegistroList<TRegistroC350> RegistroC350;
    TRegistroC400List RegistroC400;
    TRegistroList<TRegistroC495> RegistroC495;
    TRegistroList<TRegistroC500> RegistroC500;
    TRegistroList<TRegistroC600> RegistroC600;
    TRegistroList<TRegistroC700> RegistroC700;
    TRegistroList<TRegistroC800> RegistroC800;
    TRegistroList<TRegistroC860> RegistroC860;
};

} // namespace qelt::sped
