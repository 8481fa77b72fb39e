#pragma once
#include "collection/RegistroCNAB.h"

// The records of Banco Sofisa's collection, through Santander and through Itaú: both
// write the one remittance header described here.
namespace qelt::collection::DescricoesSofisa {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& DetalheItau444();
const TDescricaoRegistro& Mensagem400();
QList<const TDescricaoRegistro*> TodasItau();

} // namespace qelt::collection::DescricoesSofisa
