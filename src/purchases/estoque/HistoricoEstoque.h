#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace qelt::purchases {

enum class TSaldoEstoque { Fisico, Fiscal };

// A SELECT and the values it binds.
struct TConsultaSaldo {
    QString Sql;
    QVariantMap Params;
};

// A product's stock as its history gives it: every movement table read with the document
// conditions that make it count, so the running totals can be rebuilt. Each query serves all
// products at once, or one product when asked.
class THistoricoEstoque {
public:
    explicit THistoricoEstoque(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Rows (PRODUTO, E, S) of every movement that counts; with `ate` valid, only those dated
    // before it; with `produto` above 0, only that product's.
    static TConsultaSaldo Movimentos(TSaldoEstoque tipo, const QDate& ate = {}, int produto = 0);
    // One row (PRODUTO, SALDO) per moved product: entries minus exits.
    static TConsultaSaldo Saldos(TSaldoEstoque tipo, const QDate& ate = {}, int produto = 0);
    // The inventory of a company at a date, from the stock card's movements of that company, one
    // row per product and tax situation with a positive balance: PRODUTO, SITUACAO (the code), TRIBUTACAO,
    // DESCRICAO, PR_CUSTO, NCM, UNIDADE, CODBARRA, ALIQ_ICM, SALDO. `simples`: the simplified regime's CSOSN
    // codes, otherwise the ICMS CST.
    static TConsultaSaldo Livro(int empresa, bool simples, const QDate& data);
    // The same movements per product, whatever its tax situation: PRODUTO, SALDO (positive
    // balances only), for the inventory the tax files declare.
    static TConsultaSaldo SaldosLivro(int empresa, const QDate& data);

    double Saldo(int produto, TSaldoEstoque tipo, const QDate& ate = {}) const;
    // The products whose physical balance is below 0, by code.
    QList<QPair<int, double>> Negativos() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
