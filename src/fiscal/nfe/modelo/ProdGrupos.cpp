/*
 * Turns a vehicle's fuel code into readable text by looking it up in a constant table. The stored
 * text is checked for digits, converted to a number and used as an index; when one of these steps
 * fails, the stored text itself is the answer, so the caller never has to handle an error.
 */
#include "fiscal/nfe/modelo/ProdGrupos.h"
#include "fiscal/nfe/modelo/TabelaPorIndice.h"
#include "platform/brasil/Texto.h"

namespace qelt::fiscal::nfe {

namespace {

// Indexed by the fuel code minus one.
const char* const kCombDescricao[] = {"01 - ALCOOL",
                                      "02 - GASOLINA",
                                      "03 - DIESEL",
                                      "04 - GASOGENIO",
                                      "05 - GAS METANO",
                                      "06 - ELETRICO/FONTE INTERNA",
                                      "07 - ELETRICO/FONTE EXTERNA",
                                      "08 - GASOL/GAS NATURAL COMBUSTIVEL",
                                      "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
                                      "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
                                      "11 - VIDE/CAMPO/OBSERVACAO",
                                      "12 - ALCOOL/GAS NATURAL VEICULAR",
                                      "13 - GASOLINA/GAS NATURAL VEICULAR",
                                      "14 - DIESEL/GAS NATURAL VEICULAR",
                                      "15 - GAS NATURAL VEICULAR",
                                      "16 - ALCOOL/GASOLINA",
                                      "17 - GASOLINA/ALCOOL/GAS NATURAL",
                                      "18 - GASOLINA/ELETRICO"};

} // namespace

QString TveicProd::CombDescricao() const {
    if (!br::EhNumerico(tpComb)) return tpComb;
    bool ok = false;
    // toInt clears ok when the digits do not fit an int, and the stored text then comes back.
    const int codigo = tpComb.toInt(&ok, 10);
    // Codes start at 1 and the table at 0, so "02" reads entry 1, GASOLINA. Code 0 becomes -1, a
    // huge index once PorIndice makes it unsigned, and gives nullptr, as does 19.
    const char* texto = ok ? PorIndice(codigo - 1, kCombDescricao) : nullptr;
    return texto ? QString::fromLatin1(texto) : tpComb;
}

} // namespace qelt::fiscal::nfe
