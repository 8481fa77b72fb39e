// The NF-e model from stored rows. One stored item as the document's item group, for the NF-e
// (model 55) and the NFC-e (model 65): product data, ICMS with substitution, FCP and the
// interstate partition, IPI, PIS, COFINS and the approximate taxes; where the two models take a
// field differently the rule names the model, everything else is shared. Then a sale's NFC-e
// (model 65; 59 for the SAT application) filled from its note rows: as the closing has just
// written them, or read back when a stored note is rebuilt.
#include "dfe/MontagemNFe.h"

#include "core/ServicoConsultas.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"

#include <memory>
#include <utility>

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

// The goods' origin: the digits 0 to 7, any other value national.
fiscal::TpcnOrigemMercadoria origem(const QString& texto) {
    bool ok = false;
    const int o = texto.trimmed().toInt(&ok);
    return ok && o >= 1 && o <= 7 ? static_cast<fiscal::TpcnOrigemMercadoria>(o) : fiscal::oeNacional;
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
    p.vUnCom = p.vUnTrib = item.N("PRECO");
    p.vProd = br::ArredondaQuatroCasas(p.qCom * p.vUnCom);
    p.vFrete = br::ArredondaQuatroCasas(item.N("FRETE"));
    p.vSeg = br::ArredondaQuatroCasas(item.N("SEGURO"));
    p.vDesc = br::ArredondaQuatroCasas(item.N("DESCONTO"));
    p.IndTot = fn::itSomaTotalNFe;
    bool ok = false;
    const int anp = item.S("COD_PROD_ANP_COMB").trimmed().toInt(&ok);
    p.comb.cProdANP = ok ? anp : 0;
    p.comb.descANP = item.S("DESC_ANP_COMB");
    p.comb.UFcons = item.S("UF_CON_COMB");
}

void substituicaoNFe(fn::TICMS& icms, const TLinhaDFe& item, const TRegrasItemNFe& r) {
    if (!r.FormaAntiga) {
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
    if (item.N("BASE_ICMS_ST") <= 0) return;
    const QString uf = r.UFDestinatario;
    icms.modBCST = fn::dbisMargemValorAgregado;
    icms.pMVAST = br::ArredondaQuatroCasas(item.N("P_MVA"));
    icms.pRedBCST = 0;
    icms.vBCST = br::ArredondaQuatroCasas(item.N("BASE_ICMS_ST"));
    icms.pICMSST = br::ArredondaQuatroCasas(r.BuscaIcms ? r.BuscaIcms(uf, uf) : 0.0);
    icms.vICMSST = br::ArredondaQuatroCasas(item.N("VALOR_ICMS_ST"));
    icms.vBCSTRet = icms.vBCST;
    icms.vICMSSTRet = icms.vICMSST;
    icms.pST = br::ArredondaQuatroCasas(item.N("ALIQ_ICMS") + item.N("P_FCP"));
    icms.vICMSSubstituto = 0;
    icms.pRedBC = 0;
}

void partilhaNFe(fn::TICMSUFDest& u, const TLinhaDFe& item) {
    if (item.N("VBCUFDEST") <= 0) return;
    u.vBCUFDest = u.vBCFCPUFDest = br::ArredondaQuatroCasas(item.N("VBCUFDEST"));
    u.pFCPUFDest = br::ArredondaQuatroCasas(item.N("VFCP"));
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
        return desoneracao;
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
    return desoneracao;
}

namespace {

// The recipient's document, stripped; none for "000.000.000-00" and the like, which stand for
// a person without a document and which the authority refuses as a CPF.
QString documentoDestinatario(const QString& t) {
    const QString d = SemPontuacaoDFe(t).trimmed();
    for (const QChar c : d)
        if (c != u'0') return d;
    return {};
}

int numeroOuZero(const QString& t) {
    bool ok = false;
    const int n = SemPontuacaoDFe(t).toInt(&ok);
    return ok ? n : 0;
}

TLinhaDFe linha(data::TConnection& banco, const QString& sql, const QVariantMap& p) {
    return TLinhaDFe(data::ExecRow(banco, sql, p));
}

fn::TpcnFormaPagamento formaPagamento(const QString& tipo, const QString& usaApi) {
    const QString t = tipo.toUpper();
    if (t == "D") return fn::fpDinheiro;
    if (t == "Q") return fn::fpCheque;
    if (t == "C") return fn::fpCartaoCredito;
    if (t == "E") return fn::fpCartaoDebito;
    if (t == "F") return fn::fpCreditoLoja;
    if (t == "R") return fn::fpValeRefeicao;
    if (t == "P") return fn::fpValePresente;
    if (t == "O") return fn::fpValeCombustivel;
    if (t == "A") return fn::fpCartaoCredito; // the card of the TEF terminal
    if (t == "B") return fn::fpBoletoBancario;
    if (t == "I") return usaApi == "S" ? fn::fpPagamentoInstantaneo : fn::fpPagamentoInstantaneoEstatico;
    // T, X, V and N: "other", the form's description naming it
    return fn::fpOutro;
}

// The sales list's map: false for a kind that gives no entry; xPag the fixed description.
bool formaPagamentoLista(const QString& tipo, const QString& usaApi, fn::TpcnFormaPagamento& forma,
                         QString& xPag) {
    static const QHash<QString, fn::TpcnFormaPagamento> t{
        {"D", fn::fpDinheiro},       {"Q", fn::fpCheque},
        {"C", fn::fpCartaoCredito},  {"E", fn::fpCartaoDebito},
        {"F", fn::fpCreditoLoja},    {"R", fn::fpValeRefeicao},
        {"P", fn::fpValePresente},   {"B", fn::fpBoletoBancario},
        {"A", fn::fpTransfBancario}, {"G", fn::fpProgramaFidelidade},
        {"T", fn::fpOutro},          {"N", fn::fpOutro},
        {"X", fn::fpOutro},          {"V", fn::fpOutro}};
    xPag.clear();
    if (tipo == "I") {
        forma = usaApi == "S" ? fn::fpPagamentoInstantaneo : fn::fpPagamentoInstantaneoEstatico;
        return true;
    }
    if (!t.contains(tipo)) return false;
    forma = t.value(tipo);
    if (tipo == "T") xPag = QStringLiteral("CREDITO TROCA MERCADORIA");
    if (tipo == "N" || tipo == "X") xPag = QStringLiteral("OUTROS PAGAMENTOS");
    return true;
}

void identificacao(fn::TNFe& nfe, const TDadosNFCe& d, const TOpcoesMontagemNFCe& op,
                   const QDateTime& agora) {
    const TLinhaDFe& m = d.Linhas.Master;
    fn::TIde& ide = nfe.Ide;
    ide.cNF = m.I("CNF");
    ide.natOp = QStringLiteral("VENDA");
    ide.indPag = fn::ipVista;
    ide.modelo = d.Parametros.S("TIPO_APLICATIVO") == "S" ? 59 : 65;
    ide.serie = numeroOuZero(m.S("SERIE"));
    ide.nNF = m.I("NUMERO");
    ide.dEmi = agora;
    ide.tpNF = fiscal::tnSaida;
    if (op.TipoEmissao == "ON") {
        ide.tpEmis = fiscal::teNormal;
    } else if (op.TipoEmissao == "OFF") {
        ide.tpEmis = fiscal::teOffLine;
        ide.xJust = QStringLiteral("Problema de conexão Internet");
        ide.dhCont = agora;
    }
    LocalAmbienteNFe(ide, d.Empresa, d.Parametros);
    ide.finNFe = fn::fnNormal;
    ide.tpImp = fiscal::tiNFCe;
    ide.indFinal = fn::cfConsumidorFinal;
    ide.indPres = fn::pcPresencial;
}

void destinatario(fn::TDest& dest, const TDadosNFCe& d) {
    const TLinhaDFe& cli = d.Cliente;
    const TLinhaDFe& e = d.Empresa;
    dest.CNPJCPF = documentoDestinatario(d.Linhas.Master.S("CPF_NOTA"));
    // a note with no sale behind it (a batch one) is judged by its own customer
    const int cliente = d.Venda.Vazia() ? d.Linhas.Master.I("ID_CLIENTE") : d.Venda.I("ID_CLIENTE");
    if (cliente == d.Parametros.I("CLIENTE_PADRAO")) {
        dest.xNome = cli.S("RAZAO").trimmed().isEmpty() ? QStringLiteral("CONSUMIDOR FINAL") : cli.S("RAZAO");
        dest.EnderDest.cMun = e.I("ID_CIDADE");
        dest.EnderDest.xMun = e.S("CIDADE");
        dest.EnderDest.UF = e.S("UF");
        dest.EnderDest.cPais = fn::kCodigoPaisBrasil;
        dest.EnderDest.xPais = QStringLiteral("BRASIL");
        dest.ISUF.clear();
    } else {
        DestinatarioPessoaNFe(dest, cli);
        // the NFC-e takes a CEP without digits as 0 where the NF-e refuses it
        dest.EnderDest.CEP = numeroOuZero(cli.S("CEP"));
    }
    dest.indIEDest = fiscal::inNaoContribuinte;
}

void totais(fn::TICMSTot& t, const TLinhaDFe& m, int crt, double desoneracao) {
    t.vTotTrib =
        br::ArredondaQuatroCasas(m.N("TRIB_MUN") + m.N("TRIB_IMP") + m.N("TRIB_EST") + m.N("TRIB_FED"));
    t.vBC = crt == 1 ? 0 : br::ArredondaQuatroCasas(m.N("BASEICMS"));
    t.vICMS = crt == 1 ? 0 : br::ArredondaQuatroCasas(m.N("TOTALICMS"));
    TotaisNotaNFe(t, m);
    // a sale's note carries no substitution, freight, insurance or IPI; the relief is the items'
    t.vBCST = t.vST = t.vFrete = t.vSeg = t.vIPI = 0;
    t.vICMSDeson = br::ArredondaQuatroCasas(desoneracao);
}

// Payment entries per form when the note carries the whole sale; else one cash entry.
void pagamentos(fn::TNFe& nfe, const TDadosNFCe& d, bool daLista) {
    const TLinhaDFe& m = d.Linhas.Master;
    const double troco = m.N("TROCO");
    if (!d.Venda.Vazia() && br::Centavos(m.N("TOTAL")) == br::Centavos(d.Venda.N("TOTAL"))) {
        bool dinheiro = false;
        for (const TLinhaDFe& f : d.Pagamentos) {
            if (f.N("VALOR") <= 0) continue;
            const QString tipo = f.S("TIPO").toUpper();
            // the cash handed over is the sale's one DINHEIRO, whatever the cash forms
            if (tipo == "D" && std::exchange(dinheiro, true)) continue;
            fn::TpcnFormaPagamento forma = formaPagamento(tipo, f.S("USA_API"));
            QString xPag = f.S("DESCRICAO").left(60);
            if (daLista && !formaPagamentoLista(tipo, f.S("USA_API"), forma, xPag)) continue;
            fn::TpagCollectionItem* pag = nfe.pag.New();
            pag->tPag = forma;
            pag->vPag = br::ArredondaQuatroCasas(f.N("VALOR"));
            if (tipo == "D") {
                pag->vPag = br::ArredondaQuatroCasas(d.Venda.N("DINHEIRO"));
                if (troco > 0) nfe.pag.vTroco = br::ArredondaQuatroCasas(troco);
            }
            if (tipo == "C" || tipo == "E" || (tipo == "A" && !daLista))
                pag->tpIntegra = fiscal::tiPagNaoIntegrado;
            if (pag->tPag == fn::fpOutro) pag->xPag = xPag;
        }
        // a voucher or agreement line above what is due gives change too: without it the
        // authority refuses payments above the note's total
        double pago = 0;
        for (int i = 0; i < nfe.pag.Count(); ++i)
            pago += nfe.pag[i].vPag;
        const double vNF = nfe.Total.ICMSTot.vNF;
        if (nfe.pag.vTroco <= 0 && br::Centavos(pago) > br::Centavos(vNF))
            nfe.pag.vTroco = br::ArredondaQuatroCasas(br::ArredondaReais(pago - vNF));
    }
    if (nfe.pag.Count() == 0) {
        fn::TpagCollectionItem* pag = nfe.pag.New();
        pag->tPag = fn::fpDinheiro;
        pag->vPag = br::ArredondaQuatroCasas(m.N("TOTAL"));
        if (troco > 0) nfe.pag.vTroco = br::ArredondaQuatroCasas(troco);
    }
}

// What the note needs besides its own rows, read for its sale, company and products.
void leContexto(const core::TSessao& sessao, TDadosNFCe& d) {
    data::TConnection& banco = sessao.Banco();
    const TLinhaDFe& m = d.Linhas.Master;
    const QVariant empresa = m.V("FKEMPRESA");
    // rows the caller read in this unit of work are not read again; a note with no sale behind
    // it reads none, so no sale's row or payments stand for it
    const bool comVenda = m.I("FK_VENDA") > 0;
    if (!comVenda)
        d.Venda = TLinhaDFe();
    else
        d.Venda = !d.Linhas.Venda.Vazia()
                      ? d.Linhas.Venda
                      : linha(banco, "SELECT * FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", m.V("FK_VENDA")}});
    d.Empresa = !d.Linhas.Empresa.Vazia()
                    ? d.Linhas.Empresa
                    : linha(banco, "SELECT * FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}});
    d.Parametros = !d.Linhas.Parametros.Vazia()
                       ? d.Linhas.Parametros
                       : linha(banco, "SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", empresa}});
    d.Config = linha(banco, "SELECT FIRST 1 * FROM CONFIG", {});
    d.Cliente = linha(banco, "SELECT * FROM PESSOA WHERE CODIGO=:ID", {{"ID", m.V("ID_CLIENTE")}});
    QVariantList codigos;
    for (const TLinhaDFe& it : d.Linhas.Itens)
        if (!codigos.contains(it.V("ID_PRODUTO"))) codigos << it.V("ID_PRODUTO");
    static const QString colunas = QStringLiteral(
        "COD_BENEFICIO, ORIGEM, MOTIVO_DESONERACAO, COMBUSTIVEL, ANP, GLP, GNN, GNI, PESO_LIQ, DESCRICAO");
    // the products of the note in one read while they fit a statement's parameters; the list is
    // filled up to a few fixed sizes with its last code, so the statement's text repeats from
    // sale to sale and is prepared once
    if (!codigos.isEmpty() && codigos.size() <= 500) {
        qsizetype marcasNoTexto = 8;
        while (marcasNoTexto < codigos.size())
            marcasNoTexto = std::min<qsizetype>(marcasNoTexto * 2, 500);
        QStringList marcas;
        QVariantMap p;
        for (qsizetype i = 0; i < marcasNoTexto; ++i) {
            marcas << QStringLiteral(":P%1").arg(i);
            p.insert(QStringLiteral("P%1").arg(i), codigos[std::min(i, codigos.size() - 1)]);
        }
        for (const QVariantMap& r : data::ExecRows(
                 banco,
                 "SELECT CODIGO, " + colunas + " FROM PRODUTO WHERE CODIGO IN (" + marcas.join(u',') + ")",
                 p))
            d.Produtos.insert(r.value("CODIGO").toInt(), TLinhaDFe(r));
    }
    for (const TLinhaDFe& it : d.Linhas.Itens)
        if (!d.Produtos.contains(it.I("ID_PRODUTO")))
            d.Produtos.insert(it.I("ID_PRODUTO"),
                              linha(banco, "SELECT " + colunas + " FROM PRODUTO WHERE CODIGO=:ID",
                                    {{"ID", it.V("ID_PRODUTO")}}));
    if (comVenda)
        for (const QVariantMap& f : data::ExecRows(
                 banco,
                 "select fpg.descricao, fpg.tipo, fpg.usa_api, sum(vfpg.valor) as valor from vendas_fpg vfpg "
                 "left "
                 "join forma_pagamento fpg on fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:CODIGO and "
                 "vfpg.valor>0 group by 1,2,3",
                 {{"CODIGO", m.V("FK_VENDA")}}))
            d.Pagamentos.emplace_back(f);
    auto consultas = std::make_shared<core::TServicoConsultas>(sessao);
    d.BuscaIcms = [consultas](const QString& o, const QString& de) { return consultas->BuscaIcms(o, de); };
}

} // namespace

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

TDadosNFCe LeDadosNFCe(const core::TSessao& sessao, int master) {
    data::TConnection& banco = sessao.Banco();
    TLinhasNFCe l;
    l.Master = linha(banco, "SELECT * FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", master}});
    if (l.Master.Vazia()) throw EMontagemNFe(QStringLiteral("Nota não encontrada!"));
    for (const QVariantMap& r :
         data::ExecRows(banco,
                        "SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                        "PRO.CODIGO=ND.ID_PRODUTO WHERE ND.FKVENDA=:NFE ORDER BY ND.ITEM",
                        {{"NFE", master}}))
        l.Itens.emplace_back(r);
    return LeDadosNFCe(sessao, std::move(l));
}

TDadosNFCe LeDadosNFCe(const core::TSessao& sessao, TLinhasNFCe linhas) {
    TDadosNFCe d;
    d.Linhas = std::move(linhas);
    leContexto(sessao, d);
    return d;
}

void PreencheNFCe(fn::TVizeNFe& comp, const TDadosNFCe& d, const TOpcoesMontagemNFCe& op) {
    fn::TNotasFiscais& notas = comp.NotasFiscais();
    notas.Clear();
    fn::TNFe& nfe = notas.Add().NFe();
    try {
        const QDateTime agora = op.Agora.isValid() ? op.Agora : QDateTime::currentDateTime();
        const TLinhaDFe& m = d.Linhas.Master;
        const TLinhaDFe& e = d.Empresa;
        const int crt = e.I("CRT");
        identificacao(nfe, d, op, agora);
        EmitenteNFe(nfe.Emit, e);
        bool cepOk = false;
        nfe.Emit.EnderEmit.CEP = e.S("CEP").toInt(&cepOk);
        if (!cepOk) nfe.Emit.EnderEmit.CEP = 0;
        destinatario(nfe.Dest, d);

        TRegrasItemNFe regras;
        regras.Modelo = 65;
        regras.Crt = crt;
        regras.UFDestinatario = nfe.Dest.EnderDest.UF;
        regras.UFEmitente = e.S("UF");
        regras.BuscaIcms = d.BuscaIcms;
        TSomaItensNFe soma;
        double desoneracao = 0;
        bool tem20 = false;
        for (const TLinhaDFe& it : d.Linhas.Itens) {
            fn::TDetCollectionItem& det = *nfe.Det.New();
            desoneracao += PreencheItemNFe(det, it, d.Produtos.value(it.I("ID_PRODUTO")), regras, soma);
            if (crt != 1 && det.Imposto.ICMS.CST == fiscal::cst20) tem20 = true;
        }

        totais(nfe.Total.ICMSTot, m, crt, desoneracao);
        nfe.Transp.modFrete = fn::mfSemFrete;
        pagamentos(nfe, d, op.PagamentosDaLista);

        nfe.InfAdic.infCpl = m.S("OBSERVACOES") + QStringLiteral("\r\n") + e.S("OBSNFCE");
        nfe.InfAdic.infAdFisco = tem20
                                     ? QStringLiteral("Credito presumido na base de calculo do icms 77,5% de "
                                                      "acordo com a resolução nº004 de 17 de janeiro de 2017")
                                     : QString();
        if (e.S("RESPONSAVEL_TECNICO") == "S") {
            nfe.infRespTec.CNPJ = SemPontuacaoDFe(d.Config.S("CNPJ"));
            nfe.infRespTec.xContato = d.Config.S("CONTATO");
            nfe.infRespTec.email = d.Config.S("EMAIL_SUPORTE");
            nfe.infRespTec.fone = SemPontuacaoDFe(d.Config.S("FONE1"));
            nfe.infRespTec.hashCSRT.clear();
        }
        if (op.GeraXml) notas.GerarNFe();
    } catch (const std::exception& ex) {
        std::throw_with_nested(EMontagemNFe(QStringLiteral("Erro:"), {}, ex));
    }
}

} // namespace qelt::dfe
