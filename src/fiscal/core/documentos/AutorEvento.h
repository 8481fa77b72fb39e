#pragma once
#include <QString>

namespace qelt::fiscal {

class TVizeXmlWriter;
class TVizeXmlNode;

// An event's author under its infEvento: the document given, or the key's issuer. A key of
// series 910 to 969 issued by a CPF carries it inside 14 digits, so the CPF is taken out,
// except for a recipient's manifestation (its author is the recipient, not the issuer).
// A wrong CNPJ or CPF is an alert; the element is still written.
void GerarAutorEvento(TVizeXmlWriter& w, TVizeXmlNode& inf, const QString& documento, const QString& chave,
                      bool manifestacao);

} // namespace qelt::fiscal
