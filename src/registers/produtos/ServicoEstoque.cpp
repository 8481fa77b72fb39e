/*
 * Moves product stock for purchases, returns, service orders, fiscal notes, production and manual
 * adjustments, and writes recounted balances. Document methods read their item rows into memory
 * first, then pass them to a few basic updates for product, grid, lot and component quantities.
 * Movement "E" adds and "S" subtracts; type "R" means the real stock in QTD_ATUAL and "F" the
 * fiscal stock in QTD_FISCAL. ACERTA_ESTOQUE holds the logged movements, which are also what the
 * undo methods read to reverse them. Writing methods open a transaction guard and commit it after
 * their last statement, so an exception on the way skips that commit.
 */
#include "registers/produtos/ServicoEstoque.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>
#include <cmath>

namespace qelt::registers {

namespace {

// A service has no stock: neither the recount nor the zeroing touches it, whatever its history.
#define SEM_SERVICO "(P.SERVICO IS NULL OR P.SERVICO IN ('', 'N'))"

// The rows of a read as plain values, read before anything moves.
QVector<QVariantList> linhasEstoque(data::TConnection& banco, const QString& sql, const QVariantMap& params,
                                    const QStringList& colunas) {
    // The order of colunas fixes the positions callers use, so l[0] is the first name in that
    // list. Integers are bound as integers and any other type as text.
    data::TQuery q(&banco);
    q.SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.value().typeId() == QMetaType::Int)
            q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key()).SetAsString(it.value().toString());
    }
    q.Open();
    QVector<QVariantList> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList l;
        for (const QString& c : colunas)
            l << q.FieldByName(c).Value();
        linhas << l;
    }
    return linhas;
}

} // namespace

// The notice callback may be left empty; it is tested before it is called.
TServicoEstoque::TServicoEstoque(core::TSessao sessao, std::function<void(const QString&)> aviso)
    : sessao_(std::move(sessao)), aviso_(std::move(aviso)) {}

QString TServicoEstoque::MensagemNegativo() {
    return QStringLiteral("Saldo do estoque não pode ser negativo !");
}

// Adds to or subtracts from one stock column of one product. A negative quantity only triggers the
// notice and returns, so the caller gets no exception. The test is on the quantity moved, not on
// the resulting balance: 2 in stock less 5 is stored as -3.
void TServicoEstoque::AtualizaEstoque(int aProduto, double aQuantidade, double /*aQuantidade_Anterior*/,
                                      const QString& aMovimento, const QString& aTipo) {
    if (aQuantidade < 0) {
        if (aviso_) aviso_(MensagemNegativo());
        return;
    }
    QString coluna;
    if (aTipo == "R")
        coluna = QStringLiteral("QTD_ATUAL");
    else if (aTipo == "F")
        coluna = QStringLiteral("QTD_FISCAL");
    QString sinal;
    if (aMovimento == "E")
        sinal = QStringLiteral("+");
    else if (aMovimento == "S")
        sinal = QStringLiteral("-");
    // An unknown type or movement letter ends here without a write. The column and sign joined
    // into the SQL below are therefore always one of the fixed texts above.
    if (coluna.isEmpty() || sinal.isEmpty()) return;
    // One relative update; a missing product or a service matches no row.
    data::TTransactionGuard guarda(sessao_.Banco());
    // COALESCE makes a NULL stock count as 0, so NULL plus 5 gives 5; without it the sum would
    // stay NULL.
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE PRODUTO SET " + coluna + " = COALESCE(" + coluna + ", 0) " + sinal +
                            " :QTD WHERE CODIGO = :CODIGO AND (SERVICO IS NULL OR SERVICO IN ('', 'N'))",
                        {{"QTD", aQuantidade}, {"CODIGO", aProduto}});
    guarda.Commit();
}

// Quantity and price are independent here: a movement other than "E" or "S" leaves the quantity
// alone, and a price of 0 or less leaves the price alone. Callers pass 0 when only the quantity
// should move.
void TServicoEstoque::AtualizaGrade(int /*aProduto*/, int aGrade, double aQuantidade,
                                    const QString& aMovimento, double aPreco) {
    data::TTransactionGuard guarda(sessao_.Banco());
    if (aMovimento == "E" || aMovimento == "S")
        data::ExecStatement(
            sessao_.Banco(),
            QStringLiteral("UPDATE PRODUTO_GRADE SET QTD = COALESCE(QTD, 0) %1 :QTD WHERE CODIGO = :G")
                .arg(aMovimento == "E" ? "+" : "-"),
            {{"QTD", aQuantidade}, {"G", aGrade}});
    if (aPreco > 0)
        data::ExecStatement(sessao_.Banco(), "UPDATE PRODUTO_GRADE SET PRECO = :PRECO WHERE CODIGO = :G",
                            {{"PRECO", aPreco}, {"G", aGrade}});
    guarda.Commit();
}

// Moves the components of a composed product, not the product itself, which callers move with
// their own AtualizaEstoque call. A component that is composed in turn is not broken down further,
// because the loop calls AtualizaEstoque and not this method.
void TServicoEstoque::AtualizaComposicao(int aProduto, double aQuantidade, double aQuantidade_Anterior,
                                         const QString& aMovimento, const QString& aTipo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const QString composicao =
        data::ExecScalar(sessao_.Banco(), "SELECT COMPOSICAO FROM PRODUTO WHERE CODIGO = :C",
                         {{"C", aProduto}})
            .toString();
    if (composicao == "S") {
        const auto itens = linhasEstoque(sessao_.Banco(),
                                         "SELECT ID_PRODUTO, QUANTIDADE FROM PRODUTO_COMPOSICAO "
                                         "WHERE FK_PRODUTO = :P ORDER BY ID_PRODUTO",
                                         {{"P", aProduto}}, {"ID_PRODUTO", "QUANTIDADE"});
        for (const QVariantList& c : itens) {
            // QUANTIDADE is the amount per unit of the composed product: 2 per unit and 3 units
            // moved take 6 of the component.
            const double q = c[1].toDouble();
            AtualizaEstoque(c[0].toInt(), q * aQuantidade, q * aQuantidade_Anterior, aMovimento, aTipo);
        }
    }
    guarda.Commit();
}

void TServicoEstoque::AtualizaLote(int /*aProduto*/, int aLote, double aQuantidade,
                                   const QString& aMovimento) {
    // Refusing other letters here lets the sign below treat whatever is not "E" as a subtraction.
    if (aMovimento != "E" && aMovimento != "S") return;
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(
        sessao_.Banco(),
        QStringLiteral("UPDATE PRODUTO_LOTES SET QTD = COALESCE(QTD, 0) %1 :QTD WHERE CODIGO = :L")
            .arg(aMovimento == "E" ? "+" : "-"),
        {{"QTD", aQuantidade}, {"L", aLote}});
    guarda.Commit();
}

// The quantity moved is the one recorded in VENDAS_LOTES for this sale, line and lot, not the one
// passed in. Without such a row the lot stays as it is and the update below matches nothing.
void TServicoEstoque::AtualizaLoteVenda(int aProduto, int aVenda, int aVendaDetalhe, int aLote,
                                        double /*aQuantidade*/, const QString& aMovimento) {
    const QVariantMap chave{{"V", aVenda}, {"D", aVendaDetalhe}, {"L", aLote}};
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto lotes =
        linhasEstoque(sessao_.Banco(),
                      "SELECT QTD FROM VENDAS_LOTES WHERE FK_VENDA = :V AND FK_VENDA_DETALHE = :D "
                      "AND FK_LOTE = :L",
                      chave, {"QTD"});
    // The recorded quantity is read and moved before the row is marked 'C'; both steps share this
    // method's guard.
    if (!lotes.isEmpty()) AtualizaLote(aProduto, aLote, lotes.first()[0].toDouble(), aMovimento);
    data::ExecStatement(
        sessao_.Banco(),
        "UPDATE VENDAS_LOTES SET SITUACAO = 'C' WHERE FK_VENDA = :V AND FK_VENDA_DETALHE = :D "
        "AND FK_LOTE = :L",
        chave);
    guarda.Commit();
}

// Shared by entry and removal of a purchase, which differ only in the movement letter. Item rows
// with a quantity of 0, below 0 or NULL are left out.
void TServicoEstoque::movimentaCompra(int aCompra, const QString& aFiscal, const QString& movimento) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // Fiscal stock moves only if the caller asks for it and the company's EXIBE_ESTOQUE_FISCAL is
    // "S". The company is not queried when the caller did not ask.
    const bool fiscal =
        aFiscal == "S" &&
        data::ExecScalar(sessao_.Banco(), "SELECT EXIBE_ESTOQUE_FISCAL FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao_.Empresa}})
                .toString() == "S";
    const auto itens =
        linhasEstoque(sessao_.Banco(),
                      "SELECT FK_PRODUTO, QTD FROM COMPRA_ITENS WHERE FK_COMPRA = :C AND QTD > 0 "
                      "ORDER BY ITEM",
                      {{"C", aCompra}}, {"FK_PRODUTO", "QTD"});
    for (const QVariantList& i : itens) {
        if (fiscal) AtualizaEstoque(i[0].toInt(), i[1].toDouble(), 0, movimento, "F");
        // The real stock moves for every item read, whatever the fiscal choice.
        AtualizaEstoque(i[0].toInt(), i[1].toDouble(), 0, movimento, "R");
    }
    guarda.Commit();
}

// Takes the fiscal choice from the company of the session instead of from the caller; a value
// other than "S" makes the called method return without moving anything.
void TServicoEstoque::AtualizaEstoqueFiscalEmpresa(const QString& aTabela, int aCodigo,
                                                   const QString& aMovimento) {
    const QString fiscal =
        data::ExecScalar(sessao_.Banco(), "SELECT EXIBE_ESTOQUE_FISCAL FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao_.Empresa}})
            .toString();
    AtualizaEstoqueFiscal(aTabela, aCodigo, aMovimento, fiscal);
}

// These two CFOPs belong to notes issued for a sale already registered on a coupon, inside and
// outside the state. The match is exact after trimming, so a code written with a dot is not
// recognised.
bool TServicoEstoque::AcompanhaCupom(const QString& cfop) {
    const QString c = cfop.trimmed();
    return c == QLatin1String("5929") || c == QLatin1String("6929");
}

// Tells whether a note line moves goods. The checks run in order: the note's purpose, then the
// register's own "N", and the CFOP last, so a CFOP of goods cannot override the first two.
bool TServicoEstoque::NFeMoveMercadoria(const QString& finalidade, const QString& cfop,
                                        const QString& movEsCadastro) {
    const QString f = finalidade.trimmed();
    if (f == QLatin1String("1") || f == QLatin1String("2")) return false;
    if (movEsCadastro.trimmed() == QLatin1String("N")) return false;
    const QString c = cfop.trimmed();
    // A CFOP that is not four characters long cannot be classified and counts as moving goods.
    if (c.size() != 4) return true;
    // The first digit gives only direction and region, so it is skipped and one entry covers all
    // its variants. 5353 gives "35" and moves nothing, 6933 is caught by "933", and 5102 gives
    // "10" and "102" and does move.
    const QString grupo = c.mid(1, 2), resto = c.mid(1);
    static const QStringList semMercadoria{"25", "30", "35", "60"};
    return !semMercadoria.contains(grupo) && resto != QLatin1String("932") && resto != QLatin1String("933");
}

void TServicoEstoque::AddEstoqueCompra(int aCompra, const QString& aFiscal) {
    movimentaCompra(aCompra, aFiscal, "E");
}

// Subtracts the item rows as they stand at the call, so it has to run before the purchase's items
// are changed or deleted, or the amounts will not match those added.
void TServicoEstoque::RemoveEstoqueCompra(int aCompra, const QString& aFiscal) {
    movimentaCompra(aCompra, aFiscal, "S");
}

// Same pattern as movimentaCompra for grid items. With comPreco false the price passed is 0, which
// AtualizaGrade takes as no change.
void TServicoEstoque::movimentaGradeCompra(int aCompra, const QString& movimento, bool comPreco) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(sessao_.Banco(),
                                     "SELECT FK_PRODUTO, FK_GRADE, QTD, PRECO FROM COMPRA_GRADE "
                                     "WHERE FK_COMPRA = :C AND QTD > 0",
                                     {{"C", aCompra}}, {"FK_PRODUTO", "FK_GRADE", "QTD", "PRECO"});
    for (const QVariantList& g : itens)
        AtualizaGrade(g[0].toInt(), g[1].toInt(), g[2].toDouble(), movimento, comPreco ? g[3].toDouble() : 0);
    guarda.Commit();
}

void TServicoEstoque::AddEstoqueGRadeCompra(int aCompra) {
    movimentaGradeCompra(aCompra, "E", true);
}

// Taking a purchase back lowers the quantities but keeps the grid prices the entry set.
void TServicoEstoque::RemoveEstoqueGRadeCompra(int aCompra) {
    movimentaGradeCompra(aCompra, "S", false);
}

// Clears the grid rows left at zero, which movimentaGradeCompra skips anyway. Rows with a NULL
// quantity stay, as NULL = 0 is not true in SQL.
void TServicoEstoque::ApagaCompra_GRade(int aCompra) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "DELETE FROM COMPRA_GRADE WHERE FK_COMPRA = :C AND QTD = 0",
                        {{"C", aCompra}});
    guarda.Commit();
}

// The counterpart for purchase returns, going by the returned quantity.
void TServicoEstoque::ApagaDevolucao_GRade(int aDevolucao) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        "DELETE FROM DEVOLUCAO_COMPRA_GRADE WHERE FK_DEVOLUCAO = :D AND QTD_DEVOLVIDA = 0",
                        {{"D", aDevolucao}});
    guarda.Commit();
}

// The argument is matched against FK_DEVOLUCAO_COMPRA_M, so it has to be the key of the return,
// despite its name. Components of composed products go out together with the product.
void TServicoEstoque::EstoqueDevCompra(int aCompra) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(sessao_.Banco(),
                                     "SELECT ID_PRODUTO, QTD_DEVOLVIDA FROM DEVOLUCAO_COMPRA_D "
                                     "WHERE FK_DEVOLUCAO_COMPRA_M = :C AND QTD_DEVOLVIDA > 0",
                                     {{"C", aCompra}}, {"ID_PRODUTO", "QTD_DEVOLVIDA"});
    for (const QVariantList& i : itens) {
        AtualizaEstoque(i[0].toInt(), i[1].toDouble(), 0, "S", "R");
        AtualizaComposicao(i[0].toInt(), i[1].toDouble(), 0, "S", "R");
    }
    guarda.Commit();
}

// Reads the same rows as EstoqueDevCompra but updates QTD_ATUAL directly, with no service filter
// and no components. Running both for one return would subtract its quantities twice.
void TServicoEstoque::BaixaDevolucaoCompra(int aDevolucao) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(sessao_.Banco(),
                                     "SELECT ID_PRODUTO, QTD_DEVOLVIDA FROM DEVOLUCAO_COMPRA_D "
                                     "WHERE FK_DEVOLUCAO_COMPRA_M = :D AND QTD_DEVOLVIDA > 0",
                                     {{"D", aDevolucao}}, {"ID_PRODUTO", "QTD_DEVOLVIDA"});
    for (const QVariantList& i : itens)
        data::ExecStatement(
            sessao_.Banco(),
            "UPDATE PRODUTO SET QTD_ATUAL = COALESCE(QTD_ATUAL, 0) - :QTD WHERE CODIGO = :CODIGO",
            {{"QTD", i[1].toDouble()}, {"CODIGO", i[0].toInt()}});
    guarda.Commit();
}

// Takes returned grid quantities out of stock; the price argument of 0 keeps the grid prices.
void TServicoEstoque::EstoqueGRadeDevCompra(int aDevolucao) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(sessao_.Banco(),
                                     "SELECT FK_PRODUTO, FK_GRADE, QTD_DEVOLVIDA FROM DEVOLUCAO_COMPRA_GRADE "
                                     "WHERE FK_DEVOLUCAO = :D AND QTD_DEVOLVIDA > 0",
                                     {{"D", aDevolucao}}, {"FK_PRODUTO", "FK_GRADE", "QTD_DEVOLVIDA"});
    for (const QVariantList& g : itens)
        AtualizaGrade(g[0].toInt(), g[1].toInt(), g[2].toDouble(), "S", 0);
    guarda.Commit();
}

// The key passed is that of the service order, and Operacao goes through as the movement letter,
// so the same method serves both directions. Lines without a grid are filtered out by FK_GRADE >
// 0.
void TServicoEstoque::EstoqueGradeOS(int aDevolucao, const QString& Operacao) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(sessao_.Banco(),
                                     "SELECT FK_PRODUTO, FK_GRADE, QTD FROM OS_DETALHE "
                                     "WHERE FK_OS_MASTER = :O AND FK_GRADE > 0",
                                     {{"O", aDevolucao}}, {"FK_PRODUTO", "FK_GRADE", "QTD"});
    for (const QVariantList& g : itens)
        AtualizaGrade(g[0].toInt(), g[1].toInt(), g[2].toDouble(), Operacao, 0);
    guarda.Commit();
}

// Returns the order's lines and their components to the real stock. Grid quantities are not
// touched here; EstoqueGradeOS with "E" does that part.
void TServicoEstoque::CancelaOS(int aDevolucao) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto itens = linhasEstoque(
        sessao_.Banco(), "SELECT FK_PRODUTO, QTD FROM OS_DETALHE WHERE FK_OS_MASTER = :O ORDER BY CODIGO",
        {{"O", aDevolucao}}, {"FK_PRODUTO", "QTD"});
    for (const QVariantList& i : itens) {
        AtualizaEstoque(i[0].toInt(), i[1].toDouble(), 0, "E", "R");
        AtualizaComposicao(i[0].toInt(), i[1].toDouble(), 0, "E", "R");
    }
    guarda.Commit();
}

// Both queries deliver the same three columns, so one reading loop serves them. An NFCE is looked
// up by its sale key and an NFE by its own key; another table name raises an exception instead of
// giving an empty list.
QList<QPair<int, double>> TServicoEstoque::itensNota(const QString& aTabela, int aCodigo, bool soGeraES) {
    QString sql;
    if (aTabela == "NFCE")
        sql = QStringLiteral(
            "SELECT ID_PRODUTO, QTD, GERA_ES FROM NFCE_DETALHE WHERE FKVENDA = :C ORDER BY CODIGO");
    else if (aTabela == "NFE")
        sql = QStringLiteral(
            "SELECT ID_PRODUTO, QTD, GERA_ES FROM NFE_DETALHE WHERE FKNFE = :C ORDER BY CODIGO");
    else
        throw Exception(
            QStringLiteral("Tabela de nota inválida para o estoque: \"%1\" (use NFCE ou NFE).").arg(aTabela));
    QList<QPair<int, double>> itens;
    // With soGeraES set, only lines whose GERA_ES is exactly "S" are kept, so a NULL or blank flag
    // leaves the line out.
    for (const QVariantList& i :
         linhasEstoque(sessao_.Banco(), sql, {{"C", aCodigo}}, {"ID_PRODUTO", "QTD", "GERA_ES"}))
        if (!soGeraES || i[2].toString() == "S") itens.append({i[0].toInt(), i[1].toDouble()});
    return itens;
}

// Fiscal stock takes the note's lines whatever their GERA_ES flag, unlike AtualizaEstoqueReal,
// which asks itensNota for flagged lines only.
void TServicoEstoque::AtualizaEstoqueFiscal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                                            const QString& aFiscal) {
    const auto itens = itensNota(aTabela, aCodigo, false); // a wrong table raises even when nothing moves
    if (aFiscal != "S") return;
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const auto& [produto, qtd] : itens)
        AtualizaEstoque(produto, qtd, 0, aMovimento, "F");
    guarda.Commit();
}

void TServicoEstoque::AtualizaEstoqueReal(const QString& aTabela, int aCodigo, const QString& aMovimento,
                                          int Fk_venda) {
    const auto itens = itensNota(aTabela, aCodigo, true);
    // A note linked to a sale, with Fk_venda 1 or more, moves no real stock here. The items were
    // read before this test, so a wrong table name still raises.
    if (Fk_venda >= 1) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const auto& [produto, qtd] : itens)
        AtualizaEstoque(produto, qtd, 0, aMovimento, "R");
    guarda.Commit();
}

// Writes one log row and leaves the stock alone. It opens no guard of its own; its callers already
// hold one. The real quantity comes before the fiscal one in the arguments, the reverse of the
// column order in the INSERT.
void TServicoEstoque::registraAcerto(int aProduto, const QString& aSituacao, double aQtd_A, double aQtd_F,
                                     const QString& aTransacao, const QVariant& aFabrica) {
    const int codigo = data::ProximaChave(sessao_.Banco(), "GEN_ACERTA_ESTOQUE_ID", "ACERTA_ESTOQUE");
    data::ExecStatement(sessao_.Banco(),
                        "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A, TRANSACAO, "
                        "FK_FABRICA) VALUES (:CODIGO, :PRODUTO, :DATA, :ES, :QF, :QA, :TRANSACAO, :FABRICA)",
                        {{"CODIGO", codigo},
                         {"PRODUTO", aProduto},
                         {"DATA", sessao_.Hoje()},
                         {"ES", aSituacao},
                         {"QF", aQtd_F},
                         {"QA", aQtd_A},
                         {"TRANSACAO", aTransacao},
                         {"FABRICA", aFabrica}});
}

// The sign of the quantity gives the direction: -3 lowers QTD_ATUAL by 3 and is logged as "S" with
// 3. Zero does nothing.
void TServicoEstoque::MovimentaNFe(int aProduto, double aQuantidade, const QString& aTransacao) {
    if (aQuantidade == 0) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    const int movidos = data::ExecStatement(
        sessao_.Banco(),
        "UPDATE PRODUTO SET QTD_ATUAL = COALESCE(QTD_ATUAL, 0) + :QTD WHERE CODIGO = :CODIGO AND "
        "(SERVICO IS NULL OR SERVICO IN ('', 'N'))",
        {{"QTD", aQuantidade}, {"CODIGO", aProduto}});
    // A service or a missing product matches no row and so leaves no log entry either. The null
    // FK_FABRICA keeps these entries out of EstornaProdutoFabricado.
    if (movidos > 0)
        registraAcerto(aProduto, aQuantidade > 0 ? "E" : "S", std::abs(aQuantidade), 0, aTransacao,
                       QVariant());
    guarda.Commit();
}

// Only records the movement under its production key; the stock has to be moved separately,
// because EstornaProdutoFabricado reverses these rows as movements already made.
void TServicoEstoque::InsereProdutoFabricado(int aProduto, const QString& aSituacao, double aQtd_A,
                                             double aQtd_F, const QString& aTransacao, int aFabrica) {
    data::TTransactionGuard guarda(sessao_.Banco());
    registraAcerto(aProduto, aSituacao, aQtd_A, aQtd_F, aTransacao, aFabrica);
    guarda.Commit();
}

// Undoes a production by applying each logged movement in the opposite direction and then deleting
// the rows. A second call finds none and returns 0.
int TServicoEstoque::EstornaProdutoFabricado(int aFabrica) {
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto linhas = linhasEstoque(sessao_.Banco(),
                                      "SELECT FKPRODUTO, E_S, QTD_A, QTD_F FROM ACERTA_ESTOQUE "
                                      "WHERE FK_FABRICA = :F ORDER BY CODIGO",
                                      {{"F", aFabrica}}, {"FKPRODUTO", "E_S", "QTD_A", "QTD_F"});
    for (const QVariantList& l : linhas) {
        // An "E" of 5 is undone by an "S" of 5. Rows with another letter move nothing, yet are
        // still deleted and included in the returned count.
        const QString contrario = l[1].toString() == "E" ? "S" : l[1].toString() == "S" ? "E" : QString();
        if (contrario.isEmpty()) continue;
        if (l[2].toDouble() != 0) AtualizaEstoque(l[0].toInt(), l[2].toDouble(), 0, contrario, "R");
        if (l[3].toDouble() != 0) AtualizaEstoque(l[0].toInt(), l[3].toDouble(), 0, contrario, "F");
    }
    data::ExecStatement(sessao_.Banco(), "DELETE FROM ACERTA_ESTOQUE WHERE FK_FABRICA = :F",
                        {{"F", aFabrica}});
    guarda.Commit();
    return linhas.size();
}

// Inserts a log row under a fresh generator key and returns that key. The key and date are set
// here, replacing any in valores. It opens no guard, so the callers' transaction covers it.
int TServicoEstoque::insereAcerto(const QVariantMap& valores) {
    data::TConnection& banco = sessao_.Banco();
    QVariantMap v = valores;
    for (int tentativa = 0;; ++tentativa) {
        const int codigo =
            data::ExecScalar(banco, "SELECT GEN_ID(GEN_ACERTA_ESTOQUE_ID, 1) FROM RDB$DATABASE").toInt();
        v.insert("CODIGO", codigo);
        v.insert("DATA", sessao_.Hoje()); // the shop's day, not the server's CURRENT_DATE
        try {
            data::ExecStatement(banco,
                                "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A) "
                                "VALUES (:CODIGO, :PRODUTO, :DATA, :ES, :QF, :QA)",
                                v);
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // Up to six inserts are tried, and only a key collision leads to another; any other
            // error goes straight up.
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
            // rows keyed before the generator existed: move it past them
            data::ExecScalar(banco,
                             "SELECT GEN_ID(GEN_ACERTA_ESTOQUE_ID, MAXVALUE(0, (SELECT MAX(CODIGO) FROM "
                             "ACERTA_ESTOQUE) - GEN_ID(GEN_ACERTA_ESTOQUE_ID, 0))) FROM RDB$DATABASE");
        }
    }
}

// Logs a manual adjustment and moves the stock in one transaction, returning the log key. The
// whole block may run again after a conflict, so codigo is assigned inside it and ends up with the
// key of the last run.
int TServicoEstoque::LancaAcerto(const TAcerto& acerto) {
    int codigo = 0;
    // the product's stock row is shared with the tills: a lost conflict runs again
    data::RepeteEmConflito(sessao_.Banco(), [&] {
        data::TTransactionGuard guarda(sessao_.Banco());
        // Grid quantities are replaced by the given values rather than added to, so a rerun does
        // not accumulate them. The product condition stops a grid key of another product from
        // matching.
        for (const auto& [grade, qtd] : acerto.Grade)
            data::ExecStatement(sessao_.Banco(),
                                "UPDATE PRODUTO_GRADE SET QTD = :QTD WHERE CODIGO = :G AND FK_PRODUTO = :P",
                                {{"QTD", qtd}, {"G", grade}, {"P", acerto.Produto}});
        // The quantity goes into one column and 0 into the other; ExcluiAcerto relies on this when
        // it picks the column by type.
        const bool fiscal = acerto.Tipo == "F";
        codigo = insereAcerto({{"PRODUTO", acerto.Produto},
                               {"ES", acerto.Movimento},
                               {"QA", fiscal ? 0.0 : acerto.Quantidade},
                               {"QF", fiscal ? acerto.Quantidade : 0.0}});
        AtualizaEstoque(acerto.Produto, acerto.Quantidade, 0, acerto.Movimento, acerto.Tipo);
        guarda.Commit();
    });
    return codigo;
}

// Reverses and deletes one log row; false means it was not found. aTipo must be the type the
// adjustment was made with: the other column holds 0, so the row would go while the stock stayed
// unchanged.
bool TServicoEstoque::ExcluiAcerto(int aCodigo, const QString& aTipo) {
    bool excluido = false;
    data::RepeteEmConflito(sessao_.Banco(), [&] {
        data::TTransactionGuard guarda(sessao_.Banco());
        const QVariantMap linha = data::ExecRow(
            sessao_.Banco(), "SELECT FKPRODUTO, E_S, QTD_A, QTD_F FROM ACERTA_ESTOQUE WHERE CODIGO = :C",
            {{"C", aCodigo}});
        excluido = !linha.isEmpty();
        // Leaves without a commit, as nothing has been written yet.
        if (!excluido) return;
        const QString es = linha.value("E_S").toString();
        const double qtd = linha.value(aTipo == "F" ? "QTD_F" : "QTD_A").toDouble();
        // Rows with other letters, such as the 'P' of the batch price change, are deleted without
        // moving stock.
        if (es == "E" || es == "S")
            AtualizaEstoque(linha.value("FKPRODUTO").toInt(), qtd, 0, es == "E" ? "S" : "E", aTipo);
        data::ExecStatement(sessao_.Banco(), "DELETE FROM ACERTA_ESTOQUE WHERE CODIGO = :C",
                            {{"C", aCodigo}});
        guarda.Commit();
    });
    return excluido;
}

// Lists the products whose stock differs from the balance in saldos, a SELECT giving PRODUTO and
// SALDO. The added zero row per product makes one without history balance to 0 instead of dropping
// out of the join. IS DISTINCT FROM also reports a NULL stock against a balance of 0.
QList<TServicoEstoque::TMudancaSaldo> TServicoEstoque::MudancasSaldos(const QString& saldos,
                                                                      const QString& aTipo) const {
    const QString coluna = aTipo == "F" ? QStringLiteral("QTD_FISCAL") : QStringLiteral("QTD_ATUAL");
    // the same comparison as PreviaSaldos, so what is shown is what will be written; the stock
    // and its balance read in one statement
    QSqlQuery q = data::ExecQuery(
        sessao_.Banco(),
        QStringLiteral("SELECT P.CODIGO, P.%2, S.SALDO FROM PRODUTO P JOIN (SELECT PRODUTO, "
                       "CAST(SUM(SALDO) AS NUMERIC(18,4)) SALDO FROM (%1 UNION ALL SELECT CODIGO, 0 FROM "
                       "PRODUTO) GROUP BY PRODUTO) S ON S.PRODUTO = P.CODIGO WHERE P.%2 IS DISTINCT FROM "
                       "S.SALDO AND " SEM_SERVICO " ORDER BY P.CODIGO")
            .arg(saldos, coluna));
    QList<TMudancaSaldo> mudancas;
    while (data::ProximaLinha(q))
        mudancas.append({q.value(0).toInt(), QString(), q.value(1).toDouble(), q.value(2).toDouble()});
    return mudancas;
}

// Writes the changes from inicio up to but not including fim in one transaction, so a long list
// can be committed in parts. Each range is to be applied once: the correction is relative to the
// stock read earlier.
int TServicoEstoque::GravaMudancas(const QList<TMudancaSaldo>& mudancas, int inicio, int fim,
                                   const QString& aTipo) {
    const QString coluna = aTipo == "F" ? QStringLiteral("QTD_FISCAL") : QStringLiteral("QTD_ATUAL");
    // a product sold or bought since the balances were read keeps that movement on top of its
    // balance, as its history will show it
    const QString sql =
        QStringLiteral(
            "UPDATE PRODUTO SET %1 = CAST(:NOVO AS NUMERIC(18,4)) + (COALESCE(%1, 0) - CAST(:ANTES AS "
            "NUMERIC(18,4))) WHERE CODIGO = :C AND %1 IS DISTINCT FROM CAST(:NOVO AS NUMERIC(18,4)) + "
            "(COALESCE(%1, 0) - CAST(:ANTES AS NUMERIC(18,4)))")
            .arg(coluna);
    data::TTransactionGuard guarda(sessao_.Banco());
    int n = 0;
    for (int i = inicio; i < fim; ++i) {
        const TMudancaSaldo& m = mudancas[i];
        // Read at 10 with a balance of 7 and now at 8 after a sale of 2, the stock becomes 7 + (8
        // - 10) = 5. Rows already at the target are not updated and add nothing to the count.
        n += data::ExecStatement(sessao_.Banco(), sql,
                                 {{"NOVO", m.Novo}, {"ANTES", m.Atual}, {"C", m.Produto}});
    }
    guarda.Commit();
    return n;
}

TServicoEstoque::TPreviaSaldos TServicoEstoque::PreviaSaldos(const QString& saldos, const QString& aTipo,
                                                             int limite) const {
    const QString coluna = aTipo == "F" ? QStringLiteral("QTD_FISCAL") : QStringLiteral("QTD_ATUAL");
    // the same comparison as MudancasSaldos, so what is shown is what will be written
    QSqlQuery q = data::ExecQuery(
        sessao_.Banco(),
        QStringLiteral("SELECT P.CODIGO, P.DESCRICAO, P.%2, S.SALDO FROM PRODUTO P JOIN (SELECT PRODUTO, "
                       "CAST(SUM(SALDO) AS NUMERIC(18,4)) SALDO FROM (%1 UNION ALL SELECT CODIGO, 0 FROM "
                       "PRODUTO) GROUP BY PRODUTO) S ON S.PRODUTO = P.CODIGO WHERE P.%2 IS DISTINCT FROM "
                       "S.SALDO AND " SEM_SERVICO " ORDER BY P.CODIGO")
            .arg(saldos, coluna));
    TPreviaSaldos r;
    while (data::ProximaLinha(q)) {
        // Total counts every difference while only the first limite rows are kept: 120 differences
        // with a limit of 50 give 50 rows and a Total of 120. A limit of 0 just counts.
        if (r.Total++ < limite)
            r.Primeiras.append(
                {q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()});
    }
    return r;
}

// Brings the listed negative balances to zero, all in one transaction. There is no service filter
// here, so the list has to come without services.
void TServicoEstoque::ZeraNegativos(const QList<QPair<int, double>>& negativos,
                                    const std::function<void()>& avanca) {
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const auto& [produto, saldo] : negativos) {
        if (saldo >= 0) continue;
        // The missing amount is logged as an entry: a balance of -3 gives an "E" of 3, which
        // explains the jump to 0 in the history.
        insereAcerto({{"PRODUTO", produto}, {"ES", QStringLiteral("E")}, {"QA", -saldo}, {"QF", 0.0}});
        data::ExecStatement(sessao_.Banco(), "UPDATE PRODUTO SET QTD_ATUAL = 0 WHERE CODIGO = :C",
                            {{"C", produto}});
        // Progress is reported only for products actually zeroed, and before the commit.
        if (avanca) avanca();
    }
    guarda.Commit();
}

} // namespace qelt::registers
