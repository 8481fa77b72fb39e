#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/eventos/EventoNFeModelo.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qelt::fiscal::nfe {

struct TRetInfEventoCollectionItem : TGrupo<TRetInfEventoCollectionItem> {
    TRetInfEvento RetInfEvento;
    bool operator==(const TRetInfEventoCollectionItem&) const = default;
};
using TRetInfEventoCollection = TColecao<TRetInfEventoCollectionItem>;

// Reads the authority's answer to an event batch (retEnvEvento) and the other XML forms
// of an event: a processed event (procEventoNFe), a single event (evento) and a batch
// (envEvento). It never raises.
class TRetEventoNFe {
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

    // False for an empty or unreadable text; what was read before the error stays.
    // Results are appended to retEvento.
    bool LerXml();
};

} // namespace qelt::fiscal::nfe
