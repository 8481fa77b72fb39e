#pragma once
#include "collection/RegistroCNAB.h"

// The records the Unicred layouts write, as data. The CNAB 400 header, message record and
// trailer and (for Unicred RS and SC) the CNAB 240 headers and trailers are the base's.
namespace qelt::collection::DescricoesUnicred {

const TDescricaoRegistro& DetalheRS400();
// Unicred RS's segments; Unicred do Brasil writes the same positions with other values.
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& DetalheBrasil400();
const TDescricaoRegistro& HeaderArquivoBrasil240();
const TDescricaoRegistro& HeaderLoteBrasil240();
const TDescricaoRegistro& DetalheSC400();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesUnicred
