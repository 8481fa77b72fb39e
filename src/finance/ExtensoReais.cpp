/*
 * Spells an amount in Portuguese words. The value is split into whole reais and centavos, the
 * reais are cut into groups of three digits, and each group is worded and put in front of the
 * lower ones. The word tables are indexed directly by digit, ten, hundred or group number, so
 * their order and their empty entries matter.
 */
#include "finance/ExtensoReais.h"

#include <QStringList>
#include <cmath>

namespace qelt::finance {

namespace {

const char* const kUnidades[] = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// The first two entries stay empty because Dezena takes values up to 19 from kUnidades.
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
// Indexed by group number, 0 being the lowest. Five entries are enough because ExtensoDe refuses
// 1e15 and above, which keeps the digits to five groups.
const char* const kSingular[] = {"", "mil", "milhão", "bilhão", "trilhão"};
const char* const kPlural[] = {"", "mil", "milhões", "bilhões", "trilhões"};

QString Txt(const char* s) {
    return QString::fromUtf8(s);
}

// 1 to 99
QString Dezena(int r) {
    if (r > 19) {
        QString t = Txt(kDezenas[r / 10]);
        if (r % 10) t += " e " + Txt(kUnidades[r % 10]);
        return t;
    }
    return Txt(kUnidades[r]);
}

// Exactly 100 is "cem"; "cento" from the table appears only with a remainder, as in 101, "cento e
// um".
QString Centena(int g) {
    if (g == 100) return QStringLiteral("cem");
    QString t = Txt(kCentenas[g / 100]);
    const int r = g % 100;
    if (r) {
        if (!t.isEmpty()) t += QStringLiteral(" e ");
        t += Dezena(r);
    }
    return t;
}

QString Extenso(const QString& digitos, int centavos) {
    QString resultado;
    bool umReal = false, temReais = false;
    // groups of three from the right
    QStringList grupos;
    // "3517" gives the groups "517" and "3", lowest first, so a group's index is also its scale.
    for (qsizetype fim = digitos.size(); fim > 0; fim -= 3)
        grupos << digitos.mid(std::max<qsizetype>(0, fim - 3), std::min<qsizetype>(3, fim));
    // Below one real there are no groups, which leaves `resultado` empty and lets the centavos
    // stand alone: 0.50 is "cinquenta centavos".
    if (digitos == QLatin1String("0")) grupos.clear();
    for (int i = 0; i < grupos.size(); ++i) {
        const int g = grupos[i].toInt();
        if (g != 0) {
            QString palavras = Centena(g);
            if (g == 1) {
                if (i >= 1)
                    palavras += ' ' + Txt(kSingular[i]);
                else
                    umReal = true;
            } else if (i >= 1) {
                palavras += ' ' + Txt(kPlural[i]);
            }
            resultado = resultado.isEmpty() ? palavras : palavras + ", " + resultado;
        }
        // Notes whether the units or thousands have any words. 1000000 has none there and ends in
        // "de reais"; 1500000 has "quinhentos mil" and ends in plain "reais".
        if (i <= 1) temReais = !resultado.isEmpty();
    }
    if (!resultado.isEmpty()) {
        if (umReal)
            resultado += QStringLiteral(" real");
        else if (temReais)
            resultado += QStringLiteral(" reais");
        else
            resultado += QStringLiteral(" de reais");
    }
    if (centavos != 0) {
        if (!resultado.isEmpty()) resultado += QStringLiteral(" e ");
        resultado += centavos == 1 ? QStringLiteral("um centavo") : Dezena(centavos) + " centavos";
    }
    return resultado;
}

template <class T> QString ExtensoDe(T valor) {
    if (valor == 0) return QStringLiteral("zero");
    if (valor < 0) return "menos " + ExtensoDe(-valor);
    T inteiro = std::trunc(valor);
    if (inteiro >= T(1e15)) return QString::fromUtf8("Erro: valor superior a 999 trilhões.");
    // halves to the even neighbour; 99.5 and up make one real more
    int centavos = static_cast<int>(std::nearbyint((valor - inteiro) * 100));
    if (centavos >= 100) {
        inteiro += 1;
        centavos = 0;
        // Checked again because rounding up may have carried the amount to the limit, one group
        // beyond the scale tables.
        if (inteiro >= T(1e15)) return QString::fromUtf8("Erro: valor superior a 999 trilhões.");
    }
    return Extenso(QString::number(static_cast<qulonglong>(inteiro)), centavos);
}

} // namespace

QString ExtensoReais(double valor) {
    return ExtensoDe(valor);
}

QString ExtensoReais(long double valor) {
    return ExtensoDe(valor);
}

QString ExtensoRecibo(double valor) {
    return ExtensoReais(valor).toUpper().left(200);
}

} // namespace qelt::finance
