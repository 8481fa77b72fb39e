/*
 * Describes the goods of one invoice item as plain data. TProd is the root and holds its lists by
 * value; a product has import declarations, and each declaration has its own additions. Nothing
 * here computes or checks, so vProd is whatever the caller stored, even if it disagrees with
 * quantity times price.
 */
#pragma once
#include "fiscal/nfe/modelo/ProdGrupos.h"

#include <QDateTime>
#include <QString>

// The product of an item (prod) with its import declarations, export details, batches
// and presumed credits.
namespace qelt::fiscal::nfe {

// Extended nomenclature code.
struct TNVECollectionItem : TGrupo<TNVECollectionItem> {
    QString NVE;
    bool operator==(const TNVECollectionItem&) const = default;
};
using TNVECollection = TColecao<TNVECollectionItem>;

// Addition of an import declaration.
struct TAdiCollectionItem : TGrupo<TAdiCollectionItem> {
    int nAdicao = 0;
    int nSeqAdi = 0;
    QString cFabricante;
    double vDescDI = 0;
    QString nDraw;
    bool operator==(const TAdiCollectionItem&) const = default;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

// Import declaration.
struct TDICollectionItem : TGrupo<TDICollectionItem> {
    QString nDi;
    // A default QDateTime is null, so isValid() tells an unfilled date apart. Numbers such as
    // vAFRMM have no such mark: 0 may be a real value or an unfilled one.
    QDateTime dDi;
    QString xLocDesemb;
    QString UFDesemb;
    QDateTime dDesemb;
    TpcnTipoViaTransp tpViaTransp{};
    double vAFRMM = 0;
    TpcnTipoIntermedio tpIntermedio{};
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TAdiCollection adi;
    bool operator==(const TDICollectionItem&) const = default;
};
using TDICollection = TColecao<TDICollectionItem>;

struct TdetExportCollectionItem : TGrupo<TdetExportCollectionItem> {
    QString nDraw;
    QString nRE;
    QString chNFe;
    double qExport = 0;
    bool operator==(const TdetExportCollectionItem&) const = default;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

// Batch traceability.
struct TRastroCollectionItem : TGrupo<TRastroCollectionItem> {
    QString nLote;
    double qLote = 0;
    QDateTime dFab;
    QDateTime dVal;
    QString cAgreg;
    bool operator==(const TRastroCollectionItem&) const = default;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

struct TCredPresumidoCollectionItem : TGrupo<TCredPresumidoCollectionItem> {
    QString cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;
    bool operator==(const TCredPresumidoCollectionItem&) const = default;
};
using TCredPresumidoCollection = TColecao<TCredPresumidoCollectionItem>;

struct TProd : TGrupo<TProd> {
    QString cProd;
    // Stays 0 until a caller sets it.
    int nItem = 0; // callers number the items from 1 in list order
    QString cEAN;  // a GTIN or "SEM GTIN"
    QString cBarra;
    QString xProd;
    QString NCM;
    TNVECollection NVE;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    double qCom = 0;
    double vUnCom = 0;
    double vProd = 0;
    QString cEANTrib;
    QString cBarraTrib;
    QString uTrib;
    // Quantity in the taxable unit, which may differ from the commercial one: 10 boxes at 12.00
    // and 120 pieces at 1.00 both describe 120.00 of goods.
    double qTrib = 0;
    double vUnTrib = 0;
    double vFrete = 0;
    double vSeg = 0;
    double vDesc = 0;
    double vOutro = 0;
    // Tells whether vProd counts in the note's total. The empty braces select the value zero, not
    // an unset state.
    TpcnIndicadorTotal IndTot{};
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    // Vehicle and fuel data are plain members, so they exist in every product, even one that is
    // neither.
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    QString CEST;
    TpcnIndEscala indEscala = ieNenhum;
    QString CNPJFab; // maker, when production is not in relevant scale
    QString cBenef;
    TCredPresumidoCollection CredPresumido;
    // nItem takes part, so the same product at two positions compares unequal.
    bool operator==(const TProd&) const = default;
};

} // namespace qelt::fiscal::nfe
