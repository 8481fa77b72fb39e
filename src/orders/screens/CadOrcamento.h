#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ServicoOrcamento.h"
#include "orders/screens/CamposOS.h"
#include "platform/data/Query.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qelt::orders {

// How the quote list opens the entry.
enum class TModoOrcamento { Novo, Alterar, Visualizar };

// "Lançamento de Orçamento": one quote: customer and seller, items from the product box or
// the item grid (each written at once with the quote's totals), discounts, save and finish.
class TfrmCadOrcamento : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadOrcamento(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    // The list's part: a new quote, or a stored one to change (back to "A") or to view.
    void AbreNovo();
    void AbreOrcamento(int codigo, TModoOrcamento modo);

    QString vpessoa;           // the customer name at opening
    QString sSQLBuscaAvancada; // the product search's text
    data::TQuery qryPesProdAvanc;
    const TLinhaOrc& OrcamentoAtual() const { return orc_; }
    const std::vector<TLinhaOrc>& Itens() const { return itens_; }

    // Header and summary.
    QGroupBox *Panel3, *Panel2, *Panel1, *pnPessoa;
    QLineEdit *edtNumero, *DBEdit27, *edtCNPJ, *edtEndereco, *edtNumeroEnd, *edtBairro, *edtCidade, *edtCEP,
        *edtFone, *edtCelular, *edtFormaPagamento, *edtValidade;
    QComboBox *cbUF, *cbVendedor;
    QTableWidget* DBGridPessooa;
    QLabel *lblSituacao, *lblTotal, *lblSubTotal;
    QLabel* lblProdutoEscolhido; // the product the search chose
    QLineEdit *edtPercentual, *edtDesconto;
    QPushButton* btnEditarValorProduto;
    QTabWidget* PageControl1;
    QTableWidget* DBGridEh1;
    QPlainTextEdit* memoObs;
    QPushButton *btnSalvar, *btnFinalizar, *btnProdutos, *btnPessoas, *btnSair, *btnConsulta;

    // The product box.
    QComboBox* cbTipoBuscaProd;
    QLineEdit *edtBuscaProd, *edtDescProd, *edtQtdProd, *edtVlUnitarioProd, *edtDesPProd, *edtDesVProd,
        *edSubTotalProduto, *edTotalLiquidoProduto;
    QTableWidget* DBGridBuscaProd;
    QPushButton *btnConfirmarProd, *btnCancelarProd;

    // Commands.
    void btnSalvarClick();
    void btnFinalizarClick();
    void btnProdutosClick();
    void btnPessoasClick();
    void btnEditarValorProdutoClick();
    void ConsultaProdutos(); // F10
    // The customer: typing searches, leaving the panel copies the customer found.
    void DBEdit27Change(const QString& texto);
    void pnPessoaExit();
    // Takes the customer of the results' row `linha` and closes the results.
    void EscolheCliente(int linha);
    void edtPercentualExit();
    void edtDescontoExit();

    // Product box.
    void LimpaProduto(double preco);
    void edtBuscaProdChange(const QString& texto);
    void edtBuscaProdEnter();
    void DBGridBuscaProdEscolhe();
    void ExibeBuscaProduto(bool mostra);
    void edtQtdProdExit();
    void edtDesPProdEnter();
    void edtDesPProdExit();
    void edtDesVProdEnter();
    void edtDesVProdExit();
    void btnConfirmarProdClick();
    void btnCancelarProdClick();
    void InsereItemProduto();
    void InsereItemCodigoBarras();
    bool VerificaDescontoMaximo(double percentual);
    void MostraTotais();

    // Item grid: a code typed in the code column, the search of a line without product, the
    // letters typed in the description column, deleting and the product register.
    void GravaCodigoDaGrade(int row);
    void PesquisaNaGrade(int row);
    void DigitaNaGrade(int row, const QString& tecla, bool apaga);
    void ExcluiItemAtual();
    void AbreProdutoAtual();

    QString vletras, vPesquisa;
    double vQtd = 1;
    bool bPermissaoDesconto = false;
    double FDescontoOriginal = 0, FDescontoPercentualAnterior = 0, FDescontoValorAnterior = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QWidget* montaCabecalho();
    QWidget* montaCaixaProduto();
    QWidget* montaResumo();
    QWidget* montaPaginas();
    QWidget* montaBotoes();
    void liga();
    void habilita(bool edita);
    void carregaVendedores();
    void mostra();
    void mostraTotais();
    void mostraItens();
    void leCabecalho();
    void garanteOrcamento();
    void calculaProduto();
    void escolheProdutoBox(const TLinhaOrc& produto);
    void aplicaTotais(const TLinhaOrc& t);
    bool fecha();
    int codigo() const { return orc_.value(QStringLiteral("CODIGO")).toInt(); }
    int linhaNova() const { return int(itens_.size()); }

    TServicoOrcamento servico_;
    TServicoOrcamento::TConfig config_;
    TCamposOS campos_;
    TLinhaOrc orc_, produtoBox_;
    std::vector<TLinhaOrc> itens_, clientes_, vendedores_, produtosBusca_;
    TModoOrcamento modo_ = TModoOrcamento::Novo;
    bool mostrando_ = false, saindo_ = false;
};

} // namespace qelt::orders
