#pragma once
#include "core/ContextoAplicacao.h"
#include "registers/produtos/ServicoListaProdutos.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QPushButton;
class QTableView;
class QToolButton;

namespace qelt::core {
class TZormEdit;
class TZormComboBox;
} // namespace qelt::core

namespace qelt::report {
class TRelatorio;
}

namespace qelt::registers {

class TModeloProdutos;

// The back-office product list, a tab of the main window: searches and sorts the shared
// product query, opens the register for a new, an existing or a duplicated product,
// deletes with a supervisor, queues and prints labels, and opens the stock card and the
// stock report.
class TfrmProdutos : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmProdutos(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmProdutos() override;

    data::TQuery& Lista() const;
    TFiltroProdutos Filtro;

    QPushButton *btnNovo, *btnEditar, *btnDuplicar, *btnApagar, *btnAtualizar, *btnHistorico, *btnImprimir,
        *btnPesquisar;
    QToolButton* btnEtiquetas;
    QAction *actEtiquetaA4, *actEtiquetaGondola, *actEtiquetaTermica, *actFila;
    core::TZormEdit* edtLoc;
    core::TZormComboBox* cbSituacao;
    QTableView* DBGrid1;

    // The commands, as the buttons and keys run them.
    void Pesquisar();
    void TituloClick(int coluna);
    void Novo();
    void Editar();
    void Duplicar();
    void EditarSupervisor();
    void Apagar();
    void EnviarFila();
    void EtiquetaA4();
    void EtiquetaGondola();
    void EtiquetaGondolaTermica();
    void Historico();
    void Imprimir();
    // The label report of the current product, loaded and bound; false without a template.
    bool PreparaEtiqueta(report::TRelatorio& relatorio, const QString& modelo, data::TQuery& produto);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void abreRegistro(bool estoqueLivre);
    bool temLinha() const;
    void tamanhoColunas();

    std::unique_ptr<TModeloProdutos> modelo_;
    QString sqlAnterior_;
    int ultimaQtdEtiquetas_ = 1;
    bool mostrada_ = false;
};

// Prints a report on the named printer without a dialog; a name ending in ".pdf" writes
// that file instead (the stand-in of the terminal's printers).
void ImprimeNaImpressora(report::TRelatorio& relatorio, const QString& impressora, int copias);

} // namespace qelt::registers
