/*
 * Produces the data of two sales reports. For sales per salesperson, AbreVendedor opens a fixed
 * set of queries over orders, invoices and payments, and VariaveisVendedor then reads the totals
 * from those open queries. For net profit, ItensLucro reads one row per sold item, SomaLucro adds
 * them up per product and TotalLucro adds up the products, the last two without touching the
 * database. The lookup lists use code 0 for "all", the same value that makes FiltroVendedor leave
 * a condition out.
 */
#include "reports/ServicoRelatoriosVendas.h"

#include <QLocale>
#include <algorithm>

namespace qelt::reports {

namespace {

// This is also a valid SQL comment, so a text in which it is not replaced still runs, just
// unfiltered.
const char* const kMarcaFiltro = "/*where*/";
// Both CFOP lists carry their own parentheses, ready to follow IN or NOT IN.
const char* const kCfopVenda = "(5102, 5405, 6102, 6404)";
const char* const kCfopSubs = "(5929, 6929)";
// It starts with AND and uses the alias VM, so it must follow an existing condition in a query
// that names its sales table VM. Both dates are included.
const char* const kPeriodo = " AND VM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2 ";

// The inner JOIN leaves out orders with no matching salesperson, while SqlFiscalVendedor keeps
// such rows under a null name. Orders with FK_NFE or NECF filled are not counted here.
QString SqlPedidos() {
    return QStringLiteral("SELECT VD.NOME AS VENDEDOR_P, SUM(VM.TOTAL) AS TOTAL, COUNT(*) AS NVENDAS FROM "
                          "VENDAS_MASTER VM "
                          "JOIN VENDEDORES VD ON VD.CODIGO = VM.FK_VENDEDOR WHERE VM.SITUACAO = 'F' AND "
                          "VM.FK_NFE IS NULL "
                          "AND VM.NECF IS NULL") +
           kPeriodo + kMarcaFiltro + " GROUP BY VD.NOME ORDER BY VD.NOME";
}

// The arguments become part of the SQL text, so pass only fixed strings, never typed input.
// `coluna` is the name under which the salesperson comes out. Grouping is by name, so two
// salespeople with the same name share a row.
QString SqlFiscalVendedor(const QString& tabela, const QString& coluna, const QString& condicao) {
    return "SELECT VD.NOME AS " + coluna + ", SUM(VM.TOTAL) AS TOTAL, COUNT(*) AS NVENDAS FROM " + tabela +
           " VM LEFT JOIN VENDEDORES VD ON VD.CODIGO = VM.FK_VENDEDOR WHERE " + condicao + kPeriodo +
           kMarcaFiltro + " GROUP BY VD.NOME ORDER BY VD.NOME";
}

// With no GROUP BY the query returns exactly one row even when nothing matches, and COALESCE turns
// the null sum into 0. `filtro` takes the marker for the queries that follow the dialog's choices.
QString SqlSoma(const QString& de, const QString& condicao, const QString& filtro = {}) {
    return "SELECT COALESCE(SUM(VM.TOTAL), 0) AS TOTAL, COUNT(*) AS NVENDAS FROM " + de + " WHERE " +
           condicao + kPeriodo + filtro;
}

// Holds the source and the start of the WHERE, so users go on with AND. It yields one row per
// payment line, not per sale; lines of zero or less are left out.
const QString kPagamentos =
    QStringLiteral("VENDAS_FPG F JOIN VENDAS_MASTER VM ON VM.CODIGO = F.VENDAS_MASTER WHERE F.SITUACAO = 'F' "
                   "AND COALESCE(VM.SITUACAO, '') <> 'C' AND COALESCE(F.TIPO, '') <> 'T' AND F.TOTAL > 0");

// Puts six different sums side by side per salesperson: each SELECT of the union fills one amount
// column and puts zero in the others, and the outer query sums each column. Joining the sources
// directly would multiply their rows instead.
QString SqlResumido() {
    const QString z = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
    const QString periodo = QStringLiteral(" AND DATA_EMISSAO BETWEEN :DATA1 AND :DATA2");
    // `coluna` is the position, from 0 to 5, among NF, NFSISS, NFC, I, S and PG of the alias U:
    // linha(2, ...) yields 0, 0, TOTAL, 0, 0, 0. The casts give every branch the same type.
    auto linha = [&](int coluna, const QString& de, const QString& valor, const QString& condicao) {
        QStringList cols(6, z);
        cols[coluna] = "CAST(" + valor + " AS NUMERIC(18,2))";
        return "SELECT FK_VENDEDOR AS V, " + cols.join(", ") + " FROM " + de + " WHERE " + condicao;
    };
    const QString nfe = QStringLiteral("NFE_MASTER");
    // One invoice may feed several columns, which the totals rely on: an NF-e of 100 with CFOP
    // 5929 enters both NF and S, so it cancels out in NF + NFC - S. The order of the parts is
    // free; the column number is what counts.
    const QStringList partes = {
        linha(0, nfe, "TOTAL", "SITUACAO = '2'" + periodo),
        linha(1, nfe, "TOTAL",
              "SITUACAO = '2' AND IMPORTOU IS NULL AND CFOP IN " + QString::fromLatin1(kCfopVenda) + periodo),
        linha(3, nfe, "TOTAL",
              "SITUACAO = '2' AND IMPORTOU = 'S' AND CFOP NOT IN " + QString::fromLatin1(kCfopSubs) +
                  periodo),
        linha(4, nfe, "TOTAL", "SITUACAO = '2' AND CFOP IN " + QString::fromLatin1(kCfopSubs) + periodo),
        linha(2, QStringLiteral("NFCE_MASTER"), "TOTAL", "SITUACAO = 'T'" + periodo),
        "SELECT VM.FK_VENDEDOR AS V, " + QStringList(5, z).join(", ") +
            ", CAST(F.TOTAL AS NUMERIC(18,2)) FROM " + kPagamentos +
            " AND VM.FK_VENDEDOR <> 0 AND VM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2",
    };
    // With NF 300, NFSISS 80, NFC 200, S 100 and PG 500, TOTALFISCAL is 400, TOTALSVF 300 and
    // TOTALGERAL 580.
    return "SELECT 'FISCAL' AS TIPOMOV, VD.NOME AS VENDEDOR, SUM(U.NF) AS TOTALNF, SUM(U.NFSISS) AS "
           "TOTALNFSISS, "
           "SUM(U.NFC) AS TOTALNFC, SUM(U.I) AS TOTALI, SUM(U.S) AS TOTALS, "
           "SUM(U.NF) + SUM(U.NFC) - SUM(U.S) AS TOTALFISCAL, SUM(U.PG) - SUM(U.NFC) AS TOTALSVF, "
           "SUM(U.PG) + SUM(U.NFSISS) AS TOTALGERAL, 0 AS NVENDAS FROM (" +
           partes.join(" UNION ALL ") +
           ") U (V, NF, NFSISS, NFC, I, S, PG) LEFT JOIN VENDEDORES VD ON VD.CODIGO = U.V "
           "GROUP BY VD.NOME ORDER BY VD.NOME";
}

// Reads the field from the current row only, with 0 for an empty result; the summing was done in
// the SQL. The query must be open.
double Soma(data::TQuery& q, const char* campo) {
    return q.IsEmpty() ? 0.0 : q.FieldByName(QString::fromLatin1(campo)).AsFloat();
}

} // namespace

// AbreVendedor binds each parameter under the same "!= 0" test used here. The two must change
// together, or a query would name a parameter without a value or the reverse.
QString TServicoRelatoriosVendas::FiltroVendedor(const TFiltroVendedor& filtro) {
    QString f;
    if (filtro.Empresa != 0) f += QStringLiteral(" and vm.fkempresa=:EMPRESA");
    if (filtro.Usuario != 0) f += QStringLiteral(" and vm.fk_usuario=:USUARIO");
    if (filtro.Vendedor != 0) f += QStringLiteral(" and vm.fk_vendedor=:VENDEDOR");
    return f;
}

// The queries have a fixed BETWEEN, so a wide range stands in for "no period".
QPair<QDate, QDate> TServicoRelatoriosVendas::PeriodoVendedor(const TFiltroVendedor& filtro) {
    if (filtro.InformarPeriodo) return {filtro.Inicio, filtro.Fim};
    return {QDate(1900, 1, 1), QDate(9999, 12, 1)};
}

void TServicoRelatoriosVendas::AbreVendedor(const TFiltroVendedor& filtro, TConsultasVendedor& q) const {
    const QString f = FiltroVendedor(filtro);
    const auto [data1, data2] = PeriodoVendedor(filtro);
    const QString venda = " IN " + QString::fromLatin1(kCfopVenda);
    // Placed after "VM.CFOP NOT", this same text gives "NOT IN (5929, 6929)".
    const QString subs = " IN " + QString::fromLatin1(kCfopSubs);
    const QString nfe = QStringLiteral("NFE_MASTER VM");
    const QString pedidos =
        QStringLiteral("VENDAS_MASTER VM JOIN VENDEDORES VD ON VD.CODIGO = VM.FK_VENDEDOR");
    const QString pedidosCond = QStringLiteral("VM.SITUACAO = 'F' AND VM.FK_NFE IS NULL AND VM.NECF IS NULL");
    // `q` is a reference, so the loop below sets up and opens the caller's own queries. `filtrada`
    // must be true exactly for the texts that contain the marker.
    struct Consulta {
        data::TQuery& q;
        QString sql;
        bool filtrada;
    };
    // The queries marked false follow the period alone: their totals cover all companies, users
    // and salespeople whatever was chosen in the dialog.
    const Consulta consultas[] = {
        {q.qryPedidos, SqlPedidos(), true},
        {q.qryNFCe, SqlFiscalVendedor("NFCE_MASTER", "VENDEDOR_NFCE", "VM.SITUACAO = 'T'"), true},
        {q.qryNFe, SqlFiscalVendedor("NFE_MASTER", "VENDEDOR_NFE", "VM.SITUACAO = '2' AND VM.CFOP" + venda),
         true},
        {q.qryNFeSubs,
         SqlFiscalVendedor("NFE_MASTER", "VENDEDOR_NFE", "VM.SITUACAO = '2' AND VM.CFOP" + subs), true},
        {q.qryNFImport,
         SqlSoma(nfe, "VM.SITUACAO = '2' AND VM.IMPORTOU = 'N' AND VM.CFOP" + subs, kMarcaFiltro), true},
        {q.qryPed, SqlSoma(pedidos, pedidosCond), false},
        {q.qryNFC, SqlSoma("NFCE_MASTER VM", "VM.SITUACAO = 'T'"), false},
        {q.qryNF, SqlSoma(nfe, "VM.SITUACAO = '2'"), false},
        {q.qryNFeSubsT, SqlSoma(nfe, "VM.SITUACAO = '2' AND VM.IMPORTOU = 'S' AND VM.CFOP NOT" + subs),
         false},
        {q.qryTPed,
         "SELECT COALESCE(SUM(F.TOTAL), 0) AS TOTAL FROM " + kPagamentos +
             " AND VM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2",
         false},
        {q.qryResumido, SqlResumido(), false},
    };
    for (const Consulta& c : consultas) {
        // The caller may pass queries still open from an earlier run, so each is closed before its
        // text changes.
        c.q.Close();
        c.q.SetConnection(&sessao_.Banco());
        // The entry is const and replace() works in place, hence the copy.
        c.q.SetSQL(c.filtrada ? QString(c.sql).replace(QString::fromLatin1(kMarcaFiltro), f) : c.sql);
        c.q.ParamByName(QStringLiteral("DATA1")).SetAsDate(data1);
        c.q.ParamByName(QStringLiteral("DATA2")).SetAsDate(data2);
        if (c.filtrada) {
            if (filtro.Empresa != 0) c.q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(filtro.Empresa);
            if (filtro.Usuario != 0) c.q.ParamByName(QStringLiteral("USUARIO")).SetAsInteger(filtro.Usuario);
            if (filtro.Vendedor != 0)
                c.q.ParamByName(QStringLiteral("VENDEDOR")).SetAsInteger(filtro.Vendedor);
        }
        c.q.Open();
    }
    // The salesperson list has neither period nor filter, so it stays out of the table, whose loop
    // binds dates to every query.
    q.qryVendedor.Close();
    q.qryVendedor.SetConnection(&sessao_.Banco());
    q.qryVendedor.SetSQL(QStringLiteral("SELECT CODIGO, NOME FROM VENDEDORES ORDER BY NOME"));
    q.qryVendedor.Open();
}

// Call it after AbreVendedor, while the queries are open. `vendedor`, `inicio` and `fim` only go
// into the printed text; they do not filter anything here.
QVariantMap TServicoRelatoriosVendas::VariaveisVendedor(TConsultasVendedor& q, const QString& vendedor,
                                                        const QDate& inicio, const QDate& fim) {
    // A fixed locale keeps the printed dates in Brazilian form on any machine.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const double nfImport = Soma(q.qryNFImport, "TOTAL");
    // TPEDIDOS adds the counts of orders, NFC-e and NF-e, read as floating point and rounded back
    // to a whole number. TTOTAL adds the imported invoices only when positive: 50 imported and 200
    // paid gives 250.
    return {
        {QStringLiteral("PARAMETRO"),
         QString::fromUtf8("Vendedor:") + vendedor + QString::fromUtf8(" | Periodo de :") +
             br.toString(inicio, QLocale::ShortFormat) + QString::fromUtf8(" até ") +
             br.toString(fim, QLocale::ShortFormat)},
        {QStringLiteral("VENDEDOR"), vendedor},
        {QStringLiteral("TOTALP"), Soma(q.qryPed, "TOTAL")},
        {QStringLiteral("TOTALPNFC"), Soma(q.qryTPed, "TOTAL")},
        {QStringLiteral("TOTALNFC"), Soma(q.qryNFC, "TOTAL")},
        {QStringLiteral("TOTALNF"), Soma(q.qryNF, "TOTAL")},
        {QStringLiteral("TOTALNFSUBS"), Soma(q.qryNFeSubsT, "TOTAL")},
        {QStringLiteral("TPEDIDOS"),
         qRound(Soma(q.qryPed, "NVENDAS") + Soma(q.qryNFC, "NVENDAS") + Soma(q.qryNF, "NVENDAS"))},
        {QStringLiteral("TTOTAL"), (nfImport > 0 ? nfImport : 0.0) + Soma(q.qryTPed, "TOTAL")},
        {QStringLiteral("TTOTALF"), Soma(q.qryNFC, "TOTAL") + Soma(q.qryNFeSubsT, "TOTAL")},
        {QStringLiteral("TOTALNFIMPORT"), nfImport},
    };
}

namespace {
// `sql` must select the code first and the text second, as the fields are read by position. The
// lists' queries leave out code 0, so the all-row is the only one with it, and an empty table
// still gives that row.
QVector<QPair<int, QString>> ListaComTodos(data::TConnection& banco, const QString& todos, const char* sql) {
    QVector<QPair<int, QString>> lista{{0, todos}};
    data::TQuery q(&banco);
    q.SetSQL(QString::fromLatin1(sql));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        lista.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return lista;
}
} // namespace

QVector<QPair<int, QString>> TServicoRelatoriosVendas::Empresas() const {
    return ListaComTodos(sessao_.Banco(), QStringLiteral("<todas as empresas>"),
                         "SELECT CODIGO, FANTASIA FROM EMPRESA WHERE CODIGO > 0 ORDER BY FANTASIA");
}

QVector<QPair<int, QString>> TServicoRelatoriosVendas::Vendedores() const {
    return ListaComTodos(sessao_.Banco(), QStringLiteral("<Todos os vendedores>"),
                         "SELECT CODIGO, NOME FROM VENDEDORES WHERE CODIGO <> 0 ORDER BY NOME");
}

QVector<QPair<int, QString>> TServicoRelatoriosVendas::Usuarios() const {
    return ListaComTodos(sessao_.Banco(), QString::fromUtf8("<Todos os usuários>"),
                         "SELECT CODIGO, LOGIN FROM USUARIOS WHERE CODIGO <> 0 ORDER BY LOGIN");
}

// The inner joins mean that a sale with no payment line, or whose lines match no payment method,
// gives no items. Items of one sale all get the same rate.
QVector<TItemLucro> TServicoRelatoriosVendas::ItensLucro(const QDate& inicio, const QDate& fim) const {
    // One row per item: the payment lines are summed per sale before the join, so an item
    // of a sale paid in several lines is counted once.
    data::TQuery q(&sessao_.Banco());
    // The subquery works in DOUBLE PRECISION so that amount times rate is not held to the scale of
    // the stored numeric types.
    q.SetSQL(QStringLiteral(
        "SELECT P.CODIGO, P.DESCRICAO, P.PR_CUSTO, D.QTD, D.TOTAL, D.VDESCONTO, T.PESO, T.PAGO, T.SOMATAXA, "
        "T.LINHAS FROM VENDAS_MASTER V JOIN (SELECT F.VENDAS_MASTER, "
        "SUM(CAST(COALESCE(F.TOTAL, 0) AS DOUBLE PRECISION) * COALESCE(FP.TAXA, 0)) AS PESO, "
        "SUM(CAST(COALESCE(F.TOTAL, 0) AS DOUBLE PRECISION)) AS PAGO, "
        "SUM(CAST(COALESCE(FP.TAXA, 0) AS DOUBLE PRECISION)) AS SOMATAXA, COUNT(*) AS LINHAS "
        "FROM VENDAS_FPG F JOIN FORMA_PAGAMENTO FP ON FP.CODIGO = F.ID_FORMA GROUP BY F.VENDAS_MASTER) T "
        "ON T.VENDAS_MASTER = V.CODIGO JOIN VENDAS_DETALHE D ON D.FKVENDA = V.CODIGO "
        "JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO "
        "WHERE V.SITUACAO = 'F' AND V.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2"));
    q.ParamByName(QStringLiteral("DATA1")).SetAsDate(inicio);
    q.ParamByName(QStringLiteral("DATA2")).SetAsDate(fim);
    q.Open();
    QVector<TItemLucro> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        TItemLucro i;
        i.Produto = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        i.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        i.Custo = q.FieldByName(QStringLiteral("PR_CUSTO")).AsFloat();
        i.Qtd = q.FieldByName(QStringLiteral("QTD")).AsFloat();
        i.Total = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
        i.Desconto = q.FieldByName(QStringLiteral("VDESCONTO")).AsFloat();
        // A sale paid with 100 at 2% and 300 at 4% has PESO 1400 and PAGO 400, so its rate is
        // 3.5%. If both lines were zero, SOMATAXA 6 over 2 lines would give 3%.
        const double pago = q.FieldByName(QStringLiteral("PAGO")).AsFloat();
        const int linhas = q.FieldByName(QStringLiteral("LINHAS")).AsInteger();
        // lines of no value carry no share: then every line weighs the same
        i.Taxa = pago > 0 ? q.FieldByName(QStringLiteral("PESO")).AsFloat() / pago
                          : (linhas > 0 ? q.FieldByName(QStringLiteral("SOMATAXA")).AsFloat() / linhas : 0.0);
        itens.push_back(i);
    }
    return itens;
}

// `indice` maps a product code to its position in `produtos`. A position stays valid when the
// vector grows, which a pointer or reference would not.
QVector<TLucroProduto> TServicoRelatoriosVendas::SomaLucro(const QVector<TItemLucro>& itens) {
    QVector<TLucroProduto> produtos;
    QHash<int, int> indice;
    for (const TItemLucro& i : itens) {
        auto it = indice.find(i.Produto);
        if (it == indice.end()) {
            // The size is taken before push_back, so it is the position the new entry will have;
            // the order of these two steps matters.
            it = indice.insert(i.Produto, produtos.size());
            produtos.push_back({});
            produtos.back().CODIGO = i.Produto;
            produtos.back().DESCRICAO = i.Descricao;
        }
        TLucroProduto& p = produtos[*it];
        // For cost 6, quantity 2, total 20, discount 1 and rate 3.5%: cost is 12 and fee 0.70, so
        // SOMA_LUCROUNIT grows by 8 and SOMALUCROLIQUIDO by 20 - 13.70 = 6.30. The discount lowers
        // only the net profit.
        const double custo = i.Custo * i.Qtd;
        const double taxa = i.Total * i.Taxa / 100.0;
        p.SOMA_TOTAL += i.Total;
        p.SOMA_CUSTOS += custo;
        p.SOMA_DESCONTOS += i.Desconto;
        p.TOTAL_QTD += i.Qtd;
        p.SOMA_LUCROUNIT += i.Total - custo;
        p.SOMA_VALORTAXA += taxa;
        p.SOMALUCROLIQUIDO += i.Total - (custo + i.Desconto + taxa);
    }
    // The comparison follows the locale's alphabet, so accented names sort where a reader looks
    // for them. The code settles equal descriptions.
    std::stable_sort(produtos.begin(), produtos.end(), [](const TLucroProduto& a, const TLucroProduto& b) {
        const int c = QString::localeAwareCompare(a.DESCRICAO, b.DESCRICAO);
        return c != 0 ? c < 0 : a.CODIGO < b.CODIGO;
    });
    return produtos;
}

// CODIGO and DESCRICAO keep their defaults in the total, and an empty list gives all zeros.
TLucroProduto TServicoRelatoriosVendas::TotalLucro(const QVector<TLucroProduto>& produtos) {
    TLucroProduto t;
    for (const TLucroProduto& p : produtos) {
        t.SOMA_TOTAL += p.SOMA_TOTAL;
        t.SOMA_CUSTOS += p.SOMA_CUSTOS;
        t.SOMA_DESCONTOS += p.SOMA_DESCONTOS;
        t.TOTAL_QTD += p.TOTAL_QTD;
        t.SOMA_LUCROUNIT += p.SOMA_LUCROUNIT;
        t.SOMA_VALORTAXA += p.SOMA_VALORTAXA;
        t.SOMALUCROLIQUIDO += p.SOMALUCROLIQUIDO;
    }
    return t;
}

QString TServicoRelatoriosVendas::ParametroLucro(const QDate& inicio, const QDate& fim) {
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Periodo de :") + br.toString(inicio, QLocale::ShortFormat) +
           QString::fromUtf8(" até") + br.toString(fim, QLocale::ShortFormat);
}

} // namespace qelt::reports
