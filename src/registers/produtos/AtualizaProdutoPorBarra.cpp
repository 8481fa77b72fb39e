/*
 * Runs one prepared UPDATE of produto per call, building the statement the first time a column
 * list appears and taking it from comandos_ afterwards. Failures of prepare and exec both pass
 * through falha and leave as EDatabaseError.
 */
#include "registers/produtos/AtualizaProdutoPorBarra.h"

#include <QRegularExpression>
#include <QSqlError>

namespace qelt::registers {

namespace {

data::EDatabaseError falha(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    return data::EDatabaseError(e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed(),
                                e.nativeErrorCode());
}

} // namespace

void TAtualizaProdutoPorBarra::Atualiza(const QStringList& colunas, const QVariantList& valores, const QString& barra,
                                        int empresa) {
    if (conexao_.InTransaction())
        throw data::EDatabaseError(QStringLiteral("A importação precisa de uma conexão própria."));
    // The order counts: "A,B" and "B,A" are two statements, since values bind by position.
    const QString chave = colunas.join(',');
    auto it = comandos_.find(chave);
    if (it == comandos_.end()) {
        // Column names go into the SQL text and cannot be bound, so each must match: PR_CUSTO
        // passes, pr_custo raises before anything is prepared.
        static const QRegularExpression nome(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
        QStringList sets;
        for (const QString& c : colunas) {
            if (!nome.match(c).hasMatch()) throw data::EDatabaseError(QStringLiteral("Nome de coluna inválido: ") + c);
            sets << c + QStringLiteral(" = ?");
        }
        auto q = std::make_shared<QSqlQuery>(conexao_.Database());
        if (!q->prepare(QStringLiteral("update produto set ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" where codbarra = ? and empresa = ?")))
            throw falha(*q);
        it = comandos_.insert(chave, q);
    }
    QSqlQuery& q = **it;
    // With two columns, positions 0 and 1 take the values, 2 the bar code and 3 the company.
    int i = 0;
    for (const QVariant& v : valores)
        q.bindValue(i++, v);
    q.bindValue(i++, barra);
    q.bindValue(i, empresa);
    if (!q.exec()) throw falha(q);
}

} // namespace qelt::registers
