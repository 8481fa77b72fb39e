/*
 * Generates keys and X.509 certificates in memory so that tests need no certificate files of their
 * own. CriarCertificado turns a TOpcoesCert into a TChaveCert, signed by another TChaveCert or by
 * itself, and TPkiTeste uses it to build a CA first and then three certificates issued by that CA.
 * TChaveCert exports the result in the formats that clients and servers load, and GravarArquivo
 * writes such bytes to disk.
 */
#pragma once
// Test certificates made at run time with OpenSSL: a CA, a server certificate for
// 127.0.0.1/localhost and client certificates (with the ICP-Brasil CNPJ attribute, or
// expired), exported as PEM files and PKCS#12 bytes.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace qelt::test {

// Copies share the same key and certificate objects, which are freed with the last copy. The
// export methods need both pointers set, as CriarCertificado leaves them.
struct TChaveCert {
    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> cert;

    QByteArray CertPem() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(b, cert.get());
        char* d = nullptr;
        const long n = BIO_get_mem_data(b, &d);
        // The pointer leads into the BIO's own memory, so the bytes are copied before BIO_free.
        QByteArray r(d, n);
        BIO_free(b);
        return r;
    }
    QByteArray KeyPem() const {
        BIO* b = BIO_new(BIO_s_mem());
        // No cipher and no password are given, so the key is written as unencrypted PEM.
        PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* d = nullptr;
        const long n = BIO_get_mem_data(b, &d);
        QByteArray r(d, n);
        BIO_free(b);
        return r;
    }
    QByteArray CertDer() const {
        // Starting from a null pointer makes OpenSSL allocate the buffer and leave der at its
        // beginning; it then has to be released with OPENSSL_free.
        unsigned char* der = nullptr;
        const int n = i2d_X509(cert.get(), &der);
        QByteArray r(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        return r;
    }
    // legado: the RC2-40 and 3DES bags of older A1 files instead of AES.
    QByteArray Pkcs12(const QByteArray& senha, bool legado = false, const TChaveCert* ca = nullptr) const {
        STACK_OF(X509)* cadeia = nullptr;
        if (ca) {
            cadeia = sk_X509_new_null();
            // The stack gets the bare pointer without a new reference. That is why sk_X509_free is
            // used below, which frees the stack alone and leaves the CA certificate to its
            // shared_ptr.
            sk_X509_push(cadeia, ca->cert.get());
        }
        // Zero leaves the choice of cipher to OpenSSL's defaults. The legacy ciphers need the
        // "legacy" provider, which is already loaded if the certificate came from
        // CriarCertificado.
        const int nidCert = legado ? NID_pbe_WithSHA1And40BitRC2_CBC : 0;
        const int nidKey = legado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0;
        PKCS12* p12 = PKCS12_create(senha.constData(), "teste", key.get(), cert.get(), cadeia, nidKey,
                                    nidCert, 0, 0, 0);
        if (cadeia) sk_X509_free(cadeia);
        if (!p12) throw std::runtime_error("PKCS12_create");
        unsigned char* der = nullptr;
        const int n = i2d_PKCS12(p12, &der);
        QByteArray r(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        PKCS12_free(p12);
        return r;
    }
    // Two hexadecimal digits per stored byte, highest byte first, so a leading zero stays: serial
    // 0x0BAD gives "0BAD" and 100 gives "64".
    QString Serial() const {
        const ASN1_INTEGER* s = X509_get0_serialNumber(cert.get());
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s))
                .toHex()
                .toUpper());
    }
};

struct TOpcoesCert {
    QByteArray subject;          // "/C=BR/O=.../CN=..."
    QList<QByteArray> extensoes; // "name=value" lines for X509V3_EXT_nconf
    long diasInicio = -1;        // validity start, days from now
    long diasFim = 365;          // validity end, days from now
    long serial = 1;
    bool ca = false;
};

// Once a provider is loaded explicitly, OpenSSL no longer brings in "default" by itself, so it is
// loaded along with "legacy". Both stay loaded until the process ends.
inline void CarregarProvedoresTeste() {
    static bool feito = false;
    if (feito) return;
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
    feito = true;
}

// A 2048-bit RSA key and a certificate signed by emissor (self-signed when null).
inline TChaveCert CriarCertificado(const TOpcoesCert& o, const TChaveCert* emissor = nullptr) {
    CarregarProvedoresTeste();
    TChaveCert r;
    r.key.reset(EVP_RSA_gen(2048), EVP_PKEY_free);
    r.cert.reset(X509_new(), X509_free);
    X509* x = r.cert.get();
    // The field counts from zero: 2 stands for X.509 version 3, the one that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), o.serial);
    // The offset is in seconds from now. The default of -1 day makes the certificate valid since
    // yesterday, and 365 days are 31,536,000 seconds.
    X509_gmtime_adj(X509_getm_notBefore(x), o.diasInicio * 86400);
    X509_gmtime_adj(X509_getm_notAfter(x), o.diasFim * 86400);
    X509_set_pubkey(x, r.key.get());
    X509_NAME* nome = X509_NAME_new();
    // The leading slash gives an empty first part, which is skipped. A value cannot contain a
    // slash, but it may contain "=", since only the first one splits name from value.
    for (const QByteArray& parte : o.subject.split('/')) {
        if (parte.isEmpty()) continue;
        const qsizetype eq = parte.indexOf('=');
        X509_NAME_add_entry_by_txt(nome, parte.left(eq).constData(), MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(parte.mid(eq + 1).constData()), -1,
                                   -1, 0);
    }
    X509_set_subject_name(x, nome);
    X509_set_issuer_name(x, emissor ? X509_get_subject_name(emissor->cert.get()) : nome);
    X509_NAME_free(nome);
    X509V3_CTX ctx;
    // The key identifier extensions are computed from the certificates in this context, so the
    // public key has to be set on x before them. A self-signed certificate is entered as its own
    // issuer.
    X509V3_set_ctx(&ctx, emissor ? emissor->cert.get() : x, x, nullptr, nullptr, 0);
    QList<QByteArray> exts = o.extensoes;
    exts << (o.ca ? QByteArray("basicConstraints=critical,CA:TRUE")
                  : QByteArray("basicConstraints=CA:FALSE"));
    // Goes in ahead of authorityKeyIdentifier, because that one copies the issuer's subject key
    // identifier and a self-signed CA has to find it on itself.
    exts << "subjectKeyIdentifier=hash";
    if (emissor || o.ca) exts << "authorityKeyIdentifier=keyid";
    for (const QByteArray& e : exts) {
        // Splits at the first "=", so "basicConstraints=critical,CA:TRUE" gives the name
        // "basicConstraints" and the value "critical,CA:TRUE".
        const qsizetype eq = e.indexOf('=');
        X509_EXTENSION* ext =
            X509V3_EXT_nconf(nullptr, &ctx, e.left(eq).constData(), e.mid(eq + 1).constData());
        if (!ext) throw std::runtime_error(("extension " + e).constData());
        // The certificate stores a copy, so the extension is freed here.
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last, as the signature covers the fields and extensions set above; a later
    // change would invalidate it.
    X509_sign(x, emissor ? emissor->key.get() : r.key.get(), EVP_sha256());
    return r;
}

// The usual set: CA, server for the loopback address, the company's A1 (CN with the
// CNPJ after a colon and the ICP-Brasil CNPJ attribute) and an expired one.
struct TPkiTeste {
    TChaveCert ca, servidor, cliente, vencido;

    // The CA has to be made first, since the other three are signed with its key. Its address is
    // used only during each call and is not kept.
    TPkiTeste() {
        TOpcoesCert oca;
        oca.subject = "/C=BR/O=ICP-Brasil/OU=Teste/CN=AC TESTE RFB G5";
        oca.ca = true;
        oca.serial = 100;
        ca = CriarCertificado(oca);
        TOpcoesCert os;
        os.subject = "/C=BR/O=Teste/CN=localhost";
        os.extensoes << "subjectAltName=DNS:localhost,IP:127.0.0.1"
                     << "extendedKeyUsage=serverAuth";
        os.serial = 101;
        servidor = CriarCertificado(os, &ca);
        TOpcoesCert oc;
        oc.subject = "/C=BR/O=ICP-Brasil/OU=Certificado PJ A1/CN=EMPRESA TESTE LTDA:11222333000181";
        oc.extensoes << "subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181"
                     << "extendedKeyUsage=clientAuth,emailProtection";
        oc.serial = 0x1A2B3C4D;
        cliente = CriarCertificado(oc, &ca);
        // Starts as a copy of the client's options, so it has the same extensions and company
        // number. It was valid from 400 to 30 days ago.
        TOpcoesCert ov = oc;
        ov.subject = "/C=BR/O=ICP-Brasil/CN=EMPRESA VENCIDA LTDA:11222333000181";
        ov.diasInicio = -400;
        ov.diasFim = -30;
        ov.serial = 0x0BAD;
        vencido = CriarCertificado(ov, &ca);
    }
};

// Replaces an existing file. The data is flushed when f is destroyed on return, so the file can be
// read by path right after the call.
inline void GravarArquivo(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
    f.write(dados);
}

} // namespace qelt::test
