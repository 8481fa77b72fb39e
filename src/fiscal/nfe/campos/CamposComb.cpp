#include "fiscal/nfe/campos/CamposComb.h"

namespace qelt::fiscal::nfe {

const TTabelaNFe<Tencerrante>& CamposEncerrante() {
    using G = Tencerrante;
    static const TTabelaNFe<G> t{
        {tcInt, "LA12", "nBico", 1, 3, 1, &G::nBico, "Número de identificação do Bico"},
        {tcInt, "LA13", "nBomba", 1, 3, 0, &G::nBomba, "Número de identificação da Bomba"},
        {tcInt, "LA14", "nTanque", 1, 3, 1, &G::nTanque, "Número de identificação do Tanque"},
        {tcDe3, "LA15", "vEncIni", 1, 15, 1, &G::vEncIni, "Valor do Encerrante no ínicio do abastecimento"},
        {tcDe3, "LA16", "vEncFin", 1, 15, 1, &G::vEncFin, "Valor do Encerrante no final do abastecimento"},
    };
    return t;
}

const TTabelaNFe<TorigCombCollectionItem>& CamposOrigComb() {
    using G = TorigCombCollectionItem;
    static const TTabelaNFe<G> t{
        {tcStr, "LA19", "indImport", 1, 1, 1, Codigo(&G::indImport, IndImportToStr, StrToIndImport),
         "Indicador de importação"},
        {tcInt, "LA20", "cUFOrig", 2, 2, 1, &G::cUFOrig, "UF de origem do produtor ou do importado"},
        {tcDe4, "LA21", "pOrig", 1, 7, 1, &G::pOrig, "Percentual originário para a UF"},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
