#pragma once
#include "fiscal/cte/CTeDocumentos.h"
#include "fiscal/cte/CTeModais.h"

// The body of a normal CT-e or a CT-e OS (infCTeNorm) and its further groups: new vehicles,
// billing, the substituted CT-e, the global CT-e, the multimodal link and the CT-e OS
// service, referenced documents and GTV-e.
namespace qelt::fiscal::cte {

struct TVeicNovosCollectionItem {
    QString chassi;
    QString cCor;
    QString xCor;
    QString cMod;
    Currency vUnit;
    Currency vFrete;
};
using TVeicNovosCollection = TListaCTe<TVeicNovosCollectionItem, "TVeicNovosCollection">;

struct TFat {
    QString nFat;
    Currency vOrig;
    Currency vDesc;
    Currency vLiq;
};

struct TDupCollectionItem {
    QString nDup;
    QDateTime dVenc;
    Currency vDup;
};
using TDupCollection = TListaCTe<TDupCollectionItem, "TDupCollection">;

// Also the simplified CT-e's root cobr.
struct TCobr {
    TFat fat;
    TDupCollection dup;
};

struct TRefNF {
    QString CNPJCPF;
    QString modelo; // tag mod
    int serie = 0;
    int subserie = 0;
    int nro = 0;
    Currency valor;
    QDateTime dEmi;
};

struct TTomaICMS {
    QString refNFe;
    TRefNF refNF;
    QString refCte;
};

// Layout 2.00: the taker is no ICMS taxpayer.
struct TTomaNaoICMS {
    QString refCteAnu;
};

// Also the simplified CT-e's root infCteSub.
struct TInfCteSub {
    QString chCte;
    QString refCteAnu; // layout 3.00
    TTomaICMS tomaICMS;
    TTomaNaoICMS tomaNaoICMS;
    TIndicador indAlteraToma = tiNao;
};

struct TInfGlobalizado {
    QString xObs;
};

struct TInfCTeMultimodalCollectionItem {
    QString chCTeMultimodal;
};
using TInfCTeMultimodalCollection = TListaCTe<TInfCTeMultimodalCollectionItem, "TInfCTeMultimodalCollection">;

struct TInfServVinc {
    TInfCTeMultimodalCollection infCTeMultimodal;
};

struct TInfServico {
    QString xDescServ;
    Currency qCarga; // written inside infQ
};

struct TinfDocRefCollectionItem {
    QString nDoc;
    QString serie;
    QString subserie;
    QDateTime dEmi;
    Currency vDoc;
    QString chBPe;
};
using TinfDocRefCollection = TListaCTe<TinfDocRefCollectionItem, "TinfDocRefCollection">;

struct TinfGTVeCompCollectionItem {
    TtpComp tpComp{};
    Currency vComp;
    QString xComp;
};
using TinfGTVeCompCollection = TListaCTe<TinfGTVeCompCollectionItem, "TinfGTVeCompCollection">;

struct TinfGTVeCollectionItem {
    QString chCTe;
    TinfGTVeCompCollection Comp;
};
using TinfGTVeCollection = TListaCTe<TinfGTVeCollectionItem, "TinfGTVeCollection">;

struct TInfCTeNorm {
    TInfCarga infCarga;
    TInfDoc infDoc;
    TDocAnt docAnt;
    TSegCollection seg;
    TRodo rodo;
    TRodoOS rodoOS;
    TAereo aereo;
    TAquav aquav;
    TFerrov ferrov;
    TDuto duto;
    TMultimodal multimodal;
    TPeriCollection peri;
    TVeicNovosCollection veicNovos;
    TCobr cobr;
    TInfCteSub infCteSub;
    TInfGlobalizado infGlobalizado;
    TInfServVinc infServVinc;
    TInfServico infServico;
    TinfDocRefCollection infDocRef;
    QString refCTeCanc;
    TinfGTVeCollection infGTVe;
};

} // namespace qelt::fiscal::cte
