/*
 * Gives access to the shared record layouts, one function for each kind of record plus a list of
 * them all; the references stay valid until the program ends.
 */
#pragma once
#include "collection/RegistroCNAB.h"

// The CNAB 240 records Sulcredi writes, as data.
namespace qelt::collection::DescricoesSulcredi {

const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesSulcredi
