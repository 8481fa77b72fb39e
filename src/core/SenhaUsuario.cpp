#include "core/SenhaUsuario.h"

#include "platform/Exception.h"

#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace qelt::core {

namespace {
constexpr int kIteracoes = 310000;
constexpr int kTamSal = 16;
constexpr int kTamHash = 32;
const QString kPrefixo = QStringLiteral("PBKDF2");

QByteArray Deriva(const QString& senha, const QByteArray& sal, int iteracoes) {
    const QByteArray pw = senha.toUtf8();
    QByteArray out(kTamHash, '\0');
    if (PKCS5_PBKDF2_HMAC(pw.constData(), static_cast<int>(pw.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()),
                          static_cast<int>(sal.size()), iteracoes, EVP_sha256(), kTamHash,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw Exception(QStringLiteral("Falha ao calcular o resumo da senha."));
    return out;
}
} // namespace

QString GeraHashSenha(const QString& senha) {
    QByteArray sal(kTamSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kTamSal) != 1)
        throw Exception(QStringLiteral("Falha ao gerar o sal da senha."));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toHex().toUpper()),
             QString::fromLatin1(Deriva(senha, sal, kIteracoes).toHex().toUpper()));
}

bool EhHashSenha(const QString& armazenada) {
    const QStringList p = armazenada.split('$');
    bool ok = false;
    return p.size() == 4 && p[0] == kPrefixo && p[1].toInt(&ok) > 0 && ok && !p[2].isEmpty() &&
           p[3].size() == kTamHash * 2;
}

bool ConfereSenha(const QString& senha, const QString& armazenada) {
    if (!EhHashSenha(armazenada)) return false;
    const QStringList p = armazenada.split('$');
    const QByteArray sal = QByteArray::fromHex(p[2].toLatin1());
    const QByteArray esperado = QByteArray::fromHex(p[3].toLatin1());
    const QByteArray obtido = Deriva(senha, sal, p[1].toInt());
    return esperado.size() == obtido.size() &&
           CRYPTO_memcmp(esperado.constData(), obtido.constData(), obtido.size()) == 0;
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace qelt::core
