#include "pix/PixJson.h"

#include <cmath>
#include <limits>

#include "pix/PixException.h"

namespace qelt::pix::json {

namespace {

const TVizeJSONObject* Member(const TVizeJSONObject& o, const char* name) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(name);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

QString FromStd(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TVizeJSONObject Parse(const QString& text) {
    TVizeJSONObject o;
    try {
        o = TVizeJSONObject::parse(text.toStdString());
    } catch (const nlohmann::json::exception& e) {
        throw EVizePixException(QStringLiteral("JSON inválido: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!o.is_object()) throw EVizePixException(QStringLiteral("JSON inválido: o texto não é um objeto"));
    return o;
}

QString Text(const TVizeJSONObject& object) {
    if (object.is_null()) return QStringLiteral("{}");
    return FromStd(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AddText(TVizeJSONObject& o, const char* name, const QString& value, bool addEmpty) {
    if (value.isEmpty() && !addEmpty) return;
    o[name] = value.toStdString();
}

void AddInt(TVizeJSONObject& o, const char* name, qint64 value, bool addZero) {
    if (value == 0 && !addZero) return;
    o[name] = value;
}

void AddBool(TVizeJSONObject& o, const char* name, bool value) {
    o[name] = value;
}

void AddAmount(TVizeJSONObject& o, const char* name, TVizeAmount value) {
    o[name] = FormatPixAmount(value).toStdString();
}

void AddDateTimeZone(TVizeJSONObject& o, const char* name, const QDateTime& local, int bias) {
    o[name] = DateTimeWithZoneToText(local, bias).toStdString();
}

void AddDateTime(TVizeJSONObject& o, const char* name, const QDateTime& local, bool addEmpty) {
    AddText(o, name, DateTimeToText(local), addEmpty);
}

void AddDate(TVizeJSONObject& o, const char* name, const QDate& date, bool addEmpty) {
    AddText(o, name, DateToText(date), addEmpty);
}

QString ReadText(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    if (!m) return {};
    if (m->is_string()) return FromStd(m->get<std::string>());
    if (m->is_structured()) return {};
    return FromStd(m->dump()); // numbers and flags as the API wrote them
}

qint64 ReadInt64(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    if (!m) return 0;
    if (m->is_number_unsigned() && m->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        throw EVizePixException(
            QStringLiteral("Número fora do intervalo em \"%1\"").arg(QLatin1String(name)));
    if (m->is_number_integer()) return m->get<qint64>();
    if (m->is_number_float()) {
        // Converting a double beyond the 64-bit range is undefined: refuse it.
        const double d = m->get<double>();
        if (!std::isfinite(d) || d <= -9.2e18 || d >= 9.2e18)
            throw EVizePixException(
                QStringLiteral("Número fora do intervalo em \"%1\"").arg(QLatin1String(name)));
        return static_cast<qint64>(d);
    }
    if (m->is_string()) return FromStd(m->get<std::string>()).trimmed().toLongLong();
    return 0;
}

int ReadInt(const TVizeJSONObject& o, const char* name) {
    return static_cast<int>(ReadInt64(o, name));
}

bool ReadBool(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    return m && m->is_boolean() && m->get<bool>();
}

TVizeAmount ReadDecimal(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    if (!m) return 0;
    if (m->is_number()) return RoundPixAmount(m->get<double>());
    if (m->is_string()) return RoundPixAmount(FromStd(m->get<std::string>()).trimmed().toDouble());
    return 0;
}

TVizeAmount ReadAmountLenient(const TVizeJSONObject& o, const char* name) {
    return ParsePixAmountLenient(ReadText(o, name));
}

void ReadDateTimeZone(const TVizeJSONObject& o, const char* name, QDateTime& local, int& bias) {
    QDateTime readLocal;
    int readBias = 0;
    if (TextToDateTimeWithZone(ReadText(o, name), readLocal, readBias)) {
        local = readLocal;
        bias = readBias;
    }
}

QDateTime ReadDateTime(const TVizeJSONObject& o, const char* name) {
    return TextToDateTime(ReadText(o, name));
}

QDate ReadDate(const TVizeJSONObject& o, const char* name) {
    return TextToDate(ReadText(o, name));
}

bool IsObject(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    return m && m->is_object();
}

bool IsNumber(const TVizeJSONObject& o, const char* name) {
    const TVizeJSONObject* m = Member(o, name);
    return m && m->is_number();
}

const TVizeJSONObject& Array(const TVizeJSONObject& o, const QString& name) {
    static const TVizeJSONObject empty = TVizeJSONObject::array();
    const std::string key = name.toStdString();
    const TVizeJSONObject* m = Member(o, key.c_str());
    return m && m->is_array() ? *m : empty;
}

} // namespace qelt::pix::json
