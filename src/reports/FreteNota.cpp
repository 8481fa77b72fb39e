/*
 * Both public fallbacks ask the XML first and turn to the form's position or the freight value
 * only on -1, so a valid code in the note outranks what is stored beside it.
 */
#include "reports/FreteNota.h"

#include <QXmlStreamReader>

namespace qelt::reports {

namespace {

int codigoValido(const QString& texto) {
    bool ok = false;
    const int c = texto.trimmed().toInt(&ok);
    // A failed toInt leaves 0, itself a real code, so ok is tested first: "" gives -1, not 0.
    return ok && ((c >= 0 && c <= 4) || c == 9) ? c : -1;
}

} // namespace

int ModFreteDoXml(const QString& xml) {
    if (xml.trimmed().isEmpty()) return -1;
    QXmlStreamReader r(xml);
    bool emTransp = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("transp"))
                emTransp = true;
            else if (emTransp && r.name() == QLatin1String("modFrete"))
                return codigoValido(r.readElementText());
        } else if (r.isEndElement() && r.name() == QLatin1String("transp")) {
            emTransp = false;
        }
    }
    // Malformed XML also ends the loop here, unless a modFrete was read before the error.
    return -1;
}

int ModFreteCompra(const QString& xml, double frete) {
    const int c = ModFreteDoXml(xml);
    if (c >= 0) return c;
    return frete > 0 ? 0 : 9;
}

int ModFreteNFe(const QString& xml, const QString& tipoFrete, double frete) {
    const int c = ModFreteDoXml(xml);
    if (c >= 0) return c;
    bool ok = false;
    const int posicao = tipoFrete.trimmed().toInt(&ok);
    if (ok && posicao >= 0 && posicao <= 4) return posicao;
    if (ok && posicao == 5) return 9;
    return ModFreteCompra(QString(), frete);
}

} // namespace qelt::reports
