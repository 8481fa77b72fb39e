#include "pix/PixValidators.h"

#include <QRegularExpression>
#include <array>

namespace qelt::pix {

namespace {

bool AllSameDigit(const QString& digits) {
    for (QChar c : digits)
        if (c != digits.front()) return false;
    return true;
}

// Modulo-11 check digit with the weights running from `firstWeight` down to 2, then
// wrapping to `wrapTo` (9 for CNPJ, never for CPF).
int Mod11Digit(const QString& digits, int count, int firstWeight, int wrapTo) {
    int sum = 0;
    int weight = firstWeight;
    for (int i = 0; i < count; ++i) {
        sum += digits.at(i).digitValue() * weight;
        weight = weight == 2 ? wrapTo : weight - 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace

QString OnlyNumber(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    return digits;
}

QString ValidarCPF(const QString& cpf) {
    const QString msg = QStringLiteral("CPF inválido: %1").arg(cpf);
    if (cpf.size() != 11 || OnlyNumber(cpf) != cpf || AllSameDigit(cpf)) return msg;
    if (Mod11Digit(cpf, 9, 10, 0) != cpf.at(9).digitValue()) return msg;
    if (Mod11Digit(cpf, 10, 11, 0) != cpf.at(10).digitValue()) return msg;
    return {};
}

QString ValidarCNPJ(const QString& cnpj) {
    const QString msg = QStringLiteral("CNPJ inválido: %1").arg(cnpj);
    if (cnpj.size() != 14 || OnlyNumber(cnpj) != cnpj || AllSameDigit(cnpj)) return msg;
    if (Mod11Digit(cnpj, 12, 5, 9) != cnpj.at(12).digitValue()) return msg;
    if (Mod11Digit(cnpj, 13, 6, 9) != cnpj.at(13).digitValue()) return msg;
    return {};
}

QString ValidarEmail(const QString& email) {
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    if (email.size() > 254 || !re.match(email).hasMatch())
        return QStringLiteral("E-mail inválido: %1").arg(email);
    return {};
}

QString ValidarUF(const QString& uf) {
    static const std::array<const char*, 27> ufs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                                    "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                                    "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char* code : ufs)
        if (uf == QLatin1String(code)) return {};
    return QStringLiteral("UF inválida: %1").arg(uf);
}

QString TiraAcentos(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u <= 0x7E) {
            out.append(c);
            continue;
        }
        // The decomposition of an accented letter starts with its plain letter.
        const QString nfd = QString(c).normalized(QString::NormalizationForm_D);
        const char16_t base = nfd.isEmpty() ? 0 : nfd.front().unicode();
        const bool letter = (base >= u'A' && base <= u'Z') || (base >= u'a' && base <= u'z');
        out.append(letter && nfd.size() > 1 ? QChar(base) : QChar(u' '));
    }
    return out;
}

} // namespace qelt::pix
