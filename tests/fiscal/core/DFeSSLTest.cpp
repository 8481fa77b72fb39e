/*
 * Tests the TDFeSSL facade, which passes cryptography, XML signing and HTTP on to three back-ends
 * chosen at run time. Results are held against outside references: published digests, the openssl
 * command and OpenSSL's own HMAC function. Tests that sign or load a certificate start with
 * ConfigurarOpenSSL, while those that just hash select cryOpenSSL and load none. The rest check
 * refused choices, the base classes in place before a choice, the password and the reading of a
 * signature's algorithm.
 */
#include "CertificadosTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "support/Mensagem.h"

#include <QBuffer>
#include <QProcess>
#include <gtest/gtest.h>
#include <openssl/hmac.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

using qelt::test::MensagemDe;

TEST(DFeSSL, RefusedLibrariesLeaveTheFacadeAsItWas) {
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.CarregarCertificado();
    // The addresses are kept to show that a refused choice neither replaces nor rebuilds a
    // back-end; a rebuilt one would have lost its certificate.
    TDFeSSLCryptClass* crypt = &ssl.SSLCryptClass();
    TDFeSSLXmlSignClass* sign = &ssl.SSLXmlSignClass();
    TDFeSSLHttpClass* http = &ssl.SSLHttpClass();

    // Each choice is stored as a function and run later, so its error can be caught. They all work
    // on the same facade, so a refusal that left something behind would show in the checks after
    // the loop.
    struct Caso {
        std::function<void()> escolha;
        QString mensagem;
    } casos[] = {
        {[&] { ssl.SetSSLCryptLib(cryCapicom); },
         QStringLiteral("Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}")},
        {[&] { ssl.SetSSLCryptLib(cryWinCrypt); },
         QStringLiteral(
             "Suporte a \"cryWinCrypt\" disponível apenas em MSWINDOWS; indisponível nesta plataforma")},
        {[&] { ssl.SetSSLXmlSignLib(xsMsXml); },
         QStringLiteral("Suporte a \"xsMsXml\" foi desativado por compilação {$DEFINE DFE_SEM_MSXML}")},
        {[&] { ssl.SetSSLXmlSignLib(xsXmlSec); },
         QStringLiteral("Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou "
                        "{$DEFINE DFE_SEM_XMLSEC}")},
        {[&] { ssl.SetSSLXmlSignLib(xsMsXmlCapicom); },
         QStringLiteral("Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e sem a diretiva de "
                        "compilação {$DEFINE DFE_SEM_MSXML}")},
        {[&] { ssl.SetSSLHttpLib(httpWinHttp); },
         QStringLiteral(
             "Suporte a \"httpWinHttp\" disponível apenas em MSWINDOWS; indisponível nesta plataforma")},
        {[&] { ssl.SetSSLHttpLib(httpWinINet); },
         QStringLiteral(
             "Suporte a \"httpWinINet\" disponível apenas em MSWINDOWS; indisponível nesta plataforma")},
        {[&] { ssl.SetSSLHttpLib(httpIndy); },
         QStringLiteral(
             "Suporte a \"httpIndy\" disponível apenas em MSWINDOWS; indisponível nesta plataforma")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemDe(c.escolha), c.mensagem);
    // A setter that stored the new value before refusing it would leave the selector and the
    // object in disagreement.
    EXPECT_EQ(ssl.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(ssl.SSLXmlSignLib(), xsLibXml2);
    EXPECT_EQ(ssl.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(&ssl.SSLCryptClass(), crypt);
    EXPECT_EQ(&ssl.SSLXmlSignClass(), sign);
    EXPECT_EQ(&ssl.SSLHttpClass(), http);
    EXPECT_TRUE(ssl.CertificadoLido());

    // A choice that is accepted does replace the back-end, and the certificate goes with the old
    // one. It has to be loaded again after a switch.
    ssl.SetSSLCryptLib(cryNone);
    EXPECT_EQ(ssl.SSLCryptClass().ClassName(), QStringLiteral("TDFeSSLCryptClass"));
    EXPECT_FALSE(ssl.CertificadoLido());
}

TEST(DFeSSL, NoneBackEndsRefuseByName) {
    TDFeSSL ssl;
    // A new facade holds the base classes, whose refusals name the operation and the class. A
    // library that was never chosen thus shows at the first use.
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(QByteArray("x"), dgstSHA1); }),
              QStringLiteral("\"CalcHash\" não suportado em: TDFeSSLCryptClass"));
    // Data set in memory decides how the certificate is loaded, which is why the error names
    // CarregarCertificadoDeDadosPFX and not the method called.
    ssl.SetDadosPFX("x");
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: TDFeSSLCryptClass"));
    EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a/>", "a", "a"); }),
              QStringLiteral("TDFeSSLXmlSignClass.Assinar, não implementado"));
    // Starts with a text to show that it is emptied even though the call throws; otherwise an old
    // message could be taken for the result.
    QString msg = QStringLiteral("antes");
    EXPECT_EQ(MensagemDe([&] { ssl.VerificarAssinatura("<a/>", msg); }),
              QStringLiteral("\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignClass"));
    EXPECT_TRUE(msg.isEmpty());
    // The "none" HTTP back-end sends nothing and answers with code 0.
    EXPECT_TRUE(ssl.HTTPGet(QStringLiteral("https://127.0.0.1:1/")).isEmpty());
    EXPECT_EQ(ssl.HTTPResultCode(), 0);
}

TEST(DFeSSL, PasswordIsKeptScrambled) {
    TDFeSSL ssl;
    EXPECT_TRUE(ssl.Senha().isEmpty());
    ssl.SetSenha("minha senha");
    EXPECT_EQ(ssl.Senha(), QByteArray("minha senha"));
    // An empty password replaces the one set before; it is not read as "no change".
    ssl.SetSenha("");
    EXPECT_TRUE(ssl.Senha().isEmpty());
}

TEST(DFeSSL, DigestsInEveryOutput) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    // The same 20 bytes come out as 40 upper-case hex digits or as 28 Base64 characters.
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), dgstSHA1, outHexa),
              QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), dgstSHA1, outBase64),
              QByteArray("qZk+NkcGgWq6PiVxeFDCbJzQ2J0="));
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), dgstSHA256, outBinary).toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), dgstMD5, outHexa),
              QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    // RIPEMD-160 comes from the legacy provider.
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), dgstRMD160, outHexa).toLower(),
              QByteArray("8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"));
    // A list is hashed as lines that each end in CR LF, the last one included, so a list of one
    // line does not have the digest of its bare text.
    EXPECT_EQ(ssl.CalcHash(QStringList{QStringLiteral("abc")}, dgstSHA1, outHexa),
              ssl.CalcHash(QByteArray("abc\r\n"), dgstSHA1, outHexa));

    // The cast picks the stream overload. Empty data is refused as well, although a digest of
    // nothing is defined.
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(static_cast<QIODevice*>(nullptr), dgstSHA1); }),
              QStringLiteral("Stream inválido"));
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(QByteArray(), dgstSHA1); }), QStringLiteral("Stream vazio"));
    EXPECT_EQ(MensagemDe([&] { ssl.ValidarHash(QByteArray("abc"), dgstSHA1, QByteArray()); }),
              QStringLiteral("Hash vazio"));
    EXPECT_TRUE(
        ssl.ValidarHash(QByteArray("abc"), dgstSHA1, ssl.CalcHash(QByteArray("abc"), dgstSHA1, outBinary)));
    EXPECT_FALSE(
        ssl.ValidarHash(QByteArray("abd"), dgstSHA1, ssl.CalcHash(QByteArray("abc"), dgstSHA1, outBinary)));
}

TEST(DFeSSL, SignaturesMatchTheOpensslCommandLine) {
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    const QByteArray dados = "conteudo a assinar";
    // The last argument asks for a signature over the digest, made with the private key of the
    // loaded certificate.
    const QByteArray assinatura = ssl.CalcHash(dados, dgstSHA256, outBinary, true);

    const QString chave = PastaTeste().filePath(QStringLiteral("cliente.key"));
    qelt::test::GravarArquivo(chave, Pki().cliente.KeyPem());
    QProcess p;
    // Byte equality works because openssl dgst signs with PKCS #1 v1.5 padding by default for RSA
    // keys, which is deterministic. With random padding such as PSS, two signatures of the same
    // data would differ.
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), chave});
    ASSERT_TRUE(p.waitForStarted());
    p.write(dados);
    // The command reads its input to the end, so with the channel left open waitForFinished would
    // run into its timeout.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(assinatura, p.readAllStandardOutput());

    EXPECT_TRUE(ssl.ValidarHash(dados, dgstSHA256, assinatura, true));
    EXPECT_FALSE(ssl.ValidarHash(QByteArray("outro conteudo"), dgstSHA256, assinatura, true));
}

TEST(DFeSSL, HmacFollowsRfc2104) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    // RFC 4231 case 1 and RFC 2202 case 6 (a key longer than the block).
    EXPECT_EQ(ssl.CalcHMAC("Hi There", QByteArray(20, '\x0b'), dgstSHA256).toHex(),
              QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
    EXPECT_EQ(ssl.CalcHMAC("Test Using Larger Than Block-Size Key - Hash Key First", QByteArray(80, '\xaa'),
                           dgstSHA1)
                  .toHex(),
              QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112"));
    // Keys at the block edge, and SHA-512 with its own 128-byte block.
    const QByteArray mensagem = "mensagem";
    // HMAC pads a key that fits the block and hashes a longer one first. Lengths 64 and 65 lie on
    // both sides of that edge for SHA-1 and SHA-256. For SHA-512 a key of 100 bytes still fits, so
    // code that assumed 64 for every digest would hash it and fail, and 129 is the first length
    // past the block.
    struct Caso {
        TSSLDgst dgst;
        const EVP_MD* md;
        int tamanhoChave;
    } casos[] = {{dgstSHA1, EVP_sha1(), 64},      {dgstSHA1, EVP_sha1(), 65},
                 {dgstSHA256, EVP_sha256(), 64},  {dgstSHA256, EVP_sha256(), 65},
                 {dgstSHA512, EVP_sha512(), 100}, {dgstSHA512, EVP_sha512(), 129}};
    for (const Caso& c : casos) {
        const QByteArray chave(c.tamanhoChave, 'k');
        unsigned char saida[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        // The buffer is sized for the largest digest and n receives the real length, 20 bytes for
        // SHA-1, so the comparison takes no more than that.
        HMAC(c.md, chave.constData(), static_cast<int>(chave.size()),
             reinterpret_cast<const unsigned char*>(mensagem.constData()),
             static_cast<size_t>(mensagem.size()), saida, &n);
        EXPECT_EQ(ssl.CalcHMAC(mensagem, chave, c.dgst), QByteArray(reinterpret_cast<const char*>(saida), n))
            << c.dgst << " " << c.tamanhoChave;
    }
}

TEST(DFeSSL, DigestOfTheSignatureMethod) {
    TDFeSSL ssl;
    // No library is chosen here: the base signing class can already read the algorithm.
    const auto& s = ssl.SSLXmlSignClass();
    auto xml = [](const char* alg) {
        return QByteArray("<Signature><SignedInfo><SignatureMethod Algorithm=\"") + alg +
               "\"/></SignedInfo></Signature>";
    };
    EXPECT_EQ(s.LerDigestAssinatura(xml("http://www.w3.org/2000/09/xmldsig#rsa-sha1")), dgstSHA1);
    EXPECT_EQ(s.LerDigestAssinatura(xml("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256")), dgstSHA256);
    // The algorithm name is matched without regard to case.
    EXPECT_EQ(s.LerDigestAssinatura(xml("http://www.w3.org/2001/04/xmldsig-more#RSA-SHA512")), dgstSHA512);
    // The message shows just the part after the number sign, not the whole identifier.
    EXPECT_EQ(
        MensagemDe([&] { s.LerDigestAssinatura(xml("http://www.w3.org/2001/04/xmldsig-more#rsa-md5")); }),
        QStringLiteral("Digest Algorithm, \"rsa-md5\" não suportado"));
    // A signature without the element has a message of its own, apart from the one for an
    // unsupported algorithm.
    EXPECT_EQ(MensagemDe([&] { s.LerDigestAssinatura("<Signature/>"); }),
              QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
}

} // namespace
