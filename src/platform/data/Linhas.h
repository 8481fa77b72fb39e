#pragma once
#include "platform/data/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace qelt::data {

// Row writes by column name: table and column names come from the code and are checked
// as plain identifiers; every value is bound.
void InsereLinha(TConnection& conn, const QString& tabela, const QVariantMap& valores);
void AtualizaLinha(TConnection& conn, const QString& tabela, const QString& chave, const QVariant& valor,
                   const QVariantMap& valores);

// Inserts a row under a key from the table's generator GEN_<tabela>_ID, drawing again when
// the key was taken. Returns the key used.
int InsereComChave(TConnection& conn, const QString& tabela, const QString& campo,
                   const std::function<void(int)>& insere);

} // namespace qelt::data
