#pragma once
#include "core/ContextoAplicacao.h"

class QWidget;

namespace qelt::nfce {

// The contingency monitor ("Notas em contigência"): created, shown modally and freed on return.
void AbreMonitorContingencia(core::TContextoAplicacao& contexto, QWidget* dono);

// The NFC-e list as a modal dialog (the 2.0 sale screen's "F3 - Listagem NFC-e").
void AbreListaNFCeModal(core::TContextoAplicacao& contexto, QWidget* dono);

} // namespace qelt::nfce
