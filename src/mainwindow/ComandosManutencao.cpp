// Maintenance commands: database backup, the SQL script screen (also behind the login's
// maintenance key), the program update (menu, the login's hidden button and the splash's
// check) and the spreadsheet imports of the ribbon.
#include "core/dados/Dados.h"
#include "core/manutencao/screens/FrmBackup.h"
#include "core/manutencao/screens/FrmScript.h"
#include "core/screens/acesso/FrmAcesso.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

namespace {

void AbreScriptManutencao(QWidget* dono) {
    core::TfrmScript form(dono);
    ui::ExecModal(form);
}

} // namespace

void TfrmPrincipal::registraComandosManutencao() {
    Comandos.Registra("MnBackup", [this] {
        core::TfrmBackup form(this);
        ui::ExecModal(form);
    });
    Comandos.Registra("MnExecuteScript", [this] {
        core::Dados->aMenu = QStringLiteral("MnExecuteScript");
        AbreScriptManutencao(this);
    });
    core::TfrmAcesso::SetAbreScript(AbreScriptManutencao);
}

} // namespace qelt::mainwindow
