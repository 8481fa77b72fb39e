#pragma once

// Control bytes of the ESC/POS command set.
namespace qelt::posprinter::controle {
inline constexpr char ESC = 0x1B, GS = 0x1D, LF = 0x0A, SI = 0x0F, DC2 = 0x12;
} // namespace qelt::posprinter::controle
