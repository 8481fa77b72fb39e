#pragma once
#include "platform/data/Query.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QTableView;

namespace qelt::data {
class TDataSetModel;
}

namespace qelt::registers {

// "Histórico de Movimentação": every document that moved one product, with money totals.
// Read only; the opener sets iCodProd before showing it.
class TFrmCardex : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCardex(QWidget* parent = nullptr);
    ~TFrmCardex() override;

    int iCodProd = 0;
    data::TQuery qryCompras, qryVendas, qryCanceladas, qryNFe, qryNFCe, qryLog;
    QLabel *lblProduto, *lblCompras, *lblVendas, *lblNFe, *lblNFCe, *lblTotalGeral;
    QTableView *grdCompras, *grdVendas, *grdCanceladas, *grdNFe, *grdNFCe, *grdLog;

    // Reopens the lists and the totals (on show and F5).
    void Carrega();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTableView* grade(data::TQuery& q, const QStringList& campos, const QStringList& titulos,
                      const char* nome);
    std::vector<std::unique_ptr<data::TDataSetModel>> modelos_;
};

} // namespace qelt::registers
