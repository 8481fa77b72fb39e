#pragma once
#include "collection/RegistroCNAB.h"

// Banco Fibra's CNAB 400 detail; its other records are those of the ABC Brasil platform.
namespace qelt::collection::DescricoesFibra {

const TDescricaoRegistro& Detalhe400();

} // namespace qelt::collection::DescricoesFibra
