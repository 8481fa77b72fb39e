#pragma once
#include "platform/brasil/Documentos.h"

// The document validators under the fiscal core's names.
namespace qelt::fiscal {
using br::TTipoDocumento;
using enum br::TTipoDocumento;
using br::CNPJValido;
using br::CPFValido;
using br::DigitoModulo11;
using br::DigitosDocumento;
using br::ValidarDocCEP;
using br::ValidarDocCNPJ;
using br::ValidarDocCNPJouCPF;
using br::ValidarDocCPF;
using br::ValidarDocGTIN;
using br::ValidarDocIE;
using br::ValidarDocPrefixoGTIN;
using br::ValidarDocUF;
using br::ValidarDocumento;
} // namespace qelt::fiscal
