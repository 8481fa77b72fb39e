#include "pix/PixValidators.h"

#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

#include <QRegularExpression>

namespace qelt::pix {

QString OnlyNumber(const QString& text) {
    return br::SomenteDigitos(text);
}

// The check digits are the Brazilian utilities'; the PIX API takes the bare digits only.
QString ValidarCPF(const QString& cpf) {
    return br::CPFValido(cpf) ? QString() : QStringLiteral("CPF inválido: %1").arg(cpf);
}

QString ValidarCNPJ(const QString& cnpj) {
    return br::CNPJValido(cnpj) ? QString() : QStringLiteral("CNPJ inválido: %1").arg(cnpj);
}

QString ValidarEmail(const QString& email) {
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    if (email.size() > 254 || !re.match(email).hasMatch())
        return QStringLiteral("E-mail inválido: %1").arg(email);
    return {};
}

// The 27 states as written (capitals, no blanks); abroad ("EX") is no PIX state.
QString ValidarUF(const QString& uf) {
    if (uf == uf.trimmed().toUpper() && uf != QLatin1String("EX") && br::ValidarDocUF(uf).isEmpty())
        return {};
    return QStringLiteral("UF inválida: %1").arg(uf);
}

QString TiraAcentos(const QString& text) {
    return br::TextoAscii(text);
}

} // namespace qelt::pix
