#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

// Billing (cobr) and payment (pag).
namespace qelt::fiscal::nfe {

struct TFat : TGrupo<TFat> {
    QString nFat;
    double vOrig = 0;
    double vDesc = 0;
    double vLiq = 0;
    bool operator==(const TFat&) const = default;
};

// Instalment.
struct TDupCollectionItem : TGrupo<TDupCollectionItem> {
    QString nDup;
    QDateTime dVenc;
    double vDup = 0;
    bool operator==(const TDupCollectionItem&) const = default;
};
using TDupCollection = TColecao<TDupCollectionItem>;

struct TCobr : TGrupo<TCobr> {
    TFat Fat;
    TDupCollection Dup;
    bool operator==(const TCobr&) const = default;
};

// One payment line (detPag); tpIntegra, CNPJ, tBand and cAut describe a card (card).
struct TpagCollectionItem : TGrupo<TpagCollectionItem> {
    TpcnIndicadorPagamento indPag = ipNenhum;
    TpcnFormaPagamento tPag{};
    QString xPag;
    double vPag = 0;
    TtpIntegra tpIntegra{};
    QString CNPJ;
    TpcnBandeiraCartao tBand = bcNenhum; // no brand chosen
    QString cAut;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
    bool operator==(const TpagCollectionItem&) const = default;
};

// The payment lines and the change given.
class TpagCollection : public TColecao<TpagCollectionItem> {
public:
    double vTroco = 0;

    void Assign(const TpagCollection& Source) {
        vTroco = Source.vTroco;
        TColecao::Assign(Source);
    }
    bool operator==(const TpagCollection&) const = default;
};

} // namespace qelt::fiscal::nfe
