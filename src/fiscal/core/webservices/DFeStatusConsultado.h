#pragma once
#include "fiscal/core/webservices/ConsStatServ.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal {

class TWebServicesConf;

// What the service-status query of every fiscal component keeps of the answer, and the wait
// before receipt queries it tunes.
class TDFeStatusConsultado : public TDFeRespostaServico {
public:
    TpcnTipoAmbiente tpAmb() const { return tpAmb_; }
    int TMed() const { return TMed_; }
    const QDateTime& dhRetorno() const { return dhRetorno_; }
    const QString& xObs() const { return xObs_; }

protected:
    void LimparStatus(const TConfiguracoes* conf);
    // The request of the configured environment and state, under the model's namespace.
    static QString PedidoStatus(const QString& versao, const char* nameSpace, const QString& grupoMsg,
                                bool gerarcUF, const TWebServicesConf& ws);
    // The head, the times and the remark of the answer; returns the message shown.
    QString LerStatus(const TRetConsStatServ& r);
    // The authority's mean time becomes the wait, when the settings ask for it.
    void AjustarAguarda(TWebServicesConf& ws) const;
    // `ambiente` as each component writes the environment.
    QString MsgLogStatus(const QString& ambiente) const;
    static QString MsgErroStatus();

    QString xObs_;
    int TMed_ = 0;
    QDateTime dhRetorno_;
};

} // namespace qelt::fiscal
