#pragma once
#include "core/Sessao.h"
#include "reports/ServicoSped.h"

#include <QDialog>
#include <QThread>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qelt::reports {

// The EFD ICMS/IPI file of the current company: period, accountant, first filing or
// substitute, without movement and inventory; the run goes on a worker with a connection
// of its own and the dialog shows its outcome.
class TFrmSpedSf : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSpedSf(QWidget* parent = nullptr);
    ~TFrmSpedSf() override;

    QComboBox* cbEmpresa;
    QComboBox* cbContador;
    QDateEdit* dtIni;
    QDateEdit* dtFim;
    QLineEdit* edArq;
    QComboBox* CbTipo;
    QCheckBox* ckSemMovimento;
    QCheckBox* ckInventario;
    QPlainTextEdit* memoError;
    QPushButton* btnExecute;
    QPushButton* btnSair;

    void NomeCaminho();
    void btnExecuteClick();
    bool Rodando() const { return worker_ && worker_->isRunning(); }

signals:
    // The run ended (generated, declined or failed) and its outcome was shown.
    void Concluido();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void terminou(const TResultadoSped& r, const QString& erro);
    TPedidoSped pedido() const;

    core::TSessao sessao_;
    std::unique_ptr<QThread> worker_;
};

} // namespace qelt::reports
