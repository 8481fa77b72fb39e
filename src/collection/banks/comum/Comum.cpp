#include "collection/banks/comum/Comum.h"

#include "collection/CalcDigito.h"

namespace qelt::collection::Comum {

QString DigitoModulo10(TVizeCalcDigito& modulo, const QString& documento) {
    modulo.CalculoPadrao();
    modulo.FormulaDigito = frModulo10;
    modulo.MultiplicadorFinal = 1;
    modulo.Documento = documento;
    modulo.Calcular();
    return QString::number(modulo.DigitoFinal);
}

QString DigitoModulo11(TVizeCalcDigito& modulo, const QString& documento, int pesoFinal,
                       QStringView restoZero, QStringView restoUm) {
    modulo.CalculoPadrao();
    modulo.MultiplicadorFinal = pesoFinal;
    modulo.Documento = documento;
    modulo.Calcular();
    if (modulo.ModuloFinal == 0) return restoZero.toString();
    if (modulo.ModuloFinal == 1) return restoUm.toString();
    return QString::number(11 - modulo.ModuloFinal);
}

} // namespace qelt::collection::Comum
