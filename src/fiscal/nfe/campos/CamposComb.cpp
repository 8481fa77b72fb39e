/*
 * Describes the fuel group of an NF-e item and its sub-groups as tables of rows, which the generic
 * XML and INI walkers follow. Each function builds its table once, on the first call, and returns
 * a reference to that constant table, so the walkers share the same rows. The fuel table alone is
 * cut into parts, which let the writer put other content between its rows; the others are walked
 * whole.
 */
#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

const TTabelaNFe<TComb>& CamposComb() {
    using G = TComb;
    // Parts come out as follows: 0 for the rows up to pGNi, 1 for vPart, then 2 to 5 for CODIF,
    // qTemp, UFCons and pBio. vPart needs no mark, because it follows rows the writer's code
    // writes itself. pMixGN and descANP share an id but not a version, so a layout has one or the
    // other. A mark whose tag is missing from the rows raises on the first call.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcInt, "LA02", "cProdANP", 9, 9, 1, &G::cProdANP, "Código de produto da ANP"},
            {tcDe4, "LA03", "pMixGN", 0, 6, 0, &G::pMixGN, "Percentual de Gás Natural", Antes(4.00)},
            {tcStr, "LA03", "descANP", 2, 95, 1, &G::descANP, "Descrição do produto conforme ANP",
             Desde(4.00)},
            // gas mixes only (cProdANP 210203001); a whole 100 is written with two places
            {tcDe4, "LA03a", "pGLP", 1, 7, 1, &G::pGLP, "", Desde(4.00), ucCalculado},
            {tcDe4, "LA03b", "pGNn", 1, 7, 1, &G::pGNn, "", Desde(4.00), ucCalculado},
            {tcDe4, "LA03c", "pGNi", 1, 7, 1, &G::pGNi, "", Desde(4.00), ucCalculado},
            {tcDe2, "LA03d", "vPart", 1, 15, 1, &G::vPart, "Valor de partida", Desde(4.00)},
            {tcEsp, "LA04", "CODIF", 0, 21, 1, &G::CODIF, "Código de autorização / registro do CODIF"},
            {tcDe4, "LA05", "qTemp", 1, 16, 1, &G::qTemp,
             "Quantidade de combustível faturada à temperatura ambiente"},
            {tcStr, "LA06", "UFCons", 2, 2, 1, &G::UFcons, "Sigla da UF de consumo"},
            {tcDe4, "LA17", "pBio", 1, 7, 0, &G::pBio, "Percentual do índice de mistura do Biodiesel"},
        },
        {"CODIF", "qTemp", "UFCons", "pBio"});
    return t;
}

const TTabelaNFe<TCIDE>& CamposCIDE() {
    using G = TCIDE;
    // The INI key of the first row differs from its tag in one letter's case. The empty versions
    // and ucTodos are the defaults, spelled out only to reach that last field.
    static const TTabelaNFe<G> t{
        {tcDe4, "L106", "qBCProd", 1, 16, 1, &G::qBCProd, "BC do CIDE", {}, ucTodos, "qBCprod"},
        {tcDe4, "L107", "vAliqProd", 1, 15, 1, &G::vAliqProd, "Valor da alíquota do CIDE"},
        {tcDe2, "L108", "vCIDE", 1, 15, 1, &G::vCIDE, "Valor do CIDE"},
    };
    return t;
}

const TTabelaNFe<Tencerrante>& CamposEncerrante() {
    using G = Tencerrante;
    // Only nBomba is optional here.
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
    // indImport is an enumeration carried as text. An unknown code sets it to the enumeration's
    // zero value and the reading goes on.
    static const TTabelaNFe<G> t{
        {tcStr, "LA19", "indImport", 1, 1, 1, Codigo(&G::indImport, IndImportToStr, StrToIndImport),
         "Indicador de importação"},
        {tcInt, "LA20", "cUFOrig", 2, 2, 1, &G::cUFOrig, "UF de origem do produtor ou do importado"},
        {tcDe4, "LA21", "pOrig", 1, 7, 1, &G::pOrig, "Percentual originário para a UF"},
    };
    return t;
}

const TTabelaNFe<TICMSComb>& CamposICMSComb() {
    using G = TICMSComb;
    // No versions are given, so these rows belong to every layout.
    static const TTabelaNFe<G> t{
        {tcDe2, "L110", "vBCICMS", 1, 15, 1, &G::vBCICMS, "BC do ICMS"},
        {tcDe2, "L111", "vICMS", 1, 15, 1, &G::vICMS, "Valor do ICMS"},
        {tcDe2, "L112", "vBCICMSST", 1, 15, 1, &G::vBCICMSST, "BC do ICMS ST retido"},
        {tcDe2, "L113", "vICMSST", 1, 15, 1, &G::vICMSST, "Valor do ICMS ST retido"},
    };
    return t;
}

const TTabelaNFe<TICMSInter>& CamposICMSInter() {
    using G = TICMSInter;
    static const TTabelaNFe<G> t{
        {tcDe2, "L115", "vBCICMSSTDest", 1, 15, 1, &G::vBCICMSSTDest, "BC do ICMS ST da UF destino"},
        {tcDe2, "L116", "vICMSSTDest", 1, 15, 1, &G::vICMSSTDest, "Valor do ICMS ST da UF destino"},
    };
    return t;
}

const TTabelaNFe<TICMSCons>& CamposICMSCons() {
    using G = TICMSCons;
    // CamposComb has a UFCons row too. Rows are looked up within one table, so the two do not
    // clash.
    static const TTabelaNFe<G> t{
        {tcDe2, "L118", "vBCICMSSTCons", 1, 15, 1, &G::vBCICMSSTCons, "BC do ICMS ST da UF de consumo"},
        {tcDe2, "L119", "vICMSSTCons", 1, 15, 1, &G::vICMSSTCons, "Valor do ICMS ST da UF de consumo"},
        {tcStr, "L120", "UFCons", 2, 2, 1, &G::UFcons, "Sigla da UF de consumo"},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
