#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "reports/screens/FrmParRelatorio.h"

namespace qelt::reports {

// The sales history per customer ("1"), the purchase history ("3") and the sales history
// ("4"), by the mode the command sets before showing it.
class TFrmParametros : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TFrmParametros(core::TContextoAplicacao& contexto, const QString& vtipo,
                            QWidget* parent = nullptr);

    QString vtipo;
    QComboBox* cbCliente;
    QComboBox* cbVendedor;
    QComboBox* cbFornecedor;
    data::TQuery qryRelatorio, qryItensVenda, qryItensNFe, qryVendasFPG, qryNFE_FPG, qryCompraD, qryItensCo;

protected:
    QString Imprime() override;
    QString Parametro() const override;
    void showEvent(QShowEvent* e) override;
    // every activation starts again from "all" and this month
    void AposVisualizar() override { reinicia(); }

private:
    void reinicia();
};

// The quote history.
class TfrmParOrcamento : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParOrcamento(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QComboBox* cbEmpresa;
    QComboBox* cbCliente;
    QComboBox* cbVendedor;
    data::TQuery qryOrcamento;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

} // namespace qelt::reports
