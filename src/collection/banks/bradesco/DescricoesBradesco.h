#pragma once
#include "collection/RegistroCNAB.h"

// The records Bradesco, Athena and the Sicoob correspondent write, as data.
namespace qelt::collection::DescricoesBradesco {

// The type-1 detail of CNAB 400; with the invoice key it runs to 444 characters.
const TDescricaoRegistro& Detalhe400(bool comChaveNFe);
const TDescricaoRegistro& Mensagens400();
const TDescricaoRegistro& Avalista400();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& HeaderAthena400();
QList<const TDescricaoRegistro*> Todas();

const TDescricaoRegistro& SicoobHeader400();
const TDescricaoRegistro& SicoobDetalhe400();
const TDescricaoRegistro& SicoobMensagens400();
QList<const TDescricaoRegistro*> TodasSicoob();

} // namespace qelt::collection::DescricoesBradesco
