#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ConexaoApp.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace qelt::orders {

// The sales app's connection settings of CONFIG, deciphered.
TConfigApp ConfiguracaoApp();
// Runs the work on the app's connection (the caller's, else the screen's own from the
// settings), reconnected first, with the button disabled meanwhile; any failure is shown
// as "Erro de conexão com o banco de dados do servidor " + its message.
void TrabalhaNoApp(QPushButton* botao, std::unique_ptr<TConexaoApp>& propria, TConexaoApp*& app,
                   const std::function<void(TConexaoApp&)>& trabalho);

// "Sincronizar": pushes the checked registers of the signed-in company to the sales app.
class TFrmSincronizar : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    // Without a connection of the caller's the screen opens its own from the settings.
    explicit TFrmSincronizar(core::TContextoAplicacao& contexto, QWidget* parent = nullptr,
                             TConexaoApp* app = nullptr);
    ~TFrmSincronizar() override;

    QCheckBox *chkClientes, *chkCidades, *chkProdutos, *chkVendedores;
    QPushButton* btnSalvar;
    QProgressBar* ProgressBar1;

    void btnSalvarClick();

private:
    std::unique_ptr<TConexaoApp> propria_;
    TConexaoApp* app_;
};

} // namespace qelt::orders
