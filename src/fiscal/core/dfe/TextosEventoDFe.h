#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>
#include <span>

namespace qelt::fiscal {

struct TTextoEventoDFe {
    TpcnTpEvento tipo;
    const char* desc; // UTF-8
    const char* nome; // printable name; null: the same as desc
};

// The texts of a kind: the model's own table first, then the kinds every model writes alike
// (the authority's registrations on other documents, the road and MDF-e kinds).
const TTextoEventoDFe* TextoEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo);
// The short description a request writes; empty for a kind without one.
QString DescEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo);
// The printable name of a kind, "Não Definido" for one without.
QString DescricaoTipoEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo);

} // namespace qelt::fiscal
