#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qelt::core {

// Borderless progress window of the schema upgrade. Dragging the title panel moves it;
// "Finalizar" ends this program.
class TFormProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TFormProgresso(QWidget* parent = nullptr);
    QLabel* lTitulo;
    QLabel* lComando;
    QProgressBar* XiProgressBar1;
    QPushButton* btnFinalizar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnFinalizarClick();
    QWidget* pnlTitulo;
    QPoint dragOffset_;
};

} // namespace qelt::core
