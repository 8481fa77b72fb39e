#pragma once
#include <QString>

namespace qelt::core {

// The system's reversible text cipher: "C" enciphers into upper-case hexadecimal pairs
// (the start value first, then one pair per character, each chained to the one before
// and mixed with the key used cyclically), "D" deciphers. Any other action, or an empty
// text, gives the empty text. Deciphering a text that is not hexadecimal pairs raises.
QString Crypt(const QString& action, const QString& src, const QString& key, int startValue);

} // namespace qelt::core
