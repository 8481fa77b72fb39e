/*
 * Serves the order screens for delivery and tables: finds customers by phone, reads the customer,
 * items and courier of a sale, and assembles the data for printed tickets. TicketDelivery is built
 * on TicketMesa, ClienteVenda and Entregador, so a change in one of those reaches the delivery
 * ticket too. Reads return default-filled structs or empty text when there is no row, while the
 * three writes each run under their own transaction guard. Session values choose the company and
 * the terminal whose settings apply.
 */
#include "pos/mesas/ServicoDelivery.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

QSqlQuery consultaDelivery(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecQuery(banco, sql, params);
}

QString textoDelivery(const QSqlQuery& q, int i) {
    return q.value(i).toString();
}

} // namespace

TServicoDelivery::TServicoDelivery(core::TSessao sessao) : sessao_(std::move(sessao)) {}

namespace {

// The phone columns a person may hold a number in, searched in this order.
const char* const kColunasFone[] = {"CELULAR1", "CELULAR2", "FONE1", "FONE2"};

// A stored number as digits: the register keeps it as typed ("(11) 99999-0000").
QString DigitosSql(const QString& coluna) {
    // COALESCE turns a null phone into empty text, so each condition compares real text.
    QString e = "COALESCE(" + coluna + ", '')";
    // Each pass wraps the previous expression in one more REPLACE, seven deep in the end, so "(11)
    // 99999-0000" is compared as 11999990000.
    for (const char* c : {" ", "(", ")", "-", ".", "/", "+"})
        e = QStringLiteral("REPLACE(%1, '%2', '')").arg(e, QLatin1String(c));
    return e;
}

// Applied to both the typed number and the stored ones, so punctuation on either side does not
// prevent a match.
QString SoDigitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c.isDigit()) r += c;
    return r;
}

} // namespace

// Matches the digits anywhere in any of the four phone columns, so the last four digits are enough
// to find someone. A person appears once even if several columns match.
QList<TClienteFone> TServicoDelivery::PesquisaFone(const QString& digitos) const {
    const QString fone = SoDigitos(digitos);
    QList<TClienteFone> r;
    // Without this return, input with no digits would make the pattern "%%" and list every person
    // in the register.
    if (fone.isEmpty()) return r;
    QStringList condicoes;
    // Column names are joined into the SQL from the fixed list above; the typed number travels
    // only as the :fone parameter, shared by all the conditions.
    for (const char* c : kColunasFone)
        condicoes << DigitosSql(QLatin1String(c)) + " LIKE :fone";
    QSqlQuery q = consultaDelivery(sessao_.Banco(),
                                   "SELECT codigo, fantasia, endereco, numero, bairro, municipio, uf, cep, "
                                   "complemento, celular1, celular2, fone1, fone2 FROM pessoa where (" +
                                       condicoes.join(" OR ") + ") order by fantasia",
                                   {{"fone", "%" + fone + "%"}});
    // Columns 9 to 12 are the phones in the order of kColunasFone, and the first that matches is
    // shown. Searching 9999 with CELULAR1 "1111-2222" and FONE1 "3333-9999" gives "3333-9999". The
    // SELECT and the list must keep the same order.
    while (data::ProximaLinha(q)) {
        TClienteFone c;
        c.Codigo = q.value(0).toInt();
        c.Fantasia = textoDelivery(q, 1);
        c.Endereco = textoDelivery(q, 2);
        c.Numero = textoDelivery(q, 3);
        c.Bairro = textoDelivery(q, 4);
        c.Municipio = textoDelivery(q, 5);
        c.Uf = textoDelivery(q, 6);
        c.Cep = textoDelivery(q, 7);
        c.Complemento = textoDelivery(q, 8);
        // the number that matched, as stored
        for (int i = 9; i <= 12 && c.Celular.isEmpty(); ++i)
            if (SoDigitos(textoDelivery(q, i)).contains(fone)) c.Celular = textoDelivery(q, i);
        r << c;
    }
    return r;
}

// When a customer has several open sales, the lowest CODIGO wins. With none, the result keeps its
// default values.
TPedidoCliente TServicoDelivery::PedidoAberto(int cliente) const {
    QSqlQuery q = consultaDelivery(sessao_.Banco(),
                                   "select CODIGO, TELA from vendas_master where ID_CLIENTE=:CODIGO and "
                                   "situacao='X' order by CODIGO",
                                   {{"CODIGO", cliente}});
    TPedidoCliente p;
    if (data::ProximaLinha(q)) {
        p.Venda = q.value(0).toInt();
        p.Tela = textoDelivery(q, 1);
    }
    return p;
}

TClienteVenda TServicoDelivery::ClienteVenda(int venda) const {
    QSqlQuery q = consultaDelivery(
        sessao_.Banco(),
        "SELECT vm.ID_CLIENTE, p.RAZAO, p.CELULAR1, p.ENDERECO, p.NUMERO, p.BAIRRO, p.COMPLEMENTO, "
        "(SELECT FIRST 1 CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = vm.FKEMPRESA) FROM "
        "VENDAS_MASTER vm LEFT JOIN PESSOA p ON p.CODIGO = vm.ID_CLIENTE WHERE vm.CODIGO = :V",
        {{"V", venda}});
    TClienteVenda c;
    if (!data::ProximaLinha(q)) return c;
    c.Codigo = q.value(0).toInt();
    // True when the sale has no customer or has the company's default one. If CLIENTE_PADRAO is 1,
    // a sale for customer 1 gives true and one for customer 25 gives false.
    c.Padrao = q.value(0).isNull() || c.Codigo == q.value(7).toInt();
    c.Razao = textoDelivery(q, 1);
    c.Celular = textoDelivery(q, 2);
    c.Endereco = textoDelivery(q, 3);
    c.Numero = textoDelivery(q, 4);
    c.Bairro = textoDelivery(q, 5);
    c.Complemento = textoDelivery(q, 6);
    return c;
}

QList<TItemTicket> TServicoDelivery::ItensTicket(int venda) const {
    // The left join keeps items whose product row is gone, with an empty description. CODIGO
    // breaks ties between equal ITEM values, so the printed order is stable.
    QSqlQuery q =
        consultaDelivery(sessao_.Banco(),
                         "SELECT vd.ID_PRODUTO, p.DESCRICAO, vd.OBSERVACAO, p.TIPO_ALIMENTO, vd.QTD, "
                         "vd.PRECO, vd.VALOR_ITEM, vd.CODIGO FROM VENDAS_DETALHE vd LEFT JOIN PRODUTO p ON "
                         "p.CODIGO = vd.ID_PRODUTO WHERE vd.FKVENDA = :V ORDER BY vd.ITEM, vd.CODIGO",
                         {{"V", venda}});
    QList<TItemTicket> r;
    while (data::ProximaLinha(q)) {
        TItemTicket i;
        i.Codigo = textoDelivery(q, 0);
        i.Descricao = textoDelivery(q, 1);
        i.Observacao = textoDelivery(q, 2);
        // Trimmed so that a blank-padded value compares equal to the bare one.
        i.TipoAlimento = textoDelivery(q, 3).trimmed();
        i.Qtd = q.value(4).toDouble();
        i.Preco = q.value(5).toDouble();
        i.ValorItem = q.value(6).toDouble();
        i.Item = q.value(7).toInt();
        r << i;
    }
    return r;
}

// Gathers the ticket from separate queries: the company name by the session's company, the column
// count by its terminal, and the rest by the sale.
TTicketMesa TServicoDelivery::TicketMesa(int venda) const {
    data::TConnection& banco = sessao_.Banco();
    TTicketMesa t;
    t.Fantasia =
        data::ExecScalar(banco, "SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toString();
    // COLUNAS is read as text and then converted, so a terminal with no row, or text that is not a
    // number, gives 0. Whoever prints must be ready for that 0.
    t.Colunas = data::ExecScalar(banco, "SELECT COLUNAS FROM VENDAS_TERMINAIS WHERE NOME = :N",
                                 {{"N", sessao_.Terminal}})
                    .toString()
                    .trimmed()
                    .toInt();
    t.Pedido = venda;
    t.Mesa = data::ExecScalar(banco, "SELECT FK_MESA FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}});
    t.Itens = ItensTicket(venda);
    return t;
}

// Takes the company name, columns and items from TicketMesa so both tickets agree on them, then
// adds the date, notes, customer and courier.
TTicketDelivery TServicoDelivery::TicketDelivery(int venda) const {
    const TTicketMesa m = TicketMesa(venda);
    TTicketDelivery t;
    t.Fantasia = m.Fantasia;
    t.Colunas = m.Colunas;
    t.Pedido = venda;
    t.Itens = m.Itens;
    QSqlQuery q = consultaDelivery(sessao_.Banco(),
                                   "SELECT DATA_EMISSAO, OBSERVACOES FROM VENDAS_MASTER WHERE CODIGO = :V",
                                   {{"V", venda}});
    if (data::ProximaLinha(q)) {
        t.Emissao = q.value(0).toDate();
        t.Observacoes = textoDelivery(q, 1);
    }
    // Padrao is not looked at here, so the default customer's name and address go on the ticket
    // like anyone else's.
    const TClienteVenda c = ClienteVenda(venda);
    t.Cliente = c.Razao;
    t.Endereco = c.Endereco;
    t.Numero = c.Numero;
    t.Complemento = c.Complemento;
    t.Bairro = c.Bairro;
    t.Celular = c.Celular;
    // A sale without a courier leaves this name empty.
    t.Entregador = Entregador(venda).Nome;
    return t;
}

// The path is set per terminal, found by the session's terminal name; a terminal with no row gives
// an empty string. CaminhoCozinha works the same way on its own column.
QString TServicoDelivery::CaminhoBar() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT CAMINHO_BAR FROM VENDAS_TERMINAIS WHERE NOME = :N",
                            {{"N", sessao_.Terminal}})
        .toString();
}

QString TServicoDelivery::CaminhoCozinha() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT CAMINHO_COZINHA FROM VENDAS_TERMINAIS WHERE NOME = :N",
                            {{"N", sessao_.Terminal}})
        .toString();
}

QString TServicoDelivery::Observacoes(int venda) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT OBSERVACOES FROM VENDAS_MASTER WHERE CODIGO = :V",
                            {{"V", venda}})
        .toString();
}

// Keeps at most 580 characters, so a text of 600 is stored as its first 580. The new text replaces
// the old one entirely.
void TServicoDelivery::GravaObservacoes(int venda, const QString& texto) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco, "UPDATE VENDAS_MASTER SET OBSERVACOES = :O WHERE CODIGO = :V",
                        {{"O", texto.left(580)}, {"V", venda}});
    guarda.Commit();
}

// Without a courier the code is 0 and the name empty, and GravaEntregador takes that same 0 as
// "none", so a value read here can be written back unchanged.
TEntregadorVenda TServicoDelivery::Entregador(int venda) const {
    QSqlQuery q =
        consultaDelivery(sessao_.Banco(),
                         "SELECT v.FK_ENTREGADOR, e.NOME FROM VENDAS_MASTER v LEFT JOIN ENTREGADOR e "
                         "ON e.CODIGO = v.FK_ENTREGADOR WHERE v.CODIGO = :V",
                         {{"V", venda}});
    TEntregadorVenda r;
    if (data::ProximaLinha(q)) {
        r.Codigo = q.value(0).toInt();
        r.Nome = textoDelivery(q, 1);
    }
    return r;
}

void TServicoDelivery::GravaEntregador(int venda, int entregador) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // Zero or a negative code becomes a null of integer type, which clears the courier instead of
    // storing a code 0.
    data::ExecStatement(
        banco, "UPDATE VENDAS_MASTER SET FK_ENTREGADOR = :E WHERE CODIGO = :V",
        {{"E", entregador > 0 ? QVariant(entregador) : QVariant(QMetaType::fromType<int>())}, {"V", venda}});
    guarda.Commit();
}

// Returns whether the sale took the customer. The conditions sit in the UPDATE itself, so nothing
// can change between checking and writing. With 1 as the default customer, setting 25 succeeds; a
// later call with 30 writes no row and gives false, because the sale now belongs to 25. The name
// is copied along with the code, cut to 100 characters.
bool TServicoDelivery::DefineCliente(int venda, int cliente) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // only an open sale still of the walk-in customer: another's order is never taken over
    const int escritas = data::ExecStatement(
        banco,
        "UPDATE VENDAS_MASTER vm SET vm.ID_CLIENTE = :C, vm.NOME = (SELECT LEFT(p.RAZAO, 100) FROM PESSOA p "
        "WHERE p.CODIGO = :C2) WHERE vm.CODIGO = :V AND vm.SITUACAO = 'X' AND (vm.ID_CLIENTE IS NULL OR "
        "vm.ID_CLIENTE = (SELECT FIRST 1 CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = "
        "vm.FKEMPRESA))",
        {{"C", cliente}, {"C2", cliente}, {"V", venda}});
    // The commit also runs when no row matched; only the row count tells the caller that the sale
    // was refused.
    guarda.Commit();
    return escritas > 0;
}

} // namespace qelt::pos
