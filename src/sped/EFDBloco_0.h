/*
 * Models the registers of block 0 as plain data that TBloco_0 fills and writes. TRegistro0001 is
 * the root: it holds single registers by value and repeated ones as lists, and children such as
 * 0205 or 0175 hang from their own parent. The writers walk this nesting from parent to child, so
 * it also decides the order of the lines. Nothing is checked or formatted here; that happens at
 * the write.
 */
#pragma once
#include "sped/EFDBlocos.h"
#include "sped/RegistroList.h"
#include "sped/comum/Registros.h"

#include <QDate>
#include <QVariant>

namespace qelt::sped {

// Registers of block 0, fields in layout order.

class TRegistro0000 {
public:
    // Drives the layout branches of the writers: below vlVersao115 the 0220 lines have no
    // COD_BARRA, and below vlVersao116 there are no 0221 lines.
    TVizeVersaoLeiauteSPEDFiscal COD_VER = vlVersao100;
    TVizeCodFin COD_FIN = raOriginal;
    // This pair is what the 0000 line prints; the period tests in TBloco_0 use the writer's own
    // DT_INI and DT_FIN.
    QDate DT_INI;
    QDate DT_FIN;
    QString NOME;
    QString CNPJ;
    QString CPF;
    QString UF;
    QString IE;
    int COD_MUN = 0;
    QString IM;
    QString SUFRAMA;
    TVizeIndPerfil IND_PERFIL = pfPerfilA;
    // With this default, a period starting in 2020 or later brings a 0002 line, so a company of
    // another activity must set the field.
    TVizeIndAtiv IND_ATIV = atIndustrial;
};

class TRegistro0002 {
public:
    QString CLAS_ESTAB_IND;
};

class TRegistro0005 {
public:
    QString FANTASIA, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
};

class TRegistro0015 {
public:
    QString UF_ST, IE_ST;
};
using TRegistro0015List = TRegistroList<TRegistro0015>;

class TRegistro0190 {
public:
    QString UNID, DESCR;
};
class TRegistro0190List : public TRegistroList<TRegistro0190> {
public:
    // The write does not merge duplicates: two items with one UNID give two 0190 lines. Ask here
    // before adding.
    bool LocalizaRegistro(const QString& pUNID) const {
        return Localiza(pUNID, [](const TRegistro0190& r) { return r.UNID; });
    }
};

class TRegistro0205 {
public:
    QString DESCR_ANT_ITEM;
    // Dates of this former description or code, printed as given and not compared with the period
    // of the file.
    QDate DT_INI, DT_FIN;
    QString COD_ANT_ITEM;
};
using TRegistro0205List = TRegistroList<TRegistro0205>;

class TRegistro0206 {
public:
    QString COD_COMB;
};
class TRegistro0206List : public TRegistroList<TRegistro0206> {
public:
    bool LocalizaRegistro(const QString& pCOD_COMB) const {
        return Localiza(pCOD_COMB, [](const TRegistro0206& r) { return r.COD_COMB; });
    }
};

class TRegistro0210 {
public:
    QString COD_ITEM_COMP;
    // Goes out with 6 decimals and PERDA with 4, so finer digits don't reach the file.
    double QTD_COMP = 0;
    double PERDA = 0;
};
using TRegistro0210List = TRegistroList<TRegistro0210>;

class TRegistro0220 {
public:
    QString UNID_CONV;
    double FAT_CONV = 0;
    QString COD_BARRA;
};
using TRegistro0220List = TRegistroList<TRegistro0220>;

class TRegistro0221 {
public:
    QString COD_ITEM_ATOMICO;
    double QTDE_CONTIDA = 0;
};
using TRegistro0221List = TRegistroList<TRegistro0221>;

class TRegistro0200 {
public:
    QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TVizeTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    QString COD_NCM, EX_IPI, COD_GEN, COD_LST;
    QVariant ALIQ_ICMS; // null: an empty field
    QString CEST;
    TRegistro0205List Registro0205;
    TRegistro0206List Registro0206;
    TRegistro0210List Registro0210;
    TRegistro0220List Registro0220;
    TRegistro0221List Registro0221;
};
class TRegistro0200List : public TRegistroList<TRegistro0200> {
public:
    bool LocalizaRegistro(const QString& pCOD_ITEM) const {
        return Localiza(pCOD_ITEM, [](const TRegistro0200& r) { return r.COD_ITEM; });
    }
};

class TRegistro0305 {
public:
    QString COD_CCUS, FUNC;
    int VIDA_UTIL = 0;
};

class TRegistro0300 {
public:
    QString COD_IND_BEM;
    int IDENT_MERC = 0;
    QString DESCR_ITEM, COD_PRNC, COD_CTA;
    double NR_PARC = 0;
    // Held by value, so it exists for each 0300; it counts as absent, and gets no line, while
    // COD_CCUS or FUNC is empty.
    TRegistro0305 Registro0305;
};
class TRegistro0300List : public TRegistroList<TRegistro0300> {
public:
    bool LocalizaRegistro(const QString& pCOD_IND_BEM) const {
        return Localiza(pCOD_IND_BEM, [](const TRegistro0300& r) { return r.COD_IND_BEM; });
    }
};

class TRegistro0400 {
public:
    QString COD_NAT, DESCR_NAT;
};
class TRegistro0400List : public TRegistroList<TRegistro0400> {
public:
    bool LocalizaRegistro(const QString& pCOD_NAT) const {
        return Localiza(pCOD_NAT, [](const TRegistro0400& r) { return r.COD_NAT; });
    }
};

class TRegistro0450 {
public:
    QString COD_INF, TXT;
};
class TRegistro0450List : public TRegistroList<TRegistro0450> {
public:
    // The second argument also changes the result type: with a code alone the answer is whether it
    // exists, with ABuscaTxt it is a position as text.
    bool LocalizaRegistro(const QString& pCOD_INF) const {
        return Localiza(pCOD_INF, [](const TRegistro0450& r) { return r.COD_INF; });
    }
    // The 1-based position of the first item whose TXT (ABuscaTxt) or COD_INF equals
    // AValue, as text; empty when none does.
    QString LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const;
};

class TRegistro0460 {
public:
    QString COD_OBS, TXT;
};
class TRegistro0460List : public TRegistroList<TRegistro0460> {
public:
    bool LocalizaRegistro(const QString& pCOD_OBS) const {
        return Localiza(pCOD_OBS, [](const TRegistro0460& r) { return r.COD_OBS; });
    }
    // Works as in TRegistro0450List, with COD_OBS as the code.
    QString LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const;
};

class TRegistro0500 {
public:
    QDate DT_ALT;
    QString COD_NAT_CC, IND_CTA, NIVEL, COD_CTA, NOME_CTA;
};
using TRegistro0500List = TRegistroList<TRegistro0500>;

class TRegistro0600 {
public:
    QDate DT_ALT;
    QString COD_CCUS, CCUS;
};
using TRegistro0600List = TRegistroList<TRegistro0600>;

class TRegistro0001 : public TOpenBlocos {
public:
    // Until this becomes imComDados the write skips every register below, even when the lists are
    // filled.
    TRegistro0001() { IND_MOV = imSemDados; }
    // This register and 0100 are single, so a block with data writes one line of each, filled in
    // or not.
    TRegistro0005 Registro0005;
    TRegistro0015List Registro0015;
    TRegistro0100 Registro0100;
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0300List Registro0300;
    TRegistro0400List Registro0400;
    TRegistro0450List Registro0450;
    TRegistro0460List Registro0460;
    TRegistro0500List Registro0500;
    TRegistro0600List Registro0600;
};

class TRegistro0990 {
public:
    // Grows as lines are written. ZeraContadores leaves it alone; it restarts at 0 when
    // CriaRegistros makes a new object.
    int QTD_LIN_0 = 0;
};

} // namespace qelt::sped
