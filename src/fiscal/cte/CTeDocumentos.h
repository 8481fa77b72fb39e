#pragma once
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/cte/Currency.h"
#include "fiscal/cte/Lista.h"

#include <QDateTime>
#include <QString>

// What a CT-e carries: the cargo, the documents of the goods with their transport and load
// units and seals, the earlier transport documents and the insurance.
namespace qelt::fiscal::cte {

struct TInfQCollectionItem {
    TUnidMed cUnid{};
    QString tpMed; // free text: the layout's kind of measure
    Currency qCarga;
};
using TInfQCollection = TListaCTe<TInfQCollectionItem, "TInfQCollection">;

// Also the simplified CT-e's root infCarga.
struct TInfCarga {
    Currency vCarga;
    QString proPred;
    QString xOutCat;
    TInfQCollection infQ;
    Currency vCargaAverb;
};

// Seals of lacUnidTransp, lacUnidCarga, the road modal's lacRodo and a container's lacre.
struct TLacreCollectionItem {
    QString nLacre;
};
using TLacreCollection = TListaCTe<TLacreCollectionItem, "TLacreCollection">;

struct TinfUnidCargaCollectionItem {
    TpcnUnidCarga tpUnidCarga{};
    QString idUnidCarga;
    TLacreCollection lacUnidCarga;
    double qtdRat = 0.0;
};
using TinfUnidCargaCollection = TListaCTe<TinfUnidCargaCollectionItem, "TinfUnidCargaCollection">;

struct TinfUnidTranspCollectionItem {
    TpcnUnidTransp tpUnidTransp{};
    QString idUnidTransp;
    TLacreCollection lacUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
    double qtdRat = 0.0;
};
using TinfUnidTranspCollection = TListaCTe<TinfUnidTranspCollectionItem, "TinfUnidTranspCollection">;

struct TInfNFCollectionItem {
    QString nRoma;
    QString nPed;
    TpcteModeloNF modelo{}; // tag mod
    QString serie;
    QString nDoc;
    QDateTime dEmi;
    Currency vBC;
    Currency vICMS;
    Currency vBCST;
    Currency vST;
    Currency vProd;
    Currency vNF;
    int nCFOP = 0;
    Currency nPeso;
    QString PIN;
    QDateTime dPrev;
    TinfUnidTranspCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfNFCollection = TListaCTe<TInfNFCollectionItem, "TInfNFCollection">;

// chave: tag chave, or chNFe in the items of a simplified CT-e.
struct TInfNFeCollectionItem {
    QString chave;
    QString PIN;
    QDateTime dPrev;
    TinfUnidTranspCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfNFeCollection = TListaCTe<TInfNFeCollectionItem, "TInfNFeCollection">;

struct TInfOutrosCollectionItem {
    TpcteTipoDocumento tpDoc{};
    QString descOutros;
    QString nDoc;
    QDateTime dEmi;
    Currency vDocFisc;
    QDateTime dPrev;
    TinfUnidTranspCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfOutrosCollection = TListaCTe<TInfOutrosCollectionItem, "TInfOutrosCollection">;

struct TInfDoc {
    TInfNFCollection infNF;
    TInfNFeCollection infNFe;
    TInfOutrosCollection infOutros;
};

struct TIdDocAntPapCollectionItem {
    TpcteTipoDocumentoAnterior tpDoc{};
    QString serie;
    QString subser;
    QString nDoc;
    QDateTime dEmi;
};
using TIdDocAntPapCollection = TListaCTe<TIdDocAntPapCollectionItem, "TIdDocAntPapCollection">;

// chave in layout 2.00, chCTe in 3.00 and 4.00.
struct TIdDocAntEleCollectionItem {
    QString chave;
    QString chCTe;
};
using TIdDocAntEleCollection = TListaCTe<TIdDocAntEleCollectionItem, "TIdDocAntEleCollection">;

struct TIdDocAntCollectionItem {
    TIdDocAntPapCollection idDocAntPap;
    TIdDocAntEleCollection idDocAntEle;
};
using TIdDocAntCollection = TListaCTe<TIdDocAntCollectionItem, "TIdDocAntCollection">;

struct TEmiDocAntCollectionItem {
    QString CNPJCPF;
    QString IE;
    QString UF;
    QString xNome;
    TIdDocAntCollection idDocAnt;
};
using TEmiDocAntCollection = TListaCTe<TEmiDocAntCollectionItem, "TEmiDocAntCollection">;

struct TDocAnt {
    TEmiDocAntCollection emiDocAnt;
};

struct TSegCollectionItem {
    TpcteRspSeg respSeg{};
    QString xSeg;
    QString nApol;
    QString nAver;
    Currency vCarga;
};
using TSegCollection = TListaCTe<TSegCollectionItem, "TSegCollection">;

} // namespace qelt::fiscal::cte
