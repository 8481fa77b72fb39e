#pragma once
#include "collection/BoletoTipos.h"
#include "platform/net/Mascara.h"

#include <QString>
#include <QStringList>

namespace qelt::os {
class TRelogio;
}

namespace qelt::collection {
class TVizeBoleto;
}

namespace qelt::collection::webservices {

// The web-service log that the dispatcher and the token client write: one line per call,
// "dd/mm/yy hh:nn:ss:zzz -03:00 - text", appended to one file. Every line is passed
// through MascararCredenciais first, so no level ever shows a credential.
class TLogBoletoWS {
public:
    // criarPasta: create the log folder when logging is on (the dispatcher does, the token
    // client does not). Raises when it cannot be created.
    TLogBoletoWS(TVizeBoleto& boleto, os::TRelogio& relogio, bool criarPasta);

    void DoLog(const QString& texto, TNivelLog nivel) const;
    const QString& ArqLOG() const { return fArqLOG; }

private:
    TVizeBoleto& fBoleto;
    os::TRelogio& fRelogio;
    QString fArqLOG;
};

inline QString MascararCredenciais(const QString& texto) {
    return net::MascararCredenciais(texto);
}
using net::kMascara;

// Lines for a log text: each after a line break (nothing for none).
QString LinhasParaLog(const QStringList& linhas);

// The kept cookies for the log ("Cookies:" and one line each), their values masked.
QString CookiesParaLog(const QStringList& cookies);

} // namespace qelt::collection::webservices
