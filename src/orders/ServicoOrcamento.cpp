/*
 * Keeps quotes and their items in ORCAMENTO and ORCAMENTO_ITEM, and answers the customer, product
 * and price lookups needed to fill them. A quote or item travels as a map keyed by column name: it
 * is built in memory, completed by the pricing and customer helpers, checked, and then written
 * inside a transaction guard. Saving, inserting or deleting a single item also recomputes the
 * quote's totals in the same transaction, so the quote row follows the sums of its items. A
 * discount typed on the whole quote goes the other way: it is saved on the quote first and then
 * spread over the items. Refusals are raised as EOrcamento with the message for the user.
 */
#include "orders/ServicoOrcamento.h"

#include "core/BuscaPorParte.h"
#include "core/BuscaTrigramas.h"
#include "orders/BuscaClientes.h"
#include "orders/TabelasOS.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <cmath>

namespace qelt::orders {

namespace {

// Key that marks a row map as not yet stored. Novo sets it, EhNovo reads it and Grava removes it
// after the commit, so it decides between insert and update.
const QString kNovo = QStringLiteral("VIRTUAL_NOVO");
const QString kOrc = QStringLiteral("ORCAMENTO"), kItem = QStringLiteral("ORCAMENTO_ITEM");

// A missing key, a null or a text that is not a number reads as 0, so callers need no separate
// test for absent columns.
double numOrc(const TLinhaOrc& l, const char* c) {
    return l.value(QLatin1String(c)).toDouble();
}
int intOrc(const TLinhaOrc& l, const char* c) {
    return l.value(QLatin1String(c)).toInt();
}
// Compares amounts and percentages with a tolerance far below one cent, so binary residue such as
// 0.1 + 0.2 against 0.3 does not count as a change.
bool difere(double a, double b) {
    return std::fabs(a - b) > 0.000001;
}

// The left joins keep items that have no product or no grade. TOTAL is stored before the discount,
// so the net value is derived here: 37.50 with a discount of 2.50 shows 35.00, and a null discount
// counts as 0.
const char* const kSqlItens =
    "SELECT I.*, P.DESCRICAO AS VIRTUAL_PRODUTO, P.UNIDADE AS VIRTUAL_UNIDADE, P.LOCALIZACAO AS "
    "VIRTUAL_LOCAL, "
    "G.DESCRICAO AS VIRTUAL_GRADE, COALESCE(I.TOTAL, 0) - COALESCE(I.DESCONTO, 0) AS VIRTUAL_TOT_C_DESC "
    "FROM ORCAMENTO_ITEM I LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO "
    "LEFT JOIN PRODUTO_GRADE G ON G.CODIGO = I.FK_GRADE WHERE I.FK_ORCAMENTO = :O ORDER BY I.ITEM, I.CODIGO";

const char* const kSqlBuscaAvancada =
    "SELECT p.CODIGO, p.DESCRICAO, p.CODBARRA, p.REFERENCIA, p.APLICACAO, m.DESCRICAO AS MARCA, "
    "g.DESCRICAO AS GRUPO, p.QTD_ATUAL, p.PR_VENDA, p.PR_CARTAO, p.DATA_PRECO, p.QTD_MIN FROM PRODUTO p "
    "LEFT JOIN MARCA m ON p.FK_MARCA = m.CODIGO LEFT JOIN GRUPO g ON p.GRUPO = g.CODIGO /*where*/ "
    "ORDER BY p.DESCRICAO";

} // namespace

TServicoOrcamento::TServicoOrcamento(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// Reads the database on every call, so a changed parameter applies to the next operation. A
// company without a row gives no search by part, a maximum discount of 0 (no limit) and no default
// seller.
TServicoOrcamento::TConfig TServicoOrcamento::Config() const {
    const QVariantMap e = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT E.PESQUISA_POR_PARTE, E.DESCONTO_MAXIMO, (SELECT FIRST 1 V.VENDEDOR_PADRAO FROM "
            "VENDAS_PARAMETROS V WHERE V.EMPRESA = E.CODIGO) AS VENDEDOR FROM EMPRESA E WHERE E.CODIGO = :E"),
        {{"E", sessao_.Empresa}});
    TConfig c;
    c.PesquisaPorParte = e.value("PESQUISA_POR_PARTE").toString() == QLatin1String("S");
    c.DescontoMaximo = e.value("DESCONTO_MAXIMO").toDouble();
    c.VendedorPadrao = e.value("VENDEDOR").toInt();
    return c;
}

// Builds the quote in memory only. The number is a proposal that reserves nothing: another
// terminal may store it first, and Grava then settles on a different one.
TLinhaOrc TServicoOrcamento::Novo() const {
    TLinhaOrc o;
    o["CODIGO"] = ProximoCodigo(sessao_.Banco(), kOrc);
    o[kNovo] = true;
    o["SITUACAO"] = QStringLiteral("A");
    o["DATA"] = sessao_.Hoje();
    o["FKEMPRESA"] = sessao_.Empresa;
    const int vendedor = Config().VendedorPadrao;
    // Without a default seller the column stays null instead of 0, and ConfereGravacao will ask
    // for one.
    o["FKVENDEDOR"] = vendedor > 0 ? QVariant(vendedor) : QVariant();
    for (const char* c : {"SUBTOTAL", "DESCONTO", "PERCENTUAL", "TOTAL"})
        o[QLatin1String(c)] = 0.0;
    return o;
}

bool TServicoOrcamento::Existe(int codigo) const {
    // Zero and negative numbers are answered without a query, which lets GravaImportado pass a row
    // that has no number.
    return codigo > 0 && data::ExecScalar(sessao_.Banco(),
                                          QStringLiteral("SELECT COUNT(*) FROM ORCAMENTO WHERE CODIGO = :C"),
                                          {{"C", codigo}})
                                 .toInt() > 0;
}

TLinhaOrc TServicoOrcamento::Orcamento(int codigo) const {
    TLinhaOrc o = data::ExecRow(sessao_.Banco(), QStringLiteral("SELECT * FROM ORCAMENTO WHERE CODIGO = :C"),
                                {{"C", codigo}});
    if (o.isEmpty()) throw EOrcamento(QStringLiteral("Orçamento não encontrado!"));
    return o;
}

bool TServicoOrcamento::EhNovo(const TLinhaOrc& orc) {
    return orc.value(kNovo).toBool();
}

// TOTAL is derived again from SUBTOTAL and DESCONTO, so whatever total the caller left in the map
// is overwritten. The map is updated in place and ends with the number really stored.
int TServicoOrcamento::Grava(TLinhaOrc& orc) {
    data::TConnection& banco = sessao_.Banco();
    orc["TOTAL"] = br::ArredondaReais(numOrc(orc, "SUBTOTAL") - numOrc(orc, "DESCONTO"));
    data::TTransactionGuard guarda(banco);
    if (EhNovo(orc)) {
        // the number shown since the quote was opened, unless another terminal stored it first
        InsereComCodigo(banco, kOrc, intOrc(orc, "CODIGO"), [&](int c) {
            // Set inside the callback because the number tried may differ from the one proposed;
            // the row must carry the same number it is inserted under.
            orc["CODIGO"] = c;
            InsereOS(banco, kOrc, orc);
        });
    } else {
        // The quote may have been deleted since it was opened; this raises instead of letting an
        // update that matches no row pass for a save.
        if (!Existe(intOrc(orc, "CODIGO"))) throw EOrcamento(QStringLiteral("Orçamento não encontrado!"));
        AtualizaOS(banco, kOrc, intOrc(orc, "CODIGO"), orc);
    }
    guarda.Commit();
    // Removed only after the commit: if the insert fails, the quote still counts as new and can be
    // saved again as an insert.
    orc.remove(kNovo);
    return intOrc(orc, "CODIGO");
}

// Only the customer's name is required, not FK_CLIENTE, so a quote for someone who is not
// registered passes. A name made of spaces counts as empty.
void TServicoOrcamento::ConfereGravacao(const TLinhaOrc& orc) {
    if (intOrc(orc, "FKVENDEDOR") <= 0) throw EOrcamento(QStringLiteral("Informe o Vendedor!"));
    if (orc.value("CLIENTE").toString().trimmed().isEmpty())
        throw EOrcamento(QStringLiteral("Informe o Cliente!"));
}

void TServicoOrcamento::ConfereFinalizacao(const TLinhaOrc& orc) const {
    // The new-quote test comes first because a proposed number may already belong to a quote from
    // another terminal, whose items would otherwise be counted here.
    if (EhNovo(orc) || Itens(intOrc(orc, "CODIGO")).empty())
        throw EOrcamento(QStringLiteral("Informe os Itens do Orçamento!"));
    ConfereGravacao(orc);
}

void TServicoOrcamento::Finaliza(TLinhaOrc& orc) {
    // Checked before the status changes, so a refused quote keeps its current SITUACAO in the
    // caller's map.
    ConfereFinalizacao(orc);
    orc["SITUACAO"] = QStringLiteral("F");
    Grava(orc);
}

std::vector<TLinhaOrc> TServicoOrcamento::Clientes(const QString& texto) const {
    // The prepared search supplies three pieces that must be used together: the join, the
    // condition and the values bound to their parameters.
    const TBuscaClientes b = PreparaBuscaClientes(sessao_.Banco(), texto, Config().PesquisaPorParte);
    const auto l = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral("SELECT CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, UF, CEP, FONE1, "
                       "CELULAR1 FROM PESSOA ") +
            b.Parte.Juncao(QStringLiteral("PESSOA.CODIGO")) + QStringLiteral("WHERE CLI = 'S' AND ") +
            b.Condicao + QStringLiteral(" ORDER BY RAZAO"),
        b.Valores);
    return {l.begin(), l.end()};
}

// Returns the same columns as Clientes, so PreencheCliente accepts a row from either. The row is
// empty when the code does not exist or the person is not marked as a customer.
TLinhaOrc TServicoOrcamento::Cliente(int codigo) const {
    return data::ExecRow(
        sessao_.Banco(),
        QStringLiteral("SELECT CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, UF, CEP, "
                       "FONE1, CELULAR1 FROM PESSOA WHERE CODIGO = :C AND CLI = 'S'"),
        {{"C", codigo}});
}

// Copies the customer's data into the quote, so later changes to the PESSOA record do not alter
// it. Three columns change name on the way (MUNICIPIO, FONE1, CELULAR1). An empty customer row
// clears all these fields.
void TServicoOrcamento::PreencheCliente(TLinhaOrc& orc, const TLinhaOrc& c) {
    orc["FK_CLIENTE"] = c.value("CODIGO");
    orc["CLIENTE"] = c.value("RAZAO");
    for (const char* k : {"ENDERECO", "NUMERO", "BAIRRO", "UF", "CEP", "CNPJ"})
        orc[QLatin1String(k)] = c.value(k);
    orc["CIDADE"] = c.value("MUNICIPIO");
    orc["TELEFONE"] = c.value("FONE1");
    orc["CELULAR"] = c.value("CELULAR1");
}

std::vector<TLinhaOrc> TServicoOrcamento::Vendedores() const {
    const auto l =
        data::ExecRows(sessao_.Banco(), QStringLiteral("SELECT CODIGO, NOME FROM VENDEDORES ORDER BY NOME"));
    return {l.begin(), l.end()};
}

std::vector<TLinhaOrc> TServicoOrcamento::Itens(int orcamento) const {
    const auto l = data::ExecRows(sessao_.Banco(), QLatin1String(kSqlItens), {{"O", orcamento}});
    return {l.begin(), l.end()};
}

// Picks the price in this order: grade, promotion, wholesale, normal sale price. With QTD_ATACADO
// 10, PRECO_ATACADO 8 and PR_VENDA 10, a quantity of 12 outside a promotion costs 8 and a quantity
// of 9 costs 10. An invalid date means the session's today.
double TServicoOrcamento::PrecoProduto(int produto, int grade, double qtd, QDate hoje) const {
    if (!hoje.isValid()) hoje = sessao_.Hoje();
    data::TConnection& banco = sessao_.Banco();
    // A grade has a single price of its own, so neither promotion nor wholesale quantity is
    // considered for it.
    if (grade >= 1)
        return data::ExecScalar(banco, QStringLiteral("SELECT PRECO FROM PRODUTO_GRADE WHERE CODIGO = :C"),
                                {{"C", grade}})
            .toDouble();
    const QVariantMap p = data::ExecRow(
        banco,
        QStringLiteral(
            "select INICIO_PROMOCAO, FIM_PROMOCAO, PR_VENDA, PRECO_PROMO_VAREJO, PRECO_PROMO_ATACADO, "
            "PRECO_ATACADO, QTD_ATACADO from PRODUTO WHERE CODIGO=:COD"),
        {{"COD", produto}});
    const double quantidade = qtd > 0 ? qtd : 0;
    const double atacado = numOrc(p, "QTD_ATACADO");
    // A QTD_ATACADO of 0 means the product has no wholesale price; without that test every
    // quantity would reach it.
    const bool porAtacado = atacado > 0 && quantidade >= atacado;
    const QDate inicio = p.value("INICIO_PROMOCAO").toDate(), fim = p.value("FIM_PROMOCAO").toDate();
    // no start is no lower bound; no end never matches
    if ((!inicio.isValid() || hoje >= inicio) && fim.isValid() && hoje <= fim) {
        // During a promotion the ordinary wholesale price is not considered: a wholesale quantity
        // without a promotional wholesale price pays the promotional retail price.
        if (porAtacado && numOrc(p, "PRECO_PROMO_ATACADO") > 0) return numOrc(p, "PRECO_PROMO_ATACADO");
        return numOrc(p, "PRECO_PROMO_VAREJO");
    }
    if (porAtacado && numOrc(p, "PRECO_ATACADO") > 0) return numOrc(p, "PRECO_ATACADO");
    return numOrc(p, "PR_VENDA");
}

// Accepts quantities from 0 to 9999 and prices and discounts from 0 to 999999, limits included. It
// also fills TOTAL, so it has to run before the item is written.
void TServicoOrcamento::ValidaItem(TLinhaOrc& item) {
    const double qtd = numOrc(item, "QTD"), preco = numOrc(item, "PRECO"),
                 desconto = numOrc(item, "DESCONTO");
    if (qtd < 0) throw EOrcamento(QStringLiteral("Quantidade Inválida!"));
    if (qtd > 9999) throw EOrcamento(QStringLiteral("Quantidade maior que o permitido!"));
    for (double v : {preco, desconto}) {
        if (v < 0) throw EOrcamento(QStringLiteral("Valor Inválido!"));
        if (v > 999999) throw EOrcamento(QStringLiteral("Valor maior que o permitido!"));
    }
    // The total is before the discount: 3 at 12.50 gives 37.50 even when the item has a discount.
    // Subtracting the discount here would deduct it twice, because calculaTotais subtracts the sum
    // of discounts itself.
    item["TOTAL"] = br::ArredondaReais(preco * qtd);
}

// Opens no transaction of its own: the callers hold the guard, so that the item and the new totals
// commit together.
int TServicoOrcamento::insereItem(TLinhaOrc& item) {
    data::TConnection& banco = sessao_.Banco();
    const int orcamento = intOrc(item, "FK_ORCAMENTO");
    // One past the highest position in use. Gaps left by deleted items are not filled: with items
    // 1, 2 and 4 the next is 5. An empty quote starts at 1.
    item["ITEM"] =
        data::ExecScalar(banco,
                         QStringLiteral("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM ORCAMENTO_ITEM WHERE "
                                        "FK_ORCAMENTO = :O"),
                         {{"O", orcamento}});
    const int chave = InsereComCodigo(banco, kItem, 0, [&](int c) {
        item["CODIGO"] = c;
        InsereOS(banco, kItem, item);
    });
    calculaTotais(orcamento);
    return chave;
}

// Takes the price as given, without consulting PrecoProduto or running ValidaItem, so limits are
// up to the caller. A discount that is not positive is stored as null, which the totals read as 0.
int TServicoOrcamento::InsereItem(int orcamento, int produto, const QString& descricao, double qtd,
                                  double preco, double desconto) {
    TLinhaOrc item{{"FK_ORCAMENTO", orcamento},
                   {"FK_PRODUTO", produto},
                   {"DESCRICAO", descricao},
                   {"QTD", qtd},
                   {"PRECO", preco},
                   {"TOTAL", br::ArredondarMeioAcima(qtd * preco, 2)},
                   {"DESCONTO", desconto > 0 ? QVariant(desconto) : QVariant()}};
    data::TTransactionGuard guarda(sessao_.Banco());
    const int chave = insereItem(item);
    guarda.Commit();
    return chave;
}

// When several products share the bar code, the one with the lowest CODIGO is used. The price is
// the product's own, without a grade, and already considers the quantity, so a wholesale quantity
// gets its price here.
int TServicoOrcamento::InsereItemCodigoBarras(int orcamento, const QString& codigoBarras, double qtd) {
    const QVariantMap p = data::ExecRow(sessao_.Banco(),
                                        QStringLiteral("SELECT FIRST 1 CODIGO, DESCRICAO FROM PRODUTO WHERE "
                                                       "CODBARRA = :COD ORDER BY CODIGO"),
                                        {{"COD", codigoBarras}});
    if (p.isEmpty() || codigoBarras.trimmed().isEmpty())
        throw EOrcamento(QStringLiteral("Produto não encontrado!"));
    const int produto = intOrc(p, "CODIGO");
    const double preco = PrecoProduto(produto, 0, qtd);
    TLinhaOrc item{{"FK_ORCAMENTO", orcamento},
                   {"FK_PRODUTO", produto},
                   {"DESCRICAO", p.value("DESCRICAO")},
                   {"QTD", qtd},
                   {"PRECO", preco},
                   {"TOTAL", br::ArredondarMeioAcima(qtd * preco, 2)}};
    data::TTransactionGuard guarda(sessao_.Banco());
    const int chave = insereItem(item);
    guarda.Commit();
    return chave;
}

// Replaces the quote of that number with all its items, or creates one under a new number when it
// is not stored. The totals are those that come in the row; they are not recomputed from the
// items. The row is received by value, so the caller learns a new number only from the result.
int TServicoOrcamento::GravaImportado(TLinhaOrc orc, const std::vector<TLinhaOrc>& itens) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    int codigo = intOrc(orc, "CODIGO");
    if (Existe(codigo)) {
        AtualizaOS(banco, kOrc, codigo, orc);
    } else {
        codigo = InsereComCodigo(banco, kOrc, 0, [&](int c) {
            orc["CODIGO"] = c;
            InsereOS(banco, kOrc, orc);
        });
    }
    // The old items go before the new ones are inserted, so importing the same quote twice does
    // not duplicate them. The guard above brings them back if a later insert fails.
    data::ExecStatement(banco, QStringLiteral("DELETE FROM ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :O"),
                        {{"O", codigo}});
    int numero = 0;
    for (TLinhaOrc item : itens) {
        item["FK_ORCAMENTO"] = codigo;
        // Positions follow the order of the vector, from 1, whatever ITEM the imported row
        // brought.
        item["ITEM"] = ++numero;
        InsereComCodigo(banco, kItem, 0, [&](int c) {
            item["CODIGO"] = c;
            InsereOS(banco, kItem, item);
        });
    }
    guarda.Commit();
    return codigo;
}

// CODIGO 0 is what makes GravaItem insert the item instead of updating one.
TLinhaOrc TServicoOrcamento::NovoItem(int orcamento) const {
    return {{"CODIGO", 0}, {"FK_ORCAMENTO", orcamento}, {"PRECO", 0.0}, {"DESCONTO", 0.0}, {"QTD", 1.0}};
}

// FK_GRADE and QTD must already be in the item, because the price depends on both. Changing either
// afterwards does not reprice the item until this is called again.
void TServicoOrcamento::AplicaProduto(TLinhaOrc& item, int produto) const {
    const TLinhaOrc p = ProdutoPorCodigo(produto);
    if (p.isEmpty()) throw EOrcamento(QStringLiteral("Produto não encontrado!"));
    item["FK_PRODUTO"] = produto;
    item["DESCRICAO"] = p.value("DESCRICAO");
    item["PRECO"] = PrecoProduto(produto, intOrc(item, "FK_GRADE"), numOrc(item, "QTD"));
}

int TServicoOrcamento::GravaItem(TLinhaOrc& item) {
    if (item.value("DESCRICAO").toString().trimmed().isEmpty())
        throw EOrcamento(QStringLiteral("Informe a Descrição do Produto"));
    // Runs before the transaction opens: a refusal touches nothing in the database, and the TOTAL
    // it computes is the one written below.
    ValidaItem(item);
    data::TTransactionGuard guarda(sessao_.Banco());
    int chave = intOrc(item, "CODIGO");
    if (chave > 0) {
        AtualizaOS(sessao_.Banco(), kItem, chave, item);
        calculaTotais(intOrc(item, "FK_ORCAMENTO"));
    } else {
        // insereItem recomputes the totals itself, which is why only the update branch calls
        // calculaTotais directly.
        chave = insereItem(item);
    }
    guarda.Commit();
    return chave;
}

void TServicoOrcamento::ExcluiItem(int item) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // The quote has to be read before the delete, since afterwards no row links the item to it. An
    // item that does not exist gives 0, and the totals are then left alone.
    const int orcamento = data::ExecScalar(banco,
                                           QStringLiteral("SELECT FK_ORCAMENTO FROM ORCAMENTO_ITEM WHERE "
                                                          "CODIGO = :C"),
                                           {{"C", item}})
                              .toInt();
    data::ExecStatement(banco, QStringLiteral("DELETE FROM ORCAMENTO_ITEM WHERE CODIGO = :C"), {{"C", item}});
    if (orcamento > 0) calculaTotais(orcamento);
    guarda.Commit();
}

bool TServicoOrcamento::ExcedeDescontoMaximo(double percentual) const {
    const double maximo = Config().DescontoMaximo;
    // A maximum of 0 means no limit. The small margin keeps a discount of exactly the maximum from
    // being refused because of division residue.
    return maximo > 0 && percentual > maximo + 0.0000001;
}

// Treats a lowered price as a discount on the price PrecoProduto gives today. With a full price of
// 50 and a maximum of 10%, a price of 44 is 12% off and needs the supervisor, while 46 is 8% and
// does not. An item without a product has no reference price and never asks.
bool TServicoOrcamento::PrecoPedeSupervisor(int item, double preco) const {
    const QVariantMap i =
        data::ExecRow(sessao_.Banco(),
                      QStringLiteral("SELECT FK_PRODUTO, FK_GRADE, QTD FROM ORCAMENTO_ITEM WHERE "
                                     "CODIGO = :C"),
                      {{"C", item}});
    if (intOrc(i, "FK_PRODUTO") <= 0) return false;
    const double cheio = PrecoProduto(intOrc(i, "FK_PRODUTO"), intOrc(i, "FK_GRADE"), numOrc(i, "QTD"));
    return cheio > 0 && preco < cheio && ExcedeDescontoMaximo((cheio - preco) * 100.0 / cheio);
}

void TServicoOrcamento::AlteraPreco(int item, double preco) {
    data::TConnection& banco = sessao_.Banco();
    // The whole row is loaded because GravaItem validates the description, quantity and discount
    // and derives the total from the quantity, not just from the new price.
    TLinhaOrc i =
        data::ExecRow(banco, QStringLiteral("SELECT * FROM ORCAMENTO_ITEM WHERE CODIGO = :C"), {{"C", item}});
    if (i.isEmpty()) throw EOrcamento(QStringLiteral("Item não encontrado!"));
    i["PRECO"] = preco;
    GravaItem(i);
}

// Runs inside the caller's transaction, after the item change, so the sums already see it. The
// quote's DESCONTO becomes the sum of the item discounts, so a discount typed on the quote
// survives this only once RatearDesconto has spread it over the items.
void TServicoOrcamento::calculaTotais(int orcamento) {
    data::TConnection& banco = sessao_.Banco();
    const QVariantMap s = data::ExecRow(
        banco,
        QStringLiteral("SELECT COALESCE(SUM(TOTAL), 0) AS TOTAL, COALESCE(SUM(DESCONTO), 0) AS DESCONTO FROM "
                       "ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :O"),
        {{"O", orcamento}});
    TLinhaOrc t{{"SUBTOTAL", br::ArredondaReais(numOrc(s, "TOTAL"))},
                {"DESCONTO", br::ArredondaReais(numOrc(s, "DESCONTO"))}};
    t["TOTAL"] = br::ArredondaReais(numOrc(t, "SUBTOTAL") - numOrc(t, "DESCONTO"));
    if (numOrc(t, "SUBTOTAL") > 0) t["PERCENTUAL"] = PercentualDoDesconto(t);
    AtualizaOS(banco, kOrc, orcamento, t);
}

void TServicoOrcamento::ZeraDesconto(int orcamento) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(
        sessao_.Banco(),
        QStringLiteral("UPDATE ORCAMENTO SET DESCONTO = 0, PERCENTUAL = 0, TOTAL = SUBTOTAL WHERE "
                       "CODIGO = :C"),
        {{"C", orcamento}});
    guarda.Commit();
}

// Changes only the map; saving is up to the caller. The discount is rounded before it is
// subtracted, so the three amounts agree to the cent: 7.5% of 200.00 is 15.00 and leaves 185.00.
void TServicoOrcamento::DescontoPorPercentual(TLinhaOrc& orc) {
    orc["DESCONTO"] = br::ArredondaReais(numOrc(orc, "SUBTOTAL") * numOrc(orc, "PERCENTUAL") / 100.0);
    orc["TOTAL"] = br::ArredondaReais(numOrc(orc, "SUBTOTAL") - numOrc(orc, "DESCONTO"));
}

double TServicoOrcamento::PercentualDoDesconto(const TLinhaOrc& orc) {
    const double sub = numOrc(orc, "SUBTOTAL");
    if (sub <= 0) return 0;
    // Four decimals let the percentage lead back to the same amount: 10.00 off 300.00 is 3.3333%,
    // which gives 9.9999 and rounds to 10.00. With two decimals, 3.33% would give 9.99.
    return br::ArredondarMeioAcima(100.0 - (sub - numOrc(orc, "DESCONTO")) * 100.0 / sub, 4);
}

// Spreads the quote's discount over its items in proportion to their totals. It reads the stored
// quote, so the new discount must be saved before the call; descontoOriginal is the value to
// compare it with, and an equal one leaves the items alone. Returns the stored discount in every
// case.
double TServicoOrcamento::RatearDesconto(int orcamento, double descontoOriginal) {
    data::TConnection& banco = sessao_.Banco();
    const TLinhaOrc orc = Orcamento(orcamento);
    const double desconto = numOrc(orc, "DESCONTO"), sub = numOrc(orc, "SUBTOTAL");
    if (!difere(desconto, descontoOriginal) || sub <= 0) return desconto;
    data::TTransactionGuard guarda(banco);
    double soma = 0;
    for (const TLinhaOrc& i : Itens(orcamento)) {
        const double parte = br::ArredondaReais(desconto * numOrc(i, "TOTAL") / sub);
        data::ExecStatement(banco,
                            QStringLiteral("update ORCAMENTO_ITEM set DESCONTO=:DESCONTO WHERE CODIGO=:COD"),
                            {{"DESCONTO", parte}, {"COD", intOrc(i, "CODIGO")}});
        soma += parte;
    }
    // Rounding each share can miss the discount by some cents either way. For three equal items,
    // 10.00 gives 3.33 each and leaves 0.01, while 20.00 gives 6.67 each and leaves -0.01.
    const double resto = br::ArredondaReais(desconto - soma);
    if (difere(resto, 0)) {
        // The difference goes to the item with the largest total, where it weighs least. It is
        // added to the share just written, so the item discounts sum to the quote's discount.
        const int maior =
            data::ExecScalar(banco,
                             QStringLiteral("select first 1 codigo, coalesce(max(total),0) total "
                                            "from orcamento_item where fk_orcamento=:cod group "
                                            "by 1 order by 2 desc"),
                             {{"cod", orcamento}})
                .toInt();
        data::ExecStatement(
            banco,
            QStringLiteral("update ORCAMENTO_ITEM set DESCONTO= DESCONTO + :DESCONTO WHERE CODIGO=:COD"),
            {{"DESCONTO", resto}, {"COD", maior}});
    }
    guarda.Commit();
    return desconto;
}

// Keeps percentage and amount in step by finding which one was edited against its previous value;
// if both changed, the percentage wins. An amount typed as 100.00 on 700.00 becomes 14.29%, and
// the amount then turns into 100.03.
void TServicoOrcamento::CalculaProduto(TCaixaProduto& c) {
    c.SubTotal = c.Preco * c.Qtd;
    if (difere(c.Percentual, c.PercentualAnterior)) {
        if (c.Percentual > 0) c.Valor = br::ArredondaReais(c.SubTotal * c.Percentual / 100.0);
    } else if (difere(c.Valor, c.ValorAnterior) && c.Valor > 0 && c.SubTotal > 0) {
        c.Percentual = br::ArredondaReais(c.Valor / c.SubTotal * 100.0);
    }
    // the amount always follows the rounded percentage
    if (c.Percentual > 0) c.Valor = br::ArredondaReais(c.SubTotal * c.Percentual / 100.0);
    c.Liquido = c.SubTotal - c.Valor;
}

TLinhaOrc TServicoOrcamento::BuscaProduto(int tipo, const QString& texto) const {
    static const char* const condicoes[] = {"codigo = :V", "codbarra = :V", "referencia = :V"};
    // The type is an index into the conditions above, so the range test must come before its use.
    // Blank text finds nothing rather than matching products with an empty code.
    if (tipo < 0 || tipo > 2 || texto.trimmed().isEmpty()) return {};
    QVariant valor = texto.trimmed();
    if (tipo == 0) {
        bool ok = false;
        // The product code is numeric, so text such as "12a", or a number too large for an int,
        // returns an empty row without a query.
        valor = texto.trimmed().toInt(&ok);
        if (!ok) return {};
    }
    return data::ExecRow(sessao_.Banco(),
                         QStringLiteral("select first 1 codigo, descricao, pr_venda from produto where ") +
                             QLatin1String(condicoes[tipo]) + QStringLiteral(" order by codigo"),
                         {{"V", valor}});
}

std::vector<TLinhaOrc> TServicoOrcamento::ProdutosPorDescricao(const QString& texto) const {
    // The text is cut to 98 characters so that the pattern, with its two wildcards, has at most
    // 100. Empty text becomes "%%" and lists every active product that has a description.
    const QString padrao = QStringLiteral("%") + texto.left(98) + QStringLiteral("%");
    // only the products holding the typed text's longest literal run are read; the LIKE,
    // wildcards typed included, decides
    const core::TBuscaNoTexto busca = core::TodasNoTexto(
        QStringLiteral("PRODUTO_TRIGRAMA"), 1, QStringLiteral("p.codigo"), core::TrechoLiteral(padrao));
    QVariantMap valores = busca.Valores;
    valores.insert(QStringLiteral("D"), padrao);
    const auto l = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral("select p.codigo, p.descricao, p.pr_venda from produto p ") +
            (busca.Busca.isEmpty() ? QString() : "join " + busca.Busca + " on " + busca.Ligacao) +
            QStringLiteral(" where p.ativo = 'S' and p.descricao like :D order by p.descricao"),
        valores);
    return {l.begin(), l.end()};
}

TLinhaOrc TServicoOrcamento::ProdutoPorCodigo(int codigo) const {
    return data::ExecRow(
        sessao_.Banco(),
        QStringLiteral("select codigo, descricao, pr_venda, codbarra from produto where codigo = :C"),
        {{"C", codigo}});
}

int TServicoOrcamento::ProdutoDigitado(const QString& letras) const {
    // Needed before the digit test below, which an empty text would pass.
    if (letras.isEmpty()) return 0;
    bool digitos = true;
    for (QChar c : letras)
        digitos = digitos && c.isDigit();
    // Nine digits always fit an int. A longer run, such as the bar code 7891000100103, is searched
    // in the description instead. Either way the result is 0 when nothing matches.
    if (digitos && letras.size() <= 9) return ProdutoPorCodigo(letras.toInt()).value("CODIGO").toInt();
    // Only the products of the letters' rarest group, in either case, when they are few; a common
    // one walks the description's order, which soon finds the first. The CONTAINING decides.
    QVariantMap params{{"D", letras}};
    core::TBuscaPorParte busca = core::PreparaBuscaPorParte(
        sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1}, letras, core::TComparaBusca::SemCaixa);
    if (!busca.Poucos) busca = {};
    busca.Vincula(params);
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("select first 1 codigo from produto") +
                   (busca.Vazia() ? QStringLiteral(" ") : busca.Juncao(QStringLiteral("produto.codigo"))) +
                   QStringLiteral("where descricao containing :D order by descricao"),
               params)
        .toInt();
}

QString TServicoOrcamento::SqlBuscaAvancada() {
    return QLatin1String(kSqlBuscaAvancada);
}

// Prepares the statement and its parameters but does not open it; that is left to the caller. The
// chosen criteria are combined with "and" and share one text, so a product must contain it in
// every marked column.
void TServicoOrcamento::PreparaBuscaAvancada(data::TQuery& q, const QString& base,
                                             const TCriterios& criterios, const QString& texto) const {
    // The order must match the positions of TCriterios, since the index of a marked criterion
    // selects the column. Marking the brand or group column also drops products that have none,
    // because a null never satisfies the LIKE.
    static const char* const colunas[] = {"p.codbarra",  "p.descricao", "p.referencia",
                                          "p.aplicacao", "m.descricao", "g.descricao"};
    QString where = QStringLiteral("where p.empresa = :EMPRESA and p.ativo = 'S'");
    bool algum = false;
    for (size_t i = 0; i < criterios.size(); ++i)
        if (criterios[i]) {
            where += QStringLiteral(" and ") + QLatin1String(colunas[i]) + QStringLiteral(" like :TEXTO");
            algum = true;
        }
    q.Close();
    q.SetSQL(base);
    // Must come before the parameters are set: EMPRESA and TEXTO appear in the statement only
    // through this clause.
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao_.Empresa);
    // Without a marked criterion the statement has no TEXTO parameter to set, and the search lists
    // all active products of the company.
    if (algum)
        q.ParamByName(QStringLiteral("TEXTO")).SetAsString(QStringLiteral("%") + texto + QStringLiteral("%"));
}

} // namespace qelt::orders
