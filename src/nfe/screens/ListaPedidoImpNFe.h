#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ImportaNFe.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qelt::nfe {

// "Lista Pedidos Importação NFe": the company's closed sales of a period, with their items
// and payments; the user marks sales and the import dialog reads them back.
class TfrmListaPedidoImpNFe : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmListaPedidoImpNFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    bool bImporta = false;
    double vTotalMarcadoAtual = 0;
    int idx = 0;
    QString vOrdem;

    QLineEdit *edtDTini, *edtDTfim, *edtLoc;
    QGroupBox* gbLocalizar;
    QTabWidget* pgcVendas;
    QTableWidget *grdVendas, *grdItens, *grdPagamentos;
    QLabel *lTotalMarcadoAtual, *lDica;
    QCheckBox* ChckSeleciona;
    QPushButton *btnFiltrar, *btnImportar, *btnCancelar;

    void Filtra();
    void TituloClick(int coluna);
    // A double click on a sale marks or unmarks it.
    void grdVendasDblClick();
    void ChckSelecionaClick();
    // The marked sales, in the list's order.
    std::vector<int> VendasMarcadas() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void marca(int linha, bool marcado);
    void somaMarcados();
    void vendaAtual();
    void pintaVendas();

    TServicoNFe notas_; // the picker only reads; the dialog fills the note
    TServicoImportaNFe servico_;
    std::vector<nfe::TLinhaNFe> vendas_;
};

} // namespace qelt::nfe
