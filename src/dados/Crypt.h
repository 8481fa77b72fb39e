#pragma once
#include <QString>

namespace qelt::core {

// The settings' secrets: "C" seals with the installation's key file (core/Segredos), "D"
// opens a sealed value and still reads the older form (below) with key and startValue, so
// that its readers can write it back sealed. Any other action, or an empty text, gives the
// empty text; a value that opens in neither form raises.
QString Crypt(const QString& action, const QString& src, const QString& key, int startValue);

// The older form, kept to read what was stored before: upper-case hexadecimal pairs (the
// start value first, then one pair per character, each chained to the one before and mixed
// with the key used cyclically). Its key ships with every installation: it protects nothing.
QString CryptLegado(const QString& action, const QString& src, const QString& key, int startValue);

} // namespace qelt::core
