/*
 * Holds the data of the product groups as plain values that are filled from outside and compared
 * as a whole. Each struct starts from zeros, empty texts and invalid dates, and the repeating
 * groups are kept in TColecao lists. TComb is the only one that nests other groups. Nothing is
 * calculated or checked here except the fuel description, which is looked up from tpComb.
 */
#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

// The specific groups of a product: new vehicle, medicines, weapons and fuel.
namespace qelt::fiscal::nfe {

struct TveicProd : TGrupo<TveicProd> {
    TpcnTipoOperacao tpOP{};
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString Cilin;
    QString pesoL;
    QString pesoB;
    QString nSerie;
    // Kept as text, so leading zeros and codes outside the description table survive unchanged.
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TpcnCondicaoVeiculo condVeic{};
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;

    // tpComb as a description ("02 - GASOLINA"); a text that is not a code from 1 to 18
    // comes back unchanged.
    QString CombDescricao() const;

    // The defaulted comparison covers the base and every field, so a field added later takes part
    // without further work.
    bool operator==(const TveicProd&) const = default;
};

struct TMedCollectionItem : TGrupo<TMedCollectionItem> {
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    double qLote = 0;
    // Both dates start as invalid QDateTime values; test isValid() before formatting them, because
    // toString() gives an empty text otherwise.
    QDateTime dFab;
    QDateTime dVal;
    double vPMC = 0;
    bool operator==(const TMedCollectionItem&) const = default;
};
using TMedCollection = TColecao<TMedCollectionItem>;

struct TArmaCollectionItem : TGrupo<TArmaCollectionItem> {
    TpcnTipoArma tpArma{};
    QString nSerie;
    QString nCano;
    QString descr;
    bool operator==(const TArmaCollectionItem&) const = default;
};
using TArmaCollection = TColecao<TArmaCollectionItem>;

struct TCIDE : TGrupo<TCIDE> {
    double qBCProd = 0;
    double vAliqProd = 0;
    // Stored as given; it is not worked out from the two fields above.
    double vCIDE = 0;
    bool operator==(const TCIDE&) const = default;
};

struct TICMSComb : TGrupo<TICMSComb> {
    double vBCICMS = 0;
    double vICMS = 0;
    double vBCICMSST = 0;
    double vICMSST = 0;
    bool operator==(const TICMSComb&) const = default;
};

struct TICMSInter : TGrupo<TICMSInter> {
    double vBCICMSSTDest = 0;
    double vICMSSTDest = 0;
    bool operator==(const TICMSInter&) const = default;
};

struct TICMSCons : TGrupo<TICMSCons> {
    double vBCICMSSTCons = 0;
    double vICMSSTCons = 0;
    QString UFcons;
    bool operator==(const TICMSCons&) const = default;
};

// Pump meter readings.
struct Tencerrante : TGrupo<Tencerrante> {
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    double vEncIni = 0;
    double vEncFin = 0;
    bool operator==(const Tencerrante&) const = default;
};

struct TorigCombCollectionItem : TGrupo<TorigCombCollectionItem> {
    TindImport indImport{};
    int cUFOrig = 0;
    double pOrig = 0;
    bool operator==(const TorigCombCollectionItem&) const = default;
};
using TorigCombCollection = TColecao<TorigCombCollectionItem>;

// The nested groups are members and not pointers, so they exist in every TComb. A group that was
// not filled shows only by its default values, never by a null.
struct TComb : TGrupo<TComb> {
    int cProdANP = 0; // fuel-agency product code (210203001: liquefied petroleum gas)
    double pMixGN = 0;
    QString descANP;
    double pGLP = 0;
    double pGNn = 0;
    double pGNi = 0;
    double vPart = 0;
    QString CODIF;
    double qTemp = 0;
    // Separate from the UFcons inside ICMSCons; setting one leaves the other as it was.
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    double pBio = 0;
    TorigCombCollection origComb;
    bool operator==(const TComb&) const = default;
};

} // namespace qelt::fiscal::nfe
