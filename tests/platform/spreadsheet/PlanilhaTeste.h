#pragma once
// Test sheets written by openpyxl (.xlsx) and turned into .xls by gnumeric's ssconvert, so
// that both readers see one sheet.
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <stdexcept>

namespace qelt::test {

// A cell of a test sheet: {"data": "2024-03-07"} is a date cell.
inline QJsonObject DataPlanilha(const char* iso) {
    return QJsonObject{{"data", QString::fromLatin1(iso)}};
}

// Writes base + ".xlsx" and base + ".xls"; returns false when a tool failed.
inline bool EscrevePlanilhas(const QJsonArray& linhas, const QString& base) {
    QProcess py;
    py.start(
        QStringLiteral("/usr/bin/python3"),
        {SourceDir() + QStringLiteral("/tests/platform/spreadsheet/escrever_planilha.py"), base + ".xlsx"});
    py.waitForStarted();
    py.write(QJsonDocument(linhas).toJson());
    py.closeWriteChannel();
    py.waitForFinished(60000);
    if (py.exitCode() != 0) return false;
    QProcess ss;
    ss.start(QStringLiteral("ssconvert"),
             {QStringLiteral("--export-type=Gnumeric_Excel:excel_biff8"), base + ".xlsx", base + ".xls"});
    ss.waitForFinished(120000);
    return ss.exitCode() == 0 && QFile::exists(base + ".xls");
}

} // namespace qelt::test
