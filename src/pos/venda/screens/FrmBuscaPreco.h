#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/venda/ServicoConsultasVenda.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// The price check: a bar code, description or reference shows its product and price.
class TFrmBuscaPreco : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmBuscaPreco(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QLineEdit* edtBusca;
    QLabel *lblProduto, *lblPreco;
    void Busca();

protected:
    void showEvent(QShowEvent* e) override;
};

// The detailed product search; returns the chosen product's description.
class TfrmPesquisa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmPesquisa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QLineEdit *edtCod, *edtDescricao, *edtReferencia, *edtAplicacao, *edtMarca, *edtBarra;
    QPushButton* btnF8;
    QTableWidget* DBGrid1;
    QString vDescricao;
    void Pesquisa();
    void Escolhe();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<TProdutoPesquisa> linhas_;
};

} // namespace qelt::pos
