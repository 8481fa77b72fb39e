#include "finance/screens/Aprovacao.h"

#include "core/dados/Dados.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "platform/ui/Dialogs.h"

namespace qelt::finance {

bool Aprovado(QWidget* dono, bool pedir) {
    core::TDados& d = *core::Dados;
    d.vAutorizar = true;
    if (pedir && !d.eSupervisor) {
        d.vAutorizar = false;
        core::TFrmSupervisor supervisor(dono);
        ui::ExecModal(supervisor);
    }
    return d.vAutorizar;
}

} // namespace qelt::finance
