// The sale returns list opens as a tab from the menu and the ribbon.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "pos/devolucao/screens/FrmDevolucao.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosDevolucao() {
    Comandos.RegistraCriador(QStringLiteral("MnDevolucaodeVenda"), [](QWidget* dono) {
        core::Contexto().UsaMenu(
            QStringLiteral("MnDevolucaodeVenda")); // the screen's rights are read under it
        return pos::CriaDevolucao(core::Contexto(), dono);
    });
}

} // namespace qelt::mainwindow
