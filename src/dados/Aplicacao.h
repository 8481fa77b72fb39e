#pragma once
#include <functional>

namespace qelt::core {

// Asks the application to end its event loop (the screens' "end the application"),
// unlike FechaSistema, which ends the process at once. Tests replace the terminator.
void TerminaAplicacao();
std::function<void()> SetTerminaAplicacao(std::function<void()> terminador);

// Ends the application like TerminaAplicacao and asks for a new run, started by the
// program at its very end, once this run has let go of the database.
void ReiniciaAplicacao();
bool ReinicioPedido();
bool SetReinicioPedido(bool pedido); // returns the previous state (tests)
// Starts the program again, detached, with the arguments it was given; false when it
// could not be started.
bool IniciaNovaExecucao();

} // namespace qelt::core
