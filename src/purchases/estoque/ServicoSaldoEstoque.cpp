#include "purchases/estoque/ServicoSaldoEstoque.h"

#include "core/DireitosServicos.h"
#include "platform/data/Query.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::purchases {

QString TServicoSaldoEstoque::MensagemConcluida() {
    return QStringLiteral("Atualização concluída com sucesso!");
}

int TServicoSaldoEstoque::Recalcula(int modo, const TProgresso& progresso) {
    core::ExigeDireito(sessao_, modo == 2 ? QStringLiteral("Estoque.AjustaSaldoFiscal")
                                          : QStringLiteral("Estoque.AjustaSaldo"));
    data::TTransactionGuard guarda(sessao_.Banco());
    const int total = data::ExecScalar(sessao_.Banco(), "SELECT COUNT(*) FROM PRODUTO").toInt();
    if (progresso) progresso(0, total);
    const TSaldoEstoque tipo = modo == 2 ? TSaldoEstoque::Fiscal : TSaldoEstoque::Fisico;
    const TConsultaSaldo saldos = THistoricoEstoque::Saldos(tipo);
    const int mudados = registers::TServicoEstoque(sessao_).GravaSaldos(
        saldos.Sql, tipo == TSaldoEstoque::Fiscal ? QStringLiteral("F") : QStringLiteral("R"));
    guarda.Commit();
    if (progresso) progresso(total, total);
    return mudados;
}

int TServicoSaldoEstoque::ZeraNegativos(const TProgresso& progresso) {
    core::ExigeDireito(sessao_, QStringLiteral("Estoque.ZeraNegativos"));
    data::TTransactionGuard guarda(sessao_.Banco());
    const auto negativos = THistoricoEstoque(sessao_).Negativos();
    if (negativos.isEmpty()) return 0;
    int feito = 0;
    const int total = int(negativos.size());
    if (progresso) progresso(0, total);
    registers::TServicoEstoque(sessao_).ZeraNegativos(negativos, [&] {
        if (progresso) progresso(++feito, total);
    });
    guarda.Commit();
    return total;
}

} // namespace qelt::purchases
