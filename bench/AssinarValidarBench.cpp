// Benchmark, not a test: one sign plus schema validation of a ~10 KB NF-e against a
// bare RSA-SHA1 signature of the same bytes (in process and with `openssl dgst -sign`). The
// bare side of the signing is the least work a signature needs, in process: libxml2's parse
// and canonical form of the note, then the SHA-1 digest and RSA signature of those bytes. The
// signing should stay within 2x it; exit 1 above.
// Build it with the project's libraries; run with the fixture folder as argument:
//   AssinarValidarBench tests/fiscal/core/fixtures ../shared/schemas/PL_009_V4
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/net/TestPki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <libxml/c14n.h>
#include <libxml/parser.h>

using namespace qelt::fiscal;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString fixtures =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tests/fiscal/core/fixtures");
    QFile f(fixtures + QStringLiteral("/nfe-assinada.xml"));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    QByteArray nota = f.readAll();
    // Grow the note to about 10 KB with copies of its item.
    const qsizetype a = nota.indexOf("<det nItem=\"1\">"), b = nota.indexOf("</det>") + 6;
    const QByteArray item = nota.mid(a, b - a);
    QByteArray itens;
    for (int n = 2; nota.size() + itens.size() < 10 * 1024; ++n)
        itens += QByteArray(item).replace("nItem=\"1\"", "nItem=\"" + QByteArray::number(n) + "\"");
    nota.insert(b, itens);

    qelt::test::TPkiTeste pki;
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetSenha("x");
    ssl.SetDadosPFX(pki.cliente.Pkcs12("x"));
    ssl.CarregarCertificado();
    const QString pastaEsquemas =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("../shared/schemas/PL_009_V4");
    const QString esquema = pastaEsquemas + QStringLiteral("/nfe_v4.00.xsd");

    constexpr int kVezes = 200;
    QElapsedTimer t;
    t.start();
    QString msg;
    for (int i = 0; i < kVezes; ++i) {
        const QByteArray assinada = ssl.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        if (!ssl.Validar(assinada, esquema, msg)) return 2;
    }
    const double assinarValidar = t.nsecsElapsed() / 1e6 / kVezes;
    t.restart();
    for (int i = 0; i < kVezes; ++i)
        ssl.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    const double assinar = t.nsecsElapsed() / 1e6 / kVezes;
    t.restart();
    for (int i = 0; i < kVezes; ++i)
        ssl.CalcHash(nota, dgstSHA1, outBinary, true);
    const double rsa = t.nsecsElapsed() / 1e6 / kVezes;
    t.restart();
    for (int i = 0; i < kVezes; ++i) {
        xmlDocPtr doc =
            xmlReadMemory(nota.constData(), int(nota.size()), "nota.xml", "UTF-8", XML_PARSE_NONET);
        xmlChar* canonica = nullptr;
        const int n = doc ? xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &canonica) : -1;
        if (n < 0) return 2;
        ssl.CalcHash(QByteArray(reinterpret_cast<const char*>(canonica), n), dgstSHA1, outBinary, true);
        xmlFree(canonica);
        xmlFreeDoc(doc);
    }
    const double bareAssinar = t.nsecsElapsed() / 1e6 / kVezes;

    QTemporaryDir dir;
    QFile chave(dir.filePath(QStringLiteral("k.pem")));
    chave.open(QIODevice::WriteOnly);
    chave.write(pki.cliente.KeyPem());
    chave.close();
    constexpr int kProcessos = 20;
    t.restart();
    for (int i = 0; i < kProcessos; ++i) {
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-sign"), chave.fileName()});
        p.waitForStarted();
        p.write(nota);
        p.closeWriteChannel();
        p.waitForFinished();
    }
    const double openssl = t.nsecsElapsed() / 1e6 / kProcessos;
    std::printf(
        "nota: %lld bytes\nassinar + validar: %.2f ms\nassinar: %.2f ms\nRSA-SHA1 em processo: %.2f ms\n"
        "openssl dgst -sha1 -sign (processo): %.2f ms\n",
        static_cast<long long>(nota.size()), assinarValidar, assinar, rsa, openssl);
    std::printf("signing %.2f ms, bare parse, canonical form and RSA-SHA1 of the note %.2f ms: ratio %.2fx "
                "(target 2x)\n",
                assinar, bareAssinar, assinar / bareAssinar);
    return assinar <= 2 * bareAssinar ? 0 : 1;
}
