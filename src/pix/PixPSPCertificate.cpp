/*
 * Keeps the client credentials and the client certificate of a provider and gives the certificate
 * to the HTTP client as PKCS#12. The identifier and secret are held XORed with random bytes and
 * restored on reading. A certificate comes either as a finished PFX or as a certificate and
 * private key that MontarPkcs12 joins, each from memory or from a file. The setters only record
 * the source; files are read and keys parsed when ConfigurarHeaders prepares a request.
 */
#include "pix/PixPSPCertificate.h"

#include <QFile>
#include <QRandomGenerator>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace qelt::pix {

// Draws a new random key as long as the text at each call. Get pairs the two arrays by index, so
// their lengths must stay equal. A byte 0x41 with key 0x5A is stored as 0x1B, and the same XOR
// gives back 0x41.
void TSegredoEmbaralhado::Set(const QString& value) {
    const QByteArray claro = value.toUtf8();
    chave_.resize(claro.size());
    for (qsizetype i = 0; i < chave_.size(); ++i)
        chave_[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    dados_ = claro;
    for (qsizetype i = 0; i < dados_.size(); ++i)
        dados_[i] = static_cast<char>(dados_[i] ^ chave_[i]);
}

QString TSegredoEmbaralhado::Get() const {
    QByteArray claro = dados_;
    for (qsizetype i = 0; i < claro.size(); ++i)
        claro[i] = static_cast<char>(claro[i] ^ chave_[i]);
    return QString::fromUtf8(claro);
}

TVizePSPCertificate::TVizePSPCertificate(QString name) : TVizePSP(std::move(name)) {}

void TVizePSPCertificate::SetClientID(const QString& value) {
    // Setting the same value again keeps the current authentication. A different one drops it,
    // because the token was obtained with the old credentials.
    if (value == clientID_.Get()) return;
    clientID_.Set(value);
    fpAutenticado = false;
}

void TVizePSPCertificate::SetClientSecret(const QString& value) {
    if (value == clientSecret_.Get()) return;
    clientSecret_.Set(value);
    fpAutenticado = false;
}

// Memory and file are alternatives, and the last non-empty one set wins. An empty value clears
// only its own side, so SetPFX with no bytes leaves a file path in force. The certificate and
// private key setters keep the same rule.
void TVizePSPCertificate::SetPFX(const QByteArray& value) {
    pfx_ = value;
    if (!value.isEmpty()) arquivoPfx_.clear();
}

void TVizePSPCertificate::SetArquivoPFX(const QString& value) {
    // Trimming makes a path of blanks count as none, so it does not discard the bytes held in
    // memory.
    arquivoPfx_ = value.trimmed();
    if (!arquivoPfx_.isEmpty()) pfx_.clear();
}

void TVizePSPCertificate::SetCertificado(const QByteArray& value) {
    certificado_ = value;
    if (!value.isEmpty()) arquivoCertificado_.clear();
}

void TVizePSPCertificate::SetArquivoCertificado(const QString& value) {
    arquivoCertificado_ = value.trimmed();
    if (!arquivoCertificado_.isEmpty()) certificado_.clear();
}

void TVizePSPCertificate::SetChavePrivada(const QByteArray& value) {
    chavePrivada_ = value;
    if (!value.isEmpty()) arquivoChavePrivada_.clear();
}

void TVizePSPCertificate::SetArquivoChavePrivada(const QString& value) {
    arquivoChavePrivada_ = value.trimmed();
    if (!arquivoChavePrivada_.isEmpty()) chavePrivada_.clear();
}

namespace {

QByteArray lerArquivoCertificado(const QString& arquivo) {
    QFile f(arquivo);
    // Any failure to open ends here, including a file that exists but cannot be read.
    if (!f.open(QIODevice::ReadOnly))
        throw EVizePixHttpException(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    return f.readAll();
}

// The BIO reads the array's own memory without copying it, so the array must outlive this object
// and stay unchanged.
struct TBio {
    BIO* b;
    explicit TBio(const QByteArray& d) : b(BIO_new_mem_buf(d.constData(), static_cast<int>(d.size()))) {}
    ~TBio() { BIO_free(b); }
};

// Takes PEM when the data contains BEGIN, otherwise DER. The caller owns the result and must free
// it; unreadable data gives null.
X509* lerCertificado(const QByteArray& dados) {
    if (dados.contains("BEGIN")) {
        TBio bio(dados);
        return PEM_read_bio_X509(bio.b, nullptr, nullptr, nullptr);
    }
    // d2i_X509 advances the pointer it is given, so it gets a local one.
    const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
    return d2i_X509(nullptr, &p, static_cast<long>(dados.size()));
}

EVP_PKEY* lerChave(const QByteArray& dados, const QByteArray& senha) {
    TBio bio(dados);
    if (dados.contains("BEGIN"))
        return PEM_read_bio_PrivateKey(bio.b, nullptr, nullptr,
                                       senha.isEmpty() ? nullptr : const_cast<char*>(senha.constData()));
    EVP_PKEY* k = d2i_PrivateKey_bio(bio.b, nullptr);
    if (k || senha.isEmpty()) return k;
    // The first attempt has consumed its BIO, so the encrypted PKCS#8 attempt starts again from a
    // new one.
    TBio outro(dados);
    return d2i_PKCS8PrivateKey_bio(outro.b, nullptr, nullptr, const_cast<char*>(senha.constData()));
}

} // namespace

// One password serves twice: it opens an encrypted private key and protects the resulting bundle.
QByteArray MontarPkcs12(const QByteArray& certificado, const QByteArray& chave, const QByteArray& senha) {
    X509* cert = lerCertificado(certificado);
    EVP_PKEY* key = cert ? lerChave(chave, senha) : nullptr;
    // Empties the thread's OpenSSL error queue, where entries left by failed attempts, even ones
    // followed by a success, could be taken for errors of a later TLS call.
    ERR_clear_error();
    if (!cert || !key) {
        // Either pointer may be null here; the OpenSSL free functions accept that.
        X509_free(cert);
        EVP_PKEY_free(key);
        throw EVizePixHttpException(QStringLiteral("Certificado ou Chave Privada ilegível"));
    }
    // Gives null when the key does not belong to the certificate. The bundle does not depend on
    // the caller's cert and key afterwards, so they are freed before the result is tested.
    PKCS12* p12 = PKCS12_create(senha.constData(), "cliente", key, cert, nullptr, 0, 0, 0, 0, 0);
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!p12) {
        ERR_clear_error();
        throw EVizePixHttpException(QStringLiteral("Certificado e Chave Privada não conferem"));
    }
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12, &der);
    // Copies the encoded bytes, since the buffer allocated by i2d_PKCS12 is released next.
    QByteArray r(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    PKCS12_free(p12);
    return r;
}

void TVizePSPCertificate::ConfigurarHeaders(const QString& method, const QString& url) {
    TVizePSP::ConfigurarHeaders(method, url);
    const QByteArray senha = SenhaPFX().toUtf8();
    // A PFX takes precedence over a separate certificate and key. The log lines tell only where
    // the material comes from, never its content or password.
    if (TemPFX()) {
        RegistrarLog(pfx_.isEmpty() ? QStringLiteral("  Certificado: PFX do arquivo ") + arquivoPfx_
                                    : QStringLiteral("  Certificado: PFX em memória"),
                     4);
        // A file is read again at each call, so a replaced certificate file takes effect without
        // setting the path again.
        Http().ClientPkcs12 = pfx_.isEmpty() ? lerArquivoCertificado(arquivoPfx_) : pfx_;
        Http().ClientPassword = senha;
        return;
    }
    // One half of the pair is not an error here: it is logged and no certificate is set from it.
    if (!TemCertificado() || !TemChavePrivada()) {
        if (TemCertificado() || TemChavePrivada())
            RegistrarLog(QStringLiteral("  Certificado: incompleto, a requisição segue sem ele"), 4);
        return;
    }
    RegistrarLog(QStringLiteral("  Certificado: %1; Chave Privada: %2")
                     .arg(certificado_.isEmpty() ? QStringLiteral("arquivo ") + arquivoCertificado_
                                                 : QStringLiteral("em memória"),
                          chavePrivada_.isEmpty() ? QStringLiteral("arquivo ") + arquivoChavePrivada_
                                                  : QStringLiteral("em memória")),
                 4);
    const QByteArray cert =
        certificado_.isEmpty() ? lerArquivoCertificado(arquivoCertificado_) : certificado_;
    const QByteArray chave =
        chavePrivada_.isEmpty() ? lerArquivoCertificado(arquivoChavePrivada_) : chavePrivada_;
    // The bundle is built with the same password that the HTTP client receives to open it, so the
    // two must change together.
    Http().ClientPkcs12 = MontarPkcs12(cert, chave, senha);
    Http().ClientPassword = senha;
}

} // namespace qelt::pix
