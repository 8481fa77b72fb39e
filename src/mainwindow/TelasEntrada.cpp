#include "mainwindow/TelasEntrada.h"

#include "core/Dados.h"
#include "core/FrmUsuarios.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

TTelasEntrada TelasEntradaPadrao() {
    TTelasEntrada t;
    t.PrimeiroUsuario = [](QWidget* dono) {
        core::Dados->aUsuario = QStringLiteral("Novo");
        core::TFrmUsuarios form(dono);
        ui::ExecModal(form);
    };
    // Company register and login arrive with their own screens.
    t.Empresa = [](QWidget*, int) {};
    t.Login = [](QWidget*) {};
    return t;
}

} // namespace qelt::mainwindow
