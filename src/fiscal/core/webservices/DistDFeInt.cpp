/*
 * Writes the distribution request as XML, choosing one of three queries from the fields that are
 * filled. The tags are emitted in sequence through Gerador, which also gathers the alerts that
 * decide the result.
 */
#include "fiscal/core/webservices/DistDFeInt.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>

namespace qelt::fiscal {

namespace {

// NSU texts hold up to 15 digits; one that is not a number counts as 0.
QString NSU15(const QString& texto) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    // "123" becomes "000000000000123"; negative, unreadable or overflowing text becomes fifteen
    // zeros. The padding never shortens a longer number.
    return QString::number(ok && v > 0 ? v : 0).rightJustified(15, u'0');
}

} // namespace

bool TDistDFeInt::GerarXML() {
    Gerador.ArquivoFormatoXML.clear();
    if (!tagGrupoMsg.isEmpty()) Gerador.wGrupo(tagGrupoMsg);
    Gerador.wGrupo(QStringLiteral("distDFeInt ") + NameSpace + QStringLiteral(" versao=\"") + Versao + u'"');
    Gerador.wCampo(tcStr, QStringLiteral("A03"), QStringLiteral("tpAmb"), 1, 1, 1, TpAmbToStr(tpAmb),
                   QStringLiteral("Identificação do Ambiente"));
    if (GerarcUFAutor)
        Gerador.wCampo(tcInt, QStringLiteral("A04"), QStringLiteral("cUFAutor"), 2, 2, 0, cUFAutor,
                       QStringLiteral("Sigla da UF"));
    Gerador.wCampoCNPJCPF(QStringLiteral("A05"), QStringLiteral("A06"), CNPJCPF, true, true);
    // A specific NSU wins over a key, and a key over the last NSU. With neither of the first two,
    // an empty ultNSU asks from zero.
    if (!NSU.isEmpty()) {
        Gerador.wGrupo(QStringLiteral("consNSU"));
        Gerador.wCampo(tcStr, QStringLiteral("A10"), QStringLiteral("NSU"), 1, 15, 1, NSU15(NSU),
                       QStringLiteral("NSU específico"));
        Gerador.wGrupo(QStringLiteral("/consNSU"));
    } else if (!Chave.isEmpty()) {
        Gerador.wGrupo(tagconsChDFe);
        Gerador.wCampo(tcStr, QStringLiteral("A12"), tagchDFe, 44, 44, 1, Chave,
                       QStringLiteral("Chave do DFe"));
        // A wrong check digit only adds an alert; the request is still written to its end.
        if (!DigitoChaveConfere(Chave))
            Gerador.wAlerta(QStringLiteral("A12"), tagchDFe, QStringLiteral("Chave do DFe"),
                            QStringLiteral("Chave do DFe inválida"));
        Gerador.wGrupo(u'/' + tagconsChDFe);
    } else {
        Gerador.wGrupo(QStringLiteral("distNSU"));
        Gerador.wCampo(tcStr, QStringLiteral("A08"), QStringLiteral("ultNSU"), 1, 15, 1, NSU15(ultNSU),
                       QStringLiteral("Último NSU recebido pela Empresa"));
        Gerador.wGrupo(QStringLiteral("/distNSU"));
    }
    Gerador.wGrupo(QStringLiteral("/distDFeInt"));
    if (!tagGrupoMsg.isEmpty()) Gerador.wGrupo(u'/' + tagGrupoMsg);
    // False means that Gerador holds alerts, not that the text is missing.
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TDistDFeInt::ObterNomeArquivo() const {
    return os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral("-con-dist-dfe.xml");
}

} // namespace qelt::fiscal
