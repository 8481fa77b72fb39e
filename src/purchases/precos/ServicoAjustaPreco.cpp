/*
 * Serves a price grid: Lista reads the active products, Recalcula derives a row's final cost and
 * sale price in memory, and Grava stores one row. Grava derives nothing itself, it writes the
 * figures the row holds, so a change of cost or percentage shows up in the stored prices only if
 * Recalcula ran on the row before. Money is compared and rounded in cents throughout the two.
 */
#include "purchases/precos/ServicoAjustaPreco.h"

#include "core/BuscaPorParte.h"
#include "core/DireitosServicos.h"
#include "platform/Exception.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "registers/produtos/LinhasProduto.h"
#include "registers/produtos/RegrasProduto.h"
#include "registers/produtos/ServicoPrecoEstoque.h"

namespace qelt::purchases {

QVector<TPrecoLote> TServicoAjustaPreco::Lista(int coluna, const QString& texto) const {
    QString sql = QStringLiteral(
        "SELECT CODIGO, REFERENCIA, CODBARRA, DESCRICAO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA "
        "FROM PRODUTO /*juncao*/WHERE ATIVO = 'S' /*where*/");
    const QString t = texto.trimmed();
    QVariantMap params;
    core::TBuscaPorParte parte;
    QString filtro;
    // Blank text adds no condition, so all active products are listed, still ordered by the chosen
    // column.
    if (!t.isEmpty()) {
        switch (coluna) {
        case cplCodigo:
            filtro = QStringLiteral(" AND CODIGO = :T");
            // Text that is not a number converts to 0, so the search is then for CODIGO 0.
            params.insert("T", t.toInt());
            break;
        case cplReferencia:
            filtro = QStringLiteral(" AND REFERENCIA LIKE :T");
            params.insert("T", t + '%');
            break;
        case cplCodBarra:
            filtro = QStringLiteral(" AND CODBARRA LIKE :T");
            params.insert("T", t + '%');
            break;
        case cplDescricao: {
            const bool porParte =
                data::ExecScalar(sessao_.Banco(), "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                                 {{"E", sessao_.Empresa}})
                    .toString() == QLatin1String("S");
            filtro = QStringLiteral(" AND DESCRICAO LIKE :T");
            // With the company's search by part on, "abc" becomes "%abc%" and matches anywhere in
            // the description; otherwise "abc%" matches only its start.
            params.insert("T", (porParte ? QStringLiteral("%") : QString()) + t + '%');
            if (!porParte) break;
            // inside the description: the products of its rarest group
            parte = core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1}, t,
                                               core::TComparaBusca::PadraoLike);
            parte.Vincula(params);
            break;
        }
        default:
            break;
        }
    }
    // Indexed by the column constant itself, so cplCodigo to cplDescricao must stay 0 to 3 in this
    // order. A column outside them gets neither a filter nor an ORDER BY.
    static const char* ordens[] = {"CODIGO", "REFERENCIA", "CODBARRA", "DESCRICAO"};
    if (coluna >= cplCodigo && coluna <= cplDescricao)
        filtro += QStringLiteral(" ORDER BY ") + QLatin1String(ordens[coluna]);
    // The ordering travels with the filter because this marker ends the statement. Both markers
    // are replaced even when there is no search.
    sql.replace(QStringLiteral("/*where*/"), filtro);
    sql.replace(QStringLiteral("/*juncao*/"), parte.Juncao(QStringLiteral("PRODUTO.CODIGO")));
    QVector<TPrecoLote> linhas;
    for (const QVariantMap& r : data::ExecRows(sessao_.Banco(), sql, params)) {
        TPrecoLote l;
        l.CODIGO = r.value("CODIGO").toInt();
        l.REFERENCIA = r.value("REFERENCIA").toString();
        l.CODBARRA = r.value("CODBARRA").toString();
        l.DESCRICAO = r.value("DESCRICAO").toString();
        l.PR_CUSTO = r.value("PR_CUSTO").toDouble();
        l.PERC_CUSTO = r.value("PERC_CUSTO").toDouble();
        l.PR_CUSTO2 = r.value("PR_CUSTO2").toDouble();
        // a row stored without its derived cost shows the one the register shows
        if (l.PR_CUSTO2 <= 0) l.PR_CUSTO2 = registers::CustoFinal(l.PR_CUSTO, l.PERC_CUSTO);
        l.MARGEM = r.value("MARGEM").toDouble();
        l.PR_VENDA = r.value("PR_VENDA").toDouble();
        linhas << l;
    }
    return linhas;
}

void TServicoAjustaPreco::Recalcula(TPrecoLote& linha) {
    // the price columns keep cents: each step rounded there, halves away from zero
    const double custo2 = linha.PR_CUSTO + linha.PR_CUSTO * linha.PERC_CUSTO / 100.0;
    // The margin is applied to the cost already rounded, so the sale price can be checked from the
    // figures on screen. A cost of 3.33 with 5% gives 3.4965, kept as 3.50, and a margin of 100%
    // makes 7.00; from the unrounded cost it would be 6.99.
    linha.PR_CUSTO2 = br::ArredondarMeioAcima(custo2, 2);
    linha.PR_VENDA = br::ArredondarMeioAcima(linha.PR_CUSTO2 + linha.PR_CUSTO2 * linha.MARGEM / 100.0, 2);
}

QString TServicoAjustaPreco::CustoAcimaDaVenda(double custo, double venda) {
    return QStringLiteral(
               "O preço de compra (R$ %1) é maior que o preço de venda (R$ %2)! Corrija um dos dois.")
        .arg(br::FormataReaisSemMilhar(custo), br::FormataReaisSemMilhar(venda));
}

// vendaInicial is the sale price to compare with for deciding whether the price date moves; it
// takes no part in what is stored in the row.
void TServicoAjustaPreco::Grava(const TPrecoLote& linha, double vendaInicial) const {
    core::ExigeDireito(sessao_, QStringLiteral("Preco.GravaGrade"));
    // Compared in cents, so a difference too small to be stored does not block the row, and equal
    // prices pass. The purchase cost is what counts, not the final one: cost 10.00, final cost
    // 11.25 and sale price 10.50 are accepted.
    if (br::Centavos(linha.PR_CUSTO) > br::Centavos(linha.PR_VENDA))
        throw Exception(CustoAcimaDaVenda(linha.PR_CUSTO, linha.PR_VENDA));
    data::TTransactionGuard guarda(sessao_.Banco());
    if (!registers::TServicoPrecoEstoque(sessao_).GravaPrecosLote(
            linha.CODIGO, linha.PR_CUSTO, linha.PERC_CUSTO, linha.PR_CUSTO2, linha.MARGEM, linha.PR_VENDA))
        throw Exception(QStringLiteral("Produto %1 não encontrado.").arg(linha.CODIGO));
    // The price date changes only when the sale price does; saving a new cost or margin alone
    // keeps it. It runs before the Commit so that price and date are stored together.
    if (br::Centavos(linha.PR_VENDA) != br::Centavos(vendaInicial))
        registers::AlteraDataPreco(sessao_, linha.CODIGO);
    guarda.Commit();
}

} // namespace qelt::purchases
