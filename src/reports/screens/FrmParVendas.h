/*
 * Declares one dialog per sales report, each holding its filter boxes and the query its printout
 * reads. The base class drives them: Imprime opens the query and names the template, and Parametro
 * gives the text of the chosen filters. The three product histories share one implementation and
 * differ by a THistoricoVenda value handed over at construction.
 */
#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "reports/ServicoVendas.h"
#include "reports/screens/FrmParRelatorio.h"

namespace qelt::reports {

class TSeletorProduto;

// The product-sales histories: general, by customer and by seller.
class TfrmHistoricoVendaProduto : public TfrmParRelatorio {
    Q_OBJECT
public:
    // Opened directly, the class is the general history.
    explicit TfrmHistoricoVendaProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmHistoricoVendaProduto(contexto, THistoricoVenda::Geral, parent) {}
    TSeletorProduto* Produto;
    QComboBox* cbGrupo;
    QComboBox* cbCliente;
    // Null in the customer history, which has no seller box.
    QComboBox* cbVendedor = nullptr;
    // Has to be a member, because the base keeps its address once registered.
    data::TQuery qryHistorico;

protected:
    // Protected, so the other variants are reached through derived classes.
    TfrmHistoricoVendaProduto(core::TContextoAplicacao& contexto, THistoricoVenda tipo, QWidget* parent);
    QString Imprime() override;
    QString Parametro() const override;

private:
    // Chooses the query's variant, the template and the parts of the heading.
    THistoricoVenda tipo_;
};

// Passes on its variant and overrides nothing.
class TfrmHistoricoVendaProduto_Cliente : public TfrmHistoricoVendaProduto {
    Q_OBJECT
public:
    explicit TfrmHistoricoVendaProduto_Cliente(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmHistoricoVendaProduto(contexto, THistoricoVenda::Cliente, parent) {}
};

class TfrmHistoricoVendaProduto_VDD : public TfrmHistoricoVendaProduto {
    Q_OBJECT
public:
    explicit TfrmHistoricoVendaProduto_VDD(core::TContextoAplicacao& contexto, QWidget* parent = nullptr)
        : TfrmHistoricoVendaProduto(contexto, THistoricoVenda::Vendedor, parent) {}
};

// Salespeople's commission.
class TfrmParComissao : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParComissao(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    // Declared before cbEmpresa and so the upper row: the Lookup calls run in declaration order.
    QComboBox* cbVendedor;
    QComboBox* cbEmpresa;
    data::TQuery qryComissao;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// Sales by payment form.
class TfrmParFPG : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParFPG(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbEmpresa;
    QComboBox* cbUsuario;
    QComboBox* cbVendedor;
    // Registered as frxDBFPGD for the detailed kind and as frxDBFPG for both summaries.
    data::TQuery qryFPG;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// The till diary of one day.
class TfrmParDiario : public TfrmParRelatorio {
    Q_OBJECT
public:
    // Builds a single date box in place of the period line.
    explicit TfrmParDiario(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QComboBox* cbCaixa;
    QComboBox* cbUsuario;
    data::TQuery qryDiario;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// Totals by CFOP, CSOSN and CST.
class TfrmParCSOSN_CFOP : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParCSOSN_CFOP(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    data::TQuery qryVendas;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

// Sales of single-phase products.
class TfrmParProdutoMono : public TfrmParRelatorio {
    Q_OBJECT
public:
    explicit TfrmParProdutoMono(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    TSeletorProduto* Produto;
    // Feeds both layouts, as frxDBVendasD or frxDBVendasR.
    data::TQuery qryVendas;

protected:
    QString Imprime() override;
    QString Parametro() const override;
};

} // namespace qelt::reports
