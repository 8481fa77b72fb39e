#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "purchases/ListaCompras.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace qelt::purchases {

// "Compras": the company's purchases of a period by status tab, searched on the column
// whose title was clicked; new, change (reopening a finished one), view and cancel through
// the entry, "Ler XML", the printout and the month's package of XML files.
class TfrmCompra : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCompra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QLabel* lblEmpresa;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton* btnFiltrar;
    QLabel *lblLocalizar, *lblTotal;
    QTabBar* TabSet1;
    QTableWidget* DBGrid1;
    QPushButton *cxNovo, *cxAlterar, *cxCancelar, *cxAtualizar, *cxLerXML, *cxImprimir, *cxVisualizar, *cxPDF;
    QGroupBox* pnlGerar;
    QGroupBox* grpFiltro; // its title names the date the period applies to
    QLineEdit *edtArquivo, *edtCaminho;
    QProgressBar* pbGerar;
    QPushButton *btnGerar, *btnSairGerar;
    data::TQuery qryCompra;
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");
    // The DANFE of a stored XML; the NF-e data module's printer unless replaced.
    std::function<void(const QString& xml)> ImprimeDanfe;

    void MontaFiltro();
    void TituloClicado(int coluna);
    void cxAtualizarClick();
    void cxNovoClick();
    void cxAlterarClick();
    void cxCancelarClick();
    void cxVisualizarClick();
    void cxImprimirClick();
    void cxLerXMLClick();
    void cxPDFClick();
    void btnGerarClick();
    int CompraAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool periodo(QDate& inicio, QDate& fim) const;
    void seleciona(int id);
    void abreEntrada(int id, bool visualizar);
    QList<int> ids_;
    bool mostrado_ = false;
};

} // namespace qelt::purchases
