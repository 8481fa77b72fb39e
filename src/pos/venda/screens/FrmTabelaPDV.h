#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/fiscal/ServicoReimpressao.h"

#include <QDialog>
#include <QTableWidget>

namespace qelt::pos {

// Picks one of the active price tables for the sale.
class TfrmTabelaPDV : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmTabelaPDV(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    int idTabela = 0;
    QString vNome;
    QTableWidget* DBGrid1;
    void Escolhe();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pinta();
    QList<TTabelaPrecoPDV> tabelas_;
};

} // namespace qelt::pos
