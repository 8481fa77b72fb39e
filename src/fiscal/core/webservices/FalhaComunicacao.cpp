/*
 * Turns the transport's three-line failure report into a sentence for the shop. FalhaEmPalavras
 * finds the two codes and the URL with one pattern, picks a cause from CausaInterna or CausaHttp,
 * and puts the host and any preceding context around it. No state is kept between calls except the
 * compiled pattern.
 */
#include "fiscal/core/webservices/FalhaComunicacao.h"

#include <QRegularExpression>
#include <QUrl>

namespace qelt::fiscal {

namespace {

// The transport's codes (libcurl's) a shop meets: no network, a host not found, a refusal,
// a silence, a secure connection that failed.
QString CausaInterna(int codigo) {
    switch (codigo) {
    case 5:
    case 6:
        return QStringLiteral("o endereço do serviço não foi encontrado (verifique a internet e o DNS)");
    case 7:
        return QStringLiteral("o servidor recusou a conexão ou não está acessível");
    case 28:
        return QStringLiteral("o serviço não respondeu a tempo");
    case 35:
    case 53:
    case 58:
    case 59:
    case 60:
    case 77:
    case 83:
        return QStringLiteral("a conexão segura falhou (certificado digital, ou o certificado do servidor)");
    case 52:
    case 55:
    case 56:
        return QStringLiteral("a conexão caiu durante o envio");
    default:
        return QStringLiteral("a comunicação falhou (código %1)").arg(codigo);
    }
}

// The exact codes are tested before the range: 503 gives the "try later" text, while 400 falls
// through to the last line, which keeps the number.
QString CausaHttp(int codigo) {
    if (codigo == 403) return QStringLiteral("o serviço recusou o acesso (HTTP 403: certificado não aceito)");
    if (codigo == 404) return QStringLiteral("o endereço do serviço não existe (HTTP 404)");
    if (codigo >= 500)
        return QStringLiteral("o serviço está com problemas (HTTP %1): tente mais tarde").arg(codigo);
    return QStringLiteral("o serviço respondeu com o erro HTTP %1").arg(codigo);
}

} // namespace

QString FalhaEmPalavras(const QString& mensagem) {
    static const QRegularExpression linhas(
        QStringLiteral("Erro Interno: (-?\\d+)\\r?\\nErro HTTP: (\\d+)\\r?\\nURL: ([^\\r\\n]*)"));
    const QRegularExpressionMatch m = linhas.match(mensagem);
    if (!m.hasMatch()) return mensagem;
    const int interno = m.captured(1).toInt();
    const int http = m.captured(2).toInt();
    const QString host = QUrl(m.captured(3).trimmed()).host();
    // The transport's code wins, because when it is not zero the call itself failed and the HTTP
    // status explains nothing. With 28 and 0 the cause is the timeout; with 0 and 404 it is the
    // missing address.
    const QString causa = interno != 0 ? CausaInterna(interno) : CausaHttp(http);
    QString texto = QStringLiteral("Não foi possível falar com a SEFAZ") +
                    (host.isEmpty() ? QString() : QStringLiteral(" (") + host + QStringLiteral(")")) +
                    QStringLiteral(": ") + causa + QStringLiteral(".");
    // what came before the transport's lines is the caller's own context
    const QString antes = mensagem.left(m.capturedStart()).trimmed();
    return antes.isEmpty() ? texto : antes + QStringLiteral("\r\n") + texto;
}

} // namespace qelt::fiscal
