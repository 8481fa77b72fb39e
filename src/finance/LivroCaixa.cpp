/*
 * Builds and runs the cash book's queries and decides which rows may be edited or deleted by hand.
 * The list, the totals and a searched opening balance take their conditions from condicoes and
 * their text-search join from juncaoBusca, so they agree on which rows count; each adds its own
 * date range. Without a search, the opening balance comes from the daily sums in CAIXA_SALDO,
 * which can be checked, rebuilt and folded here. The refusal checks only report: Exclui does not
 * call them, so a caller asks RecusaExcluir first. Amounts leave the totals queries as whole
 * centavos.
 */
#include "finance/LivroCaixa.h"

#include "core/BuscaPorParte.h"
#include "core/DireitosServicos.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <QLocale>

namespace qelt::finance {

namespace {
// Left joins keep rows without a plan or account. The aliases C, P and CT are the ones condicoes
// and the sort columns use, and the closing space matters because more SQL is appended directly.
const char* const kBaseCaixa =
    "SELECT C.*, P.DESCRICAO AS VIRTUAL_PLANO, CT.DESCRICAO AS VIRTUAL_CONTA, CT2.DESCRICAO AS "
    "VIRTUAL_CONTA2 "
    "FROM CAIXA C LEFT JOIN PLANO P ON P.CODIGO = C.FKPLANO LEFT JOIN CONTAS CT ON CT.CODIGO = C.FKCONTA "
    "LEFT JOIN CONTAS CT2 ON CT2.CODIGO = C.FK_CONTA1 ";

// A column absent from the dataset reads as 0, so the refusal checks treat it as no link.
int Inteiro(const data::TDataSet& l, const char* campo) {
    const data::TField* f = l.FindField(QLatin1String(campo));
    return f ? f->AsInteger() : 0;
}
QString Texto(const data::TDataSet& l, const char* campo) {
    const data::TField* f = l.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}
} // namespace

// Returns the WHERE conditions without the word WHERE and adds their values to the map. The period
// is left to the callers, since the list needs the days inside it and the opening balance the days
// before. A search by plan or account names P or CT, so the caller's FROM must join those tables.
QString TServicoLivroCaixa::condicoes(const TFiltroCaixa& f, QVariantMap& valores, bool comBusca) {
    QString w = QStringLiteral("C.EMPRESA = :EMPRESA");
    valores["EMPRESA"] = f.Empresa;
    if (f.Conta != 0) {
        w += QStringLiteral(" AND C.FKCONTA = :CONTA");
        valores["CONTA"] = f.Conta;
    }
    const QString texto = f.Texto;
    // Trimming serves only this emptiness test; the text columns below bind the search with its
    // spaces as typed.
    if (!comBusca || texto.trimmed().isEmpty()) return w;
    // "nota" becomes "nota%" and finds texts that begin with it; with PorParte it becomes
    // "%nota%".
    const QString p = f.PorParte ? QStringLiteral("%") : QString();
    switch (f.Coluna) {
    case TColunaCaixa::Codigo:
        // The number is compared as text and from its start even with PorParte: "12" finds 12, 120
        // and 1234.
        w += QStringLiteral(" AND CAST(C.CODIGO AS VARCHAR(20)) LIKE :LOC");
        valores["LOC"] = texto.trimmed() + "%";
        break;
    // Text typed while sorting by date narrows nothing; the period alone selects the days.
    case TColunaCaixa::Emissao:
        break;
    case TColunaCaixa::Documento:
        w += QStringLiteral(" AND C.DOC LIKE :LOC");
        valores["LOC"] = p + texto + "%";
        break;
    case TColunaCaixa::Historico:
        w += QStringLiteral(" AND C.HISTORICO LIKE :LOC");
        valores["LOC"] = p + texto + "%";
        break;
    case TColunaCaixa::Plano:
        w += QStringLiteral(" AND P.DESCRICAO LIKE :LOC");
        valores["LOC"] = p + texto + "%";
        break;
    case TColunaCaixa::Conta:
        w += QStringLiteral(" AND CT.DESCRICAO LIKE :LOC");
        valores["LOC"] = p + texto + "%";
        break;
    case TColunaCaixa::Entrada:
    case TColunaCaixa::Saida: {
        // A decimal comma is accepted: "12,50" is read as 12.5 and finds amounts of 12.50 or more.
        QString t = texto.trimmed();
        t.replace(',', '.');
        bool ok = false;
        const double n = QLocale::c().toDouble(t, &ok);
        // a text that is no number finds nothing
        w += f.Coluna == TColunaCaixa::Entrada ? QStringLiteral(" AND C.ENTRADA >= :LOC")
                                               : QStringLiteral(" AND C.SAIDA >= :LOC");
        // :LOC is already in the statement, so it still gets a value (0.0) although this condition
        // rejects every row.
        if (!ok) w += QStringLiteral(" AND 1 = 0");
        valores["LOC"] = ok ? n : 0.0;
        break;
    }
    }
    return w;
}

// Only narrows the rows to read: condicoes adds its LIKE whether or not this join is present.
// Other columns, prefix searches and blank texts get an empty string, which callers can append as
// it is.
QString TServicoLivroCaixa::juncaoBusca(data::TConnection& banco, const TFiltroCaixa& f,
                                        QVariantMap& valores) {
    const bool historico = f.Coluna == TColunaCaixa::Historico;
    if (!f.PorParte || f.Texto.trimmed().isEmpty() || (!historico && f.Coluna != TColunaCaixa::Documento))
        return {};
    // The number picks the indexed column: 1 for the history, 2 for the document. The search's own
    // values go into the same map as the other conditions' values, so one map binds the whole
    // statement.
    const core::TBuscaPorParte parte =
        core::PreparaBuscaPorParte(banco, QStringLiteral("CAIXA_TRIGRAMA"), {historico ? 1 : 2}, f.Texto,
                                   core::TComparaBusca::PadraoLike);
    parte.Vincula(valores);
    return parte.Juncao(QStringLiteral("C.CODIGO"));
}

QString TServicoLivroCaixa::SqlLista(data::TConnection& banco, const TFiltroCaixa& f, QVariantMap& valores) {
    // Indexed by the value of TColunaCaixa, so the entries must keep the order of that enum, and a
    // new column needs an entry here.
    static const char* const kOrdem[] = {"C.CODIGO",    "C.EMISSAO",    "C.DOC",     "C.HISTORICO",
                                         "P.DESCRICAO", "CT.DESCRICAO", "C.ENTRADA", "C.SAIDA"};
    const QString direcao = f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    QString ordem = QLatin1String(kOrdem[static_cast<int>(f.Coluna)]) + direcao;
    // Many rows share a day, so the code settles their order; it stays ascending even when the
    // dates descend.
    if (f.Coluna == TColunaCaixa::Emissao) ordem += QStringLiteral(", C.CODIGO ASC");
    valores["DATA1"] = f.Inicio;
    valores["DATA2"] = f.Fim;
    return QLatin1String(kBaseCaixa) + juncaoBusca(banco, f, valores) + "WHERE " +
           condicoes(f, valores, true) + " AND C.EMISSAO BETWEEN :DATA1 AND :DATA2 ORDER BY " + ordem;
}

// The account and the search text are ignored here, so these sums can differ from the panel's
// totals. Rows whose payment form is missing gather in one group with a NULL TIPO.
QString TServicoLivroCaixa::SqlResumo(QVariantMap& valores, const TFiltroCaixa& f) {
    valores["EMPRESA"] = f.Empresa;
    valores["DATA1"] = f.Inicio;
    valores["DATA2"] = f.Fim;
    return QStringLiteral(
        "SELECT F.TIPO, COALESCE(SUM(C.ENTRADA), 0) AS ENTRADA, COALESCE(SUM(C.SAIDA), 0) AS "
        "SAIDA FROM CAIXA C LEFT JOIN FORMA_PAGAMENTO F ON F.CODIGO = C.FPG WHERE C.EMPRESA = "
        ":EMPRESA AND C.EMISSAO BETWEEN :DATA1 AND :DATA2 GROUP BY F.TIPO ORDER BY F.TIPO");
}

// The query object belongs to the caller and may still be open from an earlier period, so it is
// closed before its connection and text change. The map SqlResumo fills is not used for binding;
// the three parameters are set below with their types.
void TServicoLivroCaixa::AbreResumo(data::TQuery& q, const TFiltroCaixa& f) const {
    QVariantMap valores;
    q.Close();
    q.SetConnection(&sessao_.Banco());
    q.SetSQL(SqlResumo(valores, f));
    q.ParamByName("EMPRESA").SetAsInteger(f.Empresa);
    q.ParamByName("DATA1").SetAsDate(f.Inicio);
    q.ParamByName("DATA2").SetAsDate(f.Fim);
    q.Open();
}

// Chooses between two sources. A blank search reads the kept daily sums; other texts sum the cash
// rows, because a day's balance cannot tell which rows match. Both stop before DATA1, while the
// period includes it, so no day is counted twice.
QString TServicoLivroCaixa::SqlSaldoAnterior(data::TConnection& banco, const TFiltroCaixa& f,
                                             QVariantMap& valores) {
    valores["DATA1"] = f.Inicio;
    if (f.Texto.trimmed().isEmpty()) {
        // the kept balance per day: its cost grows with the days before the period, not the rows
        valores["EMPRESA"] = f.Empresa;
        // SUM is needed even for a single day, which may hold several kept rows until DobraSaldos
        // folds them. Without any row COALESCE gives 0.
        QString sql =
            QStringLiteral("SELECT CAST(COALESCE(SUM(S.VALOR), 0) * 100 AS BIGINT) FROM CAIXA_SALDO S "
                           "WHERE S.EMPRESA = :EMPRESA AND S.DIA < :DATA1");
        if (f.Conta != 0) {
            sql += QStringLiteral(" AND S.FKCONTA = :CONTA");
            valores["CONTA"] = f.Conta;
        }
        return sql;
    }
    // a search narrows the rows themselves: no day's balance answers it
    const QString w = condicoes(f, valores, true);
    // These are the searches whose conditions name P or CT; the others can do without both joins.
    const bool porNome = f.Coluna == TColunaCaixa::Plano || f.Coluna == TColunaCaixa::Conta;
    QString from =
        porNome
            ? QStringLiteral("FROM CAIXA C LEFT JOIN PLANO P ON P.CODIGO = C.FKPLANO LEFT JOIN CONTAS CT ON "
                             "CT.CODIGO = C.FKCONTA ")
            : QStringLiteral("FROM CAIXA C ");
    from += juncaoBusca(banco, f, valores);
    // The inner COALESCE matters: with ENTRADA 50 and SAIDA NULL the difference would be NULL and
    // SUM would skip the row. Multiplying before the cast keeps the cents: 12.34 becomes 1234.
    return "SELECT CAST(COALESCE(SUM(COALESCE(C.ENTRADA, 0) - COALESCE(C.SAIDA, 0)), 0) * 100 AS BIGINT) " +
           from + "WHERE " + w + " AND C.EMISSAO < :DATA1";
}

void TServicoLivroCaixa::RefazSaldos() {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), QStringLiteral("EXECUTE PROCEDURE CAIXA_SALDO_REFAZ"));
    guarda.Commit();
}

// Reading the row is what runs the fold, so this SELECT changes data and needs the commit.
int TServicoLivroCaixa::DobraSaldos(data::TConnection& banco) {
    data::TTransactionGuard g(banco);
    const int n = data::ExecScalar(banco, QStringLiteral("SELECT DOBRADAS FROM CAIXA_SALDO_DOBRA")).toInt();
    g.Commit();
    return n;
}

// Counts the groups of company, account and day that differ. The full join also finds groups
// present on one side only, and a missing side counts as 0: a kept 100 with no cash rows is
// counted, a day whose rows cancel out and has no kept row is not. Missing companies and accounts
// become -1, because NULL would never match in the join. Rows without a date are left out.
int TServicoLivroCaixa::ConfereSaldos() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT COUNT(*) FROM (SELECT EMPRESA, FKCONTA, DIA, SUM(VALOR) "
                                             "AS V FROM CAIXA_SALDO GROUP BY 1, "
                                             "2, 3) K FULL JOIN (SELECT COALESCE(EMPRESA, -1) AS E, "
                                             "COALESCE(FKCONTA, -1) AS C, EMISSAO AS D, "
                                             "SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) AS V FROM CAIXA "
                                             "WHERE EMISSAO IS NOT NULL GROUP "
                                             "BY 1, 2, 3) S ON S.E = K.EMPRESA AND S.C = K.FKCONTA AND S.D = "
                                             "K.DIA WHERE COALESCE(K.V, 0) <> "
                                             "COALESCE(S.V, 0)")
        .toInt();
}

// Runs two statements, one for the balance before the period and one for the sums inside it, both
// under the same filter. The results are centavos, as TTotaisCaixa::Saldo expects.
TTotaisCaixa TServicoLivroCaixa::Totais(const TFiltroCaixa& f) const {
    TTotaisCaixa t;
    QVariantMap v;
    const QString w = condicoes(f, v, true);
    // the names of plan and account are joined only when the search reads them
    const bool porNome =
        !f.Texto.trimmed().isEmpty() && (f.Coluna == TColunaCaixa::Plano || f.Coluna == TColunaCaixa::Conta);
    QString from =
        porNome
            ? QStringLiteral("FROM CAIXA C LEFT JOIN PLANO P ON P.CODIGO = C.FKPLANO LEFT JOIN CONTAS CT ON "
                             "CT.CODIGO = C.FKCONTA ")
            : QStringLiteral("FROM CAIXA C ");
    from += juncaoBusca(sessao_.Banco(), f, v);
    // The opening balance gets a map of its own: its statement may read CAIXA_SALDO and then has
    // other placeholders than the period's.
    QVariantMap antes;
    t.SaldoAnterior =
        data::ExecScalar(sessao_.Banco(), SqlSaldoAnterior(sessao_.Banco(), f, antes), antes).toLongLong();
    // The dates join the search values only now; the BETWEEN below includes both end days.
    QVariantMap periodo = v;
    periodo["DATA1"] = f.Inicio;
    periodo["DATA2"] = f.Fim;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT CAST(COALESCE(SUM(C.ENTRADA), 0) * 100 AS BIGINT) AS TENTRADA, "
             "CAST(COALESCE(SUM(C.SAIDA), 0) "
             "* 100 AS BIGINT) AS TSAIDA " +
             from + "WHERE " + w + " AND C.EMISSAO BETWEEN :DATA1 AND :DATA2");
    // A value whose placeholder is not in the statement is passed over.
    for (auto it = periodo.cbegin(); it != periodo.cend(); ++it)
        if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
    q.Open();
    t.Entrada = q.FieldByName("TENTRADA").AsLargeInt();
    t.Saida = q.FieldByName("TSAIDA").AsLargeInt();
    return t;
}

// The comparison is exact, so a lower-case or padded code finds no name.
QString TServicoLivroCaixa::NomeTipoPagamento(const QString& tipo) {
    static const std::pair<const char*, const char*> kNomes[] = {
        {"D", "DINHEIRO"},          {"Q", "CHEQUE"},
        {"F", "CRÉDITO LOJA"},      {"X", "DEPÓSITO"},
        {"C", "CARTÃO DE CRÉDITO"}, {"E", "CARTÃO DE DÉBITO"},
        {"B", "BOLETO BANCÁRIO"},   {"R", "VALE REFEIÇÃO"},
        {"O", "VALE COMBUSTIVEL"},  {"P", "VALE PRESENTE"},
        {"V", "CONVÊNIO"},          {"T", "OUTROS"}};
    for (const auto& [k, nome] : kNomes)
        if (tipo == QLatin1String(k)) return QString::fromUtf8(nome);
    return {};
}

void TServicoLivroCaixa::AbreLancamento(data::TQuery& q, int codigo) const {
    q.Close();
    q.SetConnection(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT * FROM CAIXA WHERE CODIGO = :CODIGO"));
    q.ParamByName("CODIGO").SetAsInteger(codigo);
    q.Open();
}

// The checks run in order and the first match gives the message: a blocked row that is also a
// transfer is reported as automatic. A null, closed or empty dataset is refused too, so callers
// need no test of their own. These refusals all leave Erro false.
std::optional<TRecusaCaixa> TServicoLivroCaixa::RecusaAlterar(const data::TDataSet* l) const {
    if (!l || !l->Active() || l->IsEmpty())
        return TRecusaCaixa{QStringLiteral("Não exite lançamento para ser alterado!")};
    const QString fim = QStringLiteral("\rNão pode ser alterado por esta tela!\r");
    if (Texto(*l, "BLOQUEADO") == QLatin1String("S"))
        return TRecusaCaixa{QString::fromUtf8("Não é possivel alterar lançamento automático!")};
    if (Inteiro(*l, "TRANSFERENCIA") >= 1)
        return TRecusaCaixa{QString::fromUtf8("Não é possivel alterar Transferência!")};
    if (const int n = Inteiro(*l, "FKCOMPRA"); n >= 1)
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pela COMPRA Nº") + QString::number(n) + fim +
                            QString::fromUtf8("É necessário alterar a Compra!")};
    if (const int n = Inteiro(*l, "FKVENDA"); n >= 1)
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pela VENDA Nº") + QString::number(n) + fim +
                            QString::fromUtf8("É necessário alterar a Venda!")};
    if (const int n = Inteiro(*l, "FKRECEBER"); n >= 1)
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pelo CONTAS RECEBER Nº") +
                            QString::number(n) + fim +
                            QString::fromUtf8("É necessário alterar o Recebimento!")};
    // FKPAGAR on a cash row holds the code of a payment, not of the title, so the title's number
    // is looked up for the message. If the payment is gone the message shows 0.
    if (const int n = Inteiro(*l, "FKPAGAR"); n >= 1) {
        const int titulo =
            data::ExecScalar(sessao_.Banco(),
                             QStringLiteral("SELECT FKPAGAR FROM CPPAGAMENTO WHERE CODIGO = :C"), {{"C", n}})
                .toInt();
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pelo CONTAS PAGAR Nº") +
                            QString::number(titulo) + fim +
                            QString::fromUtf8("É necessário alterar o Pagamento!")};
    }
    // The last check concerns the account rather than the row: entries in a till's account (TIPO
    // 'S') are not edited by hand.
    const QString tipo =
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT TIPO FROM CONTAS WHERE CODIGO = :C"),
                         {{"C", Inteiro(*l, "FKCONTA")}})
            .toString();
    if (tipo == QLatin1String("S"))
        return TRecusaCaixa{
            QString::fromUtf8("Conta é SubCaixa!\rNão é permitido inserir dados manualmente nesta conta!")};
    return std::nullopt;
}

// Transfers are not refused here, unlike in RecusaAlterar, because Exclui removes both of their
// rows together. The refusals for a sale, a receivable, a payable and a till summary set Erro;
// those for a purchase or an absent row do not.
std::optional<TRecusaCaixa> TServicoLivroCaixa::RecusaExcluir(const data::TDataSet* l) const {
    if (!l || !l->Active() || l->IsEmpty())
        return TRecusaCaixa{QString::fromUtf8("Não exite lançamento para ser excluído!")};
    const QString fim = QStringLiteral("\rNão pode ser excluida por esta tela!\r");
    if (const int n = Inteiro(*l, "FKCOMPRA"); n >= 1)
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pela COMPRA Nº") + QString::number(n) + fim +
                            QString::fromUtf8("É necessário Cancelar a Compra!")};
    if (const int n = Inteiro(*l, "FKVENDA"); n >= 1)
        return TRecusaCaixa{QString::fromUtf8("Lançamento gerado pela VENDA Nº") + QString::number(n) + fim +
                                QString::fromUtf8("É necessário Cancelar a Venda!"),
                            true};
    if (Inteiro(*l, "FKRECEBER") >= 1)
        return TRecusaCaixa{
            QString::fromUtf8("Lançamento gerado pelo CONTAS RECEBER,\r\nNão pode ser excluida por "
                              "esta tela!\rÉ necessário Cancelar o Recebimento!"),
            true};
    if (Inteiro(*l, "FKPAGAR") >= 1)
        return TRecusaCaixa{
            QString::fromUtf8("Lançamento gerado pelo CONTAS PAGAR \r\nNão pode ser excluida por "
                              "esta tela!\rÉ necessário Cancelar o Pagamento!"),
            true};
    // InsereCaixaFechamento writes this mark on a till's closing row.
    if (Texto(*l, "RESUMO_CAIXA") == QLatin1String("S"))
        return TRecusaCaixa{QStringLiteral("Resumo caixa não pode ser apagado!"), true};
    return std::nullopt;
}

void TServicoLivroCaixa::Exclui(int codigo, int transferencia) {
    // The right is demanded before the transaction opens and before anything is deleted.
    core::ExigeDireito(sessao_, QStringLiteral("LivroCaixa.Exclui"));
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // With a transfer number the code is ignored: Exclui(50, 7) deletes the rows whose
    // TRANSFERENCIA is 7. The caller must therefore pass the number stored in the row itself,
    // where 0 means no transfer.
    if (transferencia < 1)
        data::ExecStatement(conn, QStringLiteral("DELETE FROM CAIXA WHERE CODIGO = :C"), {{"C", codigo}});
    else
        data::ExecStatement(conn, QStringLiteral("DELETE FROM CAIXA WHERE TRANSFERENCIA = :T"),
                            {{"T", transferencia}});
    guarda.Commit();
}

// Returns the column name with the message so that the dialog can tell which field is meant. Plan
// comes before account, and account before payment form.
std::optional<std::pair<QString, QString>>
TServicoLivroCaixa::ConfereLancamento(const QVariant& plano, const QVariant& conta, const QVariant& fpg) {
    // Text that is no number converts to 0 and so counts as not chosen, like a null or 0.
    const auto vazio = [](const QVariant& v) { return !v.isValid() || v.isNull() || v.toInt() == 0; };
    if (vazio(plano))
        return std::make_pair(QStringLiteral("FKPLANO"), QStringLiteral("Selecione Plano de contas!"));
    if (vazio(conta)) return std::make_pair(QStringLiteral("FKCONTA"), QStringLiteral("Selecione a Conta!"));
    if (vazio(fpg))
        return std::make_pair(QStringLiteral("FPG"), QStringLiteral("Selecione a Forma de Pagamento!"));
    return std::nullopt;
}

} // namespace qelt::finance
