// The NF-e model from stored rows. One stored item as the document's item group, for the NF-e
// (model 55) and the NFC-e (model 65): product data, ICMS with substitution, FCP and the
// interstate partition, IPI, PIS, COFINS and the approximate taxes; where the two models take a
// field differently the rule names the model, everything else is shared; and the groups both
// models take from the company and the recipient.
#include "dfe/MontagemNFe.h"

#include "dfe/GruposIcmsNFe.h"

#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Contribuinte.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

#include <QTimeZone>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

bool nfce(const TRegrasItemNFe& r) {
    return r.Modelo == 65;
}

// The relief reason at a position of the model's list; `fora` for a position outside it.
fn::TpcnMotivoDesoneracaoICMS motivoDesoneracao(int posicao, fn::TpcnMotivoDesoneracaoICMS fora) {
    return posicao >= 0 && posicao <= int(fn::mdiSolicitadoFisco)
               ? static_cast<fn::TpcnMotivoDesoneracaoICMS>(posicao)
               : fora;
}

// The goods' origin: the digits 0 to 8, any other value national.
fiscal::TpcnOrigemMercadoria origem(const QString& texto) {
    bool ok = false;
    const int o = texto.trimmed().toInt(&ok);
    return ok && o >= 1 && o <= 8 ? static_cast<fiscal::TpcnOrigemMercadoria>(o) : fiscal::oeNacional;
}

// PIS and COFINS situations. The NFC-e, an exit to a final consumer, takes the exit codes 01 to
// 09, 49 and 99 only; the NF-e, which also records entries and returns, every code of the layout.
// Any other code leaves 01.
bool cstPisCofinsAceito(int modelo, const QString& cst) {
    static const QStringList saidas{"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "99"};
    return modelo != 65 || saidas.contains(cst);
}

void pisCofins(fn::TPIS& pis, fn::TCOFINS& cofins, const TLinhaDFe& item, int modelo) {
    bool ok = false;
    const QString cstPis = item.S("CST_PIS").trimmed();
    const auto p = fiscal::StrToCSTPIS(ok, cstPis);
    pis.CST = ok && cstPisCofinsAceito(modelo, cstPis) ? p : fiscal::pis01;
    const QString cstCofins = item.S("CST_COFINS").trimmed();
    const auto c = fiscal::StrToCSTCOFINS(ok, cstCofins);
    cofins.CST = ok && cstPisCofinsAceito(modelo, cstCofins) ? c : fiscal::cof01;
    pis.vBC = br::ArredondaQuatroCasas(item.N("BASE_PIS_ICMS"));
    pis.vPIS = br::ArredondaQuatroCasas(item.N("VALOR_PIS_ICMS"));
    cofins.vBC = br::ArredondaQuatroCasas(item.N("BASE_COFINS_ICMS"));
    cofins.vCOFINS = br::ArredondaQuatroCasas(item.N("VALOR_COFINS_ICMS"));
    // the NFC-e rows keep the rates as written, the NF-e rows with four decimals
    pis.pPIS = modelo == 65 ? item.N("ALIQ_PIS_ICMS") : br::ArredondaQuatroCasas(item.N("ALIQ_PIS_ICMS"));
    cofins.pCOFINS =
        modelo == 65 ? item.N("ALIQ_COFINS_ICMS") : br::ArredondaQuatroCasas(item.N("ALIQ_COFINS_ICMS"));
}

void produtoNFCe(fn::TProd& p, const TLinhaDFe& item, const TLinhaDFe& produto, const TRegrasItemNFe& r) {
    p.xProd = item.S("DESCRICAO");
    p.NCM = item.S("NCM").size() < 8 ? QStringLiteral("00000000") : item.S("NCM");
    p.qCom = p.qTrib = item.N("QTD");
    // the line's amount is the stored one, to the cent; the unit price follows from it
    const double valor = br::ArredondaReais(item.N("VALOR_ITEM"));
    p.vProd = br::ArredondaQuatroCasas(valor);
    p.vUnCom = p.vUnTrib = p.qCom != 0 ? valor / p.qCom : 0;
    p.vDesc = br::ArredondaQuatroCasas(item.N("VDESCONTO"));
    p.vFrete = p.vSeg = 0;
    p.CEST = item.S("CEST").size() == 7 ? item.S("CEST") : QString();
    p.cBenef = produto.S("COD_BENEFICIO");
    if (produto.S("COMBUSTIVEL") == "S") {
        p.comb.cProdANP = produto.I("ANP");
        p.comb.descANP = produto.S("DESCRICAO");
        p.comb.UFcons = r.UFDestinatario;
        p.comb.pGLP = produto.N("GLP");
        p.comb.pGNn = produto.N("GNN");
        p.comb.pGNi = produto.N("GNI");
        p.comb.vPart = produto.N("PESO_LIQ");
    }
}

void produtoNFe(fn::TProd& p, const TLinhaDFe& item, const TRegrasItemNFe& r) {
    p.xPed = r.PedidoNota;
    p.nItemPed = item.V("NPEDIDO").isNull() ? QString() : item.S("NPEDIDO");
    // a product missing from the company's active list keeps the item's own description
    p.xProd = item.S("P_DESCRICAO").isEmpty() ? item.S("DESCRICAO") : item.S("P_DESCRICAO");
    p.NCM = item.S("NCM");
    p.CEST = item.S("P_CEST");
    p.qCom = p.qTrib = br::ArredondaQuatroCasas(item.N("QTD"));
    // the unit price as paid, to its decimals; the line's value to the cent
    p.vUnCom = p.vUnTrib = item.N("PRECO");
    p.vProd = br::ArredondaReais(p.qCom * p.vUnCom);
    p.vFrete = br::ArredondaQuatroCasas(item.N("FRETE"));
    p.vSeg = br::ArredondaQuatroCasas(item.N("SEGURO"));
    p.vDesc = br::ArredondaQuatroCasas(item.N("DESCONTO"));
    p.IndTot = fn::itSomaTotalNFe;
    bool ok = false;
    const int anp = item.S("COD_PROD_ANP_COMB").trimmed().toInt(&ok);
    p.comb.cProdANP = ok ? anp : 0;
    p.comb.descANP = item.S("DESC_ANP_COMB");
    p.comb.UFcons = item.S("UF_CON_COMB");
    // the mix of a GLP product (its register's percentages), which only GLP carries
    if (p.comb.cProdANP == 210203001) {
        p.comb.pGLP = br::ArredondaQuatroCasas(item.N("P_GLP"));
        p.comb.pGNn = br::ArredondaQuatroCasas(item.N("P_GNN"));
        p.comb.pGNi = br::ArredondaQuatroCasas(item.N("P_GNI"));
    }
}

// FCP-ST in the item group, in both forms: the note's total counts it
void fcpSubstituicaoNFe(fn::TICMS& icms, const TLinhaDFe& item) {
    if (item.N("VALOR_FCP_ST") <= 0) return;
    // the group needs its base and the product's own rate to hold together
    icms.vFCPST = br::ArredondaQuatroCasas(item.N("VALOR_FCP_ST"));
    icms.vBCFCPST = icms.vBCST;
    icms.pFCPST = br::ArredondaQuatroCasas(item.N("P_FCP"));
}

void substituicaoNFe(fn::TICMS& icms, const TLinhaDFe& item, const TRegrasItemNFe& r) {
    if (!r.FormaAntiga) {
        icms.modBCST = fn::dbisMargemValorAgregado;
        icms.vBCST = br::ArredondaQuatroCasas(item.N("BASE_ICMS_ST"));
        icms.vICMSST = br::ArredondaQuatroCasas(item.N("VALOR_ICMS_ST"));
        icms.pRedBCST = br::ArredondaQuatroCasas(item.N("PREDBCST"));
        icms.pICMSST = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS_ST"));
        icms.pMVAST = br::ArredondaQuatroCasas(item.N("PMVAST"));
        fcpSubstituicaoNFe(icms, item);
        if (item.N("VALOR_FCP_ST") > 0) icms.vICMSSubstituto = 0;
        return;
    }
    if (item.N("BASE_ICMS_ST") <= 0) return;
    const QString uf = r.UFDestinatario;
    icms.modBCST = fn::dbisMargemValorAgregado;
    // the margin the base was computed with (the posting stores it: the regime's column, adjusted
    // between states); the product's own only on an item stored without one
    icms.pMVAST = br::ArredondaQuatroCasas(item.N("PMVAST") > 0 ? item.N("PMVAST") : item.N("P_MVA"));
    icms.pRedBCST = 0;
    icms.vBCST = br::ArredondaQuatroCasas(item.N("BASE_ICMS_ST"));
    icms.pICMSST = br::ArredondaQuatroCasas(r.BuscaIcms ? r.BuscaIcms(uf, uf) : 0.0);
    icms.vICMSST = br::ArredondaQuatroCasas(item.N("VALOR_ICMS_ST"));
    icms.vBCSTRet = icms.vBCST;
    icms.vICMSSTRet = icms.vICMSST;
    icms.pST = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS") + item.N("P_FCP"));
    icms.vICMSSubstituto = 0;
    icms.pRedBC = 0;
    fcpSubstituicaoNFe(icms, item);
}

void partilhaNFe(fn::TICMSUFDest& u, const TLinhaDFe& item) {
    if (item.N("VBCUFDEST") <= 0) return;
    u.vBCUFDest = u.vBCFCPUFDest = br::ArredondaQuatroCasas(item.N("VBCUFDEST"));
    u.pFCPUFDest = br::ArredondaQuatroCasas(item.N("PFCPUFDEST"));
    u.pICMSUFDest = br::ArredondaQuatroCasas(item.N("PICMSUFDEST"));
    u.pICMSInter = br::ArredondaQuatroCasas(item.N("PICMSINTER"));
    u.pICMSInterPart = br::ArredondaQuatroCasas(item.N("PICMSINTERPART"));
    u.vFCPUFDest = br::ArredondaQuatroCasas(item.N("VFCPUFDEST"));
    u.vICMSUFDest = br::ArredondaQuatroCasas(item.N("VICMSUFDEST"));
    u.vICMSUFRemet = br::ArredondaQuatroCasas(item.N("VICMSUFREMET"));
}

void ipiNFe(fn::TIPI& ipi, const TLinhaDFe& item) {
    static const QStringList codigos{"00", "01", "02", "03", "04", "05", "49",
                                     "50", "51", "52", "53", "54", "55", "99"};
    bool ok = false;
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
    ipi.vBC = ipi.qUnid = ipi.vUnid = ipi.pIPI = ipi.vIPI = 0;
    if (item.N("ALIQ_IPI") > 0) {
        // an IPI by rate: base and rate, never the per-unit pair, which states another tax
        ipi.vBC = br::ArredondaQuatroCasas(item.N("BASE_IPI"));
        ipi.pIPI = br::ArredondaQuatroCasas(item.N("ALIQ_IPI"));
        ipi.vIPI = br::ArredondaQuatroCasas(item.N("VALOR_IPI"));
    }
}

// The NFC-e's relief, computed from the line's net amount at the issuer state's internal rate
// whenever the product has a benefit code (its rows carry no relief of their own).
double desoneracaoNFCe(fn::TICMS& icms, const TLinhaDFe& item, const TLinhaDFe& produto,
                       const TRegrasItemNFe& r) {
    if (produto.S("COD_BENEFICIO").trimmed().isEmpty()) return 0;
    const double taxa = (r.BuscaIcms ? r.BuscaIcms(r.UFEmitente, r.UFEmitente) : 0.0) / 100.0;
    icms.motDesICMS = motivoDesoneracao(produto.I("MOTIVO_DESONERACAO"), fn::mdiOutros);
    const double total = item.N("TOTAL");
    const double valor = taxa < 1 ? br::ArredondaReais(total / (1 - taxa) * taxa) : 0;
    icms.vICMSDeson = br::ArredondaQuatroCasas(valor);
    return valor;
}

} // namespace

void SituacaoIcmsNFe(fn::TICMS& icms, int modelo, int crt, const QString& cst, const QString& csosn) {
    static const QStringList csts{"00", "10", "20", "30", "40", "41", "45",
                                  "50", "51", "60", "70", "80", "81", "90"};
    static const QStringList csosns{"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"};
    bool ok = false;
    if (crt != 1) {
        const QString s = cst.mid(1, 2);
        const auto c = fiscal::StrToCSTICMS(ok, s);
        // any other pair leaves the model's starting situation, 00
        if (ok && csts.contains(s)) icms.CST = c;
        return;
    }
    const QString s = modelo == 65 ? csosn.trimmed() : csosn;
    const auto c = fiscal::StrToCSOSNIcms(ok, s);
    if (ok && csosns.contains(s))
        icms.CSOSN = c;
    else if (modelo == 65)
        icms.CSOSN = fiscal::csosn102;
    // The NFC-e gives no ICMS credit to its final consumer: 101 goes as 102, and so does an
    // unknown code, where the NF-e keeps the model's empty CSOSN for the authority to refuse.
    if (modelo == 65 && icms.CSOSN == fiscal::csosn101) icms.CSOSN = fiscal::csosn102;
}

QString GtinNFe(const QString& codigoBarras) {
    // a product that has a GTIN carries it, whatever the company's setting; the program's own
    // "777" codes and codes that are no GTIN go out as "SEM GTIN", never padded into one
    const QString c = codigoBarras.trimmed();
    return br::EhNumerico(c) && !c.startsWith(QLatin1String("777")) && br::ValidarDocGTIN(c).isEmpty() &&
                   br::ValidarDocPrefixoGTIN(c).isEmpty()
               ? c
               : QStringLiteral("SEM GTIN");
}

double PreencheItemNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item, const TLinhaDFe& produto,
                       const TRegrasItemNFe& r, TSomaItensNFe& soma) {
    fn::TProd& p = det.Prod;
    p.nItem = item.I("ITEM");
    p.cProd = item.S("ID_PRODUTO");
    p.cEAN = p.cEANTrib = GtinNFe(item.S("COD_BARRA"));
    p.EXTIPI.clear();
    p.CFOP = item.S("CFOP");
    p.uCom = p.uTrib = item.S("UNIDADE");
    p.vOutro = br::ArredondaQuatroCasas(item.N("OUTROS"));
    if (nfce(r)) {
        produtoNFCe(p, item, produto, r);
    } else {
        produtoNFe(p, item, r);
        const QString info = item.S("INFO_ADICIONAIS");
        det.infAdProd = info.trimmed().isEmpty() ? QString() : info;
        soma.Soma += p.vProd;
        const int posicao = soma.Contados++;
        if (soma.Posicao < 0 || br::ArredondaDezCasas(soma.Valor) == 0 || p.vProd > soma.Valor) {
            soma.Posicao = posicao;
            soma.Valor = p.vProd;
            soma.Quantidade = p.qCom;
        }
    }

    fn::TImposto& imp = det.Imposto;
    imp.vTotTrib = br::ArredondaQuatroCasas(item.N("TRIB_IMP") + item.N("TRIB_MUN") + item.N("TRIB_EST") +
                                            item.N("TRIB_FED"));
    fn::TICMS& icms = imp.ICMS;
    icms.modBC = fn::dbiValorOperacao;
    icms.modBCST = fn::dbisMargemValorAgregado;
    icms.vBC = icms.pICMS = icms.vICMS = 0;
    double desoneracao = 0;
    if (nfce(r)) {
        // the NFC-e carries no substitution of its own and no base reduction
        icms.orig = origem(produto.S("ORIGEM"));
        desoneracao = desoneracaoNFCe(icms, item, produto, r);
        icms.pMVAST = icms.pRedBCST = icms.vBCST = icms.pICMSST = icms.vICMSST = icms.pRedBC = 0;
        SituacaoIcmsNFe(icms, r.Modelo, r.Crt, item.S("CST"), item.S("CSOSN"));
        // the regime normal's own ICMS as stored; none under Simples Nacional
        if (r.Crt != 1) {
            icms.vBC = br::ArredondaQuatroCasas(item.N("BASE_ICMS"));
            icms.pICMS = item.N("ALIQ_ICMS");
            icms.vICMS = br::ArredondaQuatroCasas(item.N("VALOR_ICMS"));
        }
        pisCofins(imp.PIS, imp.COFINS, item, r.Modelo);
        LimpaGrupoIcmsNFe(icms, r.Crt == 1);
        return icms.vICMSDeson;
    }

    icms.pRedBC = r.FormaAntiga ? 0.0 : br::ArredondaQuatroCasas(item.N("P_REDUCAO"));
    icms.vBCSTRet = icms.vICMSSTRet = icms.pST = icms.vICMSSubstituto = 0;
    if (r.FormaAntiga) icms.pMVAST = icms.pRedBCST = icms.vBCST = icms.pICMSST = icms.vICMSST = 0;
    if (item.N("VICMSDESON") > 0) {
        desoneracao = item.N("VICMSDESON");
        icms.vICMSDeson = br::ArredondaQuatroCasas(desoneracao);
        icms.motDesICMS = motivoDesoneracao(item.I("MOTDESICMS"), icms.motDesICMS);
    }
    SituacaoIcmsNFe(icms, r.Modelo, r.Crt, item.S("CST"), item.S("CSOSN"));
    icms.orig = origem(item.S("P_ORIGEM"));
    if (r.Crt == 1 && fn::BlocosCSOSN(icms.CSOSN).CreditoExigido) {
        // the buyer's credit is the bracket's rate on the operation's value (LC 123/2006, art. 23 § 1)
        const double operacao = br::ArredondaReais(p.vProd + item.N("FRETE") + item.N("SEGURO") +
                                                   item.N("OUTROS") - item.N("DESCONTO"));
        icms.pCredSN = br::ArredondaQuatroCasas(r.AliqCreditoSN);
        icms.vCredICMSSN = br::ArredondaReais(operacao * r.AliqCreditoSN / 100.0);
        soma.CreditoSN += br::Centavos(icms.vCredICMSSN);
    }
    // the own ICMS only where a rate is stored, under either regime
    if (item.N("ALIQ_ICMS") > 0) {
        icms.vBC = br::ArredondaQuatroCasas(item.N("BASE_ICMS"));
        icms.pICMS = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS"));
        icms.vICMS = br::ArredondaQuatroCasas(item.N("VALOR_ICMS"));
    }
    substituicaoNFe(icms, item, r);
    partilhaNFe(imp.ICMSUFDest, item);
    ipiNFe(imp.IPI, item);
    pisCofins(imp.PIS, imp.COFINS, item, r.Modelo);
    if (!r.FormaAntiga && r.Crt == 1 && icms.CSOSN == fiscal::csosn202) {
        icms.vBC = icms.pICMS = icms.vICMS = 0;
        soma.Csosn202 = true;
    }
    LimpaGrupoIcmsNFe(icms, r.Crt == 1);
    return icms.vICMSDeson;
}

bool SubstituicaoItemNFe(const TLinhaDFe& item, int crt) {
    return BlocosItemNFe(item, crt == 1).SobSubstituicao();
}

QDateTime HoraDoEstadoNFe(const QDateTime& instante, const QString& uf) {
    const QDateTime t = instante.isValid() ? instante : QDateTime::currentDateTimeUtc();
    return t.toTimeZone(QTimeZone(fiscal::OffsetUF(uf, t)));
}

void LocalAmbienteNFe(fn::TIde& ide, const TLinhaDFe& empresa, const TLinhaDFe& parametros) {
    ide.tpAmb = parametros.I("AMBIENTE") == 0 ? fiscal::taProducao : fiscal::taHomologacao;
    ide.cUF = empresa.I("ID_UF");
    ide.cMunFG = empresa.I("ID_CIDADE");
}

void DestinatarioPessoaNFe(fn::TDest& dest, const TLinhaDFe& c) {
    dest.xNome = c.S("RAZAO");
    dest.ISUF.clear();
    fn::TEnderDest& en = dest.EnderDest;
    en.xLgr = c.S("ENDERECO");
    en.nro = c.S("NUMERO");
    en.xBairro = c.S("BAIRRO");
    en.xCpl.clear();
    en.cMun = c.I("CODMUN");
    en.xMun = c.S("MUNICIPIO");
    en.UF = c.S("UF");
    en.fone = SemPontuacaoDFe(c.S("FONE1"));
    en.cPais = fn::kCodigoPaisBrasil;
    en.xPais = QStringLiteral("BRASIL");
}

void IndicadorIEDestinatarioNFe(fn::TDest& dest, const TLinhaDFe& pessoa) {
    const br::TContribuinte c = br::ContribuinteDoCadastro(pessoa.S("ISENTO"), pessoa.S("IE"));
    dest.IE = c.IE;
    switch (c.Indicador) {
    case br::TIndicadorIE::Contribuinte:
        dest.indIEDest = fiscal::inContribuinte;
        break;
    case br::TIndicadorIE::Isento:
        dest.indIEDest = fiscal::inIsento;
        break;
    case br::TIndicadorIE::NaoContribuinte:
        dest.indIEDest = fiscal::inNaoContribuinte;
        break;
    }
}

void TotaisNotaNFe(fn::TICMSTot& t, const TLinhaDFe& nota) {
    t.vProd = br::ArredondaQuatroCasas(nota.N("SUBTOTAL"));
    t.vDesc = br::ArredondaQuatroCasas(nota.N("DESCONTO"));
    t.vOutro = br::ArredondaQuatroCasas(nota.N("OUTROS"));
    t.vPIS = br::ArredondaQuatroCasas(nota.N("TOTALICMSPIS"));
    t.vCOFINS = br::ArredondaQuatroCasas(nota.N("TOTALICMSCOFINS"));
    t.vNF = br::ArredondaQuatroCasas(nota.N("TOTAL"));
    t.vII = 0;
}

void EmitenteNFe(fn::TEmit& em, const TLinhaDFe& e) {
    em.CNPJCPF = SemPontuacaoDFe(e.S("CNPJ"));
    em.IE = SemPontuacaoDFe(e.S("IE"));
    em.IM = e.S("IM");
    em.IEST.clear();
    em.xNome = e.S("RAZAO");
    em.xFant = e.S("FANTASIA");
    // other codes keep the model's starting regime
    const int crt = e.I("CRT");
    if (crt == 1) em.CRT = fn::crtSimplesNacional;
    if (crt == 2) em.CRT = fn::crtSimplesExcessoReceita;
    if (crt == 3) em.CRT = fn::crtRegimeNormal;
    em.EnderEmit.xLgr = e.S("ENDERECO");
    em.EnderEmit.nro = e.S("NUMERO");
    em.EnderEmit.xCpl = e.S("COMPLEMENTO");
    em.EnderEmit.xBairro = e.S("BAIRRO");
    em.EnderEmit.cMun = e.I("ID_CIDADE");
    em.EnderEmit.xMun = e.S("CIDADE");
    em.EnderEmit.UF = e.S("UF");
    em.EnderEmit.cPais = fn::kCodigoPaisBrasil;
    em.EnderEmit.xPais = QStringLiteral("BRASIL");
    em.EnderEmit.fone = e.S("FONE");
}

QString SemPontuacaoDFe(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if (!QStringLiteral(" (),-./").contains(c)) r += c;
    return r;
}

} // namespace qelt::dfe
