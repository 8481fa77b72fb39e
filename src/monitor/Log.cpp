#include "monitor/Log.h"

#include "monitor/PastasMonitor.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace qelt::monitor {

TLog& TLog::GetInstance() {
    static TLog instance;
    return instance;
}

TLog::TLog() {
    Filename_ = os::RelogioDoProcesso().Agora().toString("ddMMyyyyHHmmss") + ".txt";
    DeleteOldLogs(TPastasMonitor::GetInstance().getLOCALLOG());
}

QString TLog::FilePath() const {
    return TPastasMonitor::GetInstance().getLOCALLOG() + '/' + Filename_;
}

void TLog::DeleteOldLogs(const QString& folder) {
    QDir dir(folder);
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    const QStringList counted = dir.entryList({"*.txt"}, all, QDir::Unsorted);
    qsizetype n = 0;
    for (const QString& name : counted)
        if (!name.startsWith('.')) ++n;
    if (n < 30) return;
    // Oldest first by the date-time of the name ("ddMMyyyyHHmmss.txt": name order is day-of-month
    // order); a name that is no date counts as older than any log.
    QStringList entries = dir.entryList({"*.txt"}, all, QDir::Name);
    auto dataDoNome = [](const QString& name) {
        return QDateTime::fromString(name.chopped(4), QStringLiteral("ddMMyyyyHHmmss"));
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        const QDateTime da = dataDoNome(a), db = dataDoNome(b);
        if (da.isValid() != db.isValid()) return !da.isValid();
        return da.isValid() && da < db;
    });
    for (qsizetype i = 0; i < n - 29 && i < entries.size(); ++i)
        dir.remove(entries[i]);
}

void TLog::write(const char* level, const QString& origem, const QString& mensagem) {
    std::lock_guard<std::mutex> guard(mutex_);
    try {
        QFile f(FilePath());
        if (!f.open(QIODevice::Append)) return;
        const QString line = os::RelogioDoProcesso().Agora().toString("dd/MM/yyyy HH:mm:ss") + ' ' +
                             QLatin1String(level) + " - " + origem + ": " + mensagem + "\r\n";
        f.write(line.toUtf8());
    } catch (...) {
        // a lost log line must never stop a run
    }
}

} // namespace qelt::monitor
