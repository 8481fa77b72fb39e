#include "fiscal/core/xml/Currency.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include <cmath>

namespace qelt::fiscal {

Currency::Currency(double valor) {
    if (!std::isfinite(valor)) return;
    // Checked before scaling: ten-thousandths of a larger value do not fit 64 bits.
    if (std::fabs(valor) >= kMaximo)
        throw EVizeException(QStringLiteral("Valor %1 fora do intervalo de um valor monetário")
                                 .arg(QString::number(valor, 'g', 17)));
    QString texto = FormatarDecimal(valor, 4);
    texto.remove(u'.');
    bool ok = false;
    const qint64 escalado = texto.toLongLong(&ok);
    valor_ = ok ? escalado : 0;
}

} // namespace qelt::fiscal
