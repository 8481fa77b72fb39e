/*
 * Declares the query class behind the dashboard and the plain text records it fills. A caller
 * constructs TConsultas on an existing connection, sets the two source flags, calls a Load method
 * and then reads the matching record; the other public methods return their text directly. Private
 * helpers turn a month or day into a date range and run the SQL.
 */
#pragma once
#include "platform/os/RelogioLoja.h"
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace qelt::data {
// A forward declaration is enough, since this header only holds a reference to the connection.
class TConnection;
}

namespace qelt::monitor {

struct TTopsProdutos {
    QString produto01, quantidade01, produto02, quantidade02;
};
struct TVendasconcluidas {
    QString valorVendas, quantidadeVendas, totalDescontos, totalLucros, TicketMedio,
        QuantidadeProdutosVendidos;
};
struct TVendascanceladas {
    QString valorVendas, LurosPerdidos, QuantidadeProdutosPerdidos, QuantidadeVendasPerdidas;
};
struct TVendasUsuarios {
    QString usuario, totalVendas, comissoes, quantidadeVendas, quantidadeProdutos;
};
struct TRelDiario {
    QString VendasDiarias, LucroDiario;
};
// The first three texts are descriptive and get quoted in JSON; the rest are amounts written as
// bare numbers.
struct TCaixaAberto {
    QString usuario, horaAbertura, dataAbertura, saldoInicial, saldoAtual, Entradas, saidas, dinheiro,
        credito, debito, cheque, convenio, vRefeicao, vCombustivel;
};

// The back office's figures for the web dashboard, as ready-formatted texts. They only
// read; a failing statement raises to the caller.
class TConsultas {
public:
    // The connection is borrowed, so it must outlive this object.
    explicit TConsultas(data::TConnection& conexao) : conexao_(conexao) {}

    // Taken once at construction, so figures built by one object agree on the day even if midnight
    // passes meanwhile. An object kept longer goes on using the old date.
    QDate Hoje = os::RelogioDoProcesso().Hoje();
    bool SincVendas = false; // point-of-sale sales count in the sales figures
    bool SincNFe = false;    // NF-e count in the sales figures

    // Here and in the other monthly methods, mes runs from 1 to 12 in the year of Hoje.
    QString MonthlyFiscalTotal(int mes, const QString& situacao);
    QString MonthlySalesTotal(int mes, const QString& situacao);
    QString PaymentTypeTotal(const QString& tipo);
    QString MonthlyTillBalance(int mes);
    QString MonthlyTillIn(int mes);
    QString MonthlyTillOut(int mes);
    QString CurrentTillFigure(const QString& qual);
    QString MonthlyReceivablesOpen(int mes);
    QString MonthlyReceivablesReceived(int mes);
    QString CurrentReceivables(const QString& qual);
    QString MonthlyPayablesPaid(int mes);
    QString MonthlyPayablesOpen(int mes);
    QString CurrentPayables(const QString& qual);
    QString MonthlyProfit(int mes);
    QString RegisterCount(const QString& letra);

    void LoadTopProducts();
    void LoadCompletedSales();
    void LoadCancelledSales();
    void LoadSalesByUser();
    void LoadDailySales();
    void LoadDailyProfit();
    void OpenTillFigures(int caixa);
    QString OpenTillsJson();

    // These records hold empty texts until their Load method has run, and an empty amount placed
    // unquoted in JSON would leave a member without a value.
    TTopsProdutos TopsProdutos;
    TVendasconcluidas Vendasconcluidas;
    TVendascanceladas Vendascanceladas;
    TVendasUsuarios VendasUsuarios;
    TRelDiario RelDiario;
    TCaixaAberto caixasAbertos;

    static QString Soma(double v);  // "0" for zero, else two decimals
    static QString Valor(double v); // always two decimals

private:
    // Both ends are inclusive, to match SQL between.
    struct Periodo {
        QDateTime dt1, dt2;
    };
    Periodo Mes(int mes) const;
    Periodo MesAtual() const { return Mes(Hoje.month()); }
    Periodo Dia() const;
    QSqlQuery Abrir(const QString& sql, const QVariantMap& params);
    double Numero(const QString& sql, const QVariantMap& params);
    // For statements whose placeholders are exactly :dt1 and :dt2; one with a further parameter
    // calls Numero with its own map.
    double NoPeriodo(const QString& sql, const Periodo& p) {
        return Numero(sql, {{"dt1", p.dt1}, {"dt2", p.dt2}});
    }

    data::TConnection& conexao_;
};

} // namespace qelt::monitor
