#pragma once
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/cte/Currency.h"
#include "fiscal/cte/Lista.h"

#include <QString>

// The money side of the CT-e model: the value of the service with its components, and the
// taxes: ICMS in one of seven situation groups, the ICMS shared with the state where the
// service ends, the federal taxes, and IBS and CBS.
namespace qelt::fiscal::cte {

struct TCompCollectionItem {
    QString xNome;
    Currency vComp;
};
using TCompCollection = TListaCTe<TCompCollectionItem, "TCompCollection">;

struct TVPrest {
    Currency vTPrest;
    Currency vRec;
    TCompCollection Comp;
};

struct TCST00 {
    TpcnCSTIcms CST{};
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
};

struct TCST20 {
    TpcnCSTIcms CST{};
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    double vICMSDeson = 0.0;
    QString cBenef;
};

struct TCST45 {
    TpcnCSTIcms CST{};
    double vICMSDeson = 0.0;
    QString cBenef;
};

struct TCST60 {
    TpcnCSTIcms CST{};
    Currency vBCSTRet;
    Currency vICMSSTRet;
    Currency pICMSSTRet;
    Currency vCred;
    double vICMSDeson = 0.0;
    QString cBenef;
};

struct TCST90 {
    TpcnCSTIcms CST{};
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    Currency vCred;
    double vICMSDeson = 0.0;
    QString cBenef;
};

struct TICMSOutraUF {
    TpcnCSTIcms CST{};
    Currency pRedBCOutraUF;
    Currency vBCOutraUF;
    Currency pICMSOutraUF;
    Currency vICMSOutraUF;
    double vICMSDeson = 0.0;
    QString cBenef;
};

struct TICMSSN {
    TpcnCSTIcms CST{};
    int indSN = 0;
};

// SituTrib says which group holds the data: cst00 ICMS00, cst20 ICMS20, cst40/cst41/cst51
// ICMS45, cst60 ICMS60, cst90 ICMS90, cstICMSOutraUF ICMSOutraUF, cstICMSSN ICMSSN.
struct TICMS {
    TpcnCSTIcms SituTrib{};
    TCST00 ICMS00;
    TCST20 ICMS20;
    TCST45 ICMS45;
    TCST60 ICMS60;
    TCST90 ICMS90;
    TICMSOutraUF ICMSOutraUF;
    TICMSSN ICMSSN;
};

struct TICMSUFFim {
    Currency vBCUFFim;
    Currency pFCPUFFim;
    Currency pICMSUFFim;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFFim;
    Currency vICMSUFFim;
    Currency vICMSUFIni;
};

struct TinfTribFed {
    Currency vPIS;
    Currency vCOFINS;
    Currency vIR;
    Currency vINSS;
    Currency vCSLL;
};

struct TgDif {
    double pDif = 0.0;
    double vDif = 0.0;
};

struct TgDevTrib {
    double vDevTrib = 0.0;
};

struct TgRed {
    double pRedAliq = 0.0;
    double pAliqEfet = 0.0;
};

struct TgDeson {
    int CST = 0;
    int cClassTrib = 0;
    double vBC = 0.0;
    double pAliq = 0.0;
    double vDeson = 0.0;
};

struct TgIBSValores {
    double pIBS = 0.0;
    double vTribOp = 0.0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    TgDeson gDeson;
    double vIBS = 0.0;
};

struct TgCBSValores {
    double pCBS = 0.0;
    double vTribOp = 0.0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    TgDeson gDeson;
    double vCBS = 0.0;
};

struct TgIBSCBSCredPres {
    int cCredPres = 0;
    double pCredPres = 0.0;
    double vCredPres = 0.0;
    double vCredPresCondSus = 0.0;
};

struct TgIBSCBS {
    double vBC = 0.0;
    TgIBSValores gIBSUF;
    TgIBSValores gIBSMun;
    TgCBSValores gCBS;
    TgIBSCBSCredPres gIBSCredPres;
    TgIBSCBSCredPres gCBSCredPres;
};

struct TIBSCBS {
    int CST = 0;
    int cClassTrib = 0;
    TgIBSCBS gIBSCBS;
};

struct TImp {
    TICMS ICMS;
    Currency vTotTrib;
    QString infAdFisco;
    TICMSUFFim ICMSUFFim;
    TinfTribFed infTribFed;
    TIBSCBS IBSCBS;
    double vTotDFe = 0.0;
};

} // namespace qelt::fiscal::cte
