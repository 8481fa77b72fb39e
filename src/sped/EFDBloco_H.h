/*
 * Holds the inventory data of block H as a tree of value classes: H001 has the H005 inventories,
 * each H005 its H010 items, and an H010 its H011, H020 and H030 details.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>

namespace qelt::sped {

// Registers of block H (inventory), fields in layout order.

class TRegistroH011 {
public:
    QString CNPJ;
};

class TRegistroH020 {
public:
    QString CST_ICMS;
    double BC_ICMS = 0, VL_ICMS = 0;
};

class TRegistroH030 {
public:
    double VL_ICMS_OP = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_FCP = 0;
};

class TRegistroH010 {
public:
    QString COD_ITEM, UNID;
    double QTD = 0, VL_UNIT = 0, VL_ITEM = 0;
    TVizeIndProp IND_PROP = piInformante;
    QString COD_PART, TXT_COMPL, COD_CTA;
    double VL_ITEM_IR = 0;
    TRegistroList<TRegistroH011> RegistroH011;
    TRegistroList<TRegistroH020> RegistroH020;
    TRegistroList<TRegistroH030> RegistroH030;
};

// Adds a lookup by item code to the plain list; it tells whether an entry exists and does not
// return it.
class TRegistroH010List : public TRegistroList<TRegistroH010> {
public:
    bool LocalizaRegistro(const QString& pCOD_ITEM) const {
        return Localiza(pCOD_ITEM, [](const TRegistroH010& r) { return r.COD_ITEM; });
    }
};

class TRegistroH005 {
public:
    QDate DT_INV;
    double VL_INV = 0;
    // The writer derives the code from the enum's numeric value, so the order of the enumerators
    // matters.
    TVizeMotInv MOT_INV = miFinalPeriodo;
    TRegistroH010List RegistroH010;
};

class TRegistroH001 : public TOpenBlocos {
public:
    // Recomputed by WriteRegistroH001 from the H005 list before the line is written.
    TRegistroH001() { IND_MOV = imSemDados; }
    TRegistroList<TRegistroH005> RegistroH005;
};

class TRegistroH990 {
public:
    int QTD_LIN_H = 0;
};

} // namespace qelt::sped
