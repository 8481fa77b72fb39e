// The product commands of the main window. Until the product list has its screen, its
// menu item opens the product register for a new product through the register's own
// opening contract.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "registers/produtos/screens/CadProduto.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosProdutos() {
    Comandos.Registra("MnProdutos", [this] {
        core::Dados->aMenu = QStringLiteral("MnProdutos");
        registers::TFrmCadProduto::Abre(-1, {}, this);
    });
}

} // namespace qelt::mainwindow
