#include "monitor/Log.h"

#include "monitor/Diretory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace qelt::monitor {

TLog& TLog::GetInstance() {
    static TLog instance;
    return instance;
}

TLog::TLog() {
    Filename_ = QDateTime::currentDateTime().toString("ddMMyyyyHHmmss") + ".txt";
    DeleteOldLogs(TDiretory::GetInstance().getLOCALLOG());
}

QString TLog::FilePath() const {
    return TDiretory::GetInstance().getLOCALLOG() + '/' + Filename_;
}

void TLog::DeleteOldLogs(const QString& folder) {
    QDir dir(folder);
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    const QStringList counted = dir.entryList({"*.txt"}, all, QDir::Unsorted);
    qsizetype n = 0;
    for (const QString& name : counted)
        if (!name.startsWith('.')) ++n;
    if (n < 30) return;
    QStringList entries = dir.entryList({"*.txt"}, all, QDir::Name);
    for (qsizetype i = 0; i < n - 29 && i < entries.size(); ++i)
        dir.remove(entries[i]);
}

void TLog::write(const char* level, const QString& classe, const QString& mensagem) {
    std::lock_guard<std::mutex> guard(mutex_);
    try {
        QFile f(FilePath());
        if (!f.open(QIODevice::Append)) return;
        const QString line = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss") + '-' +
                             QLatin1String(level) + classe + "-mensagem: " + mensagem + "\r\n";
        f.write(line.toUtf8());
    } catch (...) {
        // a lost log line must never stop a run
    }
}

} // namespace qelt::monitor
