/*
 * Runs a callback and turns its failure into a false result, testing the specific exception types
 * before the general ones; a database error is also logged in its own words, while the user sees
 * MensagemUsuario's text.
 */
#include "registers/screens/Protegido.h"

#include "platform/Exception.h"
#include "platform/data/MensagemErro.h"
#include "platform/ui/Dialogs.h"

#include <QDebug>

namespace qelt::registers {

bool Protegido(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const EAbort&) {
    } catch (const data::EDatabaseError& e) {
        qWarning().noquote() << "Erro do banco de dados:" << e.Message();
        ui::ShowError(data::MensagemUsuario(e));
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace qelt::registers
