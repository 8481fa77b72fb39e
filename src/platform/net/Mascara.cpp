#include "platform/net/Mascara.h"

#include <QRegularExpression>

namespace qelt::net {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString& Palavras() {
    static const QString p =
        u"(?:key|token|secret|senha|pass|pwd|jwt|auth|credencia|codigo[_-]?acesso|assertion|chave|cookie|"
        u"client[_-]?id|correlation[_-]?id|user[_-]?name)"_s; // an OAuth password grant's user name is the
                                                              // client id
    return p;
}

} // namespace

QString MascararCredenciais(const QString& texto) {
    static const auto opcoes =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;
    // "Name: value" lines whose name is a credential's.
    static const QRegularExpression cabecalho(
        u"^([ \\t]*(?:authorization|proxy-authorization|set-cookie|[\\w-]*"_s + Palavras() +
            u"[\\w-]*)\\s*:[ \\t]*)\\S[^\\r\\n]*"_s,
        opcoes);
    static const QRegularExpression esquema(u"\\b(Basic|Bearer)\\s+[A-Za-z0-9._~+/=-]+"_s, opcoes);
    // name=value of a query or form, up to the next separator.
    static const QRegularExpression parametro(
        u"((?:^|[?&\\s:])[\\w.-]*"_s + Palavras() + u"[\\w.-]*=)[^&\\s\"]+"_s, opcoes);
    // "name": "value" (or a number) in JSON texts.
    static const QRegularExpression json(
        u"(\"[^\"]*"_s + Palavras() + u"[^\"]*\"\\s*:\\s*)(?:\"(?:[^\"\\\\]|\\\\.)*\"|[\\w.-]+)"_s, opcoes);
    // <ns:nameKey ...>value</ns:nameKey> in XML texts.
    static const QRegularExpression xml(
        u"<((?:[\\w.-]+:)?[\\w.-]*"_s + Palavras() + u"[\\w.-]*)(\\s[^>]*)?>[^<]*</\\1>"_s, opcoes);
    QString r = texto;
    r.replace(cabecalho, u"\\1"_s + QString::fromUtf16(kMascara));
    r.replace(esquema, u"\\1 "_s + QString::fromUtf16(kMascara));
    r.replace(parametro, u"\\1"_s + QString::fromUtf16(kMascara));
    r.replace(json, u"\\1\""_s + QString::fromUtf16(kMascara) + u'"');
    r.replace(xml, u"<\\1\\2>"_s + QString::fromUtf16(kMascara) + u"</\\1>"_s);
    return r;
}

} // namespace qelt::net
