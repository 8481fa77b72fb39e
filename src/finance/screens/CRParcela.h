#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance::cobranca {
class TdtmCBR;
}

namespace qelt::finance {

// The receivable instalments of one payment line of a sale (or of a sales order). The
// opener fills the public fields and the three boxes and reads TDados.vChamaImpressao
// afterwards: True when the operator concluded.
class TfrmCRParcela : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCRParcela(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmCRParcela() override;

    QString eOpcao = QStringLiteral("F");
    int idVenda = 0, idForma = 0, idCliente = 0, idvendedor = 0;
    double vValor = 0;
    bool PV = false;
    QDate vData;
    QDate data_vencimento; // passed by one opener; the plan does not use it
    bool PodeFechar = false;

    QLineEdit* edtTotal;
    QLineEdit* edtParcela;
    QLineEdit* edtIntervalo;
    QTableView* cxGrid;
    QLabel* lblTotalParcelas;
    QPushButton *cxGerar, *cxExcluir, *cxVoltar, *cxBoleto, *cxCarne, *cxAvancar;
    QWidget* pnlCarne; // "Visualizar", "Bobina", "Sair"
    QPushButton *Button1, *Button2, *Button3;
    data::TQuery qryParcelas;
    data::TQuery qryBoleto;
    // The collection module the boletos go through; none: the program's.
    cobranca::TdtmCBR* ModuloCobranca = nullptr;

    void AbrePlano();
    // A cell of the plan's grid edited (document, due date or value): saved at once with
    // the balance following the value, and the plan and its total read again.
    bool AlteraParcela(int linha, int coluna, const QVariant& valor);
    void ProximaCelula();
    void Gerar();
    void Excluir();
    void Avancar();
    void Voltar();
    // Shows the booklet's print panel when the plan adds up.
    void Carne();
    void ImprimeCarne(bool bobina);
    // Numbers, prints and on request mails the plan's boletos when the plan adds up.
    void Boleto();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<registers::TModeloLista> modelo_;
};

// The bank account a sale paid by deposit went into; Conclude writes its cash row.
class TFrmContaDeposito : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmContaDeposito(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    int idCodigo = 0, idForma = 0;
    double vValor = 0;
    bool PodeFechar = false;

    QComboBox* cbConta;
    QPushButton *btnAvancar, *btnVoltar;

    void Avancar();
    void Voltar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

} // namespace qelt::finance
