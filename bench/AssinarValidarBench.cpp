// Benchmark, not a test: signing a ~10 KB NF-e and checking it against the NF-e schema, as the
// program does before it sends a note, against its bare side on the same bytes: the least way
// to sign and check it with the same libraries (libxml2's inclusive C14N of infNFe, OpenSSL's
// SHA-1 digest and RSA-SHA1 signature of the canonical SignedInfo, the signature written as text,
// the signed text parsed again and validated against the schema compiled once, as the program
// keeps it). The sides alternate note by note; the bench checks that both give the same digest
// and signature value. Target 2x; exit 1 above it, 2 when a side fails.
// Run: taskset -c 0-3 build/bench/bench_assinar tests/fiscal/core/fixtures ../shared/schemas/PL_009_V4
#include "AssinaturaCrua.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/net/TestPki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt::fiscal;

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QByteArray Entre(const QByteArray& xml, const char* tag) {
    const QByteArray abre = QByteArray("<") + tag + '>', fecha = QByteArray("</") + tag + '>';
    const qsizetype a = xml.indexOf(abre), b = xml.indexOf(fecha);
    return a >= 0 && b > a ? xml.mid(a + abre.size(), b - a - abre.size()) : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString fixtures =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tests/fiscal/core/fixtures");
    const QString pastaEsquemas =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("../shared/schemas/PL_009_V4");
    const QString esquema = pastaEsquemas + QStringLiteral("/nfe_v4.00.xsd");
    QFile f(fixtures + QStringLiteral("/nfe-assinada.xml"));
    if (!f.open(QIODevice::ReadOnly) || !QFile::exists(esquema)) {
        std::fprintf(stderr, "missing %s or %s\n", qPrintable(f.fileName()), qPrintable(esquema));
        return 2;
    }
    QByteArray nota = f.readAll();
    // The note as the program hands it to be signed: no declaration, no signature yet.
    nota = nota.mid(nota.indexOf("<NFe"));
    const qsizetype s = nota.indexOf("<Signature"), e = nota.indexOf("</Signature>");
    if (s > 0 && e > s) nota.remove(s, e + 12 - s);
    // Grown to about 10 KB with copies of its item.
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
    const qelt::bench::TAssinaturaCrua crua(esquema.toLocal8Bit(), pki.cliente.key.get(),
                                            pki.cliente.CertDer());
    if (!crua.Pronta()) return 2;

    QString msg;
    const auto programa = [&] {
        const QByteArray assinada = ssl.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        return ssl.Validar(assinada, esquema, msg) ? assinada : QByteArray();
    };
    // Both once before the timing (the schema compiled, the key loaded), and the same signature.
    const QByteArray doPrograma = programa(), doBare = crua.Assina(nota);
    if (doPrograma.isEmpty() || doBare.isEmpty()) {
        std::fprintf(stderr, "a side did not sign a valid note: %s\n", qPrintable(msg));
        return 2;
    }
    if (Entre(doPrograma, "DigestValue") != Entre(doBare, "DigestValue") ||
        Entre(doPrograma, "SignatureValue") != Entre(doBare, "SignatureValue")) {
        std::fprintf(stderr, "the bare signature is not the program's\n");
        return 2;
    }

    constexpr int kVezes = 200;
    std::vector<double> assinarValidar, bare, assinar;
    QElapsedTimer t;
    for (int i = 0; i < kVezes; ++i) {
        t.start();
        if (programa().isEmpty()) return 2;
        assinarValidar.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        if (crua.Assina(nota).isEmpty()) return 2;
        bare.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        ssl.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        assinar.push_back(t.nsecsElapsed() / 1e6);
    }
    const double p = Mediana(assinarValidar), c = Mediana(bare);
    std::printf("note: %lld bytes; medians of %d, alternated\n"
                "sign + validate: %.3f ms (signing alone %.3f ms)\n"
                "bare sign + validate with the same libraries: %.3f ms\n"
                "ratio %.2fx (target 2x)\n",
                static_cast<long long>(nota.size()), kVezes, p, Mediana(assinar), c, p / c);
    return p <= 2 * c ? 0 : 1;
}
