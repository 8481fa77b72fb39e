// The purchase commands of the main window: "Lista Compras", "Devolução de Compra" and
// "Notas de Fornecedores" open their lists as tabs; the menu key is stored first, as the
// screens read their rights under it.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/FrmManifesto.h"
#include "purchases/screens/Compra.h"
#include "purchases/screens/DevolucaoCompra.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosCompras() {
    Comandos.Registra("MnCompra", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnCompra"));
        AbreAba(core::FormClass<purchases::TfrmCompra>());
    });
    Comandos.Registra("MnDevolucaodeCompra", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnDevolucaodeCompra"));
        AbreAba(core::FormClass<purchases::TfrmDevolucaoCompra>());
    });
    Comandos.Registra("MnNotasFornecedorLerXML", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnNotasFornecedorLerXML"));
        AbreAba(core::FormClass<nfe::TFrmManifesto>());
    });
}

} // namespace qelt::mainwindow
