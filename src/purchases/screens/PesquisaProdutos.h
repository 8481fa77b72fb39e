#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::purchases {

// "Pesquisa de Produtos": the search both product dialogs share (code, bar code or part
// of the description), differing in the products searched and in what choosing does.
class TFormPesquisaProdutoBase : public QDialog {
    Q_OBJECT
public:
    QLineEdit* EdtProdutoP;
    QTableView* DBGrid1;
    QPushButton* bbVincular;
    QPushButton* bbSair;
    data::TQuery qryPesqProd;

protected:
    TFormPesquisaProdutoBase(QWidget* parent, bool soAtivos, const QString& captionEscolha);
    void localiza();
    void bbVincularClick();
    // Fills the results of the chosen row; false keeps the dialog open.
    virtual bool escolhe() = 0;
    virtual void bbSairClick() = 0;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool soAtivos_;
    data::TDataSetModel* modelo_;
};

// Chooses an active product to add to a document; shows its stock.
class TfrmSearchProduto : public TFormPesquisaProdutoBase {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmSearchProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString vDescricao;
    int vCodigoProduto = 0;
    double vPreco = 0;

protected:
    bool escolhe() override;
    void bbSairClick() override;
};

// Chooses the product a supplier's item is linked to, after checking the supplier's links.
class TfrmPesquisaProduto : public TFormPesquisaProdutoBase {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmPesquisaProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    int FFornecedor = 0;
    QString FProduto;
    int idx = 0;

protected:
    bool escolhe() override;
    void bbSairClick() override;
};

} // namespace qelt::purchases
