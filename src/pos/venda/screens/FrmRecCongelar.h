#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/venda/ServicoImportacao.h"
#include "pos/venda/screens/FrmImportar.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// The frozen sales of the signed-in company, the items of the one selected, and the restore
// that makes it the sale screen's current sale again.
class TfrmRecCongelar : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmRecCongelar(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda);

    QTableWidget *grdVendas, *grdItens;
    QGroupBox *gbItens, *gbFiltro;
    QPushButton *btnVendaGravada, *btnFiltrar;

    void Atualiza();
    void btnVendaGravadaClick();

    // Set by the opener to false; true when a sale was restored. VendaRecuperada is that
    // sale; Exibe says whether its mode is the screen's, so the screen shows it.
    bool Recuperou = false;
    int VendaRecuperada = 0;
    bool Exibe = false;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraItens();
    TVendaTela venda_;
    QList<TLinhaImportacao> vendas_;
};

// The registry's openers ("TfrmRecCongelar", and "TfrmRecCongelar_N" with novo): input
// "Recuperou" and "Tela" (the screen's mode, the data module's when left out); output
// "Recuperou", "Venda" (the restored sale) and "Exibe" (its mode is the screen's).
TAbreTelaVenda AbreRecCongelar(bool novo);

} // namespace qelt::pos
