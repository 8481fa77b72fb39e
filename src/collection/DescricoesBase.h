#pragma once
#include "collection/RegistroCNAB.h"

// The records of the generic CNAB writers of the layout base.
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
