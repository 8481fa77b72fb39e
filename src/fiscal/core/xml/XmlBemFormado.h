#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::fiscal {

// Refuses a text that is not well-formed XML before a tag scanner reads it: a group whose
// end tag was lost would otherwise read as absent. Nothing is fetched, no entity is
// substituted and a DTD is refused. Raises EVizeXmlException "XML inválido (linha N): reason",
// preceded by the file's name when one is given.
void ExigirXmlBemFormado(const QString& texto, const QString& arquivo = QString());
// The same on bytes, decoded by their own declaration (UTF-8 when they declare none).
void ExigirXmlBemFormadoBytes(const QByteArray& bytes, const QString& arquivo = QString());

// The text the check refuses, null when it is well formed (for readers that answer false).
QString ErroXmlBemFormado(const QString& texto);

} // namespace qelt::fiscal
