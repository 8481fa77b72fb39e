/*
 * Builds the number and date texts of the SPED files by handling digits directly. FormatarDecimal
 * starts from a double and rounds its decimal digits as text, while the mask functions take a
 * qint64 amount in ten-thousandths, as ParaQuatroDecimais produces, and round with integer
 * arithmetic. DecimaisMascaraSimples recognises the plain masks that FormatarMascaraSimples can
 * write straight into a buffer; other masks need FormatarMascara. The functions share no state.
 */
#include "sped/Formatos.h"

#include "platform/brasil/Arredondamento.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qelt::sped {

namespace {

QString Preenche(qint64 n, int largura) {
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

// Puts a point where a multiple of three digits remains: "1234567" becomes "1.234.567".
QString AgrupaMilhares(const QString& digitos) {
    QString out;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.append(QLatin1Char('.'));
        out.append(digitos[i]);
    }
    return out;
}

} // namespace

namespace {
// The text of FormatarDecimal, in ASCII.
void TextoDecimal(QVarLengthArray<char, 128>& texto, double valor, int decimais) {
    if (decimais < 0) decimais = 0;
    // Infinity and NaN are written as zero, since they have no digits for the steps below.
    if (!std::isfinite(valor)) valor = 0;
    // 15 significant digits first: the decimal text a person reads for the double.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", valor);
    const bool negativo = buf[0] == '-';
    const char* e = std::strchr(buf, 'e');
    // digitos x 10^(expoente - 14), built in place: no text object per step
    QVarLengthArray<char, 128> digitos;
    for (const char* c = buf + (negativo ? 1 : 0); c < e; ++c)
        if (*c != '.') digitos.append(*c);
    // Power of ten by which the digits must be shifted to become a whole number of last decimals.
    // For 2.675 with two decimals the exponent is 0 and k is -12, so 3 of the 15 digits stay.
    const int k = std::atoi(e + 1) - 14 + decimais;
    if (k >= 0) {
        digitos.insert(digitos.size(), k, '0');
    } else {
        const qsizetype corte = digitos.size() + k; // digits kept
        // The first dropped digit decides. 2.675 keeps "267", drops a "5" and becomes "268". With
        // corte 0 nothing is kept but it may still round up: 0.007 gives "1", later "0,01". A
        // negative corte lies below half a unit and gives zero.
        const bool sobe = corte >= 0 && digitos[corte] >= '5';
        digitos.resize(std::max<qsizetype>(corte, 0));
        if (sobe) {
            qsizetype i = digitos.size() - 1;
            for (; i >= 0; --i) {
                if (digitos[i] != '9') {
                    ++digitos[i];
                    break;
                }
                digitos[i] = '0';
            }
            // The carry ran through all nines, or no digit was kept: 9.999 with two decimals turns
            // "999" into "000" and then "1000", written "10,00".
            if (i < 0) digitos.insert(digitos.cbegin(), '1');
        }
    }
    // Zero arrives as a row of zeros; one digit must remain.
    qsizetype inicio = 0;
    while (digitos.size() - inicio > 1 && digitos[inicio] == '0')
        ++inicio;
    const qsizetype n = digitos.size() - inicio;
    const bool zero = n == 0 || (n == 1 && digitos[inicio] == '0');
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals gives "0,00".
    if (negativo && !zero) texto.append('-');
    // at least one digit before the decimals
    const qsizetype falta = std::max<qsizetype>(0, decimais + 1 - n);
    texto.insert(texto.size(), falta, '0');
    texto.append(digitos.constData() + inicio, n);
    // The padding above guarantees a digit before this position.
    if (decimais > 0) texto.insert(texto.size() - decimais, ',');
}
} // namespace

QString FormatarDecimal(double valor, int decimais) {
    QVarLengthArray<char, 128> texto;
    TextoDecimal(texto, valor, decimais);
    return QString::fromLatin1(texto.constData(), texto.size());
}

char* FormatarDecimal(char* destino, double valor, int decimais) {
    QVarLengthArray<char, 128> texto;
    TextoDecimal(texto, valor, decimais);
    // No terminating zero is written; the returned end gives the length.
    return std::copy(texto.cbegin(), texto.cend(), destino);
}

qint64 ParaQuatroDecimais(double valor) {
    return br::InteiroMeioPar(valor * 10000.0);
}

// With 12345678 (1234.5678) and "#,##0.00" the amount rounds to 123457 hundredths, splits into
// 1234 and 57 and gives "1.234,57".
QString FormatarMascara(qint64 valor, const QString& mascara) {
    const qsizetype ponto = mascara.indexOf(QLatin1Char('.'));
    const QString parteInteira = ponto < 0 ? mascara : mascara.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : mascara.mid(ponto + 1);
    const int minInteiros = static_cast<int>(parteInteira.count(QLatin1Char('0')));
    const bool milhares = parteInteira.contains(QLatin1Char(','));
    const int minDecimais = static_cast<int>(parteDecimal.count(QLatin1Char('0')));
    const int maxDecimais = minDecimais + static_cast<int>(parteDecimal.count(QLatin1Char('#')));

    const bool negativo = valor < 0;
    // Adding 1 before the negation avoids overflow for the lowest qint64, whose positive
    // counterpart does not fit.
    quint64 abs = negativo ? static_cast<quint64>(-(valor + 1)) + 1 : static_cast<quint64>(valor);
    // The amount in units of 10^-maxDecimais.
    quint64 unidades = abs;
    int escala = 4;
    if (maxDecimais < 4) {
        quint64 divisor = 1;
        for (int i = maxDecimais; i < 4; ++i)
            divisor *= 10;
        // Doubling the remainder tests for half without fractions: 78 of 100 gives 156, so it
        // rounds up.
        unidades = abs / divisor + ((abs % divisor) * 2 >= divisor ? 1 : 0);
        escala = maxDecimais;
    }
    quint64 potencia = 1;
    for (int i = 0; i < escala; ++i)
        potencia *= 10;
    const quint64 inteiro = unidades / potencia;
    QString fracao = escala > 0 ? Preenche(static_cast<qint64>(unidades % potencia), escala) : QString();
    // Masks with more than four decimals get zeros, as the amount holds no further digits.
    while (fracao.size() < maxDecimais)
        fracao.append(QLatin1Char('0'));
    // Trailing zeros go only from the "#" places: 12.5 with "0.00##" gives "12,50".
    while (fracao.size() > minDecimais && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);

    // A zero whole part stays empty unless the mask has a "0" there: 0.5 with "#.00" gives ",50".
    QString inteira = inteiro == 0 ? QString() : QString::number(inteiro);
    while (inteira.size() < minInteiros)
        inteira.prepend(QLatin1Char('0'));
    // Grouping follows the padding, so the added zeros count: 7 with "0,000" gives "0.007".
    if (milhares) inteira = AgrupaMilhares(inteira);
    QString r = inteira;
    if (!fracao.isEmpty()) r += QLatin1Char(',') + fracao;
    if (negativo && unidades != 0) r.prepend(QLatin1Char('-'));
    return r;
}

int DecimaisMascaraSimples(const QString& mascara) {
    qsizetype i = 0;
    while (i < mascara.size() && mascara[i] == u'#')
        ++i;
    // A comma or other character before the "0" ends here, so "#,##0.00" gives -1.
    if (i >= mascara.size() || mascara[i] != u'0') return -1;
    ++i;
    if (i == mascara.size()) return 0;
    if (mascara[i] != u'.') return -1;
    int decimais = 0;
    for (++i; i < mascara.size(); ++i, ++decimais)
        if (mascara[i] != u'0') return -1;
    return decimais;
}

// decimais must be 0 or more, so the -1 of DecimaisMascaraSimples must be filtered out first. No
// terminating zero is written.
qsizetype FormatarMascaraSimples(char* destino, qint64 valor, int decimais) {
    const bool negativo = valor < 0;
    quint64 abs = negativo ? static_cast<quint64>(-(valor + 1)) + 1 : static_cast<quint64>(valor);
    const int escala = std::min(decimais, 4);
    quint64 divisor = 1;
    for (int i = escala; i < 4; ++i)
        divisor *= 10;
    const quint64 unidades = abs / divisor + ((abs % divisor) * 2 >= divisor ? 1 : 0);
    quint64 potencia = 1;
    for (int i = 0; i < escala; ++i)
        potencia *= 10;
    char digitos[24];
    char* fim = digitos + 24;
    char* p = fim;
    quint64 inteiro = unidades / potencia;
    // Digits are produced from the last to the first, filling the buffer backwards; the loop runs
    // at least once so that zero gives "0".
    do {
        *--p = static_cast<char>('0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro);
    char* d = destino;
    if (negativo && unidades != 0) *d++ = '-';
    d = std::copy(p, fim, d);
    if (decimais > 0) {
        *d++ = ',';
        quint64 fracao = unidades % potencia;
        // Filled from the right over a fixed width, which keeps leading zeros: 5 hundredths become
        // "05".
        for (int i = escala - 1; i >= 0; --i) {
            d[i] = static_cast<char>('0' + fracao % 10);
            fracao /= 10;
        }
        d += escala;
        for (int i = escala; i < decimais; ++i)
            *d++ = '0';
    }
    return d - destino;
}

QString FormatarData(const QDate& data, const QString& mascara) {
    QString out;
    // Letters are matched in lower case, but other characters are copied from the original mask
    // and keep their case.
    const QString m = mascara.toLower();
    qsizetype i = 0;
    auto corre = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < m.size() && m[i + n] == c)
            ++n;
        return n;
    };
    while (i < m.size()) {
        const QChar c = m[i];
        // A run of one letter is a single field: "dd/mm/yyyy" is read in steps of 2, 1, 2, 1 and
        // 4. A null date has zero parts and gives "00/00/0000".
        const qsizetype n = (c == u'd' || c == u'm' || c == u'y') ? corre(c) : 1;
        if (c == u'd')
            out += n >= 2 ? Preenche(data.day(), 2) : QString::number(data.day());
        else if (c == u'm')
            out += n >= 2 ? Preenche(data.month(), 2) : QString::number(data.month());
        else if (c == u'y')
            out += n >= 3 ? Preenche(data.year(), 4) : Preenche(data.year() % 100, 2);
        else
            out += mascara[i];
        i += n;
    }
    return out;
}

} // namespace qelt::sped
