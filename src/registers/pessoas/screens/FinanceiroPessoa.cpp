#include "registers/pessoas/screens/FinanceiroPessoa.h"

#include "core/dados/Dados.h"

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

void AbreFinanceiroPessoa(QWidget* dono, int pessoa) {
    const TAbreFinanceiroPessoa abre = AberturaFinanceiroPessoa();
    if (!abre) return;
    core::Dados->vidLote = core::Dados->Lote;
    core::Dados->vLancamentoCaixa = true;
    const auto volta = qScopeGuard([] { core::Dados->vLancamentoCaixa = false; });
    abre(dono, pessoa);
}

} // namespace qelt::registers
