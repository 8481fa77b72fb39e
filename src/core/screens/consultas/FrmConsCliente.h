#pragma once
#include "core/ContextoAplicacao.h"
#include "core/ServicoConsultaCliente.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>

namespace qelt::core {

// The customer lookup: a search by the column whose title was clicked; closing by any
// way returns the highlighted customer.
class TfrmConsCliente : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConsCliente(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    int iCodCliente = 0;
    QString sRazao, sFantasia;
    int idx = 0;
    QGroupBox* grpLoc;
    QLineEdit* edtLoc;
    QTableWidget* DBGrid1;

    void TituloClicado(int coluna);
    void Pesquisa();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    QList<TClienteConsulta> linhas_;
};

} // namespace qelt::core
