// The settings commands: fiscal settings, terminals, and the installer's settings behind
// the technical-access password.
#include "core/screens/acesso/SenhaInstalacao.h"
#include "core/screens/configuracoes/FrmConfig.h"
#include "core/screens/configuracoes/FrmRespTecnico.h"
#include "core/screens/configuracoes/FrmTerminais.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosConfiguracoes() {
    Comandos.Tela<core::TfrmConfig>("MnConfigFiscais", TModoTela::Modal, TChave::Define);
    Comandos.Tela<core::TfrmTerminais>("MnTerminais", TModoTela::Modal, TChave::Define);
    Comandos.Registra("MnSoftHouse", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnSoftHouse"));
        if (!core::PedeOuDefineSenhaInstalacao(core::Contexto(), core::TSenhaInstalacao::Tecnica)) return;
        core::TfrmRespTecnico form(this);
        ui::ExecModal(form);
    });
}

} // namespace qelt::mainwindow
