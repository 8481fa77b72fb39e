#pragma once
#include "core/ContextoAplicacao.h"
#include "purchases/Registro.h"
#include "purchases/ServicoCompra.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace qelt::purchases {

// "Compras": one purchase typed in or read from the supplier's XML, its items with their
// taxes and proposed prices, and the finish into stock, prices and payables.
class TfrmCadCompra : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadCompra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    // The opener's part: the purchase to show (0: a new one) and the supplier name at opening.
    void AbreCompra(int id);
    QString vpessoa;
    // The list's "view" state: nothing but prices, labels and readjustment.
    void ModoVisualizacao();
    void AtualizaST();
    void AjustaPreco_Estoque();

    const TRegistro& Compra() const { return compra_; }
    const std::vector<TRegistro>& Itens() const { return itens_; }

    // Header
    QGroupBox* pnlCabecalho;
    QLineEdit *edtNumero, *edtChave, *edtNota, *edtModelo, *edtSerie, *edtUF, *edtCNPJ, *edtFornecedor,
        *edtEmpresa;
    QDateEdit *edtDtEmissao, *edtDtEntrada;
    QTableWidget* grdFornecedor;
    QLabel* lblSituacao; // "NOVO", "ALTERANDO", "FECHADA" or "CANCELADA"
    // Items
    QLineEdit* EdtProduto;
    QTableWidget* DBGrid1;
    QLabel* lblExcluir;
    // Parameters and totals
    QCheckBox *chkAjustaPV, *chkGeraCP, *chkGeraES;
    QGroupBox* pnlTotais;
    QLineEdit *edtSubTotal, *edtBaseICMS, *edtValorICMS, *edtBaseIPI, *edtValorIPI, *edtBaseCofins,
        *edtValorCofins, *edtBasePIS, *edtValorPIS, *edtBaseST, *edtValorST, *edtFCP, *edtDesconto, *edtFrete,
        *edtSeguro, *edtOutras, *edtTotal;
    QLineEdit* edtMargemLucro;
    QRadioButton *rbItemSelecionado, *rbTodos;
    // Commands
    QPushButton *btnFinalizar, *btnProdutos, *btnPessoas, *btnEtiqueta, *btnReajuste, *btnAplicarMargem,
        *btnSair;

    // Handlers
    void btnFinalizarClick();
    void btnEtiquetaClick();
    void btnReajusteClick();
    void btnAplicarMargemClick();
    void btnSairClick();
    void btnProdutosClick();
    void btnPessoasClick();
    void EdtProdutoEnter();
    void edtChaveExit();
    void edtFornecedorChange(const QString& texto);
    void pnlCabecalhoExit();
    void totaisExit();
    void NovoItem();
    void DBGrid1DblClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void montaCabecalho(QWidget* pai);
    void montaItens(QWidget* pai);
    void montaRodape(QWidget* pai);
    void mostraCompra();
    void mostraItens();
    void mostraItem(int row);
    void leCabecalho();
    bool gravaCabecalho(bool avisa);
    void recarrega();
    void itemAlterado(int row, int col);
    bool gravaItem(int row, bool passoLote);
    void passoGrade(const TRegistro& item);
    void passoLote(const TRegistro& item);
    void excluiItem();
    bool teclaDescricao(QKeyEvent* k);
    void aplicaProdutoFiltrado(int row);
    bool digitado() const { return !TServicoCompra::LeuXml(compra_); }
    void protege(const std::function<void()>& f);

    TServicoCompra servico_;
    TRegistro compra_;
    std::vector<TRegistro> itens_;
    std::vector<bool> pendente_;
    bool visualizando_ = false;
    bool mostrando_ = false;
    bool FPodeAlterar = false;
    QString vLetras;
    int CodProd = 0;
    double FPrecoCusto = 0, FPrecoVenda = 0;
};

} // namespace qelt::purchases
