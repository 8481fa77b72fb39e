/*
 * Builds the GTIN query text from a checked code and reads the register's answer back into fields.
 * Building throws on a malformed code, while reading reports a missing answer through its result.
 * The caller fills XmlRetorno before reading.
 */
#include "fiscal/core/gtin/ConsGTIN.h"

#include "fiscal/core/documentos/DFeException.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qelt::fiscal {

QString TConsGTIN::GerarXML() const {
    static const QRegularExpression formato(QStringLiteral("^(\\d{8}|\\d{12,14})$"));
    const QString codigo = GTIN.trimmed();
    // Only lengths 8, 12, 13 and 14 pass, so a code of 9 to 11 digits throws. Since only digits
    // get through, codigo needs no XML escaping below.
    if (!formato.match(codigo).hasMatch())
        throw EVizeDFeException(QStringLiteral("GTIN inválido: ") + codigo);
    return QStringLiteral("<consGTIN versao=\"") + Versao + QStringLiteral("\" xmlns=\"") + kNameSpaceGTIN +
           QStringLiteral("\"><GTIN>") + codigo + QStringLiteral("</GTIN></consGTIN>");
}

bool TRetConsGTIN::LerXML() {
    // Kept across the reset, which drops what an earlier answer left behind; CEST needs it most,
    // because it is appended to.
    const QString xml = XmlRetorno;
    *this = TRetConsGTIN();
    XmlRetorno = xml;
    QXmlStreamReader r(xml);
    bool achou = false;
    while (!r.atEnd()) {
        // False may just mean a closing tag, so the loop goes on until the document ends or turns
        // out malformed.
        if (!r.readNextStartElement()) continue;
        const QStringView nome = r.name();
        if (nome == QLatin1String("retConsGTIN")) {
            achou = true;
            versao = r.attributes().value(QLatin1String("versao")).toString();
        } else if (!achou) {
            continue;
        } else if (nome == QLatin1String("verAplic")) {
            verAplic = r.readElementText();
        } else if (nome == QLatin1String("cStat")) {
            cStat = r.readElementText().toInt();
        } else if (nome == QLatin1String("xMotivo")) {
            xMotivo = r.readElementText();
        } else if (nome == QLatin1String("dhResp")) {
            dhResp = QDateTime::fromString(r.readElementText(), Qt::ISODate);
        } else if (nome == QLatin1String("GTIN")) {
            GTIN = r.readElementText();
        } else if (nome == QLatin1String("tpGTIN")) {
            tpGTIN = r.readElementText().toInt();
        } else if (nome == QLatin1String("xProd")) {
            xProd = r.readElementText();
        } else if (nome == QLatin1String("NCM")) {
            NCM = r.readElementText();
        } else if (nome == QLatin1String("CEST")) {
            CEST << r.readElementText();
        }
    }
    return achou;
}

} // namespace qelt::fiscal
