/*
 * Binds the fields of an invoice item, its product and the product's lists to their names in the
 * XML and the INI. A row gives the kind of value, the id and tag, the length limits, whether the
 * field is required, the member that holds it and a description; where needed, the layout
 * versions, the uses and the INI key follow. The tables are function statics, built on the first
 * call. The product's table alone can change at run time: RetiraCamposProd and
 * AcrescentaCamposProd edit a copy of its plain rows, and trocaLinhasProd rebuilds from them the
 * cut table that CamposProd returns.
 */
#include "fiscal/nfe/campos/CamposNFe.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace qelt::fiscal::nfe {

const TTabelaNFe<TDetCollectionItem>& CamposDet() {
    using G = TDetCollectionItem;
    // The row holds a pointer to member, not a value, so one table serves any number of items and
    // must never keep state of a particular note.
    static const TTabelaNFe<G> t{
        {tcStr, "V01", "infAdProd", 1, 500, 0, &G::infAdProd, "Informações Adicionais do Produto"},
    };
    return t;
}

const TTabelaNFe<TImposto>& CamposImpostoDet() {
    using G = TImposto;
    // Optional (the 0 after the lengths), unlike the product's own amounts such as vProd, which
    // carry a 1 there.
    static const TTabelaNFe<G> t{
        {tcDe2, "M02", "vTotTrib", 1, 15, 0, &G::vTotTrib, "Valor Total Aproximado dos Tributos"},
    };
    return t;
}

namespace {

// indTot, tpViaTransp and tpIntermedio are read as numbers ("07" is 7): the reader takes
// them in code.
TTabelaNFe<TProd>& linhasProd() {
    using G = TProd;
    // Shared by the two CEST rows below, so that their descriptions cannot drift apart.
    const char* cest = "Código Especificador da Substituição Tributária";
    // A tag may stand in two rows when its rule or place depends on the layout. NCM is optional
    // before 2.00 and required from 2.00 on; CEST stands ahead of indEscala from 4.00 and ahead of
    // EXTIPI before that. The version ranges of such a pair must not overlap, or one layout would
    // have the field twice. Row order is the order of writing, so a new row goes where the layout
    // places its tag.
    static TTabelaNFe<G> t{
        {tcStr, "I02", "cProd", 1, 60, 1, &G::cProd, "Código do produto ou serviço"},
        {tcStr, "I03", "cEAN", 0, 14, 1, &G::cEAN, "Código de Barra do Item", {}, ucCalculado},
        {tcStr, "I03a", "cBarra", 3, 30, 0, &G::cBarra, "Código de barras diferente do padrão GTIN"},
        {tcStr, "I04", "xProd", 1, 120, 1, &G::xProd, "Descrição do produto ou serviço", {}, ucCalculado},
        {tcStr, "I05", "NCM", 2, 8, 0, &G::NCM, "Código NCM", Antes(2.00)},
        {tcStr, "I05", "NCM", 2, 8, 1, &G::NCM, "Código NCM", Desde(2.00)},
        {tcStr, "I05c", "CEST", 7, 7, 1, &G::CEST, cest, Desde(4.00), ucCalculado},
        {tcStr, "I05d", "indEscala", 1, 1, 0, Codigo(&G::indEscala, IndEscalaToStr, StrToIndEscala),
         "Indicador de Produção em escala relevante", Desde(4.00)},
        {tcStr, "I05e", "CNPJFab", 14, 14, 0, &G::CNPJFab, "CNPJ do Fabricante da Mercadoria", Desde(4.00)},
        {tcStr, "I05f", "cBenef", 8, 10, 0, &G::cBenef, "Código de Benefício Fiscal na UF", Desde(4.00)},
        {tcStr, "I05w", "CEST", 7, 7, 0, &G::CEST, cest, Antes(4.00), ucCalculado},
        {tcStr, "I06", "EXTIPI", 2, 3, 0, &G::EXTIPI, "Código EX TIPI"},
        {tcEsp, "I08", "CFOP", 4, 4, 1, &G::CFOP, "CFOP", {}, ucCalculado},
        {tcStr, "I09", "uCom", 1, 6, 1, &G::uCom, "Unidade Comercial"},
        {tcDe4, "I10", "qCom", 0, 15, 1, &G::qCom, "Quantidade Comercial"},
        {tcUnitarioNFe, "I10a", "vUnCom", 0, 21, 1, &G::vUnCom, "Valor Unitário de Comercialização"},
        {tcDe2, "I11", "vProd", 0, 15, 1, &G::vProd, "Valor Total Bruto dos Produtos ou Serviços"},
        {tcStr,
         "I12",
         "cEANTrib",
         0,
         14,
         1,
         &G::cEANTrib,
         "Código de Barra do Item Tributação",
         {},
         ucCalculado},
        {tcStr, "I12a", "cBarraTrib", 3, 30, 0, &G::cBarraTrib,
         "Código de barras da unidade tributável diferente do padrão GTIN"},
        {tcStr, "I13", "uTrib", 1, 6, 1, &G::uTrib, "Unidade Tributável"},
        {tcDe4, "I14", "qTrib", 0, 15, 1, &G::qTrib, "Quantidade Tributável"},
        {tcUnitarioNFe, "I14a", "vUnTrib", 0, 21, 1, &G::vUnTrib, "Valor Unitário de tributação"},
        {tcDe2, "I15", "vFrete", 0, 15, 0, &G::vFrete, "Valor Total do Frete"},
        {tcDe2, "I16", "vSeg", 0, 15, 0, &G::vSeg, "Valor Total do Seguro"},
        {tcDe2, "I17", "vDesc", 0, 15, 0, &G::vDesc, "Valor do Desconto"},
        {tcDe2, "I17a", "vOutro", 0, 15, 0, &G::vOutro, "Outras despesas acessórias"},
        {tcStr, "I17b", "indTot", 1, 1, 1, Codigo(&G::IndTot, IndTotToStr, StrToIndTot),
         "Indica se valor do Item (vProd) entra no valor total da NF-e", Desde(2.00), ucEscrita | ucIni},
        {tcStr, "I60", "xPed", 1, 15, 0, &G::xPed, "Número do Pedido de Compra"},
        {tcStr, "I61", "nItemPed", 1, 6, 0, &G::nItemPed, "Item do Pedido de Compra", {}, ucCalculado},
        {tcStr, "I70", "nFCI", 36, 36, 0, &G::nFCI, "Número de controle da FCI"},
        {tcStr, "L109", "nRECOPI", 20, 20, 0, &G::nRECOPI, "Número do RECOPI"},
    };
    return t;
}

// Cuts the rows into four runs, a mark being the first row of its run: cProd to CNPJFab, cBenef to
// indTot, xPed to nFCI, and nRECOPI. The gaps between runs are where the writer can put lists and
// sub-groups. The three marked tags must therefore stay in the table.
TTabelaNFe<TProd> partesProd(TTabelaNFe<TProd> linhas) {
    return PartesNFe(std::move(linhas), {"cBenef", "xPed", "nRECOPI"});
}

// Built once; the seam below builds it again.
TTabelaNFe<TProd>& prod() {
    // linhasProd is passed by value, so the plain rows are copied and stay uncut for later
    // changes.
    static TTabelaNFe<TProd> t = partesProd(linhasProd());
    return t;
}

// The rows changed, where their parts can still be marked (a mark's row taken out raises, and
// the table stays as it was).
void trocaLinhasProd(TTabelaNFe<TProd> linhas) {
    // The cut comes first and works on a copy: if a mark is missing, the exception leaves before
    // either table is assigned. Swapping these two lines would leave the plain rows changed and
    // the cut table old after such a failure, besides cutting rows that had been moved away.
    prod() = partesProd(linhas);
    linhasProd() = std::move(linhas);
}

} // namespace

// Later changes are assigned into this same object, so a reference kept by the caller sees the new
// rows. Iterators and pointers to single rows do not survive a change and must be taken again.
const TTabelaNFe<TProd>& CamposProd() {
    return prod();
}

// Takes out the rows of a tag and returns them in table order, so that the caller can alter them
// or hand them back to AcrescentaCamposProd. A tag with two rows loses both: "NCM" returns the one
// for layouts before 2.00 and then the one from 2.00 on. Taking out a marked tag, such as "xPed",
// raises and returns nothing.
TTabelaNFe<TProd> RetiraCamposProd(const char* tag) {
    TTabelaNFe<TProd> resto;
    TTabelaNFe<TProd> r;
    // Splits the rows in one pass, which keeps the order on both sides. The comparison is of the
    // whole tag and case-sensitive, so "cest" does not find CEST.
    for (const TCampoNFe<TProd>& c : linhasProd())
        (qstrcmp(c.tag, tag) == 0 ? r : resto).push_back(c);
    // Tested before anything is replaced: a misspelt tag or a second removal of the same one is
    // reported instead of passing unnoticed.
    if (r.empty()) throw std::logic_error(std::string("campo fora da tabela do grupo: ") + tag);
    trocaLinhasProd(std::move(resto));
    return r;
}

// Puts rows after the last row whose tag is apos, keeping their own order. They join the run of
// the row they follow: after "CNPJFab" they still come before the cut at cBenef, after "cBenef"
// they come behind it. An empty list changes nothing but still needs a known apos.
void AcrescentaCamposProd(const TTabelaNFe<TProd>& linhas, const char* apos) {
    // A working copy, so the tables in use stay whole if the tag is not found or the cut fails.
    TTabelaNFe<TProd> t = linhasProd();
    // Searches from the end because a tag may have two rows. For "CEST" it finds the one before
    // EXTIPI, not the one after NCM; searching from the front would insert new rows between the
    // two version variants of NCM.
    const auto depois =
        std::find_if(t.rbegin(), t.rend(), [apos](const auto& c) { return qstrcmp(c.tag, apos) == 0; });
    if (depois == t.rend()) throw std::logic_error(std::string("campo fora da tabela do grupo: ") + apos);
    // base() of a reverse iterator points one place past the row found, which is where insert
    // needs to be. With apos "cProd" the match is row 0 and base() is row 1, so the new rows land
    // between cProd and cEAN.
    t.insert(depois.base(), linhas.begin(), linhas.end());
    trocaLinhasProd(std::move(t));
}

const TTabelaNFe<TNVECollectionItem>& CamposNVE() {
    using G = TNVECollectionItem;
    // Equal limits mean a fixed length: a code has exactly 6 characters. The table describes one
    // entry of the list, and the repetition is left to the code that walks it.
    static const TTabelaNFe<G> t{
        {tcStr, "I05a", "NVE", 6, 6, 0, &G::NVE, "Nomenclatura de Valor Aduaneiro e Estatística"},
    };
    return t;
}

const TTabelaNFe<TCredPresumidoCollectionItem>& CamposGCred() {
    using G = TCredPresumidoCollectionItem;
    // The three rows are required together, so an entry in the list stands for a complete group; a
    // product without the credit has no entry at all.
    static const TTabelaNFe<G> t{
        {tcStr, "I05h", "cCredPresumido", 8, 10, 1, &G::cCredPresumido,
         "Código de Benefício Fiscal de Crédito Presumido"},
        {tcPercentualNFe, "I05i", "pCredPresumido", 1, 7, 1, &G::pCredPresumido,
         "Percentual do Crédito Presumido"},
        {tcDe2, "I05j", "vCredPresumido", 1, 15, 1, &G::vCredPresumido, "Valor do Crédito Presumido"},
    };
    return t;
}

const TTabelaNFe<TDICollectionItem>& CamposDI() {
    using G = TDICollectionItem;
    // Four runs, starting at nDI, dDesemb, UFTerceiro and cExportador. The cut before UFTerceiro
    // leaves room for the CNPJ or CPF, whose row here serves the INI alone. Before layout 3.00 the
    // transport, AFRMM, intermediation and third-party rows drop out, and six fields remain. The
    // last column is the INI key where it differs from the tag: nDI in the XML is nDi in the INI.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "I19", "nDI", 1, 15, 1, &G::nDi, "Numero do Documento de Importação", {}, ucTodos, "nDi"},
            {tcDat, "I20", "dDI", 10, 10, 1, &G::dDi, "Data de registro da DI/DSI/DA", {}, ucTodos, "dDi"},
            {tcStr, "I21", "xLocDesemb", 1, 60, 1, &G::xLocDesemb, "Local de desembaraço"},
            {tcStr, "I22", "UFDesemb", 2, 2, 1, &G::UFDesemb,
             "Sigla da UF onde ocorreu o Desembaraço Aduaneiro"},
            {tcDat, "I23", "dDesemb", 10, 10, 1, &G::dDesemb, "Data do Desembaraço Aduaneiro"},
            {tcStr, "I23a", "tpViaTransp", 1, 2, 1,
             Codigo(&G::tpViaTransp, TpViaTranspToStr, StrToTpViaTransp), "Via de transporte internacional",
             Desde(3.00), ucEscrita | ucIni},
            // required by sea; the writer says so
            {tcDe2, "I23b", "vAFRMM", 0, 15, 0, &G::vAFRMM, "Valor da AFRMM", Desde(3.00), ucCalculado},
            {tcStr, "I23c", "tpIntermedio", 1, 1, 1,
             Codigo(&G::tpIntermedio, TpIntermedioToStr, StrToTpIntermedio),
             "Forma de importação quanto a intermediação", Desde(3.00), ucEscrita | ucIni},
            // the XML carries CNPJ or CPF, chosen by the field writer
            {tcStr, "I23d", "CNPJ", 14, 14, 0, &G::CNPJ, "CNPJ", Desde(3.00), ucIni},
            {tcStr, "I23e", "UFTerceiro", 2, 2, 0, &G::UFTerceiro, "Sigla da UF", Desde(3.00)},
            {tcStr, "I24", "cExportador", 1, 60, 1, &G::cExportador, "Código do exportador"},
        },
        {"dDesemb", "UFTerceiro", "cExportador"});
    return t;
}

const TTabelaNFe<TAdiCollectionItem>& CamposAdi() {
    using G = TAdiCollectionItem;
    // The tag nSeqAdic and the INI key nSeqAdi are the same member; renaming either side would
    // break one of the two formats. The sequence number is required, while the addition's own
    // number is optional.
    static const TTabelaNFe<G> t{
        {tcInt, "I26", "nAdicao", 1, 3, 0, &G::nAdicao, "Numero da Adição"},
        {tcInt,
         "I27",
         "nSeqAdic",
         1,
         5,
         1,
         &G::nSeqAdi,
         "Numero sequencial do item dentro da Adição",
         {},
         ucTodos,
         "nSeqAdi"},
        {tcStr, "I28", "cFabricante", 1, 60, 1, &G::cFabricante, "Código do fabricante estrangeiro"},
        {tcDe2, "I29", "vDescDI", 0, 15, 0, &G::vDescDI, "Valor do desconto do item da DI – Adição"},
        {tcStr, "I29a", "nDraw", 1, 20, 0, &G::nDraw, "Número do Drawback"},
    };
    return t;
}

const TTabelaNFe<TdetExportCollectionItem>& CamposDetExport() {
    using G = TdetExportCollectionItem;
    // The same struct also feeds CamposExportInd. This table holds just the part that stands
    // directly in detExport, so a field of the inner group must not be added here.
    static const TTabelaNFe<G> t{
        {tcStr, "I51", "nDraw", 1, 20, 0, &G::nDraw, "Número do Drawback"},
    };
    return t;
}

const TTabelaNFe<TdetExportCollectionItem>& CamposExportInd() {
    using G = TdetExportCollectionItem;
    // With no marks the rows form a single run. The access key has a fixed length of 44, and the
    // three fields are required together once the inner group is written.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "I53", "nRE", 0, 12, 1, &G::nRE, "Número do Registro de Exportação"},
            {tcEsp,
             "I54",
             "chNFe",
             44,
             44,
             1,
             &G::chNFe,
             "Chave de acesso das NF-e referenciadas",
             {},
             ucCalculado},
            {tcDe4, "I55", "qExport", 0, 15, 1, &G::qExport, "Quantidade do item efetivamente exportado"},
        },
        {});
    return t;
}

const TTabelaNFe<TRastroCollectionItem>& CamposRastro() {
    using G = TRastroCollectionItem;
    // From layout 4.00 on, these rows are the place for lot, quantity and dates; CamposMed has the
    // same four tags for earlier layouts. A change to a limit here does not reach the rows over
    // there.
    static const TTabelaNFe<G> t{
        {tcStr, "I81", "nLote", 1, 20, 1, &G::nLote, "Número do lote do produto"},
        {tcDe3, "I82", "qLote", 0, 11, 1, &G::qLote, "Quantidade de produto no lote"},
        {tcDat, "I83", "dFab", 10, 10, 1, &G::dFab, "Data de fabricação/produção"},
        {tcDat, "I84", "dVal", 10, 10, 1, &G::dVal, "Data de validade"},
        {tcStr, "I85", "cAgreg", 1, 20, 0, &G::cAgreg, "Código de Agregação"},
    };
    return t;
}

const TTabelaNFe<TveicProd>& CamposVeicProd() {
    using G = TveicProd;
    // Two fields changed their tag with layout 2.00: Cilin is written as CM3 before it and cilin
    // from then on, CMT as CMKG and then CMT. The old tags have fixed lengths of 4 and 9, the new
    // ones 1 to 4 and 1 to 9. The old rows are marked ucXml, so the INI knows one key for a field
    // and not two.
    static const TTabelaNFe<G> t{
        {tcStr,
         "J02",
         "tpOp",
         1,
         1,
         1,
         Codigo(&G::tpOP, TpOpVeicToStr, StrToTpOpVeic),
         "Tipo da Operação",
         {},
         ucTodos,
         "tpOP"},
        {tcStr, "J03", "chassi", 17, 17, 1, &G::chassi, "Chassi do veículo", {}, ucTodos, "Chassi"},
        {tcStr, "J04", "cCor", 1, 4, 1, &G::cCor, "Cor"},
        {tcStr, "J05", "xCor", 1, 40, 1, &G::xCor, "Descrição da Cor"},
        {tcStr, "J06", "pot", 1, 4, 1, &G::pot, "Potência Motor"},
        {tcStr, "J07", "cilin", 1, 4, 1, &G::Cilin, "Cilindradas", Desde(2.00), ucTodos, "Cilin"},
        {tcStr, "J07", "CM3", 4, 4, 1, &G::Cilin, "Cilindradas", Antes(2.00), ucXml},
        {tcStr, "J08", "pesoL", 0, 9, 1, &G::pesoL, "Peso Líquido"},
        {tcStr, "J09", "pesoB", 0, 9, 1, &G::pesoB, "Peso Bruto"},
        {tcStr, "J10", "nSerie", 0, 9, 1, &G::nSerie, "Serial (série)"},
        {tcStr, "J11", "tpComb", 1, 2, 1, &G::tpComb, "Tipo de combustível"},
        {tcStr, "J12", "nMotor", 0, 21, 1, &G::nMotor, "Número de Motor"},
        {tcStr, "J13", "CMT", 1, 9, 1, &G::CMT, "Capacidade Máxima de Tração", Desde(2.00)},
        {tcStr, "J13", "CMKG", 9, 9, 1, &G::CMT, "Capacidade Máxima de Tração", Antes(2.00), ucXml},
        {tcStr, "J14", "dist", 0, 4, 1, &G::dist, "Distância entre eixos"},
        {tcInt, "J16", "anoMod", 0, 4, 1, &G::anoMod, "Ano Modelo de Fabricação"},
        {tcInt, "J17", "anoFab", 0, 4, 1, &G::anoFab, "Ano de Fabricação"},
        {tcStr, "J18", "tpPint", 0, 1, 1, &G::tpPint, "Tipo de Pintura"},
        {tcInt, "J19", "tpVeic", 0, 2, 1, &G::tpVeic, "Tipo de Veículo"},
        {tcInt, "J20", "espVeic", 0, 1, 1, &G::espVeic, "Espécie de Veículo"},
        {tcStr, "J21", "VIN", 0, 1, 1, &G::VIN, "Condição do VIN"},
        {tcStr, "J22", "condVeic", 0, 1, 1, Codigo(&G::condVeic, CondVeicToStr, StrToCondVeic),
         "Condição do Veículo"},
        {tcStr, "J23", "cMod", 0, 6, 1, &G::cMod, "Código Marca Modelo"},
        {tcStr, "J24", "cCorDENATRAN", 0, 2, 1, &G::cCorDENATRAN, "Código da Cor DENATRAN", Desde(2.00)},
        {tcInt, "J25", "lota", 1, 3, 1, &G::lota, "Capacidade máxima de lotação", Desde(2.00)},
        {tcInt, "J26", "tpRest", 1, 1, 1, &G::tpRest, "Restrição", Desde(2.00)},
    };
    return t;
}

const TTabelaNFe<TMedCollectionItem>& CamposMed() {
    using G = TMedCollectionItem;
    // Layout 4.00 replaces the lot rows with the ANVISA code, while vPMC stays in both. The cut at
    // xMotivoIsencao sets the ANVISA code apart from what follows it, so the optional exemption
    // reason starts the second run.
    static const TTabelaNFe<G> t = PartesNFe<G>(
        {
            {tcStr, "K01a", "cProdANVISA", 6, 13, 1, &G::cProdANVISA, "Código de Produto da ANVISA",
             Desde(4.00)},
            {tcStr, "K01b", "xMotivoIsencao", 1, 255, 0, &G::xMotivoIsencao, "Código de Produto da ANVISA",
             Desde(4.00)},
            {tcStr, "K02", "nLote", 1, 20, 1, &G::nLote, "Número do lote do medicamento", Antes(4.00)},
            {tcDe3, "K03", "qLote", 0, 11, 1, &G::qLote, "Quantidade de produtos no lote", Antes(4.00)},
            {tcDat, "K04", "dFab", 10, 10, 1, &G::dFab, "Data de fabricação", Antes(4.00)},
            {tcDat, "K05", "dVal", 10, 10, 1, &G::dVal, "Data de validade", Antes(4.00)},
            {tcDe2, "K06", "vPMC", 0, 15, 1, &G::vPMC, "Preço máximo consumidor"},
        },
        {"xMotivoIsencao"});
    return t;
}

const TTabelaNFe<TArmaCollectionItem>& CamposArma() {
    using G = TArmaCollectionItem;
    // Codigo ties the enum to its pair of conversions, one for writing and one for reading; a new
    // weapon type has to be known to both. The nSerie here allows 15 characters, against 9 for the
    // vehicle's field of the same tag.
    static const TTabelaNFe<G> t{
        {tcStr, "L02", "tpArma", 1, 1, 1, Codigo(&G::tpArma, TpArmaToStr, StrToTpArma),
         "Indicador do tipo de arma de fogo"},
        {tcStr, "L03", "nSerie", 1, 15, 1, &G::nSerie, "Número de série da arma"},
        {tcStr, "L04", "nCano", 1, 15, 1, &G::nCano, "Número de série do cano"},
        {tcStr, "L05", "descr", 1, 256, 1, &G::descr, "Descrição completa da arma"},
    };
    return t;
}

} // namespace qelt::fiscal::nfe
