#pragma once
#include <QScrollArea>
#include <QSize>

class QObject;
class QWidget;

namespace qelt::ui {

// The smallest display the shops use; every window fits it with its buttons in sight.
inline constexpr QSize kTelaMinima{1366, 768};

// What a window may take of that display: less its title bar and the desktop's task bar.
QSize AreaJanela();

// Bounds the size a window opens with to that area, where its layout allows: a window whose
// contents ask for more opens within the display, its layout's scroll areas taking the rest.
void CabeNaTela(QWidget& janela);

// Puts a tall page in a frameless scroll area, so the window's buttons outside it stay visible.
QScrollArea* Rolavel(QWidget* conteudo, QWidget* parent);

// QWidget's destructor deletes the children after the window's own class is gone: a focus-out or
// a text change on the way would run the window's slots or event filter on a half-destroyed
// object. Called first in the destructor of a window with such connections, it cuts them.
void SoltaFilhos(QObject& janela);

} // namespace qelt::ui
