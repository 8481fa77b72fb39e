#include "purchases/BuscaProduto.h"

#include "platform/data/Query.h"

namespace qelt::purchases {

TConsultaProduto MontaBuscaProduto(const QString& texto, bool soAtivos) {
    TConsultaProduto c;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return c;
    c.Vazia = false;
    QString where;
    bool digitos = true;
    for (QChar ch : t)
        if (ch < '0' || ch > '9') digitos = false;
    if (digitos) {
        // grouped, so that "ativo" also holds for a product found by its code
        where = QStringLiteral("((p.codbarra =:barras) or (p.codigo =:cod1))");
        c.Params.insert(QStringLiteral("barras"), t.left(18));
        bool ok = false;
        const qint64 codigo = t.toLongLong(&ok);
        c.Params.insert(QStringLiteral("cod1"), ok && codigo <= std::numeric_limits<int>::max() ? codigo : 0);
    } else {
        where = QStringLiteral("(p.descricao like :des)");
        c.Params.insert(QStringLiteral("des"), QStringLiteral("%") + texto.left(98) + QStringLiteral("%"));
    }
    // A code finds a row or two: sorting them must not walk the whole description index.
    const QString ordem = digitos ? QStringLiteral("p.descricao || ''") : QStringLiteral("p.descricao");
    c.Sql =
        soAtivos
            ? QStringLiteral("select p.codigo, p.descricao, p.codbarra, p.referencia, p.pr_venda, "
                             "p.qtd_atual, p.grupo from produto p where ativo = 'S' and %1 order by %2 ")
                  .arg(where, ordem)
            : QStringLiteral("select p.codigo, p.descricao, p.codbarra, p.referencia, p.pr_venda, p.grupo "
                             "from produto p where %1 order by %2 ")
                  .arg(where, ordem);
    return c;
}

int TServicoVinculo::VinculoExistente(int fornecedor, int produto, const QString& produtoFornecedor) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT FIRST 1 CODIGO FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F AND "
                              "ID_PRODUTO_LOCAL = :P AND COALESCE(ID_PRODUTO_FORN, '') <> :PF"),
               {{"F", fornecedor}, {"P", produto}, {"PF", produtoFornecedor}})
        .toInt();
}

void TServicoVinculo::RemoveVinculo(int codigo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM XMLPRODUTO WHERE CODIGO = :C"),
                        {{"C", codigo}});
    guarda.Commit();
}

} // namespace qelt::purchases
