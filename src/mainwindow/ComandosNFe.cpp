// The NF-e command of the main window: until the NF-e list is in, "MnNFe" opens the main
// entry form on a new note.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfe/screens/CadNFe2.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosNFe() {
    Comandos.Registra("MnNFe", [this] {
        core::Dados->aMenu = QStringLiteral("MnNFe");
        nfe::TfrmCadNFe2 entrada(this);
        try {
            entrada.AbreNova(nfe::TOrigemNFe::Lista);
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
            return;
        }
        ui::ExecModal(entrada);
    });
}

} // namespace qelt::mainwindow
