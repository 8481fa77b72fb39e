#include "pix/PixPSP.h"

#include <QtEndian>
#include <zlib.h>

namespace qelt::pix {

namespace {

// Inflates a zlib or gzip stream (windowBits 47 reads both) or a raw deflate one (-15).
QByteArray inflar(const QByteArray& dados, int windowBits) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    QByteArray saida;
    char buffer[16384];
    int r = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            return {};
        }
        saida.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    } while (r != Z_STREAM_END && z.avail_in > 0);
    inflateEnd(&z);
    return r == Z_STREAM_END ? saida : QByteArray();
}

// The first entry of a ZIP archive, stored or deflated.
QByteArray primeiroDoZip(const QByteArray& dados) {
    if (dados.size() < 30) return {};
    const auto* p = reinterpret_cast<const uchar*>(dados.constData());
    const quint16 metodo = qFromLittleEndian<quint16>(p + 8);
    const quint32 tamanho = qFromLittleEndian<quint32>(p + 18);
    const quint16 nome = qFromLittleEndian<quint16>(p + 26);
    const quint16 extra = qFromLittleEndian<quint16>(p + 28);
    const qsizetype inicio = 30 + nome + extra;
    if (inicio > dados.size()) return {};
    const QByteArray conteudo = tamanho > 0 ? dados.mid(inicio, tamanho) : dados.mid(inicio);
    if (metodo == 0) return conteudo;
    if (metodo == 8) return inflar(conteudo, -15);
    return {};
}

} // namespace

QString TextoStatusHttp(int code) {
    switch (code) {
    case 200:
        return QStringLiteral("OK");
    case 201:
        return QStringLiteral("Created");
    case 202:
        return QStringLiteral("Accepted");
    case 204:
        return QStringLiteral("No Content");
    case 301:
        return QStringLiteral("Moved Permanently");
    case 302:
        return QStringLiteral("Found");
    case 303:
        return QStringLiteral("See Other");
    case 304:
        return QStringLiteral("Not Modified");
    case 307:
        return QStringLiteral("Temporary Redirect");
    case 308:
        return QStringLiteral("Permanent Redirect");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 409:
        return QStringLiteral("Conflict");
    case 415:
        return QStringLiteral("Unsupported Media Type");
    case 422:
        return QStringLiteral("Unprocessable Entity");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return {};
    }
}

QByteArray DescomprimirResposta(const QByteArray& body, const QStringList& headers) {
    QString codificacao;
    for (const QString& h : headers) {
        const qsizetype p = h.indexOf(u':');
        if (p > 0 && h.left(p).trimmed().compare(QLatin1String("Content-Encoding"), Qt::CaseInsensitive) == 0)
            codificacao = h.mid(p + 1).trimmed().toLower();
    }
    if (!codificacao.contains(QLatin1String("gzip")) && !codificacao.contains(QLatin1String("compress")) &&
        !codificacao.contains(QLatin1String("deflate")))
        return body;
    if (body.size() < 2) return body;
    const auto b0 = static_cast<uchar>(body[0]), b1 = static_cast<uchar>(body[1]);
    QByteArray r;
    if (b0 == 0x1f && b1 == 0x8b)
        r = inflar(body, 47);
    else if ((b0 & 0x0f) == 8 && ((b0 << 8) | b1) % 31 == 0)
        r = inflar(body, 47);
    else if (body.startsWith("PK\x03\x04"))
        r = primeiroDoZip(body);
    else
        return body;
    return r.isEmpty() ? body : r;
}

} // namespace qelt::pix
