/*
 * Fills a pick list with one query: a fixed row of key 0 carrying the caller's text, joined to the
 * rows of the chosen register. FonteLista supplies the parts of the SELECT that differ between
 * registers, and Lista puts them into the statement, binding only the caller's text as a
 * parameter.
 */
#include "reports/ListasRelatorio.h"

#include "platform/data/Query.h"

namespace qelt::reports {

namespace {

// SQL fragments inserted as they are, so they must stay literals of the program. De may bring its
// own WHERE; Ordem is an output column's position, 1 for the key and 2 for the text.
struct TFonte {
    const char* Chave;
    const char* Texto;
    const char* De;
    const char* Ordem;
};

TFonte FonteLista(TLista lista) {
    switch (lista) {
    case TLista::Clientes:
        return {"CODIGO", "RAZAO", "PESSOA WHERE CLI = 'S' OR PARC = 'S'", "2"};
    case TLista::SoClientes:
        return {"CODIGO", "RAZAO", "PESSOA WHERE CLI = 'S'", "2"};
    case TLista::Pessoas:
        return {"CODIGO", "TRIM(RAZAO)", "PESSOA", "2"};
    case TLista::Fornecedores:
        return {"CODIGO", "RAZAO", "PESSOA WHERE FORN = 'S'", "2"};
    case TLista::Vendedores:
        return {"CODIGO", "NOME", "VENDEDORES", "2"};
    case TLista::Empresas:
        return {"CODIGO", "FANTASIA", "EMPRESA", "1"};
    case TLista::Usuarios:
        return {"CODIGO", "LOGIN", "USUARIOS", "2"};
    case TLista::Contas:
        // A null TIPO compared with 'S' gives null, which would drop the account; COALESCE keeps
        // it.
        return {"CODIGO", "DESCRICAO", "CONTAS WHERE COALESCE(TIPO, '') <> 'S'", "2"};
    case TLista::Caixas:
        return {"CODIGO", "DESCRICAO", "CONTAS WHERE TIPO = 'S'", "2"};
    case TLista::Planos:
        return {"CODIGO", "DESCRICAO", "PLANO", "2"};
    case TLista::Grupos:
        return {"CODIGO", "TRIM(DESCRICAO)", "GRUPO", "2"};
    case TLista::ProdutoCodigo:
        // The code is sorted as text here, so 10 comes before 9.
        return {"CODIGO", "CAST(CODIGO AS VARCHAR(20))", "PRODUTO", "2"};
    case TLista::ProdutoReferencia:
        return {"CODIGO", "REFERENCIA", "PRODUTO", "2"};
    case TLista::ProdutoDescricao:
        return {"CODIGO", "TRIM(DESCRICAO)", "PRODUTO", "2"};
    }
    return {"CODIGO", "CODIGO", "RDB$DATABASE", "1"};
}

} // namespace

TItensLista Lista(const core::TSessao& sessao, TLista lista, const QString& todos) {
    const TFonte f = FonteLista(lista);
    const QString sql =
        QStringLiteral("SELECT CAST(0 AS INTEGER), CAST(:TODOS AS VARCHAR(200)) FROM RDB$DATABASE "
                       "UNION ALL SELECT %1, CAST(%2 AS VARCHAR(200)) FROM %3 ORDER BY %4")
            .arg(QString::fromLatin1(f.Chave), QString::fromLatin1(f.Texto), QString::fromLatin1(f.De),
                 QString::fromLatin1(f.Ordem));
    QSqlQuery q = data::ExecQuery(sessao.Banco(), sql, {{QStringLiteral("TODOS"), todos}});
    TItensLista itens;
    while (data::ProximaLinha(q))
        itens.append({q.value(0).toInt(), q.value(1).toString()});
    return itens;
}

} // namespace qelt::reports
