#pragma once
#include "orders/ConexaoApp.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace qelt::orders {

// The sales app's connection settings of CONFIG, deciphered.
TConfigApp ConfiguracaoApp();
// "Erro de conexão com o banco de dados do servidor " + the error's message.
void MostraErroApp(const QString& mensagem);

// "Sincronizar": pushes the checked registers of the signed-in company to the sales app.
class TFrmSincronizar : public QDialog {
    Q_OBJECT
public:
    // Without a connection of the caller's the screen opens its own from the settings.
    explicit TFrmSincronizar(TConexaoApp* app = nullptr, QWidget* parent = nullptr);
    ~TFrmSincronizar() override;

    QCheckBox *chkClientes, *chkCidades, *chkProdutos, *chkVendedores;
    QPushButton* btnSalvar;
    QProgressBar* ProgressBar1;

    void btnSalvarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<TConexaoApp> propria_;
    TConexaoApp* app_;
};

} // namespace qelt::orders
