#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ConexaoApp.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTableWidget;

namespace qelt::orders {

// "Pedidos Web": the app's open orders, and their download into quotes with the customers
// registered there.
class TFrmPedidoWeb : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    // Without a connection of the caller's the screen opens its own from the settings.
    explicit TFrmPedidoWeb(core::TContextoAplicacao& contexto, QWidget* parent = nullptr,
                           TConexaoApp* app = nullptr);
    ~TFrmPedidoWeb() override;

    QPushButton *btnAtualizar, *btnSalvar;
    QTableWidget* DBGrid1; // "Data do Pedido", "Cliente", "Total"

    void btnAtualizarClick();
    void btnSalvarClick();

private:
    void trabalha(QPushButton* botao, bool baixar);
    void mostraPedidos();
    std::unique_ptr<TConexaoApp> propria_;
    TConexaoApp* app_;
};

} // namespace qelt::orders
