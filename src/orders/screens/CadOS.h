#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ConsultasOS.h"
#include "orders/OrdemServico.h"
#include "orders/screens/CamposOS.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace qelt::orders {

// How the list opens an entry.
enum class TModoOS { Novo, Alterar, Visualizar };

// "Lançamento OS": one repair order: customer and attendant, the equipment or vehicle, the
// intake texts, the lines of services and parts (each saved with its stock at once), the
// discounts and totals, and finishing.
class TfrmCadOS : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadOS(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    // The list's part: a new order, or a stored one to change or view.
    void AbreNova();
    void AbreOrdem(int codigo, TModoOS modo);
    QString vPessoa; // the customer name at opening

    const TLinhaOS& OrdemAtual() const { return ordem_; }
    int LinhaDaGrade(int row) const;

    QTabWidget* PageControl1;
    QGroupBox *Panel2, *Panel3, *grpEquipamento;
    QLineEdit *edtCodigo, *edtNome, *edtDocumento, *edtFone, *DBEdit31, *edtProduto;
    QComboBox *cbAndamento, *cbTipoServico, *DBLookupComboboxEh2, *cbCombustivel;
    QTableWidget *grdClientes, *DBGridEh2;
    QTabBar* TabControl1;
    QLabel *lblSituacao, *lblSubPecas, *lblSubServicos, *lblSubGeral, *lblTotPecas, *lblTotServicos,
        *lblTotGeral;
    QLineEdit *edtPercPecas, *edtValorPecas, *edtPercServicos, *edtValorServicos;
    QPushButton *cxGravar, *cxFinalizar, *cxProdutos, *cxPessoas, *cxSair, *cxAbrir, *cxFechar;

    void cxGravarClick();
    void cxFinalizarClick();
    void cxSairClick();
    void cxAbrirClick();
    void cxProdutosClick();
    void cxPessoasClick();
    void edtProdutoEnter();
    void DBEdit31Exit();
    void edtNomeChange(const QString& texto);
    void escolheCliente();
    void descontoPercentualExit();
    void descontoValorExit();
    void excluiLinha();
    // A line typed in the grid saved (the blank last row is a new line). With the company's
    // search by part, a description typed finds the tab's product by code or by part of its name.
    void gravaLinhaDaGrade(int row, int col = -1);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void montaPrincipal(QWidget* pagina);
    void montaAdicionais(QWidget* pagina);
    void montaItens(QWidget* pagina);
    void montaRodape(QLayout* layout);
    void mostraOrdem();
    void mostraTotais();
    void mostraLinhas();
    void mostraSituacao();
    void carregaListas();
    void leOrdem();
    // Saves the order before a line goes in (a new order gets its number then).
    void garanteOrdem();
    QString tipoDaAba() const;

    TServicoOrdemServico servico_;
    TConsultasOS::TConfig config_;
    TCamposOS campos_;
    TLinhaOS ordem_;
    std::vector<TLinhaOS> linhas_, clientes_, atendentes_, tecnicos_, produtos_;
    TModoOS modo_ = TModoOS::Novo;
    bool mostrando_ = false;
};

} // namespace qelt::orders
