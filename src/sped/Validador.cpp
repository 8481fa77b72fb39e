#include "sped/Validador.h"

#include <QStringList>

namespace qelt::sped {

namespace {

struct FaixaCEP {
    const char* uf;
    int de; // first five digits, inclusive
    int ate;
};

// CEP ranges of each state, by the first five digits.
constexpr FaixaCEP kFaixasCEP[] = {
    {"SP", 1000, 19999},  {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"MS", 79000, 79999}, {"PR", 80000, 87999},
    {"SC", 88000, 89999}, {"RS", 90000, 99999},
};

constexpr const char* kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

bool TodosIguais(const QString& s) {
    return s.count(s[0]) == s.size();
}

int Modulo11(const QString& digitos, int pesoInicial) {
    int soma = 0, peso = pesoInicial;
    for (const QChar c : digitos) {
        soma += c.digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace

QString SemPontuacao(const QString& texto) {
    QString out;
    for (const QChar c : texto)
        if (c != u'.' && c != u'-' && c != u'/' && c != u',' && !c.isSpace()) out.append(c);
    return out;
}

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool ValidarUF(const QString& UF) {
    for (const char* uf : kUFs)
        if (UF.trimmed().toUpper() == QLatin1String(uf)) return true;
    return false;
}

bool ValidarCEP(const QString& CEP, const QString& UF) {
    const QString cep = SemPontuacao(CEP);
    if (cep.size() != 8 || !SoDigitos(cep)) return false;
    const int prefixo = cep.left(5).toInt();
    const QString uf = UF.trimmed().toUpper();
    for (const FaixaCEP& f : kFaixasCEP)
        if (uf == QLatin1String(f.uf) && prefixo >= f.de && prefixo <= f.ate) return true;
    return false;
}

bool ValidarCNPJ(const QString& CNPJ) {
    const QString c = SemPontuacao(CNPJ);
    if (c.size() != 14 || !SoDigitos(c) || TodosIguais(c)) return false;
    // Weights 5..2 then 9..2 for the first digit, 6..2 then 9..2 for the second.
    const int d1 = Modulo11(c.left(12), 5);
    const int d2 = Modulo11(c.left(12) + QString::number(d1), 6);
    return c.right(2) == QString::number(d1) + QString::number(d2);
}

bool ValidarCPF(const QString& CPF) {
    const QString c = SemPontuacao(CPF);
    if (c.size() != 11 || !SoDigitos(c) || TodosIguais(c)) return false;
    auto digito = [&](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += c[i].digitValue() * (n + 1 - i);
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return c[9].digitValue() == digito(9) && c[10].digitValue() == digito(10);
}

} // namespace qelt::sped
