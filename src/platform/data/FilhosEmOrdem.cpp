/*
 * Walks a query's rows once, grouping them by parent key or collecting them all. The constructor
 * runs the query and loads the first row; Filhos consumes rows while their key matches, and Fim
 * checks that none are left. One row is always held ahead, so a group's end is seen without losing
 * the next group's first row.
 */
#include "platform/data/FilhosEmOrdem.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

#include <QSqlRecord>

namespace qelt::data {

TFilhosEmOrdem::TFilhosEmOrdem(TConnection& conn, const QString& sql, const QVariantMap& params,
                               const QString& colunaPai)
    : q_(ExecQuery(conn, sql, params)) {
    const QSqlRecord r = q_.record();
    for (int i = 0; i < r.count(); ++i)
        nomes_ << r.fieldName(i).toUpper();
    pai_ = nomes_.indexOf(colunaPai.toUpper());
    if (pai_ < 0) throw Exception(QStringLiteral("Coluna %1 ausente da leitura dos itens.").arg(colunaPai));
    avanca();
}

void TFilhosEmOrdem::avanca() {
    temLinha_ = ProximaLinha(q_);
    // At the end chave_ keeps its last key, so temLinha_ must be tested first.
    if (temLinha_) chave_ = q_.value(pai_).toLongLong();
}

QList<QVariantMap> TFilhosEmOrdem::Filhos(const QVariant& pai) {
    QList<QVariantMap> linhas;
    const qint64 chave = pai.toLongLong();
    // With rows of parents 1, 1, 3, asking for 1, 2, 3 gives two rows, none and one. Asking for 3
    // first gives none and moves nothing.
    while (temLinha_ && chave_ == chave) {
        QVariantMap v;
        for (int i = 0; i < nomes_.size(); ++i)
            v.insert(nomes_[i], q_.value(i));
        linhas << std::move(v);
        avanca();
    }
    return linhas;
}

void TFilhosEmOrdem::Fim() const {
    // Call this after the last parent; a row left here blocked all those behind it.
    if (temLinha_)
        throw Exception(
            QStringLiteral("Itens fora da ordem dos documentos (documento %1 não lido).").arg(chave_));
}

QList<QVariantMap> LinhasLidas(TConnection& conn, const QString& sql, const QVariantMap& params) {
    QSqlQuery q = ExecQuery(conn, sql, params);
    const QSqlRecord r = q.record();
    QStringList nomes;
    for (int i = 0; i < r.count(); ++i)
        nomes << r.fieldName(i).toUpper();
    QList<QVariantMap> linhas;
    while (ProximaLinha(q)) {
        QVariantMap v;
        for (int i = 0; i < nomes.size(); ++i)
            v.insert(nomes[i], q.value(i));
        linhas << std::move(v);
    }
    return linhas;
}

} // namespace qelt::data
