#pragma once
#include "core/ContextoAplicacao.h"
#include "purchases/Registro.h"
#include "purchases/ServicoGradeLote.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::purchases {

// "Compra | Grade de Produto": the quantity of one item by size/colour line.
class TFrmGradeCo : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmGradeCo(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    void GeraGrade(int produto, int compra, int item);
    void AbreGrade(int item);

    QLineEdit* edtQTD;   // "Quantidade Item"
    QLineEdit* edtTotal; // "Quantidade Grade"
    QTableWidget* DBGrid1;

    void done(int r) override;

private:
    void mostraTotal();
    std::vector<TRegistro> linhas_;
    TServicoGradeLote servico_;
};

// "Compra | Lote de Produto": the batches of one item with their validity.
class TFrmLoteCo : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TFrmLoteCo(core::TContextoAplicacao& contexto, int compra, int item, int produto,
               QWidget* parent = nullptr);
    void GeraLote(int produto, int compra, int item);
    void AbreLote(int item);

    QLineEdit* edtQTD;   // "Quantidade Item"
    QLineEdit* edtTotal; // "Quantidade Lote"
    QTableWidget* DBGrid1;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Saves the row being edited; false when refused (the message was shown).
    bool gravaLinha(int row);
    bool editando() const;
    void novaLinha();
    void mostraTotal();
    std::vector<TRegistro> linhas_;
    TServicoGradeLote servico_;
    int compra_, item_, produto_;
    bool fechando_ = false;
};

} // namespace qelt::purchases
