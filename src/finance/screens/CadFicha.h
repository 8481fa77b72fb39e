#pragma once
#include "finance/FichaCliente.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qelt::finance {

// A debit (purchase on account) or a credit (money received, with its cash row) of a
// customer's account card.
class TfrmCadFicha : public QDialog {
    Q_OBJECT
public:
    TfrmCadFicha(bool credito, const TLancamentoFicha& lancamento, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtEmissao;
    QComboBox* cbCliente;
    QComboBox* cbPlano; // credit only
    QComboBox* cbConta; // credit only
    QComboBox* cbForma; // credit only
    QLineEdit* edtHistorico;
    QLineEdit* edtValor;     // SAIDA of a debit, ENTRADA of a credit
    QLineEdit* edtDocumento; // credit only: the cheque number
    QPushButton* btnSalvar;
    QPushButton* btnSair;

    bool Salvar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool credito_;
    TLancamentoFicha lancamento_;
};

class TfrmCadFichaCliente : public TfrmCadFicha {
    Q_OBJECT
public:
    explicit TfrmCadFichaCliente(const TLancamentoFicha& l, QWidget* parent = nullptr)
        : TfrmCadFicha(false, l, parent) {}
};

class TfrmCadFichaClieR : public TfrmCadFicha {
    Q_OBJECT
public:
    explicit TfrmCadFichaClieR(const TLancamentoFicha& l, QWidget* parent = nullptr)
        : TfrmCadFicha(true, l, parent) {}
};

} // namespace qelt::finance
