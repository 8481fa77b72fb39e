#pragma once
// The finance screens, each made by its own file, by the main-menu command that opens it.
class QWidget;

namespace qelt::finance {

QWidget* CriaContas(QWidget* parent);      // modal
QWidget* CriaPlanoContas(QWidget* parent); // modal
QWidget* CriaTransferencia(QWidget* parent);
QWidget* CriaLivroCaixa(QWidget* parent);
QWidget* CriaRecibo(QWidget* parent);

} // namespace qelt::finance
