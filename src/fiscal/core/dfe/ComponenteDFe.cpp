/*
 * Two independent helpers: one composes the path of a schema file, the other appends a modulus 11
 * check digit to a key base.
 */
#include "fiscal/core/dfe/ComponenteDFe.h"

#include "fiscal/core/xml/GeradorTexto.h"

namespace qelt::fiscal {

QString NomeArqSchemaVersao(const QString& pastaSchemas, const QString& nome, double versao) {
    if (versao == 0) return {};
    QString pasta = pastaSchemas;
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta + nome + QStringLiteral("_v") + QString::number(versao, 'f', 2) + QStringLiteral(".xsd");
}

QString ComDigitoContingencia(const QString& base) {
    static const QString pesos = QStringLiteral("43298765432987654329876543298765432");
    int digito = 0;
    if (base.size() == 35 && SomenteDigitos(base) == base) {
        int soma = 0;
        for (int i = 0; i < 35; ++i)
            soma += base.at(i).digitValue() * pesos.at(i).digitValue();
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both take 0.
        // Thirty-five ones sum to 185, remainder 9, digit 2.
        digito = resto <= 1 ? 0 : 11 - resto;
    }
    return base + QString::number(digito);
}

} // namespace qelt::fiscal
