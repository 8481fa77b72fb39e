#pragma once
#include "orders/screens/ListaOSTela.h"

#include <QDialog>

class QPushButton;

namespace qelt::orders {

// "Ordem de Serviços": the uniform orders of a clothing store, with their entry, the
// supervisor for a finished order, and the printout with the artwork.
class TfrmConsOS_Roupa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsOS_Roupa(QWidget* parent = nullptr);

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
