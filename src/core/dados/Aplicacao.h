#pragma once
#include <functional>

namespace qelt::core {

// Asks the application to end its event loop (the screens' "end the application"),
// unlike FechaSistema, which ends the process at once. Tests replace the terminator.
void TerminaAplicacao();
std::function<void()> SetTerminaAplicacao(std::function<void()> terminador);

} // namespace qelt::core
