// The purchase commands of the main window: until the purchases list is in, "Lista
// Compras" opens the entry on a new purchase; "Notas de Fornecedores" opens the
// supplier-note list as a tab, which hands a downloaded note to the XML import.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/FrmManifesto.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/CadCompra.h"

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
        AbreAba(core::FormClass<nfe::TFrmManifesto>());
    });
}

} // namespace qelt::mainwindow
