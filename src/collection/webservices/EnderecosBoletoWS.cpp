/*
 * Looks up bank service addresses by section and key, first in the configured INI file and then in
 * the built-in table. HostServicoWS turns the environment into a key suffix and relies on
 * ValorServicoWS for the lookup.
 */
#include "collection/webservices/EnderecosBoletoWS.h"

#include "collection/WebService.h"
#include "platform/Exception.h"

#include <QFileInfo>
#include <QSettings>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

QString ValorServicoWS(const TVizeWebService& ws, const QString& secao, const QString& chave) {
    const QString nome = secao + u'/' + chave;
    if (!ws.IniServicos.trimmed().isEmpty() && QFileInfo::exists(ws.IniServicos)) {
        const QSettings arquivo(ws.IniServicos, QSettings::IniFormat);
        // A key present in the file wins even when its value is empty; the built-in table is used
        // only when the file or the key is missing.
        if (arquivo.contains(nome)) {
            const QString valor = arquivo.value(nome).toString().trimmed();
            // an address the payers' data and the credentials go to is never plain text; the
            // namespaces of the SOAP layouts are names, not addresses
            const qsizetype esquema = valor.indexOf(u"://"_s);
            // An address with the scheme "http" is refused, while "HTTPS" passes because case is
            // ignored.
            if (esquema > 0 && !chave.startsWith(u"Namespace"_s) &&
                valor.left(esquema).compare(u"https"_s, Qt::CaseInsensitive) != 0)
                throw Exception(u"O endereço %1 de %2 no arquivo %3 não é https://: %4"_s.arg(
                    chave, secao, ws.IniServicos, valor));
            return valor;
        }
    }
    const QSettings tabela(u":/VIZeBoletoWSServicos"_s, QSettings::IniFormat);
    return tabela.value(nome).toString().trimmed();
}

QString HostServicoWS(const TVizeWebService& ws, const QString& secao, TTipoAmbienteWS ambiente,
                      const QString& prefixo) {
    switch (ambiente) {
    case tawsProducao:
        return ValorServicoWS(ws, secao, prefixo + u"Producao"_s);
    case tawsSandBox: {
        const QString sandbox = ValorServicoWS(ws, secao, prefixo + u"Sandbox"_s);
        // An empty sandbox value falls through to the Homologacao lookup after the switch.
        if (!sandbox.isEmpty()) return sandbox;
        break;
    }
    case tawsHomologacao:
        break;
    }
    return ValorServicoWS(ws, secao, prefixo + u"Homologacao"_s);
}

} // namespace qelt::collection::webservices
