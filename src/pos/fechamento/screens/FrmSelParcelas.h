#pragma once
#include <QDialog>
#include <array>

class QFrame;
class QPushButton;

namespace qelt::pos {

// The board of the credit-card instalment counts a payment form allows. It only shows
// them: nothing is chosen and nothing handed back.
class TfrmSelParcelas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelParcelas(QWidget* parent = nullptr);

    std::array<QFrame*, 12> p{}; // p1..p12, "Crédito a vista", "Crédito para 2x".."12x"
    QPushButton *btnConfirmar, *btnCancelar, *btnFechar;

    // Shows the panels of the counts up to `parcelas`, the rest hidden.
    void MostraParcelas(int parcelas);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Opens the board for a form of `parcelas` instalments; a form of fewer than 2 opens nothing.
void AbreSelParcelas(QWidget* dono, int parcelas);

} // namespace qelt::pos
