#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Lancamentos.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qelt::finance {

// Entry of one receivable or payable title with its monthly copies.
class TfrmCadTitulo : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    // codigo 0: a new title.
    TfrmCadTitulo(core::TContextoAplicacao& contexto, TLado lado, int codigo, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtEmissao;
    QComboBox* cbTipo; // receivables only
    QLineEdit* edtDocumento;
    QLineEdit* edtEmpresa;
    QComboBox* cbPessoa;
    QLineEdit* edtVencimento;
    QLineEdit* edtHistorico;
    QLineEdit* edtValor;
    QSpinBox* edtParcelas;
    QLabel* lblParcela; // what each instalment will be, before saving
    QPushButton* btnSalvar;
    QPushButton* btnSair;

    // True when the title was saved (the form then closes).
    bool Salvar();
    void Sair();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TTitulo titulo() const;
    void MostraParcelas();
    TLado lado_;
    TTitulo original_;
};

class TfrmCadReceber : public TfrmCadTitulo {
    Q_OBJECT
public:
    explicit TfrmCadReceber(core::TContextoAplicacao& contexto, int codigo, QWidget* parent = nullptr)
        : TfrmCadTitulo(contexto, TLado::Receber, codigo, parent) {}
};

class TfrmCadPagar : public TfrmCadTitulo {
    Q_OBJECT
public:
    explicit TfrmCadPagar(core::TContextoAplicacao& contexto, int codigo, QWidget* parent = nullptr)
        : TfrmCadTitulo(contexto, TLado::Pagar, codigo, parent) {}
};

} // namespace qelt::finance
