#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDialog>

class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QLabel;

namespace qelt::core {

// The register of one user, on the list's dataset, which the list puts in insert
// ("Novo") or edit ("Alterar") before showing it.
class Tform_usuario_cadastro : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    Tform_usuario_cadastro(core::TContextoAplicacao& contexto, data::TQuery& usuario, const QString& operacao,
                           data::TQuery& caixas, data::TQuery& vendedores, QWidget* parent = nullptr);

    QString Operacao;
    QLabel* lblTitulo;
    QLineEdit* edtCodigo;
    QLineEdit* edtLogin;
    QLineEdit* edtSenha;
    QLineEdit* edtConfirmaSenha;
    QLineEdit* edtSenhaApp;
    QComboBox* cbCaixa;
    QComboBox* cbVendedor;
    QComboBox* cbPerfil;
    QCheckBox* chkAtivo;
    QCheckBox* chkSupervisor;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;
    QPushButton* btnExibir;
    QPushButton* btnSmartCard;

    static QString IconeAviso();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnExibirClick();
    void btnSmartCardClick();
    void carregaCampos();
    void maiusculas(QLineEdit* edit, const QString& texto);

    data::TQuery& qryUsuario;
    data::TQuery& qryCaixas;
    data::TQuery& qryVendedores;
};

} // namespace qelt::core
