/*
 * Reads the banks' JSON answers strictly and offers small helpers for writing them. A text is
 * parsed to an object first; the typed getters then look a member up through Membro, which makes
 * an absent and a null member look the same. A value that is present but malformed raises with the
 * field's name, so a bad amount or date does not turn into a zero. Raw answer bytes go through
 * DecodificarResposta before parsing.
 */
#include "collection/webservices/JsonBoletoWS.h"

#include "platform/Exception.h"
#include "platform/brasil/NumeroEstrito.h"
#include "platform/brasil/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <optional>

namespace qelt::collection::webservices::json {

namespace {

// The pointer leads into o, so it holds only while o lives and is not changed. A value that is not
// an object has no members and gives null too.
const TJson* Membro(const TJson& o, const char* nome) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(nome);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

// Malformed text raises the JSON library's own parse error; well-formed text of another kind, such
// as [1], raises qelt::Exception with its first 200 characters.
TJson LerObjeto(const QString& texto) {
    TJson o = TJson::parse(texto.toStdString());
    if (!o.is_object())
        throw qelt::Exception(QStringLiteral("A resposta não é um objeto JSON: ") + texto.left(200));
    return o;
}

TJson TentarLerObjeto(const QString& texto) {
    // The false turns parse exceptions off, so bad syntax yields a discarded value; arrays and
    // plain values are mapped to the same result, leaving callers a single test.
    TJson o = TJson::parse(texto.toStdString(), nullptr, false);
    return o.is_object() ? o : TJson(TJson::value_t::discarded);
}

QString Compacto(const TJson& o) {
    // The replace handler puts U+FFFD for bytes that are not valid UTF-8, where the default
    // handler would throw.
    return QString::fromStdString(o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString Texto(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return {};
    if (m->is_string()) return QString::fromStdString(m->get<std::string>());
    // Numbers and booleans give their JSON spelling, so 12 becomes "12" and true becomes "true";
    // objects and arrays fall through to an empty text.
    if (m->is_primitive()) return QString::fromStdString(m->dump());
    return {};
}

namespace {

// Being noreturn, it lets the numeric getters end on a call to it without a return value.
[[noreturn]] void NumeroInvalido(const char* nome, const TJson& m) {
    throw qelt::Exception(QStringLiteral("Resposta do banco com número inválido no campo \"%1\": %2")
                              .arg(QString::fromLatin1(nome), Compacto(m).left(60)));
}

} // namespace

// A value the field cannot hold is an error, never a wrapped or truncated number.
qint64 Inteiro(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return 0;
    if (m->is_number_unsigned()) {
        // An unsigned value above 9223372036854775807 would turn negative in the cast, so it is
        // refused first.
        if (m->get<quint64>() > quint64(std::numeric_limits<qint64>::max())) NumeroInvalido(nome, *m);
        return qint64(m->get<quint64>());
    }
    if (m->is_number_integer()) return m->get<qint64>();
    if (m->is_number()) {
        const double d = m->get<double>();
        // 2^63 is the first double past the range; a fraction is not an integer either
        if (!(std::fabs(d) < 9223372036854775808.0) || d != std::trunc(d)) NumeroInvalido(nome, *m);
        return qint64(d);
    }
    if (m->is_string()) {
        const QString t = QString::fromStdString(m->get<std::string>()).trimmed();
        if (t.isEmpty()) return 0;
        const auto v = br::LerInteiroEstrito(t, std::numeric_limits<qint64>::max(), true);
        if (!v) NumeroInvalido(nome, *m);
        return *v;
    }
    NumeroInvalido(nome, *m);
}

double Numero(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return 0;
    if (m->is_number()) return m->get<double>();
    if (m->is_string()) {
        const QString t = QString::fromStdString(m->get<std::string>()).trimmed();
        // Blank text counts as an absent member, as in Inteiro.
        if (t.isEmpty()) return 0;
        const auto v = br::LerDecimalEstrito(t, {u'.', true, 15, 10});
        if (!v) NumeroInvalido(nome, *m);
        return *v;
    }
    NumeroInvalido(nome, *m);
}

// Tells a real number from the 0 that Inteiro gives for an absent member. Text counts only when it
// is a whole 64-bit number: "3600" is true, "3600.5" and "" are false.
bool ExisteNumero(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return false;
    if (m->is_number()) return true;
    bool ok = false;
    if (m->is_string()) QString::fromStdString(m->get<std::string>()).trimmed().toLongLong(&ok);
    return ok;
}

// Returns a reference into o or to a shared empty object, so calls can be chained without null
// checks; o must outlive the result.
const TJson& Objeto(const TJson& o, const char* nome) {
    static const TJson vazio = TJson::object();
    const TJson* m = Membro(o, nome);
    return m && m->is_object() ? *m : vazio;
}

const TJson& Lista(const TJson& o, const char* nome) {
    static const TJson vazia = TJson::array();
    const TJson* m = Membro(o, nome);
    return m && m->is_array() ? *m : vazia;
}

void Add(TJson& o, const char* nome, const QString& valor) {
    // Adding a name that already exists replaces its value and keeps its place in the order.
    o[nome] = valor.toStdString();
}

QString DataPontos(const QDate& data) {
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

namespace {

// The layout's form "AAAA-MM-DD", a time after "T" or a blank allowed; null for an empty text.
std::optional<QDate> DataAMDEstrita(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QDate();
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)(?:[T "
                       "]\\d\\d:\\d\\d(?::\\d\\d(?:\\.\\d{1,9})?)?(?:Z|[+-]\\d\\d(?::?\\d\\d)?)?)?$"));
    const auto m = forma.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

QDate DataAMD(const QString& texto) {
    const auto d = DataAMDEstrita(texto);
    if (!d)
        throw qelt::Exception(
            QStringLiteral("Resposta do banco com data inválida: \"%1\" (esperado AAAA-MM-DD)")
                .arg(texto.left(60)));
    return *d;
}

QDate DataAMD(const TJson& o, const char* nome) {
    const QString texto = Texto(o, nome);
    const auto d = DataAMDEstrita(texto);
    if (!d)
        throw qelt::Exception(QStringLiteral("Resposta do banco com data inválida no campo \"%1\": \"%2\" "
                                             "(esperado AAAA-MM-DD)")
                                  .arg(QString::fromLatin1(nome), texto.left(60)));
    return *d;
}

double Valor(const TJson& o, const char* nome) {
    const double v = Numero(o, nome);
    // No amount of the layouts is below zero, nor wider than 13 integer digits.
    if (!(v >= 0 && v < 1e13)) NumeroInvalido(nome, *Membro(o, nome));
    return v;
}

double Moeda(const TJson& o, const char* nome) {
    return Reais(Valor(o, nome));
}

double Reais(double valor) {
    // 12.34567 becomes 123456.7, rounds to 123457 and gives 12.3457.
    return std::round(valor * 10000.0) / 10000.0;
}

QString DecodificarResposta(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next block.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    // hasError is meaningful only after the conversion above has run. A lone byte E7, "ç" in
    // Windows-1252, is invalid UTF-8 and selects the fallback.
    return utf8.hasError() ? br::DecodificarWindows1252(bytes) : texto;
}

} // namespace qelt::collection::webservices::json
