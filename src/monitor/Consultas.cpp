/*
 * Computes sales, till, receivable, payable and register figures with SQL and hands them back as
 * text ready to be placed in JSON. Each statement goes through Abrir, which raises on failure;
 * Numero reduces a result to one number, and Soma or Valor turns it into text. The monthly methods
 * return their text directly, while the Load methods and OpenTillFigures write into public fields
 * that the caller reads afterwards. Date ranges are derived from Hoje, and SincVendas and SincNFe
 * decide which sources several sales figures add up, so set them before calling.
 */
#include "monitor/Consultas.h"
#include "platform/data/Query.h"

#include "platform/Exception.h"
#include "platform/data/Connection.h"

#include <QSqlError>
#include <cmath>
#include <nlohmann/json.hpp>

namespace qelt::monitor {

namespace {

const QString kLucroVendas =
    "select coalesce(sum(vd.qtd * (vd.preco - p.pr_custo2) - coalesce(vd.vdesconto, 0)), 0) "
    "from vendas_detalhe vd join produto p on vd.id_produto = p.codigo "
    "join vendas_master vm on vd.fkvenda = vm.codigo "
    "where vd.situacao = 'F' and vm.situacao = 'F' and vm.data_emissao between :dt1 and :dt2";
// The same formula over the NF-e tables. Here only the master row carries a status test, '2', the
// value LoadCompletedSales also uses for the NF-e total, so both figures cover the same documents.
const QString kLucroNFe =
    "select coalesce(sum(nd.qtd * (nd.preco - p.pr_custo2) - coalesce(nd.desconto, 0)), 0) "
    "from nfe_detalhe nd join produto p on nd.id_produto = p.codigo "
    "join nfe_master nm on nd.fknfe = nm.codigo "
    "where nm.situacao = '2' and nm.data_emissao between :dt1 and :dt2";

// A null column becomes an empty text whatever its type, so a null number does not turn up as a
// zero.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The short "0" is for exact zero only; 0.001 is not equal to zero and still gives "0.00".
// QString::number ignores the locale, so the separator is a point and the text can stand unquoted
// as a JSON number: 1234.5 gives "1234.50".
QString TConsultas::Soma(double v) {
    if (v == 0) return "0";
    return QString::number(v, 'f', 2);
}

QString TConsultas::Valor(double v) {
    // Negative zero compares equal to zero and is replaced by plain 0.0, which keeps a minus sign
    // out of the text.
    return QString::number(v == 0 ? 0.0 : v, 'f', 2);
}

// Takes a month from 1 to 12 in the year of Hoje; other numbers make an invalid date.
TConsultas::Periodo TConsultas::Mes(int mes) const {
    const QDate inicio(Hoje.year(), mes, 1);
    // Stepping to the next month and back one day finds the last day without a table of month
    // lengths: for month 2 of 2024, 1 February becomes 1 March and then 29 February. December
    // works too, passing through 1 January of the next year.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    // The end is the last millisecond of the last day, because SQL between includes both bounds
    // and a timestamp during that day must still match.
    return {QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(23, 59, 59, 999))};
}

// Both bounds are midnight at the start of Hoje, so between acts here as a test for equality with
// that one value.
TConsultas::Periodo TConsultas::Dia() const {
    const QDateTime d(Hoje, QTime(0, 0));
    return {d, d};
}

// The single way to the database for this class. It prepares, binds and runs the statement, then
// returns the query placed before its first row, so a caller must advance it before reading a
// value.
QSqlQuery TConsultas::Abrir(const QString& sql, const QVariantMap& params) {
    // Tested first so that a closed connection raises its own clear message instead of a driver
    // error from prepare.
    if (!conexao_.Connected()) throw Exception(QStringLiteral("Banco de dados não conectado."));
    QSqlQuery q(conexao_.Database());
    if (!q.prepare(sql)) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    // Map keys are written without the colon, which is added here: "dt1" binds to :dt1. Each
    // placeholder in the statement needs a key of the same name.
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bindValue(':' + it.key(), it.value());
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    return q;
}

// Reads the first column of the first row. No row gives 0.0, and a null column also converts to
// zero, so a caller can add the result without testing it.
double TConsultas::Numero(const QString& sql, const QVariantMap& params) {
    QSqlQuery q = Abrir(sql, params);
    return data::ProximaLinha(q) ? q.value(0).toDouble() : 0.0;
}

QString TConsultas::MonthlyFiscalTotal(int mes, const QString& situacao) {
    const Periodo p = Mes(mes);
    // One map serves both statements, since they use the same three placeholder names.
    const QVariantMap b{{"dt1", p.dt1}, {"dt2", p.dt2}, {"sit", situacao}};
    double v = Numero("select coalesce(sum(total), 0) from nfce_master "
                      "where situacao = :sit and data_emissao between :dt1 and :dt2",
                      b);
    v += Numero("select coalesce(sum(total), 0) from nfe_master "
                "where situacao = :sit and data_emissao between :dt1 and :dt2",
                b);
    // Formatting waits until both tables are added, so 120.50 from nfce_master and 30.00 from
    // nfe_master come out as "150.50". This total does not depend on SincVendas or SincNFe.
    return Soma(v);
}

// With both flags off no statement runs and the result is "0". A source that is switched off is
// left out entirely, without an error.
QString TConsultas::MonthlySalesTotal(int mes, const QString& situacao) {
    const Periodo p = Mes(mes);
    const QVariantMap b{{"dt1", p.dt1}, {"dt2", p.dt2}, {"sit", situacao}};
    double v = 0;
    if (SincVendas)
        v += Numero("select coalesce(sum(total), 0) from vendas_master "
                    "where situacao = :sit and data_emissao between :dt1 and :dt2",
                    b);
    if (SincNFe)
        v += Numero("select coalesce(sum(total), 0) from nfe_master "
                    "where situacao = :sit and data_emissao between :dt1 and :dt2",
                    b);
    return Soma(v);
}

// Covers the current month only. Both the sale and the payment row must have status 'F', so a
// payment with another status is left out even when its sale counts.
QString TConsultas::PaymentTypeTotal(const QString& tipo) {
    const Periodo p = MesAtual();
    return Soma(Numero("select coalesce(sum(fp.valor), 0) from vendas_fpg fp "
                       "join vendas_master vm on fp.vendas_master = vm.codigo "
                       "where vm.situacao = 'F' and fp.situacao = 'F' and fp.tipo = :tipo "
                       "and vm.data_emissao between :dt1 and :dt2",
                       {{"dt1", p.dt1}, {"dt2", p.dt2}, {"tipo", tipo}}));
}

// The balance of one month's own movements: entries less exits dated in that month, with nothing
// carried over from earlier months. Entries of 500 and exits of 620 give "-120.00".
QString TConsultas::MonthlyTillBalance(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(entrada), 0) - coalesce(sum(saida), 0) from caixa "
                          "where emissao between :dt1 and :dt2",
                          Mes(mes)));
}

QString TConsultas::MonthlyTillIn(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(entrada), 0) from caixa where emissao between :dt1 and :dt2",
                          Mes(mes)));
}

QString TConsultas::MonthlyTillOut(int mes) {
    return Soma(
        NoPeriodo("select coalesce(sum(saida), 0) from caixa where emissao between :dt1 and :dt2", Mes(mes)));
}

// Chooses the figure for the current month. Any text other than "ENTRADA" or "SAIDA" yields the
// balance, which is how the dashboard's "SALDO" is served.
QString TConsultas::CurrentTillFigure(const QString& qual) {
    const int m = Hoje.month();
    if (qual == "ENTRADA") return MonthlyTillIn(m);
    if (qual == "SAIDA") return MonthlyTillOut(m);
    return MonthlyTillBalance(m);
}

// Bills belong to the month they fall due. A bill due in March stays in March's figure for as long
// as it has no receipt date, whatever the current month is.
QString TConsultas::MonthlyReceivablesOpen(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(valor), 0) from creceber "
                          "where data_recebimento is null and dtvencimento between :dt1 and :dt2",
                          Mes(mes)));
}

// Also grouped by due date, not by the day the money came in: a bill due in March and received in
// April counts in March. It sums the amount received, vrecebido, not the amount billed.
QString TConsultas::MonthlyReceivablesReceived(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(vrecebido), 0) from creceber "
                          "where data_recebimento is not null and dtvencimento between :dt1 and :dt2",
                          Mes(mes)));
}

QString TConsultas::CurrentReceivables(const QString& qual) {
    if (qual == "VENCIDAS")
        return Soma(Numero("select coalesce(sum(valor), 0) from creceber where dtvencimento < :dt1",
                           {{"dt1", QDateTime(Hoje, QTime(0, 0))}}));
    // This sums the billed valor, while MonthlyReceivablesReceived sums vrecebido, so the two can
    // differ for the same month. A bill of 100 settled with 90 adds 100 here and 90 there.
    if (qual == "PAGAS")
        return Soma(
            NoPeriodo("select coalesce(sum(valor), 0) from creceber where data_recebimento is not null "
                      "and vrecebido > 0 and dtvencimento between :dt1 and :dt2",
                      MesAtual()));
    // The fallback for any other text, including the dashboard's "PENDENTES": unpaid bills due in
    // the current month, on or before today as well as later.
    return Soma(NoPeriodo("select coalesce(sum(valor), 0) from creceber "
                          "where data_recebimento is null and dtvencimento between :dt1 and :dt2",
                          MesAtual()));
}

// As with receivables, the month is that of the due date, and the payment date only tells paid
// from unpaid. The billed valor is summed.
QString TConsultas::MonthlyPayablesPaid(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(valor), 0) from cpagar "
                          "where data_pagamento is not null and dtvencimento between :dt1 and :dt2",
                          Mes(mes)));
}

QString TConsultas::MonthlyPayablesOpen(int mes) {
    return Soma(NoPeriodo("select coalesce(sum(valor), 0) from cpagar "
                          "where data_pagamento is null and dtvencimento between :dt1 and :dt2",
                          Mes(mes)));
}

QString TConsultas::CurrentPayables(const QString& qual) {
    // The comparison is strict against midnight today, so a bill due today is not overdue yet.
    // There is no lower bound, so unpaid bills from earlier months and years are included.
    if (qual == "VENCIDAS")
        return Soma(Numero("select coalesce(sum(valor), 0) from cpagar "
                           "where data_pagamento is null and dtvencimento < :dt1",
                           {{"dt1", QDateTime(Hoje, QTime(0, 0))}}));
    if (qual == "PAGAS") return MonthlyPayablesPaid(Hoje.month());
    return MonthlyPayablesOpen(Hoje.month());
}

// Uses the point-of-sale formula alone and does not look at the flags, so NF-e profit is not part
// of this monthly figure. LoadCompletedSales is where kLucroNFe is added.
QString TConsultas::MonthlyProfit(int mes) {
    return Soma(NoPeriodo(kLucroVendas, Mes(mes)));
}

// Each letter selects a fixed statement with no parameters. Clients and suppliers share the table
// pessoa and differ by the cli and forn marks, so a person with both marks is counted under "C"
// and again under "F". An unknown letter returns "0" without touching the database.
QString TConsultas::RegisterCount(const QString& letra) {
    QString sql;
    if (letra == "P")
        sql = "select count(*) from produto where ativo = 'S'";
    else if (letra == "C")
        sql = "select count(*) from pessoa where ativo = 'S' and cli = 'S'";
    else if (letra == "U")
        sql = "select count(*) from usuarios where ativo = 'S'";
    else if (letra == "F")
        sql = "select count(*) from pessoa where ativo = 'S' and forn = 'S'";
    else
        return "0";
    // Numero returns a double; the cast removes the decimals so that 42.0 is written as "42".
    return QString::number(static_cast<qint64>(Numero(sql, {})));
}

// Ranks the current month's products by how many sale lines they appear on, since count(vd.qtd)
// counts rows with a quantity: one line of 10 units weighs 1, two lines of 1 unit weigh 2.
// Products with the same description fall into one group. "select first 2" is Firebird syntax.
void TConsultas::LoadTopProducts() {
    const Periodo p = MesAtual();
    QSqlQuery q =
        Abrir("select first 2 p.descricao, count(vd.qtd) from vendas_detalhe vd "
              "join produto p on vd.id_produto = p.codigo "
              "join vendas_master vm on vd.fkvenda = vm.codigo "
              "where vd.situacao = 'F' and vm.situacao = 'F' and vm.data_emissao between :dt1 and :dt2 "
              "group by p.descricao order by 2 desc",
              {{"dt1", p.dt1}, {"dt2", p.dt2}});
    // Cleared only after the statement has succeeded. A month without sales therefore leaves four
    // empty texts, while a raised error leaves the earlier values in place.
    TopsProdutos = {};
    if (!data::ProximaLinha(q)) return;
    TopsProdutos.produto01 = TopsProdutos.produto02 = Texto(q.value(0));
    TopsProdutos.quantidade01 = TopsProdutos.quantidade02 = Texto(q.value(1));
    if (data::ProximaLinha(q)) { // a single product line repeats in the second place
        TopsProdutos.produto02 = Texto(q.value(0));
        TopsProdutos.quantidade02 = Texto(q.value(1));
    }
}

// Adds up the current month's finished sales from the enabled sources. The sums live in local
// variables until the end, so an exception in any statement leaves Vendasconcluidas as it was.
void TConsultas::LoadCompletedSales() {
    const Periodo p = MesAtual();
    const QVariantMap b{{"dt1", p.dt1}, {"dt2", p.dt2}};
    double valor = 0, lucro = 0, qtdVendas = 0, descontos = 0, qtdProdutos = 0;
    if (SincVendas) {
        // The total is taken from vendas_master without its lines; joining them would add a sale's
        // total once per line.
        valor += Numero("select coalesce(sum(total), 0) from vendas_master "
                        "where situacao = 'F' and data_emissao between :dt1 and :dt2",
                        b);
        lucro += Numero(kLucroVendas, b);
        QSqlQuery q =
            Abrir("select count(vm.codigo), coalesce(sum(vm.desconto), 0), coalesce(sum(vd.qtd), 0) "
                  "from vendas_master vm left join vendas_detalhe vd on vd.fkvenda = vm.codigo "
                  "and vd.situacao = 'F' join produto p on vd.id_produto = p.codigo "
                  "where vm.situacao = 'F' and vm.data_emissao between :dt1 and :dt2",
                  b);
        if (data::ProximaLinha(q)) {
            qtdVendas += q.value(0).toDouble();
            descontos += q.value(1).toDouble();
            qtdProdutos += q.value(2).toDouble();
        }
    }
    if (SincNFe) {
        valor += Numero("select coalesce(sum(total), 0) from nfe_master "
                        "where situacao = '2' and data_emissao between :dt1 and :dt2",
                        b);
        lucro += Numero(kLucroNFe, b);
        QSqlQuery q =
            Abrir("select count(nm.codigo), coalesce(sum(nm.desconto), 0), coalesce(sum(nd.qtd), 0) "
                  "from nfe_master nm left join nfe_detalhe nd on nd.fknfe = nm.codigo "
                  "join produto p on nd.id_produto = p.codigo "
                  "where nm.situacao = '2' and nm.data_emissao between :dt1 and :dt2",
                  b);
        if (data::ProximaLinha(q)) {
            qtdVendas += q.value(0).toDouble();
            descontos += q.value(1).toDouble();
            qtdProdutos += q.value(2).toDouble();
        }
    }
    // With both sources off the amounts read "0.00" and the count "0". The sale count is cut to a
    // whole number, while the product quantity keeps two decimals, as in "12.50".
    Vendasconcluidas.valorVendas = Valor(valor);
    Vendasconcluidas.totalLucros = Valor(lucro);
    Vendasconcluidas.quantidadeVendas = QString::number(static_cast<qint64>(qtdVendas));
    Vendasconcluidas.totalDescontos = Valor(descontos);
    Vendasconcluidas.QuantidadeProdutosVendidos = Valor(qtdProdutos);
    Vendasconcluidas.TicketMedio = "0";
}

// Gathers the month's cancelled sales in the same manner, with status 'C' for point-of-sale sales
// and '3' for NF-e. The profit lost is quantity times price less cost, without a discount term.
void TConsultas::LoadCancelledSales() {
    const Periodo p = MesAtual();
    const QVariantMap b{{"dt1", p.dt1}, {"dt2", p.dt2}};
    double valor = 0, perdido = 0, qtdProdutos = 0, qtdVendas = 0;
    // Columns are read by position: total, lost profit, quantity, count. Both statements below
    // must keep that order, or amounts would land in the wrong sum without any error.
    auto somar = [&](const QString& sql) {
        QSqlQuery q = Abrir(sql, b);
        if (!data::ProximaLinha(q)) return;
        valor += q.value(0).toDouble();
        perdido += q.value(1).toDouble();
        qtdProdutos += q.value(2).toDouble();
        qtdVendas += q.value(3).toDouble();
    };
    if (SincVendas)
        somar("select coalesce(sum(vm.total), 0), coalesce(sum(vd.qtd * (vd.preco - p.pr_custo2)), 0), "
              "coalesce(sum(vd.qtd), 0), count(vm.codigo) from vendas_master vm "
              "left join vendas_detalhe vd on vd.fkvenda = vm.codigo and vd.situacao = 'C' "
              "join produto p on vd.id_produto = p.codigo "
              "where vm.situacao = 'C' and vm.data_emissao between :dt1 and :dt2");
    if (SincNFe)
        somar("select coalesce(sum(nm.total), 0), coalesce(sum(nd.qtd * (nd.preco - p.pr_custo2)), 0), "
              "coalesce(sum(nd.qtd), 0), count(nm.codigo) from nfe_master nm "
              "join nfe_detalhe nd on nd.fknfe = nm.codigo join produto p on nd.id_produto = p.codigo "
              "where nm.situacao = '3' and nm.data_emissao between :dt1 and :dt2");
    Vendascanceladas.valorVendas = Valor(valor);
    Vendascanceladas.LurosPerdidos = Valor(perdido);
    Vendascanceladas.QuantidadeProdutosPerdidos = Valor(qtdProdutos);
    Vendascanceladas.QuantidadeVendasPerdidas = QString::number(static_cast<qint64>(qtdVendas));
}

void TConsultas::LoadSalesByUser() {
    const Periodo p = MesAtual();
    const QVariantMap b{{"dt1", p.dt1}, {"dt2", p.dt2}};
    double total = 0, qtdVendas = 0, qtdProdutos = 0;
    QString usuario;
    // The column order is login, total, sale count, quantity, and both statements follow it. A
    // source that gives no row returns early, so usuario and the sums keep what they had.
    auto somar = [&](const QString& sql) {
        QSqlQuery q = Abrir(sql, b);
        if (!data::ProximaLinha(q)) return;
        usuario = Texto(q.value(0));
        total += q.value(1).toDouble();
        qtdVendas += q.value(2).toDouble();
        qtdProdutos += q.value(3).toDouble();
    };
    if (SincVendas)
        somar("select u.login, coalesce(sum(vm.total), 0), count(vm.codigo), coalesce(sum(vd.qtd), 0) "
              "from vendas_master vm join usuarios u on vm.fk_usuario = u.codigo "
              "join vendas_detalhe vd on vd.fkvenda = vm.codigo and vd.situacao = 'F' "
              "where vm.situacao = 'F' and vm.data_emissao between :dt1 and :dt2 group by u.login");
    if (SincNFe)
        somar("select u.login, coalesce(sum(nm.total), 0), count(nm.codigo), coalesce(sum(nd.qtd), 0) "
              "from nfe_master nm join usuarios u on nm.fk_usuario = u.codigo "
              "join nfe_detalhe nd on nd.fknfe = nm.codigo "
              "where nm.situacao = '2' and nm.data_emissao between :dt1 and :dt2 group by u.login");
    VendasUsuarios.usuario = usuario;
    VendasUsuarios.totalVendas = Valor(total);
    // No commission is calculated; the text is fixed.
    VendasUsuarios.comissoes = "0";
    VendasUsuarios.quantidadeVendas = QString::number(static_cast<qint64>(qtdVendas));
    VendasUsuarios.quantidadeProdutos = Valor(qtdProdutos);
}

// Uses the one-day range of Dia rather than a month. If both sources are off, the result is "0.00"
// because Valor, unlike Soma, keeps the decimals for zero.
void TConsultas::LoadDailySales() {
    double v = 0;
    if (SincVendas)
        v += NoPeriodo("select coalesce(sum(total), 0) from vendas_master "
                       "where situacao = 'F' and data_emissao between :dt1 and :dt2",
                       Dia());
    if (SincNFe)
        v += NoPeriodo("select coalesce(sum(total), 0) from nfe_master "
                       "where situacao = '2' and data_emissao between :dt1 and :dt2",
                       Dia());
    RelDiario.VendasDiarias = Valor(v);
}

// Starts from the line's stored total less quantity times cost, whereas kLucroVendas works from
// price and discount. The cast rounds each source to two decimals in SQL before the two are added
// here.
void TConsultas::LoadDailyProfit() {
    double v = 0;
    if (SincVendas)
        v += NoPeriodo("select cast(coalesce(sum(vd.total - vd.qtd * p.pr_custo2), 0) as numeric(15,2)) "
                       "from vendas_detalhe vd join produto p on vd.id_produto = p.codigo "
                       "join vendas_master vm on vd.fkvenda = vm.codigo where vd.situacao = 'F' "
                       "and vm.situacao = 'F' and vm.data_emissao between :dt1 and :dt2",
                       Dia());
    if (SincNFe)
        v += NoPeriodo("select cast(coalesce(sum(nd.total - nd.qtd * p.pr_custo2), 0) as numeric(15,2)) "
                       "from nfe_detalhe nd join produto p on nd.id_produto = p.codigo "
                       "join nfe_master nm on nd.fknfe = nm.codigo "
                       "where nm.situacao = '2' and nm.data_emissao between :dt1 and :dt2",
                       Dia());
    RelDiario.LucroDiario = Valor(v);
}

// Fills caixasAbertos for one till. A caixa of zero or less lifts the filter and takes the first
// row the database gives. The value is bound under two names, one for each place it appears, so
// both must change together.
void TConsultas::OpenTillFigures(int caixa) {
    QSqlQuery q =
        Abrir("select first 1 u.login, ab.hora, c.data_abertura, coalesce(ab.entrada, 0), c.lote, c.codigo, "
              "u.codigo "
              "from contas c join usuarios u on c.id_usuario = u.codigo "
              "left join contas_movimento ab on ab.lote = c.lote and ab.historico = 'ABERTURA DE CAIXA' "
              "where (:caixa <= 0 or c.codigo = :caixa2)",
              {{"caixa", caixa}, {"caixa2", caixa}});
    // Clearing here keeps one till's values from showing up under the next; a till that is not
    // found leaves empty texts.
    caixasAbertos = {};
    if (!data::ProximaLinha(q)) return;
    // The till code is taken from the row and not from the argument, which may be zero or
    // negative. These three keys narrow the later statements to the same batch, till and user.
    const QVariant lote = q.value(4), till = q.value(5), usuario = q.value(6);
    caixasAbertos.usuario = Texto(q.value(0));
    // The opening movement comes through a left join, so a till without one is still reported,
    // with an empty time and an opening balance of "0.00".
    caixasAbertos.horaAbertura = q.value(1).isNull() ? QString() : q.value(1).toTime().toString("HH:mm:ss");
    caixasAbertos.dataAbertura = q.value(2).isNull() ? QString() : q.value(2).toDate().toString("dd/MM/yyyy");
    caixasAbertos.saldoInicial = Valor(q.value(3).toDouble());
    // Entries, exits and their difference cover the movements of this batch made by this user.
    QSqlQuery m =
        Abrir("select coalesce(sum(entrada), 0) - coalesce(sum(saida), 0), coalesce(sum(entrada), 0), "
              "coalesce(sum(saida), 0) from contas_movimento where lote = :lote and id_usuario = :usu",
              {{"lote", lote}, {"usu", usuario}});
    if (data::ProximaLinha(m)) {
        caixasAbertos.saldoAtual = Valor(m.value(0).toDouble());
        caixasAbertos.Entradas = Valor(m.value(1).toDouble());
        caixasAbertos.saidas = Valor(m.value(2).toDouble());
    }
    QString* destinos[] = {&caixasAbertos.dinheiro,    &caixasAbertos.credito,  &caixasAbertos.debito,
                           &caixasAbertos.cheque,      &caixasAbertos.convenio, &caixasAbertos.vRefeicao,
                           &caixasAbertos.vCombustivel};
    // Paired by position with destinos: index 2 takes the payments of type "E" into debito. Adding
    // a type means extending both arrays and the loop limit of 7.
    const char* tipos[] = {"D", "C", "E", "Q", "V", "R", "O"};
    for (int i = 0; i < 7; ++i)
        *destinos[i] = Valor(Numero("select coalesce(sum(fp.valor), 0) from vendas_fpg fp "
                                    "join vendas_master vm on fp.vendas_master = vm.codigo "
                                    "where fp.situacao = 'F' and vm.situacao = 'F' and fp.tipo = :tipo "
                                    "and vm.lote = :lote and vm.fk_caixa = :caixa and vm.fk_usuario = :usu",
                                    {{"tipo", tipos[i]}, {"lote", lote}, {"caixa", till}, {"usu", usuario}}));
}

// Returns the open tills as JSON objects joined by commas, without the surrounding brackets, which
// the caller adds. No open till gives an empty text. Afterwards caixasAbertos holds the last till
// listed.
QString TConsultas::OpenTillsJson() {
    QSqlQuery q = Abrir("select c.codigo from contas c join usuarios u on c.id_usuario = u.codigo "
                        "where c.tipo = 'S' and c.situacao = 'A' order by c.codigo",
                        {});
    // The codes are collected before the loop because OpenTillFigures runs further statements on
    // the same connection.
    QList<int> caixas;
    while (data::ProximaLinha(q))
        caixas << q.value(0).toInt();
    QStringList objetos;
    for (int c : caixas) {
        OpenTillFigures(c);
        // A reference to the shared field, which the next pass overwrites, so the object has to be
        // turned into text within this pass.
        const TCaixaAberto& a = caixasAbertos;
        // Adds the quotes and escapes inner ones, so a login with a quotation mark cannot break
        // the JSON. Only the three descriptive texts need it; the amounts go in as bare numbers.
        auto s = [](const QString& t) {
            return QString::fromStdString(nlohmann::json(t.toStdString()).dump());
        };
        // The first arg call fills %1 to %9 and the second the remaining %10 to %14, so the
        // arguments must stay in the order of the placeholders.
        objetos << QStringLiteral(
                       "{\"usuario\":%1,\"horaAbertura\":%2,\"dataAbertura\":%3,\"saldoInicial\":%4,"
                       "\"saldoAtual\":%5,\"Entradas\":%6,\"saidas\":%7,\"dinheiro\":%8,\"credito\":%9,"
                       "\"debito\":%10,\"cheque\":%11,\"convenio\":%12,\"vRefeicao\":%13,"
                       "\"vCombustivel\":%14}")
                       .arg(s(a.usuario), s(a.horaAbertura), s(a.dataAbertura), a.saldoInicial, a.saldoAtual,
                            a.Entradas, a.saidas, a.dinheiro, a.credito)
                       .arg(a.debito, a.cheque, a.convenio, a.vRefeicao, a.vCombustivel);
    }
    return objetos.join(',');
}

} // namespace qelt::monitor
