#pragma once
#include "core/ContextoAplicacao.h"
// The screens of the registers, each made by its own file.
class QWidget;

namespace qelt::registers {

QWidget* CriaGrupo(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaUnidade(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaMarca(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaLCP(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaVendedor(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaEntregador(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaTabelaPreco(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaMesas(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaFPG(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaTransportadora(core::TContextoAplicacao& contexto, QWidget* parent); // tab content
QWidget* CriaCFOP(core::TContextoAplicacao& contexto, QWidget* parent);           // tab content
QWidget* CriaICMS(core::TContextoAplicacao& contexto, QWidget* parent);
QWidget* CriaContador(core::TContextoAplicacao& contexto, QWidget* parent);
// A tab holding a list-and-register screen: a plain widget with the screen's caption.
QWidget* EmAba(class TTelaCadastro* tela, QWidget* parent);

} // namespace qelt::registers
