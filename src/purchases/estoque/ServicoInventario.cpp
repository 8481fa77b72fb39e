/*
 * Builds a company's inventory book in INVENTARIO and then lets it be listed, totalled and
 * corrected. Gera empties the book and refills it with one INSERT over the query from
 * THistoricoEstoque::Livro, so the rows go from table to table without being loaded here. The
 * other methods work on the stored rows and do not look at the stock history again, which is why
 * hand corrections last until the next Gera. Every statement on INVENTARIO is limited to the
 * session's company.
 */
#include "purchases/estoque/ServicoInventario.h"

#include "platform/data/Query.h"
#include "purchases/Registro.h"
#include "purchases/Tabelas.h"
#include "purchases/estoque/HistoricoEstoque.h"

namespace qelt::purchases {

QString TServicoInventario::Pergunta() {
    return QStringLiteral("Atenção! Todos os lançamentos e alterações inventários serão excluidos!\n"
                          "Deseja continuar?");
}

QString TServicoInventario::MensagemGerado(int linhas, const QDate& data) {
    if (linhas > 0)
        return QStringLiteral("Inventário gerado com sucesso!\n%1 produto(s) listado(s).").arg(linhas);
    // an empty book is no success to report: say why it is empty
    return QStringLiteral("Nenhum produto listado no inventário: nenhum produto tinha estoque em %1.\n"
                          "Confira a data do inventário e as entradas de estoque até ela.")
        .arg(data.toString(QStringLiteral("dd/MM/yyyy")));
}

// Only the year of hoje is used, so the date offered usually lies ahead of today.
QDate TServicoInventario::DataPadrao(const QDate& hoje) {
    return QDate(hoje.year(), 12, 31);
}

int TServicoInventario::Gera(const QDate& data, const TProgresso& progresso) {
    // Refused before the transaction opens, so a missing date leaves the existing book as it was.
    if (!data.isValid()) throw ECompra(QStringLiteral("Informe a data do inventário!"));
    data::TConnection& banco = sessao_.Banco();
    // The DELETE and the INSERT share this transaction: if the second fails, the old book is not
    // lost.
    data::TTransactionGuard guarda(banco);
    // CRT is compared as trimmed text, so a padded "1" still counts. Any other value, or none,
    // takes the ICMS CST path.
    const bool simples =
        data::ExecScalar(banco, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toString()
            .trimmed() == QLatin1String("1");
    if (progresso) progresso(0, 3);
    // The old rows go first, or each product would appear once more after every run.
    data::ExecStatement(banco, "DELETE FROM INVENTARIO WHERE EMPRESA = :EMPRESA",
                        {{"EMPRESA", sessao_.Empresa}});
    if (progresso) progresso(1, 3);
    const TConsultaSaldo livro = THistoricoEstoque::Livro(sessao_.Empresa, simples, data);
    // Only the simplified regime's book shows the NCM, unit, bar code and rate.
    const QString extras = simples ? QStringLiteral("L.NCM, L.UNIDADE, LEFT(L.CODBARRA, 13), L.ALIQ_ICM")
                                   : QStringLiteral("NULL, NULL, NULL, NULL");
    // The :EMPRESA of this INSERT has no source but livro.Params, so Livro must keep binding a
    // value under that name. The two texts go in through one arg call, which does not search the
    // inserted SQL for placeholders. The cast drops leading zeros ("060" is stored as 60), and a
    // NULL cost counts as 0 so that TOTAL is never NULL for lack of it: 4 units at 2.50 give 10,
    // at no cost 0.
    const int linhas = data::ExecStatement(
        banco,
        QStringLiteral("INSERT INTO INVENTARIO (ID, EMPRESA, FK_PRODUTO, DESCRICAO, CODIGO, TRIBUTACAO, "
                       "PR_CUSTO, QTD, TOTAL, NCM, UN, CODBARRA, ALIQ) SELECT GEN_ID(GEN_INVENTARIO_ID, 1), "
                       ":EMPRESA, L.PRODUTO, LEFT(L.DESCRICAO, 100), CAST(L.SITUACAO AS INTEGER), "
                       "LEFT(L.TRIBUTACAO, 100), COALESCE(L.PR_CUSTO, 0), L.SALDO, L.SALDO * "
                       "COALESCE(L.PR_CUSTO, 0), %1 FROM (%2) L")
            .arg(extras, livro.Sql),
        livro.Params);
    if (progresso) progresso(2, 3);
    guarda.Commit();
    // The last step is reported only after the commit, when the new book is really stored.
    if (progresso) progresso(3, 3);
    return linhas;
}

// With no text the STARTING WITH holds for every description, so the whole book is listed.
void TServicoInventario::PreparaLista(data::TQuery& q, const QString& texto) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(
        QStringLiteral("SELECT ID, FK_PRODUTO, DESCRICAO, CODIGO, TRIBUTACAO, PR_CUSTO, QTD, TOTAL, NCM, "
                       "UN, CODBARRA, ALIQ FROM INVENTARIO WHERE EMPRESA = :EMPRESA AND DESCRICAO "
                       "STARTING WITH :TEXTO ORDER BY DESCRICAO, CODIGO"));
    VinculaValores(q, {{"EMPRESA", sessao_.Empresa}, {"TEXTO", texto.left(TamanhoPesquisa)}});
}

// ALIQ is part of the group, so one tax code with two rates gives two lines. In a book generated
// without rates the NULLs group together, leaving one line per code and TRIBUTACAO.
void TServicoInventario::PreparaTotais(data::TQuery& q) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QStringLiteral("SELECT CODIGO, TRIBUTACAO, ALIQ, SUM(TOTAL) AS TOTAL FROM INVENTARIO WHERE "
                            "EMPRESA = :EMPRESA GROUP BY CODIGO, TRIBUTACAO, ALIQ ORDER BY CODIGO, ALIQ"));
    VinculaValores(q, {{"EMPRESA", sessao_.Empresa}});
}

void TServicoInventario::GravaQuantidade(int id, double qtd) {
    // 0 is accepted: the row stays in the book with a TOTAL of 0.
    if (qtd < 0) throw ECompra(QStringLiteral("Quantidade não pode ser negativa!"));
    data::TTransactionGuard guarda(sessao_.Banco());
    // TOTAL is recomputed from the cost stored in the row, not from the product's cost today, so
    // the row keeps the valuation it was generated with.
    data::ExecStatement(
        sessao_.Banco(),
        "UPDATE INVENTARIO SET QTD = :QTD, TOTAL = :QTD * COALESCE(PR_CUSTO, 0) WHERE ID = :ID "
        "AND EMPRESA = :EMPRESA",
        {{"QTD", qtd}, {"ID", id}, {"EMPRESA", sessao_.Empresa}});
    guarda.Commit();
}

void TServicoInventario::Exclui(int id) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "DELETE FROM INVENTARIO WHERE ID = :ID AND EMPRESA = :EMPRESA",
                        {{"ID", id}, {"EMPRESA", sessao_.Empresa}});
    guarda.Commit();
}

} // namespace qelt::purchases
