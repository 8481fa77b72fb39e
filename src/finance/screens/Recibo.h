/*
 * Declares a QWidget that keeps its controls, its query and its list model together, with public
 * methods for the actions on them. The application context is held by reference, so it must
 * outlive the widget. The control classes are only forward-declared, so code that uses them has to
 * include their Qt headers itself.
 */
#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Recibos.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance {

// The receipts of the current company: listed, issued, edited and printed on A4 or on
// the receipt printer.
class TfrmRecibo : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmRecibo(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    // Defined out of line because unique_ptr can delete modelo_ only where TModeloLista is a
    // complete type.
    ~TfrmRecibo() override;

    data::TQuery qryRecibo;
    QGroupBox* grpFiltro;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QPushButton* btnFiltrar;
    QLabel* lblLocalizar;
    QLineEdit* edtLoc;
    QTableView* DBGrid1;
    QLabel* lblTotal;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;
    QPushButton* btnAtualizar;
    QPushButton* btnImprimir;
    QGroupBox* pnlImpressao;
    QPushButton* btnVisualizar;
    QPushButton* btnBobina;
    QPushButton* btnSair;

    int idx = 0;
    QString vOrdem;
    // Dereferences modelo_ unchecked, so the model must exist before the first call.
    registers::TModeloLista& Modelo() const { return *modelo_; }

    void TituloClick(int coluna);
    void Atualiza(bool manterPosicao = false);
    void Novo();
    void Alterar();
    void Visualizar();
    void Bobina();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFiltroRecibo filtro() const;
    std::unique_ptr<registers::TModeloLista> modelo_;
    bool podeIncluir_ = true, podeEditar_ = true;
};

} // namespace qelt::finance
