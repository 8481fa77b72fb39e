#pragma once
#include "collection/BoletoUtil.h"
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"

// The text rules of every bank layout's fixed-width records, in one place: fill and cut
// (CampoN/CampoA/CampoB/CampoZ and the record builder), digits only (OnlyNumber), accent
// removal, cents half-even (CampoValor), ABNT rounding (RoundABNT), the two-digit year
// pivot (DataDDMMYY), strict integers and the upper-casing of plain letters.
namespace qelt::collection {

// Accented letters become their plain letter; anything else outside printable ASCII a blank.
inline QString TextoSemAcento(const QString& text) {
    return br::TextoAscii(text);
}

// The value left-filled with zeros to two characters ("6" -> "06", "" -> "00").
inline QString DoisDigitos(const QString& value) {
    return PadLeft(value, 2, u'0');
}

// The date as "ddmmyyyy" (or another mask); zeros for no date.
inline QString DataCNAB(const QDate& date, const QString& mask = QStringLiteral("ddmmyyyy")) {
    return FormatarData(date, mask);
}
// The same on the stack, for a record's field.
inline TTextoCurto DataCNABCurta(const QDate& date, QStringView mask = u"ddmmyyyy") {
    return FormatarDataCurta(date, mask);
}

// Upper case of the letters a-z only: accented letters and other characters stay as they are.
using br::MaiusculasAZ;

// The text without surrounding blanks, as QString::trimmed; in place, and without a call when
// it has none (nearly every field).
inline QStringView Aparado(QStringView text) {
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace())) return text;
    return text.trimmed();
}

// A strict whole number, as the layouts that stop on a field that is not one.
inline int InteiroEstrito(const QString& text) {
    // A few plain digits (a carteira, a code) read in place.
    if (!text.isEmpty() && text.size() <= 9) {
        int value = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        if (i == text.size()) return value;
    }
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw qelt::Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(text));
    return value;
}

} // namespace qelt::collection
