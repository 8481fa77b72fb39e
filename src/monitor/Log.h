#pragma once
#include <QString>
#include <mutex>

namespace qelt::monitor {

// One text log per program run in LOG beside the program, one plain line per entry:
// "31/12/2026 03:58:00 ERRO - Envio: arquivo /x/NFE/a.xml: HTTP 500 ...". Every line opens, appends and
// closes the file so others can read or delete it between entries; a line that cannot
// be written is lost without disturbing the caller.
class TLog {
public:
    // Created at the first call; raises when the log folder cannot be made.
    static TLog& GetInstance();

    // origem: what was being done, in the reader's words ("Início", "Pasta", "Arquivo", "Envio")
    void INFO(const QString& origem, const QString& mensagem) { write("INFO", origem, mensagem); }
    void ERRO(const QString& origem, const QString& mensagem) { write("ERRO", origem, mensagem); }
    void debug(const QString& origem, const QString& mensagem) { write("DEBUG", origem, mensagem); }

    const QString& Filename() const { return Filename_; }
    QString FilePath() const;

    // Keeps at most 29 old "*.txt" files so this run's file makes 30.
    static void DeleteOldLogs(const QString& folder);

private:
    TLog();
    void write(const char* level, const QString& origem, const QString& mensagem);

    QString Filename_;
    std::mutex mutex_; // the window and the worker may both write
};

} // namespace qelt::monitor
