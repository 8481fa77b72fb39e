#pragma once
#include "fiscal/core/dfe/RetEventoDFe.h"
#include "fiscal/nfe/eventos/EventoNFeModelo.h"

namespace qelt::fiscal::nfe {

struct TRetInfEventoCollectionItem : TGrupo<TRetInfEventoCollectionItem> {
    TRetInfEvento RetInfEvento;
    bool operator==(const TRetInfEventoCollectionItem&) const = default;
};
using TRetInfEventoCollection = TColecao<TRetInfEventoCollectionItem>;

// Reads the authority's answer to an event batch (retEnvEvento) and the other XML forms
// of an event: a processed event (procEventoNFe), a single event (evento) and a batch
// (envEvento). It never raises.
class TRetEventoNFe : public TRetEventoDFe<TInfEvento, TRetInfEventoCollection> {
public:
    // False for an empty or unreadable text; what was read before the error stays.
    // Results are appended to retEvento.
    bool LerXml();
};

} // namespace qelt::fiscal::nfe
