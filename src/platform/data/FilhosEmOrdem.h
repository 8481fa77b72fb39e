#pragma once
#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

namespace qelt::data {

// The children of a sequence of parents read by one statement instead of one per parent:
// the statement returns the children in the order the parents are visited, and Filhos
// gives the next run whose parent column holds the key asked for.
class TFilhosEmOrdem {
public:
    TFilhosEmOrdem(TConnection& conn, const QString& sql, const QVariantMap& params,
                   const QString& colunaPai);

    // Every parent must be asked for in the statement's order, those whose children are
    // not wanted too, so that their rows are passed over.
    QList<QVariantMap> Filhos(const QVariant& pai);
    // Raises when rows remain that no parent claimed: the two orders disagreed.
    void Fim() const;

private:
    void avanca();

    QSqlQuery q_;
    QStringList nomes_;
    int pai_ = -1;
    bool temLinha_ = false;
    qint64 chave_ = 0;
};

// Every row of one forward-only read as its column names (upper case) with their values,
// without the dataset that ExecRows builds: for reads of many rows that are only walked.
QList<QVariantMap> LinhasLidas(TConnection& conn, const QString& sql, const QVariantMap& params = {});

} // namespace qelt::data
