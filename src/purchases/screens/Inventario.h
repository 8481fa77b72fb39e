#pragma once
#include "platform/data/Query.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// The fiscal inventory book of the active company (model P7): generated at a reference date,
// corrected by hand ("Qtd" only) and printed with the totals per tax situation.
class TFrmInventario : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInventario(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QDateEdit* edtData;
    QLineEdit *edtLivro, *edtLocalizar;
    QTableWidget* DBGrid1;
    QProgressBar* ProgressBar1;
    QPushButton *btnGerar, *btnImprimir;
    data::TQuery qryInventario, qryTotal;

    void btnGerarClick();
    void btnImprimirClick();
    void AbreLista();
    // Delete on a row: the grid's confirmation, then the row goes.
    void ExcluiLinha();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void celulaAlterada(int r, int c);
    core::TContextoAplicacao& contexto_;
    QList<int> ids_;
    bool mostrando_ = false;
};

} // namespace qelt::purchases
