#pragma once
#include <QString>

namespace qelt::fiscal {

// The declaration put before a text that must travel as UTF-8.
inline const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Whether the text opens with a declaration naming UTF-8 (looked for in its first 50 characters).
inline bool DeclaradoUTF8(const QString& xml) {
    const QString inicio = xml.left(50).toLower();
    const qsizetype p = inicio.indexOf(QLatin1String("encoding"));
    return p >= 0 && inicio.indexOf(QLatin1String("utf-8"), p) >= 0;
}

// The text without its first declaration; as it is when it has none.
inline QString XmlSemDeclaracao(const QString& xml) {
    const qsizetype ini = xml.indexOf(QLatin1String("<?xml"));
    if (ini < 0) return xml;
    const qsizetype fim = xml.indexOf(QLatin1String("?>"), ini);
    return fim < 0 ? xml : xml.left(ini) + xml.mid(fim + 2);
}

// The text declared UTF-8: as it is when empty or so declared, else under the UTF-8
// declaration in place of its own.
inline QString XmlDeclaradoUTF8(const QString& xml) {
    if (xml.isEmpty() || DeclaradoUTF8(xml)) return xml;
    return kDeclaracaoUTF8 + XmlSemDeclaracao(xml);
}

} // namespace qelt::fiscal
