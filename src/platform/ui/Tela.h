#pragma once
#include <QScrollArea>
#include <QSize>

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

} // namespace qelt::ui
