#pragma once
#include "fiscal/cte/eventos/EventoCTeModelo.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qelt::fiscal::cte {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TListaCTe<TRetInfEventoCollectionItem, "TRetInfEventoCollection">;

// Reads the authority's answer to a CT-e event (retEventoCTe), a processed event
// (procEventoCTe) and a stored request (eventoCTe or evento). It never raises.
class TRetEventoCTe {
public:
    std::int64_t idLote = 0;
    QString versao;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TRetInfEventoCollection retEvento;
    TInfEvento InfEvento;
    TSignature signature;
    QByteArray XML; // free for the caller
    QString XmlRetorno;

    // False for an empty or unreadable text; what was read before the error stays. Nothing
    // is emptied first: results are appended to retEvento.
    bool LerXml();
};

} // namespace qelt::fiscal::cte
