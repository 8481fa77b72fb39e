#include "reports/ServicoFinanceiro.h"

#include "finance/LivroCaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "pos/caixa/ServicoResumoCaixa.h"

#include <QMap>

namespace qelt::reports {

namespace {

// Turns a company key into the two ends of a BETWEEN, so the SQL needs no optional condition: 3
// gives 3 to 3, and 0 gives 1 to 100.
QPair<int, int> FaixaEmpresa(int empresa) {
    return empresa ? qMakePair(empresa, empresa) : qMakePair(1, 100);
}

// The test on CT.TIPO also drops lines without an account, since a null type compares as unknown.
// The balance query below has the same test, and the two must change together or the opening
// balance and the lines would cover different accounts.
const char* const kSqlCaixa = " SELECT LC.*, TP.DESCRICAO VIRTUAL_PLANO, CT.DESCRICAO VIRTUAL_CONTA, "
                              "CT1.DESCRICAO VIRTUAL_CONTA2  FROM CAIXA "
                              "LC  LEFT JOIN PLANO TP on TP.CODIGO=LC.FKPLANO  LEFT JOIN contas CT on "
                              "CT.CODIGO=LC.FKCONTA  LEFT JOIN contas CT1 "
                              "on CT1.CODIGO=LC.FK_CONTA1  WHERE  (LC.EMISSAO between :data1 and :data2)   "
                              "AND (CT.TIPO<>'S')  /*where*/ ";

// The balance leaves out till accounts as the listing does.
const char* const kSqlSaldoCaixa = " SELECT coalesce(SUM(LC.ENTRADA-LC.SAIDA),0) SALDO, "
                                   "coalesce(SUM(LC.ENTRADA-LC.SAIDA),0) SALDO_ANTERIOR FROM CAIXA LC LEFT "
                                   "JOIN CONTAS CT ON CT.CODIGO = LC.FKCONTA "
                                   "WHERE LC.EMISSAO<:DATA AND (CT.TIPO<>'S') /*where*/";

// An overdrawn account stands in the outflow column as a positive amount.
const char* const kSqlBalanco =
    "SELECT * FROM ("
    "SELECT CAST('CAIXA E BANCOS' AS VARCHAR(60)) AS CONTA, CAST(:HOJE AS DATE) AS DATA, CAST(CT.DESCRICAO "
    "AS "
    "VARCHAR(200)) "
    "AS NOME, SUM(COALESCE(LC.ENTRADA, 0) - COALESCE(LC.SAIDA, 0)) AS ENTRADA, CAST(0 AS NUMERIC(18,2)) AS "
    "SAIDA "
    "FROM CAIXA LC JOIN CONTAS CT ON CT.CODIGO = LC.FKCONTA WHERE CT.TIPO <> 'S' AND LC.EMISSAO <= :DATA2 "
    "AND "
    "LC.EMPRESA BETWEEN :ID1 AND :ID2 GROUP BY CT.DESCRICAO HAVING SUM(COALESCE(LC.ENTRADA, 0) - "
    "COALESCE(LC.SAIDA, 0)) > 0 "
    "UNION ALL SELECT 'CAIXA E BANCOS', CAST(:HOJE AS DATE), CT.DESCRICAO, 0, SUM(COALESCE(LC.SAIDA, 0) - "
    "COALESCE(LC.ENTRADA, 0)) FROM CAIXA LC JOIN CONTAS CT ON CT.CODIGO = LC.FKCONTA WHERE CT.TIPO <> 'S' "
    "AND "
    "LC.EMISSAO <= :DATA2 AND LC.EMPRESA BETWEEN :ID1 AND :ID2 GROUP BY CT.DESCRICAO HAVING "
    "SUM(COALESCE(LC.ENTRADA, 0) - COALESCE(LC.SAIDA, 0)) <= 0 "
    "UNION ALL SELECT 'CONTAS À RECEBER', CR.DTVENCIMENTO, COALESCE(CR.HISTORICO, '') || '-' || "
    "COALESCE(PE.FANTASIA, ''), CR.VL_RESTANTE, 0 FROM CRECEBER CR LEFT JOIN PESSOA PE ON PE.CODIGO = "
    "CR.FKCLIENTE "
    "WHERE COALESCE(CR.SITUACAO, '') <> 'T' AND CR.DTVENCIMENTO BETWEEN :DATA1 AND :DATA2 AND CR.FKEMPRESA "
    "BETWEEN :ID1 AND :ID2 "
    "UNION ALL SELECT 'CONTAS À PAGAR', CP.DTVENCIMENTO, COALESCE(CP.HISTORICO, '') || '-' || "
    "COALESCE(PE.FANTASIA, ''), 0, CP.VL_RESTANTE FROM CPAGAR CP LEFT JOIN PESSOA PE ON PE.CODIGO = "
    "CP.FKFORNECE "
    "WHERE COALESCE(CP.SITUACAO, '') <> 'T' AND CP.DTVENCIMENTO BETWEEN :DATA1 AND :DATA2 AND CP.FKEMPRESA "
    "BETWEEN :ID1 AND :ID2) ORDER BY 1, 2";

// Cumulative up to and including :DATA, with no start date. The date and company tests of the
// accounts stand in the ON clause, so an account without entries still shows, with zeros; in the
// WHERE clause they would remove it. Accounts with the same description merge into one line.
// Payables fill only the outflow, so 500 still owed gives a SALDO of -500.
const char* const kSqlResumo =
    "SELECT CONTA, ENTRADA, SAIDA, ENTRADA - SAIDA AS SALDO FROM ("
    "SELECT CAST(CT.DESCRICAO AS VARCHAR(60)) AS CONTA, COALESCE(SUM(LC.ENTRADA), 0) AS ENTRADA, "
    "COALESCE(SUM(LC.SAIDA), 0) AS SAIDA FROM CONTAS CT LEFT JOIN CAIXA LC ON LC.FKCONTA = CT.CODIGO AND "
    "LC.EMISSAO <= :DATA AND LC.EMPRESA BETWEEN :ID1 AND :ID2 WHERE CT.TIPO IN ('X', 'B', 'C') GROUP BY "
    "CT.DESCRICAO "
    "UNION ALL SELECT 'CONTAS A RECEBER', COALESCE(SUM(VL_RESTANTE), 0), 0 FROM CRECEBER WHERE DTVENCIMENTO "
    "<= :DATA "
    "AND FKEMPRESA BETWEEN :ID1 AND :ID2 "
    "UNION ALL SELECT 'CONTAS A PAGAR', 0, COALESCE(SUM(VL_RESTANTE), 0) FROM CPAGAR WHERE DTVENCIMENTO <= "
    ":DATA "
    "AND FKEMPRESA BETWEEN :ID1 AND :ID2)";

// Returns the same four columns as the receivables text below, so one report layout can read
// either. Here the credit date is the entry's own date.
const char* const kSqlCartaoCaixa = "select cx.codigo, cx.emissao as data_credito,  cx.historico, "
                                    "cast(cx.entrada as float) as entrada from caixa cx  "
                                    "left join vendas_master vm on vm.codigo = cx.fkvenda where cx.emissao  "
                                    "between :data1 and :data2 and cx.ecartao "
                                    "in ('S', 'C', 'D') AND  cx.ENTRADA > 0 /*where*/ order by cx.emissao ";
// Period and order go by CR.DATA while the date shown is the due date: a title dated 30 January
// and due on 1 March belongs to January's list.
const char* const kSqlCartaoReceber = " select cr.codigo, cr.dtvencimento as data_credito,  cr.historico, "
                                      "cast(cr.valor as float) AS ENTRADA from "
                                      "creceber cr  where cr.data between :data1 and :data2 and cr.tipo in "
                                      "('R') AND CR.valor > 0 /*where*/ order by "
                                      "cR.data";

// Grouping includes the plan's code, so two plans with one description stay separate lines. The
// inner join leaves out entries without a plan, here and in the detailed text.
const char* const kSqlPlanoR = "SELECT TP.CODIGO, TP.DESCRICAO AS PLANO, TP.CONTA_COMPLETA, SUM(CX.ENTRADA) "
                               "AS ENTRADA, SUM(CX.SAIDA) AS SAIDA "
                               "FROM CAIXA CX JOIN PLANO TP ON TP.CODIGO = CX.FKPLANO WHERE CX.EMISSAO "
                               "BETWEEN :DATA1 AND :DATA2 /*where*/ "
                               "GROUP BY TP.CODIGO, TP.DESCRICAO, TP.CONTA_COMPLETA ORDER BY TP.DESCRICAO";
// One line per cash book entry. Sorting by the plan's description first keeps a plan's entries
// together for a report that breaks on it.
const char* const kSqlPlanoD = "SELECT CX.CODIGO, CX.DOC, CX.EMISSAO, TP.DESCRICAO AS PLANO, "
                               "TP.CONTA_COMPLETA, CX.HISTORICO, CX.ENTRADA, "
                               "CX.SAIDA FROM CAIXA CX JOIN PLANO TP ON TP.CODIGO = CX.FKPLANO WHERE "
                               "CX.EMISSAO BETWEEN :DATA1 AND :DATA2 "
                               "/*where*/ ORDER BY TP.DESCRICAO, CX.EMISSAO, CX.CODIGO";

} // namespace

// Builds one SELECT for both tables: the alias, the table, the date column and the person column
// follow from `t`, and the rest of the text is shared. Only receivables get the overdue days and
// interest columns, so a reader of payables must not expect them.
void TServicoFinanceiro::AbreTitulos(TTitulos t, const TFiltroRelatorio& f, data::TQuery& q) const {
    const bool receber = t == TTitulos::Receber;
    const QString a = receber ? "CR" : "CP";
    const QString tabela = receber ? "CRECEBER" : "CPAGAR";
    QString coluna = "DATA";
    if (f.Tipo == "Vencimento")
        coluna = "DTVENCIMENTO";
    else if (f.Tipo == "Recebimento" || f.Tipo == "Pagamento")
        coluna = receber ? "DATA_RECEBIMENTO" : "DATA_PAGAMENTO";
    QString ordem = " ORDER BY " + a + "." + coluna + ", " + a + ".CODIGO";
    TCondicoes c;
    c.Chave(kWhere, f.Chave("EMPRESA"), " AND " + a + ".FKEMPRESA = :EMPRESA", "EMPRESA");
    c.Chave(kWhere, f.Chave("PESSOA"), " AND " + a + (receber ? ".FKCLIENTE" : ".FKFORNECE") + " = :PESSOA",
            "PESSOA");
    // The prefix covers the open titles of both sides. A title due today counts as open and not as
    // overdue, because this test takes >= :HOJE and the overdue one takes < :HOJE. COALESCE lets a
    // title with a null SITUACAO count as unpaid. A situation not named here adds no condition.
    if (f.Ordem.startsWith(QString::fromUtf8("À ")))
        c.Texto(kWhere, " AND " + a + ".DTVENCIMENTO >= :HOJE AND COALESCE(" + a + ".SITUACAO, '') <> 'T'");
    else if (f.Ordem == "Recebidas" || f.Ordem == "Pagas")
        c.Texto(kWhere, " AND " + a + ".SITUACAO = 'T'");
    else if (f.Ordem == "Atrasadas")
        c.Texto(kWhere, " AND " + a + ".DTVENCIMENTO < :HOJE AND COALESCE(" + a + ".SITUACAO, '') <> 'T'");
    // The sort goes into the same mark as the conditions, so it must be added last; a condition
    // added after it would land behind the ORDER BY.
    c.Texto(kWhere, ordem);
    QDate de = f.Inicio, ate = f.Fim;
    // The whole range is read from DATA, the column this type also filters on, so the oldest and
    // the newest title both fall inside the inclusive BETWEEN.
    if (f.Tipo == "<Todos>") {
        const QVariantMap r =
            data::ExecRow(sessao_.Banco(), "SELECT MIN(DATA) MENOR, MAX(DATA) MAIOR FROM " + tabela);
        de = r.value("MENOR").toDate();
        ate = r.value("MAIOR").toDate();
    }
    c.Valor("DOC", QStringLiteral("%"));
    c.Valor("HOJE", sessao_.Hoje()); // the shop's day, not the database server's
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    const QString pessoa = receber ? "FKCLIENTE" : "FKFORNECE";
    // days overdue: none within the company's grace days, then every day from the due date
    const QString atraso =
        "(CASE WHEN CAST(:HOJE AS DATE) - CR.DTVENCIMENTO > COALESCE(EM.CARENCIA_JUROS, 0) THEN "
        "CAST(:HOJE AS DATE) - CR.DTVENCIMENTO ELSE 0 END)";
    // Simple interest on what is still owed, with JUROS_DIA as a percentage per day. With 5 days
    // of grace, 5 days late gives 0 and 6 days late counts all 6; at 0.1 a day on 200.00 that is
    // 0.1 * 6 * 200 / 100 = 1.20. The days column doesn't look at SITUACAO, so a paid title can
    // still show days.
    const QString dias = receber
                             ? ", " + atraso + " AS DIAS_ATRASO, CAST(COALESCE(EM.JUROS_DIA, 0) * " + atraso +
                                   " * COALESCE(CR.VL_RESTANTE, 0) / 100 AS NUMERIC(18,2)) AS JUROS_ATRASO"
                             : QString();
    // Only the overdue columns read EM, so the join is left out for payables.
    const QString empresa = receber ? " LEFT JOIN EMPRESA EM ON EM.CODIGO = CR.FKEMPRESA" : QString();
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, "SELECT " + a + ".*, PE.RAZAO" + dias + " FROM " + tabela + " " + a +
                  " LEFT JOIN PESSOA PE ON PE.CODIGO = " + a + "." + pessoa + empresa + " WHERE " + a +
                  ".DOC LIKE :DOC AND " + a + "." + coluna +
                  " BETWEEN :DATA1 AND :DATA2 /*where*/ /*ordem*/");
}

// Runs in a fixed order: the lines are read and copied to `linhas` with the open tills, then the
// earlier balance is opened in `saldo`, then both are summed. The cash of open tills therefore
// counts in the returned balance.
double TServicoFinanceiro::AbreCaixa(const TFiltroRelatorio& f, data::TMemDataSet& linhas,
                                     data::TQuery& saldo) const {
    TCondicoes filtros;
    filtros.Chave(kWhere, f.Chave("CONTA"), " AND (LC.FKCONTA = :CONTA)", "CONTA");
    filtros.Chave(kWhere, f.Chave("PLANO"), " AND (LC.FKPLANO = :PLANO)", "PLANO");
    filtros.Chave(kWhere, f.Chave("EMPRESA"), " AND (LC.EMPRESA = :EMPRESA)", "EMPRESA");
    const auto [de, ate] = f.Periodo({1000, 1, 1}, {9999, 12, 1});
    // Copied before the sort and the period are added: the balance query shares the account, plan
    // and company filters, but it is a bare aggregate with a single :DATA and can't take an ORDER
    // BY on the lines' columns.
    TCondicoes lista = filtros;
    lista.Texto(kWhere, " ORDER BY LC.EMISSAO, LC.CODIGO");
    lista.Valor("DATA1", de);
    lista.Valor("DATA2", ate);
    data::TQuery q(&sessao_.Banco());
    lista.Abre(q, QString::fromLatin1(kSqlCaixa));
    // a till still open has booked none of its sales yet: its line says so, with what it holds
    const bool semFiltro = f.Chave("PLANO") <= 0 && f.Chave("EMPRESA") <= 0;
    // With a plan or company filter, -1 goes in place of the account key, since an open till has
    // no closing entry yet that could match such a filter.
    pos::TServicoResumoCaixa::LivroComCaixasAbertos(sessao_, q, linhas, de, ate,
                                                    semFiltro ? f.Chave("CONTA") : -1);
    // The balance query takes dates strictly before this one, so the first day's entries count
    // once, among the lines. With 500 before the period, 300 in and 120 out, the result is 680.
    filtros.Valor("DATA", de);
    saldo.SetConnection(&sessao_.Banco());
    filtros.Abre(saldo, QString::fromLatin1(kSqlSaldoCaixa));
    // `saldo` is already open at this point, so the caller can still read the earlier balance from
    // it when the result is 0.
    if (linhas.IsEmpty()) return 0;
    double entradas = 0, saidas = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        entradas += linhas.FieldByName("ENTRADA").AsFloat();
        saidas += linhas.FieldByName("SAIDA").AsFloat();
    }
    // The loop left the set at its end; the caller gets it back on the first line.
    linhas.First();
    return saldo.FieldByName("SALDO").AsFloat() + entradas - saidas;
}

// Finds the shifts by their opening entry and adds up each one's own summary. The period only
// selects the opening date and isn't handed to the shift, so a shift opened on the last day isn't
// cut off at midnight.
QList<TResumoForma> TServicoFinanceiro::ResumoCaixas(const TFiltroRelatorio& f) const {
    const auto [de, ate] = f.Periodo({1000, 1, 1}, {9999, 12, 1});
    // DISTINCT keeps a shift from being added twice if several opening entries share its LOTE and
    // user.
    QString sql =
        QStringLiteral("SELECT DISTINCT LOTE, ID_USUARIO FROM CONTAS_MOVIMENTO WHERE FKVENDA = 0 AND "
                       "HISTORICO = 'ABERTURA DE CAIXA' AND DATA BETWEEN :DATA1 AND :DATA2");
    QVariantMap p{{"DATA1", de}, {"DATA2", ate}};
    if (f.Chave("CONTA") > 0) {
        sql += QStringLiteral(" AND ID_CONTA_CAIXA = :CONTA");
        p["CONTA"] = f.Chave("CONTA");
    }
    QSqlQuery turnos = data::ExecQuery(sessao_.Banco(), sql, p);
    QMap<QString, TResumoForma> porTipo; // ordered by kind, as the cash book's summary
    while (data::ProximaLinha(turnos)) {
        const pos::TServicoResumoCaixa turno(sessao_, turnos.value(0).toInt(), turnos.value(1).toInt());
        for (const pos::TLinhaResumo& l : turno.Linhas()) {
            // The map creates a kind at zero on first sight, so 100 in one till and 50 in the next
            // give 150 for that kind.
            TResumoForma& r = porTipo[l.Tipo];
            r.Entrada += l.Entrada;
            r.Saida += l.Saida;
        }
    }
    QList<TResumoForma> r;
    for (auto i = porTipo.begin(); i != porTipo.end(); ++i) {
        const QString nome = finance::TServicoLivroCaixa::NomeTipoPagamento(i.key());
        // Rounded once, after the sum, so that differences from rounding single tills can't pile
        // up. A kind without a known name shows its key.
        r << TResumoForma{nome.isEmpty() ? i.key() : nome, br::ArredondaReais(i->Entrada),
                          br::ArredondaReais(i->Saida)};
    }
    return r;
}

// Cash accounts are summed from their first entry to the end of the period, ignoring its start,
// while titles count only when due within it. An account that nets to zero falls in the outflow
// half, so it is listed once.
void TServicoFinanceiro::AbreBalanco(const TFiltroRelatorio& f, data::TQuery& q) const {
    const auto [id1, id2] = FaixaEmpresa(f.Chave("EMPRESA"));
    TCondicoes c;
    c.Valor("ID1", id1);
    c.Valor("ID2", id2);
    c.Valor("DATA1", f.Inicio);
    c.Valor("DATA2", f.Fim);
    c.Valor("HOJE", sessao_.Hoje()); // the shop's day, not the database server's
    q.SetConnection(&sessao_.Banco());
    // The text holds accented section names; read as Latin-1, each accent would turn into two
    // wrong characters.
    c.Abre(q, QString::fromUtf8(kSqlBalanco));
}

// Takes a single closing date instead of a period; company 0 again means 1 to 100.
void TServicoFinanceiro::AbreResumo(const QDate& data, int empresa, data::TQuery& q) const {
    const auto [id1, id2] = FaixaEmpresa(empresa);
    TCondicoes c;
    c.Valor("ID1", id1);
    c.Valor("ID2", id2);
    c.Valor("DATA", data);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(kSqlResumo));
}

// Any type other than "CAIXA" reads the receivables. The filter's alias must follow the same
// choice as the text, cx or cr, or the SQL fails on an unknown name.
void TServicoFinanceiro::AbreCartao(const TFiltroRelatorio& f, data::TQuery& q) const {
    const bool caixa = f.Tipo == "CAIXA";
    TCondicoes c;
    c.Chave(kWhere, f.Chave("EMPRESA"), caixa ? " and cx.empresa = :EMPRESA" : " and cr.fkempresa = :EMPRESA",
            "EMPRESA");
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 1});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(caixa ? kSqlCartaoCaixa : kSqlCartaoReceber));
}

// Only "DETALHADO" lists single entries; any other type gives the totals per plan. Both texts call
// the cash book CX, so the same filters fit either.
void TServicoFinanceiro::AbrePlano(const TFiltroRelatorio& f, data::TQuery& q) const {
    TCondicoes c;
    c.Chave(kWhere, f.Chave("EMPRESA"), " and cx.empresa = :EMPRESA", "EMPRESA");
    c.Chave(kWhere, f.Chave("PLANO"), " and cx.FKPLANO = :PLANO", "PLANO");
    const auto [de, ate] = f.Periodo({1900, 1, 1}, {9999, 12, 1});
    c.Valor("DATA1", de);
    c.Valor("DATA2", ate);
    q.SetConnection(&sessao_.Banco());
    c.Abre(q, QString::fromLatin1(f.Tipo == "DETALHADO" ? kSqlPlanoD : kSqlPlanoR));
}

} // namespace qelt::reports
