// A sale's NFC-e filled from its note rows and what the note needs besides them.
#include "dfe/nfce/MontagemNFCe.h"

#include "core/ServicoConsultas.h"
#include "dfe/GruposIcmsNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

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

// The sales list's map; xPag the fixed description. A kind it does not know refuses the
// rebuild, naming the form: a payment left out would leave the note short of its total.
void formaPagamentoLista(const QString& tipo, const QString& descricao, const QString& usaApi,
                         fn::TpcnFormaPagamento& forma, QString& xPag) {
    static const QHash<QString, fn::TpcnFormaPagamento> t{{"D", fn::fpDinheiro},
                                                          {"Q", fn::fpCheque},
                                                          {"C", fn::fpCartaoCredito},
                                                          {"E", fn::fpCartaoDebito},
                                                          {"F", fn::fpCreditoLoja},
                                                          {"R", fn::fpValeRefeicao},
                                                          {"P", fn::fpValePresente},
                                                          {"B", fn::fpBoletoBancario},
                                                          {"O", fn::fpValeCombustivel},
                                                          {"A", fn::fpTransfBancario},
                                                          {"G", fn::fpProgramaFidelidade},
                                                          {"T", fn::fpOutro},
                                                          {"N", fn::fpOutro},
                                                          {"X", fn::fpOutro},
                                                          {"V", fn::fpOutro}};
    xPag.clear();
    if (tipo == "I") {
        forma = usaApi == "S" ? fn::fpPagamentoInstantaneo : fn::fpPagamentoInstantaneoEstatico;
        return;
    }
    if (!t.contains(tipo))
        throw EMontagemNFe(QStringLiteral("A forma de pagamento \"%1\" (tipo \"%2\") não tem correspondência "
                                          "na NFC-e: a nota não pode ser refeita sem ela.")
                               .arg(descricao.trimmed(), tipo));
    forma = t.value(tipo);
    if (tipo == "T") xPag = QStringLiteral("CREDITO TROCA MERCADORIA");
    if (tipo == "N" || tipo == "X") xPag = QStringLiteral("OUTROS PAGAMENTOS");
}

// A delivery order is handed over at the customer's door, not at the counter.
bool entregaDomicilio(const TDadosNFCe& d) {
    return !d.Venda.Vazia() && (d.Venda.S("TELA") == "DELIVERY" || d.Venda.S("TIPO") == "D");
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
    ide.indPres = entregaDomicilio(d) ? fn::pcEntregaDomicilio : fn::pcPresencial;
}

void destinatario(fn::TDest& dest, const TDadosNFCe& d) {
    const TLinhaDFe& cli = d.Cliente;
    const TLinhaDFe& e = d.Empresa;
    dest.CNPJCPF = documentoDestinatario(d.Linhas.Master.S("CPF_NOTA"));
    // the delivery's customer is named on the note by his own document when none was typed
    if (dest.CNPJCPF.isEmpty() && entregaDomicilio(d))
        dest.CNPJCPF = documentoDestinatario(d.Cliente.S("CNPJ"));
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

// A home delivery goes with the shop's own deliverer: transport by the sender (modFrete 3) with
// the shop as the carrier, for the deliverer's register keeps a name and no document.
void transporteEntrega(fn::TTransp& t, const TLinhaDFe& e) {
    t.modFrete = fn::mfProprioRemetente;
    t.Transporta.CNPJCPF = SemPontuacaoDFe(e.S("CNPJ"));
    t.Transporta.xNome = e.S("RAZAO").trimmed();
    const QString numero = e.S("NUMERO").trimmed();
    t.Transporta.xEnder =
        e.S("ENDERECO").trimmed() + (numero.isEmpty() ? QString() : QStringLiteral(", ") + numero);
    t.Transporta.xMun = e.S("CIDADE").trimmed();
    t.Transporta.UF = e.S("UF").trimmed();
}

// A note at or above the limit goes with its consumer: the document typed for the note, else the
// sale's registered customer's; without either it is refused before signing.
void identificaConsumidor(fn::TNFe& nfe, const TDadosNFCe& d) {
    const double limite = LimiteConsumidorNFCe(d.Empresa.S("UF"));
    if (br::Centavos(nfe.Total.ICMSTot.vNF) < br::Centavos(limite) || !nfe.Dest.CNPJCPF.isEmpty()) return;
    const int cliente = d.Venda.Vazia() ? d.Linhas.Master.I("ID_CLIENTE") : d.Venda.I("ID_CLIENTE");
    const QString documento = documentoDestinatario(d.Cliente.S("CNPJ"));
    if (cliente != d.Parametros.I("CLIENTE_PADRAO") && !documento.isEmpty()) {
        nfe.Dest.CNPJCPF = documento;
        return;
    }
    throw EMontagemNFe(QStringLiteral("NFC-e de R$ %1: a partir de R$ %2 o consumidor precisa ser "
                                      "identificado. Informe o CPF ou CNPJ do consumidor antes de emitir.")
                           .arg(br::FormataReais(nfe.Total.ICMSTot.vNF), br::FormataReais(limite)));
}

void totais(fn::TNFe& nfe, const TLinhaDFe& m) {
    fn::TICMSTot& t = nfe.Total.ICMSTot;
    t.vTotTrib =
        br::ArredondaQuatroCasas(m.N("TRIB_MUN") + m.N("TRIB_IMP") + m.N("TRIB_EST") + m.N("TRIB_FED"));
    TotaisNotaNFe(t, m, 65);
    // the ICMS totals are what the items' groups carry; a sale's note carries no freight,
    // insurance or IPI
    SomaGruposIcmsNFe(nfe, t);
    t.vFrete = t.vSeg = t.vIPI = 0;
}

// Payment entries per form when the note carries the whole sale; else one cash entry.
void pagamentos(fn::TNFe& nfe, const TDadosNFCe& d, bool daLista) {
    const TLinhaDFe& m = d.Linhas.Master;
    const double troco = m.N("TROCO");
    // the note's total as its header row stores it, read with the totals
    const double total = nfe.Total.ICMSTot.vNF;
    if (!d.Venda.Vazia() && br::Centavos(total) == br::Centavos(d.Venda.N("TOTAL"))) {
        bool dinheiro = false;
        for (const TLinhaDFe& f : d.Pagamentos) {
            if (f.N("VALOR") <= 0) continue;
            const QString tipo = f.S("TIPO").toUpper();
            // the cash handed over is the sale's one DINHEIRO, whatever the cash forms
            if (tipo == "D" && std::exchange(dinheiro, true)) continue;
            fn::TpcnFormaPagamento forma = formaPagamento(tipo, f.S("USA_API"));
            QString xPag = f.S("DESCRICAO").left(60);
            if (daLista) formaPagamentoLista(tipo, f.S("DESCRICAO"), f.S("USA_API"), forma, xPag);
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
        // the cash handed over is the total and the change given back
        pag->vPag = br::ArredondaQuatroCasas(total + std::max(0.0, troco));
        if (troco > 0) nfe.pag.vTroco = br::ArredondaQuatroCasas(troco);
    }
    // what was paid less the change is the note's total, or the authority refuses the note
    qint64 pago = 0;
    for (int i = 0; i < nfe.pag.Count(); ++i)
        pago += br::Centavos(nfe.pag[i].vPag);
    const qint64 devido = br::Centavos(nfe.Total.ICMSTot.vNF);
    if (pago - br::Centavos(nfe.pag.vTroco) != devido)
        throw EMontagemNFe(QStringLiteral("Os pagamentos da NFC-e (R$ %1, troco R$ %2) não fecham com o "
                                          "total da nota (R$ %3).")
                               .arg(br::FormataReais(double(pago) / 100.0), br::FormataReais(nfe.pag.vTroco),
                                    br::FormataReais(nfe.Total.ICMSTot.vNF)));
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
        d.Venda = d.Linhas.Venda.Lida() ? d.Linhas.Venda.Master
                                        : linha(banco, "SELECT * FROM VENDAS_MASTER WHERE CODIGO = :C",
                                                {{"C", m.V("FK_VENDA")}});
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
    // the products of the note in one read while they fit a statement's parameters
    for (const QVariantMap& r : LeProdutosNFCe(banco, "CODIGO, " + colunas, codigos))
        d.Produtos.insert(r.value("CODIGO").toInt(), TLinhaDFe(r));
    for (const TLinhaDFe& it : d.Linhas.Itens)
        if (!d.Produtos.contains(it.I("ID_PRODUTO")))
            d.Produtos.insert(it.I("ID_PRODUTO"),
                              linha(banco, "SELECT " + colunas + " FROM PRODUTO WHERE CODIGO=:ID",
                                    {{"ID", it.V("ID_PRODUTO")}}));
    if (comVenda)
        d.Pagamentos =
            d.Linhas.Venda.Lida() ? d.Linhas.Venda.Pagamentos : LePagamentosNFCe(banco, m.I("FK_VENDA"));
    auto consultas = std::make_shared<core::TServicoConsultas>(sessao);
    d.BuscaIcms = [consultas](const QString& o, const QString& de) { return consultas->BuscaIcms(o, de); };
}

} // namespace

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
        const TLinhaDFe& m = d.Linhas.Master;
        const TLinhaDFe& e = d.Empresa;
        const QDateTime agora = HoraDoEstadoNFe(op.Agora, e.S("UF"));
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
        bool tem20 = false;
        for (const TLinhaDFe& it : d.Linhas.Itens) {
            fn::TDetCollectionItem& det = *nfe.Det.New();
            PreencheItemNFe(det, it, d.Produtos.value(it.I("ID_PRODUTO")), regras, soma);
            if (crt != 1 && det.Imposto.ICMS.CST == fiscal::cst20) tem20 = true;
        }

        totais(nfe, m);
        identificaConsumidor(nfe, d);
        nfe.Transp.modFrete = fn::mfSemFrete;
        if (entregaDomicilio(d)) transporteEntrega(nfe.Transp, d.Empresa);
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
        std::throw_with_nested(EMontagemNFe(QStringLiteral("Erro: "), {}, ex));
    }
}

double LimiteConsumidorNFCe(const QString& /*uf*/) {
    return 10000.00;
}

void ExigeCestNFCe(const fn::TNFe& nfe) {
    const bool csosn = nfe.Emit.CRT == fn::crtSimplesNacional || nfe.Emit.CRT == fn::crtMEI;
    for (int k = 0; k < nfe.Det.Count(); ++k) {
        const fn::TDetCollectionItem& d = nfe.Det[k];
        const fn::TICMS& icms = d.Imposto.ICMS;
        const bool st = (csosn ? fn::BlocosCSOSN(icms.CSOSN) : fn::BlocosCST(icms.CST)).SobSubstituicao();
        if (!st || d.Prod.CEST.trimmed().size() == 7) continue;
        throw EMontagemNFe(
            QStringLiteral("O produto %1 - %2 (item %3) está sujeito à substituição tributária "
                           "e não tem CEST: informe o CEST (7 dígitos) no cadastro do produto.")
                .arg(d.Prod.cProd, d.Prod.xProd.trimmed())
                .arg(d.Prod.nItem));
    }
}

} // namespace qelt::dfe
