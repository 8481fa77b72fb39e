#pragma once
// The screens of the registers, each made by its own file.
class QWidget;

namespace qelt::registers {

QWidget* CriaGrupo(QWidget* parent);
QWidget* CriaUnidade(QWidget* parent);
QWidget* CriaMarca(QWidget* parent);
QWidget* CriaLCP(QWidget* parent);
QWidget* CriaVendedor(QWidget* parent);
QWidget* CriaEntregador(QWidget* parent);
QWidget* CriaTabelaPreco(QWidget* parent);
QWidget* CriaMesas(QWidget* parent);
QWidget* CriaFPG(QWidget* parent);
QWidget* CriaTransportadora(QWidget* parent); // tab content
QWidget* CriaCFOP(QWidget* parent);           // tab content
QWidget* CriaICMS(QWidget* parent);
QWidget* CriaContador(QWidget* parent);
// A tab holding a list-and-register screen: a plain widget with the screen's caption.
QWidget* EmAba(class TTelaCadastro* tela, QWidget* parent);

} // namespace qelt::registers
