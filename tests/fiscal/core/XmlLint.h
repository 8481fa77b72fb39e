#pragma once
#include <QByteArray>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace qelt::test {

// Well-formedness under the outside checker xmllint, with its complaint on failure.
// With a schema file, also valid under it.
inline ::testing::AssertionResult BemFormadoXmllint(const QByteArray& xml,
                                                    const QString& esquema = QString()) {
    QTemporaryFile f;
    if (!f.open()) return ::testing::AssertionFailure() << "no temporary file";
    f.write(xml);
    f.flush();
    QStringList argumentos{QStringLiteral("--noout"), QStringLiteral("--nonet")};
    if (!esquema.isEmpty()) argumentos << QStringLiteral("--schema") << esquema;
    QProcess p;
    p.start(QStringLiteral("xmllint"), argumentos << f.fileName());
    if (!p.waitForFinished(30000)) return ::testing::AssertionFailure() << "xmllint did not run";
    if (p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData() << "\n" << xml.constData();
}

} // namespace qelt::test
