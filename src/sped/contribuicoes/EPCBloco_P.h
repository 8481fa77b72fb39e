/*
 * Holds the data of block P as plain records nested in lists, which TBloco_P walks to write the
 * block. P001 is the root with two branches: P010 leads to P100 and its P110 and P199, while P200
 * leads to P210. Amounts start at zero, texts empty and dates null until the caller sets them.
 */
#pragma once
#include "sped/RegistroList.h"
#include "sped/contribuicoes/EPCBlocos.h"

#include <QDate>
#include <QString>

namespace qelt::sped::contribuicoes {

class TRegistroP110 {
public:
    QString REG, NUM_CAMPO, COD_DET;
    double DET_VALOR = 0;
    QString INF_COMPL;
};
using TRegistroP110List = TRegistroList<TRegistroP110>;

class TRegistroP199 {
public:
    QString REG, NUM_PROC, IND_PROC;
};
using TRegistroP199List = TRegistroList<TRegistroP199>;

class TRegistroP100 {
public:
    QString REG;
    QDate DT_INI, DT_FIM;
    double VL_REC_TOT_EST = 0;
    QString COD_ATIV_ECON;
    double VL_REC_ATIV_ESTAB = 0, VL_EXC = 0, VL_BC_CONT = 0, ALIQ_CONT = 0, VL_CONT_APU = 0;
    QString COD_CTA, INFO_COMPL;
    TRegistroP110List RegistroP110;
    TRegistroP199List RegistroP199;
};
using TRegistroP100List = TRegistroList<TRegistroP100>;

class TRegistroP010 {
public:
    QString REG, CNPJ;
    TRegistroP100List RegistroP100;
};
using TRegistroP010List = TRegistroList<TRegistroP010>;

class TRegistroP210 {
public:
    QString REG, IND_AJ;
    double VL_AJ = 0;
    QString COD_AJ, NUM_DOC, DESCR_AJ;
    QDate DT_REF;
};
using TRegistroP210List = TRegistroList<TRegistroP210>;

class TRegistroP200 {
public:
    // PER_REF is text, not a QDate like the dates of P100, and is laid out as a text field.
    QString REG, PER_REF;
    double VL_TOT_CONT_APU = 0, VL_TOT_AJ_REDUC = 0, VL_TOT_AJ_ACRES = 0, VL_TOT_CONT_DEV = 0;
    QString COD_REC;
    TRegistroP210List RegistroP210;
};
using TRegistroP200List = TRegistroList<TRegistroP200>;

class TRegistroP001 : public TOpenBlocos {
public:
    // This list alone decides whether the block is marked as having data; RegistroP200 does not
    // count for that.
    TRegistroP010List RegistroP010;
    TRegistroP200List RegistroP200;
};

class TRegistroP990 {
public:
    int QTD_LIN_P = 0;
};

} // namespace qelt::sped::contribuicoes
