#pragma once
// The project's Firebird server script run from a test: its output, and a failure reported
// with what it printed.
#include "support/Paths.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace qelt::test {

inline QString ScriptServidor(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(SourceDir() + "/scripts/servidor-firebird.sh", args);
    p.waitForFinished(600000);
    const QString texto = QString::fromUtf8(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << "servidor-firebird.sh " << args.join(' ').toStdString() << ": "
                      << texto.toStdString();
    return texto;
}

} // namespace qelt::test
