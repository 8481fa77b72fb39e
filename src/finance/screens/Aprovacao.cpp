#include "finance/screens/Aprovacao.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"

namespace qelt::finance {

bool Aprovado(core::TContextoAplicacao& contexto, QWidget* dono, bool pedir) {
    const core::TDados& d = *core::Dados;
    // The answer is read back from vAutorizar: approval is granted first and withdrawn just before
    // the dialog opens, so a dialog that approves nothing leaves a refusal.
    contexto.Autoriza(true);
    if (pedir && !d.eSupervisor) {
        contexto.Autoriza(false);
        core::TFrmSupervisor supervisor(contexto, dono);
        ui::ExecModal(supervisor);
    }
    return d.vAutorizar;
}

} // namespace qelt::finance
