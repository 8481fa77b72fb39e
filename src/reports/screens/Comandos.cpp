#include "reports/screens/Comandos.h"

#include "core/dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "reports/screens/FrmAuditorFiscal.h"
#include "reports/screens/FrmParFinanceiro.h"
#include "reports/screens/FrmParProdutos.h"
#include "reports/screens/FrmParVendas.h"
#include "reports/screens/FrmParametros.h"
#include "reports/screens/FrmRelMapaFiscal.h"
#include "reports/screens/FrmSintegra.h"
#include "reports/screens/FrmSped.h"

namespace qelt::reports {

namespace {

template <class T, class... A> std::function<void()> Abre(A... args) {
    return [args...] {
        T form(args...);
        ui::ExecModal(form);
    };
}

// Stores the menu item's key before the dialog exists, as the dialogs that read it expect.
std::function<void()> ComChave(const QString& chave, std::function<void()> acao) {
    return [chave, acao] {
        core::Contexto().UsaMenu(chave);
        acao();
    };
}

} // namespace

QVector<TComandoRelatorio> ComandosRelatorios() {
    return {
        {"MnHistoricodeVendas", Abre<TFrmParametros>(QStringLiteral("1"))},
        {"MnSpedFiscal", Abre<TFrmSpedSf>()},
        {"MnSpedContribuicoes", Abre<TFrmSpedSP>()},
        {"MnSintegra", Abre<TfrmSintegra>()},
        {"dxFecharMes", Abre<TfrmRelMapaFiscal>()},
        {"MnHistoricodeCompras", Abre<TFrmParametros>(QStringLiteral("3"))},
        {"MnListagemdeCompras", Abre<TFrmParametros>(QStringLiteral("3"))},
        {"MnListagemdeVendas", Abre<TFrmParametros>(QStringLiteral("4"))},
        {"MnListadeOrcamento", Abre<TfrmParOrcamento>()},
        {"MnRelvendaProd", Abre<TfrmHistoricoVendaProduto>()},
        {"MnRelVendasProdClie", Abre<TfrmHistoricoVendaProduto_Cliente>()},
        {"MnRelVendasProdVdd", Abre<TfrmHistoricoVendaProduto_VDD>()},
        {"MnComissaodeVendedores", Abre<TfrmParComissao>()},
        {"MnMapadeAnaliseFinanceira", Abre<TfrmParFPG>()},
        {"MnDiariodeCaixa", ComChave("MnDiariodeCaixa", Abre<TfrmParDiario>())},
        {"MnRelVendasCFOPCSOSN1", Abre<TfrmParCSOSN_CFOP>()},
        {"MnRelaVdProdMono", Abre<TfrmParProdutoMono>()},
        {"MnProdutosMaisVendidos", Abre<TfrmParProduto>(TRanking::MaisVendidos)},
        {"MnProdutosmenosvendidos", Abre<TfrmParProduto>(TRanking::MenosVendidos)},
        {"MnProdutosmaislucrativos", Abre<TfrmParProduto>(TRanking::MaisLucrativos)},
        {"MnProdutosmenoslucrativos", Abre<TfrmParProduto>(TRanking::MenosLucrativos)},
        {"MnCurvaABC", Abre<TfrmParCurvaABC>()},
        {"MnHistoricoProdutos", Abre<TfrmHistoricoProduto>()},
        {"MnRelProdPrecoAlterados", Abre<TfrmPrecoAlterado>()},
        {"MnRelEstoqueFiscal", Abre<TfrmParEstoqueFI>()},
        {"MnInventarioporCSOSN", ComChave("MnInventarioporCSOSN", Abre<TfrmParCSOSNCST>())},
        {"MnRelatoriodeContasReceber", Abre<TfrmParReceber>()},
        {"MnRelatoriodeContasPagar", Abre<TfrmParPagar>()},
        {"MnRelatoriodeLivroCaixa", Abre<TfrmParCaixa>()},
        {"MnBalancoFinanceiro", Abre<TfrmParBalanco>()},
        {"MnFluxodeCaixa", ComChave("MnFluxodeCaixa", Abre<TfrmParFinanceiro>())},
        {"MnRelatoriodeCartao", Abre<TfrmParFinanceiroCartao>()},
        {"MnRelatorioporPlanodeContas", Abre<TfrmParPlanoConta>()},
        {"dxBarButton210", Abre<TfrmAuditor_Fiscal>()},
    };
}

} // namespace qelt::reports
