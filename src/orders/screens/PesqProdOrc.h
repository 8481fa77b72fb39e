#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/ServicoOrcamento.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::orders {

// "Pesquisa de produtos Orçamento": the active products of the company by any of six criteria
// at once, in a grid whose columns the user chooses and widens; criteria, widths and visible
// columns live in Position.ini. Works on the caller's query: after the dialog closes its
// current row is the product picked (bSelecionado).
class TfrmPesqProdOrc : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmPesqProdOrc(core::TContextoAplicacao& contexto, data::TQuery& qryPesProdAvanc,
                    QString sSQLBuscaAvancada, QWidget* parent = nullptr);

    static constexpr int kColunas = 12;
    bool bSelecionado = false;
    QLineEdit* edtBusca;
    std::array<QCheckBox*, 6> Criterios{}; // [F1] bar code ... [F6] group
    QCheckBox *chkCodBarras, *chkDescricao, *chkReferencia, *chkAplicacao, *chkMarca, *chkGrupo;
    QTableWidget* DBGrid;
    QLabel* lblDescricao;

    void Pesquisar();
    void CarregaConfiguracao();
    void GravaConfiguracao();
    void PersonalizarGrid();

    static QString ArquivoPosicao();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void seleciona();
    data::TQuery& qry_;
    QString sql_;
};

// "Personalizar Grid Pesquisa Produto Orçamento": which of the search's twelve columns show.
class TfrmPersGridPesqProdOrc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPersGridPesqProdOrc(QWidget* parent = nullptr);

    std::array<QCheckBox*, TfrmPesqProdOrc::kColunas> Colunas{};
    QPushButton *btnGravar, *btnCancelar;

    void AtualizaConfiguracao();
    void Gravar();
};

} // namespace qelt::orders
