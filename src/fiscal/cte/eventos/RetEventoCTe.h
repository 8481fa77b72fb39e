#pragma once
#include "fiscal/core/dfe/RetEventoDFe.h"
#include "fiscal/cte/eventos/EventoCTeModelo.h"

#include <QString>

namespace qelt::fiscal::cte {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TListaCTe<TRetInfEventoCollectionItem, "TRetInfEventoCollection">;

// Reads the authority's answer to a CT-e event (retEventoCTe), a processed event
// (procEventoCTe) and a stored request (eventoCTe or evento). It never raises.
class TRetEventoCTe : public TRetEventoDFe<TInfEvento, TRetInfEventoCollection> {
public:
    // False for an empty or unreadable text; what was read before the error stays. Nothing
    // is emptied first: results are appended to retEvento.
    bool LerXml();
};

} // namespace qelt::fiscal::cte
