#pragma once
#include <QByteArray>

namespace qelt::fiscal {

// Inflates gzip (1F 8B 08), zlib (78 ..) or the first entry of a zip container, told
// apart by their first bytes. Anything else, damaged data or more than `limite` bytes once
// inflated (a small bomb of a few kilobytes unpacks to gigabytes) raises qelt::Exception.
inline constexpr qsizetype kLimiteDescompactado = 64 * 1024 * 1024;
QByteArray Descompactar(const QByteArray& dados, qsizetype limite = kLimiteDescompactado);

// gzip of the bytes (the tests' distribution documents and any sender that needs it).
QByteArray CompactarGZip(const QByteArray& dados);

} // namespace qelt::fiscal
