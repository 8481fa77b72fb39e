#pragma once
// The test PKI shared by the certificate, signing and sending tests, made once per run.
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/net/TestPki.h"

#include <QDir>
#include <QTemporaryDir>

namespace qelt::fiscal::teste {

inline qelt::test::TPkiTeste& Pki() {
    static qelt::test::TPkiTeste pki;
    return pki;
}

inline const QByteArray kSenha = "senha123";

// A folder that lives for the whole run with the CA as PEM.
inline QTemporaryDir& PastaTeste() {
    static QTemporaryDir dir;
    static bool pronto = false;
    if (!pronto) {
        qelt::test::GravarArquivo(dir.filePath(QStringLiteral("ca.pem")), Pki().ca.CertPem());
        pronto = true;
    }
    return dir;
}

inline QString ArquivoCA() {
    return PastaTeste().filePath(QStringLiteral("ca.pem"));
}

// The OpenSSL preset with the company's certificate in memory.
inline void ConfigurarOpenSSL(TDFeSSL& ssl, const qelt::test::TChaveCert& cert = Pki().cliente,
                              bool legado = false) {
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLHttpLib(httpOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetSenha(kSenha);
    ssl.SetDadosPFX(cert.Pkcs12(kSenha, legado, &Pki().ca));
    ssl.ArquivoCA = ArquivoCA();
}

} // namespace qelt::fiscal::teste
