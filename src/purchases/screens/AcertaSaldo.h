#pragma once
#include <QDialog>

class QProgressBar;
class QPushButton;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// "Estoque - Ajusta Saldo": every product's physical (Tag 1) or fiscal (Tag 2) stock rebuilt
// from its history in one run.
class TfrmAcertaSaldo : public QDialog {
    Q_OBJECT
public:
    TfrmAcertaSaldo(core::TContextoAplicacao& contexto, int tag, QWidget* parent = nullptr);

    int Tag;
    QProgressBar* ProgressBar1;
    QPushButton* btnExecutar;
    QPushButton* btnCancelar;

    void btnExecutarClick();

private:
    core::TContextoAplicacao& contexto_;
    bool cancelado_ = false;
};

// "Zera Estoque Negativo": each product whose physical history balance is negative gets the
// entry that brings it to 0, and its stock 0.
class TfrmZeraNegativo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZeraNegativo(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;
    QPushButton* btnExecutar;

    void btnExecutarClick();

private:
    core::TContextoAplicacao& contexto_;
};

} // namespace qelt::purchases
