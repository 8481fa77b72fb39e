#pragma once
#include "purchases/precos/ServicoAjustaPreco.h"

#include <QDialog>
#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// "Qelt ERP - Ajusta Preço": the active products' purchase price, cost
// percentage, margin and sale price typed in one grid; a row is stored when the cursor
// leaves it.
class TFrmAjustaPreco : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAjustaPreco(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QLabel* lblNota;
    QGroupBox* grpLocalizar;
    QLineEdit* edtLocalizar;
    QTableWidget* DBGrid1;

    void Lista();
    void TituloClicado(int coluna);
    // Stores the row being edited, if any; false (the row kept in edit) when refused.
    bool GravaLinha();
    int Coluna() const { return coluna_; }
    const QVector<TPrecoLote>& Linhas() const { return linhas_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void mostraLinha(int r);
    void celulaAlterada(int r, int c);
    void linhaMudou(int linha, int coluna, int anterior);

    core::TContextoAplicacao& contexto_;
    TServicoAjustaPreco servico_;
    QVector<TPrecoLote> linhas_;
    int coluna_ = cplCodigo;
    int editada_ = -1;        // the row with edits not stored yet
    double vendaInicial_ = 0; // its sale price when the edits began
    bool voltando_ = false;
};

} // namespace qelt::purchases
