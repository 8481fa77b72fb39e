#include "monitor/PastasMonitor.h"

#include "platform/Exception.h"
#include "platform/os/Os.h"

#include <QDir>

namespace qelt::monitor {

TPastasMonitor& TPastasMonitor::GetInstance() {
    static TPastasMonitor instance;
    return instance;
}

TPastasMonitor::TPastasMonitor() {
    LOCALAPLICACAO = QDir(os::ProgramFolder()).absolutePath() + '/';
    LOCALLOG = LOCALAPLICACAO + "LOG";
    LOCALDASHBORD = LOCALAPLICACAO + "Dashbord/pages";
    LOCALRELATORIO = LOCALAPLICACAO + "RELATORIO";
    LOCALRELATORIOVIZE = LOCALAPLICACAO + "RELATORIOVIZE";
}

QString TPastasMonitor::ensure(const QString& folder) {
    QDir dir(folder);
    // One level only: the program folder itself always exists.
    if (!dir.exists() && !QDir().mkdir(folder))
        throw Exception(
            QStringLiteral("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

QString TPastasMonitor::getLOCALAPLICACAO() const {
    return ensure(LOCALAPLICACAO);
}
QString TPastasMonitor::getLOCALLOG() const {
    return ensure(LOCALLOG);
}
QString TPastasMonitor::getLOCALRELATORIO() const {
    return ensure(LOCALRELATORIO);
}
QString TPastasMonitor::getLOCALRELATORIOVIZE() const {
    return ensure(LOCALRELATORIOVIZE);
}

} // namespace qelt::monitor
