// State registration (inscrição estadual) rules of the 27 states.
#include "platform/brasil/Documentos.h"
#include <initializer_list>

namespace qelt::br {

namespace {

// No bounds check: the caller must have tested the length, and the text must hold ASCII digits.
int D(const QString& d, qsizetype i) {
    return d[i].unicode() - u'0';
}

// Sum of the leading digits weighted left to right.
int Soma(const QString& d, std::initializer_list<int> pesos) {
    // Covers as many digits as there are weights, so the length of the list decides which digits
    // stay out of the sum. The text must be at least that long.
    int soma = 0;
    qsizetype i = 0;
    for (int p : pesos)
        soma += D(d, i++) * p;
    return soma;
}

// The closing step of DigitoModulo11, for states whose sums are built another way.
int Mod11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool Confere(const QString& d, qsizetype posicao, int digito) {
    return D(d, posicao) == digito;
}

// The common rule: one check digit, weights 2..9 from the right over the digits before it.
bool UmDigito(const QString& d, int tamanho) {
    // The length test has to come first, as it keeps Confere from reading past the end.
    return d.size() == tamanho && Confere(d, tamanho - 1, DigitoModulo11(d.left(tamanho - 1)));
}

bool DoisDigitos(const QString& d, int tamanho, int pesoMaximo = 9) {
    // The second digit is computed over the typed first one, which the condition before it has
    // already confirmed.
    return d.size() == tamanho && Confere(d, tamanho - 2, DigitoModulo11(d.left(tamanho - 2), pesoMaximo)) &&
           Confere(d, tamanho - 1, DigitoModulo11(d.left(tamanho - 1), pesoMaximo));
}

bool IE_AC(const QString& d) {
    return d.startsWith(QLatin1String("01")) && DoisDigitos(d, 13);
}
bool IE_DF(const QString& d) {
    return d.startsWith(QLatin1String("07")) && DoisDigitos(d, 13);
}

bool IE_AL(const QString& d) {
    if (d.size() != 9 || !d.startsWith(QLatin1String("24"))) return false;
    if (!QStringLiteral("03578").contains(d[2])) return false; // kind of company
    // Ten times the sum modulo 11 equals 11 minus the remainder, with 0 staying 0. For 24000004
    // the sum is 58, and 580 % 11 gives 8. A result of 10 becomes 0.
    const int dv = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
    return Confere(d, 8, dv == 10 ? 0 : dv);
}

bool IE_AP(const QString& d) {
    if (d.size() != 9 || !d.startsWith(QLatin1String("03"))) return false;
    // As a number the leading zero is gone, so the limits below have seven digits.
    const int n = d.left(8).toInt();
    // p is added to the sum and dd replaces a result of 11; both stay 0 above the two bands. For
    // 03012345 the sum is 74, plus 5 makes 79, remainder 2, digit 9.
    int p = 0, dd = 0;
    if (n >= 3000001 && n <= 3017000)
        p = 5;
    else if (n >= 3017001 && n <= 3019022)
        p = 9, dd = 1;
    int dv = 11 - (p + Soma(d, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dd;
    return Confere(d, 8, dv);
}

// Amazonas: a sum below 11 gives 11 minus the sum, so eight zeros have no check digit.
bool IE_AM(const QString& d) {
    if (d.size() != 9) return false;
    const int soma = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2});
    return Confere(d, 8, soma < 11 ? 11 - soma : Mod11(soma));
}

// Eight and nine digits share one rule. The first digit of the short form, or the second of the
// long one, picks the modulus: 6, 7 and 9 use 11, the others 10.
bool IE_BA(const QString& d) {
    if (d.size() != 8 && d.size() != 9) return false;
    const bool nove = d.size() == 9;
    const QChar teste = nove ? d[1] : d[0];
    const bool modulo10 = QStringLiteral("0123458").contains(teste);
    auto digito = [modulo10](int soma) {
        if (!modulo10) return Mod11(soma);
        const int r = soma % 10;
        return r == 0 ? 0 : 10 - r;
    };
    const qsizetype base = d.size() - 2;
    // The second check digit is computed first and takes part in the first.
    int soma2 = 0;
    // Weights fall to 2 at the last base digit. For base 123456 the sum is 77, so modulo 10 gives
    // the second check digit 3.
    for (qsizetype i = 0; i < base; ++i)
        soma2 += D(d, i) * int(base + 1 - i);
    const int dv2 = digito(soma2);
    // The second digit enters with weight 2 and the base digits move up to 3 and more: 6 + 98 =
    // 104 gives 6, so 12345663 is valid.
    int soma1 = dv2 * 2;
    for (qsizetype i = 0; i < base; ++i)
        soma1 += D(d, i) * int(base + 2 - i);
    return Confere(d, base, digito(soma1)) && Confere(d, base + 1, dv2);
}

bool IE_GO(const QString& d) {
    if (d.size() != 9) return false;
    const int inicio = d.left(2).toInt();
    if (inicio != 10 && inicio != 11 && inicio != 15 && (inicio < 20 || inicio > 29)) return false;
    const int n = d.left(8).toInt();
    // This one number is accepted with either check digit, so it has to leave before the
    // computation.
    if (n == 11094402) return D(d, 8) == 0 || D(d, 8) == 1;
    const int r = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int dv = 11 - r;
    // Remainder 0 would give 11 and remainder 1 would give 10, neither a digit. The first becomes
    // 0; the second becomes 1 inside the number band and 0 outside it.
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    return Confere(d, 8, dv);
}

bool IE_MG(const QString& d) {
    if (d.size() != 13) return false;
    // First digit: a zero goes in after the city code, weights 1, 2, 1, 2, ... and the
    // digits of each product are added.
    const QString base = d.left(3) + u'0' + d.mid(3, 8);
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        // A product of two digits counts as their sum: 9 with weight 2 is 18 and adds 1 + 8 = 9.
        const int produto = D(base, i) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    // The second digit runs over the twelve typed digits, without the inserted zero, with weights
    // 2 to 11 and then 2 and 3.
    return Confere(d, 11, (10 - soma % 10) % 10) && Confere(d, 12, DigitoModulo11(d.left(12), 11));
}

bool IE_MT(const QString& d) {
    if (d.isEmpty() || d.size() > 11) return false;
    // Shorter numbers are filled with zeros on the left. These add nothing to the sum, so the
    // check digit stays the same and only the length test is met.
    return UmDigito(QString(11 - d.size(), u'0') + d, 11);
}

bool IE_MS(const QString& d) {
    return (d.startsWith(QLatin1String("28")) || d.startsWith(QLatin1String("50"))) && UmDigito(d, 9);
}

bool IE_PA(const QString& d) {
    const int inicio = d.left(2).toInt();
    // The two leading digits are tested as a number; the length is left to UmDigito.
    return (inicio == 15 || (inicio >= 75 && inicio <= 79)) && UmDigito(d, 9);
}

bool IE_PE(const QString& d) {
    // The length alone tells the two forms apart: nine digits with two check digits, or fourteen
    // with one.
    if (d.size() == 9) return DoisDigitos(d, 9);
    if (d.size() != 14) return false;
    // Former registration: weights 5, 4, 3, 2, 1, 9, ..., 2.
    int dv = 11 - Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // A result of 10 becomes 0 and 11 becomes 1, unlike Mod11, where both become 0.
    if (dv > 9) dv -= 10;
    return Confere(d, 13, dv);
}

bool IE_RN(const QString& d) {
    if (!d.startsWith(QLatin1String("20")) || (d.size() != 9 && d.size() != 10)) return false;
    int soma = 0;
    // Weights start at the full length and fall to 2, so one loop serves both forms: 9 down to 2
    // for nine digits, 10 down to 2 for ten.
    for (qsizetype i = 0; i < d.size() - 1; ++i)
        soma += D(d, i) * int(d.size() - i);
    const int dv = soma * 10 % 11;
    return Confere(d, d.size() - 1, dv == 10 ? 0 : dv);
}

bool IE_RO(const QString& d) {
    int soma = 0;
    if (d.size() == 14) {
        soma = Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    } else if (d.size() == 9) {
        // Former registration: city code, then five digits that carry the check.
        soma = Soma(d.mid(3), {6, 5, 4, 3, 2});
    } else {
        return false;
    }
    int dv = 11 - soma % 11;
    // As in IE_PE, 10 becomes 0 and 11 becomes 1.
    if (dv >= 10) dv -= 10;
    return Confere(d, d.size() - 1, dv);
}

bool IE_RR(const QString& d) {
    // The remainder modulo 9 is the check digit itself, with weights rising from the left:
    // 24000000 sums 2 + 8 = 10 and gives 1.
    return d.size() == 9 && d.startsWith(QLatin1String("24")) &&
           Confere(d, 8, Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool IE_SP(const QString& d) {
    // The first check digit stands in ninth place, not at the end, and the second sum takes it in
    // as one of its eleven digits. The final % 10 turns a remainder of 10 into 0.
    return d.size() == 12 && Confere(d, 8, Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10) &&
           Confere(d, 11, Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

// Rural producer of São Paulo: "P", eight digits, the check digit, three digits.
bool IE_SPRural(const QString& d) {
    // Gets the digits without the "P", which ValidarDocIE takes off. The last three are not
    // checked against anything.
    return d.size() == 12 && Confere(d, 8, Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
}

bool IE_TO(const QString& d) {
    if (d.size() == 9) return UmDigito(d, 9);
    if (d.size() != 11) return false;
    // Former 11-digit form: digits 3-4 give the kind and stay out of the check.
    const QString tipo = d.mid(2, 2);
    if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03") &&
        tipo != QLatin1String("99"))
        return false;
    // The two first digits and the six after the kind make the eight that are weighed; the check
    // digit is the eleventh.
    return Confere(d, 10, DigitoModulo11(d.left(2) + d.mid(4, 6)));
}

// Pairs state letters with their rule. The rule is a plain function pointer, so a lambda in the
// table cannot capture anything.
struct TRegraIE {
    const char* uf;
    bool (*confere)(const QString&);
};

// Each rule must test the length itself, as ValidarDocIE only promises a non-empty text of ASCII
// digits. A last argument of 7, as for PR and RJ, sends the weights back to 2 after 7.
const TRegraIE kRegras[] = {
    {"AC", IE_AC},
    {"AL", IE_AL},
    {"AP", IE_AP},
    {"AM", IE_AM},
    {"BA", IE_BA},
    {"CE", [](const QString& d) { return UmDigito(d, 9); }},
    {"DF", IE_DF},
    {"ES", [](const QString& d) { return UmDigito(d, 9); }},
    {"GO", IE_GO},
    {"MA", [](const QString& d) { return d.startsWith(QLatin1String("12")) && UmDigito(d, 9); }},
    {"MT", IE_MT},
    {"MS", IE_MS},
    {"MG", IE_MG},
    {"PA", IE_PA},
    {"PB", [](const QString& d) { return UmDigito(d, 9); }},
    {"PR", [](const QString& d) { return DoisDigitos(d, 10, 7); }},
    {"PE", IE_PE},
    {"PI", [](const QString& d) { return UmDigito(d, 9); }},
    {"RJ", [](const QString& d) { return d.size() == 8 && Confere(d, 7, DigitoModulo11(d.left(7), 7)); }},
    {"RN", IE_RN},
    {"RS", [](const QString& d) { return UmDigito(d, 10); }},
    {"RO", IE_RO},
    {"RR", IE_RR},
    {"SC", [](const QString& d) { return UmDigito(d, 9); }},
    {"SP", IE_SP},
    {"SE", [](const QString& d) { return UmDigito(d, 9); }},
    {"TO", IE_TO},
};

} // namespace

QString ValidarDocIE(const QString& ie, const QString& uf) {
    const QString texto = ie.trimmed();
    if (texto.isEmpty()) return QStringLiteral("Inscrição Estadual não informada");
    const QString sigla = uf.trimmed().toUpper();
    const TRegraIE* regra = nullptr;
    for (const auto& r : kRegras) {
        if (sigla == QLatin1String(r.uf)) regra = &r;
    }
    // The state is settled before "ISENTO" is looked at, so an exempt registration with unknown
    // letters is still refused.
    if (!regra) return QStringLiteral("UF inválida: %1").arg(uf);
    if (texto.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) return {};
    bool valida = false;
    // The letter has to come off first, since DigitosDocumento returns nothing for a text with any
    // letter in it. Only SP has this form; elsewhere a leading "P" makes the registration invalid.
    if (sigla == QLatin1String("SP") && texto.startsWith(u'P', Qt::CaseInsensitive)) {
        const QString d = DigitosDocumento(texto.mid(1));
        valida = !d.isEmpty() && IE_SPRural(d);
    } else {
        const QString d = DigitosDocumento(texto);
        // An empty text stands for a foreign character or no digits at all, and is refused before
        // a rule can index into it.
        valida = !d.isEmpty() && regra->confere(d);
    }
    return valida ? QString() : QStringLiteral("Inscrição Estadual inválida para %1").arg(sigla);
}

} // namespace qelt::br
