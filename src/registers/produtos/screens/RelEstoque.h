#pragma once
#include "platform/data/Query.h"
#include "registers/produtos/ServicoRelEstoque.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace qelt::core {
class TZormComboBox;
}
namespace qelt::report {
class TRelatorio;
}

namespace qelt::registers {

// "RELATÓRIOS DE ESTOQUE": the stock of the active products in five layouts, chosen by
// type, group, brand, sale and register periods, zero stock and order.
class TfrmRelEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEstoque(QWidget* parent = nullptr);

    data::TQuery qryRelProdFiscal;
    core::TZormComboBox *cbTipo, *cbGrupo, *cbMarca, *cbOrdem;
    QCheckBox *chkSemVenda, *chkCadastrado, *chkZerados;
    QDateEdit *dtSemVendaDe, *dtSemVendaAte, *dtCadastroDe, *dtCadastroAte;
    QPushButton *btnImprimir, *btnSair, *btnFechar;

    TFiltroRelEstoque Filtro() const;
    // Opens the query and loads the type's template with its datasets and variables;
    // false when the template is missing.
    bool Prepara(report::TRelatorio& relatorio);
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qelt::registers
