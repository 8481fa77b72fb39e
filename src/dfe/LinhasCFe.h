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

// the session of a sale's send that no answer settled (0 clears it), asked before a new send
void GravaSessaoSatPendente(data::TConnection& banco, int venda, int sessao);
int SessaoSatPendente(data::TConnection& banco, int venda);

// the CF-e the SAT device gave a sale, on the sale's note; it settles any pending session
void GravaCFeSATVenda(data::TConnection& banco, int venda, const QString& protocolo, const QString& chave,
                      const QString& xml, const QDateTime& emissao, const QString& numeroCFe,
                      const QString& serieSAT);

} // namespace qelt::dfe
