/*
 * Supports the event tests with fixtures, signing and two outside checks. FixtureEvento supplies
 * input text, while AssinarEventos signs a generated batch with the shared object from SSLTeste.
 * The result can then go to ValidoNoEsquema for its structure and to Xmlsec1Verifica for its
 * signatures. Both checks return an assertion result, so a failure carries its reason into the
 * test report.
 */
#include "EventosTeste.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/EsquemaXsd.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace qelt::fiscal::nfe::teste {

::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema) {
    return qelt::test::ValidoNoArquivoXsd(
        xml, qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/")) + esquema + QStringLiteral(".xsd"),
        esquema);
}

QByteArray FixtureEvento(const char* nome) {
    QFile f(qelt::test::TestFile(QStringLiteral("fiscal/nfe/eventos/fixtures/") + QLatin1String(nome)));
    // An unreadable fixture yields an empty array, so the failure appears in the calling test's
    // own assertions.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().trimmed();
}

TDFeSSL& SSLTeste() {
    static TDFeSSL ssl;
    static bool pronto = false;
    // Configuration runs on the first call and later callers share the same object. The flag is
    // set last, so a configuration that throws is tried again next time.
    if (!pronto) {
        fiscal::teste::ConfigurarOpenSSL(ssl);
        pronto = true;
    }
    return ssl;
}

::testing::AssertionResult Xmlsec1Verifica(const QByteArray& xml, const QString& noId) {
    QTemporaryFile f;
    if (!f.open()) return ::testing::AssertionFailure() << "no temporary file";
    f.write(xml);
    // xmlsec1 opens the file by name from another process, so buffered bytes must reach the disk
    // first. The object stays in scope until the end because its destructor deletes the file.
    f.flush();
    QProcess p;
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"), noId,
             QStringLiteral("--trusted-pem"), fiscal::teste::ArquivoCA(), f.fileName()});
    if (!p.waitForFinished(30000)) return ::testing::AssertionFailure() << "xmlsec1 did not run";
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData();
}

QByteArray AssinarEventos(const QString& envEvento) {
    // The lazy match ends at the nearest closing tag, so two events in a batch are signed
    // separately. The dot does not match line breaks, so each event must be on one line.
    static const QRegularExpression evento(QStringLiteral("<evento .*?</evento>"));
    static const QRegularExpression declaracao(QStringLiteral("^<\\?xml[^>]*\\?>"));
    QString resultado;
    qsizetype ultimo = 0;
    for (auto it = evento.globalMatch(envEvento); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultado += envEvento.mid(ultimo, m.capturedStart() - ultimo);
        QString assinado = QString::fromUtf8(
            SSLTeste().Assinar(m.captured().toUtf8(), QStringLiteral("evento"), QStringLiteral("infEvento")));
        // An XML declaration is allowed only at the start of a document, so the one in front of a
        // signed fragment has to go before it is put back in the batch.
        resultado += assinado.remove(declaracao);
        ultimo = m.capturedEnd();
    }
    // Text outside the events is copied unchanged, and a batch with no event comes back as it was.
    return (resultado + envEvento.mid(ultimo)).toUtf8();
}

} // namespace qelt::fiscal::nfe::teste
