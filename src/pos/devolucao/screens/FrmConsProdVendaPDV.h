#pragma once
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// Finds the finished sale that holds a product: by code or bar-code prefix, or a part of
// the description, among the sales issued in the period.
class TfrmConsProdVendaPDV : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsProdVendaPDV(QWidget* parent = nullptr);

    int iCodVenda = 0;
    bool bFinaliza = false;
    QLineEdit* edtBusca;
    QDateEdit *dtInicio, *dtFim;
    QTableWidget* DBGrid;
    QPushButton* btnFinalizar;

    void edtBuscaChange();
    void Finaliza();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    QList<int> vendas_;
};

} // namespace qelt::pos
