#pragma once
#include "core/ContextoAplicacao.h"
#include <functional>

class QWidget;

namespace qelt::registers {

// Opens a person's receivables (till mode, customer preset) for the register's and the
// list's "Financeiro". The receivables screen lives in a library that links this one, so
// the program hands the opener in at start; none registered: the button stays off.
using TAbreFinanceiroPessoa = std::function<void(QWidget* dono, int pessoa)>;
void RegistraFinanceiroPessoa(TAbreFinanceiroPessoa abre);
bool FinanceiroPessoaDisponivel();
// Sets TDados.vLancamentoCaixa and vidLote = Lote around the opener, and puts the flag
// back also when the screen fails. Does nothing when no opener is registered.
void AbreFinanceiroPessoa(core::TContextoAplicacao& contexto, QWidget* dono, int pessoa);

} // namespace qelt::registers
