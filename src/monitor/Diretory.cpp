#include "monitor/Diretory.h"

#include "platform/Exception.h"
#include "platform/os/Os.h"

#include <QDir>

namespace qelt::monitor {

TDiretory& TDiretory::GetInstance() {
    static TDiretory instance;
    return instance;
}

TDiretory::TDiretory() {
    LOCALAPLICACAO = QDir(os::ProgramFolder()).absolutePath() + '/';
    LOCALLOG = LOCALAPLICACAO + "LOG";
    LOCALDASHBORD = LOCALAPLICACAO + "Dashbord/pages";
    LOCALRELATORIO = LOCALAPLICACAO + "RELATORIO";
    LOCALRELATORIOVIZE = LOCALAPLICACAO + "RELATORIOVIZE";
}

QString TDiretory::ensure(const QString& folder) {
    QDir dir(folder);
    // One level only: the program folder itself always exists.
    if (!dir.exists() && !QDir().mkdir(folder))
        throw Exception(
            QStringLiteral("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

QString TDiretory::getLOCALAPLICACAO() const {
    return ensure(LOCALAPLICACAO);
}
QString TDiretory::getLOCALLOG() const {
    return ensure(LOCALLOG);
}
QString TDiretory::getLOCALRELATORIO() const {
    return ensure(LOCALRELATORIO);
}
QString TDiretory::getLOCALRELATORIOVIZE() const {
    return ensure(LOCALRELATORIOVIZE);
}

} // namespace qelt::monitor
