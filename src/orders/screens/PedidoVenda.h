#pragma once
#include "fiscal/nfe/VizeNFe.h"
#include "orders/vendas/ListaVendas.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace qelt::core {
class TContextoAplicacao;
}
namespace qelt::data {
class TConexaoFundo;
}

namespace qelt::orders {

// "Pedido de Vendas": the company's sales of a period by status and NFC-e tab, searched on
// the column whose title was clicked, with the current sale's items and payments; cancelling
// a sale with its notes, its NFC-e or NF-e afterwards, reprints, e-mail, WhatsApp and the
// receivables of a chosen customer.
class TfrmPedidoVenda : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPedidoVenda(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmPedidoVenda() override;

    QTabBar *TabSet1, *TabNFCe;
    QTabWidget* PageControl1;
    QTableWidget *DBGrid1, *DBGrid2, *DBGrid3;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QLabel *lblLocalizar, *lblTotal;
    QPushButton *btnFiltrar, *btnCancelar, *btnAtualizar, *btnImp, *btnCReceber, *btnEmail, *btnGerarNFCe,
        *cxNFe, *cxWhats;
    QGroupBox* pnlImpressao;
    QPushButton *Button1, *Button2, *Button3;
    data::TQuery qryPV, qryPV_Itens, qryPv_Pag, qryVendasFPG;
    // The screen's own NF-e component (NFC-e issue and cancellation of a listed sale).
    fiscal::nfe::TVizeNFe VIZeNFe;
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");

    // The rows open at once, a packet at a time as the grid scrolls; the footer's total
    // follows from a SUM on a connection of its own.
    void MontaFiltro();
    // Waits (events running, user input held) until every total asked for has arrived.
    void EsperaTotal();
    void TituloClicado(int coluna);
    void ConfiguraNFCe();
    void btnAtualizarClick();
    void btnFiltrarClick();
    void btnCancelarClick();
    void btnCReceberClick();
    void btnImpClick();
    void Button1Click();
    void ImprimePedidoBobina();
    void btnEmailClick();
    void cxWhatsClick();
    void btnGerarNFCeClick();
    void cxNFeClick();
    int CodigoAtual() const;
    void Seleciona(int codigo);

signals:
    void Totalizado();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    core::TSessao sessao() const;
    QVariantMap atual() const;
    void abreDetalhes();
    // Odd records shaded, the current one bold on silver.
    void realcaLinha(int r, bool selecionada);
    // The order document of the sale as a PDF (file given), a preview (empty file) or, with
    // imprime, printed on the printer of that name (or into the PDF file it names).
    QString pedidoPdf(int venda, const QString& modelo, const QString& arquivo, bool imprime = false);
    // The order PDF's template by the terminal's printer kind and layout.
    QString modeloPdf() const;
    // The NFC-e's cancellation as its own step; what is left to do when it did not happen.
    QString cancelaNFCe(int venda);
    static QString NFCePendente(const QVariantMap& nfce, const QString& resposta);
    void cancelaNFe(int venda);
    // Runs a command with its button disabled meanwhile; a failure is shown.
    static void comBotao(QPushButton* botao, const std::function<void()>& f);
    core::TContextoAplicacao& contexto_;
    QList<QVariantMap> linhas_;
    bool mostrado_ = false;
    int vendaFiltro_ = 0; // the sale an action narrows the list to meanwhile
    void acrescentaLinhas(int quantas);
    void pedeTotal(const TFiltroVendas& f);
    std::unique_ptr<data::TConexaoFundo> fundo_;
    int totaisPendentes_ = 0;
};

} // namespace qelt::orders

namespace qelt::orders {
// A fresh list shown modally (the point-of-sale commands), freed when it closes.
void AbrePedidoVendaModal(core::TContextoAplicacao& contexto, QWidget* dono);
// Where the print panel goes over the screen: centred across; down by c less 30% of c, c being
// half the screen's height less half the panel's.
QPoint PosicaoPainelImpressao(const QSize& tela, const QSize& painel);
// The designed receipt an order is printed on when its template file is missing.
QByteArray ReciboDavPadrao();
} // namespace qelt::orders
