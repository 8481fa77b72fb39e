/*
 * Holds the data of block G as a tree of value classes, each declared before the parent whose list
 * contains it. G001 has the G110 periods, a G110 its G125 movements, a G125 both G126 and G130
 * entries, and a G130 its G140 items. Nothing is checked here; the layout tables of the block
 * writer pick the fields that go out in a given version.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>

namespace qelt::sped {

// Registers of block G (ICMS credit on fixed assets), fields in layout order.

class TRegistroG126 {
public:
    QDate DT_INI, DT_FIN;
    int NUM_PARC = 0;
    double VL_PARC_PASS = 0, VL_TRIB_OC = 0, VL_TOTAL = 0, IND_PER_SAI = 0, VL_PARC_APROP = 0;
};
class TRegistroG140 {
public:
    QString NUM_ITEM, COD_ITEM;
    double QTDE = 0;
    QString UNID;
    double VL_ICMS_OP_APLICADO = 0, VL_ICMS_ST_APLICADO = 0, VL_ICMS_FRT_APLICADO = 0,
           VL_ICMS_DIF_APLICADO = 0;
};
class TRegistroG130 {
public:
    TVizeIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
    QDate DT_DOC;
    QString NUM_DA;
    TRegistroList<TRegistroG140> RegistroG140;
};
class TRegistroG125 {
public:
    QString COD_IND_BEM;
    QDate DT_MOV;
    TVizeMovimentoBens TIPO_MOV = mbcSI;
    double VL_IMOB_ICMS_OP = 0, VL_IMOB_ICMS_ST = 0, VL_IMOB_ICMS_FRT = 0, VL_IMOB_ICMS_DIF = 0;
    int NUM_PARC = 0;
    // In G125, VL_PARC_APROP goes out for layout vlVersao102 only; later layouts carry it in the
    // G126 children.
    double VL_PARC_PASS = 0, VL_PARC_APROP = 0;
    TRegistroList<TRegistroG130> RegistroG130;
    TRegistroList<TRegistroG126> RegistroG126;
};
class TRegistroG110 {
public:
    QDate DT_INI, DT_FIN;
    // Written, like SALDO_FN_ICMS, for layout vlVersao102 only.
    QString MODO_CIAP;
    double SALDO_IN_ICMS = 0, SALDO_FN_ICMS = 0, SOM_PARC = 0, VL_TRIB_EXP = 0, VL_TOTAL = 0, IND_PER_SAI = 0,
           ICMS_APROP = 0, SOM_ICMS_OC = 0;
    TRegistroList<TRegistroG125> RegistroG125;
};

class TRegistroG001 : public TOpenBlocos {
public:
    // Just a starting value: WriteRegistroG001 sets IND_MOV again from the G110 list.
    TRegistroG001() { IND_MOV = imSemDados; }
    TRegistroList<TRegistroG110> RegistroG110;
};

class TRegistroG990 {
public:
    int QTD_LIN_G = 0;
};

} // namespace qelt::sped
