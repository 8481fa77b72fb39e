/*
 * Maps menu item keys to the actions that open the report dialogs. ComandosRelatorios returns the
 * whole list; each action is a closure made by Abre, which builds and runs one dialog, wrapped by
 * ComChave where the dialog needs the menu key stored first. Nothing opens while the list is being
 * built. The closures keep a reference to the application context, which must therefore outlive
 * them.
 */
#include "reports/screens/Comandos.h"

#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "reports/screens/FrmAuditorFiscal.h"
#include "reports/screens/FrmParFinanceiro.h"
#include "reports/screens/FrmParProdutos.h"
#include "reports/screens/FrmParVendas.h"
#include "reports/screens/FrmParametros.h"
#include "reports/screens/FrmRelMapaFiscal.h"
#include "reports/screens/FrmSintegra.h"
#include "reports/screens/FrmSped.h"

#include <type_traits>

namespace qelt::reports {

namespace {

// The extra arguments are copied into the closure, so they stay valid long after this call. The
// form is a local of the closure: each run builds a fresh dialog and destroys it once ExecModal
// returns, so no typed values carry over in the form itself.
template <class T, class... A> std::function<void()> Abre(core::TContextoAplicacao& contexto, A... args) {
    return [&contexto, args...] {
        // The constructor is chosen at compile time: a form that accepts the context followed by
        // the arguments gets both, any other gets the arguments alone.
        // Abre<TFrmParametros>(contexto, "1") thus tries TFrmParametros(contexto, "1") first.
        if constexpr (std::is_constructible_v<T, core::TContextoAplicacao&, A...>) {
            T form(contexto, args...);
            ui::ExecModal(form);
        } else {
            // With an empty pack this still defines an object, not a function declaration.
            T form(args...);
            ui::ExecModal(form);
        }
    };
}

// Stores the menu item's key before the dialog exists, as the dialogs that read it expect.
std::function<void()> ComChave(core::TContextoAplicacao& contexto, const QString& chave,
                               std::function<void()> acao) {
    // The key is stored on each run, not when the list is built; otherwise the last wrapped entry
    // would decide the key for all of them.
    return [&contexto, chave, acao] {
        contexto.UsaMenu(chave);
        acao();
    };
}

} // namespace

QVector<TComandoRelatorio> ComandosRelatorios(core::TContextoAplicacao& contexto) {
    // Entries wrapped in ComChave carry their key twice, as the command's Chave and as the text
    // given to UsaMenu, so a rename must change both.
    return {
        {"MnHistoricodeVendas", Abre<TFrmParametros>(contexto, QStringLiteral("1"))},
        {"MnSpedFiscal", Abre<TFrmSpedSf>(contexto)},
        {"MnSpedContribuicoes", Abre<TFrmSpedSP>(contexto)},
        {"MnSintegra", Abre<TfrmSintegra>(contexto)},
        {"dxFecharMes", Abre<TfrmRelMapaFiscal>(contexto)},
        {"MnHistoricodeCompras", Abre<TFrmParametros>(contexto, QStringLiteral("3"))},
        {"MnListagemdeCompras", Abre<TFrmParametros>(contexto, QStringLiteral("3"))},
        {"MnListagemdeVendas", Abre<TFrmParametros>(contexto, QStringLiteral("4"))},
        {"MnListadeOrcamento", Abre<TfrmParOrcamento>(contexto)},
        {"MnRelvendaProd", Abre<TfrmHistoricoVendaProduto>(contexto)},
        {"MnRelVendasProdClie", Abre<TfrmHistoricoVendaProduto_Cliente>(contexto)},
        {"MnRelVendasProdVdd", Abre<TfrmHistoricoVendaProduto_VDD>(contexto)},
        {"MnComissaodeVendedores", Abre<TfrmParComissao>(contexto)},
        {"MnMapadeAnaliseFinanceira", Abre<TfrmParFPG>(contexto)},
        {"MnDiariodeCaixa", ComChave(contexto, "MnDiariodeCaixa", Abre<TfrmParDiario>(contexto))},
        {"MnRelVendasCFOPCSOSN1", Abre<TfrmParCSOSN_CFOP>(contexto)},
        {"MnRelaVdProdMono", Abre<TfrmParProdutoMono>(contexto)},
        {"MnProdutosMaisVendidos", Abre<TfrmParProduto>(contexto, TRanking::MaisVendidos)},
        {"MnProdutosmenosvendidos", Abre<TfrmParProduto>(contexto, TRanking::MenosVendidos)},
        {"MnProdutosmaislucrativos", Abre<TfrmParProduto>(contexto, TRanking::MaisLucrativos)},
        {"MnProdutosmenoslucrativos", Abre<TfrmParProduto>(contexto, TRanking::MenosLucrativos)},
        {"MnCurvaABC", Abre<TfrmParCurvaABC>(contexto)},
        {"MnHistoricoProdutos", Abre<TfrmHistoricoProduto>(contexto)},
        {"MnRelProdPrecoAlterados", Abre<TfrmPrecoAlterado>(contexto)},
        {"MnRelEstoqueFiscal", Abre<TfrmParEstoqueFI>(contexto)},
        {"MnInventarioporCSOSN", ComChave(contexto, "MnInventarioporCSOSN", Abre<TfrmParCSOSNCST>(contexto))},
        {"MnRelatoriodeContasReceber", Abre<TfrmParReceber>(contexto)},
        {"MnRelatoriodeContasPagar", Abre<TfrmParPagar>(contexto)},
        {"MnRelatoriodeLivroCaixa", Abre<TfrmParCaixa>(contexto)},
        {"MnBalancoFinanceiro", Abre<TfrmParBalanco>(contexto)},
        {"MnFluxodeCaixa", ComChave(contexto, "MnFluxodeCaixa", Abre<TfrmParFinanceiro>(contexto))},
        {"MnRelatoriodeCartao", Abre<TfrmParFinanceiroCartao>(contexto)},
        {"MnRelatorioporPlanodeContas", Abre<TfrmParPlanoConta>(contexto)},
        {"dxBarButton210", Abre<TfrmAuditor_Fiscal>(contexto)},
    };
}

} // namespace qelt::reports
