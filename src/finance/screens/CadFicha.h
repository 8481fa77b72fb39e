#pragma once
#include "core/ContextoAplicacao.h"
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
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmCadFicha(core::TContextoAplicacao& contexto, bool credito, const TLancamentoFicha& lancamento,
                 QWidget* parent = nullptr);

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
    explicit TfrmCadFichaCliente(core::TContextoAplicacao& contexto, const TLancamentoFicha& l,
                                 QWidget* parent = nullptr)
        : TfrmCadFicha(contexto, false, l, parent) {}
};

class TfrmCadFichaClieR : public TfrmCadFicha {
    Q_OBJECT
public:
    explicit TfrmCadFichaClieR(core::TContextoAplicacao& contexto, const TLancamentoFicha& l,
                               QWidget* parent = nullptr)
        : TfrmCadFicha(contexto, true, l, parent) {}
};

} // namespace qelt::finance
