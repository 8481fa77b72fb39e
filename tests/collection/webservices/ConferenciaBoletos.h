/*
 * Hands boletos as JSON lines to a node script and fails the calling test unless the script
 * reports them all as checked. The callers pair the bar code and line a bank's answer left in the
 * record with the title's own due date and amount, so the answer is held against what was asked
 * for. Node and the npm package must already be installed: when either is missing the test fails,
 * it is not skipped.
 */
#pragma once
// Bar codes and typeable lines read from the banks' answers, checked by the outside
// implementation of the FEBRABAN rules the bank layout tests use (run with node).
#include "support/Paths.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test::ws {

struct TBoletoLido {
    QString codigo, linha;
    QDate vencimento;
    double valor;
};

// The ASSERTs return from this helper alone; the calling test runs on with the failure recorded.
inline void ConferirComBoletoUtils(const QList<TBoletoLido>& boletos) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node não encontrado (scripts/setup.sh o instala)";
    const QString cache =
        qEnvironmentVariable("QELT_NPM_CACHE", QDir::homePath() + QStringLiteral("/.cache/qelt-npm"));
    ASSERT_TRUE(
        QFileInfo::exists(cache + QStringLiteral("/node_modules/@mrmgomes/boleto-utils/package.json")))
        << "rode tests/collection/banks/instalar_boleto_utils.sh";
    QTemporaryDir pasta;
    QFile entrada(pasta.filePath(QStringLiteral("boletos.jsonl")));
    ASSERT_TRUE(entrada.open(QIODevice::WriteOnly));
    // One compact object per line, since an indented one would break the line format.
    for (const TBoletoLido& b : boletos)
        entrada.write(
            QJsonDocument(QJsonObject{{QStringLiteral("codigo"), b.codigo},
                                      {QStringLiteral("linha"), b.linha},
                                      {QStringLiteral("vencimento"), b.vencimento.toString(Qt::ISODate)},
                                      {QStringLiteral("valor"), b.valor}})
                .toJson(QJsonDocument::Compact) +
            '\n');
    // Closing flushes the buffer, so the script finds the whole file.
    entrada.close();
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Lets node resolve the package from the cache folder, outside the script's own directory.
    ambiente.insert(QStringLiteral("NODE_PATH"), cache + QStringLiteral("/node_modules"));
    processo.setProcessEnvironment(ambiente);
    processo.start(node,
                   {TestFile(QStringLiteral("collection/banks/validar_boletos.js")), entrada.fileName()});
    ASSERT_TRUE(processo.waitForFinished(60000));
    const QString saida =
        QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
    EXPECT_EQ(processo.exitCode(), 0) << saida.toStdString();
    // The count matters as well as the exit code: two boletos need "2 boletos conferidos, 0
    // falhas", so a script that read only one line fails here.
    EXPECT_TRUE(saida.contains(QStringLiteral("%1 boletos conferidos, 0 falhas").arg(boletos.size())))
        << saida.toStdString();
}

} // namespace qelt::test::ws
