#pragma once
#include "core/ContextoAplicacao.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace qelt::pos {

class ITelaVenda;
class TServicoVenda;

// The size/colour grid of a product: the row chosen is the item's.
class TFrmGrade : public QDialog {
    Q_OBJECT
public:
    TFrmGrade(ITelaVenda* tela, int produto, QWidget* parent = nullptr);
    int idGrade = 0;
    QTableWidget* grid;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void linhaMudou();
    void escolhe();
    ITelaVenda* tela_;
};

// Removes items of the sale by reading their bar codes, one after the other.
class TFrmRemoveProduto : public QDialog {
    Q_OBJECT
public:
    TFrmRemoveProduto(TServicoVenda& servico, int venda, std::function<void()> atualiza,
                      QWidget* parent = nullptr);
    QLineEdit* edtCodigo;
    void Remove();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TServicoVenda& servico_;
    int venda_;
    std::function<void()> atualiza_;
};

// The discount of the current item, as a percentage or a value.
class TfrmDesconhecido : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDesconhecido(QWidget* parent = nullptr);
    double SubTotal = 0, ValorItem = 0, Qtde = 0, DescontoV = 0, DescontoP = 0, ValorTotal = 0;
    bool fecha = false;
    QLabel *lblItem, *lblProduto;
    QLineEdit *edtQuantidade, *edtUnitario, *edtTotal, *EdtPorcentagem, *edtPreco;
    QPushButton *btnConcluir, *btnSair;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void porcentagemMudou();
    void valorMudou();
    void fechar();
};

// Asks the discount of a sale item and gives it; above the company's maximum the supervisor
// approves (`aprovado(true)`). The label shows the line's own product text when `textoDaLinha`,
// else the product's description. False when nothing was given.
bool DescontoItemVenda(core::TContextoAplicacao& contexto, QWidget* dono, int item, bool textoDaLinha,
                       double descontoMaximo, const std::function<bool(bool)>& aprovado);

// The serial number of the product being rung up.
class TfrmSerial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSerial(QWidget* parent = nullptr);
    QLineEdit* edtSerial;
};

// The sale's items without fiscal stock, and their substitutes for the NFC-e.
class TfrmEstoque_FI_Insuficiente : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmEstoque_FI_Insuficiente(core::TContextoAplicacao& contexto, int venda, QWidget* parent = nullptr);
    QTableWidget* DBGrid1;
    QPushButton* btnCorrigir;
    int Itens() const { return DBGrid1->rowCount(); }
    void btnCorrigirClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int venda_;
};

} // namespace qelt::pos
