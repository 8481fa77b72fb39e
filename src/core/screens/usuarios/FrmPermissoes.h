#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/DataSetModel.h"

#include <QDialog>

class QTableView;
class QTabBar;
class QCheckBox;
class QLabel;
class QPushButton;

namespace qelt::data {
class TQuery;
}

namespace qelt::core {

// The permissions editor: users on the left, the chosen user's four rights per screen on
// the right, filtered by top-level menu. Every click is stored at once.
class TfrmPermissoes : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmPermissoes(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmPermissoes() override;

    QTableView* DBGridEh1;
    QTabBar* TabControl1;
    QTableView* DBGridEh2;
    QCheckBox* chkVer;
    QCheckBox* chkIncluir;
    QCheckBox* chkEditar;
    QCheckBox* chkExcluir;
    QPushButton* cxButton1;
    QLabel* lblSemDireitos; // the selected user holds no right yet

    // Column of DBGridEh2 showing a field of qryPermissoes, -1 when hidden.
    int ColunaDe(const QString& campo) const;
    void DBGridEh2CellClick(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void FormShow();
    void usuarioMudou();
    void TabControl1Change(int indice);
    void marcaTodos(const QString& campo, bool marcado);
    void cxButton1Click();
    void releDireitos(data::TQuery& direitos, bool menuAberto, int linha);
    int usuario_ = 0; // the user whose rights are shown
    void ajustaColunas();

    std::unique_ptr<data::TDataSetModel> modelUsuarios_, modelPermissoes_;
    int filtroPai_ = -1;
};

} // namespace qelt::core
