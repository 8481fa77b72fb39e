#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/screens/ListaOSTela.h"

#include <QWidget>

class QPushButton;

namespace qelt::orders {

// The work screen of repair orders: the company's orders of a period; new, change
// (reopening a finished one with the supervisor), view and cancel through the entry; four
// printouts and the order as a PDF for WhatsApp.
class TfrmConsOS : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsOS(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    TListaOS* Lista;
    QPushButton *cxNovo, *cxAlterar, *cxCancelar, *cxAtualizar, *cxVisualizar, *cxImprimir, *cxWpp;
    QWidget* pnlImpressao;
    QPushButton *btnVisualizar, *btnEntrada, *btnEntrega, *btnBobina, *btnSairImpressao;

    void cxNovoClick();
    void cxAlterarClick();
    void cxCancelarClick();
    void cxVisualizarClick();
    void Imprime(const QString& modelo);
    void cxWppClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool mostrado_ = false;
};

} // namespace qelt::orders
