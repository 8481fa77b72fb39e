#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

// Text, number and date helpers shared by the boleto engine and the bank layouts.
namespace qelt::collection {

// A field's text made on the stack (a longer one in a string): the record writers take it
// without an allocation.
class TTextoCurto {
public:
    QStringView Vista() const {
        return fLongo.isNull() ? QStringView(fCurto, fTamanho) : QStringView(fLongo);
    }
    QString Texto() const { return fLongo.isNull() ? Vista().toString() : fLongo; }
    void Acrescentar(QStringView texto);
    void Acrescentar(char16_t c) { Acrescentar(QStringView(&c, 1)); }
    void Repetir(char16_t c, qsizetype n);
    // An empty short text made n characters long (n at most kCurto), to be written in place.
    char16_t* Reservar(qsizetype n) {
        fTamanho = n;
        return fCurto;
    }
    static constexpr int kCurto = 40;

private:
    char16_t fCurto[kCurto];
    qsizetype fTamanho = 0;
    QString fLongo;
};

// Abbreviations (letters in either case, as QString::compare without case) and their codes,
// looked up per title: the thread's last text of a table is answered again without comparing.
class TTabelaSiglas {
public:
    void Acrescentar(const char* sigla, const char* codigo);
    // The code of the text's abbreviation; null when the text is none of them.
    const QString* Codigo(const QString& text) const;

private:
    struct TSigla {
        QLatin1StringView sigla;
        QString codigo;
    };
    std::vector<TSigla> fSiglas;
};

// Only the characters 0-9 of the text.
QString OnlyNumber(const QString& text);
// The same on the stack, for a record's field.
TTextoCurto OnlyNumberCurto(QStringView text);
// Right-aligned, filled on the left to width; a longer value keeps its first width characters.
QString PadLeft(const QString& text, int width, QChar fill = u' ');
// Left-aligned, filled on the right to width; a longer value keeps its first width characters.
QString PadRight(const QString& text, int width, QChar fill = u' ');

// CNAB field notation: N(n), A(n), B(n) and Z(n).
inline QString CampoN(const QString& value, int n) {
    return PadLeft(value, n, u'0');
}
// A text field is written without accents, as the banks' manuals ask.
QString CampoA(const QString& value, int n);
inline QString CampoB(int n) {
    return QString(n, u' ');
}
// The decimal number zero-filled on the left to n characters (a longer one keeps its first n).
QString CampoZ(qint64 value, int n);
TTextoCurto CampoZCurto(qint64 value, int n);

// Characters pos to pos + len - 1 (1-based, as record layouts count); what exists of them.
inline QString Copy(const QString& text, int pos, int len) {
    if (pos < 1 || len <= 0 || pos > text.size()) return {};
    return text.mid(pos - 1, len);
}
// The same characters seen in place, for a field read at once (the view lives with the text).
inline QStringView CopyView(const QString& text, int pos, int len) {
    if (pos < 1 || len <= 0 || pos > text.size()) return {};
    return QStringView(text).mid(pos - 1, len);
}

// Whole number of the trimmed text, or def when it is not one.
qint64 StrToInt64DefGeral(QStringView text, qint64 def);
inline qint64 StrToInt64Def(QStringView text, qint64 def) {
    // A field's few digits (codes, counts) read here; anything else by the full reading.
    if (text.size() > 0 && text.size() <= 4) {
        qint64 v = 0;
        for (const QChar c : text) {
            const unsigned d = unsigned(c.unicode()) - u'0';
            if (d > 9) return StrToInt64DefGeral(text, def);
            v = v * 10 + d;
        }
        return v;
    }
    return StrToInt64DefGeral(text, def);
}
inline int StrToIntDef(QStringView text, int def) {
    return int(StrToInt64Def(text, def));
}
// A decimal value of cents in a fixed field (0 when not a number), divided by 100.
double ValorCentavos(const QString& text);

// A money or rate value as whole units of 10^-decimals (halves to even), as Z(n): 12.34 -> "0001234".
QString CampoValor(double value, int n, int decimals = 2);
TTextoCurto CampoValorCurto(double value, int n, int decimals = 2);

// Rounds to the given decimals by ABNT NBR 5891: an exact half (within delta) goes to
// the even digit, anything else to the nearest.
double RoundABNT(double value, int decimals, double delta = 0.00001);
// value x 10^decimals as a whole number, halves to even.
qint64 RoundHalfEven(double value);

// Accented letters replaced by their plain letter; other characters kept.
QString RemoverAcentos(const QString& text);
// What QString::toUpper gives, made in place and without a copy when the text is plain ASCII
// (every record of a remittance).
QString Maiusculas(QString text);

// Working days are Monday to Friday, without a holiday calendar.
bool EhDiaUtil(const QDate& date);
QDate ProximoDiaUtil(const QDate& date);                   // date itself when a working day
QDate IncDiasUteis(const QDate& date, int dias);           // the dias-th working day after date
int DiasUteisEntre(const QDate& inicio, const QDate& fim); // working days after inicio up to fim

// A date of a fixed field: "ddmmyy" (two-digit years within 50 years of today) or
// "ddmmyyyy"; a null date when it is not a valid date.
QDate DataDDMMYY(QStringView text);
QDate DataDDMMYYYY(QStringView text);
// The current year (the pivot of two-digit years).
int AnoAtual();
// The year of a two-digit one: 2000 on, back a century past 49 years ahead of the current year.
int AnoDeDoisDigitos(int ano);
int AnoDeDoisDigitos(int ano, int anoAtual); // anoAtual given, as a reader takes it once per file
// The date in a mask of d, m and y letters (e.g. "ddmmyyyy", "dd/mm/yy"); zeros for no date.
QString FormatarData(const QDate& date, const QString& mask);
TTextoCurto FormatarDataCurta(const QDate& date, QStringView mask);

// The clock of file dates and times; tests set a fixed one (an empty function restores
// the system clock).
QDateTime AgoraBoleto();
void DefinirRelogioBoleto(std::function<QDateTime()> relogio);

// CPF/CNPJ check digits and display form (000.000.000-00, 00.000.000/0000-00).
bool ValidarCPF(const QString& digits);
bool ValidarCNPJ(const QString& digits);
QString FormatarCPF(const QString& digits);
QString FormatarCNPJ(const QString& digits);

} // namespace qelt::collection
