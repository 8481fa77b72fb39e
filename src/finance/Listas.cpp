/*
 * Reads the choices of the finance forms straight from the database at each call, with no cache.
 * The list methods differ only in their SQL and share one reader, which expects the key in the
 * first column and the text in the second. The two name lookups fetch a single value instead.
 */
#include "finance/Listas.h"

#include "platform/data/Query.h"

namespace qelt::finance {

QVector<TItemLista> TServicoListas::lista(const QString& sql, const QVariantMap& valores) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).SetAsString(it.value().toString());
    q.Open();
    QVector<TItemLista> l;
    // Looked up by name once: statements without a DC column get a null pointer here and leave
    // Natureza empty. The field follows the cursor, so it gives each row's own value.
    const data::TField* natureza = q.FindField(QStringLiteral("DC"));
    for (; !q.Eof(); q.Next())
        l.append(
            {q.Fields(0).AsInteger(), q.Fields(1).AsString(), natureza ? natureza->AsString() : QString()});
    return l;
}

QVector<TItemLista> TServicoListas::Planos(const QString& natureza) const {
    // Without a nature the condition is left out of the statement, so entries of both natures come
    // back.
    if (natureza.isEmpty())
        return lista(QStringLiteral("SELECT CODIGO, DESCRICAO, DC FROM PLANO ORDER BY DESCRICAO"));
    return lista(QStringLiteral("SELECT CODIGO, DESCRICAO, DC FROM PLANO WHERE DC = :DC ORDER BY DESCRICAO"),
                 {{"DC", natureza}});
}

// COALESCE keeps accounts whose TIPO is NULL; a bare <> would drop them.
QVector<TItemLista> TServicoListas::Contas() const {
    return lista(QStringLiteral(
        "SELECT CODIGO, DESCRICAO FROM CONTAS WHERE COALESCE(TIPO, '') <> 'S' ORDER BY DESCRICAO"));
}

// As in Contas, a form with a NULL TIPO stays in the list.
QVector<TItemLista> TServicoListas::FormasPagamento() const {
    return lista(QStringLiteral("SELECT CODIGO, DESCRICAO FROM FORMA_PAGAMENTO WHERE COALESCE(TIPO, '') "
                                "NOT IN ('F', 'N') ORDER BY DESCRICAO"));
}

QVector<TItemLista> TServicoListas::Pessoas(TLado lado) const {
    return lista(lado == TLado::Receber
                     ? QStringLiteral("SELECT CODIGO, RAZAO FROM PESSOA WHERE CLI = 'S' ORDER BY RAZAO")
                     : QStringLiteral("SELECT CODIGO, RAZAO FROM PESSOA WHERE FORN = 'S' ORDER BY RAZAO"));
}

// Each part is coalesced because joining text to NULL gives NULL: a person without a CNPJ still
// shows as "name | ".
QVector<TItemLista> TServicoListas::PessoasComDocumento(TLado lado) const {
    return lista(QStringLiteral("SELECT CODIGO, COALESCE(RAZAO, '') || ' | ' || COALESCE(CNPJ, '') T "
                                "FROM PESSOA WHERE ") +
                 (lado == TLado::Receber ? "CLI = 'S'" : "FORN = 'S'") + " ORDER BY 2");
}

QString TServicoListas::FantasiaEmpresa(int empresa) const {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :E"),
                            {{"E", empresa}})
        .toString();
}

// The inner join gives no row when the company has no general account, and the missing value turns
// into an empty string.
QString TServicoListas::CaixaGeral() const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT K.DESCRICAO FROM EMPRESA E JOIN CONTAS K ON K.CODIGO = "
                                           "E.ID_CAIXA_GERAL WHERE E.CODIGO = :E"),
                            {{"E", sessao_.Empresa}})
        .toString();
}

} // namespace qelt::finance
