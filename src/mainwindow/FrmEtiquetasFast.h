#pragma once
#include "platform/data/Query.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace qelt::data {
class TDataSet;
class TMemDataSet;
} // namespace qelt::data
namespace qelt::report {
class TRelatorio;
}

namespace qelt::mainwindow {

// What tells the label screen from the flyer screen.
struct TDescricaoEtiquetas {
    QString Forma; // Position.ini key prefix
    QString Titulo;
    QString RotuloModelos;
    QStringList Modelos; // template file names; stored position = index here
    QStringList Nomes;   // what the list shows for each
    data::TMemDataSet* Fila = nullptr;
    // flyer: no quantity asked, printer chosen on screen, offer date, the settings row bound
    bool Encarte = false;
    int ModeloReservado = -1;

    static TDescricaoEtiquetas Etiquetas();
    static TDescricaoEtiquetas Encartes();
};

// Labels and flyers: a product search fills a queue kept in the data module, printed
// through a template of the Relatorio folder or its preview variant.
class TfrmEtiquetasFast : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEtiquetasFast(TDescricaoEtiquetas descricao, QWidget* parent = nullptr);
    ~TfrmEtiquetasFast() override;

    QComboBox* cbModeloEtq;
    QRadioButton* rgTipoBusca[3];
    QLineEdit* edtBusca;
    QTableView* grdBusca;
    QSpinBox* edtQtdeEtq;
    QCheckBox* chkVisualizar;
    QPushButton* btnLimpar;
    QPushButton* btnImprimir;
    QTableView* grdFila;
    QComboBox* cbImpressoras;
    QDateEdit* edtDataOferta = nullptr;
    data::TQuery qryProdutos;
    // the rows the templates bind besides the queue, read through their owners: the company
    // ("frxDBEmpresa") and, for a flyer, the settings ("frxDBParametros")
    data::TQuery empresa_, parametros_;

    int TipoBusca() const;
    void SetTipoBusca(int tipo);
    void Pesquisa();
    void Adiciona();
    void Remove();
    void Limpa();
    void Imprime();
    // F1: the designer on the template Imprime would print, with the queue's fields.
    void AbreDesigner();
    // The reserved flyer's tax number, from the installation file.
    static QString CnpjReservado();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QString preparaRelatorio(report::TRelatorio& relatorio);
    void leOpcoes();
    void gravaOpcoes();
    void falha(const std::exception& e);
    void gravaDataOferta();
    TDescricaoEtiquetas d_;
    bool gravado_ = false;
};

} // namespace qelt::mainwindow
