#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QString>

// The consumption-tax reform groups of an item: the selective tax, IBS (state and
// municipal), CBS and single-phase taxation.
namespace qelt::fiscal::nfe {

struct TgImpSel : TGrupo<TgImpSel> {
    double vBCImpSel = 0;
    double pImpSel = 0;
    double pImpSelEspec = 0;
    QString uTrib;
    double qTrib = 0;
    double vImpSel = 0;
    bool operator==(const TgImpSel&) const = default;
};

// Selective tax.
struct Tseletivo : TGrupo<Tseletivo> {
    int CST = 0;
    int cClassTrib = 0;
    TgImpSel gImpSel;
    bool operator==(const Tseletivo&) const = default;
};

// Presumed credit.
struct TgIBSCBSCredPres : TGrupo<TgIBSCBSCredPres> {
    int cCredPres = 0;
    double pCredPres = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
    bool operator==(const TgIBSCBSCredPres&) const = default;
};

// Deferral.
struct TgDif : TGrupo<TgDif> {
    double pDif = 0;
    double vDif = 0;
    bool operator==(const TgDif&) const = default;
};

// Tax refund.
struct TgDevTrib : TGrupo<TgDevTrib> {
    double vDevTrib = 0;
    bool operator==(const TgDevTrib&) const = default;
};

// Rate reduction.
struct TgRed : TGrupo<TgRed> {
    double pRedAliq = 0;
    double pAliqEfet = 0;
    bool operator==(const TgRed&) const = default;
};

// Exemption.
struct TgDeson : TGrupo<TgDeson> {
    int CST = 0;
    int cClassTrib = 0;
    double vBC = 0;
    double pAliq = 0;
    double vDeson = 0;
    bool operator==(const TgDeson&) const = default;
};

// What each part of IBS and CBS carries beside its rate, its value and, for the CBS, its
// presumed credit.
template <class T> struct TTributoIBSCBS : TGrupo<T> {
    double vTribOp = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    TgDeson gDeson;
    bool operator==(const TTributoIBSCBS&) const = default;
};

// State IBS.
struct TgIBSUF : TTributoIBSCBS<TgIBSUF> {
    double pIBSUF = 0;
    double vIBSUF = 0;
    bool operator==(const TgIBSUF&) const = default;
};

// Municipal IBS.
struct TgIBSMun : TTributoIBSCBS<TgIBSMun> {
    double pIBSMun = 0;
    double vIBSMun = 0;
    bool operator==(const TgIBSMun&) const = default;
};

struct TgCBS : TTributoIBSCBS<TgCBS> {
    double pCBS = 0;
    TgIBSCBSCredPres gCBSCredPres;
    double vCBS = 0;
    bool operator==(const TgCBS&) const = default;
};

// What the taxation would be were the resolutory or suspensive condition not met.
struct TgTribRegular : TGrupo<TgTribRegular> {
    int CSTReg = 0;
    int cClassTribReg = 0;
    double pAliqEfetRegIBSUF = 0;
    double vTribRegIBSUF = 0;
    double pAliqEfetRegIBSMun = 0;
    double vTribRegIBSMun = 0;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
    bool operator==(const TgTribRegular&) const = default;
};

// IBS and CBS of a government purchase.
struct TgTribCompraGov : TGrupo<TgTribCompraGov> {
    double pAliqIBSUF = 0;
    double vTribIBSUF = 0;
    double pAliqIBSMun = 0;
    double vTribIBSMun = 0;
    double pAliqCBS = 0;
    double vTribCBS = 0;
    bool operator==(const TgTribCompraGov&) const = default;
};

struct TgIBSCBS : TGrupo<TgIBSCBS> {
    double vBC = 0;
    TgIBSUF gIBSUF;
    TgIBSMun gIBSMun;
    double vIBS = 0;        // state plus municipal IBS
    double vBCCredPres = 0; // base of the presumed credit
    TgIBSCBSCredPres gIBSCredPres;
    TgCBS gCBS;
    TgTribRegular gTribRegular;
    TgTribCompraGov gTribCompraGov;
    bool operator==(const TgIBSCBS&) const = default;
};

// Single-phase taxation.
struct TgIBSCBSMono : TGrupo<TgIBSCBSMono> {
    double qBCMono = 0;
    double adRemIBS = 0;
    double adRemCBS = 0;
    double vIBSMono = 0;
    double vCBSMono = 0;
    double qBCMonoReten = 0;
    double adRemIBSReten = 0;
    double vIBSMonoReten = 0;
    double adRemCBSReten = 0;
    double vCBSMonoReten = 0;
    double qBCMonoRet = 0; // charged before
    double adRemIBSRet = 0;
    double vIBSMonoRet = 0;
    double adRemCBSRet = 0;
    double vCBSMonoRet = 0;
    double pCredPresIBS = 0;
    double vCredPresIBS = 0;
    double pCredPresCBS = 0;
    double vCredPresCBS = 0;
    double pDifIBS = 0;
    double vIBSMonoDif = 0;
    double pDifCBS = 0;
    double vCBSMonoDif = 0;
    double vTotIBSMono = 0;
    double vTotCBSMono = 0;
    bool operator==(const TgIBSCBSMono&) const = default;
};

struct TIBSCBSSel : TGrupo<TIBSCBSSel> {
    Tseletivo seletivo;
    int CST = 0;
    int cClassTrib = 0;
    TindPerecimento indPerecimento{};
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
    bool operator==(const TIBSCBSSel&) const = default;
};

} // namespace qelt::fiscal::nfe
