#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QDoubleSpinBox;
class QProgressBar;
class QPushButton;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::mainwindow {

// Batch price change: reprices the products of one group (or all) from their costs and a
// typed profit percentage, or their own margin when none is typed.
class TfrmCorrigePreco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCorrigePreco(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QDoubleSpinBox* edtLucro;
    QComboBox* cbGrupo;
    QPushButton* btnExecutar;
    QPushButton* btnCancelar; // stops a run after the block under way
    QProgressBar* ProgressBar1;
    QLabel* lblProgresso; // "n de total produto(s)" while it runs, the outcome after

    void btnExecutarClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    core::TContextoAplicacao& contexto_;
    bool executando_ = false, cancelado_ = false;
};

} // namespace qelt::mainwindow
