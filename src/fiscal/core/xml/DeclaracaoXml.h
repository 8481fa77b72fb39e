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

} // namespace qelt::fiscal
