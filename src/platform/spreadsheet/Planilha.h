#pragma once
#include "platform/Exception.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qelt::spreadsheet {

// A sheet that cannot be read: the file's name and the reason.
class EPlanilha : public Exception {
public:
    using Exception::Exception;
};

// The used range of a workbook's first worksheet, from its first row and column, each cell
// as the text a Brazilian spreadsheet shows: whole numbers without decimals, other numbers
// with a decimal comma, dates as "dd/mm/yyyy" (with " hh:mm:ss" when they carry a time),
// booleans as "VERDADEIRO"/"FALSO".
class TPlanilha {
public:
    int LastRow() const { return static_cast<int>(linhas_.size()); }
    int Colunas() const { return colunas_; }
    // 1-based, as the sheet numbers them; outside the range: empty.
    QString Celula(int linha, int coluna) const;

    void Define(int linha, int coluna, const QString& texto);

private:
    QVector<QStringList> linhas_;
    int colunas_ = 0;
};

// Reads by content, not by extension: a ZIP is an .xlsx, a compound document an .xls.
TPlanilha LePlanilha(const QString& arquivo);
TPlanilha LeXlsx(const QString& arquivo);
TPlanilha LeXls(const QString& arquivo);

// A cell's number as the sheet shows it (see TPlanilha).
QString TextoNumero(double valor);
// A serial date of the 1900 system (days since 30/12/1899, fraction of day).
QString TextoDataSerial(double serial, bool comHora);

} // namespace qelt::spreadsheet
