#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/devolucao/TrocaPDV.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// The quantity of each product brought back: digits and the comma only.
class TfrmEntradaSaidaTroca : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEntradaSaidaTroca(QWidget* parent = nullptr);
    QString sTipo;
    double rQtde = 1;
    QLineEdit* EdtQuantidade;
    QPushButton *btnEntrada, *btnCancelar;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The exchange during a sale: goods brought back go into stock at once and their value
// is credited against the open sale; an excess over the sale may go to the customer's
// credit. `novo`: the twin of the 2.0 sale screen (label format "#,##0.00").
class TfrmTrocaPDV : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmTrocaPDV(core::TContextoAplicacao& contexto, int venda, int troca, bool novo = false,
                 QWidget* parent = nullptr);

    int vFK_VENDA;
    double rValorPagar = 0;
    QLineEdit* EdtProdutoP;
    QTableWidget *GridProd, *DBGrid1;
    QPushButton *btnLimpar, *btnFPG, *btnCancelar;
    QLabel *lblVlrTroca, *lblVlrPagar;

    void EdtProdutoPChange();
    void GridProdDblClick();
    void DBGrid1DblClick();
    void btnLimparClick();
    void btnFPGClick();
    void btnCancelarClick();

    bool Concluida() const { return troca_.Concluida(); }
    // The exchange value as the sale screen's label shows it.
    QString TextoValorTroca() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void mostraResumo();
    TTrocaPDV troca_;
    QList<TProdutoTroca> produtos_;
    bool novo_;
};

// The opener the sale screen's exchange command calls (entrada: "Venda", "Troca"); on a
// concluded exchange it shows the sale screen's exchange box.
TAbreTelaVenda AbreTrocaPDV(bool novo);

} // namespace qelt::pos
