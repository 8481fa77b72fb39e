/*
 * Collects the dashboard's figures in one pass: totals for the current and previous month, product
 * counts, chart series and a short customer list. GeraDados derives both periods from the given
 * day, then runs the fixed statements one after another through a helper for single values and a
 * helper for label and value rows. The parameter names in each map must match those in its
 * statement.
 */
#include "core/ServicoDashboard.h"

#include "platform/data/Query.h"

namespace qelt::core {

namespace {

const char* const kSqlCompraDash =
    "SELECT SUM(CO.TOTAL) FROM COMPRA CO WHERE CO.ID > 0 AND CO.DTEMISSAO >= :INICIO "
    "AND CO.DTEMISSAO <= :FIM AND CO.STATUS = 'F'";
const char* const kSqlVendaDash =
    "SELECT SUM(PV.TOTAL) FROM VENDAS_MASTER PV WHERE PV.FKEMPRESA = :EMPRESA "
    "AND PV.DATA_EMISSAO >= :INICIO AND PV.DATA_EMISSAO <= :FIM AND PV.SITUACAO = 'F'";
const char* const kSqlItensCad = "SELECT COUNT(*) FROM PRODUTO WHERE EMPRESA = :ID AND ATIVO = 'S'";
const char* const kSqlItensNegativo = "SELECT COUNT(*) FROM PRODUTO WHERE EMPRESA = :ID AND QTD_ATUAL < 0";
// Groups by the whole DATA_EMISSAO but labels each point with the day alone, which stays
// unambiguous only while the period is within one month, as GeraDados passes it.
const char* const kSqlVendaDia =
    "SELECT EXTRACT(DAY FROM DATA_EMISSAO) AS DATA, SUM(TOTAL) AS VALOR FROM VENDAS_MASTER "
    "WHERE DATA_EMISSAO >= :INICIO AND DATA_EMISSAO <= :FIM AND SITUACAO = 'F' "
    "GROUP BY DATA_EMISSAO ORDER BY DATA_EMISSAO";
// Groups by SITUACAO, not by the label, so each status other than 'A' and 'T' forms its own point
// with an empty label.
const char* const kSqlReceber =
    "SELECT CASE SITUACAO WHEN 'A' THEN 'Aberto' ELSE '' END AS ROTULO, SUM(VL_RESTANTE) AS VALOR "
    "FROM CRECEBER WHERE FKEMPRESA = :ID AND SITUACAO <> 'T' GROUP BY SITUACAO ORDER BY SITUACAO";
const char* const kSqlPagar =
    "SELECT CASE SITUACAO WHEN 'A' THEN 'Pendente' ELSE '' END AS ROTULO, SUM(VL_RESTANTE) AS VALOR "
    "FROM CPAGAR WHERE FKEMPRESA = :ID AND SITUACAO <> 'T' GROUP BY SITUACAO ORDER BY SITUACAO";
// CAIXA.FPG is text: compare as text so a stray value cannot break the cast
const char* const kSqlCaixaDash =
    "SELECT COALESCE(FP.TIPO, '') AS MOVIMENTO, SUM(C.%1) AS VALOR FROM CAIXA C "
    "LEFT JOIN FORMA_PAGAMENTO FP ON CAST(FP.CODIGO AS VARCHAR(10)) = C.FPG "
    "WHERE C.EMISSAO = :HOJE GROUP BY FP.TIPO ORDER BY FP.TIPO";
// Newest means the highest CODIGO. The pattern "%" matches every name but leaves out rows whose
// RAZAO is null.
const char* const kSqlClientesDash =
    "SELECT FIRST 5 CODIGO, RAZAO FROM PESSOA WHERE CLI = 'S' AND RAZAO LIKE :RAZAO ORDER BY CODIGO DESC";

// Keeps null apart from zero: a sum over no rows stays a null QVariant instead of turning into
// 0.0.
QVariant DashEscalar(data::TConnection& banco, const char* sql, const QVariantMap& params) {
    const QVariant v = data::ExecScalar(banco, QString::fromLatin1(sql), params);
    return v.isNull() ? QVariant() : QVariant(v.toDouble());
}

// Expects the label in the first column and the value in the second. Dates and integers are bound
// with their own type; any other type is bound as text.
QVector<TPontoDashboard> DashSerie(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    data::TQuery q(&banco);
    q.SetSQL(sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value().typeId() == QMetaType::QDate)
            q.ParamByName(it.key()).SetAsDate(it.value().toDate());
        else if (it.value().typeId() == QMetaType::Int)
            q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key()).SetAsString(it.value().toString());
    }
    q.Open();
    QVector<TPontoDashboard> serie;
    for (q.First(); !q.Eof(); q.Next())
        serie.push_back({q.Fields(0).AsString().trimmed(), q.Fields(1).AsFloat()});
    return serie;
}

} // namespace

// Finds the last day by stepping to the next month's first day and one day back, so month lengths
// and leap years need no table: a day in a leap-year February goes to 1 March, then 29 February.
TPeriodoDashboard TServicoDashboard::Mes(const QDate& dia) {
    const QDate inicio(dia.year(), dia.month(), 1);
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

// Steps back from day 1, so 31 March gives 1 February and Mes widens it to the whole month.
// January leads to December of the year before.
TPeriodoDashboard TServicoDashboard::MesAnterior(const QDate& hoje) {
    return Mes(QDate(hoje.year(), hoje.month(), 1).addMonths(-1));
}

TDadosDashboard TServicoDashboard::GeraDados(const QDate& hoje) const {
    data::TConnection& banco = sessao_.Banco();
    TDadosDashboard d;
    d.MesAtual = Mes(hoje);
    d.MesAnterior = MesAnterior(hoje);
    const auto periodo = [](const TPeriodoDashboard& p) {
        return QVariantMap{{QStringLiteral("INICIO"), p.Inicio}, {QStringLiteral("FIM"), p.Fim}};
    };
    d.CompraAtual = DashEscalar(banco, kSqlCompraDash, periodo(d.MesAtual));
    d.CompraAnterior = DashEscalar(banco, kSqlCompraDash, periodo(d.MesAnterior));
    QVariantMap venda = periodo(d.MesAtual);
    venda.insert(QStringLiteral("EMPRESA"), sessao_.Empresa);
    d.VendaAtual = DashEscalar(banco, kSqlVendaDash, venda);
    // The assignment replaces the whole map, so EMPRESA has to be inserted again.
    venda = periodo(d.MesAnterior);
    venda.insert(QStringLiteral("EMPRESA"), sessao_.Empresa);
    d.VendaAnterior = DashEscalar(banco, kSqlVendaDash, venda);

    const QVariantMap empresa{{QStringLiteral("ID"), sessao_.Empresa}};
    // COUNT gives 0 rather than null when nothing matches, so a plain int is enough here.
    d.ItensCadastrados = data::ExecScalar(banco, QString::fromLatin1(kSqlItensCad), empresa).toInt();
    d.ItensNegativos = data::ExecScalar(banco, QString::fromLatin1(kSqlItensNegativo), empresa).toInt();

    d.VendaDiaAtual = DashSerie(banco, QString::fromLatin1(kSqlVendaDia), periodo(d.MesAtual));
    d.VendaDiaAnterior = DashSerie(banco, QString::fromLatin1(kSqlVendaDia), periodo(d.MesAnterior));
    d.Receber = DashSerie(banco, QString::fromLatin1(kSqlReceber), empresa);
    d.Pagar = DashSerie(banco, QString::fromLatin1(kSqlPagar), empresa);
    const QVariantMap dia{{QStringLiteral("HOJE"), hoje}};
    // The column to sum is put into the text with arg because it cannot be bound. Both names are
    // constants of this method.
    d.EntradasHoje = DashSerie(banco, QString::fromLatin1(kSqlCaixaDash).arg(QStringLiteral("ENTRADA")), dia);
    d.SaidasHoje = DashSerie(banco, QString::fromLatin1(kSqlCaixaDash).arg(QStringLiteral("SAIDA")), dia);
    data::TQuery clientes(&banco);
    clientes.SetSQL(QString::fromLatin1(kSqlClientesDash));
    clientes.ParamByName(QStringLiteral("RAZAO")).SetAsString(QStringLiteral("%"));
    clientes.Open();
    for (clientes.First(); !clientes.Eof(); clientes.Next())
        d.Clientes << clientes.FieldByName(QStringLiteral("RAZAO")).AsString();
    return d;
}

} // namespace qelt::core
