#pragma once
#include "core/ContextoAplicacao.h"
#include "core/Sessao.h"
#include "reports/Sintegra.h"

#include <QDialog>
#include <QThread>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qelt::reports {

// The header's three lists (convenio, nature, purpose) with their items and defaults, and
// their codes as the generator takes them.
void PreencheCabecalhoSintegra(QComboBox* convenio, QComboBox* natureza, QComboBox* finalidade);
void LeCabecalhoSintegra(const QComboBox* convenio, const QComboBox* natureza, const QComboBox* finalidade,
                         TPedidoSintegra& p);

// The Sintegra file of a period for the current company: header codes, period and an
// optional inventory; the run goes on a worker with a connection of its own, its lines
// reach the memo as they are made.
class TfrmSintegra : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmSintegra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmSintegra() override;

    QLineEdit* Edit2;     // CNPJ
    QLineEdit* Edit3;     // IE, or "ISENTO"
    QComboBox* ComboBox1; // convenio
    QComboBox* ComboBox2; // nature of the operations
    QComboBox* ComboBox3; // purpose
    QLineEdit* MaskEdit1; // start
    QLineEdit* MaskEdit2; // end
    QCheckBox* CheckBox1; // inventory
    QLineEdit* MaskEdit3; // inventory date
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

    void FormShow();
    void Button1Click();
    bool Rodando() const { return worker_ && worker_->isRunning(); }

signals:
    // The run ended and its outcome was shown.
    void Concluido();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void terminou(const QString& erro, const QStringList& deFora);

    core::TSessao sessao_;
    std::unique_ptr<QThread> worker_;
    bool mostrado_ = false;
};

} // namespace qelt::reports
