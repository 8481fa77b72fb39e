#pragma once
#include "core/ContextoAplicacao.h"
#include "core/Sessao.h"
#include "reports/MapaFiscal.h"

#include <QDialog>
#include <QThread>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace qelt::os {
class TRelogio;
}

namespace qelt::reports {

// The month's XML, lists, optional reports and Sintegra file for the accountant, written
// to the month folder and, on request, e-mailed. Runs go on a worker with a connection of
// its own; their lines reach the memo as they are made.
class TfrmRelMapaFiscal : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmRelMapaFiscal(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmRelMapaFiscal() override;

    // The clock of the period defaults; the system's when null.
    static os::TRelogio* Relogio;

    QCheckBox* chkPeriodo;
    QDateEdit* MaskInicio;
    QDateEdit* MaskFim;
    QCheckBox* chkSintegra;
    QCheckBox* chkEstoque;
    QCheckBox* chkVendasFPG;
    QComboBox* edtEmail;
    QLineEdit* edtRelatorio;
    QToolButton* BitBtn2;
    QPlainTextEdit* Memo;
    QProgressBar* ProgressBar1;
    QPushButton* btnImp;
    QPushButton* btnEmail;
    QPushButton* btnEmail2;
    QPushButton* bbSair;
    QFrame* Panel2;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QCheckBox* CheckBox1;
    QLineEdit* MaskEdit3;
    QPushButton* btnConfirmar;

    // Opens a folder in the desktop's file manager; replaceable.
    std::function<void(const QString&)> AbrePasta;

    void FormShow();
    void btnImpClick();
    void btnEmailClick();
    void btnEmail2Click();
    bool Rodando() const { return worker_ && worker_->isRunning(); }

signals:
    // A run ended and its outcome was shown.
    void Concluido();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    enum class TModo { Exportar, ExportarEEnviar, Enviar };
    void roda(TModo modo);
    void terminou(const QString& erro, const QString& erroEmail);
    TPedidoMapaFiscal pedido() const;
    void linha(const QString& texto);
    void mostraPasta(); // the folder of the month typed in MaskInicio

    core::TSessao sessao_;
    std::unique_ptr<QThread> worker_;
    bool mostrado_ = false;
};

} // namespace qelt::reports
