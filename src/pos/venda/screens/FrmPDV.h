#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/devices/VizeBalanca.h"
#include "pos/venda/MapaTeclasPDV.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <memory>

namespace qelt::pos {

class IBalanca;
class TPaginasMesas;

// The entry fields of one page of the sale screen.
struct TPaginaVenda {
    QString Modo; // PDV, RESTAURANTE, HOSPEDAGEM, DELIVERY
    QWidget* Aba = nullptr;
    QWidget* Painel = nullptr;
    QLineEdit* Produto = nullptr;
    QLineEdit* Qtd = nullptr;
    QLineEdit* Preco = nullptr;
    QLineEdit* Obs = nullptr; // none on the counter
    QLabel* Total = nullptr;
    QLabel* TotalVenda = nullptr;
    QTableWidget* Itens = nullptr;
    QTableWidget* Busca = nullptr;
};

// The classic sale screen: counter, delivery, restaurant tables and hotel rooms, each a
// page with its own entry fields over one sale engine.
class TFrmPDV : public QDialog, public ITelaVenda {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmPDV(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TFrmPDV() override;

    // Routines other dialogs call.
    void VendaExiste();
    void inserevenda();
    void habilitacampos(bool Value) override;
    void MostraCaixa() override;
    void CaixaFoiAberto() override;
    // The till was closed on another terminal: said, and the screen waits for a till to be opened.
    void caixaFechadoFora(const QString& mensagem);
    void AlertaSangria(bool visivel) override;
    QString QuantidadeDigitada() const override;
    void PrecoDaGrade(const QString& preco, const QString& total) override;
    void FormShow();
    // After a payment: the next open sale of the page (a left-over open sale is reopened).
    void ProximaVenda();
    // An order terminal records the paid sale as a pre-sale.
    void FecharPrevenda();

    // Entry: Enter in the active page's product field; the price field left.
    void EnterProduto();
    void SaiPreco();
    void AbrirCaixa();
    void Suprimento(const QString& tipo);

    // The commands of the keys, shortcuts and buttons (FrmPDVComandos.cpp).
    TEstadoTeclas EstadoTeclas() const;
    void Executa(TComandoPDV comando);
    void btnDelItemClick();
    void btnDescontoClick();
    bool btnCancVendaClick();
    void cxButton3Click();
    void lblPreVendaClick();
    void cxButton7Click();
    void Pagar();
    void Caixa();
    void FecharCaixa();
    void Disponivel();
    void Vendedor();
    void TabelaPreco();
    void Orcamento();
    void Gaveta();
    void AlternaMais(); // "MAIS OPÇÕES" (F12): shows or hides the more-options row
    void FechaMais();   // a command run from the row, or by its key, hides it
    // Ctrl+C and "CLIENTES" off the delivery page: the customer of the open sale.
    void EscolheCliente();
    void HabilitaMesa();
    // The scale's weight event: a weight above 0 fills the quantity, otherwise the last
    // reading names the fault.
    void PesoLido(double peso, double ultimaLeitura);
    // Sets the scale up from the terminal when the company reads weights.
    void ConfiguraBalanca();
    devices::TVizeBalanca VIZeBAL1;

    TServicoVenda& Servico() { return *servico_; }
    int VendaAtual() const { return venda_; }
    TPaginaVenda& Pagina();
    void DefineBalanca(IBalanca* b) { balanca_ = b; }
    // The tables, rooms and delivery pages.
    TPaginasMesas& Mesas() { return *mesas_; }

    QString ehCaixaRapido;
    bool CaixaAberto = false;
    bool PesquisaProduto = true;
    int FGrade = -1;
    QString vSerie = QStringLiteral("0");
    QString vSql;

    QTabWidget* PageControl2;
    TPaginaVenda TabPDV, tabRestaurante, TabHospedagem, tabDelivery;
    QStatusBar* dxStatusBar1;
    QLabel* lbl_StatusCaixa;
    QLabel *stConta, *stUsuario, *stVendedor, *stData;
    QPushButton *btnAbrir, *cxButton5, *cxButton12, *cxButton6, *cxButton8, *cxButton3, *cxButton7,
        *cxButton14, *cxButton22, *cxButton23, *cxButton9;
    QPushButton *cxButton11, *cxButton15, *cxButton16, *cxButton20, *cxButton24, *cxButton26, *cxTroca,
        *cxOrcamento;
    QWidget* pnl_more;
    QLabel* Label6; // the price table's name
    int idTabela = 1;
    QWidget* pnlTroco;
    QWidget* Panel7;
    int btnCaixaTag = 0;
    bool fechou = false;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void retomaNoCaixa();
    friend class TPaginasMesas;
    TPaginaVenda criaPagina(const QString& modo, const QString& caption, const QString& grupo, int obs);
    void buscaViva(TPaginaVenda& p);
    void preencheBusca(TPaginaVenda& p, const QList<TProdutoVenda>& r, bool acrescenta = false);
    void maisLinhas(TPaginaVenda& p);
    void preenche(TPaginaVenda& p);
    // The scale's weight into the quantity for a weighed product; false (told) when none was read.
    bool pesa(TPaginaVenda& p);
    void modoEntrada();
    void travaPreco(TPaginaVenda& p);
    void adiciona(TPaginaVenda& p);
    void promptGrade(TPaginaVenda& p, bool adicionar);
    bool promptSerial(TPaginaVenda& p, bool adicionar);
    void limpa(TPaginaVenda& p, bool tudo = true);
    void mostraItens();
    void criaComandos();
    bool teclaComando(QObject* alvo, QKeyEvent* e);
    int itemAtual() const;
    int qtdItens() const;
    QString empresaPDV(const char* coluna) const;
    bool aprovado(bool sempre = false);
    void focaProduto();
    void resetaCampos();
    void imprimeVenda(const QString& modelo);
    bool encerra(TDestinoVenda destino, const QString& pergunta, bool supervisor);
    // Cancelling or freezing: the question of the page's mode with the NFC-e's warning, the
    // supervisor's approval where the company asks it.
    struct TPerguntasModo {
        QString Mesa, Apartamento, Pedido, Venda;
    };
    // false when the user kept the sale (answered no, or the supervisor refused)
    bool encerraComAviso(TDestinoVenda destino, const TPerguntasModo& perguntas);
    const TProdutoVenda* produtoAtual() const;
    QVariant mesaAtual() const;

    std::unique_ptr<TServicoVenda> servico_;
    QList<TProdutoVenda> busca_;
    int linhaBusca_ = -1;
    QString ultimaPesquisa_; // the description searched, for the next 150 rows
    double ultimaQuantidade_ = 1;
    int venda_ = 0;
    IBalanca* balanca_ = nullptr;
    QTimer Timer1;
    std::unique_ptr<TPaginasMesas> mesas_;
};

} // namespace qelt::pos
