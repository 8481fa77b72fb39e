#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/screens/ListaOSTela.h"

#include <QDialog>

class QPushButton;

namespace qelt::orders {

// "Ordem de Serviços": the uniform orders of a clothing store, with their entry, the
// supervisor for a finished order, and the printout with the artwork.
class TfrmConsOS_Roupa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsOS_Roupa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    TListaOS* Lista;
    QPushButton *bbNovo, *bbAlterar, *btnCancelar, *btnAtualizar, *bbView, *btnImp;

    void bbNovoClick();
    void bbAlterarClick();
    void btnCancelarClick();
    void bbViewClick();
    void btnImpClick(const QString& pdf = QString());

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool mostrado_ = false;
};

} // namespace qelt::orders
