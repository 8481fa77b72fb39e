/*
 * Declares accessors that hand out constant record descriptions by reference, one for each segment
 * or record, plus one function that returns a list of pointers to descriptions of the same type.
 */
#pragma once
#include "collection/RegistroCNAB.h"

// The records Itaú writes, as data.
namespace qelt::collection::DescricoesItau {

const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& Multa400();
const TDescricaoRegistro& Pix400();
const TDescricaoRegistro& Email400();
const TDescricaoRegistro& Direta400();
const TDescricaoRegistro& Mensagem400();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesItau
