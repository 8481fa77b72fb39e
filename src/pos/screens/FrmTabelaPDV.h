#pragma once
#include "pos/ServicoReimpressao.h"

#include <QDialog>
#include <QTableWidget>

namespace qelt::pos {

// Picks one of the active price tables for the sale.
class TfrmTabelaPDV : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTabelaPDV(QWidget* parent = nullptr);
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
