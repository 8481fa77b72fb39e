#pragma once
#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace qelt::data {

// What a statement's result columns are: the same answer as the driver's record(), which
// asks the catalogue once per decimal column (each a prepared query, in a transaction of
// its own outside one). This reads the columns from the client library in one call and the
// decimal columns' catalogue entries once per table for the connection's life.
QVector<TColumnInfo> DescreveColunasConsulta(const QSqlQuery& cursor, TConnection& conn);
// The client library's part of it: false (and nothing in `colunas`) where it cannot
// answer (another driver, a type the driver maps its own way, a truncated answer).
bool DescreveColunasCliente(const QSqlQuery& cursor, TConnection& conn, QVector<TColumnInfo>& colunas);

// Reads the primary keys and the decimal columns' catalogue entries of these tables in one
// statement, for queries about to open on them (otherwise a statement each, as each table is
// first met).
// Tables already known are skipped; a failure leaves the lookups to be made one by one.
void CarregaMetadados(TConnection& conn, const QStringList& tabelas);

// The largest amount an exact numeric column holds (its precision and scale in the catalogue,
// e.g. 9999999999999.99 for NUMERIC(15,2)); 0 when the column is no exact numeric or unknown.
double MaiorValorColuna(TConnection& conn, const QString& tabela, const QString& coluna);

// The driver's own description, as record() gives it (the reference of the above).
QVector<TColumnInfo> DescreveColunasRegistro(const QSqlRecord& rec);

} // namespace qelt::data
