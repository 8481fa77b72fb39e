#pragma once
#include "core/ContextoAplicacao.h"
#include "core/Sessao.h"
#include "reports/ServicoSped.h"
#include "reports/screens/CampoData.h"

#include <QDialog>
#include <QThread>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class QLabel;

namespace qelt::reports {

// A SPED file of the current company: period, accountant, first filing or substitute
// (with the receipt it replaces, for EFD Contribuições), without movement and, for EFD
// ICMS/IPI, inventory; the run goes on a worker with a connection of its own and the
// dialog shows its outcome.
class TFrmSped : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TFrmSped(core::TContextoAplicacao& contexto, TTipoSped tipo, QWidget* parent);
    ~TFrmSped() override;

    QComboBox* cbEmpresa;
    QComboBox* cbContador;
    QLabel* avisoContador = nullptr; // shown only while the company has no accountant
    TCampoData* dtIni;
    TCampoData* dtFim;
    QLineEdit* edArq;
    QComboBox* CbTipo;
    QCheckBox* ckSemMovimento;
    QCheckBox* ckInventario = nullptr; // EFD ICMS/IPI only
    QLineEdit* Edit1 = nullptr;        // EFD Contribuições only: "Número do Recibo"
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

    TTipoSped tipo_;
    QString titulo_;
    core::TSessao sessao_;
    std::unique_ptr<QThread> worker_;
};

// The EFD ICMS/IPI file.
class TFrmSpedSf : public TFrmSped {
    Q_OBJECT
public:
    explicit TFrmSpedSf(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TFrmSped(contexto, TTipoSped::Fiscal, parent) {}
};

// The EFD Contribuições file.
class TFrmSpedSP : public TFrmSped {
    Q_OBJECT
public:
    explicit TFrmSpedSP(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TFrmSped(contexto, TTipoSped::Contribuicoes, parent) {}
};

} // namespace qelt::reports
