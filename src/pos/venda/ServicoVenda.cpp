#include "pos/venda/ServicoVenda.h"

#include "pos/venda/VendaAberta.h"

#include "core/BuscaPorParte.h"
#include "core/EtiquetaBalanca.h"
#include "platform/data/Chaves.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/venda/ComposicaoVenda.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <limits>

namespace qelt::pos {

namespace {

const QString kSuporte = QStringLiteral("\r\nEntre em contato com o suporte!");

// The sale's totals from the sum of its items `s` and its discount and surcharge.
void GravaTotais(data::TConnection& banco, int venda, double s, double desconto, double acrescimo,
                 bool origem) {
    if (s != 0) {
        data::ExecStatement(
            banco,
            "UPDATE VENDAS_MASTER SET SUBTOTAL=:SUBTOTAL, TOTAL=:TOTAL,  PERCENTUAL=:PERCENTUAL, "
            "PERCENTUAL_ACRESCIMO=:PERCENTUAL_ACRESCIMO WHERE CODIGO=:CODIGO",
            {{"SUBTOTAL", s},
             {"TOTAL", s - desconto + acrescimo},
             {"PERCENTUAL", desconto / s * 100},
             {"PERCENTUAL_ACRESCIMO", acrescimo / s * 100},
             {"CODIGO", venda}});
    } else if (!origem) {
        data::ExecStatement(
            banco,
            "UPDATE VENDAS_MASTER SET SUBTOTAL=0,TOTAL=0, ACRESCIMO=0, DESCONTO=0, PERCENTUAL=0, "
            "PERCENTUAL_ACRESCIMO=0 WHERE CODIGO=:CODIGO",
            {{"CODIGO", venda}});
    } else {
        // A sale from a quote or service order keeps its discount for when items come back.
        data::ExecStatement(
            banco,
            "UPDATE VENDAS_MASTER SET SUBTOTAL=0,TOTAL=0, ACRESCIMO=0, PERCENTUAL_ACRESCIMO=0 "
            "WHERE CODIGO=:CODIGO",
            {{"CODIGO", venda}});
    }
}

QSqlQuery executaVenda(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

QVariant escalarVenda(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    QSqlQuery q = executaVenda(banco, sql, params);
    return data::ProximaLinha(q) ? q.value(0) : QVariant();
}

QString textoVenda(const QSqlQuery& q, const char* coluna) {
    return q.value(QLatin1String(coluna)).toString();
}

// Today only for a price with a promotion: the clock's time zone costs a look at the system's
// files, and a promotion is the only rule that reads the date.
QDate hojeSePromocao(const core::TSessao& sessao, const TPrecosProduto& p) {
    return p.FimPromocao.isValid() ? sessao.Hoje() : QDate();
}

const QString kColunasPesquisa = QStringLiteral(
    "PRO.CODIGO, PRO.DESCRICAO, PRO.CFOP, PRO.CODBARRA, PRO.NCM, PRO.REFERENCIA, PRO.PR_VENDA, "
    "PRO.PRECO_ATACADO, PRO.QTD_ATACADO, PRO.QTD_ATUAL, PRO.QTD_FISCAL, PRO.UNIDADE, "
    "PRO.EFISCAL,PRO.E_MEDIO, "
    "PRO.LOCALIZACAO, PRO.PRODUTO_PESADO, PRO.PRECO_PROMO_VAREJO,PRO.PRECO_PROMO_ATACADO, "
    "PRO.PRECO_VARIAVEL, "
    "PRO.DESCONTO, PRO.INICIO_PROMOCAO,PRO.FIM_PROMOCAO, PRO.SERVICO, PRO.REMEDIO, PRO.GRADE, PRO.SERIAL, "
    "PRO.PREFIXO_BALANCA");

} // namespace

TServicoVenda::TServicoVenda(core::TSessao sessao, TPoliticaVenda politica)
    : sessao_(std::move(sessao)), politica_(politica), config_(CarregaConfig(sessao_)) {}

TConfigPDV TServicoVenda::CarregaConfig(const core::TSessao& sessao) {
    TConfigPDV c;
    c.Empresa = sessao.Empresa;
    data::TConnection& banco = sessao.Banco();
    {
        QSqlQuery q = executaVenda(
            banco,
            "SELECT CAIXA_RAPIDO, CHECA_ESTOQUE_FISCAL, BLOQUEAR_PRECO, BLOQUEAR_ESTOQUE_NEGATIVO, "
            "DESCONTO_PROD_PROMO, PESQUISA_POR_PARTE, LER_PESO, TABELA_PRECO, "
            "EXIBE_ESTOQUE_FISCAL FROM EMPRESA WHERE CODIGO = :E",
            {{"E", sessao.Empresa}});
        if (data::ProximaLinha(q)) {
            c.CaixaRapido = textoVenda(q, "CAIXA_RAPIDO");
            c.ChecaEstoqueFiscal = textoVenda(q, "CHECA_ESTOQUE_FISCAL");
            c.BloquearPreco = textoVenda(q, "BLOQUEAR_PRECO");
            c.BloquearEstoqueNegativo = textoVenda(q, "BLOQUEAR_ESTOQUE_NEGATIVO");
            c.DescontoProdPromo = textoVenda(q, "DESCONTO_PROD_PROMO");
            c.PesquisaPorParte = textoVenda(q, "PESQUISA_POR_PARTE");
            c.LerPeso = textoVenda(q, "LER_PESO");
            c.TabelaPreco = textoVenda(q, "TABELA_PRECO");
            c.ExibeEstoqueFiscal = textoVenda(q, "EXIBE_ESTOQUE_FISCAL");
        }
    }
    {
        QSqlQuery q = executaVenda(banco,
                                   "SELECT PREFIXO_BALANCA, MODELO_BALANCA, CLIENTE_PADRAO, VENDEDOR_PADRAO "
                                   "FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                                   {{"E", sessao.Empresa}});
        if (data::ProximaLinha(q)) {
            c.PrefixoBalanca = textoVenda(q, "PREFIXO_BALANCA");
            c.ModeloBalanca = q.value("MODELO_BALANCA").toInt();
            c.ClientePadrao = q.value("CLIENTE_PADRAO").toInt();
            c.VendedorPadrao = q.value("VENDEDOR_PADRAO").toInt();
        }
    }
    QSqlQuery t = executaVenda(banco,
                               "SELECT EH_CAIXA, TERM_PEDIDO, PDV, DELIVERY, RESTAURANTE, PDV_NOVO FROM "
                               "VENDAS_TERMINAIS WHERE NOME = :N",
                               {{"N", sessao.Terminal}});
    if (data::ProximaLinha(t)) {
        c.TerminalExiste = true;
        c.EhCaixa = textoVenda(t, "EH_CAIXA");
        c.TermPedido = textoVenda(t, "TERM_PEDIDO");
        c.Pdv = textoVenda(t, "PDV");
        c.Delivery = textoVenda(t, "DELIVERY");
        c.Restaurante = textoVenda(t, "RESTAURANTE");
        c.PdvNovo = textoVenda(t, "PDV_NOVO");
    }
    return c;
}

QString TServicoVenda::SqlPesquisa() const {
    // A product at zero is found: whether it may be sold is the item's stock rule, which says why.
    return " SELECT " + kColunasPesquisa +
           " FROM PRODUTO PRO WHERE (PRO.EMPRESA=:EMP) AND (PRO.ATIVO='S')  /*where*/";
}

// What an item needs of its sale and product beside the search's columns: the sale's NFC-e
// number, whether the product is a kit, the sale's stock mark and totals.
const QString kInicioItem = QStringLiteral(
    "(SELECT FIRST 1 N.NUMERO FROM NFCE_MASTER N WHERE N.FK_VENDA = :VENDA_NFCE AND N.SITUACAO <> 'G' AND "
    "N.SITUACAO <> 'O' ORDER BY N.CODIGO), %1, V.ESTOQUE_BAIXADO, V.CODIGO, V.SUBTOTAL, V.DESCONTO, "
    "V.ACRESCIMO, V.FK_OS, V.FKORCAMENTO, V.SITUACAO");

TInicioItem lerInicioItem(const QSqlQuery& q, int primeira) {
    TInicioItem r;
    r.Nfce = q.value(primeira).toInt();
    r.Composicao = q.value(primeira + 1).toString();
    r.EstoqueVenda = q.value(primeira + 2).toString();
    r.TemVenda = !q.value(primeira + 3).isNull();
    r.Subtotal = q.value(primeira + 4).toDouble();
    r.Desconto = q.value(primeira + 5).toDouble();
    r.Acrescimo = q.value(primeira + 6).toDouble();
    r.Origem = q.value(primeira + 7).toInt() != 0 || q.value(primeira + 8).toInt() != 0;
    r.Situacao = q.value(primeira + 9).toString();
    return r;
}

// Whether bar code `a` comes before `b` in the database's ascending order: nulls first, then by
// code point with the shorter text padded with spaces (the UTF8 collation's comparison).
bool barrasAntes(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();
    const QList<uint> x = a.toString().toUcs4(), y = b.toString().toUcs4();
    for (qsizetype i = 0, n = std::max(x.size(), y.size()); i < n; ++i) {
        const uint cx = i < x.size() ? x[i] : u' ', cy = i < y.size() ? y[i] : u' ';
        if (cx != cy) return cx < cy;
    }
    return false;
}

QList<TProdutoVenda> TServicoVenda::pesquisa(const QString& condicao, const QVariantMap& params,
                                             double quantidade, int primeiros, int inicio,
                                             const QString& juncao, TInicioItem* inicioItem,
                                             bool soOPrimeiroPorBarras) const {
    QString sql = SqlPesquisa().replace("/*where*/", condicao);
    // the item's own read joined to the search: its sale beside the product found
    if (inicioItem)
        sql.replace(
            QLatin1String(" FROM PRODUTO PRO WHERE"),
            QStringLiteral(", ") + kInicioItem.arg(QLatin1String("PRO.COMPOSICAO")) +
                QLatin1String(" FROM PRODUTO PRO LEFT JOIN VENDAS_MASTER V ON V.CODIGO = :VENDA WHERE"));
    if (!juncao.isEmpty()) sql.replace(QLatin1String(" FROM PRODUTO PRO "), " FROM PRODUTO PRO" + juncao);
    sql.replace(QLatin1String(" SELECT "),
                QStringLiteral(" SELECT FIRST %1 SKIP %2 ").arg(primeiros).arg(inicio < 0 ? 0 : inicio));
    QVariantMap p = params;
    p["EMP"] = sessao_.Empresa;
    // Outside a unit of work the rows, read at once, are what is committed, in the connection's
    // read committed transaction: none of its own to start and commit for each search.
    data::TConnection& banco = sessao_.Banco();
    const std::shared_ptr<QSqlQuery> lidos =
        banco.InTransaction() ? data::ExecPreparada(banco, sql, p)
                              : std::make_shared<QSqlQuery>(data::ExecLeitura(banco, sql, p));
    QSqlQuery& q = *lidos;
    QList<TProdutoVenda> r;
    QDate hoje; // read once, and only for a promotion (see hojeSePromocao)
    QVariant menorBarras;
    while (data::ProximaLinha(q)) {
        if (soOPrimeiroPorBarras) {
            // the rows' first by bar code, chosen here: the engine's sort of even one row costs
            // more than the read
            const QVariant barras = q.value(3);
            if (!r.isEmpty() && !barrasAntes(barras, menorBarras)) continue;
            menorBarras = barras;
            r.clear();
        }
        // By position: the driver describes a column by name with a catalogue query.
        TProdutoVenda v;
        const auto t = [&q](int i) { return q.value(i).toString(); };
        const auto n = [&q](int i) { return q.value(i).toDouble(); };
        v.Codigo = q.value(0).toInt();
        v.Descricao = t(1);
        v.Cfop = t(2);
        v.CodBarra = t(3);
        v.Ncm = t(4);
        v.Referencia = t(5);
        v.Precos.PrVenda = n(6);
        v.Precos.PrecoAtacado = n(7);
        v.Precos.QtdAtacado = n(8);
        v.QtdAtual = n(9);
        v.QtdFiscal = n(10);
        v.Unidade = t(11);
        v.Efiscal = t(12);
        v.EMedio = n(13);
        v.Localizacao = t(14);
        v.ProdutoPesado = t(15);
        v.Precos.PromoVarejo = n(16);
        v.Precos.PromoAtacado = n(17);
        v.PrecoVariavel = t(18);
        v.Desconto = n(19);
        v.Precos.InicioPromocao = q.value(20).toDate();
        v.Precos.FimPromocao = q.value(21).toDate();
        v.Servico = t(22);
        v.Remedio = t(23);
        v.Grade = t(24);
        v.Serial = t(25);
        v.PrefixoBalanca = t(26);
        if (!hoje.isValid()) hoje = hojeSePromocao(sessao_, v.Precos);
        v.VirtualPreco = VirtualPreco(v.Precos, quantidade, hoje);
        if (inicioItem && r.isEmpty()) *inicioItem = lerInicioItem(q, 27);
        r << v;
    }
    return r;
}

QList<TProdutoVenda> TServicoVenda::PesquisaDescricao(const QString& texto, double quantidade,
                                                      int inicio) const {
    // longer than the description: it finds nothing, and must not overflow the column's size
    const QString t = texto.trimmed().left(500);
    // A prefix without wildcards is the same test as STARTING WITH, which the indices serve; a
    // LIKE on a parameter makes the engine walk every product ahead of the prefix.
    const bool curingas = t.contains(u'%') || t.contains(u'_');
    if (config_.PesquisaPorParte != "S" && !curingas)
        return pesquisa(" AND ((PRO.DESCRICAO STARTING WITH CAST(:DESCRICAO AS VARCHAR(600))) or "
                        "(PRO.REFERENCIA STARTING WITH :REF)) ORDER BY DESCRICAO",
                        {{"DESCRICAO", t}, {"REF", t.left(19)}}, quantidade, kLotePesquisa, inicio);
    const QString descricao = config_.PesquisaPorParte == "S" ? "%" + t + "%" : t + "%";
    QVariantMap params{{"DESCRICAO", descricao}, {"REF", t.left(19) + "%"}};
    // Inside the text: the products of its rarest group (the description's and the reference's
    // groups are one; the reference holds at most the text's first 19 characters). Many of them:
    // the description's order finds the first rows sooner.
    core::TBuscaPorParte parte;
    if (config_.PesquisaPorParte == "S") {
        parte = core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1},
                                           t.left(19), core::TComparaBusca::PadraoLike);
        if (!parte.Poucos) parte = {};
        parte.Vincula(params);
    }
    return pesquisa(
        " AND ((PRO.DESCRICAO LIKE CAST(:DESCRICAO AS VARCHAR(600))) or (PRO.REFERENCIA LIKE :REF)) "
        "ORDER BY DESCRICAO",
        params, quantidade, kLotePesquisa, inicio, parte.Juncao(QStringLiteral("PRO.CODIGO")));
}

QList<TProdutoVenda> TServicoVenda::PesquisaCodigo(const QString& numero, double quantidade) const {
    return pesquisaCodigo(numero, quantidade, 0, nullptr);
}

QList<TProdutoVenda> TServicoVenda::pesquisaCodigo(const QString& numero, double quantidade, int venda,
                                                   TInicioItem* inicioItem) const {
    // The internal code only as a number: a longer text (a bar code) cannot be one.
    bool ok = false;
    const int codigo = numero.left(6).toInt(&ok);
    QVariantMap p{{"BARRA", numero.left(14)}, {"REF", numero.left(19)}, {"CODIGO", ok ? codigo : -1}};
    if (inicioItem) {
        p.insert("VENDA", venda);
        p.insert("VENDA_NFCE", venda);
    }
    // every product of that code, bar code or reference (by the indices; few share one), the first
    // by bar code kept
    return pesquisa(" AND ((PRO.CODBARRA=:BARRA) or (PRO.REFERENCIA=:REF) or (PRO.CODIGO =:CODIGO))", p,
                    quantidade, std::numeric_limits<int>::max(), 0, {}, inicioItem, true);
}

QList<TProdutoVenda> TServicoVenda::PesquisaBalanca(const QString& etiqueta, double quantidade) const {
    // the product's scale code is what its label layout puts before the value (7 in every model)
    const int codigo = core::LayoutEtiqueta(config_.ModeloBalanca).Valor().Inicio;
    return pesquisa(" AND (PRO.PREFIXO_BALANCA=:PREFIXO) ORDER BY PRO.PREFIXO_BALANCA",
                    {{"PREFIXO", etiqueta.left(codigo > 0 ? codigo : 7)}}, quantidade, 1, 0);
}

int TServicoVenda::BuscaVendaAberta(const QString& tela, const QVariant& fkMesa) const {
    QString sql = " select max(CODIGO)CODIGO from VENDAS_MASTER where SITUACAO = 'X' and  terminal = :ID and "
                  "fkempresa = :emp and tela=:tela";
    QVariantMap p{{"ID", sessao_.Terminal}, {"emp", sessao_.Empresa}, {"tela", tela}};
    if (!fkMesa.isNull()) {
        // a table's sale is the table's, whoever serves it
        sql += " and fk_mesa=:mesa";
        p["mesa"] = fkMesa.toInt();
    } else {
        // a counter sale is its operator's on its till: another user or till never takes it over
        sql += " and fk_usuario=:usu";
        p["usu"] = sessao_.Usuario;
        if (sessao_.Caixa > 0) {
            sql += " and fk_caixa=:cx";
            p["cx"] = sessao_.Caixa;
        }
    }
    return escalarVenda(sessao_.Banco(), sql, p).toInt();
}

int TServicoVenda::InsereVenda(const TNovaVenda& v) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    const int codigo = data::ProximaChave(banco, "GEN_VENDAS_MASTER_ID", "VENDAS_MASTER");
    const QVariant vendedorUsuario =
        escalarVenda(banco, " select FK_VENDEDOR from USUARIOS where codigo=:id", {{"id", sessao_.Usuario}});
    const int vendedor = vendedorUsuario.isNull() ? config_.VendedorPadrao : vendedorUsuario.toInt();
    const QDate hoje = sessao_.Hoje();
    data::ExecStatement(
        banco,
        "INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, DATA_SAIDA, ID_CLIENTE, FK_USUARIO, FK_CAIXA, "
        "FK_VENDEDOR, CPF_NOTA, SUBTOTAL, TIPO_DESCONTO, DESCONTO, TROCO, DINHEIRO, TOTAL, SITUACAO, "
        "TERMINAL, "
        "FKEMPRESA, PERCENTUAL, TIPO, NECF, FKORCAMENTO, FK_MESA, LOTE, GERA_FINANCEIRO, "
        "PERCENTUAL_ACRESCIMO, "
        "ACRESCIMO, FK_TABELA, PEDIDO, OS, FK_OS, TOTAL_TROCA, FORMA_PAGAMENTO, FK_ENTREGADOR, TELA, HORA, "
        "FLAG_NFCE, ESTOQUE_BAIXADO) VALUES (:CODIGO, :DATA_EMISSAO, :DATA_SAIDA, :ID_CLIENTE, :FK_USUARIO, "
        ":FK_CAIXA, :FK_VENDEDOR, '', 0, 'D', 0, 0, 0, 0, 'X', :TERMINAL, :FKEMPRESA, 0, :TIPO, NULL, NULL, "
        ":FK_MESA, :LOTE, NULL, NULL, 0, 1, NULL, NULL, NULL, NULL, NULL, NULL, :TELA, :HORA, NULL, "
        ":ESTOQUE)",
        {{"CODIGO", codigo},
         {"DATA_EMISSAO", hoje},
         {"DATA_SAIDA", hoje},
         {"ID_CLIENTE", v.Cliente > 0 ? v.Cliente : config_.ClientePadrao},
         {"FK_USUARIO", sessao_.Usuario},
         {"FK_CAIXA", v.Caixa},
         {"FK_VENDEDOR", vendedor},
         {"TERMINAL", sessao_.Terminal},
         {"FKEMPRESA", sessao_.Empresa},
         {"TIPO", v.Tipo},
         {"FK_MESA", v.FkMesa.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(v.FkMesa.toInt())},
         {"LOTE", v.Lote},
         {"TELA", v.Tela},
         {"HORA", sessao_.Hora().toString("hh:mm:ss")},
         {"ESTOQUE", politica_.EstoqueNaEntrada ? "S" : "N"}});
    guarda.Commit();
    return codigo;
}

int TServicoVenda::NumeroNfce(int venda) const {
    QSqlQuery q = executaVenda(sessao_.Banco(),
                               "select NUMERO FROM NFCE_MASTER WHERE FK_VENDA=:ID AND SITUACAO<>'G' AND "
                               "SITUACAO<>'O' ORDER BY CODIGO",
                               {{"ID", venda}});
    if (!data::ProximaLinha(q)) return 0;
    const int n = q.value(0).toInt();
    return n > 0 ? n : 0;
}

void TServicoVenda::checaNfce(int venda) const {
    recusaNfce(NumeroNfce(venda));
}

void TServicoVenda::recusaNfce(int numero) {
    if (const int n = numero > 0 ? numero : 0)
        throw EItemRecusado(
            TRecusaItem::Nfce,
            "Operação não permitida, Já existe NFC-e gerada para esta venda!\r\nNFC-e Número" +
                QString::number(n));
}

int TServicoVenda::BuscaSerial(int produto, const QString& serie) const {
    const QVariant c = escalarVenda(
        sessao_.Banco(), " select codigo from produto_serial where id_produto=:id and numero_serie=:serie",
        {{"id", produto}, {"serie", serie}});
    if (c.isNull()) throw EItemRecusado(TRecusaItem::Nenhuma, QStringLiteral("Serial não foi encontrado!"));
    return c.toInt();
}

double TServicoVenda::QtdGrade(int grade) const {
    return escalarVenda(sessao_.Banco(), " select qtd from PRODUTO_GRADE where CODIGO=:cod ",
                        {{"cod", grade}})
        .toDouble();
}

int TServicoVenda::AdicionaItem(const TItemVenda& item) {
    int codigo = 0;
    // the product's stock row is shared with the other terminals: a lost conflict runs again
    data::RepeteEmConflito(sessao_.Banco(), [&] { codigo = adicionaItem(item); });
    return codigo;
}

TItemPorCodigo TServicoVenda::AdicionaPorCodigo(const TItemVenda& modelo, const QString& numero) {
    TItemPorCodigo r;
    data::TConnection& banco = sessao_.Banco();
    data::RepeteEmConflito(banco, [&] {
        r = {};
        // the search and the item in one unit of work: one transaction, the product read once
        data::TTransactionGuard unidade(banco);
        TInicioItem lido;
        r.Achados = pesquisaCodigo(numero, modelo.Quantidade, modelo.Venda, &lido);
        if (!r.Achados.isEmpty() && !PedeOperador(r.Achados.first())) {
            TItemVenda item = modelo;
            item.Produto = r.Achados.first();
            item.Preco = item.Produto.VirtualPreco;
            r.Item = adicionaItem(item, &lido);
        }
        unidade.Commit();
    });
    return r;
}

int TServicoVenda::chaveItem() {
    // a few keys at a time from the sequence: its page is written once for several items, not
    // at every item's commit
    constexpr int kBloco = 16;
    TChavesReservadas& c = *chaves_;
    if (c.Proxima > c.Ultima) {
        c.Proxima = data::ReservaChaves(sessao_.Banco(), "GEN_VENDAS_DETALHE_ID", "VENDAS_DETALHE", kBloco);
        c.Ultima = c.Proxima + kBloco - 1;
    }
    return c.Proxima++;
}

bool TServicoVenda::PedeOperador(const TProdutoVenda& p) {
    return p.Grade == "S" || p.Serial == "S" || p.PrecoVariavel == "S" || p.ProdutoPesado == "S";
}

int TServicoVenda::adicionaItem(const TItemVenda& item, const TInicioItem* lido) {
    const TProdutoVenda& pr = item.Produto;
    const double q = item.Quantidade, p = item.Preco;
    data::TConnection& banco = sessao_.Banco();
    // the checks read in the item's own transaction: one unit of work, not one for each read
    data::TTransactionGuard unidade(banco);
    TInicioItem inicio;
    if (lido) {
        inicio = *lido;
    } else {
        const std::shared_ptr<QSqlQuery> l = data::ExecPreparada(
            banco,
            "SELECT " + kInicioItem.arg("(SELECT P.COMPOSICAO FROM PRODUTO P WHERE P.CODIGO = :P)") +
                " FROM RDB$DATABASE LEFT JOIN VENDAS_MASTER V ON V.CODIGO = :V",
            {{"VENDA_NFCE", item.Venda}, {"P", pr.Codigo}, {"V", item.Venda}});
        if (!data::ProximaLinha(*l)) throw data::ErroDoComando(*l);
        inicio = lerInicioItem(*l, 0);
        // closed while its transaction lives: a cursor the commit ended costs an error to close
        l->finish();
    }
    recusaNfce(inicio.Nfce);
    // the till may have been closed on another terminal since this screen opened it
    if (sessao_.Lote > 0) {
        try {
            ExigeCaixaAberto(banco, sessao_.Caixa, sessao_.Lote);
        } catch (const ECaixaFechado& e) {
            throw EItemRecusado(TRecusaItem::CaixaFechado, e.Message());
        }
    }
    // Read in the item's own unit of work: a sale another program finished (or froze, or
    // cancelled) meanwhile takes no more items.
    if (inicio.TemVenda && inicio.Situacao != QLatin1String("X"))
        throw EItemRecusado(
            TRecusaItem::VendaEncerrada,
            QStringLiteral("A venda %1 não está mais aberta: foi finalizada, congelada ou cancelada "
                           "em outro terminal.\r\nO item não foi lançado; uma nova venda será "
                           "iniciada.")
                .arg(item.Venda));
    const QString& estoqueVenda = inicio.EstoqueVenda;
    const bool composicaoS = inicio.Composicao == "S";
    if (p <= 0) throw EItemRecusado(TRecusaItem::Preco, QStringLiteral("Produto está com o preço inválido"));
    if (q <= 0 || q >= 9999)
        throw EItemRecusado(TRecusaItem::Quantidade,
                            QStringLiteral("Produto está com a quantidade inválida"));

    TProdutoChecado chk;
    chk.Precos = pr.Precos;
    chk.QtdAtual = pr.QtdAtual;
    chk.QtdFiscal = pr.QtdFiscal;
    chk.Desconto = pr.Desconto;
    chk.Servico = pr.Servico == "S";
    chk.Grade = pr.Grade == "S";
    TRegrasEmpresa regras;
    regras.BloquearEstoqueNegativo = config_.BloquearEstoqueNegativo == "S";
    regras.DescontoProdPromo = config_.DescontoProdPromo == "S";
    regras.ExigeEstoqueFiscal = config_.ExibeEstoqueFiscal == "S";
    if (regras.ExigeEstoqueFiscal && !chk.Servico)
        chk.QtdFiscalNaVenda =
            data::ExecScalar(banco,
                             "SELECT COALESCE(SUM(QTD), 0) FROM VENDAS_DETALHE WHERE FKVENDA = :V AND "
                             "ID_PRODUTO = :P AND COALESCE(SITUACAO, '') <> 'C'",
                             {{"V", item.Venda}, {"P", pr.Codigo}})
                .toDouble();
    const double qtdGrade = chk.Grade && regras.BloquearEstoqueNegativo ? QtdGrade(item.FkGrade) : 0;
    const TChecagemItem c = ChecaItem(chk, p, q, pr.VirtualPreco, regras, item.TelaAtual == "PDV", qtdGrade,
                                      hojeSePromocao(sessao_, pr.Precos));
    if (!c.Aceito()) throw EItemRecusado(c.Recusa, c.Mensagem);

    const bool fechando = item.TelaAtual == "FPG";
    const bool kit = !fechando && composicaoS;
    if (kit && regras.BloquearEstoqueNegativo) {
        QSqlQuery comp =
            executaVenda(banco,
                         "select pc.quantidade, p.qtd_atual from produto_composicao pc "
                         "left join produto p on p.codigo = pc.id_produto where pc.fk_produto=:produto",
                         {{"produto", pr.Codigo}});
        while (data::ProximaLinha(comp))
            if (comp.value(1).toDouble() < comp.value(0).toDouble() * q)
                throw EItemRecusado(TRecusaItem::Kit,
                                    QStringLiteral("Estoque Insuficinete dos Itens deste KIT !"));
    }

    int codigo = 0;
    try {
        data::TTransactionGuard guarda(banco);
        const double valor = ArredondaABNT(q * p);
        const QVariant zeroItem =
            politica_.ZeraDescontoItem ? QVariant(0.0) : QVariant(QMetaType::fromType<double>());
        // the row's number in the sale (after the sale's last, by the index) given back by the
        // insert itself
        const std::shared_ptr<QSqlQuery> linha = data::ExecPreparada(
            banco,
            "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, FK_MESA, ID_PRODUTO, ITEM, "
            "COD_BARRA, QTD, E_MEDIO, PRECO, "
            "VALOR_ITEM, VDESCONTO, TOTAL, SITUACAO, UNIDADE, QTD_DEVOLVIDA, QTD_ATUAL, "
            "ACRESCIMO, OS, OBSERVACAO, "
            "FK_GRADE, ID_SERIAL, PRODUTO) VALUES (:CODIGO, :FKVENDA, :FK_MESA, "
            ":ID_PRODUTO, COALESCE((SELECT FIRST 1 D.ITEM FROM VENDAS_DETALHE D WHERE D.FKVENDA = :V "
            "ORDER BY D.FKVENDA DESC, D.ITEM DESC), 0) + 1, :COD_BARRA, :QTD, "
            ":E_MEDIO, :PRECO, :VALOR_ITEM, :VDESCONTO, :TOTAL, NULL, :UNIDADE, 0, :QTD_ATUAL, "
            ":ACRESCIMO, NULL, :OBSERVACAO, "
            ":FK_GRADE, :ID_SERIAL, :PRODUTO) RETURNING ITEM",
            {{"CODIGO", codigo = chaveItem()},
             {"FKVENDA", item.Venda},
             {"V", item.Venda},
             {"FK_MESA",
              item.FkMesa.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(item.FkMesa.toInt())},
             {"ID_PRODUTO", pr.Codigo},
             {"COD_BARRA", pr.CodBarra.trimmed()},
             {"QTD", q},
             {"E_MEDIO", pr.EMedio},
             {"PRECO", p},
             {"VALOR_ITEM", valor},
             {"TOTAL", valor},
             {"UNIDADE", pr.Unidade},
             {"QTD_ATUAL", pr.QtdAtual - q},
             {"OBSERVACAO", item.Observacao},
             {"FK_GRADE", item.FkGrade},
             {"ID_SERIAL", item.IdSerial},
             {"PRODUTO", pr.Descricao.left(100)},
             {"VDESCONTO", zeroItem},
             {"ACRESCIMO", zeroItem}});
        if (!data::ProximaLinha(*linha)) throw data::ErroDoComando(*linha);
        if (pr.Precos.QtdAtacado > 0 && pr.Precos.PrecoAtacado > 0) {
            repreciaAtacado(item.Venda, pr.Codigo, pr.Precos.PrecoAtacado);
            TotaisVenda(item.Venda); // the repricing changed other rows' values
        } else if (inicio.TemVenda) {
            // the sale's subtotal is the sum of its items (every change of items writes it):
            // this item adds its value, without reading the rows back
            GravaTotais(banco, item.Venda, inicio.Subtotal + valor, inicio.Desconto, inicio.Acrescimo,
                        inicio.Origem);
        }
        if (kit) GravaComposicaoItemVenda(banco, codigo, pr.Codigo, q);
        // The sale's flag, not the screen ringing it up, says when its items take stock: "S"
        // as they come in (so every later item too, whichever screen adds it), "N" when the
        // sale is finished. A sale without one takes this screen's way and records it.
        const bool naEntrada = estoqueVenda == "S" || (estoqueVenda.isEmpty() && politica_.EstoqueNaEntrada);
        if (naEntrada && !fechando) {
            registers::TServicoEstoque estoque(sessao_);
            estoque.AtualizaEstoque(pr.Codigo, q, 0, "S", "R");
            // no grade row has a key below 1, and only a kit has components to move
            if (item.FkGrade > 0) estoque.AtualizaGrade(pr.Codigo, item.FkGrade, q, "S", 0);
            if (kit) estoque.AtualizaComposicao(pr.Codigo, q, 0, "S", "R");
        }
        if (estoqueVenda.isEmpty() && !fechando)
            data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = :B WHERE CODIGO = :V",
                                {{"B", naEntrada ? "S" : "N"}, {"V", item.Venda}});
        guarda.Commit();
        unidade.Commit();
    } catch (const data::EDatabaseError& e) {
        if (data::EhConflitoAtualizacao(e)) throw; // the caller runs the item again
        std::throw_with_nested(Exception(e.Message() + kSuporte));
    } catch (const std::exception& e) {
        std::throw_with_nested(Exception(QString::fromUtf8(e.what()) + kSuporte));
    }
    return codigo;
}

void TServicoVenda::repreciaAtacado(int venda, int produto, double precoAtacado) {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery grupos =
        executaVenda(banco,
                     "select  vd.id_produto, pro.qtd_atacado, pro.preco_atacado, vd.qtd, SUM(vd.qtd) QTD  "
                     "from vendas_detalhe vd left join produto pro on pro.codigo=vd.id_produto where "
                     "vd.fkvenda=:vd and vd.id_produto=:id group by 1,2,3,4 having "
                     "sum(vd.qtd)>=pro.qtd_atacado order by 1",
                     {{"vd", venda}, {"id", produto}});
    if (!data::ProximaLinha(grupos)) return;
    // rows repriced by an earlier item keep their values: only those still off are written, not
    // every row of the product at every item
    data::ExecStatement(banco,
                        "UPDATE VENDAS_DETALHE SET PRECO = :P, VALOR_ITEM = QTD * :P2 WHERE FKVENDA = :V AND "
                        "ID_PRODUTO = :ID AND (PRECO IS DISTINCT FROM :P3 OR VALOR_ITEM IS DISTINCT FROM "
                        "CAST(QTD * CAST(:P4 AS NUMERIC(15,4)) AS NUMERIC(18,4)))",
                        {{"P", precoAtacado},
                         {"P2", precoAtacado},
                         {"P3", precoAtacado},
                         {"P4", precoAtacado},
                         {"V", venda},
                         {"ID", produto}});
}

TSomaVenda TServicoVenda::Soma(int venda) const {
    QSqlQuery q = executaVenda(sessao_.Banco(), "SELECT SUBTOTAL, TOTAL FROM VENDAS_MASTER WHERE CODIGO = :C",
                               {{"C", venda}});
    TSomaVenda s;
    if (data::ProximaLinha(q)) {
        s.Subtotal = q.value(0).toDouble();
        s.Total = q.value(1).toDouble();
    }
    return s;
}

double TServicoVenda::TotalNaTela(int venda, const QString& modo) const {
    if (modo == QLatin1String("PDV")) return Soma(venda).Total;
    const double itens =
        escalarVenda(sessao_.Banco(),
                     "SELECT COALESCE(SUM(VALOR_ITEM - COALESCE(DESCONTO_ITEM, 0)), 0) FROM VENDAS_DETALHE "
                     "WHERE FKVENDA = :V",
                     {{"V", venda}})
            .toDouble();
    return std::max(itens, 0.0);
}

void TServicoVenda::TotaisVenda(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    QSqlQuery v =
        executaVenda(banco,
                     "SELECT DESCONTO, ACRESCIMO, FK_OS, FKORCAMENTO, (SELECT SUM(VD.VALOR_ITEM) FROM "
                     "VENDAS_DETALHE VD WHERE VD.FKVENDA = :C) FROM VENDAS_MASTER WHERE CODIGO = :C2",
                     {{"C", venda}, {"C2", venda}});
    if (!data::ProximaLinha(v)) return;
    GravaTotais(banco, venda, v.value(4).toDouble(), v.value(0).toDouble(), v.value(1).toDouble(),
                v.value(2).toInt() != 0 || v.value(3).toInt() != 0);
    guarda.Commit();
}

void TServicoVenda::RemoveItem(int item) {
    // the product's stock row is shared with the other terminals: a lost conflict runs again, the
    // item read again in the same unit of work
    data::RepeteEmConflito(sessao_.Banco(), [&] {
        data::TConnection& banco = sessao_.Banco();
        data::TTransactionGuard guarda(banco);
        QSqlQuery i =
            executaVenda(banco,
                         "SELECT vd.FKVENDA, vd.ID_PRODUTO, vd.QTD, vd.FK_GRADE, vd.OS, vm.ESTOQUE_BAIXADO "
                         "FROM VENDAS_DETALHE vd LEFT JOIN VENDAS_MASTER vm ON vm.CODIGO = vd.FKVENDA "
                         "WHERE vd.CODIGO = :C",
                         {{"C", item}});
        if (!data::ProximaLinha(i)) return;
        const int venda = i.value(0).toInt(), produto = i.value(1).toInt(), grade = i.value(3).toInt();
        const double qtd = i.value(2).toDouble();
        const bool devolve = i.value(5).toString() == "S" && i.value(4).toString() != "S";
        if (const int n = NumeroNfce(venda))
            throw EItemRecusado(
                TRecusaItem::Nfce,
                "Operação não permitida, Já existe NFC-e gerada para esta venda!\r\nNFC-e número" +
                    QString::number(n));
        if (devolve) {
            registers::TServicoEstoque estoque(sessao_);
            estoque.AtualizaEstoque(produto, qtd, 0, "E", "R");
            estoque.AtualizaGrade(produto, grade, qtd, "E", 0);
            estoque.AtualizaComposicao(produto, qtd, 0, "E", "R");
        }
        data::ExecStatement(banco, "DELETE FROM VENDAS_COMPOSICAO WHERE FK_VENDA_DETALHE = :C",
                            {{"C", item}});
        data::ExecStatement(banco, "DELETE FROM VENDAS_DETALHE WHERE CODIGO = :C", {{"C", item}});
        TotaisVenda(venda);
        guarda.Commit();
    });
}

} // namespace qelt::pos
