#pragma once
#include <QString>

namespace qelt::core {

// A device's raw reply made readable: each printable character followed by a space, any
// other (control characters, quotes, backquote, beyond ASCII) as "#" + its code + space.
QString TextoVisivel(const QString& texto);

} // namespace qelt::core
