#pragma once
#include "core/Sessao.h"

#include <functional>

namespace qelt::core {

// A quote or a service order taken into a sale or an NF-e is marked by its owner (orders),
// which gives the marks at start-up: the areas that import them stand below it.
enum class TDocumentoImportado {
    Orcamento,   // a quote whose import brought nothing stays importable
    OrdemServico // a finished service order taken into an NF-e
};
using TMarcaImportado = std::function<void(const TSessao&, int codigo)>;

// Installs the mark of a kind (empty removes it).
void RegistraMarcaImportado(TDocumentoImportado documento, TMarcaImportado marca);
// Marks the document through the registered mark, in the caller's transaction when one is
// open; raises when none was given.
void MarcaImportado(const TSessao& sessao, TDocumentoImportado documento, int codigo);

} // namespace qelt::core
