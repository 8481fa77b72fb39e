#pragma once
#include "collection/RegistroCNAB.h"

// Banco Safra's CNAB records. The CNAB 400 three serve Safra's own titles and those it
// issues as Bradesco boletos: each fills the fields that differ with its own values.
namespace qelt::collection::DescricoesSafra {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& Trailer400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();

QList<const TDescricaoRegistro*> Todas400();
QList<const TDescricaoRegistro*> Todas240();

} // namespace qelt::collection::DescricoesSafra
