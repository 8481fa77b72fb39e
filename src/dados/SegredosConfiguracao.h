#pragma once
#include <QString>

namespace qelt::core {

// The plain text of a secret the settings keep sealed (core/Segredos). The older cipher
// text (upper-case hexadecimal pairs led by the installation's start value, deciphering to
// printable text) is still read; any other value was stored before secrets were
// enciphered and is returned as it stands. A sealed value that does not open raises,
// naming the installation's key file.
QString LeSegredoConfiguracao(const QString& armazenado);
// The settings cipher both ways ("C" enciphers, "D" deciphers); "D" raises on a value
// that is no cipher text of ours.
QString CifraConfiguracao(const QString& modo, const QString& texto);

} // namespace qelt::core
