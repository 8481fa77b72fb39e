#include "finance/screens/Aprovacao.h"

#include "core/dados/Dados.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "platform/ui/Dialogs.h"

namespace qelt::finance {

bool Aprovado(QWidget* dono, bool pedir) {
    const core::TDados& d = *core::Dados;
    core::Contexto().Autoriza(true);
    if (pedir && !d.eSupervisor) {
        core::Contexto().Autoriza(false);
        core::TFrmSupervisor supervisor(core::Contexto(), dono);
        ui::ExecModal(supervisor);
    }
    return d.vAutorizar;
}

} // namespace qelt::finance
