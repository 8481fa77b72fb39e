#pragma once
#include "collection/RegistroCNAB.h"

// The CNAB 400 records of C6 Bank, whose detail runs to 710 positions; Pefisa writes the
// same records with its own values.
namespace qelt::collection::DescricoesC6 {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe710();
const TDescricaoRegistro& Mensagem400();
QList<const TDescricaoRegistro*> Todas();

} // namespace qelt::collection::DescricoesC6
