#pragma once
#include "platform/data/Connection.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace qelt::registers {

// Updates the products a spreadsheet import finds by bar code. Each call is its own
// transaction: outside a guard the driver commits a prepared statement on its own, so the
// statement stays prepared across rows (one per column list, for the whole run).
class TAtualizaProdutoPorBarra {
public:
    explicit TAtualizaProdutoPorBarra(data::TConnection& conexao) : conexao_(conexao) {}

    // `colunas` are the caller's own names, `valores` in their order. Raises EDatabaseError
    // with the database's text.
    void Atualiza(const QStringList& colunas, const QVariantList& valores, const QString& barra, int empresa);

private:
    data::TConnection& conexao_;
    QHash<QString, std::shared_ptr<QSqlQuery>> comandos_;
};

} // namespace qelt::registers
