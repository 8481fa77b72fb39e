#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/nfe/modelo/Observacao.h"

#include <QString>

// The supplementary groups: additional information, export, purchase, sugar-cane supply,
// the NFC-e QR-code group, the technical responsible and the agricultural group.
namespace qelt::fiscal::nfe {

// Observations for the taxpayer and for the tax office.
using TobsContCollectionItem = TObservacao;
using TobsContCollection = TColecao<TobsContCollectionItem>;
using TobsFiscoCollectionItem = TObservacao;
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

// Referenced legal or administrative process.
struct TprocRefCollectionItem : TGrupo<TprocRefCollectionItem> {
    QString nProc;
    TpcnIndicadorProcesso indProc{};
    TtpAto tpAto{};
    bool operator==(const TprocRefCollectionItem&) const = default;
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

struct TInfAdic : TGrupo<TInfAdic> {
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
    bool operator==(const TInfAdic&) const = default;
};

struct TExporta : TGrupo<TExporta> {
    QString UFembarq;
    QString xLocEmbarq;
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
    bool operator==(const TExporta&) const = default;
};

// Public purchase.
struct TCompra : TGrupo<TCompra> {
    QString xNEmp;
    QString xPed;
    QString xCont;
    bool operator==(const TCompra&) const = default;
};

// Daily supply.
struct TForDiaCollectionItem : TGrupo<TForDiaCollectionItem> {
    int dia = 0;
    double qtde = 0;
    bool operator==(const TForDiaCollectionItem&) const = default;
};
using TForDiaCollection = TColecao<TForDiaCollectionItem>;

struct TDeducCollectionItem : TGrupo<TDeducCollectionItem> {
    QString xDed;
    double vDed = 0;
    bool operator==(const TDeducCollectionItem&) const = default;
};
using TDeducCollection = TColecao<TDeducCollectionItem>;

// Sugar-cane supply.
struct Tcana : TGrupo<Tcana> {
    QString safra;
    QString ref;
    TForDiaCollection fordia;
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    double vFor = 0;
    double vTotDed = 0;
    double vLiqFor = 0;
    bool operator==(const Tcana&) const = default;
};

// NFC-e supplement, filled when a model-65 note is signed.
struct TinfNFeSupl : TGrupo<TinfNFeSupl> {
    QString qrCode;
    QString urlChave;
    bool operator==(const TinfNFeSupl&) const = default;
};

// Technical responsible for the issuing program.
struct TinfRespTec : TGrupo<TinfRespTec> {
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
    bool operator==(const TinfRespTec&) const = default;
};

// Pesticide prescription.
struct TdefensivoCollectionItem : TGrupo<TdefensivoCollectionItem> {
    QString nReceituario;
    QString CPFRespTec;
    bool operator==(const TdefensivoCollectionItem&) const = default;
};
using TdefensivoCollection = TColecao<TdefensivoCollectionItem>;

// Transit guide.
struct TguiaTransito : TGrupo<TguiaTransito> {
    QString UFGuia;
    TtpGuia tpGuia = tpgNenhum;
    QString serieGuia;
    QString nGuia;
    bool operator==(const TguiaTransito&) const = default;
};

// Agricultural inputs and animal transit.
struct Tagropecuario : TGrupo<Tagropecuario> {
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
    bool operator==(const Tagropecuario&) const = default;
};

} // namespace qelt::fiscal::nfe
