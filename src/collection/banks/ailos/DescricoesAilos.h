#pragma once
#include "collection/RegistroCNAB.h"

// The records Ailos writes, as data. The CNAB 240 headers and trailers are the base's.
namespace qelt::collection::DescricoesAilos {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& Multa400();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& SegmentoS();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesAilos
