#pragma once
#include "core/ContextoAplicacao.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// The stored summary of a past shift closed before the amounts per payment kind were
// recorded: its lines, totals and cash balance, and their printout. It stores nothing.
class TfrmResumoCaixaOld : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmResumoCaixaOld(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    int FLote = 0, FUsuario = 0, Tag = 2;
    QTableWidget* DBGridEh1;
    QLabel *lblTEntrada, *lblTSaida, *lblTTotal, *Label3, *Label7;
    QLabel* lblSituacao; // whether the till is still open
    QLineEdit* edtValor;
    QPushButton *btnRecibo, *btnFinalizar, *Button2, *Button3, *cxButton_fechar;
    QWidget* pnImpressao;

    void FormShow();
    void Imprime();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qelt::pos
