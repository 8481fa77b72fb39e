#pragma once
#include "core/screens/configuracoes/Vinculos.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qelt::core {

class TTeclasTela;

// "Configuração da SoftHouse": what the installer sets up once, on three shared rows
// of the data module (CONFIG, the signed-in company's EMPRESA, this computer's
// VENDAS_TERMINAIS): titles and contacts, the sales-app database and the download address,
// the business kind and features, two terminal roles, and the visual style.
class TfrmRespTecnico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRespTecnico(QWidget* owner = nullptr);
    ~TfrmRespTecnico() override;

    TVinculos Vinculos;

    // Commands
    void Gravar();   // "F5 | Gravar": raises a refusal (focus on the field), nothing posted then
    void Cancelar(); // "Esc | Cancelar" after its question
    void TestarForcaVendas();
    void EscolheEstilo(const QString& nome);

    // Controls
    QTabWidget* PageControl1;
    QComboBox* cbEstilo;
    QLineEdit *edtFTP, *edtServidor, *edtDatabase, *edtUsuario, *edtSenha;
    QPushButton *btnGravar, *btnCancelar, *btnTestar;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QWidget* abaSoftHouse();
    QWidget* abaConexao();
    QWidget* abaTipoEmpresa();
    void abreLinhas();
    void protegido(const std::function<void()>& f);

    TTeclasTela* teclas_;
    bool mostrou_ = false;
    bool fechando_ = false;
};

} // namespace qelt::core
