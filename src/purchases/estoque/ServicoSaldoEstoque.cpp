/*
 * Brings stored stock back in line with the movement history and clears negative physical
 * balances, with a question to show before each run. THistoricoEstoque supplies the balances,
 * registers::TServicoEstoque compares and writes them, and the code here picks the stock, checks
 * the right and sets the transactions. A question that comes back empty means there is nothing to
 * change. Questions and runs each read the data afresh, so the numbers can differ if stock moves
 * between them.
 */
#include "purchases/estoque/ServicoSaldoEstoque.h"

#include "core/DireitosServicos.h"
#include "platform/data/Blocos.h"
#include "platform/data/Query.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QLocale>

namespace qelt::purchases {

QString TServicoSaldoEstoque::MensagemConcluida() {
    return QStringLiteral("Atualização concluída com sucesso!");
}

int TServicoSaldoEstoque::Recalcula(int modo, const std::function<bool(int, int)>& passo, int bloco) {
    core::ExigeDireito(sessao_, modo == 2 ? QStringLiteral("Estoque.AjustaSaldoFiscal")
                                          : QStringLiteral("Estoque.AjustaSaldo"));
    const TSaldoEstoque tipo = modo == 2 ? TSaldoEstoque::Fiscal : TSaldoEstoque::Fisico;
    const QString coluna = tipo == TSaldoEstoque::Fiscal ? QStringLiteral("F") : QStringLiteral("R");
    registers::TServicoEstoque estoque(sessao_);
    // The changes are worked out once, before the first block, and the blocks then walk through
    // that list by position. Only the Sql of Saldos is passed on, which relies on a call without
    // date or product having no values to bind.
    const auto mudancas = estoque.MudancasSaldos(THistoricoEstoque::Saldos(tipo).Sql, coluna);
    const int total = int(mudancas.size());
    // The first call comes before anything is written: answering false here returns 0 with every
    // stock untouched.
    if (passo && !passo(0, total)) return 0;
    // one commit per block of products: a stop keeps the blocks written and leaves the rest as
    // they were
    return data::EmBlocos(
               sessao_.Banco(), total, bloco,
               [&](int inicio, int fim) { return estoque.GravaMudancas(mudancas, inicio, fim, coluna); },
               passo)
        .Contados;
}

QString TServicoSaldoEstoque::PerguntaRecalculo(int modo) const {
    constexpr int kMostradas = 10;
    const TSaldoEstoque tipo = modo == 2 ? TSaldoEstoque::Fiscal : TSaldoEstoque::Fisico;
    // Uses the same balance query and column letter as Recalcula, so the preview describes what
    // that run would do. kMostradas limits the products listed, while Total counts them all.
    const auto previa = registers::TServicoEstoque(sessao_).PreviaSaldos(
        THistoricoEstoque::Saldos(tipo).Sql,
        tipo == TSaldoEstoque::Fiscal ? QStringLiteral("F") : QStringLiteral("R"), kMostradas);
    if (previa.Total == 0) return {};
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // Three decimals in Brazilian notation: 1234.5 reads "1.234,500".
    const auto qtd = [&br](double v) { return br.toString(v, 'f', 3); };
    QString t =
        QStringLiteral("O saldo %1 será refeito a partir do histórico de movimentos (compras, vendas, "
                       "notas, devoluções e acertos).\r\n%2 produto(s) terão o estoque alterado:\r\n")
            .arg(modo == 2 ? QStringLiteral("fiscal") : QStringLiteral("de estoque"))
            .arg(previa.Total);
    // The description goes in together with the two quantities in a single arg call, so a "%3"
    // inside a product's name is not taken for a placeholder.
    for (const auto& m : previa.Primeiras)
        t +=
            QStringLiteral("\r\n%1 - %2: %3 → %4").arg(m.Produto).arg(m.Descricao, qtd(m.Atual), qtd(m.Novo));
    // With 37 products and 10 listed, the text ends with "... e mais 27 produto(s).".
    if (previa.Total > previa.Primeiras.size())
        t += QStringLiteral("\r\n... e mais %1 produto(s).").arg(previa.Total - previa.Primeiras.size());
    return t + QStringLiteral("\r\n\r\nDeseja continuar?");
}

QString TServicoSaldoEstoque::PerguntaZeramento() const {
    constexpr int kMostrados = 10;
    const auto negativos = THistoricoEstoque(sessao_).Negativos();
    if (negativos.isEmpty()) return {};
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString t = QStringLiteral("%1 produto(s) com saldo negativo terão o estoque zerado, cada um com um "
                               "acerto de entrada no histórico:\r\n")
                    .arg(negativos.size());
    // Descriptions are fetched one by one inside the loop, so the limit also keeps this to ten
    // queries at most.
    for (int i = 0; i < negativos.size() && i < kMostrados; ++i) {
        const QString descricao =
            data::ExecScalar(sessao_.Banco(),
                             QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = :C"),
                             {{"C", negativos[i].first}})
                .toString();
        t += QStringLiteral("\r\n%1 - %2: %3 → 0")
                 .arg(negativos[i].first)
                 .arg(descricao, br.toString(negativos[i].second, 'f', 3));
    }
    if (negativos.size() > kMostrados)
        t += QStringLiteral("\r\n... e mais %1 produto(s).").arg(negativos.size() - kMostrados);
    return t + QStringLiteral("\r\n\r\nDeseja continuar?");
}

int TServicoSaldoEstoque::ZeraNegativos(const TProgresso& progresso) {
    core::ExigeDireito(sessao_, QStringLiteral("Estoque.ZeraNegativos"));
    // Opened before the balances are read, so the list and the entries made from it belong to the
    // same transaction.
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto negativos = THistoricoEstoque(sessao_).Negativos();
    // Nothing has been written at this point, so leaving without a Commit loses nothing.
    if (negativos.isEmpty()) return 0;
    int feito = 0;
    const int total = int(negativos.size());
    if (progresso) progresso(0, total);
    // The callback counts up before reporting, so its first call says 1 of total; the 0 was
    // reported above.
    registers::TServicoEstoque(sessao_).ZeraNegativos(negativos, [&] {
        if (progresso) progresso(++feito, total);
    });
    // One commit for the whole list: a failure on any product leaves none of them zeroed.
    guarda.Commit();
    return total;
}

} // namespace qelt::purchases
