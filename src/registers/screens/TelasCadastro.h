#pragma once
#include "core/ContextoAplicacao.h"
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace qelt::registers {

// The register screens by the main-menu item that opens them. Cria stores the item in
// TDados::aMenu (as the command does) and creates the screen. A screen that is a QDialog is
// shown modally; the others are tab contents whose window title is the tab's caption.
// Each is created on demand and released by its opener.
struct TTelaCadastroMenu {
    QString Menu; // item name of the main menu ("MnGrupo")
    std::function<QWidget*(core::TContextoAplicacao& contexto, QWidget* parent)> Cria;
};

const std::vector<TTelaCadastroMenu>& TelasCadastro();
// The entry of a menu item; null when no register answers it.
const TTelaCadastroMenu* TelaCadastro(const QString& menu);

} // namespace qelt::registers
