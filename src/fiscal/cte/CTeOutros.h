#pragma once
#include "fiscal/cte/CTeCabecalho.h"
#include "fiscal/cte/CTeImposto.h"
#include "fiscal/cte/CTeModais.h"

// Root groups that belong to particular kinds, and the closing groups of every kind: the
// complemented and annulled CT-e, autXML, the responsible technician, the QR-code text, the
// GTV-e details, and the items, modal groups and totals of the simplified CT-e.
namespace qelt::fiscal::cte {

// Layouts 2.00 and 3.00 (tag chave in 2.00, chCTe in 3.00).
struct TInfCteComp {
    QString chave;
};

// Layout 4.00: up to ten complemented CT-e.
struct TInfCteCompCollectionItem {
    QString chCTe;
};
using TInfCteCompCollection = TListaCTe<TInfCteCompCollectionItem, "TInfCteCompCollection">;

struct TInfCteAnu {
    QString chCTe;
    QDateTime dEmi;
};

struct TautXMLCollectionItem {
    QString CNPJCPF;
};
using TautXMLCollection = TListaCTe<TautXMLCollectionItem, "TautXMLCollection">;

// idCSRT and hashCSRT as read from an XML; the writer takes both from its settings.
struct TinfRespTec {
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
};

struct TinfCTeSupl {
    QString qrCodCTe;
};

// Layout 4.00, CT-e and simplified CT-e: the request of an invoice made in the authority's app.
struct TinfSolicNFF {
    QString xSolic;
};

// Layout 4.00, CT-e and simplified CT-e: the issuer's RSA signature made by a signing
// provider, kept apart from the document's own Signature.
struct TPAASignature {
    QString SignatureValue;
    QString Modulus;
    QString Exponent;
};

struct TinfPAA {
    QString CNPJPAA;
    TPAASignature PAASignature;
};

struct TinfEspecieCollectionItem {
    TEspecie tpEspecie{};
    double vEspecie = 0.0;
    TtpNumerario tpNumerario{};
    QString xMoedaEstr;
};
using TinfEspecieCollection = TListaCTe<TinfEspecieCollectionItem, "TinfEspecieCollection">;

struct TinfVeiculoCollectionItem {
    QString placa;
    QString UF;
    QString RNTRC;
};
using TinfVeiculoCollection = TListaCTe<TinfVeiculoCollectionItem, "TinfVeiculoCollection">;

struct TdetGTV {
    double qCarga = 0.0;
    TinfEspecieCollection infEspecie;
    TinfVeiculoCollection infVeiculo;
};

struct TinfNFeTranspParcialCollectionItem {
    QString chNFe;
};
using TinfNFeTranspParcialCollection =
    TListaCTe<TinfNFeTranspParcialCollectionItem, "TinfNFeTranspParcialCollection">;

struct TinfDocAntCollectionItem {
    QString chCTe;
    TtpPrest tpPrest{};
    TinfNFeTranspParcialCollection infNFeTranspParcial;
};
using TinfDocAntCollection = TListaCTe<TinfDocAntCollectionItem, "TinfDocAntCollection">;

// One service item of a simplified CT-e.
struct TdetCollectionItem {
    int cMunIni = 0;
    QString xMunIni;
    int cMunFim = 0;
    QString xMunFim;
    Currency vPrest;
    Currency vRec;
    TCompCollection Comp;
    TInfNFeCollection infNFe;
    TinfDocAntCollection infdocAnt; // tag infDocAnt
};
using TdetCollection = TListaCTe<TdetCollectionItem, "TdetCollection">;

// The simplified CT-e's own road, air and waterway groups.
struct TinfModal {
    TRodo rodo;
    TAereo aereo;
    TAquav aquav;
};

struct Ttotal {
    Currency vTPrest;
    Currency vTRec;
};

} // namespace qelt::fiscal::cte
