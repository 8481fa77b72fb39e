#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace qelt::collection {

class TVizeBoleto;

// A line the layout does not read (line 1-based, its record type and, in CNAB 240, its
// segment) goes to the return's report, never silently away.
void NaoLida(TVizeBoleto& boleto, qsizetype nLinha, QChar tipo, QChar segmento = {});

// Refuses a return file naming it and the line: EVizeBoleto "Arquivo de retorno <nome>
// recusado: linha <n>: <motivo>". Nothing of the file is taken.
[[noreturn]] void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo);

// Where a field of a return line is read from, for the refusal's text.
// Made for each field read (by the thousand), it refers to the file's name without a copy.
struct TOrigemCampo {
    const QString& arquivo; // the file's name (may be empty for a stream)
    qsizetype linha;        // 1-based line of the file
    const char* campo;      // the field's name, in Portuguese
    int anoAtual = 0;       // the year two-digit years turn on, taken once per file; 0 looks it up
};

// The field at pos (1-based) of tamanho characters when it is digits only, read in place; false
// for anything else (a blank, a sign, a letter, a field past the line's end, more than 18
// characters), which the strict readers below then judge.
inline bool DigitosRetorno(QStringView linha, int pos, int tamanho, qint64& valor) {
    const qsizetype fim = qsizetype(pos) - 1 + tamanho;
    if (pos < 1 || tamanho <= 0 || tamanho > 18 || fim > linha.size()) return false;
    const char16_t* const c = linha.utf16();
    qint64 v = 0;
    for (qsizetype i = fim - tamanho; i < fim; ++i) {
        const unsigned d = unsigned(c[i]) - u'0';
        if (d > 9) return false;
        v = v * 10 + d;
    }
    valor = v;
    return true;
}

// The two characters at pos (1-based) as a number when both are digits, else -1 (past the
// line's end too): a layout's two-digit codes, read without a text.
inline int NumeroDoisDigitos(QStringView linha, int pos) {
    if (pos < 1 || pos >= linha.size()) return -1;
    const unsigned a = unsigned(linha[pos - 1].unicode()) - u'0', b = unsigned(linha[pos].unicode()) - u'0';
    return a <= 9 && b <= 9 ? int(a * 10 + b) : -1;
}

// Whether the field is all blanks, what lies past the line's end counting as blanks (an empty
// numeric field).
inline bool BrancosRetorno(QStringView linha, int pos, int tamanho) {
    const qsizetype fim = std::min<qsizetype>(qsizetype(pos) - 1 + tamanho, linha.size());
    for (qsizetype i = qsizetype(pos) - 1; i < fim; ++i)
        if (linha[i] != u' ') return false;
    return true;
}

// The date of a day, month and year, or a null date when the calendar lacks it, as
// QDate(ano, mes, dia) judges: the Gregorian day number without the calendar's lookups.
inline QDate DataDoDia(int dia, int mes, int ano) {
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr int kAntes[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (ano < 1 || mes < 1 || mes > 12 || dia < 1) return {};
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    if (dia > kDias[mes - 1] + (bissexto && mes == 2)) return {};
    const int y = ano + 4799; // the day number of 1 January, less one
    const qint64 antes = 306 + 365 * qint64(y) + y / 4 - y / 100 + y / 400 - 32045;
    return QDate::fromJulianDay(antes + kAntes[mes - 1] + (bissexto && mes > 2) + dia);
}

// The date of the digits of a "ddmmyy" (6) or "ddmmyyyy" (8) field, or a null date when the
// calendar lacks it (as QDate(year, month, day) judges); anoAtual turns two-digit years.
QDate DataDeDigitos(qint64 numero, int tamanho, int anoAtual);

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

// The text as a string over memory kept for the life of the program, which no copy counts:
// a return gives the same few codes and descriptions to thousands of titles, and counting each
// title's share costs more than reading its field. Past a bound on that memory (a file's codes
// are few; odd files must not grow it for ever) the text comes as an ordinary string; null and
// empty come as they are.
QString TextoPermanente(QStringView texto);

} // namespace qelt::collection
