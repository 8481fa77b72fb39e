/*
 * Holds block K in memory as a tree of plain records, with no checks or output of its own.
 * TRegistroK001 is the root: it has one K010 and a list of K100 periods, and each K100 owns the
 * lists of stock, order and production registers, some with a further level of children. TBloco_K
 * hands out the records to be filled, then checks them and turns them into lines. Quantities start
 * at zero and dates start null, and a field left alone reaches the checks in that state.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"

#include <QDate>

namespace qelt::sped {

// Registers of block K (production and stock control), fields in layout order.

enum TVizeIndTipoLeiaute : int { itlSimplificado, itlCompleto, itlRestritoSaldoEstoque };
// Carried by K200 and K280; in K200 the two values other than estPropInformantePoder make COD_PART
// mandatory.
enum TVizeIndEstoque : int { estPropInformantePoder, estPropInformanteTerceiros, estPropTerceirosInformante };

class TRegistroK010 {
public:
    // Starts as simplified, so from vlVersao117 on the full block is written only if the caller
    // sets itlCompleto.
    TVizeIndTipoLeiaute IND_TIPO_LEIAUTE = itlSimplificado;
};
class TRegistroK200 {
public:
    QDate DT_EST;
    QString COD_ITEM;
    double QTD = 0;
    TVizeIndEstoque IND_EST = estPropInformantePoder;
    QString COD_PART;
};
class TRegistroK215 {
public:
    QString COD_ITEM_DES;
    double QTD_DES = 0;
};
class TRegistroK210 {
public:
    QDate DT_INI_OS, DT_FIN_OS;
    QString COD_DOC_OS, COD_ITEM_ORI;
    double QTD_ORI = 0;
    TRegistroList<TRegistroK215> RegistroK215;
};
class TRegistroK220 {
public:
    QDate DT_MOV;
    QString COD_ITEM_ORI, COD_ITEM_DEST;
    // QTD goes out in the column named QTD_ORI.
    double QTD = 0, QTD_DEST = 0;
};
class TRegistroK235 {
public:
    QDate DT_SAIDA;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
};
class TRegistroK230 {
public:
    QDate DT_INI_OP, DT_FIN_OP;
    QString COD_DOC_OP, COD_ITEM;
    double QTD_ENC = 0;
    TRegistroList<TRegistroK235> RegistroK235;
};
class TRegistroK255 {
public:
    QDate DT_CONS;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
};
class TRegistroK250 {
public:
    QDate DT_PROD;
    QString COD_ITEM;
    double QTD = 0;
    TRegistroList<TRegistroK255> RegistroK255;
};
class TRegistroK265 {
public:
    QString COD_ITEM;
    double QTD_CONS = 0, QTD_RET = 0;
};
class TRegistroK260 {
public:
    QString COD_OP_OS, COD_ITEM;
    QDate DT_SAIDA;
    double QTD_SAIDA = 0;
    QDate DT_RET;
    double QTD_RET = 0;
    TRegistroList<TRegistroK265> RegistroK265;
};
class TRegistroK275 {
public:
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString COD_INS_SUBST;
};
class TRegistroK270 {
public:
    QDate DT_INI_AP, DT_FIN_AP;
    QString COD_OP_OS, COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString ORIGEM;
    TRegistroList<TRegistroK275> RegistroK275;
};
class TRegistroK280 {
public:
    QDate DT_EST;
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TVizeIndEstoque IND_EST = estPropInformantePoder;
    QString COD_PART;
};
// An item and its quantity (K291, K292, K301, K302).
class TItemQtdK {
public:
    QString COD_ITEM;
    double QTD = 0;
};
// K291, K292, K301 and K302 are separate types, not aliases, because rules are selected by type
// and TCondicaoK may hold each type only once.
class TRegistroK291 : public TItemQtdK {};
class TRegistroK292 : public TItemQtdK {};
class TRegistroK290 {
public:
    QDate DT_INI_OP, DT_FIN_OP;
    QString COD_DOC_OP;
    TRegistroList<TRegistroK291> RegistroK291;
    TRegistroList<TRegistroK292> RegistroK292;
};
class TRegistroK301 : public TItemQtdK {};
class TRegistroK302 : public TItemQtdK {};
class TRegistroK300 {
public:
    QDate DT_PROD;
    TRegistroList<TRegistroK301> RegistroK301;
    TRegistroList<TRegistroK302> RegistroK302;
};
class TRegistroK100 {
public:
    QDate DT_INI, DT_FIN;
    TRegistroList<TRegistroK200> RegistroK200;
    TRegistroList<TRegistroK210> RegistroK210;
    TRegistroList<TRegistroK220> RegistroK220;
    TRegistroList<TRegistroK230> RegistroK230;
    TRegistroList<TRegistroK250> RegistroK250;
    TRegistroList<TRegistroK260> RegistroK260;
    TRegistroList<TRegistroK270> RegistroK270;
    TRegistroList<TRegistroK280> RegistroK280;
    TRegistroList<TRegistroK290> RegistroK290;
    TRegistroList<TRegistroK300> RegistroK300;
};

class TRegistroK001 : public TOpenBlocos {
public:
    // Only a starting value: WriteRegistroK001 recomputes it from the K100 list.
    TRegistroK001() { IND_MOV = imSemDados; }
    TRegistroK010 RegistroK010;
    TRegistroList<TRegistroK100> RegistroK100;
};

class TRegistroK990 {
public:
    // Running total of the lines written; it returns to zero when CriaRegistros replaces the
    // object.
    int QTD_LIN_K = 0;
};

} // namespace qelt::sped
