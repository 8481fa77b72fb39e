#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/RetEventoNFe.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <cstdint>
#include <memory>

namespace qelt::fiscal::nfe {

// The schema of the detail of each event kind; schErro for a kind outside the table.
TSchemaNFe SchemaDoEventoNFe(TpcnTpEvento tipo);

// Sends a batch of events (envEvento): validates the batch and every event's detail
// against the schemas, signs every event, and brings the answer back into the caller's
// events, with the processed event (procEventoNFe) of each registered one.
class TNFeEnvEvento : public TNFeWebService, public TDFeEventoEnviado {
public:
    TNFeEnvEvento(TVizeNFe* AOwner, TEventoNFe& AEvento);
    QString ClassName() const override { return QStringLiteral("TNFeEnvEvento"); }
    void Clear() override;

    std::int64_t idLote = 0;
    TRetEventoNFe& EventoRetorno() const { return *retorno_; }

protected:
    void DefinirURL() override;
    void DefinirParamsIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    void ValidarDetalhes(const QString& xmlGerado, const QList<TSchemaNFe>& esquemas);

    TEventoNFe& evento_;
    std::unique_ptr<TRetEventoNFe> retorno_;
};

} // namespace qelt::fiscal::nfe
