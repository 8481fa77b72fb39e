#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/OrdemServico.h"

#include <QDialog>

class QTableWidget;

namespace qelt::orders {

// "Grade de Produto": one size/colour row of a line's product.
class TFrmGradeOS : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmGradeOS(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    void AbreGrade(int produto);

    int idGrade = 0;   // the chosen PRODUTO_GRADE row, 0 for none
    double aPreco = 0; // its price
    QTableWidget* grdGrade;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void escolhe();
    std::vector<TLinhaOS> linhas_;
};

} // namespace qelt::orders
