#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

// Identification of the note (ide) and the documents it refers to.
namespace qelt::fiscal::nfe {

// "NFe" and the access key, set by the writer; the layout version as a number.
struct TinfNFe : TGrupo<TinfNFe> {
    QString ID;
    double Versao = 0;
    bool operator==(const TinfNFe&) const = default;
};

// Paper invoice, model 1 or 1A.
struct TRefNF : TGrupo<TRefNF> {
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    bool operator==(const TRefNF&) const = default;
};

// Rural producer's invoice.
struct TRefNFP : TGrupo<TRefNFP> {
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;
    int serie = 0;
    int nNF = 0;
    bool operator==(const TRefNFP&) const = default;
};

// Fiscal-printer coupon.
struct TRefECF : TGrupo<TRefECF> {
    TpcnECFModRef modelo{};
    QString nECF;
    QString nCOO;
    bool operator==(const TRefECF&) const = default;
};

// One referenced document: an NF-e key (refNFeSig when refNFe is empty), a CT-e key or
// one of the three paper references.
struct TNFrefCollectionItem : TGrupo<TNFrefCollectionItem> {
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
    bool operator==(const TNFrefCollectionItem&) const = default;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

// Government purchase.
struct TgCompraGov : TGrupo<TgCompraGov> {
    TtpCompraGov tpCompraGov{};
    double pRedutor = 0;
    bool operator==(const TgCompraGov&) const = default;
};

struct TIde : TGrupo<TIde> {
    int cUF = 0;
    int cNF = 0; // numeric code of the key, set by the writer
    QString natOp;
    TpcnIndicadorPagamento indPag{};
    int modelo = 0; // 55 or 65
    int serie = 0;
    int nNF = 0;
    QDateTime dEmi; // dhEmi from layout 3.10
    QDateTime dSaiEnt;
    QDateTime hSaiEnt; // separate exit time of the older layouts
    TpcnTipoNFe tpNF{};
    TpcnDestinoOperacao idDest{};
    int cMunFG = 0;
    TNFrefCollection NFref;
    TpcnTipoImpressao tpImp{};
    TpcnTipoEmissao tpEmis{};
    int cDV = 0; // check digit of the key, set by the writer
    TpcnTipoAmbiente tpAmb{};
    TpcnFinalidadeNFe finNFe{};
    TpcnConsumidorFinal indFinal{};
    TpcnPresencaComprador indPres{};
    TindIntermed indIntermed{};
    TpcnProcessoEmissao procEmi{};
    QString verProc;
    QDateTime dhCont;
    QString xJust;
    int cMunFGIBS = 0;
    TindMultaJuros indMultaJuros{};
    TgCompraGov gCompraGov;
    QString tipoNotaCredito;
    bool operator==(const TIde&) const = default;
};

} // namespace qelt::fiscal::nfe
