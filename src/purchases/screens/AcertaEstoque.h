#pragma once
#include "platform/data/Query.h"
#include "purchases/estoque/ServicoAcerta.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// "Lista de Ajustes de Estoque": manual entries and exits of one product's physical (mode 1)
// or fiscal (mode 2) stock, listed by period and stored as journal rows. The mode is the tag
// the main window's command hands over (1, or anything else for the fiscal one), taken when
// the screen is shown.
class TfrmAcerta : public QDialog {
    Q_OBJECT
public:
    TfrmAcerta(core::TContextoAplicacao& contexto, int aTag, QWidget* parent = nullptr);

    int Modo() const { return modo_; }

    // list page
    QStackedWidget* PageControl1;
    QLabel* lblTitulo;
    QPushButton* btnFechar;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton *btnFiltrar, *btnLimpar;
    QGroupBox* gbLocalizar;
    QTableWidget* DBGrid1;
    QPushButton *cxNovo, *cxImprimir, *cxAtualizar;
    data::TQuery qryAcerta;
    int idx = 0;
    QString ordem = QStringLiteral(" ASC");
    // entry page
    QLineEdit *edtCodigo, *edtData, *edtProduto, *edtReferencia, *edtCodBarra, *edtEstoque, *edtQuantidade;
    QComboBox *cbDescricao, *cbTipo;
    QGroupBox* pnlGrade;
    QTableWidget* gradeGrade;
    QLabel* lblTotalGrade;
    QPushButton *btnGravar, *btnCancelar;

    void FormShow();
    void AtualizaLista();
    void TituloClicado(int coluna);
    void cxNovoClick();
    void cxImprimirClick();
    void btnGravarClick();
    void btnCancelarClick();
    // Ctrl+Delete on a list row: asks, then undoes and deletes it.
    void ExcluiAcerto();
    int AcertoAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFiltroAcerta filtro() const;
    void defineProduto(int codigo);
    void mostraGrade(int produto);
    void somaGrade();
    core::TContextoAplicacao& contexto_;
    int tag_;
    int modo_ = 1;
    int produto_ = 0;
    bool mostrado_ = false, mudando_ = false;
    QList<int> codigos_;
    QList<int> codigosGrade_;
};

} // namespace qelt::purchases
