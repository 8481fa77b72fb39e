#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qelt::fiscal {

// What the reader of a model's event messages keeps: the head of the authority's answer,
// the results of each event (`TResultados`), and the event itself (`TInfEvento`) with its
// signature when the text carried the request.
template <class TInfEvento, class TResultados> class TRetEventoDFe {
public:
    std::int64_t idLote = 0;
    QString versao;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TResultados retEvento;
    TInfEvento InfEvento;
    TSignature signature;
    QByteArray XML; // free for the caller
    QString XmlRetorno;
};

} // namespace qelt::fiscal
