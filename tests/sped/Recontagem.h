#pragma once
#include "support/Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

// Keeps a copy of a file a test wrote, for the recount that ctest runs after the tests
// (recontagem.sh over build/testdata/<subpasta>, one folder per kind of file).
inline void GuardaParaRecontagem(const QByteArray& bytes, const QString& nome,
                                 const QString& subpasta = QStringLiteral("efd")) {
    const QString pasta = qelt::test::BuildDir() + QStringLiteral("/testdata/") + subpasta;
    QDir().mkpath(pasta);
    QFile copia(pasta + u'/' + nome + QStringLiteral(".txt"));
    if (copia.open(QIODevice::WriteOnly)) copia.write(bytes);
}
