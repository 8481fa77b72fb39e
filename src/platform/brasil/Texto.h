#pragma once
#include <QString>
#include <QStringView>

// The text rules of Brazilian documents and layouts, written once for the whole system.
namespace qelt::br {

// Every digit 0-9 of the text, in order; anything else dropped.
QString SomenteDigitos(const QString& texto);
// True when the text is not empty and holds the digits 0-9 only.
bool EhNumerico(const QString& texto);
// 0-9 only: QChar::isDigit takes the digits of every script.
inline bool DigitoAscii(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Accented Latin letters become their plain letter (Ç -> C, ã -> a, Ø -> O); every other
// character stays as it is. In a line written in capitals (a letter A-Z and none a-z, as
// MaiusculasAZ leaves it) every plain letter is a capital: "SãO JOSé" -> "SAO JOSE".
QString RemoverAcentos(const QString& texto);
// Whether the text holds an accented Latin letter, one RemoverAcentos makes plain.
bool TemAcento(QStringView texto);
// As RemoverAcentos, then every character outside printable ASCII becomes a blank, but
// the control characters listed in `manter` (e.g. u"\b\n\r") stay.
QString TextoAscii(const QString& texto, QStringView manter = {});

// Letters a to z upper-cased, every other character as it is (accented ones included).
QString MaiusculasAZ(const QString& texto);

} // namespace qelt::br
