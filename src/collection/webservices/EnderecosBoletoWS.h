#pragma once
#include "collection/BoletoTipos.h"

#include <QString>

namespace qelt::collection {
class TVizeWebService;
}

namespace qelt::collection::webservices {

// A value of the table of the banks' service hosts ("VIZeBoletoWSServicos"): the file
// named by IniServicos where it has the key, else the built-in table.
QString ValorServicoWS(const TVizeWebService& ws, const QString& secao, const QString& chave);

// The host of an environment: prefixo + "Producao", "Homologacao" or "Sandbox" (the
// last falls back on "Homologacao").
QString HostServicoWS(const TVizeWebService& ws, const QString& secao, TTipoAmbienteWS ambiente,
                      const QString& prefixo = {});

} // namespace qelt::collection::webservices
