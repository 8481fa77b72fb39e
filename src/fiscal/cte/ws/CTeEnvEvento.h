#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <cstdint>
#include <memory>

namespace qelt::fiscal::cte {

class TEventoCTe;

// The detail schema of an event kind; schErro for a kind without one.
TSchemaCTe SchemaDoEventoCTe(TpcnTpEvento tipo);

// Registers one event of the component's event request with the authority: the event at
// Indice is written, signed, checked against the event schema and its detail's, sent, and,
// when accepted, stored as its processed event. A list of events travels one call each.
class TCTeEnvEvento : public TCTeWebService, public TDFeEventoEnviado {
public:
    TCTeEnvEvento(TVizeCTe* AOwner, TEventoCTe& AEvento);
    QString ClassName() const override { return QStringLiteral("TCTeEnvEvento"); }
    void Clear() override;

    std::int64_t idLote = 0;
    int Indice = 0; // the event of the request this call sends
    TRetEventoCTe& EventoRetorno() const { return *retorno_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TEventoCTe& evento_;
    std::unique_ptr<TRetEventoCTe> retorno_;
};

} // namespace qelt::fiscal::cte
