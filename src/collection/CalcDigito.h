#pragma once
#include <QString>

namespace qelt::collection {

enum TVizeCalcDigFormula : int { frModulo11, frModulo10 };

// Check-digit calculator shared by the digit operations of one bank layout: each
// operation sets it up, fills Documento and calls Calcular.
class TVizeCalcDigito {
public:
    QString Documento;
    TVizeCalcDigFormula FormulaDigito = frModulo11;
    int MultiplicadorInicial = 2;
    int MultiplicadorFinal = 9;
    int MultiplicadorAtual = 0;

    // Results of the last Calcular.
    int SomaDigitos = 0;
    int ModuloFinal = 0; // the remainder
    int DigitoFinal = 0;

    // Module 11 with weights 2 to 9, current weight 0.
    void CalculoPadrao();
    void Calcular();
};

} // namespace qelt::collection
