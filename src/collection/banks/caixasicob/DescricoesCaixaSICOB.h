#pragma once
#include "collection/RegistroCNAB.h"

// The records Caixa Econômica Federal's SICOB collection writes, as data.
namespace qelt::collection::DescricoesCaixaSICOB {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& TrailerLote240();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesCaixaSICOB
