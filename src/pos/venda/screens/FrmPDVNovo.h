#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/devices/VizeBalanca.h"
#include "pos/venda/MapaTeclasPDV2.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;

namespace qelt::pos {

class TAjudaPDV2;

// The 2.0 counter sale screen: one sale at a time over the sale engine (no stock moved while
// ringing up), its item grid with "-" and "+" per row, two key maps chosen by the company's
// shortcut scheme and the shortcut help panel.
class TFrmPDV_Novo : public QDialog, public ITelaVenda {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmPDV_Novo(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TFrmPDV_Novo() override;

    // ITelaVenda: what the till, supply and grid dialogs reach.
    void habilitacampos(bool Value) override;
    void MostraCaixa() override;
    void CaixaFoiAberto() override;
    void AlertaSangria(bool visivel) override;
    QString QuantidadeDigitada() const override;
    void PrecoDaGrade(const QString& preco, const QString& total) override;

    // Life cycle (FrmPDVNovo.cpp).
    void FormShow();
    void VendaExiste();
    void inserevenda();
    void ProximaVenda();
    void FecharPrevenda();
    void AbrirCaixa();
    void FecharCaixa();
    void Pagar();
    void Vendedor();
    void CancelarVenda();
    void Congelar();
    void PreVenda();
    void Orcamento();
    void FechaTela(); // the close image

    // Item entry and grid (FrmPDVNovoItens.cpp).
    void EnterProduto();
    void SaiPreco();
    void Adiciona();
    void Aumenta();
    void Diminui(bool removeNoUm = false);
    void ExcluirItem();
    void DescontoItem();
    void TabelaPreco();
    void BuscaAvancada();
    void RemoverLeitor();
    void mostraItens();
    void ConfiguraBalanca();
    void PesoLido(double peso, const QByteArray& resposta);

    // Commands and keys (FrmPDVNovoComandos.cpp).
    TEstadoTeclasPDV2 EstadoTeclas() const;
    void Executa(TComandoPDV2 c);
    void AlternaAjuda();
    void Disponivel();
    void ResumoCaixa();
    void Importar();
    void Recuperar();
    void Troca();
    void Configuracoes();
    void Sangria(const QString& tipo);

    TServicoVenda& Servico() { return *servico_; }
    int VendaAtual() const { return venda_; }
    int ItemAtual() const;
    int QtdItens() const;
    bool AtalhosSys() const { return atalhosSys_; }

    QString ehCaixaRapido;
    QString vSerie = QStringLiteral("0");
    bool CaixaAberto = false;
    bool PesquisaProduto = true;
    int FGrade = -1;
    bool PodeAtualizarEstoque = false;
    int btnCaixaTag = 0;
    int idTabela = 1;
    bool fechou = false;
    devices::TVizeBalanca VIZeBAL1;

    // Top bar and message line.
    QWidget *pnlFundo, *pnlTopo, *pnlTabela;
    QLabel *imgLogo, *lblDataHora, *lblOperador, *lblCaixa, *lblVendedor, *lblVenda, *lblTabela, *lblMensagem,
        *lblAchado, *lblRodape;
    QLabel *imgConfig, *imgMinimiza, *imgFecha;
    QComboBox* cbTabela;
    // Left column: picture, entry fields, quick buttons.
    QLabel* imgProduto;
    QLineEdit *EdtProdutoP, *edtQtd, *edtPreco;
    QLabel* lblTotalItem;
    QPushButton *btnCaixa, *btnSangria, *btnSuprimento, *btnCancelar, *btnVendedor, *btnMais, *btnPagar;
    // Grid area.
    QTableWidget *grdItens, *grdBusca;
    QWidget* pnlTroco;
    QLabel *Label5, *Label4; // the change panel's total and change
    QLabel *lblItens, *lblDica, *lblTotalTroca, *lblValor_Troca, *lblTotal;
    QWidget* GrpTroca;
    QWidget* pnlAtalhos; // the footer shortcut bar
    TAjudaPDV2* Ajuda;   // the shortcut help panel

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void criaTela();
    void criaCaptions();
    void proporcoes();
    void buscaViva();
    void preencheBusca(const QList<TProdutoVenda>& r);
    void preenche();
    // The scale's weight into the quantity for a weighed product; false (told) when none was read.
    bool pesa();
    void modoEntrada();
    void travaPreco();
    void promptGrade(bool adicionar);
    bool promptSerial(bool adicionar);
    void limpaCampos(bool produto = true);
    void focaProduto();
    void mostraFoto();
    bool teclaComando(QKeyEvent* e);
    bool aprovado(bool sempre = false);
    QString empresaPDV(const char* coluna) const;
    void imprimeVenda(const QString& modelo);
    bool encerra(TDestinoVenda destino, const QString& pergunta, bool supervisor);
    const TProdutoVenda* produtoAtual() const;
    // Runs a step, showing its error as the standard message box does.
    void protegido(const std::function<void()>& f);

    std::unique_ptr<TServicoVenda> servico_;
    QList<TProdutoVenda> busca_;
    int linhaBusca_ = -1;
    int venda_ = 0;
    bool atalhosSys_ = false;
    QTimer Timer1;
};

} // namespace qelt::pos
