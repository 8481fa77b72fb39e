#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Ide.h"
#include "fiscal/nfe/modelo/Partes.h"

// The head of the note: identification, referenced documents and the parties.
namespace qelt::fiscal::nfe {

const TTabelaNFe<TIde>& CamposIde();
const TTabelaNFe<TNFrefCollectionItem>& CamposNFref();
const TTabelaNFe<TRefNF>& CamposRefNF();
const TTabelaNFe<TRefNFP>& CamposRefNFP();
const TTabelaNFe<TRefECF>& CamposRefECF();
const TTabelaNFe<TEmit>& CamposEmit();
const TTabelaNFe<TenderEmit>& CamposEnderEmit();
const TTabelaNFe<TAvulsa>& CamposAvulsa();
const TTabelaNFe<TDest>& CamposDest();
const TTabelaNFe<TEnderDest>& CamposEnderDest();
const TTabelaNFe<TLocal<TRetirada>>& CamposRetirada();
const TTabelaNFe<TLocal<TEntrega>>& CamposEntrega();

} // namespace qelt::fiscal::nfe
