#pragma once
#include "core/ContextoAplicacao.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

namespace qelt::pos {

// Picks a user, a day and one of that user's till shifts, then opens its stored summary:
// the current one as a reprint when the closing stored its amounts, otherwise the older one.
class TfrmParResumoCaixa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmParResumoCaixa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QDateEdit* MaskInicio;
    QComboBox *CbUsuario, *cbCaixa;
    QPushButton *btnImp, *bbSair;

    // Leaving the user field: the chosen user's shifts of the chosen day.
    void CarregaCaixas();
    void btnImpClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace qelt::pos
