#pragma once
#include "core/ContextoAplicacao.h"
#include "core/Listas.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Query.h"

#include <QDialog>

class QDateEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTabWidget;
class QPlainTextEdit;

namespace qelt::core {

// The activity log viewer: LOG_MASTER filtered by period, company, user, screen,
// operation and record, with the detail text of the current row.
class TfrmHistorico_usuario : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmHistorico_usuario(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    data::TQuery qryHistorico;
    QDateEdit* edtDataInicial;
    QDateEdit* edtDataFinal;
    QComboBox* cbEmpresa;
    QComboBox* cbUsuario;
    QComboBox* cbTela;
    QComboBox* cbOperacao;
    QLineEdit* edtRegistro;
    QPushButton* btnFiltrar;
    QPushButton* btnLimpar;
    QTabWidget* PageControl1;
    QTableView* DBGrid1;
    QPlainTextEdit* mmoHistorico;

    void btnFiltrarClick();
    void btnLimparClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void carregaDetalhe();
    void enche(QComboBox* combo, const TListaItens& itens, const QString& primeiro);
    void enche(QComboBox* combo, const QStringList& textos);

    std::unique_ptr<data::TDataSetModel> model_;
};

} // namespace qelt::core
