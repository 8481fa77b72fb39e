#pragma once
#include "collection/RegistroCNAB.h"

// The records Banco do Brasil and its Sicoob correspondent write, as data.
namespace qelt::collection::DescricoesBB {

const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& SegmentoS();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
const TDescricaoRegistro& Header400(bool convenio7);
const TDescricaoRegistro& Detalhe400(bool convenio7);
const TDescricaoRegistro& Multa400();
const TDescricaoRegistro& Negativacao400();
const TDescricaoRegistro& Trailer400();
QList<const TDescricaoRegistro*> Todas();

const TDescricaoRegistro& SicoobHeader240();
const TDescricaoRegistro& SicoobSegmentoP();
const TDescricaoRegistro& SicoobSegmentoQ();
const TDescricaoRegistro& SicoobTrailer240();
QList<const TDescricaoRegistro*> TodasSicoob();

} // namespace qelt::collection::DescricoesBB
