#pragma once
#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace qelt::core {

// The keys a settings screen sees before its controls do: each pressed key runs its
// command once, wherever the focus is. A command that returns false lets the key go on
// to the control.
class TTeclasTela : public QObject {
    Q_OBJECT
public:
    explicit TTeclasTela(QWidget* tela);
    void Registra(int tecla, std::function<bool()> acao);
    // Watches the screen and every control it holds now.
    void Observa();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* tela_;
    QHash<int, std::function<bool()>> acoes_;
};

} // namespace qelt::core
