#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "reports/ServicoFinanceiro.h"
#include "reports/screens/FrmParRelatorio.h"

namespace qelt::reports {

// Receivables or payables with their open, paid and overdue titles.
class TfrmParTitulos : public TfrmParRelatorio {
    Q_OBJECT
public:
    TfrmParTitulos(core::TContextoAplicacao& contexto, TTitulos titulos, QWidget* parent = nullptr);
    QComboBox* cbPessoa;
    QComboBox* cbEmpresa;
    QComboBox* cbSituacao;
    data::TQuery qryTitulos;
    double vSaldo = 0; // nothing sets it: the templates' balance reads zero
    QVariant Variavel(const QString& nome) const override;

protected:
    QString Imprime() override;
    QString Parametro() const override;

private:
    TTitulos titulos_;
};

class TfrmParReceber : public TfrmParTitulos {
    Q_OBJECT
public:
    explicit TfrmParReceber(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmParTitulos(contexto, TTitulos::Receber, parent) {}
};

class TfrmParPagar : public TfrmParTitulos {
    Q_OBJECT
public:
    explicit TfrmParPagar(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmParTitulos(contexto, TTitulos::Pagar, parent) {}
};

// The cash book with its balance.
class TfrmParCaixa : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParCaixa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbConta;
    QComboBox* cbPlano;
    QComboBox* cbEmpresa;
    data::TMemDataSet linhasCaixa; // the cash book's lines and the tills still open
    data::TQuery qrySaldo;
    data::TMemDataSet resumo; // the tills' summary by payment kind
    double vSaldo = 0;
    QVariant Variavel(const QString& nome) const override;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// The financial balance of a period.
class TfrmParBalanco : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParBalanco(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    data::TQuery qryBalanco;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// The summary by account at a date.
class TfrmParFinanceiro : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParFinanceiro(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    data::TQuery qryDiario;

protected:
    QString Imprime() override;
    QString Parametro() const override;
    void showEvent(QShowEvent* e) override;
};

// Card receipts in the cash book or among the receivables.
class TfrmParFinanceiroCartao : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParFinanceiroCartao(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    data::TQuery qryCartao;
    QDate DTIni, DTFim;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// The cash book by plan of accounts.
class TfrmParPlanoConta : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParPlanoConta(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    QComboBox* cbPlano;
    data::TQuery qryPlano;
    QDate DTIni, DTFim;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

} // namespace qelt::reports
