#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QDialog>

class QTableView;
class QPushButton;
class QLabel;

namespace qelt::core {

// The list of users. TDados::aUsuario says how it was opened: "Principal" from the menu,
// "Novo" at the first start of a database without users (straight into the register of
// the first user; leaving ends the program).
class TFrmUsuarios : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmUsuarios(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    data::TQuery qryUsuario, qryCaixas, qryVendedores;
    QLabel* lblTitulo;
    QTableView* DBGrid1;
    QPushButton* btnNovo;
    QPushButton* btnEditar;
    QPushButton* btnFechar;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void btnNovoClick();
    void btnEditarClick();
    void recarrega();

    std::unique_ptr<data::TDataSetModel> model_;
    bool podeIncluir_ = false;
    bool podeEditar_ = false;
};

} // namespace qelt::core
