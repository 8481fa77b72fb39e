#include "platform/os/Processos.h"

#include "platform/os/Os.h"

#include <QCoreApplication>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::os {

namespace {

QString SemExtensaoExe(const QString& nome) {
    return nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? nome.left(nome.size() - 4) : nome;
}

bool DesteUsuario(qint64 pid) {
    struct stat st {};
    const QByteArray caminho = "/proc/" + QByteArray::number(pid);
    return ::stat(caminho.constData(), &st) == 0 && st.st_uid == ::getuid();
}

} // namespace

int EndUserProcesses(const QStringList& windowsNames) {
    QStringList nomes;
    for (const QString& n : windowsNames)
        nomes << SemExtensaoExe(n).toLower();
    const qint64 proprio = QCoreApplication::applicationPid();
    int encerrados = 0;
    for (const TProcessInfo& p : ProcessList()) {
        if (p.pid == proprio || !nomes.contains(SemExtensaoExe(p.exeName).toLower())) continue;
        if (!DesteUsuario(p.pid)) continue;
        if (EndProcess(p.pid)) ++encerrados;
    }
    return encerrados;
}

} // namespace qelt::os
