#include "fiscal/core/xml/Currency.h"

#include "fiscal/core/xml/GeradorTexto.h"

#include <cmath>

namespace qelt::fiscal {

Currency::Currency(double valor) {
    if (!std::isfinite(valor)) return;
    QString texto = FormatarDecimal(valor, 4);
    texto.remove(u'.');
    bool ok = false;
    const qint64 escalado = texto.toLongLong(&ok);
    valor_ = ok ? escalado : 0;
}

} // namespace qelt::fiscal
