#pragma once
#include "platform/data/Connection.h"

#include <QString>

// The rows hanging off an NF-e: its items (NFE_DETALHE), the keys it refers to (NFE_REFERENCIA)
// and the parties allowed its XML (NFE_AUTXML). Each function writes on the caller's connection,
// inside the transaction the caller already holds.
namespace qelt::dfe {

void ExcluiItemNFe(data::TConnection& banco, int codigo);
void ExcluiItensNFe(data::TConnection& banco, int nfe);
void GravaOrdemItemNFe(data::TConnection& banco, int codigo, int item);

void InsereReferenciaNFe(data::TConnection& banco, int codigo, int nfe, const QString& chave);
void AlteraReferenciaNFe(data::TConnection& banco, int codigo, const QString& chave);
void ExcluiReferenciasNFe(data::TConnection& banco, int nfe);

void InsereAutorizadoXmlNFe(data::TConnection& banco, int codigo, int nfe, const QString& cnpj);
void AlteraAutorizadoXmlNFe(data::TConnection& banco, int codigo, const QString& cnpj);
void ExcluiAutorizadoXmlNFe(data::TConnection& banco, int codigo);

} // namespace qelt::dfe
