/*
 * Builds the receivables list, its totals and its bulk marking from one filter, with condicoes
 * supplying the shared conditions and bound values. SqlLista hands text and values back to its
 * caller, while Totais and MarcaTodos run theirs and ask condicoes for the form suited to reading
 * every matching row. Marking a single title reports the change in balance. The remaining methods
 * supply the customer list, the sale-items query and date parsing for the same area.
 */
#include "finance/ConsultaReceber.h"

#include "finance/Transferencia.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "platform/os/RelogioLoja.h"

namespace qelt::finance {

namespace {
// column 3 shows the title's kind (Modalidade), named from its code
const char* const kCamposReceber[] = {"FLAG",      "CODIGO",           "DATA",       "MODALIDADE", "OBS",
                                      "RAZAO",     "DTVENCIMENTO",     "VALOR",      "DESCONTO",   "JUROS",
                                      "VRECEBIDO", "DATA_RECEBIMENTO", "VL_RESTANTE"};
// the sort clause by grid column; the date columns fall back on the number
const char* const kOrdemReceber[] = {
    nullptr,        "CR.CODIGO",           "CR.DATA",       "CR.TIPO",     "CR.DOC",
    "PESSOA.RAZAO", "CR.DTVENCIMENTO",     "CR.VALOR",      "CR.DESCONTO", "CR.JUROS",
    "CR.VRECEBIDO", "CR.DATA_RECEBIMENTO", "CR.VL_RESTANTE"};

qint64 CentavosReceber(const QVariant& v) {
    return v.isNull() ? 0 : v.toLongLong();
}
} // namespace

// An unknown column gives an empty name; the index follows the same column order as kOrdemReceber.
QString TServicoConsultaReceber::Campo(int coluna) {
    return coluna >= 0 && coluna < kColunas ? QLatin1String(kCamposReceber[coluna]) : QString();
}

// One person appears once even with several of the three roles set, since they are tested in a
// single WHERE. The leading space in the first entry sorts it before the names.
QVector<TItemLista> TServicoConsultaReceber::Clientes() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral(
        "SELECT 0 AS CODIGO, ' <todos os clientes>' AS NOME FROM RDB$DATABASE UNION ALL "
        "SELECT CODIGO, COALESCE(RAZAO, '') || ' | ' || COALESCE(CNPJ, '') FROM PESSOA WHERE CODIGO >= 0 "
        "AND (CLI = 'S' OR PARC = 'S' OR ADM = 'S') ORDER BY 2"));
    q.Open();
    QVector<TItemLista> v;
    for (q.First(); !q.Eof(); q.Next())
        v.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), QString()});
    return v;
}

// COALESCE keeps items whose SITUACAO is null, which a bare <> 'C' would drop. The caller has to
// bind :VENDA.
QString TServicoConsultaReceber::SqlItensVenda() {
    return QStringLiteral(
        "SELECT VD.ITEM, VD.ID_PRODUTO, P.DESCRICAO, VD.COD_BARRA, VD.UNIDADE, VD.QTD, VD.PRECO, "
        "VD.VALOR_ITEM, "
        "VD.VDESCONTO, VD.TOTAL, VD.FKVENDA FROM VENDAS_DETALHE VD INNER JOIN PRODUTO P ON VD.ID_PRODUTO = "
        "P.CODIGO WHERE (COALESCE(VD.SITUACAO, '') <> 'C') AND (VD.FKVENDA = :VENDA) ORDER BY VD.ITEM");
}

// Spaces around the date are ignored, but it must exist in the calendar: "31/02/2024" throws. The
// error text is built from what was typed, before trimming.
QDate TServicoConsultaReceber::Data(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception(ErroData(texto));
    return d;
}

// Returns " AND ..." pieces to place after an existing condition. They may use only columns of
// CRECEBER under the alias CR, because Totais and MarcaTodos join no other table; a condition on
// PESSOA would work in the list and fail in those two.
QString TServicoConsultaReceber::condicoes(const TFiltroReceber& f, QVariantMap& valores, bool todas) {
    QString w;
    if (f.Cliente != 0) {
        w += QStringLiteral(" AND CR.FKCLIENTE = :CLIENTE");
        valores["CLIENTE"] = f.Cliente;
    }
    w += QStringLiteral(" AND CR.FKEMPRESA = :EMPRESA");
    valores["EMPRESA"] = f.Empresa;
    if (f.Periodo) {
        // The enumerator's number is the index, so this table and the enumeration behind f.Campo
        // must keep the same order.
        static const char* const kDatas[] = {"CR.DTVENCIMENTO", "CR.DATA", "CR.DATA_RECEBIMENTO"};
        const QString c = QLatin1String(kDatas[static_cast<int>(f.Campo)]);
        w += " AND " + c + " >= :DATA1 AND " + c + " <= :DATA2";
        valores["DATA1"] = f.Inicio;
        valores["DATA2"] = f.Fim;
    }
    // A statement over every row of the filter (the sums, the marking) finds the titles not yet
    // settled by the company and situation index, as the two ranges either side of 'T' (the same
    // rows as "<> 'T'"): the shop's years of settled titles are not read. The list keeps "<>",
    // as it walks the number's order and stops at its packet.
    const QLatin1String aberta(todas ? " (CR.SITUACAO < 'T' OR CR.SITUACAO > 'T')" : " CR.SITUACAO <> 'T'");
    switch (f.Situacao) {
    case TSituacaoReceber::AReceber:
        w += QStringLiteral(" AND") + aberta;
        break;
    case TSituacaoReceber::Atrasadas:
        w += QStringLiteral(" AND CR.DTVENCIMENTO < :HOJE AND") + aberta;
        // A day set in the filter wins over the shop clock. Titles due on that very day are not
        // yet overdue, as the comparison is strict.
        valores["HOJE"] = f.Hoje.isValid() ? f.Hoje : os::RelogioDoProcesso().Hoje();
        break;
    case TSituacaoReceber::Recebidas:
        w += QStringLiteral(" AND CR.SITUACAO = 'T'");
        break;
    case TSituacaoReceber::Todos:
        break;
    }
    // Also indexed by enumerator number; the null in slot 0 means no condition on the kind. The
    // letter can be written straight into the SQL because it comes from this fixed table and not
    // from input.
    static const char* const kTipos[] = {nullptr, "T", "C", "R", "B"};
    if (const char* t = kTipos[static_cast<int>(f.Tipo)])
        w += QStringLiteral(" AND CR.TIPO = '") + QLatin1String(t) + "'";
    return w;
}

// MODALIDADE is computed here under the name kCamposReceber gives column 3, and a kind outside the
// four known letters shows its own code. Sorting on that column goes by CR.TIPO, so the order
// follows the letters: B, C, R, T, which puts CARTEIRA last.
QString TServicoConsultaReceber::SqlLista(const TFiltroReceber& f, QVariantMap& valores) {
    QString sql = QStringLiteral(
        "SELECT CR.*, CAST(CASE CR.TIPO WHEN 'T' THEN 'CARTEIRA' WHEN 'C' THEN 'CHEQUE' WHEN 'R' THEN "
        "'CARTÃO' WHEN 'B' THEN 'BOLETO' ELSE CR.TIPO END AS VARCHAR(10)) AS MODALIDADE, PESSOA.RAZAO, "
        "PESSOA.CNPJ, PESSOA.ENDERECO, PESSOA.NUMERO, PESSOA.BAIRRO, "
        "PESSOA.MUNICIPIO, VED.NOME AS VENDEDOR FROM CRECEBER CR LEFT JOIN PESSOA ON "
        "PESSOA.CODIGO = CR.FKCLIENTE LEFT JOIN VENDEDORES VED ON VED.CODIGO = CR.ID_VENDEDOR "
        "WHERE CR.CODIGO > 0");
    sql += condicoes(f, valores);
    // Column 0 has a null sort entry, so it is left out along with unknown columns, and the list
    // then has no ORDER BY.
    if (f.Coluna > 0 && f.Coluna < kColunas) {
        const QString direcao = f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
        sql += QStringLiteral(" ORDER BY ") + QLatin1String(kOrdemReceber[f.Coluna]) + direcao;
        // Gives titles of the same date a fixed order by code, ascending in both directions of the
        // date.
        if (f.Coluna == 2 || f.Coluna == 6) sql += QStringLiteral(", CR.CODIGO");
    }
    return sql;
}

TTotaisReceber TServicoConsultaReceber::Totais(const TFiltroReceber& f) const {
    QVariantMap valores;
    const QString w = condicoes(f, valores, true);
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT CAST(COALESCE(SUM(CR.VALOR), 0) * 100 AS BIGINT) AS T, "
             "CAST(COALESCE(SUM(CR.JUROS), 0) * 100 AS BIGINT) AS J, "
             "CAST(COALESCE(SUM(CR.DESCONTO), 0) * 100 AS BIGINT) AS D, "
             "CAST(COALESCE(SUM(CR.VRECEBIDO), 0) * 100 AS BIGINT) AS R, "
             "CAST(COALESCE(SUM(CR.VL_RESTANTE), 0) * 100 AS BIGINT) AS S, "
             "CAST(COALESCE(SUM(IIF(CR.FLAG = 'S', CR.VL_RESTANTE, 0)), 0) * 100 AS BIGINT) AS M "
             "FROM CRECEBER CR WHERE CR.CODIGO > 0" +
             w);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
    q.Open();
    TTotaisReceber t;
    t.Total = CentavosReceber(q.FieldByName("T").Value());
    t.Juros = CentavosReceber(q.FieldByName("J").Value());
    t.Desconto = CentavosReceber(q.FieldByName("D").Value());
    t.Recebido = CentavosReceber(q.FieldByName("R").Value());
    t.Saldo = CentavosReceber(q.FieldByName("S").Value());
    t.Marcado = CentavosReceber(q.FieldByName("M").Value());
    return t;
}

// Returns the signed change, in centavos, that the flip makes to the marked balance: a 50.00 title
// gives 5000 when marked and -5000 when unmarked. 0 means nothing was written, because the title
// does not exist or has no positive balance.
qint64 TServicoConsultaReceber::AlternaMarca(int codigo, int usuario) {
    data::TTransactionGuard tr(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT FLAG, FK_USUARIO, CAST(COALESCE(VL_RESTANTE, 0) * 100 AS BIGINT) AS "
                            "SALDO FROM CRECEBER WHERE CODIGO = :C"));
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
    if (q.IsEmpty()) return 0;
    const qint64 saldo = q.FieldByName("SALDO").Value().toLongLong();
    if (saldo <= 0) return 0;
    const bool marcado = q.FieldByName("FLAG").AsString() == QLatin1String("S");
    const int dono = q.FieldByName("FK_USUARIO").AsInteger();
    // The flag, owner and balance are copied out beforehand, since they are needed after the query
    // closes and the update runs.
    q.Close();
    if (!marcado) {
        data::ExecStatement(sessao_.Banco(),
                            "UPDATE CRECEBER SET FLAG = 'S', FK_USUARIO = :U WHERE CODIGO = :C",
                            {{"U", usuario}, {"C", codigo}});
    } else {
        // another user's mark keeps its owner
        data::ExecStatement(
            sessao_.Banco(),
            dono == usuario
                ? QStringLiteral("UPDATE CRECEBER SET FLAG = 'N', FK_USUARIO = NULL WHERE CODIGO = :C")
                : QStringLiteral("UPDATE CRECEBER SET FLAG = 'N' WHERE CODIGO = :C"),
            {{"C", codigo}});
    }
    tr.Commit();
    return marcado ? -saldo : saldo;
}

// Changes the flag alone and leaves FK_USUARIO as it was, unlike AlternaMarca. The update names
// the table CR because the shared conditions use that alias.
void TServicoConsultaReceber::MarcaTodos(const TFiltroReceber& f, bool marcar) {
    QVariantMap valores;
    const QString w = condicoes(f, valores, true);
    data::TTransactionGuard tr(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE CRECEBER CR SET CR.FLAG = ") +
                            (marcar ? QStringLiteral("'S'") : QStringLiteral("'N'")) +
                            " WHERE CR.CODIGO > 0" + w,
                        valores);
    tr.Commit();
}

} // namespace qelt::finance
