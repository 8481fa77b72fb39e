// The receivables and payables browsers, opened as tabs.
#include "core/dados/Dados.h"
#include "finance/screens/ConsReceber.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosContas() {
    Comandos.RegistraCriador(QStringLiteral("MnContasReceber"), [](QWidget* dono) -> QWidget* {
        core::Dados->aMenu = QStringLiteral("MnContasReceber");
        return finance::CriaConsReceber(dono);
    });
}

} // namespace qelt::mainwindow
