// The purchase commands of the main window: until the purchases list is in, "Lista
// Compras" opens the entry on a new purchase; until the supplier-note download is in,
// "Notas de Fornecedores" opens the XML import.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/FrmXml.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosCompras() {
    Comandos.Registra("MnCompra", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnCompra"));
        purchases::TfrmCadCompra entrada(this);
        entrada.AbreCompra(0);
        entrada.vpessoa.clear();
        ui::ExecModal(entrada);
    });
    Comandos.Registra("MnNotasFornecedorLerXML", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnNotasFornecedorLerXML"));
        purchases::TFrmXml importacao(this);
        ui::ExecModal(importacao);
    });
}

} // namespace qelt::mainwindow
