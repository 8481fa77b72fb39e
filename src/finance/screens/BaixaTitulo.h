#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Baixas.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qelt::finance {

// Settlement of one title: interest of an overdue receivable, discount, the money taken,
// and the receipt printed on the roll.
class TfrmBaixaTitulo : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmBaixaTitulo(core::TContextoAplicacao& contexto, TLado lado, int titulo, QWidget* parent = nullptr);

    QLineEdit* edtData;
    QLineEdit* edtValorParcela;
    QLineEdit* edtPercJuros;
    QLineEdit* edtJuros;
    QLineEdit* edtPercDesconto;
    QLineEdit* edtDesconto;
    QLineEdit* edtSaldoComJuros;
    QLineEdit* edtSaldo;
    QLineEdit* edtRecebido;
    QComboBox* cbPlano;
    QComboBox* cbConta;
    QComboBox* cbForma;
    QLineEdit* edtCheque;
    QLabel* lblAtraso;
    QLabel* lblDadosConta;
    QPushButton* btnSalvar;
    QPushButton* btnSair;

    // Field exits: each recomputes its twin (value from percentage and back).
    void JurosExit();
    void PercJurosExit();
    void DescontoExit();
    void PercDescontoExit();
    // True when the settlement was written.
    bool Salvar();
    // Prints the receipt of the last settlement (receivables).
    void ImprimeComprovante();
    const TResultadoBaixa& Resultado() const { return resultado_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void leCampos();
    void mostraSaldos();
    TLado lado_;
    TBaixa baixa_;
    TResultadoBaixa resultado_;
};

class TfrmBaixaReceber : public TfrmBaixaTitulo {
    Q_OBJECT
public:
    explicit TfrmBaixaReceber(core::TContextoAplicacao& contexto, int titulo, QWidget* parent = nullptr)
        : TfrmBaixaTitulo(contexto, TLado::Receber, titulo, parent) {}
};

class TfrmBaixaPagar : public TfrmBaixaTitulo {
    Q_OBJECT
public:
    explicit TfrmBaixaPagar(core::TContextoAplicacao& contexto, int titulo, QWidget* parent = nullptr)
        : TfrmBaixaTitulo(contexto, TLado::Pagar, titulo, parent) {}
};

} // namespace qelt::finance
