/*
 * Records production runs and moves stock with them: the finished product goes in and its
 * components come out. Grava validates the run, inserts it under a generator key, then writes
 * journal and stock moves through TServicoEstoque inside the same transaction. That key links the
 * run to its journal rows, and Exclui uses it to reverse them. The listing and the printout read
 * the same table with the same period filter.
 */
#include "purchases/producao/ServicoFabricacao.h"

#include "core/BuscaPorParte.h"
#include "platform/Exception.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::purchases {

namespace {} // namespace

QVector<TProdutoFabricado> TServicoFabricacao::Produtos(const QString& texto) const {
    QString sql = QStringLiteral("SELECT CODIGO, DESCRICAO, QTD_ATUAL, PR_VENDA FROM PRODUTO "
                                 "WHERE FABRICADO = 'S' AND EMPRESA = :E");
    QVariantMap params{{"E", sessao_.Empresa}};
    const QString t = texto.trimmed().toUpper();
    // Digits are looked up as an exact code, so "12" finds product 12 and not 120. Other text is a
    // description pattern: "PAO" becomes "PAO%", or "%PAO%" when the company searches by part.
    // Blank text adds no condition.
    if (br::EhNumerico(t)) {
        sql += QStringLiteral(" AND CODIGO = :T");
        params.insert("T", t.toLongLong());
    } else if (!t.isEmpty()) {
        const bool porParte =
            data::ExecScalar(sessao_.Banco(), "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                             {{"E", sessao_.Empresa}})
                .toString() == QLatin1String("S");
        sql += QStringLiteral(" AND DESCRICAO LIKE :T");
        params.insert("T", (porParte ? QStringLiteral("%") : QString()) + t + '%');
        // inside the description: the products of its rarest group
        const core::TBuscaPorParte parte =
            porParte ? core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1}, t,
                                                  core::TComparaBusca::PadraoLike)
                     : core::TBuscaPorParte{};
        // The join is spliced in by replacing text, so the first SQL literal must keep "FROM
        // PRODUTO " exactly, trailing space included. Otherwise the join is silently dropped while
        // its parameters are still added below.
        sql.replace(QStringLiteral("FROM PRODUTO "),
                    "FROM PRODUTO " + parte.Juncao(QStringLiteral("PRODUTO.CODIGO")));
        parte.Vincula(params);
    }
    sql += QStringLiteral(" ORDER BY DESCRICAO");
    QVector<TProdutoFabricado> produtos;
    for (const QVariantMap& r : data::ExecRows(sessao_.Banco(), sql, params))
        produtos << TProdutoFabricado{r.value("CODIGO").toInt(), r.value("DESCRICAO").toString(),
                                      r.value("QTD_ATUAL").toDouble(), r.value("PR_VENDA").toDouble()};
    return produtos;
}

QVector<TFabricacao> TServicoFabricacao::Lista(const QDate& inicio, const QDate& fim) const {
    QVector<TFabricacao> runs;
    const auto linhas =
        data::ExecRows(sessao_.Banco(),
                       "SELECT CODIGO, DATA, FK_PRODUTO, DESCRICAO, QUANTIDADE, NUMERO_NFE "
                       "FROM PRODUTO_FABRICADOS WHERE DATA BETWEEN :I AND :F ORDER BY DATA, CODIGO",
                       {{"I", inicio}, {"F", fim}});
    // A null NUMERO_NFE reads as 0, the value that stands for no invoice.
    for (const QVariantMap& r : linhas)
        runs << TFabricacao{r.value("CODIGO").toInt(),        r.value("DATA").toDate(),
                            r.value("FK_PRODUTO").toInt(),    r.value("DESCRICAO").toString(),
                            r.value("QUANTIDADE").toDouble(), r.value("NUMERO_NFE").toInt()};
    return runs;
}

TFabricacao TServicoFabricacao::Nova(const QDate& hoje) {
    TFabricacao f;
    f.DATA = hoje;
    return f;
}

// Each query adds its own condition to the same count by invoice number, and the checks run from
// broad to narrow. The message therefore names the first thing that fails: invoice absent, product
// not on it, or status other than '2'.
void TServicoFabricacao::confereNota(int numero, int produto) const {
    const auto existe = [&](const QString& condicao) {
        return data::ExecScalar(sessao_.Banco(),
                                "SELECT COUNT(*) FROM NFE_MASTER M WHERE M.NUMERO = :N" + condicao,
                                {{"N", numero}, {"P", produto}})
                   .toInt() > 0;
    };
    if (!existe({})) throw Exception(QStringLiteral("Nota não foi localizada!"));
    if (!existe(QStringLiteral(" AND EXISTS (SELECT 1 FROM NFE_DETALHE D WHERE D.FKNFE = M.CODIGO AND "
                               "D.ID_PRODUTO = :P)")))
        throw Exception(QStringLiteral("Produto não foi localizado na nota!"));
    if (!existe(QStringLiteral(" AND M.SITUACAO = '2'")))
        throw Exception(QStringLiteral("Nota não foi transmitida!"));
}

// Advances the generator on each call. Firebird generators stand outside transaction control, so a
// rolled-back run leaves a gap in the codes and its number is not handed out again.
int TServicoFabricacao::proximoCodigo() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT GEN_ID(GEN_PRODUTO_FABRICADOS_ID, 1) FROM RDB$DATABASE")
        .toInt();
}

// Changes the caller's run: a missing date becomes today, the description is read from the
// product, and CODIGO holds the new key on success or 0 once storing has failed.
int TServicoFabricacao::Grava(TFabricacao& run) const {
    if (run.FK_PRODUTO <= 0) throw Exception(QStringLiteral("Informe o Produto!"));
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // quantities.
    if (!(run.QUANTIDADE > 0)) throw Exception(QStringLiteral("Informe a quantidade do produto!"));
    if (run.NUMERO_NFE > 0) confereNota(run.NUMERO_NFE, run.FK_PRODUTO);
    if (!run.DATA.isValid()) run.DATA = sessao_.Hoje();
    const QVariant descricao = data::ExecScalar(
        sessao_.Banco(), "SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = :P", {{"P", run.FK_PRODUTO}});
    // The description is copied into the run, cut to 100 characters, so renaming the product later
    // does not alter runs already stored.
    if (!descricao.isNull()) run.DESCRICAO = descricao.toString().left(100);

    data::TTransactionGuard guarda(sessao_.Banco());
    QVariantMap valores{{"D", run.DATA},
                        {"P", run.FK_PRODUTO},
                        {"DESC", run.DESCRICAO},
                        {"Q", run.QUANTIDADE},
                        {"N", run.NUMERO_NFE > 0 ? QVariant(run.NUMERO_NFE) : QVariant()}};
    // Only a key violation is retried, up to five times; the sixth violation or any other database
    // error leaves the loop. With the generator at 3 and stored codes up to 10, the first try
    // takes 4 and collides, the generator is advanced by 10 - 4 = 6 to reach 10, and the next try
    // inserts 11.
    for (int tentativa = 0;; ++tentativa) {
        run.CODIGO = proximoCodigo();
        valores.insert("C", run.CODIGO);
        try {
            data::ExecStatement(
                sessao_.Banco(),
                "INSERT INTO PRODUTO_FABRICADOS (CODIGO, DATA, FK_PRODUTO, DESCRICAO, QUANTIDADE, "
                "NUMERO_NFE) VALUES (:C, :D, :P, :DESC, :Q, :N)",
                valores);
            break;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) {
                run.CODIGO = 0;
                throw;
            }
            // runs stored before the generator: move it past them
            data::ExecScalar(
                sessao_.Banco(),
                "SELECT GEN_ID(GEN_PRODUTO_FABRICADOS_ID, (SELECT MAX(CODIGO) FROM PRODUTO_FABRICADOS) "
                "- GEN_ID(GEN_PRODUTO_FABRICADOS_ID, 0)) FROM RDB$DATABASE");
        }
    }
    // The journal rows carry run.CODIGO, so these moves can only follow the insert. An exception
    // here leaves before Commit and clears the key, so the caller does not keep the code of a run
    // that was not stored.
    try {
        registers::TServicoEstoque estoque(sessao_);
        const double feito = br::ArredondaQuantidade(run.QUANTIDADE);
        estoque.InsereProdutoFabricado(run.FK_PRODUTO, "E", feito, 0, Transacao(), run.CODIGO);
        const auto componentes = data::ExecRows(sessao_.Banco(),
                                                "SELECT ID_PRODUTO, QUANTIDADE FROM PRODUTO_COMPOSICAO "
                                                "WHERE FK_PRODUTO = :P ORDER BY ID_PRODUTO",
                                                {{"P", run.FK_PRODUTO}});
        for (const QVariantMap& c : componentes) {
            const int componente = c.value("ID_PRODUTO").toInt();
            // Composition quantities are per unit made: a run of 10 with 0.25 of a component takes
            // out 2.5. The product is rounded once, and the same figure goes to the journal and to
            // the stock so that the two agree.
            const double saida = br::ArredondaQuantidade(run.QUANTIDADE * c.value("QUANTIDADE").toDouble());
            estoque.InsereProdutoFabricado(componente, "S", saida, 0, Transacao(), run.CODIGO);
            estoque.AtualizaEstoque(componente, saida, 0, "S", "R");
        }
        estoque.AtualizaEstoque(run.FK_PRODUTO, feito, 0, "E", "R");
        guarda.Commit();
    } catch (...) {
        run.CODIGO = 0;
        throw;
    }
    return run.CODIGO;
}

void TServicoFabricacao::Exclui(int codigo) const {
    data::TTransactionGuard guarda(sessao_.Banco());
    // The reversal works from the run's code and comes before the run is deleted. Sharing one
    // transaction means a failed delete also takes back the stock reversal.
    registers::TServicoEstoque(sessao_).EstornaProdutoFabricado(codigo);
    data::ExecStatement(sessao_.Banco(), "DELETE FROM PRODUTO_FABRICADOS WHERE CODIGO = :C", {{"C", codigo}});
    guarda.Commit();
}

// Only prepares the query; opening it is left to the caller. Filter and order repeat those of
// Lista, so a change to one must be made in the other for the printout to match the list.
void TServicoFabricacao::PreparaImpressao(data::TQuery& q, const QDate& inicio, const QDate& fim) const {
    q.SetConnection(&sessao_.Banco());
    q.SetSQL("SELECT CODIGO, DATA, FK_PRODUTO, DESCRICAO, QUANTIDADE, NUMERO_NFE FROM PRODUTO_FABRICADOS "
             "WHERE DATA BETWEEN :I AND :F ORDER BY DATA, CODIGO");
    q.ParamByName("I").SetAsDate(inicio);
    q.ParamByName("F").SetAsDate(fim);
}

} // namespace qelt::purchases
