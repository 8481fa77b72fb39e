/*
 * Converts PIX values to and from their wire texts and checks keys and identifiers. Enums pass
 * through small code tables in both directions, with 0 standing for no value. The Check functions
 * report a problem by returning a message, whereas unreadable dates and out-of-range amounts raise
 * EVizePixException. Dates are cut from fixed text positions and keep the wall clock as written,
 * with the zone held apart as a bias.
 */
#include "pix/PixTypes.h"

#include "pix/PixException.h"
#include "pix/PixValidators.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Texto.h"

#include <QRegularExpression>
#include <cmath>
#include <iterator>

namespace qelt::pix {

namespace {

// Holds the code as a plain int so that one pair of templates serves all the enums below. The zero
// member of each enum is left out of its table on purpose: it has no wire text.
struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kStatusCobranca[] = {
    {stcATIVA, "ATIVA"},
    {stcCONCLUIDA, "CONCLUIDA"},
    {stcREMOVIDA_PELO_USUARIO_RECEBEDOR, "REMOVIDA_PELO_USUARIO_RECEBEDOR"},
    {stcREMOVIDA_PELO_PSP, "REMOVIDA_PELO_PSP"}};
constexpr CodeText kStatusDevolucao[] = {{stdEM_PROCESSAMENTO, "EM_PROCESSAMENTO"},
                                         {stdDEVOLVIDO, "DEVOLVIDO"},
                                         {stdNAO_REALIZADO, "NAO_REALIZADO"}};
constexpr CodeText kNaturezaDevolucao[] = {{ndORIGINAL, "ORIGINAL"}, {ndRETIRADA, "RETIRADA"}};
constexpr CodeText kModalidadeAgente[] = {{maAGTEC, "AGTEC"}, {maAGTOT, "AGTOT"}, {maAGPSS, "AGPSS"}};
constexpr CodeText kTipoCobranca[] = {{tcoCob, "cob"}, {tcoCobV, "cobv"}};

template <std::size_t N> QString CodeToText(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table)
        if (row.code == code) return QString::fromLatin1(row.text);
    // Reached for the zero member or a code with no row; the caller gets an empty text, not an
    // error.
    return {};
}

// The API texts are compared trimmed and without regard to case.
template <std::size_t N> int TextToCode(const CodeText (&table)[N], const QString& text) {
    const QString wanted = text.trimmed();
    for (const CodeText& row : table)
        if (wanted.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0) return row.code;
    // Zero is the "none" member of each enum converted here. An enum added to this scheme must
    // keep that member first, or unknown text would turn into a real value.
    return 0;
}

// Compares ranges by hand because QChar's own letter test also accepts accented and non-Latin
// letters.
bool IsAsciiAlnum(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsDigits(const QString& text) {
    return br::EhNumerico(text);
}

// A number taken from fixed positions; `ok` false when it is not all digits.
int FieldAt(const QString& text, int pos, int len, bool& ok) {
    const QString part = text.mid(pos, len);
    // The length test matters because mid() returns just what is left near the end: "2024-1" gives
    // "1" for the month, which must not pass as a two-digit field.
    ok = part.size() == len && IsDigits(part);
    return ok ? part.toInt() : 0;
}

QString Pad2(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Prints the stored clock parts with no zone conversion, such as 2024-03-05T09:07:00.000; the
// caller appends the zone suffix.
QString WallClockText(const QDateTime& local) {
    const QDate d = local.date();
    const QTime t = local.time();
    return QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
        .arg(QString::number(d.year()).rightJustified(4, u'0'), Pad2(d.month()), Pad2(d.day()),
             Pad2(t.hour()), Pad2(t.minute()), Pad2(t.second()),
             QString::number(t.msec()).rightJustified(3, u'0'));
}

} // namespace

QString StatusCobrancaToText(TVizePIXStatusCobranca value) {
    return CodeToText(kStatusCobranca, value);
}
TVizePIXStatusCobranca TextToStatusCobranca(const QString& text) {
    return static_cast<TVizePIXStatusCobranca>(TextToCode(kStatusCobranca, text));
}
QString StatusDevolucaoToText(TVizePIXStatusDevolucao value) {
    return CodeToText(kStatusDevolucao, value);
}
TVizePIXStatusDevolucao TextToStatusDevolucao(const QString& text) {
    return static_cast<TVizePIXStatusDevolucao>(TextToCode(kStatusDevolucao, text));
}
QString NaturezaDevolucaoToText(TVizePIXNaturezaDevolucao value) {
    return CodeToText(kNaturezaDevolucao, value);
}
TVizePIXNaturezaDevolucao TextToNaturezaDevolucao(const QString& text) {
    return static_cast<TVizePIXNaturezaDevolucao>(TextToCode(kNaturezaDevolucao, text));
}
QString ModalidadeAgenteToText(TVizePIXModalidadeAgente value) {
    return CodeToText(kModalidadeAgente, value);
}
TVizePIXModalidadeAgente TextToModalidadeAgente(const QString& text) {
    return static_cast<TVizePIXModalidadeAgente>(TextToCode(kModalidadeAgente, text));
}
QString TipoCobrancaToText(TVizePIXTipoCobranca value) {
    return CodeToText(kTipoCobranca, value);
}
TVizePIXTipoCobranca TextToTipoCobranca(const QString& text) {
    return static_cast<TVizePIXTipoCobranca>(TextToCode(kTipoCobranca, text));
}

// Tests run from the most specific form to the loosest, and a branch that claims a key settles it.
// Eleven bare digits are judged as a CPF alone, so a phone number without +55 is never reported as
// tchCelular. An empty key ends as tchNenhuma.
TVizePIXTipoChave DetectPixKeyType(const QString& key) {
    const QString k = key.trimmed();
    if (IsDigits(k)) {
        if (k.size() == 11) return ValidarCPF(k).isEmpty() ? tchCPF : tchNenhuma;
        if (k.size() == 14) return ValidarCNPJ(k).isEmpty() ? tchCNPJ : tchNenhuma;
        return tchNenhuma;
    }
    // The 14 characters are "+55" plus eleven digits, as in +5511987654321. A key that fails here
    // still goes on to the e-mail and random tests.
    if (k.startsWith(QLatin1String("+55")) && k.size() == 14 && IsDigits(k.mid(3))) return tchCelular;
    if (k.contains(u'@')) return ValidarEmail(k).isEmpty() ? tchEmail : tchNenhuma;
    return IsRandomPixKey(k) ? tchAleatoria : tchNenhuma;
}

// Expects groups of 8-4-4-4-12 characters parted by dashes. The length is tested first so that the
// at() calls stay in range.
bool IsRandomPixKey(const QString& key) {
    const QString k = key.trimmed();
    if (k.size() != 36) return false;
    for (int dash : {8, 13, 18, 23})
        if (k.at(dash) != u'-') return false;
    for (QChar c : k)
        if (c != u'-' && !IsAsciiAlnum(c)) return false;
    return true;
}

QString CheckPixKey(const QString& key) {
    if (DetectPixKeyType(key) != tchNenhuma) return {};
    return QStringLiteral("Chave Inválida: %1").arg(key);
}

// Both bounds are inclusive and apply to the trimmed text. Empty text passes only when minLength
// is 0 or less.
QString CheckTxId(const QString& text, int maxLength, int minLength) {
    const QString t = text.trimmed();
    if (t.size() < minLength) return QStringLiteral("Chave TxId inferior a %1 Caracteres").arg(minLength);
    if (t.size() > maxLength) return QStringLiteral("Chave TxId excede %1 Caracteres").arg(maxLength);
    for (QChar c : t)
        if (!IsAsciiAlnum(c)) return QStringLiteral("Caracteres inválidos no TxId");
    return {};
}

QString CheckISPB(qint64 code) {
    if (code > 99999999) return QStringLiteral("Código ISPB fora da Faixa, 0-99999999");
    return {};
}

QString CheckEndToEndId(const QString& text) {
    const QString t = text.trimmed();
    // An absent identifier is acceptable here, so a caller that requires one must test for that
    // itself.
    if (t.isEmpty()) return {};
    bool ok = t.size() == 32;
    for (QChar c : t)
        ok = ok && IsAsciiAlnum(c);
    return ok ? QString() : QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos");
}

TVizeAmount RoundPixAmount(double value) {
    return br::ArredondarValorPix(value);
}

QString FormatPixAmount(TVizeAmount amount) {
    // Ten-thousandths must fit 64 bits; far beyond any charge, so refused, not wrapped around.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e14)
        throw EVizePixException(
            QStringLiteral("Valor PIX fora do intervalo: %1 (máximo 99.999.999.999.999,99)")
                .arg(QString::number(amount, 'g', 17)));
    // Ten-thousandths first, then cents with halves away from zero.
    const qint64 tenThousandths = std::llround(amount * 10000.0);
    // The sign is set aside because integer division cuts toward zero; adding 50 then rounds
    // negative amounts the same way as positive ones.
    const qint64 magnitude = tenThousandths < 0 ? -tenThousandths : tenThousandths;
    // For 10.005 there are 100050 ten-thousandths; adding 50 and dividing by 100 gives 1001 cents,
    // printed as "10.01".
    const qint64 cents = (magnitude + 50) / 100;
    const QString text = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
    // The test on cents avoids "-0.00": -0.004 is -40 ten-thousandths, which round to 0 cents and
    // print as "0.00".
    return tenThousandths < 0 && cents != 0 ? QStringLiteral("-") + text : text;
}

// With commas turned into dots, the leading dots are dropped until one remains: "1.234,56" becomes
// "1.234.56", then "1234.56". A lone separator is therefore always decimal, so "1.234" is not read
// as a thousand. Unreadable text yields 0.0, which the caller can't tell from a real zero.
TVizeAmount ParsePixAmountLenient(const QString& text) {
    QString t = text.trimmed();
    t.replace(u',', u'.');
    while (t.count(u'.') > 1)
        t.remove(t.indexOf(u'.'), 1);
    bool ok = false;
    const double value = t.toDouble(&ok); // QString::toDouble always reads the C locale
    return ok ? RoundPixAmount(value) : 0.0;
}

QString ComputeCRC16(const QString& text) {
    quint16 crc = 0xFFFF;
    for (char byte : text.toLatin1()) {
        // Each byte enters at the high end because the loop below shifts bits out from the top.
        crc ^= static_cast<quint16>(static_cast<quint8>(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
    }
    // Padding keeps leading zeros, so 0xA1 comes out as "00A1".
    return QString::number(crc, 16).toUpper().rightJustified(4, u'0');
}

// The bias is UTC minus local, so its sign is the reverse of the printed offset: 180 gives
// "-03:00" and -330 gives "+05:30".
QString DateTimeWithZoneToText(const QDateTime& local, int bias) {
    if (!local.isValid()) return {};
    QString text = WallClockText(local);
    if (bias == 0) return text + u'Z';
    const int magnitude = bias < 0 ? -bias : bias;
    return text + (bias > 0 ? u'-' : u'+') + Pad2(magnitude / 60) + u':' + Pad2(magnitude % 60);
}

// Both outputs are assigned only after the date and time have proved valid, so a false return or
// an exception leaves them as they were.
bool TextToDateTimeWithZone(const QString& text, QDateTime& local, int& bias) {
    if (text.isEmpty()) return false;
    const auto fail = [&text]() {
        return EVizePixException(QStringLiteral("\"%1\" não é uma data/hora válida").arg(text));
    };
    bool okY, okM, okD, ok;
    const int year = FieldAt(text, 0, 4, okY);
    const int month = FieldAt(text, 5, 2, okM);
    const int day = FieldAt(text, 8, 2, okD);
    if (!okY || !okM || !okD) throw fail();
    // A time field that is missing or not two digits counts as 0, so a date alone reads as
    // midnight.
    const int hour = FieldAt(text, 11, 2, ok);
    const int minute = FieldAt(text, 14, 2, ok);
    const int second = FieldAt(text, 17, 2, ok);
    // Fractions only after a dot: in "…:00-03:00" the digits after position 20 are the zone.
    int msec = 0;
    // Fraction digits are padded on the right, as ".5" means 500 ms; digits past the third are
    // dropped.
    if (text.size() > 19 && text.at(19) == u'.') {
        QString digits;
        for (int i = 20; i < text.size() && i < 23 && text.at(i).isDigit(); ++i)
            digits.append(text.at(i));
        msec = digits.isEmpty() ? 0 : digits.leftJustified(3, u'0').toInt();
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid()) throw fail();
    local = QDateTime(date, time, Qt::UTC);

    static const QRegularExpression zone(QStringLiteral(R"(([+-])(\d\d):(\d\d)$)"));
    const QString t = text.trimmed().toUpper();
    bias = 0;
    if (!t.endsWith(u'Z')) {
        // Six characters are the length of "-03:00". The colon in the pattern keeps the tail of a
        // bare date, such as "-03-05", from being taken as a zone. With no match the bias stays 0,
        // as for Z.
        const QRegularExpressionMatch m = zone.match(t.right(6));
        if (m.hasMatch()) {
            const int minutes = m.captured(2).toInt() * 60 + m.captured(3).toInt();
            bias = m.captured(1) == QLatin1String("+") ? -minutes : minutes;
        }
    }
    return true;
}

// The Z is appended without any conversion, so the value must already hold the clock time meant
// for the wire.
QString DateTimeToText(const QDateTime& local) {
    if (!local.isValid()) return {};
    return WallClockText(local) + u'Z';
}

QString DateToText(const QDate& date) {
    if (!date.isValid()) return {};
    return QStringLiteral("%1-%2-%3")
        .arg(QString::number(date.year()).rightJustified(4, u'0'), Pad2(date.month()), Pad2(date.day()));
}

// The zone is read and then discarded: "2024-03-05T10:00:00-03:00" returns 10:00, not 13:00.
// Callers that need the instant should use TextToDateTimeWithZone.
QDateTime TextToDateTime(const QString& text) {
    QDateTime local;
    int bias = 0;
    if (!TextToDateTimeWithZone(text.trimmed(), local, bias)) return {};
    return local;
}

QDate TextToDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    bool okY, okM, okD;
    // Text after the tenth character is ignored, so a full date-time yields its date.
    const QDate date(FieldAt(t, 0, 4, okY), FieldAt(t, 5, 2, okM), FieldAt(t, 8, 2, okD));
    if (!okY || !okM || !okD || !date.isValid())
        throw EVizePixException(QStringLiteral("\"%1\" não é uma data válida").arg(text));
    return date;
}

} // namespace qelt::pix
