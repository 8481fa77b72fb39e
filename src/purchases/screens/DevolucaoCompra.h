#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "purchases/DevolucaoCompra.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QDateEdit;
class QGroupBox;

namespace qelt::purchases {

enum class TModoDevolucao { Novo, Alterar, Visualizar };

// "Lançamento de Devolução de Compra": one return, the purchase's items imported into it,
// the returned quantities typed, stored and finished.
class TfrmCadDevolucaoCompra : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadDevolucaoCompra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    void Abre(int codigo, TModoDevolucao modo);
    const TRegistro& Devolucao() const { return devolucao_; }

    QGroupBox *pnlCabecalho, *pnlTotal;
    QLineEdit *edtObservacao, *edtFornecedor, *edtEmpresa, *edtCompra;
    QDateEdit* edtData;
    QLabel *lblSituacao, *lblTotal;
    QTableWidget* DBGrid1;
    QPushButton *btnImporta, *btnGravar, *btnFinalizar, *btnSair;

    void btnImportaClick();
    void btnGravarClick();
    void btnFinalizarClick();
    void ExcluiItem();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void leCabecalho();
    void mostra();
    void celulaAlterada(int r, int c);
    TServicoDevolucaoCompra servico_;
    TRegistro devolucao_;
    std::vector<TRegistro> itens_;
    bool mostrando_ = false;
};

// "Devolução de Compra": the company's purchase returns of a period by status tab.
class TfrmDevolucaoCompra : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmDevolucaoCompra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton* btnFiltrar;
    QLabel *lblLocalizar, *lblTotal;
    QTabBar* TabSet1;
    QTableWidget* DBGrid1;
    QPushButton *cxNovo, *cxAlterar, *cxVisualizar, *cxAtualizar, *cxImprimir;
    data::TQuery qryDevolucao;
    int idx = 0;
    bool descendente = false;

    void MontaFiltro();
    void TituloClicado(int coluna);
    void cxNovoClick();
    void cxAlterarClick();
    void cxVisualizarClick();
    void cxImprimirClick();
    int DevolucaoAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abre(int codigo, TModoDevolucao modo);
    QList<int> codigos_;
    bool mostrado_ = false;
};

} // namespace qelt::purchases
