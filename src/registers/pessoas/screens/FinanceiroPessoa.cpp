/*
 * Holds the one opener of the receivables screen for the whole program and runs it in till mode.
 */
#include "registers/pessoas/screens/FinanceiroPessoa.h"

#include "dados/Dados.h"

#include <QScopeGuard>

namespace qelt::registers {

namespace {
TAbreFinanceiroPessoa& AberturaFinanceiroPessoa() {
    static TAbreFinanceiroPessoa abre;
    return abre;
}
} // namespace

void RegistraFinanceiroPessoa(TAbreFinanceiroPessoa abre) {
    AberturaFinanceiroPessoa() = std::move(abre);
}

bool FinanceiroPessoaDisponivel() {
    return static_cast<bool>(AberturaFinanceiroPessoa());
}

void AbreFinanceiroPessoa(core::TContextoAplicacao& contexto, QWidget* dono, int pessoa) {
    const TAbreFinanceiroPessoa abre = AberturaFinanceiroPessoa();
    if (!abre) return;
    // Named so that it lives until abre returns or throws; a discarded temporary would end at
    // once.
    const auto noCaixa = contexto.LancaNoCaixa();
    abre(dono, pessoa);
}

} // namespace qelt::registers
