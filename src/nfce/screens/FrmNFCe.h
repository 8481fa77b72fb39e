#pragma once
#include "fiscal/nfe/VizeNFe.h"
#include "nfce/ConsultaListaNFCe.h"
#include "platform/data/Query.h"
#include "printouts/danfe/VizeNFeDANFCe.h"

#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QMenu;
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
public:
    explicit TfrmNFCe(QWidget* parent = nullptr, bool monitor = false);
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

    // Contingency monitor, detail pages and the header total summed on the pool
    int totaisPendentes_ = 0;
    void preparaMonitor();
    void montaDetalhes();
    void atualizaTotaisItens();
    // The codes of the listed notes from the current row to the last (every row fetched).
    QList<int> codigosDaLinhaAtual();
    // Resends the notes; false when a rebuild error ended the run (already shown).
    bool reenviaNotas(const QList<int>& codigos, bool todos);
};

} // namespace qelt::nfce
