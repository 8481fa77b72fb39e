// One stored item as the document's item group: product data, ICMS with substitution, FCP
// and the interstate partition, IPI, PIS, COFINS and the approximate taxes.
#include "fiscal/nfe/modelo/Det.h"
#include "nfe/MontagemNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

#include <cmath>

namespace qelt::nfe {

namespace fn = qelt::fiscal::nfe;

namespace {

// A trade item's GTIN: its check digit and GS1 prefix hold, and it is not one of the program's own
// "777" codes.
bool gtinValidoItem(const QString& codigo) {
    // Both validators answer with an error text, so an empty answer means the code passed. The
    // numeric test comes first and already turns away the "SEM GTIN" that the item rules store for
    // a blank code.
    return br::EhNumerico(codigo) && !codigo.startsWith(QLatin1String("777")) &&
           br::ValidarDocGTIN(codigo).isEmpty() && br::ValidarDocPrefixoGTIN(codigo).isEmpty();
}

// A product that has a GTIN carries it in the note, whatever the company's setting; any other code
// goes out as "SEM GTIN", which the authority accepts.
QString codigoBarrasItem(const TLinhaNFe& item, const TDadosMontagem&) {
    const QString c = item.S("COD_BARRA").trimmed();
    return gtinValidoItem(c) ? c : QStringLiteral("SEM GTIN");
}

void produtoItem(fn::TProd& p, const TLinhaNFe& item, const TDadosMontagem& d) {
    p.nItem = item.I("ITEM");
    // Two columns share one name: the note's NPEDIDO is the order, the item's NPEDIDO the line
    // within it.
    p.xPed = d.Nota.S("NPEDIDO");
    p.nItemPed = item.V("NPEDIDO").isNull() ? QString() : item.S("NPEDIDO");
    p.cProd = item.S("ID_PRODUTO");
    p.cEAN = p.cEANTrib = codigoBarrasItem(item, d);
    // a product missing from the company's active list keeps the item's own description
    p.xProd = item.S("P_DESCRICAO").isEmpty() ? item.S("DESCRICAO") : item.S("P_DESCRICAO");
    p.NCM = item.S("NCM");
    p.EXTIPI.clear();
    p.CFOP = item.S("CFOP");
    p.CEST = item.S("P_CEST");
    // The taxable unit, quantity and price repeat the commercial ones, so the one vProd agrees
    // with both sets.
    p.uCom = p.uTrib = item.S("UNIDADE");
    p.qCom = p.qTrib = br::ArredondaQuatroCasas(item.N("QTD"));
    p.vUnCom = p.vUnTrib = item.N("PRECO");
    // Calculated from the quantity already rounded, and not taken from the item's TOTAL: 1.23456
    // at 10.00 goes out as 1.2346 and gives 12.346, where TOTAL would hold 12.35.
    p.vProd = br::ArredondaQuatroCasas(p.qCom * p.vUnCom);
    p.vOutro = br::ArredondaQuatroCasas(item.N("OUTROS"));
    p.vFrete = br::ArredondaQuatroCasas(item.N("FRETE"));
    p.vSeg = br::ArredondaQuatroCasas(item.N("SEGURO"));
    p.vDesc = br::ArredondaQuatroCasas(item.N("DESCONTO"));
    p.IndTot = fn::itSomaTotalNFe;
    bool ok = false;
    // A blank or non-numeric code fails the conversion and goes out as 0.
    const int anp = item.S("COD_PROD_ANP_COMB").trimmed().toInt(&ok);
    p.comb.cProdANP = ok ? anp : 0;
    p.comb.descANP = item.S("DESC_ANP_COMB");
    p.comb.UFcons = item.S("UF_CON_COMB");
}

// Regime 1 reads the CSOSN and the others the CST. A code outside the lists leaves the field of
// the group as it was.
void situacaoIcmsItem(fn::TICMS& icms, const TLinhaNFe& item, int crt) {
    static const QStringList csts{"00", "10", "20", "30", "40", "41", "45",
                                  "50", "51", "60", "70", "80", "81", "90"};
    static const QStringList csosns{"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"};
    bool ok = false;
    if (crt != 1) {
        // The item's CST has three characters and the first is dropped: "060" gives "60". A
        // two-character "60" would give "0", which is not in the list.
        const QString s = item.S("CST").mid(1, 2);
        if (csts.contains(s)) {
            const auto cst = fiscal::StrToCSTICMS(ok, s);
            if (ok) icms.CST = cst;
        }
    } else if (csosns.contains(item.S("CSOSN"))) {
        const auto csosn = fiscal::StrToCSOSNIcms(ok, item.S("CSOSN"));
        if (ok) icms.CSOSN = csosn;
    }
    // The cast relies on the enum's values following the stored numbers; 0 and anything else
    // outside 1 to 7 become oeNacional.
    const int origem = item.I("P_ORIGEM");
    icms.orig =
        origem >= 1 && origem <= 7 ? static_cast<fiscal::TpcnOrigemMercadoria>(origem) : fiscal::oeNacional;
}

void substituicaoItem(fn::TICMS& icms, const TLinhaNFe& item, const TDadosMontagem& d,
                      const TOpcoesMontagem& op) {
    // The principal form copies the substitution stored on the item, zeros included, with the
    // item's own rate. The other form writes the group only when there is a base and looks the
    // rate up.
    if (op.Forma == TFormaNFe::Principal) {
        icms.modBCST = fn::dbisMargemValorAgregado;
        icms.vBCST = br::ArredondaQuatroCasas(item.N("BASE_ICMS_ST"));
        icms.vICMSST = br::ArredondaQuatroCasas(item.N("VALOR_ICMS_ST"));
        icms.pRedBCST = br::ArredondaQuatroCasas(item.N("PREDBCST"));
        icms.pICMSST = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS_ST"));
        icms.pMVAST = br::ArredondaQuatroCasas(item.N("PMVAST"));
        if (item.N("VALOR_FCP_ST") > 0) {
            // the group needs its base and the product's own rate to hold together
            icms.vFCPST = br::ArredondaQuatroCasas(item.N("VALOR_FCP_ST"));
            icms.vBCFCPST = icms.vBCST;
            icms.pFCPST = br::ArredondaQuatroCasas(item.N("P_FCP"));
            icms.vICMSSubstituto = 0;
        }
        return;
    }
    // Without a base, the zeros that PreencheItemNFe wrote before this call stand.
    if (item.N("BASE_ICMS_ST") <= 0) return;
    const QString uf = d.Cliente.S("UF");
    icms.modBCST = fn::dbisMargemValorAgregado;
    icms.pMVAST = br::ArredondaQuatroCasas(item.N("P_MVA"));
    icms.pRedBCST = 0;
    icms.vBCST = br::ArredondaQuatroCasas(item.N("BASE_ICMS_ST"));
    // The recipient's state is passed as both origin and destination, which asks for its internal
    // rate; without a callback the rate is 0.
    icms.pICMSST = br::ArredondaQuatroCasas(d.BuscaIcms ? d.BuscaIcms(uf, uf) : 0.0);
    icms.vICMSST = br::ArredondaQuatroCasas(item.N("VALOR_ICMS_ST"));
    icms.vBCSTRet = icms.vBCST;
    icms.vICMSSTRet = icms.vICMSST;
    // The item's own rate and the FCP percentage are added before rounding: 18 and 2 give 20.
    icms.pST = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS") + item.N("P_FCP"));
    icms.vICMSSubstituto = 0;
    icms.pRedBC = 0;
}

void ipiItem(fn::TIPI& ipi, const TLinhaNFe& item) {
    static const QStringList codigos{"00", "01", "02", "03", "04", "05", "49",
                                     "50", "51", "52", "53", "54", "55", "99"};
    bool ok = false;
    // Stands when the item's code is blank or not in the list.
    ipi.CST = fn::ipi00;
    if (codigos.contains(item.S("CST_IPI"))) {
        const auto cst = fn::StrToCSTIPI(ok, item.S("CST_IPI"));
        if (ok) ipi.CST = cst;
    }
    ipi.clEnq = QStringLiteral("999");
    ipi.CNPJProd.clear();
    ipi.cSelo.clear();
    ipi.cEnq.clear();
    ipi.qSelo = 0;
    // Cleared first, so an item without an IPI rate states no amounts even if its BASE_IPI or
    // VALOR_IPI is filled.
    ipi.vBC = ipi.qUnid = ipi.vUnid = ipi.pIPI = ipi.vIPI = 0;
    if (item.N("ALIQ_IPI") > 0) {
        // an IPI by rate: base and rate, never the per-unit pair, which states another tax
        ipi.vBC = br::ArredondaQuatroCasas(item.N("BASE_IPI"));
        ipi.pIPI = br::ArredondaQuatroCasas(item.N("ALIQ_IPI"));
        ipi.vIPI = br::ArredondaQuatroCasas(item.N("VALOR_IPI"));
    }
}

void pisCofinsItem(fn::TPIS& pis, fn::TCOFINS& cofins, const TLinhaNFe& item) {
    bool ok = false;
    // Each conversion overwrites ok, so its result must be used before the next one. A code that
    // cannot be read becomes pis01 or cof01.
    const auto cstPis = fiscal::StrToCSTPIS(ok, item.S("CST_PIS"));
    pis.CST = ok ? cstPis : fiscal::pis01;
    const auto cstCofins = fiscal::StrToCSTCOFINS(ok, item.S("CST_COFINS"));
    cofins.CST = ok ? cstCofins : fiscal::cof01;
    pis.vBC = br::ArredondaQuatroCasas(item.N("BASE_PIS_ICMS"));
    pis.pPIS = br::ArredondaQuatroCasas(item.N("ALIQ_PIS_ICMS"));
    pis.vPIS = br::ArredondaQuatroCasas(item.N("VALOR_PIS_ICMS"));
    cofins.vBC = br::ArredondaQuatroCasas(item.N("BASE_COFINS_ICMS"));
    cofins.pCOFINS = br::ArredondaQuatroCasas(item.N("ALIQ_COFINS_ICMS"));
    cofins.vCOFINS = br::ArredondaQuatroCasas(item.N("VALOR_COFINS_ICMS"));
}

} // namespace

// Called once for each item of a note with the same soma, which gathers the totals in call order.
// The ICMS group is built by zeroing, then the situation code, the own tax and the substitution;
// the CSOSN 202 exception at the end undoes part of that.
void PreencheItemNFe(fn::TDetCollectionItem& det, const TLinhaNFe& item, const TDadosMontagem& d,
                     const TOpcoesMontagem& op, TSomaItensNFe& soma) {
    const bool principal = op.Forma == TFormaNFe::Principal;
    const int crt = d.Empresa.I("CRT");
    produtoItem(det.Prod, item, d);
    const QString info = item.S("INFO_ADICIONAIS");
    det.infAdProd = info.trimmed().isEmpty() ? QString() : info;

    soma.Soma += det.Prod.vProd;
    const int posicao = soma.Contados++;
    // Keeps the position, value and quantity of the item with the highest value. From a fresh sum,
    // values of 10, 30 and 30 leave the second item, since a tie does not replace it. While the
    // kept value is zero, the next item takes its place.
    if (soma.Posicao < 0 || br::ArredondaDezCasas(soma.Valor) == 0 || det.Prod.vProd > soma.Valor) {
        soma.Posicao = posicao;
        soma.Valor = det.Prod.vProd;
        soma.Quantidade = det.Prod.qCom;
    }

    fn::TImposto& imp = det.Imposto;
    // The four columns are added before the single rounding, so rounding differences do not pile
    // up.
    imp.vTotTrib = br::ArredondaQuatroCasas(item.N("TRIB_IMP") + item.N("TRIB_MUN") + item.N("TRIB_EST") +
                                            item.N("TRIB_FED"));
    fn::TICMS& icms = imp.ICMS;
    icms.modBC = fn::dbiValorOperacao;
    // Zero is the answer for an item without an ICMS rate, because the own tax is filled further
    // down only when ALIQ_ICMS is above 0.
    icms.vBC = icms.pICMS = icms.vICMS = 0;
    icms.modBCST = fn::dbisMargemValorAgregado;
    icms.pRedBC = principal ? br::ArredondaQuatroCasas(item.N("P_REDUCAO")) : 0.0;
    icms.vBCSTRet = icms.vICMSSTRet = icms.pST = icms.vICMSSubstituto = 0;
    // The principal form needs no zeros here, since substituicaoItem overwrites these five fields
    // for it in any case.
    if (!principal) icms.pMVAST = icms.pRedBCST = icms.vBCST = icms.pICMSST = icms.vICMSST = 0;
    if (item.N("VICMSDESON") > 0) {
        icms.vICMSDeson = br::ArredondaQuatroCasas(item.N("VICMSDESON"));
        // The range is checked before the cast so that a stray number cannot become a reason
        // outside the enum; the relief amount is stated either way.
        const int motivo = item.I("MOTDESICMS");
        if (motivo >= 0 && motivo <= int(fn::mdiSolicitadoFisco))
            icms.motDesICMS = static_cast<fn::TpcnMotivoDesoneracaoICMS>(motivo);
    }
    situacaoIcmsItem(icms, item, crt);
    if (item.N("ALIQ_ICMS") > 0) {
        icms.modBC = fn::dbiValorOperacao;
        icms.vBC = br::ArredondaQuatroCasas(item.N("BASE_ICMS"));
        icms.pICMS = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS"));
        icms.vICMS = br::ArredondaQuatroCasas(item.N("VALOR_ICMS"));
    }
    substituicaoItem(icms, item, d, op);
    // The partition is filled only when it has a base, which also serves as the FCP base. The FCP
    // percentage is read from VFCP and its amount from VFCPUFDEST.
    if (item.N("VBCUFDEST") > 0) {
        fn::TICMSUFDest& u = imp.ICMSUFDest;
        u.vBCUFDest = u.vBCFCPUFDest = br::ArredondaQuatroCasas(item.N("VBCUFDEST"));
        u.pFCPUFDest = br::ArredondaQuatroCasas(item.N("VFCP"));
        u.pICMSUFDest = br::ArredondaQuatroCasas(item.N("PICMSUFDEST"));
        u.pICMSInter = br::ArredondaQuatroCasas(item.N("PICMSINTER"));
        u.pICMSInterPart = br::ArredondaQuatroCasas(item.N("PICMSINTERPART"));
        u.vFCPUFDest = br::ArredondaQuatroCasas(item.N("VFCPUFDEST"));
        u.vICMSUFDest = br::ArredondaQuatroCasas(item.N("VICMSUFDEST"));
        u.vICMSUFRemet = br::ArredondaQuatroCasas(item.N("VICMSUFREMET"));
    }
    ipiItem(imp.IPI, item);
    pisCofinsItem(imp.PIS, imp.COFINS, item);
    // Has to come after the situation code and the own tax, because it tests the first and clears
    // the second. The substitution values stay, and the flag, once set by one item, is not reset
    // by later ones.
    if (principal && crt == 1 && icms.CSOSN == fiscal::csosn202) {
        icms.modBC = fn::dbiValorOperacao;
        icms.vBC = icms.pICMS = icms.vICMS = 0;
        soma.Csosn202 = true;
    }
}

} // namespace qelt::nfe
