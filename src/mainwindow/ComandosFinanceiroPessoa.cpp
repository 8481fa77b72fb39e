// The person register's and list's "Financeiro": the receivables browser in till mode.
#include "dados/Dados.h"
#include "finance/screens/ConsReceber.h"
#include "mainwindow/FrmPrincipal.h"
#include "registers/pessoas/screens/FinanceiroPessoa.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFinanceiroPessoa() {
    registers::RegistraFinanceiroPessoa(
        [](QWidget* dono, int pessoa) { finance::AbreConsReceberCaixa(core::Contexto(), dono, pessoa); });
}

} // namespace qelt::mainwindow
