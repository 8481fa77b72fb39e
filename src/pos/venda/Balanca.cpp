/*
 * Formats a scale weight for display and turns the scale's last reading into an operator message.
 */
#include "pos/venda/Balanca.h"

#include <QLocale>
#include <cmath>

namespace qelt::pos {

QString FormataPesoBalanca(double peso) {
    return QLocale().toString(peso, 'f', 4);
}

QString MensagemBalanca(double ultimaLeitura) {
    // Truncation drops the fraction toward zero, so -1.7 is read as -1.
    switch (static_cast<int>(std::trunc(ultimaLeitura))) {
    case -10:
        return QStringLiteral("Sobrepeso !");
    case -2:
        return QStringLiteral("Peso Negativo !");
    case -1:
        return QStringLiteral("Peso Instavel ! \r\nTente Nova Leitura");
    case 0:
        return QStringLiteral("TimeOut !\r\nColoque o produto sobre a Balança!");
    default:
        return {};
    }
}

} // namespace qelt::pos
