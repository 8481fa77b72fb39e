#pragma once
#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QProgressBar;
class QPushButton;

namespace qelt::mainwindow {

// Batch price change: reprices the products of one group (or all) from their costs and a
// typed profit percentage, or their own margin when none is typed.
class TfrmCorrigePreco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCorrigePreco(QWidget* parent = nullptr);

    QDoubleSpinBox* edtLucro;
    QComboBox* cbGrupo;
    QPushButton* btnExecutar;
    QProgressBar* ProgressBar1;

    void btnExecutarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qelt::mainwindow
