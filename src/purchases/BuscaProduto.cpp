/*
 * Finds products and suppliers from what an operator types, and looks after the links between
 * them. MontaBuscaProduto only builds SQL and parameters for its caller to run, while the other
 * functions run their queries themselves. Text made of digits is taken as a code and other text as
 * part of a description. For a part, PreparaBuscaPorParte supplies a join that narrows the rows,
 * and its parameters must be bound through Vincula along with those of the LIKE.
 */
#include "purchases/BuscaProduto.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"

#include <algorithm>

namespace qelt::purchases {

TConsultaProduto MontaBuscaProduto(data::TConnection& banco, const QString& texto, bool soAtivos) {
    TConsultaProduto c;
    const QString t = texto.trimmed();
    // Blank text returns the default result, with no SQL and Vazia still true, so the caller must
    // test Vazia before running the query.
    if (t.isEmpty()) return c;
    c.Vazia = false;
    QString where;
    core::TBuscaPorParte parte;
    // One character outside 0 to 9 is enough to search the description: "7891" goes by code,
    // "7891-A" by description.
    bool digitos = true;
    for (QChar ch : t)
        if (ch < '0' || ch > '9') digitos = false;
    if (digitos) {
        // grouped, so that "ativo" also holds for a product found by its code
        where = QStringLiteral("((p.codbarra =:barras) or (p.codigo =:cod1))");
        c.Params.insert(QStringLiteral("barras"), t.left(18));
        bool ok = false;
        const qint64 codigo = t.toLongLong(&ok);
        // A 13-digit bar code such as 7891234567895 is above the int limit of 2147483647, so cod1
        // becomes 0 and the bar code does the matching. A number too long even for 64 bits fails
        // the conversion and gives 0 as well.
        c.Params.insert(QStringLiteral("cod1"), ok && codigo <= std::numeric_limits<int>::max() ? codigo : 0);
    } else {
        where = QStringLiteral("(p.descricao like :des)");
        // The untrimmed text is used here, so typed spaces at the ends take part in the match.
        // Cutting at 98 leaves room for the two % signs within 100 characters. The join below
        // receives the same cut text, so that it and the LIKE look for the same thing.
        c.Params.insert(QStringLiteral("des"), QStringLiteral("%") + texto.left(98) + QStringLiteral("%"));
        parte = core::PreparaBuscaPorParte(banco, QStringLiteral("PRODUTO_TRIGRAMA"), {1}, texto.left(98),
                                           core::TComparaBusca::PadraoLike);
        parte.Vincula(c.Params);
    }
    // A code finds a row or two: sorting them must not walk the whole description index.
    const QString ordem = digitos ? QStringLiteral("p.descricao || ''") : QStringLiteral("p.descricao");
    // In the SQL below, %3 stands directly between the alias and "where", so an empty join still
    // has to give one space; otherwise the two would run together as "pwhere".
    const QString juncao = parte.Vazia() ? QStringLiteral(" ") : parte.Juncao(QStringLiteral("p.codigo"));
    c.Sql =
        soAtivos
            ? QStringLiteral("select p.codigo, p.descricao, p.codbarra, p.referencia, p.pr_venda, "
                             "p.qtd_atual, p.grupo from produto p%3where ativo = 'S' and %1 order by %2 ")
                  .arg(where, ordem, juncao)
            : QStringLiteral("select p.codigo, p.descricao, p.codbarra, p.referencia, p.pr_venda, p.grupo "
                             "from produto p%3where %1 order by %2 ")
                  .arg(where, ordem, juncao);
    return c;
}

std::vector<TRegistro> FornecedoresDaCompra(data::TConnection& banco, const QString& texto, bool porParte) {
    const QString t = texto.trimmed();
    // For "ACME" the name pattern is "%ACME%" with porParte and "ACME%" without it; the CNPJ is
    // matched from its start in both cases. Blank text turns into bare wildcards, which match any
    // supplier that has a name.
    QVariantMap params{{"RAZAO", porParte ? '%' + t + '%' : t + '%'}, {"CNPJ", t.left(14) + '%'}};
    // inside the name: the people of its rarest group, and those whose CNPJ starts so
    const core::TBuscaPorParte parte =
        porParte ? core::PreparaBuscaRazaoOuCnpj(banco, t, t.left(14)) : core::TBuscaPorParte{};
    parte.Vincula(params);
    return LeLinhas(
        banco,
        QStringLiteral("SELECT CODIGO, RAZAO, UF, CNPJ FROM PESSOA ") +
            parte.Juncao(QStringLiteral("PESSOA.CODIGO")) +
            QStringLiteral("WHERE FORN = 'S' AND (RAZAO LIKE :RAZAO OR CNPJ LIKE :CNPJ) ORDER BY RAZAO"),
        params);
}

int ProdutoDigitadoCompra(data::TConnection& banco, int empresa, const QString& letras) {
    // all_of answers true for an empty range, so without the isEmpty test an empty text would be
    // searched as code 0 instead of falling through to the description.
    const bool digitos =
        !letras.isEmpty() && std::all_of(letras.begin(), letras.end(), [](QChar c) { return c.isDigit(); });
    QVariantMap params{{"E", empresa}};
    if (digitos) {
        // Digits are looked up as a code and nowhere else: an unknown code returns 0 even if some
        // description contains those digits.
        params["C"] = letras.toLongLong();
        return data::ExecScalar(
                   banco,
                   QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE EMPRESA = :E AND ATIVO = "
                                  "'S' AND CODIGO = :C ORDER BY DESCRICAO"),
                   params)
            .toInt();
    }
    params["C"] = '%' + letras + '%';
    const core::TBuscaPorParte parte = core::PreparaBuscaPorParte(
        banco, QStringLiteral("PRODUTO_TRIGRAMA"), {1}, letras, core::TComparaBusca::PadraoLike);
    parte.Vincula(params);
    // When no row matches, the scalar is null and toInt turns it into 0, the answer for "none".
    return data::ExecScalar(
               banco,
               QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO ") +
                   parte.Juncao(QStringLiteral("PRODUTO.CODIGO")) +
                   QStringLiteral("WHERE EMPRESA = :E AND ATIVO = 'S' AND DESCRICAO LIKE :C ORDER "
                                  "BY DESCRICAO"),
               params)
        .toInt();
}

int TServicoVinculo::VinculoExistente(int fornecedor, int produto, const QString& produtoFornecedor) const {
    // COALESCE lets a link stored without a supplier code take part in the comparison; a NULL
    // there would make the test unknown and drop the row.
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT FIRST 1 CODIGO FROM XMLPRODUTO WHERE ID_FORNECEDOR = :F AND "
                              "ID_PRODUTO_LOCAL = :P AND COALESCE(ID_PRODUTO_FORN, '') <> :PF"),
               {{"F", fornecedor}, {"P", produto}, {"PF", produtoFornecedor}})
        .toInt();
}

// A code with no row deletes nothing and still commits.
void TServicoVinculo::RemoveVinculo(int codigo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM XMLPRODUTO WHERE CODIGO = :C"),
                        {{"C", codigo}});
    guarda.Commit();
}

} // namespace qelt::purchases
