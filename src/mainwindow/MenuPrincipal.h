#pragma once
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace qelt::mainwindow {

// One item of the command tree: a command (no children) or a sub-menu.
struct TItemMenu {
    QString Nome;
    QString Caption;
    std::vector<TItemMenu> Itens;
};

// The command and permission tree of the back office, top-level items in menu order.
const std::vector<TItemMenu>& ArvoreMenu();

// Builds MmPrincipal from the tree: every item is a QAction named after its key (a
// sub-menu's QAction is its menu's action). The bar is never shown.
QMenuBar* CriaMenuPrincipal(QWidget* parent);

// The item of that name anywhere in the tree, or null.
QAction* ItemMenu(QMenuBar* menu, const QString& nome);

// Walks the tree in menu order: the item, its depth (0 for top-level) and the position
// of its top-level ancestor.
void PercorreMenu(QMenuBar* menu, const std::function<void(QAction*, int nivel, int pai)>& visita);

// Accented letters replaced by their plain ones.
QString RemoveAcentos(const QString& texto);

} // namespace qelt::mainwindow
