#pragma once
#include <functional>

class QWidget;

namespace qelt::mainwindow {

// The screens the sign-in opens, each modal and released when it closes: the company
// register in insert mode (given the new company's code), the register of the first
// user, and the login.
struct TTelasEntrada {
    std::function<void(QWidget* dono, int codigoEmpresa)> Empresa;
    std::function<void(QWidget* dono)> PrimeiroUsuario;
    std::function<void(QWidget* dono)> Login;
};

// The screens of this version.
TTelasEntrada TelasEntradaPadrao();

} // namespace qelt::mainwindow
