/*
 * Holds the data of each transport mode as plain structs without methods. Groups nest by value, so
 * each one exists inside its parent, empty rather than null, and a reader has to judge from the
 * mode and the contents whether it applies. TInfCTeNorm embeds all the mode groups, and the
 * simplified CT-e reuses TRodo, TAereo and TAquav through TinfModal, so a field added to one of
 * those three reaches both kinds of document.
 */
#pragma once
#include "fiscal/core/dfe/EnderecoDFe.h"
#include "fiscal/cte/CTeDocumentos.h"

// Modal groups of the CT-e model: road, road of a CT-e OS, air, waterway, rail, pipeline,
// multimodal, and the dangerous goods. ide.modal says which one applies.
namespace qelt::fiscal::cte {

struct TEmiOCC {
    QString CNPJ;
    QString cInt;
    QString IE;
    QString UF;
    QString fone;
};

struct TOccCollectionItem {
    QString serie;
    int nOcc = 0;
    QDateTime dEmi;
    TEmiOCC emiOcc;
};
using TOccCollection = TListaCTe<TOccCollectionItem, "TOccCollection">;

struct TValePedCollectionItem {
    QString CNPJForn;
    QString nCompra;
    QString CNPJPg;
    Currency vValePed;
};
using TValePedCollection = TListaCTe<TValePedCollectionItem, "TValePedCollection">;

struct TProp {
    QString CNPJCPF;
    QString RNTRC;
    QString xNome;
    QString IE;
    QString UF;
    TpcteProp tpProp{};
};

struct TVeicCollectionItem {
    QString cInt;
    QString RENAVAM;
    QString placa;
    // These start at 0, so an untouched weight or capacity cannot be told from one entered as 0.
    int tara = 0;
    int capKG = 0;
    int capM3 = 0;
    // Written as "P" or "T". Prop.tpProp below has the same name but the type TpcteProp, so the
    // two fields are not interchangeable.
    TpcteTipoPropriedade tpProp{};
    TpcteTipoVeiculo tpVeic{};
    TpcteTipoRodado tpRod{};
    TpcteTipoCarroceria tpCar{};
    QString UF;
    TProp Prop; // tag prop
};
using TVeicCollection = TListaCTe<TVeicCollectionItem, "TVeicCollection">;

struct TMotoCollectionItem {
    QString xNome;
    QString CPF;
};
using TMotoCollection = TListaCTe<TMotoCollectionItem, "TMotoCollection">;

struct TRodo {
    QString RNTRC;
    QDateTime dPrev;
    TpcteLotacao lota{};
    QString CIOT;
    TOccCollection occ;
    TValePedCollection valePed;
    TVeicCollection veic;
    TLacreCollection lacRodo;
    TMotoCollection moto;
};

struct TPropOS {
    QString CNPJCPF;
    QString TAF;
    QString NroRegEstadual;
    QString xNome;
    QString IE;
    QString UF;
    TpcteProp tpProp{};
};

struct TVeicOS {
    QString placa;
    QString RENAVAM;
    QString UF;
    TPropOS prop;
};

struct TinfFretamento {
    TtpFretamento tpFretamento{};
    QDateTime dhViagem;
};

// Holds a single vehicle where TRodo has a list. TAF and NroRegEstadual occur again in veic.prop,
// and nothing here keeps the two pairs equal.
struct TRodoOS {
    QString NroRegEstadual;
    QString TAF;
    TVeicOS veic;
    TinfFretamento infFretamento;
};

struct TTarifa {
    QString CL;
    QString cTar;
    Currency vTar;
};

struct TpInfManuCollectionItem {
    // The value has two spellings: TpInfManuToStr gives "01" where TpInfManuToStrV2 gives "1", so
    // the enum is kept here and the text is chosen on conversion.
    TpInfManu nInfManu{}; // tag cInfManu
};
using TpInfManuCollection = TListaCTe<TpInfManuCollectionItem, "TpInfManuCollection">;

struct TNatCarga {
    QString xDime;
    TpInfManuCollection cinfManu;
    QString cIMP;
};

struct TPeriCollectionItem {
    QString nONU;
    QString xNomeAE;
    QString xClaRisco;
    QString grEmb;
    // A quantity held as text, as are qVolTipo and qTotEmb, so it has to be parsed before any sum.
    QString qTotProd;
    QString qVolTipo;
    QString pontoFulgor;
    QString qTotEmb;
    TpUniMed uniAP{};
};
using TPeriCollection = TListaCTe<TPeriCollectionItem, "TPeriCollection">;

struct TAereo {
    int nMinu = 0;
    QString nOCA;
    QDateTime dPrevAereo; // tag dPrev
    QString xLAgEmi;
    QString IdT;
    TTarifa tarifa;
    TNatCarga natCarga;
    // Separate from the peri list of TInfCTeNorm, which has the same type: filling one leaves the
    // other empty.
    TPeriCollection peri;
};

struct TBalsaCollectionItem {
    QString xBalsa;
};
using TBalsaCollection = TListaCTe<TBalsaCollectionItem, "TBalsaCollection">;

struct TInfNFAquavCollectionItem {
    QString serie;
    QString nDoc;
    double unidRat = 0.0;
};
using TInfNFAquavCollection = TListaCTe<TInfNFAquavCollectionItem, "TInfNFAquavCollection">;

struct TInfNFeAquavCollectionItem {
    QString chave;
    double unidRat = 0.0;
};
using TInfNFeAquavCollection = TListaCTe<TInfNFeAquavCollectionItem, "TInfNFeAquavCollection">;

// Uses item types of its own, smaller than those of TInfDoc: a container's document is only its
// number or key with unidRat.
struct TInfDocAquav {
    TInfNFAquavCollection infNF;
    TInfNFeAquavCollection infNFe;
};

struct TdetContCollectionItem {
    QString nCont;
    TLacreCollection Lacre; // tag lacre
    TInfDocAquav infDoc;
};
using TdetContCollection = TListaCTe<TdetContCollectionItem, "TdetContCollection">;

struct TAquav {
    Currency vPrest;
    Currency vAFRMM;
    QString nBooking;
    QString nCtrl;
    QString xNavio;
    TBalsaCollection balsa;
    QString nViag;
    TpcteDirecao direc{};
    QString prtEmb;
    QString prtTrans;
    QString prtDest;
    TTipoNavegacao tpNav{};
    QString irin;
    TdetContCollection detCont;
};

struct TTrafMut {
    // Both fields take the same two values, "1" origin and "2" destination, but are set
    // independently.
    TpcteTrafegoMutuo respFat{};
    TpcteTrafegoMutuo ferrEmi{};
    Currency vFrete;
    QString chCTeFerroOrigem;
};

struct TEnderFerro : TLogradouroDFe {
    // An int drops leading zeros: the CEP 01001000 is held as 1001000, so the eight digits return
    // only by padding.
    int CEP = 0;
};

struct TFerroEnvCollectionItem {
    QString xNome;
    QString IE;
    QString CNPJ;
    QString cInt;
    TEnderFerro enderFerro;
};
using TFerroEnvCollection = TListaCTe<TFerroEnvCollectionItem, "TFerroEnvCollection">;

struct TDetVagCollectionItem {
    int nVag = 0;
    Currency cap;
    QString tpVag;
    Currency pesoR;
    Currency pesoBC;
};
using TDetVagCollection = TListaCTe<TDetVagCollectionItem, "TDetVagCollection">;

struct TFerrov {
    TpcteTipoTrafego tpTraf{};
    TTrafMut trafMut;
    QString fluxo;
    QString idTrem;
    // Independent of trafMut.vFrete: no code here copies or adds one to the other.
    Currency vFrete;
    TFerroEnvCollection ferroEnv;
    TDetVagCollection detVag;
};

struct TDuto {
    Currency vTar;
    // A QDateTime that was never set is invalid, so test isValid() before formatting either end of
    // the period.
    QDateTime dIni;
    QDateTime dFim;
};

struct TMultimodal {
    QString COTM;
    TpcnindNegociavel indNegociavel{};
    QString xSeg;
    QString CNPJ;
    QString nApol;
    QString nAver;
};

} // namespace qelt::fiscal::cte
