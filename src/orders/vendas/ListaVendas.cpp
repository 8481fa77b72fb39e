/*
 * Builds the SQL, checks and side effects behind a list of sales, with one session as the only
 * state the methods share. A filter becomes text plus a map of bound values, through one builder
 * for customer searches and another for the rest, and both the list and its total draw on the same
 * two. The detail methods hand a closed query its text and parameters and leave opening it to the
 * caller. Cancelling a sale and making a note from it each run in one transaction, committed after
 * the last step. Rows are read from the database on each call, so a check repeated later sees the
 * current state.
 */
#include "orders/vendas/ListaVendas.h"

#include "core/BuscaPorParte.h"
#include "core/Direitos.h"
#include "core/DireitosServicos.h"
#include "core/ServicoConfiguracoes.h"
#include "finance/Titulos.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "nfce/CancelamentoNFCe.h"
#include "nfe/ImportaNFe.h"
#include "nfe/ServicoNFe.h"
#include "orders/ListaOrdens.h"
#include "orders/TabelasOS.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fiscal/ServicoNFeVenda.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/LinhasProduto.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QLocale>
#include <QRegularExpression>

namespace qelt::orders {

namespace {

// Ends in "from " so that the caller can append a table or a derived table; whatever follows has
// to provide the alias PV, and kJuncoes the aliases PES, ve and u.
const char* const kColunas =
    "select PV.*, PES.razao, PES.EMAIL1, PES.Whatsapp, PES.razao as VIRTUAL_CLIENTE, PES.cnpj as "
    "VIRTUAL_CNPJ, "
    "PES.endereco as VIRTUAL_ENDERECO, PES.NUMERO as VIRTUAL_NUMERO, PES.BAIRRO as VIRTUAL_BAIRRO, "
    "ve.nome as vendedor, ve.nome as virtual_vendedor, u.login as virtual_usuario from ";
// The list's own columns: what the grid shows and its commands read, the sale's BLOBs left out.
const char* const kColunasLista =
    "select PV.CODIGO, PV.DATA_EMISSAO, PV.HORA, PV.TOTAL, PV.SITUACAO, PV.TIPO, PV.NECF, PV.FK_NFE, "
    "PV.FLAG_NFCE, PV.FK_VENDEDOR, PES.razao, u.login as virtual_usuario, ve.nome as virtual_vendedor from ";
// Left joins, so a sale without a customer, seller or user still yields its row, with those names
// null.
const char* const kJuncoes =
    " left join pessoa PES on PES.codigo = PV.id_cliente left join vendedores ve on ve.codigo = "
    "PV.fk_vendedor "
    "left join usuarios u on u.codigo = pv.fk_usuario";

// Longer than the 15 characters JustificativaNFCe asks for, so the replacement meets the same
// minimum as a typed text.
const char* const kJustificativaPadrao = "Nota Fiscal NFCe cancelada por motivos técnicos.";

// "0.00": no thousands separator; ",0.00": with it.
QString valor(double v, bool milhar) {
    return milhar ? br::FormataReais(v) : br::FormataReaisSemMilhar(v);
}

// What a LIKE pattern matches literally from its start: the text before its first wildcard.
QString PrefixoLiteral(const QString& padrao) {
    // "JO%O" gives "JO", a text without wildcards comes back whole, and one that starts with a
    // wildcard gives an empty prefix, which deClientes must test for.
    const qsizetype curinga = padrao.indexOf(QRegularExpression(QStringLiteral("[%_]")));
    return curinga < 0 ? padrao : padrao.left(curinga);
}

// The tabs' situation and NFC-e conditions, with the situation column as given.
QString filtroAbas(const TFiltroVendas& f, const QString& situacao) {
    // Each entry carries its own operator, so the column expression is simply put before it: tab 3
    // gives " and (PV.situacao = 'F')". Situation X is listed by the first entry alone and has no
    // tab of its own.
    static const char* const situacoes[] = {" in ('A','F','C','G','X')", " = 'A'", " = 'G'", " = 'F'",
                                            " = 'C'"};
    // A tab outside 0 to 4 falls back to entry 0; without the range test the index would read past
    // the array.
    QString w = QStringLiteral(" and (") + situacao +
                QLatin1String(situacoes[f.Aba >= 0 && f.Aba <= 4 ? f.Aba : 0]) + QStringLiteral(")");
    // The coalesce makes a null necf count as an order: null, 0 and 1 pass here, 2 does not.
    if (f.AbaNFCe == 0) w += QStringLiteral(" and not(coalesce(PV.necf, 0) > 1)");
    // A null necf fails this comparison by itself, so no sale appears in both tabs. Any other tab
    // value adds no condition.
    if (f.AbaNFCe == 1) w += QStringLiteral(" and pv.necf > 1");
    return w;
}

// A customer search's columns: the seller's and user's names looked up for the rows fetched only,
// after the sort, not joined to each of the walk-in customer's thousands of sales before it.
const char* const kColunasClientes =
    "select PV.CODIGO, PV.DATA_EMISSAO, PV.HORA, PV.TOTAL, PV.SITUACAO, PV.TIPO, PV.NECF, PV.FK_NFE, "
    "PV.FLAG_NFCE, PV.FK_VENDEDOR, PES.razao, (select u.login from usuarios u where u.codigo = "
    "pv.fk_usuario) as virtual_usuario, (select ve.nome from vendedores ve where ve.codigo = "
    "PV.fk_vendedor) as virtual_vendedor";

} // namespace

QString TListaVendas::SqlBase() {
    return QLatin1String(kColunas) + QLatin1String("VENDAS_MASTER PV") + QLatin1String(kJuncoes) +
           QLatin1String(" /*where*/");
}

// The result begins with WHERE and has at least the company and period conditions, so callers may
// append further " and ..." pieces. Sales with a total of zero or null are left out whatever the
// filter.
QString TListaVendas::condicoesLista(const TFiltroVendas& f, QVariantMap& p) const {
    QString where = QStringLiteral(" WHERE pv.total > 0 and pv.fkempresa = :EMPRESA and PV.data_emissao >= "
                                   ":INICIO and PV.data_emissao <= :FIM");
    // Replaces the whole map, so anything the caller had put in it is lost; the optional values
    // are added after this line.
    p = {{"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    // Narrowing to one sale adds to the period and tab conditions instead of replacing them: a
    // sale outside the period is still not found.
    if (f.Venda > 0) {
        where += QStringLiteral(" and pv.codigo = :VENDA");
        p["VENDA"] = f.Venda;
    }
    const QString texto = f.Texto.trimmed();
    if (!texto.isEmpty()) {
        bool ok = false;
        // Column 3 has no case because the callers send a customer search with text to deClientes
        // first. For the columns that do not search, the text is ignored and the rest of the
        // filter applies.
        switch (f.Coluna) {
        case 0: {
            const qlonglong n = texto.toLongLong(&ok);
            // no sale has a number that is not a number
            where += ok ? QStringLiteral(" and pv.codigo = :TEXTO") : QStringLiteral(" and 1 = 0");
            // Bound only when the condition above names :TEXTO; the "1 = 0" form has no such
            // parameter.
            if (ok) p["TEXTO"] = n;
            break;
        }
        case 4: {
            // A typed "150,5" is read as 150.5 and lists the sales of that total or more, not only
            // the equal ones. The replacement works on a copy because texto is const.
            const double n = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            where += ok ? QStringLiteral(" and PV.total >= :TEXTO") : QStringLiteral(" and 1 = 0");
            if (ok) p["TEXTO"] = n;
            break;
        }
        case 8:
            // the seller's name is matched among the few sellers, before any sale is read
            where += QStringLiteral(" and PV.fk_vendedor in (select VN.codigo from vendedores VN "
                                    "where VN.Nome like :TEXTO)");
            // "ANA" becomes "ANA%", which matches from the start of the name, or "%ANA%" when the
            // company searches inside names. Wildcards the user types keep their meaning.
            p["TEXTO"] = (pesquisaPorParte() ? QStringLiteral("%") : QString()) + texto + QStringLiteral("%");
            break;
        default:
            break;
        }
    }
    return where + filtroAbas(f, QStringLiteral("PV.situacao"));
}

// Only the value "S" turns the search inside names on; a null or any other value means a search
// from the start of the name.
bool TListaVendas::pesquisaPorParte() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                            {{"E", sessao_.Empresa}})
               .toString() == QLatin1String("S");
}

// Meant for a text that is not blank, which both callers test: a blank one would leave a bare "%"
// and match every customer that has a name. The text returned starts at FROM, so the caller
// supplies the columns.
QString TListaVendas::deClientes(const TFiltroVendas& f, QVariantMap& p) const {
    const QString texto = f.Texto.trimmed();
    const bool parte = pesquisaPorParte();
    // Assigned as a whole before the branches below, which add their own parameters; moved after
    // them it would discard those.
    p = {{"EMPRESA", sessao_.Empresa},
         {"INICIO", f.Inicio},
         {"FIM", f.Fim},
         {"TEXTO", (parte ? QStringLiteral("%") : QString()) + texto + QStringLiteral("%")}};
    QString pessoas = QStringLiteral(" where PES.RAZAO like :TEXTO");
    if (parte) {
        // inside the name: the people of its rarest group, each read by its key
        const core::TBuscaPorParte busca = core::PreparaBuscaPorParte(
            sessao_.Banco(), QStringLiteral("PESSOA_TRIGRAMA"), {1}, texto, core::TComparaBusca::PadraoLike);
        // The join has to stand before the WHERE already in pessoas, hence prepend. The search
        // object supplies both the join and its parameters, so Juncao and Vincula belong together.
        pessoas.prepend(busca.Juncao(QStringLiteral("PES.codigo")));
        busca.Vincula(p);
    } else if (const QString prefixo = PrefixoLiteral(texto); !prefixo.isEmpty()) {
        // the engine walks the name's index by a bound prefix, never by a bound LIKE: the text
        // before its first wildcard finds the customers, the LIKE still decides
        pessoas += QStringLiteral(" and PES.RAZAO starting with :PREFIXO");
        p["PREFIXO"] = prefixo;
    }
    // The customers come first, as the outer side of the join (the engine would otherwise start
    // from the period's sales by date); a customer with no sale of the period leaves one empty
    // row, which the WHERE drops. The tabs' situation is compared as text: by the customer and
    // situation index the walk-in customer's every sale would be read.
    QString sql = QStringLiteral(" from (select PES.codigo, PES.razao from PESSOA PES") + pessoas +
                  QStringLiteral(") PES left join VENDAS_MASTER PV on PV.id_cliente = PES.codigo and "
                                 "PV.fkempresa = :EMPRESA and PV.data_emissao >= :INICIO and "
                                 "PV.data_emissao <= :FIM WHERE PV.total > 0");
    // Placed in the outer WHERE, not in the join's ON: there it would only blank the other sales'
    // columns instead of dropping rows.
    if (f.Venda > 0) {
        sql += QStringLiteral(" and PV.codigo = :VENDA");
        p["VENDA"] = f.Venda;
    }
    return sql + filtroAbas(f, QStringLiteral("PV.situacao || ''"));
}

// Takes its FROM and WHERE from the same builders as PreparaLista, so a condition added there
// reaches the grid and the total together. The coalesce turns the sum of no rows into 0. On the
// cancelled tab the total is 0, because that tab's condition and the one added here exclude each
// other.
double TListaVendas::TotalLista(const TFiltroVendas& f) const {
    QVariantMap p;
    // Must stay the same test as in PreparaLista, or the total would be taken over another set of
    // sales than the rows shown. Column 3 with blank text counts as no search.
    const bool cliente = f.Coluna == 3 && !f.Texto.trimmed().isEmpty();
    const QString de =
        cliente ? deClientes(f, p) : QStringLiteral(" from VENDAS_MASTER PV") + condicoesLista(f, p);
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("select coalesce(sum(PV.total), 0)") + de +
                                QStringLiteral(" and PV.situacao <> 'C'"),
                            p)
        .toDouble();
}

void TListaVendas::ExigeAcesso() const {
    core::ExigeDireito(sessao_, QStringLiteral("Venda.Lista"));
}

// Chooses among three shapes of SQL: a customer search, a sort by one of the sale's own columns
// through a key subquery, and the plain joined list. The right is checked before the query is
// touched, so a refusal leaves q as it was.
void TListaVendas::PreparaLista(data::TQuery& q, const TFiltroVendas& f) const {
    ExigeAcesso();
    // Sales of the same value come by number, in the same direction.
    const QLatin1String sentido(f.Descendente ? " DESC" : " ASC");
    QVariantMap p;
    q.Close();
    if (f.Coluna == 3 && !f.Texto.trimmed().isEmpty()) {
        q.SetSQL(QLatin1String(kColunasClientes) + deClientes(f, p) + QStringLiteral(" order by PES.razao") +
                 sentido + QStringLiteral(", PV.codigo") + sentido);
        VinculaParametros(q, p);
        return;
    }
    // Not const because the branch for names appends its ORDER BY to it.
    QString where = condicoesLista(f, p);
    // These two maps decide which columns sort, and how. A column found in neither gets no ORDER
    // BY, so its rows come in whatever order the engine gives.
    static const QHash<int, const char*> proprias{
        {0, "PV.codigo"}, {1, "PV.data_emissao"}, {2, "PV.hora"}, {4, "PV.total"}};
    static const QHash<int, const char*> nomes{{3, "PES.RAZAO"}, {8, "ve.nome"}};
    if (proprias.contains(f.Coluna)) {
        // By the sale's own columns only the keys and that value are sorted and the packet's rows
        // read by key afterwards: sorting the joined rows whole costs more than the second read.
        // The left join keeps the keys the outer stream, so the sort stays on them (and by number
        // or date the engine walks an index and stops at the packet).
        const bool numero = f.Coluna == 0;
        // The marker sits inside the subquery, so the filter applies to the inner PV before any
        // join. The outer PV is the same table read again by key; both can use the alias because
        // their scopes differ. The ORDER BY stays outside, where it orders the final rows.
        q.SetSQL(
            QLatin1String(kColunasLista) + QStringLiteral("(select PV.codigo as LISTA_CODIGO") +
            (numero ? QString() : QStringLiteral(", %1 as LISTA_ORDEM").arg(proprias.value(f.Coluna))) +
            QStringLiteral(" from VENDAS_MASTER PV /*where*/) K left join VENDAS_MASTER PV on PV.codigo = "
                           "K.LISTA_CODIGO") +
            QLatin1String(kJuncoes) + QStringLiteral(" order by ") +
            (numero ? QString() : QStringLiteral("K.LISTA_ORDEM") + sentido + QStringLiteral(", ")) +
            QStringLiteral("K.LISTA_CODIGO") + sentido);
    } else {
        // The marker of this shape is the last thing in the text, so the order can travel with the
        // conditions and still land after them. In the shape above it would end up inside the
        // subquery.
        if (nomes.contains(f.Coluna))
            where += QStringLiteral(" order by ") + QLatin1String(nomes.value(f.Coluna)) + sentido +
                     QStringLiteral(", PV.codigo") + sentido;
        q.SetSQL(QLatin1String(kColunasLista) + QLatin1String("VENDAS_MASTER PV") + QLatin1String(kJuncoes) +
                 QLatin1String(" /*where*/"));
    }
    // The placeholders of the conditions enter the SQL only here, which is why the binding comes
    // after it.
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    VinculaParametros(q, p);
}

// Looks the sale up by its key alone: no company, period or total condition, so a sale the current
// filter hides can still be printed.
void TListaVendas::PreparaVenda(data::TQuery& q, int venda) const {
    q.Close();
    q.SetSQL(SqlBase());
    q.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral(" WHERE pv.codigo = :CODIGO"));
    VinculaParametros(q, {{"CODIGO", venda}});
}

// Here pv is the alias of the item table, not of the sale. The product's description comes out
// under two names, and an item whose product row is gone is kept with both null.
void TListaVendas::PreparaItens(data::TQuery& q, int venda) const {
    q.Close();
    q.SetSQL(
        QStringLiteral("select pv.*, pro.descricao as produto, pro.descricao as descricao_sl, pro.unidade "
                       "from VENDAS_DETALHE pv left join produto pro on pro.codigo = pv.id_produto "
                       "where pv.FKVENDA = :CODIGO order by pv.ITEM"));
    VinculaParametros(q, {{"CODIGO", venda}});
}

// Takes all payment lines, those of zero value included, by the name of the form;
// PreparaPagamentosValor takes only positive ones, in the order of their codes.
void TListaVendas::PreparaPagamentos(data::TQuery& q, int venda) const {
    q.Close();
    q.SetSQL(QStringLiteral("select vf.*, fp.descricao as Forma, u.nome as NOME_USUARIO from VENDAS_FPG vf "
                            "left join forma_pagamento fp on fp.codigo = vf.id_forma "
                            "left join usuarios u on u.codigo = vf.fk_usuario "
                            "where vf.VENDAS_MASTER = :CODIGO order by fp.descricao"));
    VinculaParametros(q, {{"CODIGO", venda}});
}

void TListaVendas::PreparaPagamentosValor(data::TQuery& q, int venda) const {
    q.Close();
    q.SetSQL(QStringLiteral("select vf.*, fp.descricao as virtual_forma from VENDAS_FPG vf "
                            "left join forma_pagamento fp on fp.codigo = vf.id_forma "
                            "where vf.VENDAS_MASTER = :CODIGO and vf.valor > 0 order by vf.codigo"));
    VinculaParametros(q, {{"CODIGO", venda}});
}

// Gives no row when the sale does not exist or has no customer, since the subquery is then null
// and equals no code.
void TListaVendas::PreparaCliente(data::TQuery& q, int venda) const {
    q.Close();
    q.SetSQL(QStringLiteral(
        "select codigo, cnpj, ie, razao, fantasia, endereco, numero, bairro, cep, uf, municipio, "
        "complemento, fone1, celular1 from PESSOA where codigo = (select id_cliente from "
        "VENDAS_MASTER where codigo = :CODIGO)"));
    VinculaParametros(q, {{"CODIGO", venda}});
}

// A code outside the table gives an empty text.
QString TListaVendas::SituacaoVisivel(const QString& s) {
    static const QHash<QString, QString> t{
        {"A", "ABERTO"}, {"G", "GRAVADO"}, {"F", "FECHADO"}, {"C", "CANCELADO"}, {"X", "EM ABERTO"}};
    return t.value(s);
}

QString TListaVendas::TipoVisivel(const QString& t) {
    return t == QLatin1String("P")   ? QStringLiteral("PEDIDO")
           : t == QLatin1String("V") ? QStringLiteral("VENDA")
                                     : QString();
}

// Gives an empty map for a number that does not exist, which callers test with isEmpty. Nothing is
// cached, so each call is a new read.
QVariantMap TListaVendas::Venda(int venda) const {
    return data::ExecRow(sessao_.Banco(), "SELECT * FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}});
}

QVariantMap TListaVendas::Terminal() const {
    return data::ExecRow(sessao_.Banco(), "SELECT * FROM VENDAS_TERMINAIS WHERE NOME = :N",
                         {{"N", sessao_.Terminal}});
}

QVariantMap TListaVendas::Parametros() const {
    return data::ExecRow(sessao_.Banco(), "SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                         {{"E", sessao_.Empresa}});
}

// The sum over no receivables is null and reads as 0, so a sale without instalments answers false.
bool TListaVendas::TemParcelaRecebida(int venda) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT SUM(VRECEBIDO) FROM CRECEBER WHERE FK_VENDA=:VENDA",
                            {{"VENDA", venda}})
               .toDouble() > 0;
}

// Adds up the quantities of all returns of the sale, so a partial return is enough to answer true.
bool TListaVendas::TemDevolucao(int venda) const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT SUM(dcd.QTD) FROM DEVOLUCAO_DETALHE dcd JOIN DEVOLUCAO_MASTER dcm ON dcm.codigo = "
               "dcd.FK_DEVOLUCAO WHERE dcm.FK_VENDA = :VENDA",
               {{"VENDA", venda}})
               .toDouble() > 0;
}

// Returns quietly when the sale may be cancelled and throws at the first reason against it.
// CancelaVenda calls it again, so a screen may use it early just to refuse before asking the user.
void TListaVendas::ConfereCancelamento(int venda) const {
    const QVariantMap v = Venda(venda);
    if (v.isEmpty()) throw EVendaLista(QStringLiteral("Venda não encontrada!"));
    if (v.value("SITUACAO").toString() == QLatin1String("C"))
        throw EVendaLista(QStringLiteral("Pedido de Venda já está CANCELADO!"));
    if (TemParcelaRecebida(venda))
        throw EVendaLista(
            QStringLiteral("Venda não pode ser cancelada!\r\nExistem parcelas recebidas desta venda!"));
    if (TemDevolucao(venda))
        throw EVendaLista(
            QStringLiteral("Venda não pode ser cancelada!\r\nExiste Devolução para esta venda!"));
}

// Only tells the screen whether to ask for a supervisor; the rule itself is enforced by the right
// checked in CancelaVenda.
bool TListaVendas::PedeSupervisor(int venda) const {
    return Venda(venda).value("SITUACAO").toString() == QLatin1String("F") &&
           !core::TServicoDireitos(sessao_).Supervisor();
}

void TListaVendas::CancelaVenda(int venda, const std::optional<core::TLiberacaoSupervisor>& liberacao) {
    data::TConnection& banco = sessao_.Banco();
    // Checked before the transaction opens, and only for a finished sale. With a release, the
    // right is tested on the session made from it; the steps below still run under the session's
    // own user.
    if (Venda(venda).value("SITUACAO").toString() == QLatin1String("F"))
        core::ExigeDireito(liberacao ? core::SessaoLiberada(sessao_, *liberacao) : sessao_,
                           QStringLiteral("Venda.CancelaFinalizada"));
    data::TTransactionGuard guarda(banco);
    // Repeated inside the transaction because an instalment may have been received, or the sale
    // cancelled elsewhere, while the user was answering the questions.
    ConfereCancelamento(venda);
    // Stock goes back only from a sale that took it: one whose flag says it gave it back already
    // ("N") keeps the products as they are, so a second reversal never counts twice.
    const bool tomouEstoque = Venda(venda).value("ESTOQUE_BAIXADO").toString() != QLatin1String("N");
    pos::TServicoFinalizaVenda::MarcaVendaCancelada(banco, venda);
    finance::TServicoTitulos(sessao_).EstornaVenda(venda);
    const auto itens =
        data::ExecRows(banco,
                       "SELECT ID_PRODUTO, QTD, FK_GRADE, ID_SERIAL, OS FROM VENDAS_DETALHE WHERE "
                       "FKVENDA = :V ORDER BY ITEM, CODIGO",
                       {{"V", venda}});
    // The return is the stock's own movement, with no journal row: the recount leaves the
    // cancelled sale out, so a row here would count the quantity back twice.
    registers::TServicoEstoque estoque(sessao_);
    // An ordinary item of quantity 3 with a grid puts 3 back in the product, 3 in that grid and 3
    // through the product's composition. An item without a grid skips the middle step.
    for (const QVariantMap& it : itens) {
        const int produto = it.value("ID_PRODUTO").toInt();
        const double qtd = it.value("QTD").toDouble();
        // Stands before the skip below, so a serial number is freed even when the item gives no
        // stock back.
        if (const int serial = it.value("ID_SERIAL").toInt(); serial > 0)
            registers::EstornaSerial(sessao_, serial);
        // service-order lines never took stock at the till
        if (!tomouEstoque || it.value("OS").toString() == QLatin1String("S") || qtd <= 0) continue;
        estoque.AtualizaEstoque(produto, qtd, 0, QStringLiteral("E"), QStringLiteral("R"));
        if (const int grade = it.value("FK_GRADE").toInt(); grade > 0)
            estoque.AtualizaGrade(produto, grade, qtd, QStringLiteral("E"), 0);
        estoque.AtualizaComposicao(produto, qtd, 0, QStringLiteral("E"), QStringLiteral("R"));
    }
    // An exception in any step above leaves this line unreached, so the sale is not left cancelled
    // with only part of its stock or finance undone.
    guarda.Commit();
}

// If the sale has several rows, the one with the lowest CODIGO is used, and everything here that
// asks for the sale's NFC-e gets that same row.
QVariantMap TListaVendas::NFCeDaVenda(int venda) const {
    return data::ExecRow(sessao_.Banco(),
                         "SELECT FIRST 1 * FROM NFCE_MASTER WHERE FK_VENDA = :V ORDER BY CODIGO",
                         {{"V", venda}});
}

// FK_NFE holds the note's number, not its CODIGO, so the company is needed to tell equal numbers
// apart. Of several matches the highest CODIGO wins.
QVariantMap TListaVendas::NFeDaVenda(int venda) const {
    const QVariantMap v = Venda(venda);
    const int numero = v.value("FK_NFE").toInt();
    // A sale without a note has null or 0 here and gets an empty map without a second query.
    if (numero <= 0) return {};
    return data::ExecRow(
        sessao_.Banco(),
        "SELECT FIRST 1 * FROM NFE_MASTER WHERE NUMERO = :N AND FKEMPRESA = :E ORDER BY CODIGO DESC",
        {{"N", numero}, {"E", v.value("FKEMPRESA")}});
}

// The first address that is not blank wins. The note's and the customer's are put in lower case;
// the last one used and the caller's fallback come back as they are.
QString TListaVendas::DestinatarioEmail(int venda, const QVariantMap& nota, const QString& senao) const {
    const QString daNota = nota.value("EMAIL").toString().trimmed();
    if (!daNota.isEmpty()) return daNota.toLower();
    const QString doCliente =
        data::ExecScalar(sessao_.Banco(),
                         "SELECT P.EMAIL1 FROM VENDAS_MASTER V JOIN PESSOA P ON P.CODIGO = V.ID_CLIENTE "
                         "WHERE V.CODIGO = :V",
                         {{"V", venda}})
            .toString()
            .trimmed();
    if (!doCliente.isEmpty()) return doCliente.toLower();
    const QString ultimo = core::TServicoConfiguracoes(sessao_).UltimoEmail();
    return ultimo.isEmpty() ? senao : ultimo;
}

QString TListaVendas::PerguntaNFCe(const QVariantMap& n) {
    return QStringLiteral("Existe uma NFCe.\r\nNúmero: ") + n.value("NUMERO").toString() +
           QStringLiteral("  Série: ") + n.value("SERIE").toString() + QStringLiteral("\r\nChave: ") +
           n.value("CHAVE").toString() + QStringLiteral("\r\nDeseja Cancelar essa NFCe?");
}

QString TListaVendas::PerguntaNFe(const QVariantMap& n) {
    return QStringLiteral("Existe uma NFe.\r\nNúmero: ") + n.value("NUMERO").toString() +
           QStringLiteral("  Série: ") + n.value("SERIE").toString() + QStringLiteral("\r\nChave: ") +
           n.value("CHAVE").toString() + QStringLiteral("\r\nDeseja Cancelar essa NFe?");
}

QString TListaVendas::JustificativaNFCe(const QString& digitada) {
    // The length is measured without outer spaces: "Erro no valor" has 13 characters and gives the
    // default. A text that is long enough is returned untrimmed.
    return digitada.trimmed().size() < 15 ? QString::fromUtf8(kJustificativaPadrao) : digitada;
}

// Has three outcomes: the return value Cancelado, NaoRealizado when the query got an answer other
// than 101, and an exception for the rest. The caller has to handle the return value as well as
// the exception.
TCancelamentoFiscal TListaVendas::CancelaNFCe(fiscal::nfe::TVizeNFe& comp, int venda,
                                              const QString& justificativa, QString* resposta) {
    const QVariantMap n = NFCeDaVenda(venda);
    if (n.isEmpty()) throw EVendaLista(QStringLiteral("NFC-e não localizada!"));
    // The catch block judges the failure by this object's cStat, so an answer left by an earlier
    // use of the component must not survive into this attempt.
    comp.WebServices().Consulta().Clear();
    try {
        nfce::TServicoCancelamentoNFCe(sessao_, comp)
            .Cancela(n.value("CODIGO").toInt(), JustificativaNFCe(justificativa));
    } catch (const Exception& e) {
        const int cStat = comp.WebServices().Consulta().cStat();
        QString texto = e.Message();
        // 7 is the length of the prefix "Erro:\r\n": five characters and the line break's two.
        if (texto.startsWith(QLatin1String("Erro:\r\n"))) texto = texto.mid(7);
        // 0 means the query brought no answer, so the failure lies elsewhere; with 101 the query
        // reports the note as cancelled and yet a step failed. Both go on to the throw. Any other
        // code, such as 100, becomes NaoRealizado.
        if (cStat != 0 && cStat != 101) {
            if (resposta) *resposta = texto;
            return TCancelamentoFiscal::NaoRealizado;
        }
        throw EVendaLista(texto);
    }
    return TCancelamentoFiscal::Cancelado;
}

void TListaVendas::ConfereNota() const {
    core::ExigeDireito(sessao_, QStringLiteral("Venda.GeraNFe"));
}

void TListaVendas::ConfereEmail() const {
    core::ExigeDireito(sessao_, QStringLiteral("Venda.Lista"));
}

// The order of steps matters: the header is stored first, the reference and items hang on its
// CODIGO, and the receivables are linked before they are summed. It is all one transaction, so a
// failure midway commits no half-made note.
int TListaVendas::GeraNFeDaVenda(int venda) {
    ConfereNota();
    const QVariantMap v = Venda(venda);
    if (v.isEmpty()) throw EVendaLista(QStringLiteral("Venda não encontrada!"));
    // Without an NFC-e the empty map gives an empty key, and this one value then decides both the
    // reference and the CFOP below.
    const QString chave = NFCeDaVenda(venda).value("CHAVE").toString().trimmed();
    nfe::TServicoNFe servico(sessao_);
    nfe::TDadosOrigem origem;
    origem.Cliente = v.value("ID_CLIENTE").toInt();
    origem.Venda = venda;
    origem.ChaveNFCe = chave;
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    registers::TServicoPessoa(sessao_).CompletaUF(
        origem.Cliente,
        data::ExecScalar(banco, "SELECT UF FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toString());
    nfe::TLinhaNFe nota = servico.NovaNota(nfe::TOrigemNFe::PedidoVenda, origem);
    // Fills the name from the customer's record only when the new note came without one.
    if (nota.S("NOME").trimmed().isEmpty())
        nota.Set("NOME", data::ExecScalar(banco, "SELECT RAZAO FROM PESSOA WHERE CODIGO = :C",
                                          {{"C", origem.Cliente}}));
    servico.GravaCabecalho(nota);
    const int codigo = nota.I("CODIGO");
    // Needs the CODIGO of the header just stored, to which the reference belongs.
    if (!chave.isEmpty()) servico.InsereReferencia(codigo, chave);
    nfe::TServicoImportaNFe(sessao_, servico)
        .ImportaVendaLista(nota, venda, chave.isEmpty() ? QString() : QStringLiteral("5929"));
    finance::TServicoTitulos(sessao_).VinculaNFe(venda, codigo);
    // Finds the receivables by the note's code, which the link made just above has set; summed
    // earlier, they would be missed.
    const double receber =
        data::ExecScalar(banco, "SELECT SUM(VALOR) FROM CRECEBER WHERE FK_NFE = :N", {{"N", codigo}})
            .toDouble();
    if (receber > 0) {
        // The note is opened again so that TOTAL is the stored value after the items came in, not
        // the one held since before the import. With a total of 100 and receivables of 60,
        // DINHEIRO becomes 40. Without receivables the field is not touched here.
        nota = servico.AbreNota(codigo);
        nota.Set("DINHEIRO", nota.N("TOTAL") - receber);
        servico.GravaCabecalho(nota);
    }
    guarda.Commit();
    return codigo;
}

void TListaVendas::ReabreNFe(int nfe) {
    nfe::TServicoNFe servico(sessao_);
    nfe::TLinhaNFe nota = servico.AbreNota(nfe);
    const QVariant serie = Parametros().value("SERIE_NFE");
    // A null or blank series in the settings leaves the note with the one it already has.
    if (!serie.isNull() && !serie.toString().trimmed().isEmpty())
        nota.Set("SERIE", serie.toString().trimmed());
    nota.Set("IMPORTOU", QStringLiteral("S"));
    servico.GravaCabecalho(nota);
}

void TListaVendas::VinculaNFe(int venda, int nfe) {
    // The parameter is the note's CODIGO, while the sale keeps its NUMERO, so it is translated
    // first.
    const int numero =
        data::ExecScalar(sessao_.Banco(), "SELECT NUMERO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", nfe}})
            .toInt();
    pos::TServicoNFeVenda(sessao_, 0).VinculaNFe(venda, numero);
}

// Compares with the settings of the sale's own company, not the session's. A sale without a
// customer never matches, as null equals nothing.
bool TListaVendas::ClientePadrao(int venda) const {
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT COUNT(*) FROM VENDAS_MASTER V JOIN VENDAS_PARAMETROS P ON P.EMPRESA = V.FKEMPRESA "
               "WHERE V.CODIGO = :V AND P.CLIENTE_PADRAO = V.ID_CLIENTE",
               {{"V", venda}})
               .toInt() > 0;
}

void TListaVendas::ConfereContasReceber(int venda) const {
    core::ExigeDireito(sessao_, QStringLiteral("Venda.Lista"));
    core::ExigeDireito(sessao_, QStringLiteral("Venda.GeraReceber"));
    // credit store, boleto and account card are promises, not money: only the rest pays
    const qint64 pago = br::Centavos(
        data::ExecScalar(sessao_.Banco(),
                         "SELECT COALESCE(SUM(VALOR - COALESCE(TROCO, 0)), 0) FROM VENDAS_FPG WHERE "
                         "VENDAS_MASTER = :V AND VALOR > 0 AND COALESCE(TIPO, '') NOT IN ('F', 'B', 'N')",
                         {{"V", venda}})
            .toDouble());
    const qint64 total = br::Centavos(
        data::ExecScalar(sessao_.Banco(), "SELECT COALESCE(TOTAL, 0) FROM VENDAS_MASTER WHERE CODIGO = :V",
                         {{"V", venda}})
            .toDouble());
    // For a total of 100.00, cash of 60.00 with 10.00 change plus 50.00 of type F counts as 5000
    // of 10000 cents and passes; 110.00 in cash with 10.00 change reaches 10000 and is refused. A
    // sale with a total of zero is not refused here.
    if (total > 0 && pago >= total)
        throw EVendaLista(
            QStringLiteral("Venda já paga (R$ %1 de R$ %2): não pode gerar contas a receber.")
                .arg(br::FormataReais(double(pago) / 100.0), br::FormataReais(double(total) / 100.0)));
}

// The lowest payment code with a positive value counts as the first, the same order
// PreparaPagamentosValor uses.
int TListaVendas::FormaPrimeiroPagamento(int venda) const {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 ID_FORMA FROM VENDAS_FPG WHERE VENDAS_MASTER = :V AND VALOR > 0 "
                            "ORDER BY CODIGO",
                            {{"V", venda}})
        .toInt();
}

QString TListaVendas::TextoFPG(int venda) const {
    return QStringLiteral(" TOTAL:") + valor(Venda(venda).value("TOTAL").toDouble(), true);
}

// The instalments are gathered first but come last in the text. Each piece brings its own leading
// space, and a sale with neither payments nor receivables gives an empty text.
QString TListaVendas::TextoFFPG(int venda) const {
    data::TConnection& banco = sessao_.Banco();
    QString parcelas;
    for (const QVariantMap& r : data::ExecRows(
             banco,
             "SELECT DTVENCIMENTO, VALOR FROM CRECEBER WHERE FK_VENDA = :V ORDER BY DTVENCIMENTO, CODIGO",
             {{"V", venda}}))
        parcelas += QStringLiteral(" ") +
                    r.value("DTVENCIMENTO").toDate().toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral(" ") + valor(r.value("VALOR").toDouble(), false);
    // The label is added only when there is at least one instalment, so a sale paid in full shows
    // no empty " Parc:".
    if (!parcelas.trimmed().isEmpty()) parcelas = QStringLiteral(" Parc:") + parcelas;
    QString pagamentos;
    for (const QVariantMap& r :
         data::ExecRows(banco,
                        "SELECT fp.DESCRICAO, vf.VALOR FROM VENDAS_FPG vf LEFT JOIN "
                        "FORMA_PAGAMENTO fp ON fp.CODIGO = vf.ID_FORMA WHERE vf.VENDAS_MASTER "
                        "= :V AND vf.VALOR > 0 ORDER BY vf.CODIGO",
                        {{"V", venda}}))
        pagamentos += QStringLiteral(" ") + r.value("DESCRICAO").toString() + QStringLiteral(":") +
                      valor(r.value("VALOR").toDouble(), true) + QStringLiteral(" ");
    return pagamentos + parcelas;
}

void TListaVendas::EnviaWhatsPedido(int venda, const QString& pdf, const QString& numero) const {
    // The number is checked before anything else, so a refused one queues nothing.
    TListaOrdens::ConfereCelular(numero);
    // The company is joined by the session's code and not through the sale, so its name is the one
    // the user is signed in to. A sale without a customer still gives the row, with CLIENTE null.
    const QVariantMap v = data::ExecRow(sessao_.Banco(),
                                        "SELECT P.RAZAO AS CLIENTE, E.RAZAO FROM VENDAS_MASTER V LEFT JOIN "
                                        "PESSOA P ON P.CODIGO = V.ID_CLIENTE "
                                        "LEFT JOIN EMPRESA E ON E.CODIGO = :E WHERE V.CODIGO = :V",
                                        {{"E", sessao_.Empresa}, {"V", venda}});
    EnfileiraZap(sessao_,
                 {pdf, numero, QStringLiteral("Conforme solicitado, segue Pedido:") + QString::number(venda),
                  QString(), v.value("CLIENTE").toString(), v.value("RAZAO").toString(),
                  QStringLiteral("PEDIDO")});
}

void TListaVendas::EnviaWhatsNFCe(int venda, const QString& pdf, const QString& numero) const {
    // Counts the characters as given, punctuation included, and sets no upper limit, unlike the
    // order's check.
    if (numero.size() < 10) throw EVendaLista(QStringLiteral("Numero de Celular Inválido!"));
    const QVariantMap v = data::ExecRow(sessao_.Banco(),
                                        "SELECT P.RAZAO AS CLIENTE, E.RAZAO FROM VENDAS_MASTER V LEFT JOIN "
                                        "PESSOA P ON P.CODIGO = V.ID_CLIENTE "
                                        "LEFT JOIN EMPRESA E ON E.CODIGO = :E WHERE V.CODIGO = :V",
                                        {{"E", sessao_.Empresa}, {"V", venda}});
    EnfileiraZap(sessao_, {pdf, numero,
                           QStringLiteral("Conforme solicitado, segue DANFE da NFCe Número: ") +
                               NFCeDaVenda(venda).value("NUMERO").toString(),
                           QString(), v.value("CLIENTE").toString(), v.value("RAZAO").toString(),
                           QStringLiteral("NFC-e")});
}

QString TListaVendas::WhatsCliente(int venda) const {
    // Static, so the pattern is built once. It removes spaces, brackets, commas, hyphens, dots and
    // slashes: "(00) 90000-0000" becomes "00900000000". A customer without a number gives an empty
    // text.
    static const QRegularExpression pontuacao(QStringLiteral("[ (),\\-./]"));
    return data::ExecScalar(
               sessao_.Banco(),
               "SELECT P.WHATSAPP FROM VENDAS_MASTER V JOIN PESSOA P ON P.CODIGO = V.ID_CLIENTE WHERE "
               "V.CODIGO = :V",
               {{"V", venda}})
        .toString()
        .remove(pontuacao)
        .trimmed();
}

} // namespace qelt::orders
