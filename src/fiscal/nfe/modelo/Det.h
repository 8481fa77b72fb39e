#pragma once
#include "fiscal/nfe/modelo/Imposto.h"
#include "fiscal/nfe/modelo/Observacao.h"
#include "fiscal/nfe/modelo/Prod.h"

#include <QString>

// The item list of the note (det): product, taxes, returned goods and observations.
namespace qelt::fiscal::nfe {

// Item observation for the taxpayer or the tax office (obsItem).
using TobsItem = TObservacao;

// Reference to an item of another document.
struct TDFeReferenciado : TGrupo<TDFeReferenciado> {
    QString chaveAcesso;
    int nItem = 0;
    bool operator==(const TDFeReferenciado&) const = default;
};

struct TDetCollectionItem : TGrupo<TDetCollectionItem> {
    TProd Prod;
    TImposto Imposto;
    double pDevol = 0;    // returned-goods percentage (impostoDevol)
    double vIPIDevol = 0; // returned IPI
    QString infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;
    TDFeReferenciado DFeReferenciado;
    bool operator==(const TDetCollectionItem&) const = default;
};
using TDetCollection = TColecao<TDetCollectionItem>;

} // namespace qelt::fiscal::nfe
