#pragma once
#include "platform/Exception.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace qelt::spreadsheet {

// A sheet that cannot be read: the file's name and the reason.
class EPlanilha : public Exception {
public:
    using Exception::Exception;
};

// The largest sheet any version of the spreadsheet formats holds, and the cells with content
// a sheet may bring: references beyond them are refused, not allocated.
constexpr int kMaxLinhasPlanilha = 1048576;
constexpr int kMaxColunasPlanilha = 16384;
constexpr qsizetype kMaxCelulasPlanilha = 10'000'000;

// The used range of a workbook's first worksheet, from its first row and column, each cell
// as the text a Brazilian spreadsheet shows: whole numbers without decimals, other numbers
// with a decimal comma, dates as "dd/mm/yyyy" (with " hh:mm:ss" when they carry a time),
// booleans as "VERDADEIRO"/"FALSO". Only cells with text are kept, so a far reference
// costs nothing.
class TPlanilha {
public:
    int LastRow() const { return linhas_; }
    int Colunas() const { return colunas_; }
    // 1-based, as the sheet numbers them; outside the range: empty.
    QString Celula(int linha, int coluna) const;

    // Raises EPlanilha beyond the limits above.
    void Define(int linha, int coluna, const QString& texto);

private:
    QHash<quint64, QString> celulas_;
    int linhas_ = 0;
    int colunas_ = 0;
};

// Reads by content, not by extension: a ZIP is an .xlsx, a compound document an .xls.
TPlanilha LePlanilha(const QString& arquivo);
TPlanilha LeXlsx(const QString& arquivo);
// Reads the .xls in a child process (the LeitorXls program beside the programs), so that a
// broken file cannot bring the program down: a crash or a time-out there is a refusal.
TPlanilha LeXls(const QString& arquivo);

// Rows of values to write: numbers become number cells, QDate and QDateTime date cells, any
// other value a text cell; a null value leaves its cell out.
using TLinhasPlanilha = std::vector<std::vector<QVariant>>;
// Writes an .xlsx of one sheet, replacing the file; raises EPlanilha when it cannot.
void EscreveXlsx(const QString& arquivo, const TLinhasPlanilha& linhas,
                 const QString& nomeFolha = QStringLiteral("Planilha1"));

// A cell's number as the sheet shows it (see TPlanilha).
QString TextoNumero(double valor);
// A serial date as the workbook means it (days and fraction of day): of the 1900 system, 1 being
// 01/01/1900 and 60 the 29/02/1900 it counts though the calendar lacks it, or of the 1904 system,
// 0 being 01/01/1904. A serial that is no date up to 31/12/9999 (60 of the 1900 system
// included) raises EPlanilha.
QString TextoDataSerial(double serial, bool comHora, bool sistema1904 = false);

} // namespace qelt::spreadsheet
