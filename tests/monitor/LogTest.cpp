/*
 * Checks the text log: the shape of its lines, its recovery after its folder is removed, and the
 * pruning of old files. The first two tests write through the one shared TLog and read its file
 * back from disk. The pruning tests call the static DeleteOldLogs on temporary folders instead, so
 * the files they create and lose are apart from the running log.
 */
#include "monitor/Log.h"
#include "monitor/PastasMonitor.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qelt::monitor::TLog;
using qelt::monitor::TPastasMonitor;

namespace {

QString Ler(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

TEST(LogTest, LinesCarryTimeLevelClassAndMessage) {
    TLog& log = TLog::GetInstance();
    // The name is 14 digits plus the extension, the same length as the ddMMyyyyHHmmss names built
    // by the pruning test below.
    EXPECT_TRUE(QRegularExpression(R"(^\d{14}\.txt$)").match(log.Filename()).hasMatch())
        << log.Filename().toStdString();
    log.INFO("Início", "INICIANDO APLICAÇÃO");
    log.ERRO("Envio", "/x/a.xml: falhou");
    log.debug("X", "y");
    const QString text = Ler(log.FilePath());
    const QRegularExpression linha(
        R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d INFO - Início: INICIANDO APLICAÇÃO\r\n)");
    EXPECT_TRUE(linha.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.contains(" ERRO - Envio: /x/a.xml: falhou\r\n"));
    // plain words: no class names of the code, no "mensagem:" tag
    EXPECT_FALSE(text.contains("Class:"));
    EXPECT_FALSE(text.contains("mensagem:"));
    EXPECT_TRUE(text.contains(" DEBUG - X: y\r\n"));
}

TEST(LogTest, DeletedLogFolderComesBackWithTheNextLine) {
    TLog& log = TLog::GetInstance();
    const QString pasta = TPastasMonitor::GetInstance().getLOCALLOG();
    // Removes the folder while the log object is alive, so the next line has to recreate both the
    // folder and the file.
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    log.INFO("T", "depois");
    EXPECT_TRUE(Ler(log.FilePath()).contains(" - T: depois"));
    EXPECT_TRUE(pasta.endsWith("/LOG"));
}

struct CasoLimpeza {
    int antigos;
    int restantes;
};

class LimpezaLogs : public ::testing::TestWithParam<CasoLimpeza> {};

TEST_P(LimpezaLogs, KeepsAtMost29OldFilesDeletingTheOldestByDate) {
    QTemporaryDir dir;
    const CasoLimpeza c = GetParam();
    QStringList nomes; // oldest first
    // Files are created oldest first, three days apart, so creation order agrees with the dates in
    // the names. With 35 files the last is dated 102 days after the first, 1 April 2026.
    for (int i = 0; i < c.antigos; ++i) {
        // Named by day first, as the log names are: over months and years the first listed by
        // name are not the oldest ("01022026..." is newer than "28122025...").
        const QDateTime quando = QDateTime(QDate(2025, 12, 20), QTime(10, 10, 10)).addDays(i * 3);
        const QString nome = quando.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".txt");
        QFile f(dir.filePath(nome));
        f.open(QIODevice::WriteOnly);
        nomes << nome;
    }
    QFile(dir.filePath("outro.log")).open(QIODevice::WriteOnly);
    TLog::DeleteOldLogs(dir.path());
    const QStringList ficaram = QDir(dir.path()).entryList({"*.txt"}, QDir::Files, QDir::Name);
    EXPECT_EQ(ficaram.size(), c.restantes);
    // For 35 files and 29 kept, mid(6) drops the six oldest. The rest are then sorted by name,
    // because entryList returned them that way.
    QStringList esperados = nomes.mid(c.antigos - c.restantes);
    esperados.sort();
    EXPECT_EQ(ficaram, esperados);
    EXPECT_TRUE(QFile::exists(dir.filePath("outro.log")));
}

INSTANTIATE_TEST_SUITE_P(Casos, LimpezaLogs,
                         ::testing::Values(CasoLimpeza{35, 29}, CasoLimpeza{30, 29}, CasoLimpeza{29, 29},
                                           CasoLimpeza{3, 3}));

TEST(LogTest, DotFilesAreNotCountedButMayBeDeleted) {
    QTemporaryDir dir;
    QFile(dir.filePath(".oculto.txt")).open(QIODevice::WriteOnly);
    // Names run from 10.txt to 38.txt. With the dot file 30 are present, but only 29 count, so the
    // first call deletes nothing.
    for (int i = 0; i < 29; ++i)
        QFile(dir.filePath(QStringLiteral("%1.txt").arg(i + 10))).open(QIODevice::WriteOnly);
    TLog::DeleteOldLogs(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.txt"}, QDir::Files | QDir::Hidden).size(), 30);
    QFile(dir.filePath("99.txt")).open(QIODevice::WriteOnly); // 30 counted now
    TLog::DeleteOldLogs(dir.path());
    // The one deletion hits the dot file, listed first: all 30 counted files stay.
    EXPECT_FALSE(QFile::exists(dir.filePath(".oculto.txt")));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.txt"}, QDir::Files | QDir::Hidden).size(), 30);
}

} // namespace
