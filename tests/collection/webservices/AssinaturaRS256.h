#pragma once
// RS256 signatures checked by the outside tool: `openssl dgst -sha256 -verify` with the
// public half of the fakes' client key.
#include "BancoFalso.h"

namespace qelt::test::ws {

// True when the Base64URL signature is the client key's RS256 signature of the bytes.
inline bool VerificarComOpenssl(const QByteArray& dados, const QString& assinaturaBase64Url) {
    QTemporaryDir pasta;
    const QString chave = pasta.filePath(u"cliente.key"_s), publica = pasta.filePath(u"cliente.pub"_s),
                  arqDados = pasta.filePath(u"dados"_s), arqAssinatura = pasta.filePath(u"assinatura"_s);
    Gravar(chave, Pki().cliente.KeyPem());
    Gravar(arqDados, dados);
    Gravar(arqAssinatura,
           QByteArray::fromBase64(assinaturaBase64Url.toLatin1(), QByteArray::Base64UrlEncoding));
    QProcess p;
    p.start(u"openssl"_s, {u"pkey"_s, u"-in"_s, chave, u"-pubout"_s, u"-out"_s, publica});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
    p.start(u"openssl"_s,
            {u"dgst"_s, u"-sha256"_s, u"-verify"_s, publica, u"-signature"_s, arqAssinatura, arqDados});
    if (!p.waitForFinished(60000)) return false;
    return p.exitCode() == 0 && p.readAllStandardOutput().contains("Verified OK");
}

// The RS256 signature openssl itself makes of the bytes with the client key, Base64URL.
inline QString AssinarComOpenssl(const QByteArray& dados) {
    QTemporaryDir pasta;
    const QString chave = pasta.filePath(u"cliente.key"_s), arqDados = pasta.filePath(u"dados"_s);
    Gravar(chave, Pki().cliente.KeyPem());
    Gravar(arqDados, dados);
    QProcess p;
    p.start(u"openssl"_s, {u"dgst"_s, u"-sha256"_s, u"-sign"_s, chave, arqDados});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromLatin1(
        p.readAllStandardOutput().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace qelt::test::ws
