#pragma once
#include "core/screens/configuracoes/Vinculos.h"
#include "platform/data/DataSetModel.h"
#include "platform/devices/VizeETQ.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QFrame;

namespace qelt::core {

class TContextoAplicacao;
class TServicoModelosEtiqueta;

// The tab "Etiquetas" of the fiscal settings: the label layouts (ETIQUETAS) and their
// fields (ETIQUETA_CAMPOS, at most five), a preview of up to three sample labels and a
// test print through the label-printer component.
class TFrameEtiquetas : public QWidget {
    Q_OBJECT
public:
    TFrameEtiquetas(TContextoAplicacao& contexto, TVinculos& vinculos, QWidget* pai = nullptr);
    ~TFrameEtiquetas() override;

    // Commands
    void Novo();
    void Alterar();
    void Gravar();    // posts the layout being edited and returns to the list
    void NovoCampo(); // a sixth field is refused without a word
    void GravarCampo();
    void ExcluirCampo();
    void Visualizar();
    void Imprimir();
    // When the settings screen shows: the list page and the port list.
    void AoMostrar();

    devices::TVizeETQ ETQ;

    // Controls
    QStackedWidget* pcEtiquetas; // 0 "Lista", 1 "Configurações"
    QTableView* grdEtiquetas;
    QTableView* grdCampos;
    QPushButton *btnNovo, *btnAlterar, *btnGravar, *btnVisualizar, *btnImprimir;
    QPushButton *btnNovoCampo, *btnGravarCampo, *btnExcluirCampo;
    TDBLista *cbPorta, *cbModelo, *cbDPI, *cbBackFeed, *cbCampo;
    // The sample labels and their items: code, description, quantity, price, reference, bar code.
    std::array<QFrame*, 3> Amostras{};
    std::array<std::array<QLabel*, 6>, 3> Itens{};
    // What the test print walks: the labels and items the last preview showed (all before one).
    std::array<bool, 3> AmostraMostrada{true, true, true};
    std::array<std::array<bool, 6>, 3> ItemMostrado{};

    // Which field row (its position, from 1) places each item: the first five rows place
    // code, description, quantity, price and reference in turn, and a bar-code row places
    // the bar code instead of its text; 0 for an item no row places.
    std::array<int, 6> Posicoes();

private:
    void reabreCampos();
    void preparaGrades();
    TServicoModelosEtiqueta Modelos() const;
    TContextoAplicacao& contexto_;
    TVinculos& vinculos_;
    std::unique_ptr<data::TDataSetModel> modeloEtiquetas_, modeloCampos_;
    QWidget* previa_;
};

} // namespace qelt::core
