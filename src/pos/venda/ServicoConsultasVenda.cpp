/*
 * Runs the sale screens' lookups on the session's connection and copies the rows into plain
 * structs. The people lookups share one prefix-search helper, and the customer lookup is handed on
 * to core. The two product searches first read a setting that decides how the typed text becomes a
 * LIKE pattern. The statements here are all selects, and nothing but the session is kept between
 * calls.
 */
#include "pos/venda/ServicoConsultasVenda.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

QSqlQuery consultaLookup(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecQuery(banco, sql, params);
}

QList<TPessoaConsulta> pessoasLookup(data::TConnection& banco, const QString& sql, const QString& texto) {
    // The wildcard goes into the bound value, not the statement. An empty text becomes "%" and
    // lists every row that has a name.
    QSqlQuery q = consultaLookup(banco, sql, {{"nome", texto + "%"}});
    QList<TPessoaConsulta> r;
    while (data::ProximaLinha(q))
        r << TPessoaConsulta{q.value(0).toInt(), q.value(1).toString()};
    return r;
}

} // namespace

TServicoConsultasVenda::TServicoConsultasVenda(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QList<TPessoaConsulta> TServicoConsultasVenda::Vendedores(const QString& texto) const {
    return pessoasLookup(
        sessao_.Banco(),
        "select codigo, nome from vendedores where nome like :nome and ativo = 'S' order by nome", texto);
}

QList<TPessoaConsulta> TServicoConsultasVenda::Entregadores(const QString& texto) const {
    return pessoasLookup(sessao_.Banco(),
                         "select codigo, nome from ENTREGADOR where nome like :nome order by nome", texto);
}

QList<TClienteConsulta> TServicoConsultasVenda::Clientes(int coluna, const QString& texto) const {
    return core::TServicoConsultaCliente(sessao_).Clientes(coluna, texto);
}

TPrecoConsulta TServicoConsultasVenda::BuscaPreco(const QString& texto) const {
    TPrecoConsulta r;
    // Blank text would otherwise become a pattern matching nearly any product, so it returns Achou
    // = false without a query.
    if (texto.trimmed().isEmpty()) return r;
    data::TConnection& banco = sessao_.Banco();
    const QString prefixo =
        data::ExecScalar(banco, "SELECT PREFIXO_BALANCA FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                         {{"E", sessao_.Empresa}})
            .toString();
    // With prefix "2", the text "2001234005678" searches "200123%", while "7891" searches "7891%".
    // The comparison is with one character, so an empty or longer prefix leaves the text whole.
    const QString busca = !prefixo.isEmpty() && texto.left(1) == prefixo ? texto.left(6) + "%" : texto + "%";
    QSqlQuery q = consultaLookup(
        banco,
        "select codigo, descricao, codbarra,  pr_venda from produto where (empresa=:empresa) "
        "and( (CAST(codbarra AS VARCHAR(100)) like :t1) or (CAST(descricao AS VARCHAR(200)) like :t2) or "
        "(CAST(referencia AS VARCHAR(100)) like :t3))",
        {{"empresa", sessao_.Empresa}, {"t1", busca}, {"t2", busca}, {"t3", busca}});
    // Just the first row returned is used, even when several products match.
    if (!data::ProximaLinha(q)) return r;
    r.Achou = true;
    r.Codigo = q.value(0).toInt();
    r.Descricao = q.value(1).toString();
    r.PrVenda = q.value(3).toDouble();
    return r;
}

QList<TProdutoPesquisa> TServicoConsultasVenda::Pesquisa(const TFiltroPesquisa& f) const {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery e = consultaLookup(banco, "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                                 {{"E", sessao_.Empresa}});
    const bool temEmpresa = data::ProximaLinha(e);
    // A leading "%" turns "starts with" into "contains": "cabo" is searched as "%cabo%" instead of
    // "cabo%". A missing company row means "starts with".
    const QString prefixo = temEmpresa && e.value(0).toString() == "S" ? QStringLiteral("%") : QString();
    QString sql =
        "select pro.codigo, pro.codbarra, pro.descricao, pro.pr_venda, pro.qtd_atual, ma.descricao as marca "
        "from produto pro left join marca ma on ma.codigo = pro.fk_marca /*juncao*/where pro.ativo='S'";
    QVariantMap p;
    if (!f.Codigo.trimmed().isEmpty()) {
        bool ok = false;
        const int codigo = f.Codigo.trimmed().toInt(&ok);
        // A code that is not a whole number can match no product, so the result is empty whatever
        // the other filters hold.
        if (!ok) return {};
        sql += " and pro.Codigo = :COD";
        p["COD"] = codigo;
    }
    // Adds the condition and its value as a pair, so the statement never names one of these
    // parameters without a value for it. The pattern is built by the caller even for a blank
    // filter and is then dropped here.
    const auto filtro = [&](const QString& valor, const char* condicao, const char* nome,
                            const QString& padrao) {
        if (valor.trimmed().isEmpty()) return;
        sql += QLatin1String(condicao);
        p[QLatin1String(nome)] = padrao;
    };
    filtro(f.Descricao, " and pro.descricao like :DESCR", "DESCR", prefixo + f.Descricao.trimmed() + "%");
    filtro(f.Referencia, " and pro.referencia = :REF", "REF", f.Referencia.trimmed());
    filtro(f.Aplicacao, " and pro.aplicacao = :APL", "APL", f.Aplicacao.trimmed());
    filtro(f.Marca, " and ma.Descricao like :MARCA", "MARCA", prefixo + f.Marca.trimmed() + "%");
    filtro(f.Barra, " and pro.CODBARRA = :BARRA", "BARRA", f.Barra.trimmed());
    sql += " order by pro.descricao";
    // inside the description: the products of its rarest group
    const core::TBuscaPorParte parte =
        prefixo.isEmpty() || f.Descricao.trimmed().isEmpty()
            ? core::TBuscaPorParte{}
            : core::PreparaBuscaPorParte(banco, QStringLiteral("PRODUTO_TRIGRAMA"), {1},
                                         f.Descricao.trimmed(), core::TComparaBusca::PadraoLike);
    // The marker sits between the brand join and the where clause, the one place where a further
    // join is valid. Vincula gets the parameter map before the query runs, so what it adds is
    // bound along with the filters.
    sql.replace(QStringLiteral("/*juncao*/"), parte.Juncao(QStringLiteral("pro.codigo")));
    parte.Vincula(p);
    QSqlQuery q = consultaLookup(banco, sql, p);
    QList<TProdutoPesquisa> r;
    // The struct takes the brand before the two numbers, hence column 5 is read ahead of 3 and 4.
    while (data::ProximaLinha(q))
        r << TProdutoPesquisa{q.value(0).toInt(),    q.value(1).toString(), q.value(2).toString(),
                              q.value(5).toString(), q.value(3).toDouble(), q.value(4).toDouble()};
    return r;
}

} // namespace qelt::pos
