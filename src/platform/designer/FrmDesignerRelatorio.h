#pragma once
#include "platform/designer/DocumentoModelo.h"

#include <QDialog>
#include <QMap>
#include <QVariant>
#include <functional>
#include <utility>

class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTreeWidget;

namespace qelt::data {
class TDataSet;
}
namespace qelt::report {
class TRelatorio;
}

namespace qelt::designer {

class TCanvasModelo;
class TPainelPropriedades;

// The report designer: the page's bands in print order, the canvas, a palette of the
// engine's item kinds, the properties of what is chosen, and the fields of the datasets the
// calling screen bound. "Visualizar" prints the current state through the engine with the
// screen's data; "Salvar" writes the file whole, the last version kept as .bak.
class TfrmDesignerRelatorio : public QDialog {
    Q_OBJECT
public:
    using TDataSets = std::vector<std::pair<QString, data::TDataSet*>>;
    TfrmDesignerRelatorio(TDocumentoModelo documento, TDataSets datasets, QMap<QString, QVariant> variaveis,
                          QWidget* parent = nullptr);
    ~TfrmDesignerRelatorio() override;

    // Opens the designer on what a report component holds: its file, or `arquivoPadrao` with
    // its layout when no file was loaded; afterwards the component holds what was saved.
    // `confereSalvar` raises when the user may not save templates.
    static void Editar(report::TRelatorio& relatorio, const QString& arquivoPadrao,
                       const QByteArray& jsonPadrao, QWidget* parent,
                       std::function<void()> confereSalvar = {});

    TDocumentoModelo& Documento() { return doc_; }
    TCanvasModelo* Canvas() const { return canvas_; }
    // The fields offered to a "campo" item, "dataset.FIELD".
    QStringList CamposOferecidos() const;
    // The report as "Visualizar" shows it: the current state, the screen's datasets.
    report::TRelatorio Previa() const;
    std::function<void()> ConfereSalvar;

    QListWidget* lstBandas;
    QComboBox* cbTipoBanda;
    QComboBox* cbPaginas;
    QComboBox* cbZoom;
    QDoubleSpinBox* edtGrade;
    QTreeWidget* lstCampos;
    TPainelPropriedades* pnlPropriedades;
    TPainelPropriedades* pnlPagina;
    QPushButton *btnSalvar, *btnDesfazer, *btnRefazer, *btnVisualizar, *btnFechar;
    QPushButton *btnAdicionaBanda, *btnRemoveBanda, *btnSobeBanda, *btnDesceBanda;
    QPushButton *btnCopiar, *btnExcluir;

    bool Salvar();
    void Desfazer();
    void Refazer();
    void Visualizar();
    void AdicionaItem(const QString& tipo);
    void AdicionaBanda();
    void RemoveBanda();
    void MoveBanda(int passo);
    void Alinha(TDocumentoModelo::TAlinhamento a);

    // Leaving asks first when there are changes not saved.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void atualizaTudo();
    void atualizaBandas();
    void atualizaPropriedades();
    void atualizaPagina();
    void atualizaTitulo();
    void usaCampo(const QString& campo);
    bool podeFechar();
    // Runs one change; a refused one is said and leaves the template as it was.
    void altera(const std::function<void()>& mudanca);

    TDocumentoModelo doc_;
    TDataSets datasets_;
    QMap<QString, QVariant> variaveis_;
    TCanvasModelo* canvas_;
    QScrollArea* rolagem_;
    bool fechando_ = false;
};

} // namespace qelt::designer
