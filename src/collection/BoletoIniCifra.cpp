#include "collection/BoletoIniCifra.h"

#include "collection/BoletoTipos.h"

#include <QCryptographicHash>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace qelt::collection {

namespace {

const QString kMarcaCifrado = QStringLiteral("{CIFRADO}");

struct TLiberaCifraIni {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

QByteArray ChaveAesIni(const QByteArray& chave) {
    return QCryptographicHash::hash(chave, QCryptographicHash::Sha256);
}

} // namespace

bool SegredoIniCifrado(const QString& valor) {
    return valor.startsWith(kMarcaCifrado);
}

QString CifrarSegredoIni(const QByteArray& texto, const QByteArray& chave) {
    const QByteArray k = ChaveAesIni(chave);
    unsigned char nonce[12];
    if (RAND_bytes(nonce, sizeof nonce) != 1)
        throw EVizeBoleto(QStringLiteral("Falha ao cifrar a senha do INI."));
    std::unique_ptr<EVP_CIPHER_CTX, TLiberaCifraIni> ctx(EVP_CIPHER_CTX_new());
    QByteArray saida(texto.size() + 16, '\0');
    int n = 0, fim = 0;
    unsigned char tag[16];
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(k.constData()), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()), &n,
                          reinterpret_cast<const unsigned char*>(texto.constData()),
                          int(texto.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()) + n, &fim) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag) != 1)
        throw EVizeBoleto(QStringLiteral("Falha ao cifrar a senha do INI."));
    saida.truncate(n + fim);
    const QByteArray tudo = QByteArray(reinterpret_cast<const char*>(nonce), 12) +
                            QByteArray(reinterpret_cast<const char*>(tag), 16) + saida;
    return kMarcaCifrado + QString::fromLatin1(tudo.toBase64());
}

QByteArray DecifrarSegredoIni(const QString& valor, const QByteArray& chave) {
    if (!SegredoIniCifrado(valor)) return valor.toUtf8();
    const QString erro = QStringLiteral("Senha cifrada do INI não pôde ser lida com a chave informada.");
    const QByteArray tudo = QByteArray::fromBase64(valor.mid(kMarcaCifrado.size()).toLatin1());
    if (chave.isEmpty() || tudo.size() < 28) throw EVizeBoleto(erro);
    const QByteArray k = ChaveAesIni(chave);
    QByteArray tag = tudo.mid(12, 16);
    const QByteArray cifrado = tudo.mid(28);
    QByteArray saida(cifrado.size() + 16, '\0');
    int n = 0, fim = 0;
    std::unique_ptr<EVP_CIPHER_CTX, TLiberaCifraIni> ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(k.constData()),
                           reinterpret_cast<const unsigned char*>(tudo.constData())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()), &n,
                          reinterpret_cast<const unsigned char*>(cifrado.constData()),
                          int(cifrado.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()) + n, &fim) != 1)
        throw EVizeBoleto(erro);
    saida.truncate(n + fim);
    return saida;
}

} // namespace qelt::collection
