/*
 * Validates tax ids, trade item numbers, postal codes and state letters by check digits and range
 * tables. ValidarDocumento picks the check for a kind and hands back its message. The number
 * checks take the bare digits from DigitosDocumento, whose empty result for a foreign character
 * then fails their length tests. DigitoModulo11 serves CPF, CNPJ and the state registrations,
 * while CNPJValido and CPFValido run the same arithmetic on a local array, so a change of rule has
 * to be made in both places.
 */
#include "platform/brasil/Documentos.h"
#include "platform/brasil/UF.h"

namespace qelt::br {

namespace {

// front() needs a non-empty text, so callers test the length first.
bool Repetido(const QString& digitos) {
    return digitos.count(digitos.front()) == digitos.size();
}

// Right only for ASCII digits, which DigitosDocumento guarantees.
int Digito(QChar c) {
    return c.unicode() - u'0';
}

// GS1 prefixes (three digits) assigned to member organisations, books and serials;
// restricted-circulation numbers (020-029, 040-049, 200-299) and coupons are not
// trade items.
struct TFaixa {
    // Both ends belong to the range; a single prefix is written with equal ends.
    int inicio, fim;
};
// Searched from start to end for any range that holds the prefix, so the order carries no meaning.
const TFaixa kPrefixosGS1[] = {
    {0, 19},    {30, 39},   {60, 139},  {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 390},
    {400, 440}, {450, 471}, {474, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560},
    {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613},
    {615, 631}, {640, 649}, {680, 681}, {690, 709}, {729, 746}, {750, 750}, {754, 755}, {759, 771},
    {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 850}, {858, 860},
    {865, 865}, {867, 880}, {883, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896}, {899, 919},
    {930, 951}, {955, 955}, {958, 958}, {960, 969}, {977, 979}};

// CEP ranges of each state (first five digits).
struct TFaixaCEP {
    // Both ends count, compared as numbers: the leading zero is lost, so 01000 is 1000.
    const char* uf;
    int inicio, fim;
};
// A state may own several rows, as AM, DF and GO do, so a lookup has to go on past the first row
// with the right letters.
const TFaixaCEP kFaixasCEP[] = {
    {"SP", 1000, 19999},  {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"MS", 79000, 79999}, {"PR", 80000, 87999},
    {"SC", 88000, 89999}, {"RS", 90000, 99999}};

} // namespace

QString DigitosDocumento(const QString& documento) {
    QString digitos;
    for (QChar c : documento) {
        // Digits of other scripts also pass isDigit, but Digito subtracts the ASCII zero and would
        // give nonsense for them.
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return {};
    }
    return digitos;
}

// "12" sums 2*2 + 1*3 = 7, and 11 - 7 gives the digit 4. With pesoMaximo 9 there are eight
// different weights, so the ninth digit from the right weighs 2 again. The text must hold ASCII
// digits only.
int DigitoModulo11(const QString& digitos, int pesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += Digito(digitos[i]) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

QString ValidarDocCPF(const QString& cpf) {
    if (cpf.trimmed().isEmpty()) return QStringLiteral("CPF não informado");
    const QString d = DigitosDocumento(cpf);
    // This test also catches the empty text that DigitosDocumento returns for a foreign character,
    // and it must come before Repetido and the indexing below.
    if (d.size() != 11) return QStringLiteral("CPF deve ter 11 dígitos");
    // Repeated digits pass the check digits but are no CPF.
    if (Repetido(d)) return QStringLiteral("CPF inválido");
    // With a maximum of 11 the weights never wrap, as the second sum has ten digits and uses 2 to
    // 11. For 123456789 the first sum is 210, remainder 1, digit 0; the second is 255, remainder
    // 2, digit 9.
    const int dv1 = DigitoModulo11(d.left(9), 11);
    // Built on the computed first digit, not the typed one; a wrong typed one is refused by the
    // comparison below anyway.
    const int dv2 = DigitoModulo11(d.left(9) + QString::number(dv1), 11);
    if (Digito(d[9]) != dv1 || Digito(d[10]) != dv2) return QStringLiteral("CPF inválido");
    return {};
}

QString ValidarDocCNPJ(const QString& cnpj) {
    if (cnpj.trimmed().isEmpty()) return QStringLiteral("CNPJ não informado");
    const QString d = DigitosDocumento(cnpj);
    if (d.size() != 14) return QStringLiteral("CNPJ deve ter 14 dígitos");
    if (Repetido(d)) return QStringLiteral("CNPJ inválido");
    // Here the weights wrap at 9: the last eight of the twelve digits weigh 2 to 9 and the first
    // four start again at 2.
    const int dv1 = DigitoModulo11(d.left(12), 9);
    const int dv2 = DigitoModulo11(d.left(12) + QString::number(dv1), 9);
    if (Digito(d[12]) != dv1 || Digito(d[13]) != dv2) return QStringLiteral("CNPJ inválido");
    return {};
}

namespace {
// Exactly N ASCII digits, not all the same, whose two check digits match; no text is
// built, as file writers check every document they write.
template <int N> bool DocumentoDigitosValido(const QString& texto, int pesoMaximo) {
    // The length is tested before anything is read, so the array is filled exactly; punctuation
    // and blanks are refused, unlike in ValidarDocCPF and ValidarDocCNPJ.
    if (texto.size() != N) return false;
    int d[N];
    bool repetido = true;
    for (int i = 0; i < N; ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') return false;
        d[i] = c - u'0';
        repetido = repetido && d[i] == d[0];
    }
    if (repetido) return false;
    // The first pass checks the next-to-last digit, the second the last one over all digits before
    // it, including the check digit just confirmed.
    for (int n = N - 2; n < N; ++n) {
        int soma = 0;
        int peso = 2;
        for (int i = n - 1; i >= 0; --i) {
            soma += d[i] * peso;
            peso = peso == pesoMaximo ? 2 : peso + 1;
        }
        const int r = soma % 11;
        if (d[n] != (r < 2 ? 0 : 11 - r)) return false;
    }
    return true;
}
} // namespace

bool CNPJValido(const QString& cnpj) {
    return DocumentoDigitosValido<14>(cnpj, 9);
}

bool CPFValido(const QString& cpf) {
    return DocumentoDigitosValido<11>(cpf, 11);
}

QString ValidarDocCNPJouCPF(const QString& documento) {
    // A text with a foreign character has no digits here, so it goes to the CPF check and gets
    // that message.
    return DigitosDocumento(documento).size() > 11 ? ValidarDocCNPJ(documento) : ValidarDocCPF(documento);
}

QString ValidarDocGTIN(const QString& gtin) {
    if (gtin.trimmed().isEmpty()) return QStringLiteral("GTIN não informado");
    const QString d = DigitosDocumento(gtin.trimmed());
    // Comparing sizes refuses punctuation inside the number, which DigitosDocumento alone would
    // drop.
    if (d.isEmpty() || gtin.trimmed().size() != d.size() ||
        (d.size() != 8 && d.size() != 12 && d.size() != 13 && d.size() != 14))
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    int soma = 0;
    // Weights alternate 3, 1, 3, ... from the digit beside the check digit, so counting from the
    // right serves all four lengths. For 1234567 the sum is 21+6+15+4+9+2+3 = 60, which gives the
    // check digit 0.
    for (qsizetype i = d.size() - 2, peso = 3; i >= 0; --i, peso = 4 - peso)
        soma += Digito(d[i]) * peso;
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    if (Digito(d.back()) != (10 - soma % 10) % 10)
        return QStringLiteral("Dígito verificador do GTIN inválido");
    return {};
}

// Looks at length and prefix only; the check digit is left to ValidarDocGTIN, so a full check
// needs both.
QString ValidarDocPrefixoGTIN(const QString& gtin) {
    const QString d = DigitosDocumento(gtin.trimmed());
    if (d.size() != 8 && d.size() != 12 && d.size() != 13 && d.size() != 14)
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    // All zeros would otherwise fall in the first range of the table.
    if (d.count(u'0') == d.size()) return QStringLiteral("Prefixo do GTIN inválido");
    // GTIN-8 numbers starting with 0 or 2 are restricted circulation; the others carry
    // a GS1-8 prefix from the same ranges.
    if (d.size() == 8 && (d[0] == u'0' || d[0] == u'2')) return QStringLiteral("Prefixo do GTIN inválido");
    // The number is brought to the 13-digit layout so that its first three digits are the prefix:
    // a 14-digit 1789... is looked up as 789, a 12-digit 04... as 004. Eight digits are used as
    // they stand.
    QString gtin13 = d;
    if (d.size() == 14) gtin13 = d.mid(1); // indicator digit of a logistic unit
    if (d.size() == 12) gtin13 = u'0' + d; // UPC-A
    const int prefixo = gtin13.left(3).toInt();
    for (const auto& f : kPrefixosGS1) {
        if (prefixo >= f.inicio && prefixo <= f.fim) return {};
    }
    return QStringLiteral("Prefixo do GTIN inválido");
}

QString ValidarDocCEP(const QString& cep, const QString& uf) {
    if (cep.trimmed().isEmpty()) return QStringLiteral("CEP não informado");
    const QString d = DigitosDocumento(cep);
    if (d.size() != 8) return QStringLiteral("CEP deve ter 8 dígitos");
    const int cinco = d.left(5).toInt();
    // The lowest range in the table starts at 01000, so this refuses impossible numbers even when
    // no state is given.
    if (cinco < 1000) return QStringLiteral("CEP inválido");
    if (uf.isEmpty()) return {};
    const QString ufMaiuscula = uf.trimmed().toUpper();
    for (const auto& f : kFaixasCEP) {
        if (ufMaiuscula == QLatin1String(f.uf) && cinco >= f.inicio && cinco <= f.fim) return {};
    }
    // Also the answer for state letters that are not in the table.
    return QStringLiteral("CEP não pertence à UF %1").arg(ufMaiuscula);
}

QString ValidarDocUF(const QString& uf) {
    if (uf.trimmed().isEmpty()) return QStringLiteral("UF não informada");
    const QString sigla = uf.trimmed().toUpper();
    // EX has to be let through by name, before CodigoUF is asked, so it passes whatever that
    // returns for it.
    if (sigla == QLatin1String("EX") || CodigoUF(sigla) != -1) return {};
    return QStringLiteral("UF inválida: %1").arg(uf);
}

QString ValidarDocumento(TTipoDocumento tipo, const QString& documento, const QString& complemento) {
    switch (tipo) {
    case docCPF:
        return ValidarDocCPF(documento);
    case docCNPJ:
        return ValidarDocCNPJ(documento);
    case docCNPJouCPF:
        return ValidarDocCNPJouCPF(documento);
    case docInscEstadual:
        return ValidarDocIE(documento, complemento);
    case docGTIN:
        return ValidarDocGTIN(documento);
    case docPrefixoGTIN:
        return ValidarDocPrefixoGTIN(documento);
    case docCEP:
        return ValidarDocCEP(documento, complemento);
    case docUF:
        return ValidarDocUF(documento);
    }
    // Reached by a value outside the enum; a new kind without its own case would end here too.
    return QStringLiteral("Tipo de documento desconhecido");
}

} // namespace qelt::br
