/*
 * Implements certificate loading, digests, signatures and their verification on OpenSSL. A PKCS#12
 * container, taken from the facade's bytes or from a folder file named after the serial number, is
 * parsed into privKey_ and cert_, and the certificate's fields are copied into the certificate
 * data. CalcHash and ValidarHash feed a stream through the same digest routine and differ in how
 * they finish it; both ask the facade to load the certificate when the handle they need is absent.
 * The object owns both handles, and replacing or unloading a certificate must go through their
 * release.
 */
#include "fiscal/core/certificados/DFeOpenSSL.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "platform/net/OpenSSLProviders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace qelt::fiscal {

namespace {

const QString kErroBibliotecas = QStringLiteral("Erro ao carregar bibliotecas do OpenSSL");

// Turns a failed provider load into an exception before any OpenSSL work starts. Versao makes the
// same test but returns the text instead of throwing.
void ExigirBibliotecas() {
    if (!qelt::net::EnsureOpenSSLProviders()) throw EVizeDFeException(kErroBibliotecas);
}

QByteArray Hexa(const unsigned char* dados, int tamanho) {
    return QByteArray(reinterpret_cast<const char*>(dados), tamanho).toHex().toUpper();
}

// Gives the name's fields in certificate order, separated by a comma and a space, as in "C=BR,
// O=X, CN=Y".
QString NomeImpresso(const X509_NAME* nome) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // Multibyte names come out as UTF-8 rather than escapes.
    X509_NAME_print_ex(bio.get(), nome, 0, XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT);
    // BIO_get_mem_data lends the BIO's own buffer, so the text must be copied into the QString
    // before bio is freed.
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QString::fromUtf8(dados, n);
}

// Converts a certificate time, which is in UTC, to local time; a null or unreadable one gives a
// null QDateTime. struct tm counts years from 1900 and months from 0, so March 2025 arrives as 125
// and 2.
QDateTime DataHora(const ASN1_TIME* t) {
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
    const QDateTime utc(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                        QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
    return utc.toLocalTime();
}

// The ICP-Brasil other-name value that follows the marker bytes in an extension: a
// length, then the bytes (unwrapped when they are an OCTET STRING).
QByteArray ValorOutroNome(const QByteArray& dados, const QByteArray& marca) {
    const qsizetype p = dados.indexOf(marca);
    if (p < 0) return {};
    const qsizetype inicio = p + marca.size();
    if (inicio >= dados.size()) return {};
    // The length is one unsigned byte; mid shortens the value when the length runs past the end of
    // the data.
    const int n = static_cast<unsigned char>(dados.at(inicio));
    QByteArray valor = dados.mid(inicio + 1, n);
    // Tag 4 marks an OCTET STRING, whose own tag and length are dropped. With 10 04 0E (hex) and
    // fourteen digits after the marker, n is 16, valor starts with 04 0E, and mid(2, 14) leaves
    // the fourteen digits.
    if (valor.size() > 1 && valor.at(0) == 4) valor = valor.mid(2, static_cast<unsigned char>(valor.at(1)));
    return valor;
}

// Looks for the company number first and falls back to the personal one; the result is empty when
// neither marker occurs. The first extension holding a marker decides the answer, even if its
// value is empty.
QString CNPJDasExtensoes(X509* cert) {
    static const QByteArray marcaCNPJ("\x01\x03\x03\xA0", 4);
    static const QByteArray marcaCPF("\x01\x03\x01\xA0", 4);
    const int total = X509_get_ext_count(cert);
    auto procurar = [&](const QByteArray& marca) -> QString {
        for (int i = 0; i < total; ++i) {
            const ASN1_OCTET_STRING* os = X509_EXTENSION_get_data(X509_get_ext(cert, i));
            const QByteArray dados(reinterpret_cast<const char*>(ASN1_STRING_get0_data(os)),
                                   ASN1_STRING_length(os));
            if (dados.contains(marca)) return QString::fromLatin1(ValorOutroNome(dados, marca)).trimmed();
        }
        return {};
    };
    QString cnpj = procurar(marcaCNPJ).left(14);
    // In the ICP-Brasil layout for a person, eight digits of birth date come before the CPF, so
    // the eleven characters from position 8 are taken.
    if (cnpj.isEmpty()) cnpj = procurar(marcaCPF).mid(8, 11);
    return cnpj;
}

const char* NomeDigest(TSSLDgst d) {
    switch (d) {
    case dgstMD2:
        return "md2";
    case dgstMD4:
        return "md4";
    case dgstMD5:
        return "md5";
    case dgstRMD160:
        return "rmd160";
    case dgstSHA:
        return "sha";
    case dgstSHA1:
        return "sha1";
    case dgstSHA256:
        return "sha256";
    case dgstSHA512:
        return "sha512";
    }
    // Reached only by a value outside the cases above.
    return "sha1";
}

const EVP_MD* ObterDigest(TSSLDgst d) {
    const char* nome = NomeDigest(d);
    const EVP_MD* md = EVP_get_digestbyname(nome);
    if (!md)
        throw EVizeDFeException(QStringLiteral("Erro ao carregar Digest: ") + QLatin1String(nome) +
                                QStringLiteral("\r\n") + OpenSSLErrorText());
    return md;
}

using TContexto = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Digests the whole stream from its start, whatever its current position, so the device must be
// open and seekable. The context is returned unfinished because EVP_SignFinal and EVP_VerifyFinal
// complete the digest themselves. A stream of 70000 bytes is read as 32768, 32768 and 4464.
TContexto Resumir(QIODevice& stream, const EVP_MD* md) {
    TContexto ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit(ctx.get(), md);
    stream.seek(0);
    QByteArray bloco;
    while (!stream.atEnd()) {
        bloco = stream.read(32768);
        // A failed read returns nothing while atEnd may stay false; without this the loop would
        // not end.
        if (bloco.isEmpty()) break;
        EVP_DigestUpdate(ctx.get(), bloco.constData(), static_cast<size_t>(bloco.size()));
    }
    return ctx;
}

QByteArray DigestFinal(EVP_MD_CTX* ctx) {
    unsigned char saida[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal(ctx, saida, &n);
    return QByteArray(reinterpret_cast<const char*>(saida), static_cast<qsizetype>(n));
}

// Dot-separated numeric comparison.
int CompararVersao(const QString& a, const QString& b) {
    // Parts missing from the shorter version count as 0, so "1.1" equals "1.1.0". A part that is
    // not a decimal number also counts as 0.
    const QStringList pa = a.split(u'.'), pb = b.split(u'.');
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa[i].toInt() : 0;
        const int y = i < pb.size() ? pb[i].toInt() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

// Reports the most recent error and then empties the queue, so it can be called only once per
// failure: a second call would show code 0.
QString OpenSSLErrorText() {
    const unsigned long codigo = ERR_peek_last_error();
    char texto[256] = {};
    ERR_error_string_n(codigo, texto, sizeof texto);
    ERR_clear_error();
    return QStringLiteral("Error: %1 - %2").arg(codigo).arg(QString::fromLatin1(texto));
}

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL& AOwner) : TDFeSSLCryptClass(AOwner) {}

TDFeOpenSSL::~TDFeOpenSSL() {
    LiberarChaves();
}

// Both free functions accept null, and resetting the pointers lets this run repeatedly without a
// double free.
void TDFeOpenSSL::LiberarChaves() {
    EVP_PKEY_free(privKey_);
    X509_free(cert_);
    privKey_ = nullptr;
    cert_ = nullptr;
}

// Replaces the loaded key and certificate with those of the container, opened with the facade's
// password. The old key goes at once, but the old certificate stays until the bytes decode as
// PKCS#12, so undecodable input leaves cert_ as it was and privKey_ null.
void TDFeOpenSSL::LerPkcs12(const QByteArray& dados) {
    ExigirBibliotecas();
    EVP_PKEY_free(privKey_);
    privKey_ = nullptr;
    bool ok = false;
    BIO* bio = BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (p12) {
        // PKCS12_parse overwrites both pointers, so whatever they still own has to be released
        // first.
        LiberarChaves();
        STACK_OF(X509)* cadeia = nullptr;
        const QByteArray senha = FpDFeSSL.Senha();
        // A container can parse without holding a certificate, and that counts as a failure too.
        // The extra chain certificates are not used and are freed at once.
        ok = PKCS12_parse(p12, senha.constData(), &privKey_, &cert_, &cadeia) > 0 && cert_;
        sk_X509_pop_free(cadeia, X509_free);
        PKCS12_free(p12);
    }
    if (!ok)
        throw EVizeDFeException(
            QStringLiteral("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada") +
            QStringLiteral("\r\n") + OpenSSLErrorText());
    LerInfoCert(cert_, DadosCertificado());
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
    LerPkcs12(FpDFeSSL.DadosPFX());
}

// Finds the container by file name: serial 0A1B looks for 0A1B.pfx and then 0A1B.p12. A missing
// file, an unreadable one and one holding another certificate all end in the same "not found"
// error.
void TDFeOpenSSL::CarregarCertificadoDeNumeroSerie() {
    const QString pasta = FpDFeSSL.PastaCertificados;
    if (pasta.isEmpty()) NaoSuportado("CarregarCertificadoDeNumeroSerie");
    const QString serie = FpDFeSSL.NumeroSerie();
    const QString naoEncontrado =
        QStringLiteral("Certificado Série: \"") + serie + QStringLiteral("\", não encontrado!");
    QString arquivo;
    for (const char* ext : {".pfx", ".p12"}) {
        const QString candidato = QDir(pasta).filePath(serie + QLatin1String(ext));
        if (QFileInfo::exists(candidato)) {
            arquivo = candidato;
            break;
        }
    }
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) throw EVizeDFeException(naoEncontrado);
    // The bytes do not become the facade's DadosPFX: the serial stays the source.
    const QByteArray dados = f.readAll();
    LerPkcs12(dados);
    // The file name proves nothing about the content, so the serial read from the certificate is
    // compared, as upper-case hex. On a mismatch the certificate is already loaded and has to be
    // undone before throwing.
    if (DadosCertificado().NumeroSerie != serie) {
        LiberarChaves();
        DadosCertificado().Clear();
        throw EVizeDFeException(naoEncontrado);
    }
    pfxDaPasta_ = dados;
}

// The facade's bytes take precedence; those kept from the folder serve a certificate loaded by
// serial number.
QByteArray TDFeOpenSSL::GetCertPFXData() {
    const QByteArray dados = FpDFeSSL.DadosPFX();
    return dados.isEmpty() ? pfxDaPasta_ : dados;
}

void TDFeOpenSSL::LerCertificadosStore() {
    const QString pasta = FpDFeSSL.PastaCertificados;
    if (pasta.isEmpty()) NaoSuportado("LerCertificadosStore");
    ExigirBibliotecas();
    TListaCertificados& lista = ListaCertificados();
    lista.Clear();
    const QByteArray senha = FpDFeSSL.Senha();
    const QFileInfoList arquivos = QDir(pasta).entryInfoList(
        {QStringLiteral("*.pfx"), QStringLiteral("*.p12")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : arquivos) {
        // The item is added before the file is opened, so a file that cannot be read or decoded
        // still appears, with its upper-case base name as the serial.
        TDadosCertificado& item = lista.New();
        item.NumeroSerie = info.completeBaseName().toUpper();
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray dados = f.readAll();
        BIO* bio = BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size()));
        PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
        BIO_free(bio);
        if (!p12) continue;
        // Local handles keep the listing from disturbing the certificate loaded in privKey_ and
        // cert_.
        EVP_PKEY* chave = nullptr;
        X509* cert = nullptr;
        STACK_OF(X509)* cadeia = nullptr;
        // A file under another password lists with its serial number only.
        if (PKCS12_parse(p12, senha.constData(), &chave, &cert, &cadeia) > 0 && cert) {
            LerInfoCert(cert, item);
            // Must follow LerInfoCert, which sets tpcA1.
            item.Tipo = tpcDesconhecido;
        }
        EVP_PKEY_free(chave);
        X509_free(cert);
        sk_X509_pop_free(cadeia, X509_free);
        PKCS12_free(p12);
    }
    // Files that failed to open under the password leave errors queued, which a later
    // OpenSSLErrorText could otherwise report as its own.
    ERR_clear_error();
}

void TDFeOpenSSL::LerInfoCert(X509* cert, TDadosCertificado& dados) const {
    dados.Clear();
    const ASN1_INTEGER* serial = X509_get0_serialNumber(cert);
    // Two hex digits per byte, leading zero included: bytes 0A 1B become "0A1B".
    dados.NumeroSerie = QString::fromLatin1(Hexa(ASN1_STRING_get0_data(serial), ASN1_STRING_length(serial)));
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(cert, EVP_sha1(), sha1, &n);
    dados.ThumbPrint = QString::fromLatin1(Hexa(sha1, static_cast<int>(n)));
    dados.SetSubjectName(NomeImpresso(X509_get_subject_name(cert)));
    // Must come after SetSubjectName: the extensions are searched only when CNPJ is still empty
    // once the subject is set.
    if (dados.CNPJ.isEmpty()) dados.CNPJ = CNPJDasExtensoes(cert);
    dados.DataVenc = DataHora(X509_get0_notAfter(cert));
    dados.DataInicioValidade = DataHora(X509_get0_notBefore(cert));
    dados.SetIssuerName(NomeImpresso(X509_get_issuer_name(cert)));
    unsigned char* der = nullptr;
    // With der null, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below.
    const int tamanho = i2d_X509(cert, &der);
    if (tamanho > 0) {
        dados.DERBase64 =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), tamanho).toBase64());
        OPENSSL_free(der);
    }
    dados.Tipo = tpcA1;
}

void TDFeOpenSSL::Clear() {
    TDFeSSLCryptClass::Clear();
    version_.clear();
    oldVersion_ = false;
}

QString TDFeOpenSSL::Versao() {
    if (!qelt::net::EnsureOpenSSLProviders()) return kErroBibliotecas;
    return OpenSSLVersion();
}

bool TDFeOpenSSL::OpenSSLOldVersion() {
    if (version_.isEmpty()) {
        const QString hexa = QStringLiteral("%1").arg(OpenSSL_version_num(), 9, 16, QLatin1Char('0'));
        version_ = hexa.mid(0, 2) + u'.' + hexa.mid(2, 2) + u'.' + hexa.mid(4, 2) + u'.' + hexa.mid(6);
        oldVersion_ = CompararVersao(version_, QStringLiteral("1.1.0")) < 0;
    }
    return oldVersion_;
}

QString TDFeOpenSSL::OpenSSLVersion() {
    OpenSSLOldVersion();
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

QByteArray TDFeOpenSSL::CalcHash(QIODevice& AStream, TSSLDgst Digest, bool Assina) {
    ExigirBibliotecas();
    if (Assina && !privKey_) FpDFeSSL.CarregarCertificado();
    const EVP_MD* md = ObterDigest(Digest);
    TContexto ctx = Resumir(AStream, md);
    if (!Assina) return DigestFinal(ctx.get());
    // The key's size is only the upper limit of a signature, 256 bytes for a 2048-bit RSA key; the
    // array is cut to the length actually written.
    QByteArray assinatura(EVP_PKEY_get_size(privKey_), '\0');
    unsigned int n = 0;
    if (EVP_SignFinal(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &n, privKey_) != 1)
        throw EVizeDFeException(QStringLiteral("Erro ao assinar: ") + OpenSSLErrorText());
    assinatura.resize(n);
    return assinatura;
}

bool TDFeOpenSSL::ValidarHash(QIODevice& AStream, TSSLDgst Digest, const QByteArray& Hash, bool Assinado) {
    ExigirBibliotecas();
    if (Assinado && !cert_) FpDFeSSL.CarregarCertificado();
    const EVP_MD* md = ObterDigest(Digest);
    TContexto ctx = Resumir(AStream, md);
    if (!Assinado) {
        const QByteArray resumo = DigestFinal(ctx.get());
        return !resumo.isEmpty() && Hash.contains(resumo);
    }
    // X509_get_pubkey returns a reference of its own, which must be freed separately from cert_.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publica(X509_get_pubkey(cert_), EVP_PKEY_free);
    const int r = EVP_VerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(Hash.constData()),
                                  static_cast<unsigned int>(Hash.size()), publica.get());
    ERR_clear_error();
    // EVP_VerifyFinal returns 1 for a match, 0 for a mismatch and a negative value on error, so a
    // plain truth test would accept errors.
    return r == 1;
}

void TDFeOpenSSL::DescarregarCertificado() {
    LiberarChaves();
    // Otherwise GetCertPFXData could still return the container of a certificate no longer loaded.
    pfxDaPasta_.clear();
    TDFeSSLCryptClass::DescarregarCertificado();
}

// Loads a certificate without a private key, enough for ValidarHash but not for signing. The
// previous one is unloaded first, so undecodable input returns false with no certificate held.
bool TDFeOpenSSL::CarregarCertificadoPublico(const QByteArray& DadosX509Base64) {
    ExigirBibliotecas();
    DescarregarCertificado();
    const QByteArray der = QByteArray::fromBase64(DadosX509Base64);
    // d2i_X509 advances the pointer it is given, so it gets a separate one.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    cert_ = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
    if (!cert_) {
        ERR_clear_error();
        return false;
    }
    LerInfoCert(cert_, DadosCertificado());
    return true;
}

} // namespace qelt::fiscal
