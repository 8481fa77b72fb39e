/*
 * Computes the nosso número check digit and puts together the bar code's free field from plain
 * strings, without keeping any state.
 */
#include "collection/banks/bradesco/NumeracaoBradesco.h"

#include "collection/BoletoUtil.h"

namespace qelt::collection::NumeracaoBradesco {

QString DigitoNossoNumero(const QString& base) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        // digitValue() is -1 for a character that is not a digit; it then adds 0 but still uses up
        // a weight.
        soma += qMax(0, base[i].digitValue()) * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (resto == 1) return QStringLiteral("P");
    if (resto == 0) return QStringLiteral("0");
    return QString::number(11 - resto);
}

QString CampoLivre(const TCampoLivre& c) {
    // Cut from the left beforehand, because PadLeft would keep the first 7 characters instead of
    // the last.
    const QString conta = c.conta.size() > 7 ? c.conta.right(7) : c.conta;
    return PadLeft(OnlyNumber(c.agencia), 4, u'0') + PadLeft(c.carteira, 2, u'0') +
           PadLeft(c.nossoNumero, 11, u'0') + PadLeft(conta, 7, u'0') + u'0';
}

} // namespace qelt::collection::NumeracaoBradesco
