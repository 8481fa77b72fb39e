// The person register's and list's "Financeiro" and the point of sale's receive command:
// the receivables browser in till mode.
#include "finance/screens/ConsReceber.h"
#include "mainwindow/FrmPrincipal.h"
#include "pos/screens/TelasVenda.h"
#include "registers/pessoas/screens/FinanceiroPessoa.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFinanceiroPessoa() {
    registers::RegistraFinanceiroPessoa(
        [](QWidget* dono, int pessoa) { finance::AbreConsReceberCaixa(dono, pessoa); });
    pos::RegistraTelaVenda(QStringLiteral("TfrmConsReceber"), [](QWidget* dono, const QVariantMap&) {
        finance::AbreConsReceberCaixa(dono, 0);
        return QVariantMap();
    });
}

} // namespace qelt::mainwindow
