/*
 * Walks a receipt answer as plain text, group by group, and returns the first one reached once a
 * protocol number is held. No XML tree is built, so the group comes back exactly as it was
 * written.
 */
#include "fiscal/core/dfe/ProtocoloReciboDFe.h"

#include "fiscal/core/xml/GeradorTexto.h"

namespace qelt::fiscal {

QString ProtocoloDoReciboDFe(TGerador& gerador, const QString& resposta, const QString& modelo,
                             const QString& chave, QString& nProt) {
    // Left without the closing > so that an opening tag with attributes matches too.
    const QString abre = QStringLiteral("<prot") + modelo;
    const QString fecha = QStringLiteral("</prot") + modelo + u'>';
    const QString abreChave = QStringLiteral("<ch") + modelo + u'>';
    const QString fechaChave = QStringLiteral("</ch") + modelo + u'>';
    qsizetype inicio = resposta.indexOf(abre);
    while (inicio >= 0) {
        const qsizetype fim = resposta.indexOf(fecha, inicio);
        if (fim < 0) break;
        const QString grupo = resposta.mid(inicio, fim + fecha.size() - inicio);
        if (TextoEntre(grupo, abreChave, fechaChave).trimmed() == chave)
            nProt = TextoEntre(grupo, QStringLiteral("<nProt>"), QStringLiteral("</nProt>")).trimmed();
        // nProt is written only on a key match, so it should come in empty: a number already there
        // ends the search at the first group.
        if (!nProt.trimmed().isEmpty()) {
            gerador.ListaDeAlertas.clear();
            return grupo;
        }
        gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/") + modelo,
                        QStringLiteral("Numero do protocolo"), QStringLiteral("Nenhum valor informado"));
        inicio = resposta.indexOf(abre, fim);
    }
    return {};
}

} // namespace qelt::fiscal
