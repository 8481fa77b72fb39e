// The receivables and payables browsers, opened as tabs.
#include "dados/Dados.h"
#include "finance/screens/ConsPagar.h"
#include "finance/screens/ConsReceber.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosContas() {
    // The key is stored inside the creator, so it changes only when a screen is really made; with
    // the tab already open, RegistraCriador activates it and never gets here.
    Comandos.RegistraCriador(QStringLiteral("MnContasReceber"), [](QWidget* dono) -> QWidget* {
        core::Contexto().UsaMenu(QStringLiteral("MnContasReceber"));
        return finance::CriaConsReceber(core::Contexto(), dono);
    });
    // Its own key, so both browsers can be open together.
    Comandos.RegistraCriador(QStringLiteral("MnContasPagar"), [](QWidget* dono) -> QWidget* {
        core::Contexto().UsaMenu(QStringLiteral("MnContasPagar"));
        return finance::CriaConsPagar(core::Contexto(), dono);
    });
}

} // namespace qelt::mainwindow
