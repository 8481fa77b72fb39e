#pragma once
#include "orders/OrdemServico.h"
#include "platform/data/Connection.h"

#include <functional>

namespace qelt::data {
class TQuery;
}

namespace qelt::orders {

// Writes one row of an order or quote table: only the columns the table lists (never a name the
// user typed), every value bound.
void InsereOS(data::TConnection& conn, const QString& tabela, const TLinhaOS& valores);
void AtualizaOS(data::TConnection& conn, const QString& tabela, int codigo, const TLinhaOS& valores);

// Inserts under `proposta` when above 0, else under a key from the table's generator, drawing
// again when another terminal took the key first. Returns the key used.
int InsereComCodigo(data::TConnection& conn, const QString& tabela, int proposta,
                    const std::function<void(int)>& insere);

// A new key from the table's generator GEN_<tabela>_ID, never below a key the table holds.
int ProximoCodigo(data::TConnection& conn, const QString& tabela,
                  const QString& campo = QStringLiteral("CODIGO"));

// Binds each value to the query's parameter of the same name by its type.
void VinculaParametros(data::TQuery& q, const QVariantMap& p);

} // namespace qelt::orders
