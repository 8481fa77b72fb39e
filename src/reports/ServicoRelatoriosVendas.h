#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

namespace qelt::reports {

// The choices of the sales-per-salesperson dialog; 0 means all.
struct TFiltroVendedor {
    int Empresa = 0;
    int Usuario = 0;
    int Vendedor = 0;
    bool InformarPeriodo = true;
    QDate Inicio;
    QDate Fim;
};

// The queries the salesperson report's template reads, by the dataset names it binds.
struct TConsultasVendedor {
    data::TQuery qryPedidos, qryNFCe, qryNFe, qryNFeSubs, qryNFImport, qryPed, qryNFC, qryNF, qryNFeSubsT,
        qryTPed, qryResumido, qryVendedor;
};

// One sold item with its product and the rate of its sale's payment methods, weighted by
// each payment line's share of what was paid.
struct TItemLucro {
    int Produto = 0;
    QString Descricao;
    double Custo = 0;
    double Qtd = 0;
    double Total = 0;
    double Desconto = 0;
    double Taxa = 0; // percent
};

struct TLucroProduto {
    int CODIGO = 0;
    QString DESCRICAO;
    double SOMA_TOTAL = 0;
    double SOMA_CUSTOS = 0;
    double SOMA_DESCONTOS = 0;
    double TOTAL_QTD = 0;
    double SOMA_LUCROUNIT = 0;
    double SOMA_VALORTAXA = 0;
    double SOMALUCROLIQUIDO = 0;
};

// The sales reports of the main window: sales per salesperson and net profit per product.
class TServicoRelatoriosVendas {
public:
    explicit TServicoRelatoriosVendas(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The filter put in each per-salesperson query; the codes are bound, never spliced.
    static QString FiltroVendedor(const TFiltroVendedor& filtro);
    // The report's period: the dates typed, or every date when no period is asked.
    static QPair<QDate, QDate> PeriodoVendedor(const TFiltroVendedor& filtro);
    void AbreVendedor(const TFiltroVendedor& filtro, TConsultasVendedor& q) const;
    // The template's variables from the open queries; `vendedor` is the salesperson box text.
    static QVariantMap VariaveisVendedor(TConsultasVendedor& q, const QString& vendedor, const QDate& inicio,
                                         const QDate& fim);

    // The dialog's lookup lists: the all-row of code 0 first, then the rows by name.
    QVector<QPair<int, QString>> Empresas() const;
    QVector<QPair<int, QString>> Vendedores() const;
    QVector<QPair<int, QString>> Usuarios() const;

    // Finished sales' items of the period, each once.
    QVector<TItemLucro> ItensLucro(const QDate& inicio, const QDate& fim) const;
    // Per product, ordered by description then code.
    static QVector<TLucroProduto> SomaLucro(const QVector<TItemLucro>& itens);
    static TLucroProduto TotalLucro(const QVector<TLucroProduto>& produtos);
    static QString ParametroLucro(const QDate& inicio, const QDate& fim);

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
