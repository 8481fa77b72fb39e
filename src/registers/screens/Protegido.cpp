#include "registers/screens/Protegido.h"

#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

namespace qelt::registers {

bool Protegido(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace qelt::registers
