#pragma once
#include "collection/RegistroCNAB.h"

// The records of Banco Sofisa's collection, through Santander and through Itaú: both
// write the one remittance header described here.
namespace qelt::collection::DescricoesSofisa {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& DetalheItau444();
const TDescricaoRegistro& Mensagem400();
const TDescricaoRegistro& DetalheSantander444();
QList<const TDescricaoRegistro*> TodasItau();
QList<const TDescricaoRegistro*> TodasSantander();

} // namespace qelt::collection::DescricoesSofisa
