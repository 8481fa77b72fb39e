#pragma once
#include <QByteArray>

namespace qelt::fiscal {

// Inflates gzip (1F 8B 08), zlib (78 ..) or the first entry of a zip container, told
// apart by their first bytes. Anything else, or damaged data, raises qelt::Exception.
QByteArray Descompactar(const QByteArray& dados);

// gzip of the bytes (the tests' distribution documents and any sender that needs it).
QByteArray CompactarGZip(const QByteArray& dados);

} // namespace qelt::fiscal
