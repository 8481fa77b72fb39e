/*
 * Holds the data of block E as a tree of value classes. TRegistroE001 is the root with four lists
 * (E100, E200, E300, E500), and lower registers live in lists inside their parent, so dropping a
 * parent drops what hangs below it. Registers with the same fields derive from a common TCampos
 * base, which lets one layout template serve several of them. Amounts start at zero and nothing is
 * computed or checked here; the line total in TRegistroE990 is raised while the block is written.
 */
#pragma once
#include "sped/CamposApuracao.h"
#include "sped/RegistroList.h"

namespace qelt::sped {

// Registers of block E (ICMS, ICMS-ST, DIFAL/FCP and IPI assessments), fields in layout order.

class TRegistroE112 : public TCamposProcesso {};
// The document key of this base is the member CHV_NFE, whatever label the layout gives it; E240
// and E531 share it.
class TRegistroE113 : public TCamposDocAjuste {};

// Same fields as E220 and E311; the three differ in the child lists they own.
class TRegistroE111 : public TCamposAjuste {
public:
    TRegistroList<TRegistroE112> RegistroE112;
    TRegistroList<TRegistroE113> RegistroE113;
};

class TRegistroE115 : public TCamposInfAdicional {};
class TRegistroE116 : public TCamposObrigacao {};

// A single object inside E100, not a list item, so it exists as soon as its E100 does and its
// amounts are 0 until filled.
class TRegistroE110 {
public:
    double VL_TOT_DEBITOS = 0, VL_AJ_DEBITOS = 0, VL_TOT_AJ_DEBITOS = 0, VL_ESTORNOS_CRED = 0,
           VL_TOT_CREDITOS = 0, VL_AJ_CREDITOS = 0, VL_TOT_AJ_CREDITOS = 0, VL_ESTORNOS_DEB = 0,
           VL_SLD_CREDOR_ANT = 0, VL_SLD_APURADO = 0, VL_TOT_DED = 0, VL_ICMS_RECOLHER = 0,
           VL_SLD_CREDOR_TRANSPORTAR = 0, DEB_ESP = 0;
    TRegistroList<TRegistroE111> RegistroE111;
    TRegistroList<TRegistroE115> RegistroE115;
    TRegistroList<TRegistroE116> RegistroE116;
};

class TRegistroE100 {
public:
    QDate DT_INI, DT_FIN;
    // Held by value: an E100 has exactly one E110, and the adders for E111, E115 and E116 go
    // through it without creating it.
    TRegistroE110 RegistroE110;
};

class TRegistroE230 : public TCamposProcesso {};
class TRegistroE240 : public TCamposDocAjuste {};

class TRegistroE220 : public TCamposAjuste {
public:
    TRegistroList<TRegistroE230> RegistroE230;
    TRegistroList<TRegistroE240> RegistroE240;
};

class TRegistroE250 : public TCamposObrigacao {};

// Belongs to an E200, which carries the UF and the period. The indicator starts at "no ST
// operation", so a caller with movement has to set it.
class TRegistroE210 {
public:
    TVizeMovimentoST IND_MOV_ST = mstSemOperacaoST;
    double VL_SLD_CRED_ANT_ST = 0, VL_DEVOL_ST = 0, VL_RESSARC_ST = 0, VL_OUT_CRED_ST = 0,
           VL_AJ_CREDITOS_ST = 0, VL_RETENCAO_ST = 0, VL_OUT_DEB_ST = 0, VL_AJ_DEBITOS_ST = 0,
           VL_SLD_DEV_ANT_ST = 0, VL_DEDUCOES_ST = 0, VL_ICMS_RECOL_ST = 0, VL_SLD_CRED_ST_TRANSPORTAR = 0,
           DEB_ESP_ST = 0;
    TRegistroList<TRegistroE220> RegistroE220;
    TRegistroList<TRegistroE250> RegistroE250;
};

class TRegistroE200 {
public:
    QString UF;
    QDate DT_INI, DT_FIN;
    TRegistroList<TRegistroE210> RegistroE210;
};

class TRegistroE312 : public TCamposProcesso {};

// Declares its own fields instead of using TCamposDocAjuste, because its line puts the key between
// the number and the date.
class TRegistroE313 {
public:
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC, CHV_DOCe;
    QDate DT_DOC;
    QString COD_ITEM;
    double VL_AJ_ITEM = 0;
};

class TRegistroE311 : public TCamposAjuste {
public:
    TRegistroList<TRegistroE312> RegistroE312;
    TRegistroList<TRegistroE313> RegistroE313;
};

class TRegistroE316 : public TCamposObrigacao {};

// Carries the fields of two line formats at once. VL_RECOL and VL_SLD_CRED_TRANSPORTAR serve
// periods ending up to 2016; the separate DIFAL and FCP results serve later ones. Declaration
// order here is not line order: DEB_ESP_DIFAL is declared before VL_RECOL_DIFAL but written after
// it.
class TRegistroE310 {
public:
    TVizeMovimentoDIFAL IND_MOV_DIFAL = mDifalSemOperacaoICMS;
    double VL_SLD_CRED_ANT_DIF = 0, VL_TOT_DEBITOS_DIFAL = 0, VL_OUT_DEB_DIFAL = 0, VL_TOT_CREDITOS_DIFAL = 0,
           VL_OUT_CRED_DIFAL = 0, VL_SLD_DEV_ANT_DIFAL = 0, VL_DEDUCOES_DIFAL = 0, DEB_ESP_DIFAL = 0,
           VL_RECOL_DIFAL = 0, VL_SLD_CRED_TRANSPORTAR_DIFAL = 0, VL_SLD_CRED_ANT_FCP = 0, VL_TOT_DEB_FCP = 0,
           VL_OUT_DEB_FCP = 0, VL_TOT_CRED_FCP = 0, VL_OUT_CRED_FCP = 0, VL_SLD_DEV_ANT_FCP = 0,
           VL_DEDUCOES_FCP = 0, VL_RECOL_FCP = 0, VL_SLD_CRED_TRANSPORTAR_FCP = 0, DEB_ESP_FCP = 0,
           VL_RECOL = 0, VL_SLD_CRED_TRANSPORTAR = 0;
    TRegistroList<TRegistroE311> RegistroE311;
    TRegistroList<TRegistroE316> RegistroE316;
};

class TRegistroE300 {
public:
    QString UF;
    QDate DT_INI, DT_FIN;
    TRegistroList<TRegistroE310> RegistroE310;
};

class TRegistroE510 {
public:
    QString CFOP, CST_IPI;
    double VL_CONT_IPI = 0, VL_BC_IPI = 0, VL_IPI = 0;
};

class TRegistroE531 : public TCamposDocAjuste {};

// IND_AJ and IND_DOC start at real codes, not at an "unset" value, so a forgotten assignment is
// written as a debit from a judicial process.
class TRegistroE530 {
public:
    TVizeTipoAjuste IND_AJ = ajDebito;
    double VL_AJ = 0;
    QString COD_AJ;
    TVizeOrigemDocto IND_DOC = odPorcessoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TRegistroList<TRegistroE531> RegistroE531;
};

class TRegistroE520 {
public:
    double VL_SD_ANT_IPI = 0, VL_DEB_IPI = 0, VL_CRED_IPI = 0, VL_OD_IPI = 0, VL_OC_IPI = 0, VL_SC_IPI = 0,
           VL_SD_IPI = 0;
    TRegistroList<TRegistroE530> RegistroE530;
};

class TRegistroE500 {
public:
    TVizeApuracaoIPI IND_APUR = iaMensal;
    QDate DT_INI, DT_FIN;
    TRegistroList<TRegistroE510> RegistroE510;
    TRegistroList<TRegistroE520> RegistroE520;
};

class TRegistroE001 : public TOpenBlocos {
public:
    // An empty block starts as "no data"; the writer sets the indicator again from the lists.
    TRegistroE001() { IND_MOV = imSemDados; }
    TRegistroList<TRegistroE100> RegistroE100;
    TRegistroList<TRegistroE200> RegistroE200;
    TRegistroList<TRegistroE300> RegistroE300;
    TRegistroList<TRegistroE500> RegistroE500;
};

class TRegistroE990 {
public:
    // Counts the opening and closing lines too, so it is complete once E990 is being written.
    int QTD_LIN_E = 0;
};

} // namespace qelt::sped
