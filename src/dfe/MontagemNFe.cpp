// The NF-e model from stored rows. One stored item as the document's item group, for the NF-e
// (model 55) and the NFC-e (model 65): product data, ICMS with substitution, FCP and the
// interstate partition, IPI, PIS, COFINS and the approximate taxes; where the two models take a
// field differently the rule names the model, everything else is shared; and the groups both
// models take from the company and the recipient.
#include "dfe/MontagemNFe.h"

#include "dfe/ColunasImpostoItem.h"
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

// The model's item table: the builder reads each stored column through it.
const TColunasNota<fn::TDetCollectionItem>& colunasItem(const TRegrasItemNFe& r) {
    return nfce(r) ? ColunasItemNFCe() : ColunasItemNFe();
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

void pisCofins(fn::TDetCollectionItem& det, const TLinhaDFe& item, const TRegrasItemNFe& r) {
    LeColunas(colunasItem(r), TParteColuna::PisCofins, item, det);
    // a code outside the table was read as 01 already
    fn::TPIS& pis = det.Imposto.PIS;
    fn::TCOFINS& cofins = det.Imposto.COFINS;
    if (!cstPisCofinsAceito(r.Modelo, fiscal::CSTPISToStr(pis.CST))) pis.CST = fiscal::pis01;
    if (!cstPisCofinsAceito(r.Modelo, fiscal::CSTCOFINSToStr(cofins.CST))) cofins.CST = fiscal::cof01;
}

void produtoNFCe(fn::TProd& p, const TLinhaDFe& item, const TLinhaDFe& produto, const TRegrasItemNFe& r) {
    p.xProd = item.S("DESCRICAO");
    p.NCM = item.S("NCM").size() < 8 ? QStringLiteral("00000000") : item.S("NCM");
    // the unit price follows from the line's amount
    p.vUnCom = p.vUnTrib = p.qCom != 0 ? p.vProd / p.qCom : 0;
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
    p.CEST = item.S("P_CEST");
    p.vUnTrib = p.vUnCom;
    // the line's value to the cent
    p.vProd = br::ArredondaReais(p.qCom * p.vUnCom);
    p.IndTot = fn::itSomaTotalNFe;
    bool ok = false;
    const int anp = item.S("COD_PROD_ANP_COMB").trimmed().toInt(&ok);
    p.comb.cProdANP = ok ? anp : 0;
    // the mix of a GLP product (its register's percentages), which only GLP carries
    if (p.comb.cProdANP == 210203001) {
        p.comb.pGLP = br::ArredondaQuatroCasas(item.N("P_GLP"));
        p.comb.pGNn = br::ArredondaQuatroCasas(item.N("P_GNN"));
        p.comb.pGNi = br::ArredondaQuatroCasas(item.N("P_GNI"));
    }
}

// FCP-ST in the item group, in both forms: the note's total counts it. False for an item that
// stores none.
bool fcpSubstituicaoNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item) {
    fn::TICMS& icms = det.Imposto.ICMS;
    const double antes = icms.vFCPST;
    LeColunas(ColunasItemNFe(), TParteColuna::FcpSubstituicao, item, det);
    if (icms.vFCPST <= 0) {
        icms.vFCPST = antes;
        return false;
    }
    // the group needs its base and the product's own rate to hold together
    icms.vBCFCPST = icms.vBCST;
    icms.pFCPST = br::ArredondaQuatroCasas(item.N("P_FCP"));
    return true;
}

void substituicaoNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item, const TRegrasItemNFe& r) {
    fn::TICMS& icms = det.Imposto.ICMS;
    if (!r.FormaAntiga) {
        icms.modBCST = fn::dbisMargemValorAgregado;
        LeColunas(ColunasItemNFe(), TParteColuna::Substituicao, item, det);
        if (fcpSubstituicaoNFe(det, item)) icms.vICMSSubstituto = 0;
        return;
    }
    const fn::TICMS antes = icms;
    LeColunas(ColunasItemNFe(), TParteColuna::Substituicao, item, det);
    if (icms.vBCST <= 0) {
        icms = antes;
        return;
    }
    const QString uf = r.UFDestinatario;
    icms.modBCST = fn::dbisMargemValorAgregado;
    // the margin the base was computed with (the posting stores it: the regime's column, adjusted
    // between states); the product's own only on an item stored without one
    if (icms.pMVAST <= 0) icms.pMVAST = br::ArredondaQuatroCasas(item.N("P_MVA"));
    icms.pRedBCST = 0;
    icms.pICMSST = br::ArredondaQuatroCasas(r.BuscaIcms ? r.BuscaIcms(uf, uf) : 0.0);
    icms.vBCSTRet = icms.vBCST;
    icms.vICMSSTRet = icms.vICMSST;
    icms.pST = br::ArredondaQuatroCasas(icms.pICMS + item.N("P_FCP"));
    icms.vICMSSubstituto = 0;
    icms.pRedBC = 0;
    fcpSubstituicaoNFe(det, item);
}

void partilhaNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item) {
    fn::TICMSUFDest& u = det.Imposto.ICMSUFDest;
    const fn::TICMSUFDest antes = u;
    LeColunas(ColunasItemNFe(), TParteColuna::Partilha, item, det);
    if (u.vBCUFDest <= 0) {
        u = antes;
        return;
    }
    u.vBCFCPUFDest = u.vBCUFDest;
}

void ipiNFe(fn::TDetCollectionItem& det, const TLinhaDFe& item) {
    static const QStringList codigos{"00", "01", "02", "03", "04", "05", "49",
                                     "50", "51", "52", "53", "54", "55", "99"};
    fn::TIPI& ipi = det.Imposto.IPI;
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
    ipi.qUnid = ipi.vUnid = 0;
    LeColunas(ColunasItemNFe(), TParteColuna::Ipi, item, det);
    // an IPI by rate: base and rate, never the per-unit pair, which states another tax
    if (ipi.pIPI <= 0) ipi.vBC = ipi.pIPI = ipi.vIPI = 0;
}

// The NFC-e's relief, computed from the line's net amount at the issuer state's internal rate
// whenever the product has a benefit code (its rows carry no relief of their own).
void desoneracaoNFCe(fn::TICMS& icms, const TLinhaDFe& item, const TLinhaDFe& produto,
                     const TRegrasItemNFe& r) {
    if (produto.S("COD_BENEFICIO").trimmed().isEmpty()) return;
    const double taxa = (r.BuscaIcms ? r.BuscaIcms(r.UFEmitente, r.UFEmitente) : 0.0) / 100.0;
    icms.motDesICMS = motivoDesoneracao(produto.I("MOTIVO_DESONERACAO"), fn::mdiOutros);
    const double total = item.N("TOTAL");
    const double valor = taxa < 1 ? br::ArredondaReais(total / (1 - taxa) * taxa) : 0;
    icms.vICMSDeson = br::ArredondaQuatroCasas(valor);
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
    LeColunas(colunasItem(r), TParteColuna::Produto, item, det);
    p.cEAN = p.cEANTrib = GtinNFe(item.S("COD_BARRA"));
    p.EXTIPI.clear();
    p.uTrib = p.uCom;
    p.qTrib = p.qCom;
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
    if (nfce(r)) {
        // the NFC-e carries no substitution of its own and no base reduction
        icms.orig = origem(produto.S("ORIGEM"));
        desoneracaoNFCe(icms, item, produto, r);
        icms.pMVAST = icms.pRedBCST = icms.vBCST = icms.pICMSST = icms.vICMSST = icms.pRedBC = 0;
        SituacaoIcmsNFe(icms, r.Modelo, r.Crt, item.S("CST"), item.S("CSOSN"));
        // the regime normal's own ICMS as stored; none under Simples Nacional
        if (r.Crt != 1) LeColunas(colunasItem(r), TParteColuna::IcmsProprio, item, det);
        pisCofins(det, item, r);
        LimpaGrupoIcmsNFe(icms, r.Crt == 1);
        return icms.vICMSDeson;
    }

    icms.pRedBC = r.FormaAntiga ? 0.0 : br::ArredondaQuatroCasas(item.N("P_REDUCAO"));
    icms.vBCSTRet = icms.vICMSSTRet = icms.pST = icms.vICMSSubstituto = 0;
    if (r.FormaAntiga) icms.pMVAST = icms.pRedBCST = icms.vBCST = icms.pICMSST = icms.vICMSST = 0;
    const double semDesoneracao = icms.vICMSDeson;
    LeColunas(colunasItem(r), TParteColuna::Desoneracao, item, det);
    if (icms.vICMSDeson > 0)
        icms.motDesICMS = motivoDesoneracao(item.I("MOTDESICMS"), icms.motDesICMS);
    else
        icms.vICMSDeson = semDesoneracao;
    SituacaoIcmsNFe(icms, r.Modelo, r.Crt, item.S("CST"), item.S("CSOSN"));
    icms.orig = origem(item.S("P_ORIGEM"));
    if (r.Crt == 1 && fn::BlocosCSOSN(icms.CSOSN).CreditoExigido) {
        // the buyer's credit is the bracket's rate on the operation's value (LC 123/2006, art. 23 § 1)
        const double operacao = br::ArredondaReais(p.vProd + p.vFrete + p.vSeg + p.vOutro - p.vDesc);
        icms.pCredSN = br::ArredondaQuatroCasas(r.AliqCreditoSN);
        icms.vCredICMSSN = br::ArredondaReais(operacao * r.AliqCreditoSN / 100.0);
        soma.CreditoSN += br::Centavos(icms.vCredICMSSN);
    }
    // the own ICMS only where a rate is stored, under either regime
    LeColunas(colunasItem(r), TParteColuna::IcmsProprio, item, det);
    if (icms.pICMS <= 0) icms.vBC = icms.pICMS = icms.vICMS = 0;
    substituicaoNFe(det, item, r);
    partilhaNFe(det, item);
    ipiNFe(det, item);
    pisCofins(det, item, r);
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

void TotaisNotaNFe(fn::TICMSTot& t, const TLinhaDFe& nota, int modelo) {
    LeColunas(modelo == 65 ? ColunasTotaisNFCe() : ColunasTotaisNFe(), TParteColuna::Totais, nota, t);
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
