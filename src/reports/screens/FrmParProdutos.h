#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "reports/ServicoProdutos.h"
#include "reports/screens/FrmParRelatorio.h"

class QLineEdit;

namespace qelt::reports {

class TSeletorProduto;

// The stock movements of one product or of all.
class TfrmHistoricoProduto : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmHistoricoProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    TSeletorProduto* Produto;
    data::TQuery qryHistorico;

protected:
    QString Imprime() override;
    // it answers no variable
    QVariant Variavel(const QString&) const override { return {}; }
};

// The product rankings, by the mode the command sets.
class TfrmParProduto : public TfrmParRelatorio {
    Q_OBJECT
public:
    TfrmParProduto(core::TContextoAplicacao& contexto, TRanking modo, QWidget* parent = nullptr);
    TRanking Modo;
    QLineEdit* edtQuantidade;
    data::TQuery qryRanking;
    QVariant Variavel(const QString& nome) const override;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// The ABC curve.
class TfrmParCurvaABC : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParCurvaABC(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    QLineEdit* edtInicio; // typed dates, short format
    QLineEdit* edtFim;
    data::TQuery qryCurva;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// Products whose price changed in the period.
class TfrmPrecoAlterado : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmPrecoAlterado(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    data::TQuery qryProduto;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// Fiscal entries against fiscal exits.
class TfrmParEstoqueFI : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParEstoqueFI(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    TSeletorProduto* Produto;
    data::TQuery qryInventario;

protected:
    QString Imprime() override;
};

// The inventory by CSOSN and CST.
class TfrmParCSOSNCST : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParCSOSNCST(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    data::TQuery qryInventario;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

} // namespace qelt::reports
