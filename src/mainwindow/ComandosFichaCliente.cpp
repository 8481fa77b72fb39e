// The customers' account card opens as a tab.
#include "dados/Dados.h"
#include "finance/screens/FichaCliente.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosFichaCliente() {
    Comandos.RegistraCriador(QStringLiteral("MnFichadeCliente"), [](QWidget* dono) {
        core::Contexto().UsaMenu(QStringLiteral("MnFichadeCliente")); // the screen's rights are read under it
        return finance::CriaFichaCliente(core::Contexto(), dono);
    });
}

} // namespace qelt::mainwindow
