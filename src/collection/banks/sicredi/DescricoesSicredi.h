#pragma once
#include "collection/RegistroCNAB.h"

// The records Sicredi writes, as data.
namespace qelt::collection::DescricoesSicredi {

const TDescricaoRegistro& Header400();
// Registered collection ("A") and the other collection types ("C") differ in a few blocks.
const TDescricaoRegistro& DetalheA400();
const TDescricaoRegistro& DetalheC400();
const TDescricaoRegistro& Mensagem400();
const TDescricaoRegistro& Informativo400();
const TDescricaoRegistro& Avalista400();
const TDescricaoRegistro& Desconto400();
const TDescricaoRegistro& Pix400();
const TDescricaoRegistro& Trailer400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& SegmentoY04();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesSicredi
