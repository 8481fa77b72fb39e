#pragma once
#include "platform/data/Connection.h"

#include <QString>

// The NF-e rows (NFE_MASTER, NFE_DETALHE). Each function writes on the caller's connection,
// inside the transaction the caller already holds, so a unit of work stays one.
namespace qelt::dfe {

void GravaChaveXMLNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml);
// the note handed to the messaging queue: the files sent and the number they went to
void GravaEnvioWhatsNFe(data::TConnection& banco, int codigo, const QString& pdf, const QString& numero,
                        const QString& xml);
void GravaCombustivelItemNFe(data::TConnection& banco, int item, const QString& codigoANP, const QString& descricao,
                             const QString& uf);

} // namespace qelt::dfe
