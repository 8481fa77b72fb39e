#pragma once
#include "fiscal/core/tabelas/Windows1252.h"

namespace qelt::sped {

// The SPED files are Windows-1252 text whatever the machine's locale: the fiscal core's
// codec, under the names the SPED writers use.
inline QByteArray ParaWindows1252(const QString& texto) {
    return fiscal::CodificarWindows1252(texto);
}
inline QString DeWindows1252(const QByteArray& bytes) {
    return fiscal::DecodificarWindows1252(bytes);
}

} // namespace qelt::sped
