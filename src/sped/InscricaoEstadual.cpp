/*
 * Checks state registration numbers by the rule of their UF. ValidarIE normalises the input, finds
 * the rule in kRegras and calls it, normally after making sure that the text is digits. A rule
 * tests length and prefix first, then recomputes the check digits from weighted sums and compares
 * them with those in the number. The order matters because the digit helpers do no bounds or
 * character checks of their own. There is no shared mutable state.
 */
#include "sped/Validador.h"

#include <initializer_list>
#include <vector>

namespace qelt::sped {

namespace {

using Pesos = std::initializer_list<int>;

// The caller must have checked the length. A character that is no digit gives -1 and would distort
// the sum.
int D(const QString& s, int i) {
    return s[i].digitValue();
}

// Sum of the first digits of s times the weights, one weight per digit.
int Soma(const QString& s, Pesos pesos, int inicio = 0) {
    int soma = 0, i = inicio;
    // The number of weights sets how many digits are read; inicio lets a rule skip leading ones.
    for (int p : pesos)
        soma += D(s, i++) * p;
    return soma;
}

// Weights n, n-1, ..., 2 over the first n-1 digits.
int SomaDecrescente(const QString& s, int n, int inicio = 0) {
    int soma = 0;
    // With n = 9 this reads s[0] to s[7] with weights 9 to 2 and leaves the check digit s[8] out.
    for (int i = 0; i < n - 1; ++i)
        soma += D(s, inicio + i) * (n - i);
    return soma;
}

// 11 minus the remainder, 0 when the remainder is 0 or 1.
int Resto11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}
// 11 minus the remainder, 0 when that gives 10 or 11.
int Onze(int soma) {
    // Gives the same digit as Resto11 for sums from 0 up: remainder 1 gives 10 and remainder 0
    // gives 11, both turned into 0.
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

bool Tamanho(const QString& s, int n) {
    return s.size() == n;
}

bool AC(const QString& s) {
    if (!Tamanho(s, 13) || !s.startsWith(QLatin1String("01"))) return false;
    const int d1 = Onze(Soma(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    // Built on the computed d1, not the typed one; a wrong typed d1 fails in the comparison below
    // anyway.
    const int d2 = Onze(Soma(s.left(11) + QString::number(d1), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return D(s, 11) == d1 && D(s, 12) == d2;
}

bool AL(const QString& s) {
    if (!Tamanho(s, 9) || !s.startsWith(QLatin1String("24"))) return false;
    // Ten times the sum modulo 11 equals 11 minus the remainder. "24000000" sums to 50, 500 % 11
    // is 5, so "240000005" passes.
    int d = (SomaDecrescente(s, 9) * 10) % 11;
    if (d == 10) d = 0;
    return D(s, 8) == d;
}

bool AP(const QString& s) {
    if (!Tamanho(s, 9) || !s.startsWith(QLatin1String("03"))) return false;
    const qint64 n = s.left(8).toLongLong();
    int p = 0, dd = 0;
    // Number ranges choose an addend p and the digit dd that replaces a result of 11: up to
    // 3017000 they are 5 and 0, up to 3019022 they are 9 and 1, above that both are 0.
    if (n <= 3017000) {
        p = 5;
        dd = 0;
    } else if (n <= 3019022) {
        p = 9;
        dd = 1;
    }
    int d = 11 - (p + SomaDecrescente(s, 9)) % 11;
    if (d == 10) d = 0;
    if (d == 11) d = dd;
    return D(s, 8) == d;
}

bool AM(const QString& s) {
    if (!Tamanho(s, 9)) return false;
    const int soma = SomaDecrescente(s, 9);
    // Differs from plain Resto11 only for a sum of 0, which gives 11 and matches no digit, so nine
    // zeros are refused.
    const int d = soma < 11 ? 11 - soma : Resto11(soma);
    return D(s, 8) == d;
}

bool BA(const QString& s) {
    if (!Tamanho(s, 8) && !Tamanho(s, 9)) return false;
    const int n = static_cast<int>(s.size());
    // The first digit (8 digits) or the second (9 digits) chooses modulo 10 or 11.
    const int chave = D(s, n == 8 ? 0 : 1);
    // 0 to 5 and 8 select modulo 10; 6, 7 and 9 select modulo 11.
    const bool m10 = chave <= 5 || chave == 8;
    auto dv = [&](int soma) {
        if (m10) {
            const int r = soma % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return Resto11(soma);
    };
    const int base = n - 2;
    // The last digit is computed first, because the one before it depends on it. For "123456" the
    // sum is 77, so d2 is 3; the second sum is 98 + 3 x 2 = 104, so d1 is 6, and "12345663"
    // passes.
    const int d2 = dv(SomaDecrescente(s, base + 1)); // weights base+1..2 over the base digits
    int soma1 = 0;
    for (int i = 0; i < base; ++i)
        soma1 += D(s, i) * (base + 2 - i);
    soma1 += d2 * 2;
    const int d1 = dv(soma1);
    return D(s, n - 2) == d1 && D(s, n - 1) == d2;
}

bool CE(const QString& s) {
    // The length test comes first and stops the evaluation before D could read past a short text.
    return Tamanho(s, 9) && D(s, 8) == Onze(SomaDecrescente(s, 9));
}

bool DF(const QString& s) {
    if (!Tamanho(s, 13) || !s.startsWith(QLatin1String("07"))) return false;
    const int d1 = Onze(Soma(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int d2 = Onze(Soma(s.left(11) + QString::number(d1), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return D(s, 11) == d1 && D(s, 12) == d2;
}

bool ES(const QString& s) {
    return Tamanho(s, 9) && D(s, 8) == Resto11(SomaDecrescente(s, 9));
}

bool GO(const QString& s) {
    if (!Tamanho(s, 9)) return false;
    const int prefixo = s.left(2).toInt();
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29)) return false;
    const int r = SomaDecrescente(s, 9) % 11;
    int d = 11 - r;
    if (r == 0) d = 0;
    // With remainder 1 the digit would be 10; it becomes 1 inside this number range and 0 outside
    // it.
    if (r == 1) {
        const qint64 n = s.left(8).toLongLong();
        d = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    }
    return D(s, 8) == d;
}

bool MA(const QString& s) {
    return Tamanho(s, 9) && s.startsWith(QLatin1String("12")) && D(s, 8) == Resto11(SomaDecrescente(s, 9));
}

bool MT(const QString& ie) {
    // Longer numbers are refused first, because rightJustified pads but does not cut them.
    if (ie.size() > 11) return false;
    const QString s = ie.rightJustified(11, QLatin1Char('0')); // shorter numbers come without leading zeros
    return D(s, 10) == Resto11(Soma(s, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool MS(const QString& s) {
    if (!Tamanho(s, 9) || (!s.startsWith(QLatin1String("28")) && !s.startsWith(QLatin1String("50"))))
        return false;
    const int r = SomaDecrescente(s, 9) % 11;
    int d = r == 0 ? 0 : 11 - r;
    // Remainder 1 gives 10, which becomes 0.
    if (d > 9) d = 0;
    return D(s, 8) == d;
}

bool MG(const QString& s) {
    if (!Tamanho(s, 13)) return false;
    // First digit: a "0" goes after the municipality code, then weights 1, 2, 1, 2...
    // and the digits of every product are added.
    const QString m = s.left(3) + QLatin1Char('0') + s.mid(3, 8);
    int soma = 0;
    for (int i = 0; i < 12; ++i) {
        // A product has at most two digits, so quotient and remainder add them: 7 x 2 = 14 counts
        // as 5.
        const int p = D(m, i) * (i % 2 == 0 ? 1 : 2);
        soma += p / 10 + p % 10;
    }
    // The outer modulo turns a result of 10 into 0.
    const int d1 = (10 - soma % 10) % 10;
    const int d2 = Resto11(Soma(s.left(11) + QString::number(d1), {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return D(s, 11) == d1 && D(s, 12) == d2;
}

bool PA(const QString& s) {
    return Tamanho(s, 9) && s.startsWith(QLatin1String("15")) && D(s, 8) == Resto11(SomaDecrescente(s, 9));
}

bool PB(const QString& s) {
    return Tamanho(s, 9) && D(s, 8) == Onze(SomaDecrescente(s, 9));
}

bool PR(const QString& s) {
    if (!Tamanho(s, 10)) return false;
    const int d1 = Resto11(Soma(s, {3, 2, 7, 6, 5, 4, 3, 2}));
    const int d2 = Resto11(Soma(s.left(8) + QString::number(d1), {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return D(s, 8) == d1 && D(s, 9) == d2;
}

bool PE(const QString& s) {
    if (Tamanho(s, 9)) {
        // n = 8 covers the seven base digits; the next line extends them with d1 and weighs eight.
        const int d1 = Resto11(SomaDecrescente(s, 8));
        const int d2 = Resto11(SomaDecrescente(s.left(7) + QString::number(d1), 9));
        return D(s, 7) == d1 && D(s, 8) == d2;
    }
    if (Tamanho(s, 14)) { // the older registration
        int d = 11 - Soma(s, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        // 10 becomes 0 and 11 becomes 1, unlike Resto11, which gives 0 for both.
        if (d > 9) d -= 10;
        return D(s, 13) == d;
    }
    return false;
}

bool PI(const QString& s) {
    return Tamanho(s, 9) && D(s, 8) == Onze(SomaDecrescente(s, 9));
}

bool RJ(const QString& s) {
    return Tamanho(s, 8) && D(s, 7) == Resto11(Soma(s, {2, 7, 6, 5, 4, 3, 2}));
}

bool RN(const QString& s) {
    if ((!Tamanho(s, 9) && !Tamanho(s, 10)) || !s.startsWith(QLatin1String("20"))) return false;
    const int n = static_cast<int>(s.size());
    // n also sets the first weight: 9 for nine digits, 10 for ten.
    int d = (SomaDecrescente(s, n) * 10) % 11;
    if (d == 10) d = 0;
    return D(s, n - 1) == d;
}

bool RS(const QString& s) {
    return Tamanho(s, 10) && D(s, 9) == Onze(Soma(s, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool RO(const QString& s) {
    int soma = 0, ultimo = 0;
    if (Tamanho(s, 14)) {
        soma = Soma(s, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
        ultimo = 13;
    } else if (Tamanho(s, 9)) { // the older registration: the municipality digits do not count
        // Starts at index 3, so the five digits before the check digit are weighed.
        soma = Soma(s, {6, 5, 4, 3, 2}, 3);
        ultimo = 8;
    } else {
        return false;
    }
    int d = 11 - soma % 11;
    // 10 becomes 0 and 11 becomes 1.
    if (d >= 10) d -= 10;
    return D(s, ultimo) == d;
}

bool RR(const QString& s) {
    // The remainder modulo 9 is itself the check digit, so it lies between 0 and 8.
    return Tamanho(s, 9) && s.startsWith(QLatin1String("24")) &&
           D(s, 8) == Soma(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

bool SC(const QString& s) {
    return Tamanho(s, 9) && D(s, 8) == Resto11(SomaDecrescente(s, 9));
}

bool SP(const QString& s) {
    if (s.startsWith(QLatin1Char('P'))) { // rural producer: P + 12 digits, one check digit
        const QString r = s.mid(1);
        // ValidarIE does not test the digits of this form, so SoDigitos is called here, before D.
        // The check digit is the ninth; the last three digits take no part in the sum. A remainder
        // of 10 becomes 0.
        return r.size() == 12 && SoDigitos(r) && D(r, 8) == Soma(r, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    }
    if (!Tamanho(s, 12)) return false;
    const int d1 = Soma(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    // Weighs the first eleven digits, including the typed check digit at index 8, which is
    // compared on its own below.
    const int d2 = Soma(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return D(s, 8) == d1 && D(s, 11) == d2;
}

bool SE(const QString& s) {
    return Tamanho(s, 9) && D(s, 8) == Onze(SomaDecrescente(s, 9));
}

bool TO(const QString& s) {
    QString base;
    if (Tamanho(s, 11)) {
        const QString tipo = s.mid(2, 2);
        if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03") &&
            tipo != QLatin1String("99"))
            return false;
        // Removes the two type digits, which do not enter the sum, leaving the same nine-digit
        // layout as the short form.
        base = s.left(2) + s.mid(4);
    } else if (Tamanho(s, 9)) {
        base = s;
    } else {
        return false;
    }
    return D(base, 8) == Resto11(SomaDecrescente(base, 9));
}

struct RegraIE {
    const char* uf;
    bool (*valida)(const QString&);
};

// A new rule needs an entry here to be reached. The codes are unique, so their order does not
// affect the result.
constexpr RegraIE kRegras[] = {
    {"AC", AC}, {"AL", AL}, {"AP", AP}, {"AM", AM}, {"BA", BA}, {"CE", CE}, {"DF", DF},
    {"ES", ES}, {"GO", GO}, {"MA", MA}, {"MT", MT}, {"MS", MS}, {"MG", MG}, {"PA", PA},
    {"PB", PB}, {"PR", PR}, {"PE", PE}, {"PI", PI}, {"RJ", RJ}, {"RN", RN}, {"RS", RS},
    {"RO", RO}, {"RR", RR}, {"SC", SC}, {"SP", SP}, {"SE", SE}, {"TO", TO},
};

} // namespace

bool ValidarIE(const QString& IE, const QString& UF) {
    // Upper case lets "isento" and a leading "p" match the tests below.
    const QString ie = SemPontuacao(IE).toUpper();
    const QString uf = UF.trimmed().toUpper();
    if (ie.isEmpty()) return false;
    // An exempt registration has no digits to check, so the result depends on the UF alone.
    if (ie == QLatin1String("ISENTO")) return ValidarUF(uf);
    for (const RegraIE& r : kRegras) {
        if (uf != QLatin1String(r.uf)) continue;
        // The letter would fail SoDigitos, so this form goes straight to its rule, which checks
        // the remaining characters itself.
        if (uf == QLatin1String("SP") && ie.startsWith(QLatin1Char('P'))) return r.valida(ie);
        // SoDigitos must come first, since the rules read characters as digits without testing
        // them.
        return SoDigitos(ie) && r.valida(ie);
    }
    // A UF without a rule makes the number invalid.
    return false;
}

} // namespace qelt::sped
