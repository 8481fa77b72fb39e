/*
 * Writes product rows from column maps, whose keys become SQL column names and whose values are
 * bound as parameters, and adds units. Since the keys enter the statement text, the update takes
 * them from a fixed list and the insert checks their form. The filling function reads the stored
 * row, drops the columns to be kept and leaves the writing to the plain update.
 */
#include "registers/produtos/ProdutoFornecedor.h"

#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <QStringList>

namespace qelt::registers {

namespace {

const QStringList& colunasTributacao() {
    static const QStringList c = {"SITUACAO_TRIBUTARIA",
                                  "CSOSN",
                                  "CSTICMS",
                                  "CSTE",
                                  "CSTS",
                                  "CFOP",
                                  "ALIQ_ICM",
                                  "ALIQ_ICMS_EXTERNO",
                                  "CFOP_EXTERNO",
                                  "CSOSN_EXTERNO",
                                  "CST_EXTERNO",
                                  "REDUCAO_BASE",
                                  "ALIQ_PIS",
                                  "ALIQ_COF",
                                  "ALIQ_IPI",
                                  "NCM",
                                  "CEST"};
    return c;
}

void confereColunaProduto(const QString& nome) {
    // Capitals, digits and underscores, with no digit in front: NCM passes, "ncm" and "1NCM"
    // throw.
    static const QRegularExpression valido(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!valido.match(nome).hasMatch()) throw Exception(QStringLiteral("Nome de coluna inválido: ") + nome);
}

} // namespace

void AtualizaTributacaoProduto(const core::TSessao& sessao, int produto, const QVariantMap& colunas) {
    QStringList sets;
    QVariantMap params;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        // Thrown before the transaction opens, so one refused column leaves the whole map
        // unwritten.
        if (!colunasTributacao().contains(it.key()))
            throw Exception(QStringLiteral("Coluna não tributária: ") + it.key());
        sets << it.key() + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
    }
    // An UPDATE with nothing to set is not valid SQL. PreencheTributacaoProduto counts on this
    // return when it has filtered everything out.
    if (sets.isEmpty()) return;
    // This key shares the map with the column values, so it must differ from every column name in
    // the list.
    params.insert(QStringLiteral("PRODUTO__"), produto);
    data::TTransactionGuard guarda(*sessao.Conexao);
    data::ExecStatement(
        *sessao.Conexao,
        QStringLiteral("UPDATE PRODUTO SET %1 WHERE CODIGO = :PRODUTO__").arg(sets.join(", ")), params);
    guarda.Commit();
}

QVariantMap PreencheTributacaoProduto(const core::TSessao& sessao, int produto, const QVariantMap& colunas) {
    // what a sale of the product carries; the rest describes the goods or their entry
    static const QStringList entrada = {"CSTE", "NCM", "CEST"};
    const QVariantMap atual =
        data::ExecRow(*sessao.Conexao,
                      QStringLiteral("SELECT CSTICMS, CSOSN, CSTE, NCM, CEST FROM PRODUTO WHERE CODIGO = :C"),
                      {{"C", produto}});
    // A null, an absent key and a text of blanks all count as empty.
    const auto vazio = [&](const QString& c) { return atual.value(c).toString().trimmed().isEmpty(); };
    const bool temVenda = !vazio(QStringLiteral("CSTICMS")) || !vazio(QStringLiteral("CSOSN"));
    QVariantMap escritas;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        const bool deEntrada = entrada.contains(it.key());
        // Entry columns are judged one by one, sale columns as a group. A product with CSOSN 102
        // and no NCM, offered CFOP and NCM, receives only the NCM, even if its CFOP is empty.
        if (deEntrada ? !vazio(it.key()) : temVenda) continue;
        escritas.insert(it.key(), it.value());
    }
    AtualizaTributacaoProduto(sessao, produto, escritas);
    return escritas;
}

int InsereProdutoImportado(const core::TSessao& sessao, QVariantMap colunas) {
    data::TConnection& conn = *sessao.Conexao;
    data::TTransactionGuard guarda(conn);
    // Leaves only by return or throw; tentativa runs from 0 to 5, so at most six codes are tried.
    for (int tentativa = 0;; ++tentativa) {
        const int codigo = data::ProximaChave(conn, "GEN_PRODUTO_ID", "PRODUTO");
        // Replaces a CODIGO the caller gave and, on a retry, the code that collided. The map is
        // this function's own copy, so the caller's stays as it was.
        colunas.insert(QStringLiteral("CODIGO"), codigo);
        QStringList nomes, marcas;
        for (auto it = colunas.begin(); it != colunas.end(); ++it) {
            confereColunaProduto(it.key());
            nomes << it.key();
            marcas << ':' + it.key();
        }
        try {
            data::ExecStatement(conn,
                                QStringLiteral("INSERT INTO PRODUTO (%1) VALUES (%2)")
                                    .arg(nomes.join(", "), marcas.join(", ")),
                                colunas);
            guarda.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // Other database errors go out at once, and so does the sixth key violation, leaving
            // the guard without its commit.
            if (!e.IsKeyViolation() || tentativa >= 5) throw; // another terminal took the code meanwhile
        }
    }
}

bool RegistraUnidade(const core::TSessao& sessao, const QString& codigo, const QString& descricao) {
    data::TConnection& conn = *sessao.Conexao;
    // False covers both a blank code and a unit already stored; the stored one keeps its
    // description.
    if (codigo.trimmed().isEmpty() ||
        data::ExecScalar(conn, "SELECT COUNT(*) FROM UNIDADE WHERE CODIGO = :C", {{"C", codigo}}).toInt() > 0)
        return false;
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(conn, "INSERT INTO UNIDADE (CODIGO, DESCRICAO, FK_USUARIO) VALUES (:C, :D, :U)",
                        {{"C", codigo}, {"D", descricao}, {"U", sessao.Usuario}});
    guarda.Commit();
    return true;
}

} // namespace qelt::registers
