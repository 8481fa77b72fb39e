#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

// The text form of the CF-e INI and its value forms. Numbers and dates are written the
// Brazilian way by explicit formatting, never through the process locale, so a file
// reads back the same on every machine.
namespace qelt::fiscal::cfe {

// An INI document held in memory: trimmed lines, ";" comments, "[section]" headers and
// "key=value" lines; names match without regard to case; a repeated section header is
// ignored with its keys, and of a repeated key the first one counts. Sections and keys
// keep the order in which they were first written.
class TIniCFe {
public:
    static TIniCFe DeTexto(const QString& texto);

    bool SectionExists(const QString& secao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;

    void WriteString(const QString& secao, const QString& chave, const QString& valor);
    // Every line followed by CR LF, without blank lines.
    QString Texto() const;

private:
    struct TChave {
        QString nome;
        QString valor;
    };
    struct TSecao {
        QString nome;
        QList<TChave> chaves;
    };
    const TSecao* Achar(const QString& secao) const;
    QList<TSecao> secoes_;
};

// 1.5 → "1,5", 10 → "10", 0 → "0": four places at most, trailing zeros dropped.
QString ValorIni(double valor);
// Up to 15 significant digits, comma separator.
QString FloatIni(double valor);
// "dd/MM/yyyy HH:mm:ss"; the zero date gives the empty text.
QString DataHoraIni(const QDateTime& dataHora);

// A number with a point or a comma; of several separators only the last counts, so
// "1.234,56" is 1234.56. Empty or unreadable: 0.
double NumeroIni(const QString& texto);
// An integer, or the default when the text is none.
int InteiroIni(const QString& texto, int padrao);
// "dd/MM/yyyy", "yyyy-MM-dd", either followed by a blank (or "T") and "HH:mm[:ss]".
// False when the text is no date; `comHora` tells whether a time was given.
bool DataHoraDeIni(const QString& texto, QDateTime& dataHora, bool& comHora);
// "HH:mm:ss" or "HH:mm".
bool HoraDeIni(const QString& texto, QTime& hora);

} // namespace qelt::fiscal::cfe
