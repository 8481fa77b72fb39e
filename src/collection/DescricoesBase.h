#pragma once
#include "collection/RegistroCNAB.h"

// FEBRABAN's and the base's records ("banks/febraban/registros.tsv") that the generic CNAB
// writers and several banks start from.
namespace qelt::collection::DescricoesBase {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Trailer400();
const TDescricaoRegistro& Mensagens400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesBase
