#include "collection/webservices/JsonBoletoWS.h"

#include "platform/Exception.h"
#include "platform/brasil/NumeroEstrito.h"
#include "platform/brasil/Windows1252.h"

#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace qelt::collection::webservices::json {

namespace {

const TJson* Membro(const TJson& o, const char* nome) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(nome);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

TJson LerObjeto(const QString& texto) {
    TJson o = TJson::parse(texto.toStdString());
    if (!o.is_object())
        throw qelt::Exception(QStringLiteral("A resposta não é um objeto JSON: ") + texto.left(200));
    return o;
}

TJson TentarLerObjeto(const QString& texto) {
    TJson o = TJson::parse(texto.toStdString(), nullptr, false);
    return o.is_object() ? o : TJson(TJson::value_t::discarded);
}

QString Compacto(const TJson& o) {
    return QString::fromStdString(o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString Texto(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return {};
    if (m->is_string()) return QString::fromStdString(m->get<std::string>());
    if (m->is_primitive()) return QString::fromStdString(m->dump());
    return {};
}

namespace {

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
        if (t.isEmpty()) return 0;
        const auto v = br::LerDecimalEstrito(t, {u'.', true, 15, 10});
        if (!v) NumeroInvalido(nome, *m);
        return *v;
    }
    NumeroInvalido(nome, *m);
}

bool ExisteNumero(const TJson& o, const char* nome) {
    const TJson* m = Membro(o, nome);
    if (!m) return false;
    if (m->is_number()) return true;
    bool ok = false;
    if (m->is_string()) QString::fromStdString(m->get<std::string>()).trimmed().toLongLong(&ok);
    return ok;
}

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
    o[nome] = valor.toStdString();
}

QString DataPontos(const QDate& data) {
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate DataAMD(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.size() < 10) return {};
    bool a = false, m = false, d = false;
    const QDate data(t.left(4).toInt(&a), t.mid(5, 2).toInt(&m), t.mid(8, 2).toInt(&d));
    return a && m && d && data.isValid() ? data : QDate();
}

QDate DataAMD(const TJson& o, const char* nome) {
    return DataAMD(Texto(o, nome));
}

double Moeda(const TJson& o, const char* nome) {
    return Reais(Numero(o, nome));
}

double Reais(double valor) {
    return std::round(valor * 10000.0) / 10000.0;
}

QString DecodificarResposta(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? br::DecodificarWindows1252(bytes) : texto;
}

} // namespace qelt::collection::webservices::json
