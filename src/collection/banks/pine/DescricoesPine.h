#pragma once
#include "collection/RegistroCNAB.h"

// The CNAB 400 records of Banco Pine, as data.
namespace qelt::collection::DescricoesPine {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& Mensagens400();
const TDescricaoRegistro& Avalista400();
const TDescricaoRegistro& NotasFiscais400();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesPine
