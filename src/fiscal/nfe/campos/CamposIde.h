#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Ide.h"
#include "fiscal/nfe/modelo/Partes.h"

// The head of the note: identification, referenced documents and the parties.
namespace qelt::fiscal::nfe {

// Rows the code writes with a value it computes (digits only, a key, a city resolved):
// the table gives their id, sizes and description, the reader and the INI their member.
inline constexpr std::uint8_t ucCalculadoNFe = ucLeitura | ucIni;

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
