#pragma once
#include "core/ContextoAplicacao.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfce/ConsultaListaNFCe.h"
#include "nfce/ExportaContadorNFCe.h"
#include "nfce/screens/RelatorioPaginasNFCe.h"
#include "platform/data/Query.h"
#include "platform/net/Mail.h"
#include "printouts/danfe/VizeNFeDANFCe.h"

#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}

namespace qelt::nfce {

// "NFC-e": the company's NFC-e notes of a period, one situation at a time, with their items.
// The contingency monitor is the same class built with Monitor set: offline notes only, no tabs.
class TfrmNFCe : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmNFCe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr, bool monitor = false);
    ~TfrmNFCe() override;

    const bool Monitor;
    fiscal::nfe::TVizeNFe VIZeNFe;
    // The view command's own component and receipt-layout printout.
    fiscal::nfe::TVizeNFe VIZeNFe1;
    printouts::danfe::TVizeNFeDANFCe VIZeNFeDANFCeFortes1;
    data::TQuery qryVenda, qryItem;

    QLabel *lblChave, *lblTotal, *lblDescricao;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton *btnFiltrar, *btnTransmitir, *btnImprimir, *btnEmail, *btnWhats, *cxVisualizar;
    QTabBar* TabSet1;
    QTabWidget* PageControl;
    QTableView *DBGrid1, *DBGrid2;

    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");

    void localiza();
    // Waits for the searches started so far and shows the last one.
    void AguardaBuscas();
    void btnFiltrarClick();
    void TituloClicado(int coluna);
    void btnTransmitirClick();
    void btnImprimirClick();
    void btnEmailClick();
    void btnWhatsClick();
    void cxVisualizarClick();
    // Whether the user may run the commands that change notes (the screen's EDITAR right).
    bool PodeEditar() const { return podeEditar_; }

    // Notes from quotes and orders: the "Importar Documentos" tab and its list.
    QTabWidget* PagUtilidade = nullptr;
    QWidget* tabDocumentos = nullptr;
    QPushButton *btnLote = nullptr, *btnAdicionar = nullptr, *btnTransmitirLote = nullptr, *btnSair = nullptr;
    QComboBox* cbTipo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QTableView* DBGrid3 = nullptr;
    QLabel* lblTotalDocumentos = nullptr;
    data::TQuery qryDocumento;
    std::unique_ptr<data::TDataSetModel> modeloDocumento;
    void montaLote();
    void btnLoteClick();
    void btnAdicionarClick();
    void AdicionaOrcamento();
    void AdicionaPedido();
    void btnTransmitirLoteClick();
    void btnSairClick();
    void abreDocumentos();
    // F9 and the list's Delete key; true when the key was the batch tab's.
    bool teclaLote(QObject* o, QKeyEvent* k);
    // Cancellation, voiding and item correction of notes.
    QPushButton *btnCancelar = nullptr, *bbInutilizar = nullptr, *btnInutilizar = nullptr,
                *btnFechar = nullptr;
    QWidget* TabInutilizar = nullptr;
    QLineEdit *edtAno = nullptr, *edtModelo = nullptr, *edtSerie = nullptr, *edtInicial = nullptr,
              *edtFinal = nullptr, *edtJustificativa = nullptr;
    void btnCancelarClick();
    void bbInutilizarClick();
    void btnInutilizarClick();
    void EditarVendaClick();
    // The hidden utility control of the screen's pages, made by the first command that needs it.
    QTabWidget* UtilidadeNFCe();
    // Recovery and repair of notes, the list report and the accountant export.
    QPushButton *btnRecuperar = nullptr, *btnRelatorio = nullptr, *btnPDF = nullptr, *Button2 = nullptr;
    QAction* Corrige_troco = nullptr;
    data::TQuery qryRelatorioD, QryRelatorioR, qryTributacao, qryXML, qryContador;
    QTabWidget* PagUtilidadeContador = nullptr;
    QWidget* TabGerar = nullptr;
    QComboBox* edtEmail = nullptr;
    QLineEdit *edtArquivo = nullptr, *edtRelatorio = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QListWidget* memLista = nullptr;
    net::TVizeMail VIZeMail1;
    int EsperaGerarMs = 5000; // the pause before the XML folder is zipped
    // The report as last prepared (for the preview and the export).
    std::unique_ptr<TRelatorioPaginasNFCe> frxReport;
    void montaRecuperacao();
    void montaContador();
    void btnRecuperarClick();
    void Button2Click();
    void CorrigeDivergencias();
    void Corrige_trocoClick();
    // The voiding records its range with the series it sent.
    void GravaInutilizacao(const QString& serie, int inicial, int final);
    void GeraArquivosNFCe();
    void AbreRelatorioR(const QString& finalidade);
    void AbreRelatorioD(const QString& finalidade);
    void AbreTributacao(const QString& finalidade);
    // Loads the template (the built-in report when there is none) over the prepared queries.
    void CarregaRelatorio();
    void btnRelatorioClick();
    void btnPDFClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();
    void GeraPDFLista();
    void ListaArquivos(const QString& pasta);
    void CompactaXML();
    void EnviaEmailContador();
    // The accountant account of the installation settings.
    TContaContadorNFCe ContaContador() const;
    // Contingency monitor, detail pages, product edit and the note grid's pop-up menu
    QTimer Timer1; // the monitor's one question, a second after it opens with old offline notes
    QWidget* Ribbon = nullptr;
    QPushButton *dxCancelar = nullptr, *dxInutilizar = nullptr, *dxRecuperar = nullptr, *dxEnviar = nullptr,
                *dxBarLargeButton4 = nullptr, *dxSair = nullptr, *dxSobre = nullptr;
    QTableView *DBGridEh1 = nullptr, *DBGridEh2 = nullptr;
    QLabel *lblTotalItens = nullptr, *lblTotalNota = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *CorrigirTroco1 = nullptr, *EditarVenda1 = nullptr;
    void Timer1Timer();
    // "Todas F6": every listed note from the current one on, then the list searched again.
    void dxBarLargeButton4Click();
    // The same run without positioning the terminal, re-enabling the command or searching again.
    void Transmitir();
    // The selected note may be corrected by hand: the EDITAR right and a note not authorised.
    bool PodeEditarNota() const;
    // Double click on an item: the product register for that item's product.
    void EditaProdutoItem(int linha);
    // Writes one cell of "Detalhes"; false (and a message) when refused.
    bool GravaDetalhe(int linha, const QString& campo, const QVariant& valor);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaTela();
    void aplicaBusca(quint64 ticket, const std::optional<TConsultaListaNFCe>& consulta);
    void abreItens();
    QVariant campoAtual(const QString& campo) const;
    bool configuraComponente();

    data::TDataSetModel *modeloVenda_ = nullptr, *modeloItem_ = nullptr;
    QThreadPool buscas_;
    TSequenciaBuscaNFCe sequencia_;
    bool podeEditar_ = false;
    bool mostrada_ = false;

    // Cancellation, voiding and item correction of notes.
    void montaCancelamento();
    void preparaComponenteCancelamento();
    // Contingency monitor, detail pages and the header total summed on the pool
    int totaisPendentes_ = 0;
    void preparaMonitor();
    void montaDetalhes();
    void atualizaTotaisItens();
    // The codes of the listed notes from the current row to the last (every row fetched).
    QList<int> codigosDaLinhaAtual();
    // Resends the notes; false when a rebuild error ended the run (already shown).
    bool reenviaNotas(const QList<int>& codigos, bool todos);
    // The sending commands say why they do nothing: no note, or the current note is not pending.
    bool notaPodeSerEnviada();
};

} // namespace qelt::nfce
