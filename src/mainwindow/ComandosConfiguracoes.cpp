// The settings commands: fiscal settings, terminals, the installer's settings behind the
// technical-access password, and the report designer.
#include "core/Direitos.h"
#include "core/screens/acesso/SenhaInstalacao.h"
#include "core/screens/configuracoes/FrmConfig.h"
#include "core/screens/configuracoes/FrmRespTecnico.h"
#include "core/screens/configuracoes/FrmTerminais.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/designer/FrmDesignerRelatorio.h"
#include "platform/report/Relatorio.h"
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
    // The window's report component as the last report left it; a new template when none was
    // printed yet. Saving is checked again when it happens: the right may have changed.
    Comandos.Registra("DxReport", [this] {
        designer::TfrmDesignerRelatorio::Editar(
            frxReport, report::TRelatorio::CaminhoModelo(QStringLiteral("NovoRelatorio")), {}, this,
            [this] { core::TServicoDireitos(contexto_.Sessao()).Exige(QStringLiteral("DxReport")); });
    });
}

} // namespace qelt::mainwindow
