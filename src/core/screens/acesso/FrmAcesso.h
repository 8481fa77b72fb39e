#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/os/Relogio.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qelt::core {

// Signs a user into one company. exec() gives Accepted once the user signed in on a
// registered terminal (TDados::idUsuario, vUsuario, idEmpresa and eSupervisor set);
// Rejected when cancelled or when this computer has no terminal row, both of which mark
// the program to end (TDados::vFechaPrograma) and ask the application to terminate.
// Creating it shows the splash screen first.
class TfrmAcesso : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmAcesso(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmAcesso() override;

    QWidget* pnlCentral;
    QLabel* lblInstrucao;
    QComboBox* CbUsuario;
    QLineEdit* edtsenha;
    QComboBox* CbEmpresa;
    QPushButton* btnConfirma;
    QPushButton* btnCancelar;
    QPushButton* btnFechar;
    QWidget* pnlInformacao;
    QPushButton* btnAtualizacao;

    bool fechar = false;

    void btnConfirmaClick();
    void btnCancelarClick();
    void Manutencao();        // F1: the SQL script screen behind the maintenance password
    void AtualizacaoManual(); // the small button: the manual update behind the update password

    // Screens the hidden entries open, with the login as owner; the update form gets
    // the question "Atualização Manual". Each setter returns the previous one.
    using TAbreTela = std::function<void(QWidget* owner)>;
    static TAbreTela SetAbreScript(TAbreTela abre);
    static TAbreTela SetAbreAtualizacaoManual(TAbreTela abre);
    // The clock the waits after repeated wrong passwords are read on; returns the previous.
    static os::TRelogio* SetRelogio(os::TRelogio* relogio);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void centraliza();
    void carregaListas();
    void selecionaUsuario(int codigo);
    void previewTeclas(QWidget* w);
    bool aguardando(int usuario);
    void registraFalha(int usuario);

    // wrong passwords in a row, and when the next try is taken
};

} // namespace qelt::core
