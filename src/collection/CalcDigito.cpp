#include "collection/CalcDigito.h"

namespace qelt::collection {

void TVizeCalcDigito::CalculoPadrao() {
    FormulaDigito = frModulo11;
    MultiplicadorInicial = 2;
    MultiplicadorFinal = 9;
    MultiplicadorAtual = 0;
}

void TVizeCalcDigito::Calcular() {
    const int menor = qMin(MultiplicadorInicial, MultiplicadorFinal);
    const int maior = qMax(MultiplicadorInicial, MultiplicadorFinal);
    int peso = (MultiplicadorAtual >= menor && MultiplicadorAtual <= maior) ? MultiplicadorAtual
                                                                            : MultiplicadorInicial;
    SomaDigitos = 0;
    for (qsizetype i = Documento.size() - 1; i >= 0; --i) {
        const int digito = Documento[i].digitValue();
        if (digito < 0) continue; // separators do not count
        int produto = digito * peso;
        if (FormulaDigito == frModulo10 && produto > 9) produto = produto / 10 + produto % 10;
        SomaDigitos += produto;
        // The weight steps towards the final one and starts again at the initial one.
        if (MultiplicadorInicial > MultiplicadorFinal)
            peso = peso <= MultiplicadorFinal ? MultiplicadorInicial : peso - 1;
        else
            peso = peso >= MultiplicadorFinal ? MultiplicadorInicial : peso + 1;
    }
    if (FormulaDigito == frModulo10) {
        ModuloFinal = SomaDigitos % 10;
        DigitoFinal = 10 - ModuloFinal;
        if (DigitoFinal == 10) DigitoFinal = 0;
    } else {
        ModuloFinal = SomaDigitos % 11;
        DigitoFinal = ModuloFinal > 1 ? 11 - ModuloFinal : 0;
    }
}

} // namespace qelt::collection
