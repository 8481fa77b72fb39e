/*
 * Holds the data of block B as plain registers that do no checks of their own: amounts start at
 * zero, codes at a default and texts empty. The caller fills a tree rooted at TRegistroB001, where
 * documents and summaries hang directly from the root while B025, B035 and B510 hang from their
 * own parents. TBloco_B owns that tree, turns it into lines and keeps the line total in
 * TRegistroB990.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>

namespace qelt::sped {

// Registers of block B (ISS of the Distrito Federal), fields in layout order.

class TRegistroB025 {
public:
    double VL_CONT_P = 0, VL_BC_ISS_P = 0, ALIQ_ISS = 0, VL_ISS_P = 0, VL_ISNT_ISS_P = 0;
    QString COD_SERV;
};
class TRegistroB020 {
public:
    // A document left at these defaults counts as a regular acquisition of own emission, so the
    // caller has to set the codes for anything else.
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TVizeCodSit COD_SIT = sdRegular;
    QString SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC;
    QString COD_MUN_SERV;
    double VL_CONT = 0, VL_MAT_TERC = 0, VL_SUB = 0, VL_ISNT_ISS = 0, VL_DED_BC = 0, VL_BC_ISS = 0,
           VL_BC_ISS_RT = 0, VL_ISS_RT = 0, VL_ISS = 0;
    QString COD_INF_OBS;
    TRegistroList<TRegistroB025> RegistroB025;
};
// Shares the fields of B025 but stays a type of its own, so that it can have its own layout, list
// and counter.
class TRegistroB035 : public TRegistroB025 {};
class TRegistroB030 {
public:
    QString COD_MOD, SER, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    // QTD_CANC is a double like the amounts because the layout takes it through the same Num
    // helper.
    double QTD_CANC = 0, VL_CONT = 0, VL_ISNT_ISS = 0, VL_BC_ISS = 0, VL_ISS = 0;
    QString COD_INF_OBS;
    TRegistroList<TRegistroB035> RegistroB035;
};
class TRegistroB350 {
public:
    QString COD_CTD, CTA_ISS, CTA_COSIF;
    double QTD_OCOR = 0;
    QString COD_SERV;
    double VL_CONT = 0, VL_BC_ISS = 0, ALIQ_ISS = 0, VL_ISS = 0;
    QString COD_INF_OBS;
};
class TRegistroB420 {
public:
    double VL_CONT = 0, VL_BC_ISS = 0, ALIQ_ISS = 0, VL_ISNT_ISS = 0, VL_ISS = 0;
    QString COD_SERV;
};
class TRegistroB440 {
public:
    TVizeIndOper IND_OPER = tpEntradaAquisicao;
    QString COD_PART;
    double VL_CONT_RT = 0, VL_BC_ISS_RT = 0, VL_ISS_RT = 0;
};
class TRegistroB460 {
public:
    TVizeIndicadorDeducao IND_DED = tidCompensacaoISS;
    double VL_DED = 0;
    QString NUM_PROC;
    TVizeIndicadorProcesso IND_PROC = tipSefin;
    QString PROC, COD_INF_OBS;
    TVizeIndicadorObrigacao IND_OBR = tioISSProprio;
};
class TRegistroB470 {
public:
    double VL_CONT = 0, VL_MAT_TERC = 0, VL_MAT_PROP = 0, VL_SUB = 0, VL_ISNT = 0, VL_DED_BC = 0,
           VL_BC_ISS = 0, VL_BC_ISS_RT = 0, VL_ISS = 0, VL_ISS_RT = 0, VL_DED = 0, VL_ISS_REC = 0,
           VL_ISS_ST = 0, VL_ISS_REC_UNI = 0;
};
class TRegistroB510 {
public:
    QString IND_PROF, IND_ESC, IND_SOC, CPF, NOME;
};
class TRegistroB500 {
public:
    double VL_REC = 0, QTD_PROF = 0, VL_OR = 0;
    TRegistroList<TRegistroB510> RegistroB510;
};

class TRegistroB001 : public TOpenBlocos {
public:
    // Only a starting value: WriteRegistroB001 decides it again when it opens the block.
    TRegistroB001() { IND_MOV = imSemDados; }
    TRegistroList<TRegistroB020> RegistroB020;
    TRegistroList<TRegistroB030> RegistroB030;
    TRegistroList<TRegistroB350> RegistroB350;
    TRegistroList<TRegistroB420> RegistroB420;
    TRegistroList<TRegistroB440> RegistroB440;
    TRegistroList<TRegistroB460> RegistroB460;
    TRegistroList<TRegistroB470> RegistroB470;
    TRegistroList<TRegistroB500> RegistroB500;
};

class TRegistroB990 {
public:
    // Also tells whether the block is open: while it is zero, the next WriteRegistroB001 writes
    // the B001 line.
    int QTD_LIN_B = 0;
};

} // namespace qelt::sped
