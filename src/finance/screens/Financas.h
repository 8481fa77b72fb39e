#pragma once
#include "core/ContextoAplicacao.h"
// The finance screens, each made by its own file, by the main-menu command that opens it.
class QWidget;

namespace qelt::finance {

QWidget* CriaContas(core::TContextoAplicacao& contexto, QWidget* parent);      // modal
QWidget* CriaPlanoContas(core::TContextoAplicacao& contexto, QWidget* parent); // modal
QWidget* CriaTransferencia(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaLivroCaixa(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaRecibo(core::TContextoAplicacao& contexto, QWidget* parent);

} // namespace qelt::finance
