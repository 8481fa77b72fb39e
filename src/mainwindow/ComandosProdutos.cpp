// The product commands of the main window: the product list opens as a tab.
#include "core/screens/controles/TDI.h"
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "registers/produtos/screens/Produtos.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosProdutos() {
    Comandos.Registra("MnProdutos", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnProdutos"));
        AbreAba(core::FormClass<registers::TfrmProdutos>(contexto_));
    });
}

} // namespace qelt::mainwindow
