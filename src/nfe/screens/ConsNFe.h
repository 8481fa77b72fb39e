#pragma once
#include "core/ContextoAplicacao.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/ConsultaListaNFe.h"
#include "nfe/PacoteMesNFe.h"
#include "platform/data/Query.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"

#include <QLabel>
#include <QThreadPool>
#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}
namespace qelt::report {
class TRelatorio;
}

namespace qelt::nfe {

// "Nota Fiscal Eletrônica - NFe": the company's model-55 notes one situation at a time, and
// every action on a stored note. Searches build their query on a worker thread and the list
// shows the last one started.
class TfrmConsNFe : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsNFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmConsNFe() override;

    // The list's own NF-e component and its A4 DANFE.
    fiscal::nfe::TVizeNFe VIZeNFe;
    printouts::danfe::TVizeNFeDANFeA4 VIZeNFeDANFeRL1;
    data::TQuery qryVenda, qryItem, qryCliente;

    QLabel *lblFantasia, *lblChave, *lblTotal;
    QComboBox* cbCliente;
    QLineEdit* cbReferencia;
    QPushButton* btnConsCliFor;
    QGroupBox* GroupBox1;
    QLineEdit *edtLoc, *maskInicio, *maskFim;
    QPushButton* btnFiltrar;
    QTabBar* TabSet1;
    QTableView *DBGrid1, *DBGrid2;
    QPushButton *cxNovo, *cxAlterar, *cxCancelar, *cxInutiliza, *cxRecuperar, *cxImprimir, *cxCCe,
        *cxRelatorio, *cxCancelar2;
    // The floating panels: voiding and correction letter.
    QTabWidget* PagUtilidade;
    QWidget *TabInutilizar, *TabCarta;
    QLineEdit *edtAno, *edtModelo, *edtSerie, *edtJustificativa, *edtInicial, *edtFinal;
    QPushButton *btnInutilizar, *btnSairInutilizar, *btnCorrecao, *btnSairCorrecao;
    QPlainTextEdit* memCorrecao;
    // Month package, e-mail and WhatsApp.
    QPushButton *cxEmail, *cxWhatsApp, *cxGerar;
    QWidget* TabGerar;
    QLineEdit *edtEmail, *edtArquivo, *edtRelatorio;
    QPushButton *BitBtn1, *BitBtn2;
    QProgressBar* pbMes;
    QListWidget* ListaArquivosXML;
    int EsperaPacoteMs = 5000;  // the pause before the archive is packed
    QString PastaProgramaWhats; // the "PDF" folder's parent; empty: the program's folder

    // A note's XML handed in by an outside caller for the hidden cancel button.
    QString XML;
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");

    void localiza();
    // Waits for the searches started so far and applies the last one.
    void AguardaBuscas();
    bool ConfiguraComponente();
    void HabilitaBotoes();
    void AjustaColunas();
    void TituloClicado(int coluna);
    void ReferenciaAlterada();
    void AbaClicada(int aba);

    void cxNovoClick();
    void cxAlterarClick();
    void cxCancelarClick();
    void cxCancelar2Click();
    void cxInutilizaClick();
    void btnInutilizarClick();
    void cxRecuperarClick();
    void cxImprimirClick();
    void cxCCeClick();
    void btnCorrecaoClick();
    void btnSairCorrecaoClick();
    void cxRelatorioClick();
    // The list report "ListadeNFe" over the rows of the current search.
    void PreparaRelatorio(report::TRelatorio& frxReport);
    void btnConsCliForClick();
    void cxGerarClick();
    void BitBtn1Click();
    void cxEmailClick();
    void cxWhatsAppClick();
    void GeraArquivosNota(const data::TQuery& q);
    void GeraListaPDF(const TPacoteMesNFe& pacote, const QDate& inicio, const QDate& fim);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaTela();
    void montaPaineis();
    void montaPainelMes();
    QString pastaMesNFe(const QDate& inicio) const;
    void aplicaBusca(quint64 geracao, const std::optional<TConsultaListaNFe>& consulta);
    void mostraTotal(quint64 geracao, const TConsultaListaNFe& consulta);
    void abreItens();
    void mostraPainel(QWidget* pagina);
    void abreClientes();
    // The list's current note: its column, or an invalid value without a row.
    QVariant campoAtual(const QString& campo) const;
    void cancela(const QString& xml, int codigo);
    void statusComponente();
    void abreEntrada(int codigo);

    data::TDataSetModel *modeloVenda_, *modeloItem_;
    QThreadPool buscas_;
    quint64 geracao_ = 0;
    TTotaisListaNFe totais_;
    int cartaSequencia_ = 0;            // the letter row being written, 0: none
    bool ocupado_ = false;              // an action runs: keys start no second one
    std::unique_ptr<QLabel> frmStatus_; // the wait pop-up while the component works
};

} // namespace qelt::nfe
