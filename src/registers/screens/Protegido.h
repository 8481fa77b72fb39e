#pragma once
#include <functional>

namespace qelt::registers {

// Runs an action of a register screen so that a failure never leaves the event loop: a
// silent abort ends it quietly, any other failure in an error box. False when it failed.
bool Protegido(const std::function<void()>& f);

} // namespace qelt::registers
