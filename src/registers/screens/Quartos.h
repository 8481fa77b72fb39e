#pragma once
#include "core/ContextoAplicacao.h"
// Hotel rooms: rows of MESAS marked EH_QUARTO = 'S', created in batches and renamed.
class QWidget;

namespace qelt::registers {

// Stores "MnQuartos" as the menu key and makes the screen (caption "Qelt ERP - Apartamentos").
QWidget* CriaQuartos(core::TContextoAplicacao& contexto, QWidget* parent);

} // namespace qelt::registers
