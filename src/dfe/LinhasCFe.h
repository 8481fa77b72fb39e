#pragma once
#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>

// The CF-e rows (NFCE_MASTER, the SAT device's documents), on the caller's connection and
// inside the transaction the caller holds.
namespace qelt::dfe {

// The CF-e the SAT device issued, and its cancellation.
void GravaRetornoCFe(data::TConnection& banco, int codigo, const QString& chave, const QDateTime& emissao,
                     const QString& xml, const QString& protocolo, int nCFe, int nserieSAT);
void GravaCFeCancelado(data::TConnection& banco, int codigo, const QString& xmlCancelamento);

// the CF-e the SAT device gave a sale, on the sale's note
void GravaCFeSATVenda(data::TConnection& banco, int venda, const QString& protocolo, const QString& chave,
                      const QString& xml, const QDateTime& emissao, const QString& numeroCFe,
                      const QString& serieSAT);

} // namespace qelt::dfe
