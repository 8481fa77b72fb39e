#pragma once
#include <QString>

struct _xmlError;

namespace qelt::fiscal {

// libxml2's reason for a document it could not read, in Portuguese: what is wrong, the tag it
// names and the line. A reason without its own text here is described by its number.
QString DescreveErroXml(const _xmlError* erro);
// The reason given for content after the document's end: notes written one after another in a
// file are several documents, which a caller may take.
QString TextoConteudoAposFim();

} // namespace qelt::fiscal
