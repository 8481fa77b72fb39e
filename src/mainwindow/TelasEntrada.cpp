/*
 * Fills the three sign-in callbacks. Each builds its form as a local variable and runs it modally,
 * so the callback returns only after the screen closes and the form is then destroyed.
 */
#include "mainwindow/TelasEntrada.h"

#include "core/screens/acesso/FrmAcesso.h"
#include "core/screens/acesso/FrmEmpresa.h"
#include "core/screens/usuarios/FrmUsuarios.h"
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

TTelasEntrada TelasEntradaPadrao() {
    TTelasEntrada t;
    t.Empresa = [](QWidget* dono, int codigo) {
        core::TfrmEmpresa form(core::Contexto(), dono);
        form.AbreNova();
        form.qryEmpresa.FieldByName("CODIGO").SetAsInteger(codigo);
        form.Recarrega();
        ui::ExecModal(form);
    };
    t.PrimeiroUsuario = [](QWidget* dono) {
        // Set before the constructor runs, so the form finds the mode already in the context.
        core::Contexto().UsaModoUsuarios(QStringLiteral("Novo"));
        core::TFrmUsuarios form(core::Contexto(), dono);
        ui::ExecModal(form);
    };
    t.Login = [](QWidget* dono) {
        core::TfrmAcesso form(core::Contexto(), dono);
        ui::ExecModal(form);
    };
    return t;
}

} // namespace qelt::mainwindow
