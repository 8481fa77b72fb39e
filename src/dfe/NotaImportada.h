#pragma once
#include "platform/data/Connection.h"

#include <QList>
#include <QVariantMap>

// Issued notes read back from their XML files (NFCE_MASTER/NFCE_DETALHE, NFE_MASTER/NFE_DETALHE).
namespace qelt::dfe {

enum class TTabelaNota { NFCe, NFe };

// The header found by its CHAVE is rewritten in place and keeps its CODIGO, and a stored
// note that was cancelled, voided or denied keeps its situation; otherwise it is inserted
// under the next code, drawn again on a collision. Its items are replaced by `itens`, each
// under the next item code, ITEM numbered from 1. On the caller's connection, inside its
// transaction. Returns the header's CODIGO.
int GravaNotaImportada(data::TConnection& banco, TTabelaNota tabela, QVariantMap cabecalho,
                       const QList<QVariantMap>& itens);

} // namespace qelt::dfe
