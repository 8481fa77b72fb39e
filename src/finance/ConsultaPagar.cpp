/*
 * Turns one filter into the SQL for the payables list, its footer totals and its bulk marking. The
 * three share condicoes, which appends conditions and fills the map of named values, so they
 * select by the same rules. SqlLista only returns text and values for its caller to run, while the
 * other queries execute here. The marking and deleting methods each open their own transaction,
 * and money leaves the totals as whole centavos.
 */
#include "finance/ConsultaPagar.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Query.h"
#include "platform/os/RelogioLoja.h"

#include <QLocale>

namespace qelt::finance {

namespace {
// Indexed by grid column, in step with kOrdemPagar and kColunas: a column added or moved here must
// change in all three.
const char* const kCamposPagar[] = {"FLAG",   "CODIGO",         "DATA",       "HISTORICO", "DOC",
                                    "RAZAO",  "DTVENCIMENTO",   "VALOR",      "DESCONTO",  "JUROS",
                                    "VLPAGO", "DATA_PAGAMENTO", "VL_RESTANTE"};
// Columns 0 and 1 both sort by the code, so the mark column has a valid sort expression too.
const char* const kOrdemPagar[] = {"CP.CODIGO",     "CP.CODIGO",    "CP.DATA",         "CP.HISTORICO",
                                   "CP.DOC",        "PESSOA.RAZAO", "CP.DTVENCIMENTO", "CP.VALOR",
                                   "CP.DESCONTO",   "CP.JUROS",     "CP.VLPAGO",       "CP.DATA_PAGAMENTO",
                                   "CP.VL_RESTANTE"};

qint64 CentavosPagar(const QVariant& v) {
    return v.isNull() ? 0 : v.toLongLong();
}
} // namespace

// A column outside 0 to 12 gives an empty name instead of reading past the table.
QString TServicoConsultaPagar::Campo(int coluna) {
    return coluna >= 0 && coluna < kColunas ? QLatin1String(kCamposPagar[coluna]) : QString();
}

// The result is a run of " AND ..." pieces, so it must follow an existing WHERE condition, in a
// statement that names CPAGAR as CP. With column 5 it also refers to PESSOA, which each user of
// the text has to provide. The sort column decides how the search text is read: as a code, a text,
// an amount or not at all.
QString TServicoConsultaPagar::condicoes(const TFiltroPagar& f, QVariantMap& valores) {
    QString w;
    if (f.Fornecedor != 0) {
        w += QStringLiteral(" AND CP.FKFORNECE = :FORNECEDOR");
        valores["FORNECEDOR"] = f.Fornecedor;
    }
    w += QStringLiteral(" AND CP.FKEMPRESA = :EMPRESA");
    valores["EMPRESA"] = f.Empresa;
    const QString texto = f.Texto.trimmed();
    // With PorParte the text "silva" becomes "%silva%" and matches anywhere; without it "silva%"
    // matches only the beginning.
    const QString prefixo = f.PorParte ? QStringLiteral("%") : QString();
    // Both ends are included. With Periodo off, the date columns add no condition, and the search
    // text is not used for them either way.
    const auto periodo = [&](const char* coluna) {
        if (!f.Periodo) return;
        w += QStringLiteral(" AND %1 >= :DATA1 AND %1 <= :DATA2").arg(QLatin1String(coluna));
        valores["DATA1"] = f.Inicio;
        valores["DATA2"] = f.Fim;
    };
    const auto busca = [&](const char* coluna, const QString& inicio) {
        if (texto.isEmpty()) return;
        w += QStringLiteral(" AND %1 LIKE :LOC").arg(QLatin1String(coluna));
        valores["LOC"] = inicio + f.Texto + "%";
    };
    // Reads the text with either decimal sign: "12,5" becomes 12.5 and keeps rows from that amount
    // upwards, not just equal ones. "1.234,56" turns into "1.234.56", which is no number, so the
    // list stays unfiltered.
    const auto numero = [&](const char* coluna) {
        QString t = texto;
        t.replace(',', '.');
        bool ok = false;
        const double n = QLocale::c().toDouble(t, &ok);
        if (!ok) return; // no number, no condition
        w += QStringLiteral(" AND %1 >= :LOC").arg(QLatin1String(coluna));
        valores["LOC"] = n;
    };
    switch (f.Coluna) {
    case 0:
    case 1:
        if (!texto.isEmpty()) {
            // The code is compared as text, so "12" finds 12, 120 and 1234.
            w += QStringLiteral(" AND CAST(CP.CODIGO AS VARCHAR(20)) LIKE :LOC");
            valores["LOC"] = texto + "%";
        }
        break;
    case 2:
        periodo("CP.DATA");
        break;
    case 3:
        busca("CP.HISTORICO", prefixo);
        break;
    case 4:
        busca("CP.DOC", prefixo);
        break;
    case 5:
        busca("PESSOA.RAZAO", prefixo);
        break;
    case 6:
        periodo("CP.DTVENCIMENTO");
        break;
    case 11:
        periodo("CP.DATA_PAGAMENTO");
        break;
    default:
        // Reached by the amount columns 7 to 10 and 12. The range test also keeps an unknown
        // column from indexing past kOrdemPagar.
        if (f.Coluna > 0 && f.Coluna < kColunas) numero(kOrdemPagar[f.Coluna]);
    }
    switch (f.Situacao) {
    case TSituacaoPagar::APagar:
        w += QStringLiteral(" AND CP.SITUACAO <> 'T'");
        break;
    case TSituacaoPagar::Atrasadas:
        // The comparison is strict: a title due on the 10th is not overdue on the 10th, but is on
        // the 11th.
        w += QStringLiteral(" AND CP.DTVENCIMENTO < :HOJE AND CP.SITUACAO <> 'T'");
        valores["HOJE"] = f.Hoje.isValid() ? f.Hoje : os::RelogioDoProcesso().Hoje();
        break;
    case TSituacaoPagar::Pagas:
        w += QStringLiteral(" AND CP.SITUACAO = 'T'");
        break;
    case TSituacaoPagar::Todos:
        break;
    }
    return w;
}

// Adds a join that narrows the suppliers when part of a name is searched; the LIKE from condicoes
// stays in the statement and still decides each row. The callers glue "WHERE" straight after the
// result, so the no-join case returns a space and not an empty string, which would run into the
// preceding column name.
QString TServicoConsultaPagar::juncaoBusca(data::TConnection& banco, const TFiltroPagar& f,
                                           QVariantMap& valores) {
    if (!f.PorParte || f.Coluna != 5 || f.Texto.trimmed().isEmpty()) return QStringLiteral(" ");
    const core::TBuscaPorParte parte = core::PreparaBuscaPorParte(
        banco, QStringLiteral("PESSOA_TRIGRAMA"), {1}, f.Texto, core::TComparaBusca::PadraoLike);
    parte.Vincula(valores);
    return parte.Vazia() ? QStringLiteral(" ") : parte.Juncao(QStringLiteral("CP.FKFORNECE"));
}

QString TServicoConsultaPagar::SqlLista(data::TConnection& banco, const TFiltroPagar& f,
                                        QVariantMap& valores) {
    QString sql =
        QStringLiteral("SELECT CP.*, PESSOA.RAZAO FROM CPAGAR CP LEFT JOIN PESSOA ON PESSOA.CODIGO = "
                       "CP.FKFORNECE") +
        juncaoBusca(banco, f, valores) + QStringLiteral("WHERE CP.CODIGO > 0") + condicoes(f, valores);
    // A column out of range sorts by the code, so the list always has an ORDER BY.
    const int c = f.Coluna >= 0 && f.Coluna < kColunas ? f.Coluna : 1;
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(kOrdemPagar[c]) +
           (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    // Many titles share a date, so the code settles their order; it stays ascending even when the
    // date is descending.
    if (c == 2 || c == 6) sql += QStringLiteral(", CP.CODIGO");
    return sql;
}

// PESSOA is joined although no sum uses it, because a search on column 5 puts PESSOA.RAZAO in the
// conditions. Sums are scaled in SQL, so 12.34 arrives as 1234 and no total passes through
// floating point here.
TTotaisPagar TServicoConsultaPagar::Totais(const TFiltroPagar& f) const {
    QVariantMap valores;
    const QString w = condicoes(f, valores);
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT CAST(COALESCE(SUM(CP.VALOR), 0) * 100 AS BIGINT) AS T, "
             "CAST(COALESCE(SUM(CP.JUROS), 0) * 100 AS BIGINT) AS J, "
             "CAST(COALESCE(SUM(CP.DESCONTO), 0) * 100 AS BIGINT) AS D, "
             "CAST(COALESCE(SUM(CP.VLPAGO), 0) * 100 AS BIGINT) AS P, "
             "CAST(COALESCE(SUM(CP.VL_RESTANTE), 0) * 100 AS BIGINT) AS S "
             "FROM CPAGAR CP LEFT JOIN PESSOA ON PESSOA.CODIGO = CP.FKFORNECE" +
             juncaoBusca(sessao_.Banco(), f, valores) + "WHERE CP.CODIGO > 0" + w);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
    q.Open();
    TTotaisPagar t;
    t.Total = CentavosPagar(q.FieldByName("T").Value());
    t.Juros = CentavosPagar(q.FieldByName("J").Value());
    t.Desconto = CentavosPagar(q.FieldByName("D").Value());
    t.Pago = CentavosPagar(q.FieldByName("P").Value());
    t.Saldo = CentavosPagar(q.FieldByName("S").Value());
    return t;
}

QVector<TItemLista> TServicoConsultaPagar::Fornecedores() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        QStringLiteral("SELECT 0 AS CODIGO, ' <todos os fornecedores>' AS NOME FROM RDB$DATABASE UNION ALL "
                       "SELECT CODIGO, COALESCE(RAZAO, '') || ' | ' || COALESCE(CNPJ, '') FROM PESSOA "
                       "WHERE CODIGO >= 0 AND FORN = 'S' ORDER BY 2"));
    q.Open();
    QVector<TItemLista> v;
    for (q.First(); !q.Eof(); q.Next())
        v.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), QString()});
    return v;
}

// The read and the update share one transaction. Only 'S' counts as marked; any other flag on a
// title with a balance becomes 'S'.
bool TServicoConsultaPagar::AlternaMarca(int codigo, int usuario) {
    data::TTransactionGuard tr(sessao_.Banco());
    const QVariant flag = data::ExecScalar(
        sessao_.Banco(), QStringLiteral("SELECT FLAG FROM CPAGAR WHERE CODIGO = :C AND VL_RESTANTE > 0"),
        {{"C", codigo}});
    if (!flag.isValid()) return false;
    if (flag.toString() == QLatin1String("S"))
        data::ExecStatement(
            sessao_.Banco(),
            QStringLiteral("UPDATE CPAGAR SET FLAG = 'N', FK_USUARIO = NULL WHERE CODIGO = :C"),
            {{"C", codigo}});
    else
        data::ExecStatement(sessao_.Banco(),
                            QStringLiteral("UPDATE CPAGAR SET FLAG = 'S', FK_USUARIO = :U WHERE CODIGO = :C"),
                            {{"U", usuario}, {"C", codigo}});
    tr.Commit();
    return true;
}

void TServicoConsultaPagar::MarcaTodos(const TFiltroPagar& f, bool marcar, int usuario) {
    QVariantMap valores;
    const QString w = condicoes(f, valores);
    // Unmarking binds a null user, so one statement text serves to set and to clear the owner.
    valores["USUARIO"] = marcar ? QVariant(usuario) : QVariant();
    data::TTransactionGuard tr(sessao_.Banco());
    // the supplier's name is searched through a sub-select: an update joins nothing
    QString onde = w;
    // This relies on the exact text that condicoes writes for column 5. If that wording changes,
    // the replacement finds nothing and the update names a table it does not have. Searches on
    // other columns pass through unaltered.
    onde.replace(
        QStringLiteral("PESSOA.RAZAO LIKE :LOC"),
        QStringLiteral("(SELECT PESSOA.RAZAO FROM PESSOA WHERE PESSOA.CODIGO = CP.FKFORNECE) LIKE :LOC"));
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE CPAGAR CP SET CP.FLAG = ") +
                            (marcar ? QStringLiteral("'S'") : QStringLiteral("'N'")) +
                            ", CP.FK_USUARIO = :USUARIO WHERE CP.CODIGO > 0" + onde,
                        valores);
    tr.Commit();
}

void TServicoConsultaPagar::LimpaMarcas(int fornecedor) {
    data::WithTransaction(sessao_.Banco(), [&] {
        data::ExecStatement(sessao_.Banco(),
                            QStringLiteral("UPDATE CPAGAR SET FLAG = 'N' WHERE FKFORNECE = :F"),
                            {{"F", fornecedor}});
    });
}

int TServicoConsultaPagar::Marcados(int fornecedor) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COUNT(*) FROM CPAGAR WHERE FLAG = 'S' AND FKFORNECE = :F"),
                            {{"F", fornecedor}})
        .toInt();
}

// The purchase test comes first, so a title that is both from a purchase and partly paid reports
// the purchase. A null FK_COMPRA counts as 0 and passes.
std::optional<QString> TServicoConsultaPagar::RecusaExcluir(int codigo) const {
    // any purchase code marks a purchase's title, 1 included
    if (data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COALESCE(FK_COMPRA, 0) FROM CPAGAR WHERE CODIGO = :C"),
                         {{"C", codigo}})
            .toInt() >= 1)
        return QString::fromUtf8(
            "Lançamento do Contas a Pagar foi feito pela compra!\nNão pode ser excluido por aqui!");
    if (data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM CPPAGAMENTO WHERE FKPAGAR = :C"),
                         {{"C", codigo}})
            .toInt() > 0)
        return QString::fromUtf8("Existe parcela paga!\nNão é possivel excluir título!");
    return std::nullopt;
}

// Makes no check of its own; RecusaExcluir is the test to run before it.
void TServicoConsultaPagar::Exclui(int codigo) {
    data::WithTransaction(sessao_.Banco(), [&] {
        data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM CPAGAR WHERE CODIGO = :C"),
                            {{"C", codigo}});
    });
}

} // namespace qelt::finance
