#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/venda/ServicoImportacao.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace qelt::pos {

// The sale screen a dialog works for: its current sale, its mode (the sale's TELA) and
// whether it is the 2.0 screen (whose reopening gives the sale's stock back).
struct TVendaTela {
    int Venda = 0;
    QString Tela = QStringLiteral("PDV");
    bool Novo = false;
};

// The screen mode of the data module's sale screen ("PDV" when none is set).
QString TelaVendaAtual();

enum class TPaginaImportar { Pedido, Orcamento, OS, PreVenda };

// The import dialog of both sale screens: one page, chosen by the menu, lists the sales of
// the period to reopen or the closed quotes, service orders or pre-sales to copy into the
// current, still empty sale.
class TfrmImportar : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmImportar(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda);

    void SelecionaPagina(TPaginaImportar p);
    TPaginaImportar Pagina() const { return pagina_; }

    QLineEdit *edtNumero, *maskInicio, *maskFim;
    QPushButton *btnFiltrar, *btnPedido, *btnOrcamento, *btnOS, *btnPreVenda;
    QStackedWidget* PageControl1;
    QTableWidget *grdPedido, *grdOrcamento, *grdOS, *grdPreVenda;

    void btnFiltrarClick();
    void btnPedidoClick();
    void btnOrcamentoClick();
    void btnOSClick();
    void btnPreVendaClick();

    // After it closes: the reopened sale when the screen's mode shows it (0 otherwise), and
    // whether the current sale was filled or a sale reopened.
    int VendaReaberta = 0;
    bool Importou = false;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTableWidget* grade(TPaginaImportar p) const;
    void preenche(TPaginaImportar p, const QList<TLinhaImportacao>& linhas);
    const TLinhaImportacao* atual(TPaginaImportar p) const;
    void importa(TPaginaImportar p, TFonteImportacao fonte);
    TServicoImportacao servico() const;

    TVendaTela venda_;
    TPaginaImportar pagina_ = TPaginaImportar::Pedido;
    QList<TLinhaImportacao> linhas_[4];
};

// The import menu: four sources, each opening the dialog on its page.
class TfrmImportarPDV : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmImportarPDV(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda);

    QPushButton *Button1, *Button2, *Button3, *btnPreVenda;
    void Abre(TPaginaImportar p);

    int VendaReaberta = 0;
    bool Importou = false;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TVendaTela venda_;
};

// The registry's openers ("TfrmImportarPDV", and "TfrmImportarPDV_N" with novo): input
// "Venda" (the screen's current sale) and "Tela" (its mode, the data module's when left
// out); output "Venda" (the reopened sale the screen now shows, 0 when none) and "Importou".
TAbreTelaVenda AbreImportarPDV(bool novo);

} // namespace qelt::pos
