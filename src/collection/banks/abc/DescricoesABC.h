#pragma once
#include "collection/RegistroCNAB.h"

// The records of Banco ABC Brasil. The CNAB 400 header, detail, guarantor, message and
// NF-e records are shared by the banks on the same platform (Industrial do Brasil, Fibra,
// and Daycoval's header and NF-e records).
namespace qelt::collection::DescricoesABC {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Detalhe400();
const TDescricaoRegistro& BeneficiarioFinal400();
const TDescricaoRegistro& Mensagem400();
const TDescricaoRegistro& NFe400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& SegmentoP();
const TDescricaoRegistro& SegmentoQ();
const TDescricaoRegistro& SegmentoR();
const TDescricaoRegistro& SegmentoS();
const TDescricaoRegistro& SegmentoY();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
// Every CNAB 400 record of the platform (header, detail, guarantor, message, NF-e).
QList<const TDescricaoRegistro*> Todas400();
QList<const TDescricaoRegistro*> Todas240();

} // namespace qelt::collection::DescricoesABC
