/*
 * Gives read-only access to the record descriptions of both layouts, each built once and returned
 * by reference, while Todas lists pointers to them along with the CNAB 400 trailer shared between
 * banks.
 */
#pragma once
#include "collection/RegistroCNAB.h"

// The records Caixa Econômica Federal writes, as data.
namespace qelt::collection::DescricoesCaixa {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& Mensagem400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& SegmentoS();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesCaixa
