#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace qelt::fiscal {

// What the situation query of every model keeps: the key asked for, the authority's answer
// head, and the protocol, cancellation and events it brought (`TProt`, `TRetCanc`,
// `TEventos`, the model's own).
template <class TProt, class TRetCanc, class TEventos>
class TDFeSituacaoConsultada : public TDFeRespostaServico {
public:
    bool ExtrairEventos = false;

    const QString& Protocolo() const { return protocolo_; }
    const QDateTime& DhRecbto() const { return dhRecbto_; }
    const QString& XMotivo() const { return xMotivo_; }

protected:
    QString chave_, protocolo_, retDFe_;
    std::unique_ptr<TProt> prot_;
    std::unique_ptr<TRetCanc> retCanc_;
    std::unique_ptr<TEventos> procEvento_;
};

} // namespace qelt::fiscal
