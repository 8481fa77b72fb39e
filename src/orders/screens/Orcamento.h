#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ListaOrcamentos.h"
#include "platform/data/Query.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace qelt::orders {

// "Orçamentos": the company's quotes of a period by status tab, searched on the column whose
// title was clicked; new, change (reopening a finished one), view and cancel through the
// entry; the report, the receipt printout and "orcamento.txt", e-mail and WhatsApp.
class TfrmOrcamento : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmOrcamento(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QTabBar* TabSet1;
    QTableWidget* DBGrid1;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QLabel *lblLocalizar, *lblTotal;
    QPushButton *btnFiltrar, *cxNovo, *cxAlterar, *cxCancelar, *cxAtualizar, *cxImp, *cxView, *cxEmail,
        *cxWhats;
    QGroupBox* pnlImpressao;
    QPushButton *Button1, *Button2, *Button3;
    data::TQuery qryOrcamento;
    int idx = 0;

    void MontaFiltro();
    void TituloClicado(int coluna);
    void cxAtualizarClick();
    void cxNovoClick();
    void cxAlterarClick();
    void cxCancelarClick();
    void cxViewClick();
    void Button1Click(); // the report
    void ImprimeBobina();
    void cxEmailClick();
    void cxWhatsClick();
    int CodigoAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seleciona(int codigo);
    // The quote's report as a PDF in the program's Temp folder.
    QString exportaPdf(int codigo, const QString& nome);
    QString situacaoAtual() const;
    QList<int> codigos_;
    QStringList situacoes_;
    bool mostrado_ = false;
};

} // namespace qelt::orders
