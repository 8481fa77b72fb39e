/*
 * Provides the batch settlement dialog, one implementation that a TLado value switches between
 * receivables and payables; the two subclasses only fix that value. Field handlers, Salvar and the
 * receipt all work on the same private lote_, so callers get a read-only view of it through
 * Lote().
 */
#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Baixas.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::finance {

// One payment from one person against all the titles marked for it.
class TfrmBaixaLote : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmBaixaLote(core::TContextoAplicacao& contexto, TLado lado, int pessoa, QWidget* parent = nullptr);

    QTableWidget* grdTitulos;
    QLineEdit* edtLote;
    QComboBox* cbPlano;
    QComboBox* cbConta;
    QComboBox* cbForma;
    QLineEdit* edtSaldo;
    QLineEdit* edtJurosPerc;
    QLineEdit* edtJurosValor;
    QPushButton* btnCancelarJuros; // receivables only
    QLineEdit* edtTotalComJuros;
    QLineEdit* edtDescontoPerc;
    QLineEdit* edtDescontoValor;
    QLineEdit* edtTotalFinal;
    QLineEdit* edtTotalRecebido;
    QLineEdit* edtData;
    QPushButton* btnSalvar;
    QPushButton* btnSair;

    int idCliente = 0; // the person whose marked titles are paid

    // The exit handlers and CancelarJuros change lote_ and then refresh the totals; within a pair,
    // the field just left determines the other.
    void JurosPercExit();
    void JurosValorExit();
    void DescontoPercExit();
    void DescontoValorExit();
    void CancelarJuros();
    // True once the batch is written and the dialog accepted; false leaves it open.
    bool Salvar();
    void ImprimeComprovante();
    const TBaixaLote& Lote() const { return lote_; }
    // Before a successful Salvar this is only the expected number; afterwards it is the one
    // written.
    int CodigoLote() const { return codigo_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraTotais();
    TLado lado_;
    TBaixaLote lote_;
    int codigo_ = 0;
};

class TfrmBaixaReceberLote : public TfrmBaixaLote {
    Q_OBJECT
public:
    explicit TfrmBaixaReceberLote(core::TContextoAplicacao& contexto, int cliente, QWidget* parent = nullptr)
        : TfrmBaixaLote(contexto, TLado::Receber, cliente, parent) {}
};

class TfrmBaixaPagarLote : public TfrmBaixaLote {
    Q_OBJECT
public:
    explicit TfrmBaixaPagarLote(core::TContextoAplicacao& contexto, int fornecedor, QWidget* parent = nullptr)
        : TfrmBaixaLote(contexto, TLado::Pagar, fornecedor, parent) {}
};

} // namespace qelt::finance
