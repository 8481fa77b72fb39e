#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace qelt::collection {

// Refuses a return file naming it and the line: EVizeBoleto "Arquivo de retorno <nome>
// recusado: linha <n>: <motivo>". Nothing of the file is taken.
[[noreturn]] void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo);

// Where a field of a return line is read from, for the refusal's text.
// Made for each field read (by the thousand), it refers to the file's name without a copy.
struct TOrigemCampo {
    const QString& arquivo; // the file's name (may be empty for a stream)
    qsizetype linha;        // 1-based line of the file
    const char* campo;      // the field's name, in Portuguese
};

// A CNAB numeric field: an unsigned fixed-width string of digits. All blanks is an empty
// field (nullopt); anything else that is not digits only (a sign, a letter, a blank among the
// digits, a field cut short by the end of the line) refuses the file. Read in place: only a
// refusal makes text.
std::optional<qint64> NumeroRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// An amount with two implied decimals; an empty field is 0.
double ValorRetornoEstrito(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// A date "ddmmyy" (6) or "ddmmyyyy" (8): zeros or blanks are "no date" (a null QDate); a day
// that the calendar lacks (31/02) refuses the file.
QDate DataRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

} // namespace qelt::collection
