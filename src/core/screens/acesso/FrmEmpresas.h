#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::core {

class TfrmEmpresa;

// The company list: the rows of EMPRESA, searched and sorted by the clicked column, with
// New and Edit opening the company register. The main window shows it as a tab.
class TfrmConsEmpresa : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsEmpresa(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmConsEmpresa() override;

    static const char* const kSQL;
    data::TQuery qryEmpresas;
    int idx = 0;      // the clicked column
    QString SQLAtual; // the text of the last refresh

    QGroupBox* gbLocalizar;
    QLineEdit* edtLocalizar;
    QTableView* DBGrid1;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;

    void TituloClick(int coluna);
    void Atualiza();
    void btnNovoClick();
    void btnAlterarClick();
    QString Titulo(int coluna) const;

    // What the register runs modally (the register's dialog by default).
    std::function<int(TfrmEmpresa&)> MostraCadastro;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormCreate();
    void ajustaLarguras();
    std::unique_ptr<data::TDataSetModel> model_;
};

} // namespace qelt::core
