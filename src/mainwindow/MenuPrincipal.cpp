/*
 * Keeps the back office's command tree as a static table and turns it into a hidden QMenuBar whose
 * actions carry the key and caption of the items. CriaMenuPrincipal goes down the table
 * recursively; from then on PercorreMenu and ItemMenu read the actions, not the table. The key,
 * stored as the action's object name, is the link between the two, so a changed key must also be
 * changed wherever it is looked up, as in the ribbon's table.
 */
#include "mainwindow/MenuPrincipal.h"

#include "platform/brasil/Texto.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qelt::mainwindow {

namespace {
using M = TItemMenu;
// Keys are read as Latin-1 and captions as UTF-8, so keys have to stay plain ASCII: an accented
// one would be garbled and no longer match a lookup by name. The empty child list is what marks
// the item as a command.
M item(const char* nome, const char* caption) {
    return M{QString::fromLatin1(nome), QString::fromUtf8(caption), {}};
}
// The children come by value and are moved in, so the finished branch is not copied once more
// here.
M sub(const char* nome, const char* caption, std::vector<M> itens) {
    return M{QString::fromLatin1(nome), QString::fromUtf8(caption), std::move(itens)};
}
} // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. The
// order matters: PercorreMenu reports the position of the top-level branch, which is 0 for
// MnAcesso, 1 for MnPessoas and 2 for MnEstoque, and a branch inserted in between shifts those
// after it.
const std::vector<TItemMenu>& ArvoreMenu() {
    static const std::vector<TItemMenu> arvore = {
        sub("MnAcesso", "Acesso",
            {item("MnUsuarios", "Usuários"), item("MnPermissoes", "Permissões"),
             item("MnAlterarSenha", "Alterar Senha"), item("MnTroca", "Trocar de Usuário")}),
        sub("MnPessoas", "Pessoas",
            {item("MnContatos", "Contatos"), item("MnVendedores", "Vendedores"),
             item("MnEntregador", "Entregador"), item("MnContador", "Contador"),
             item("MnListaSPCCCF", "Lista SPC/CCF")}),
        sub("MnEstoque", "Estoque",
            {item("MnProdutos", "Produtos"), item("MnGrupo", "Grupo"), item("MnUnidades", "Unidades"),
             item("MnMarca", "Marcas"), item("MnImpressaoEtiquetas", "Impressão de Etiquetas"),
             item("MnAjustaPreco", "Ajusta Preço"), item("MnAcerta", "Ajusta Estoque"),
             item("MnSaldo", "Ajusta Saldo de Estoque "),
             item("MnZeraEstoqueNegativo", "Zera Estoque Negativo"),
             item("MnAjustaEstoqueFiscal", "Ajusta Estoque Fiscal"),
             item("MnAjustaSaldodeEstoqueFiscal", "Ajusta Saldo de Estoque Fiscal"),
             item("MnInventario", "Inventário de Produtos Fiscal"),
             item("MnFabricarProduto", "Fabricar Produto")}),
        sub("MnCompras", "Compras",
            {item("MnCompra", "Lista Compras"), item("MnNotasFornecedorLerXML", "Notas de Fornecedores"),
             item("MnDevolucaodeCompra", "Devolução de Compra")}),
        sub("MnVendas", "Vendas",
            {item("MnOrcamento", "Orçamento"), item("MnPDV", "PDV"), item("MnDelivery", "Delivery"),
             item("MnRestaurante", "Restaurante"), item("MnListadeVendas", "Lista de Vendas"),
             item("MnDevolucaodeVenda", "Devolução de Venda")}),
        sub("MnFinanceiro", "Financeiro",
            {item("MnFormadePagamento", "Forma de Pagamentos"), item("MnTabelaPreco", "Tabela de Preço"),
             item("MnPlanoContas", "Plano de Contas"), item("MnContas", "Contas"),
             item("MnContasPagar", "Contas à Pagar"), item("MnContasReceber", "Contas à Receber"),
             item("MnFichadeCliente", "Ficha de Clientes"), item("MnLivroCaixa", "Livro Caixa"),
             item("MnTransfConta", "Transferência de Contas"), item("MnRecibo", "Impressão de Recibo"),
             sub("MnBoleto", "Boleto",
                 {item("MnBoletoConfig", "Configuração"), item("MnBoletoRemessa", "Remessa"),
                  item("MnBoletoRetorno", "Retorno")})}),
        sub("MnFiscal", "Fiscal",
            {item("MnNFCe", "NFC-e"), item("MnNFe", "NF-e"), item("MnCTEOS", "CTe-OS"), item("MnCTE", "CTe"),
             item("MnMDFe", "MDFe"), item("MnImportarNFCe", "Lote XML NFC-e"),
             item("MnImportaXMLCo", "Lote XML NF-e (Compra)"),
             item("MnImportarNFeVenda", "Lote XML NF-e (Venda)"), item("MnCFOP", "CFOP"),
             item("MnIBPT", "IBPT"), item("MnTabelaICMS", "Tabela ICMS"),
             item("MnTribNCM", "Tributação Por NCM"), item("MnSpedFiscal", "Sped Fiscal"),
             item("MnSpedContribuicoes", "Sped Contribuições"), item("MnSintegra", "Sintegra"),
             item("MnEnviarSped", "Enviar Sped"), item("MnInventarioporCSOSN", "Inventário por CSOSN / CST"),
             sub("MnTransportadora", "Transportadora",
                 {item("MnMotorista", "Motorista / Transportador"), item("MnVeiculos", "Veículos"),
                  item("MnTomador", "Tomador de Serviço"), item("MnDestinatario", "Destinatário"),
                  item("MnRemetente", "Remetente")})}),
        sub("MnOS", "OS", {item("MnServicos", "Ordem de Serviço")}),
        sub("MnForcaVenda", "Força de Venda",
            {item("MnPedidosWeb", "Pedidos"), item("MnSincronizar", "Sincronizar")}),
        sub("MnRelatorios", "Relatórios",
            {sub("MnRelProdutos", "Produtos",
                 {item("MnCurvaABC", "Curva ABC"), item("MnHistoricoProdutos", "Histórico de Produtos"),
                  item("MnListagemdeCompras", "Histórico de Compras"),
                  item("MnHistoricodeCompras", "Histórico de Compras p/ Fornecedor"),
                  item("MnProdutosmenoslucrativos", "Produtos menos lucrativos"),
                  item("MnProdutosmaislucrativos", "Produtos mais lucrativos"),
                  item("MnProdutosmenosvendidos", "Produtos menos vendidos"),
                  item("MnProdutosMaisVendidos", "Produtos mais vendidos"),
                  item("MnRelProdPrecoAlterados", "Relatório de Produtos com Preço Alterado"),
                  item("MnRelatoriodeEstoqueComposicao", "Relatório de Estoque - Composição"),
                  item("MnRelatoriodeEstoqueGrade", "Relatório de Estoque - Grade"),
                  item("MnEstoqueMinimo", "Relatório de Estoque - Mínimo"),
                  item("MnEstoqueNegativo", "Relatório de Estoque  - Negativo"),
                  item("MnRelEstoqueFiscal", "Relatório de Estoque Fiscal"),
                  item("MnListaConfEstoque", "Listagem - Conferência de Estoque")}),
             sub("MnRelVendas", "Vendas",
                 {item("MnListagemdeVendas", "Histórico de Vendas"),
                  item("MnListadeOrcamento", "Histórico de Orçamentos"),
                  item("MnHistoricodeVendas", "Histórico de Vendas p/ Cliente"),
                  item("MnHistoricodeVendas2", "Histórico de Vendas p/ Vendedor"),
                  item("MnDiariodeCaixa", "Relatório de Vendas por PDV"),
                  item("MnComissaodeVendedores", "Relatório Comissão de  Vendedores  "),
                  item("MnMapadeAnaliseFinanceira", "Relatório Vendas por Forma de Pagamento"),
                  item("MnRelvendaProd", "Relatório de Vendas por Produtos - Geral"),
                  item("MnRelVendasProdClie", "Relatório de Vendas de Produtos - Clientes"),
                  item("MnRelVendasProdVdd", "Relatório de Vendas de Produtos - Vendedores"),
                  item("MnRelVendasCFOPCSOSN1", "Relatório de Vendas Por CFOP/CSOSN"),
                  item("MnRelaVdProdMono", "Relatório de Vendas de Produtos c/ Trib.Monofásica")}),
             sub("MnRelFinanceiro", "Financeiro",
                 {item("MnRelatoriodeContasReceber", "Relatório de Contas à Receber"),
                  item("MnRelatoriodeContasPagar", "Relatório de Contas à Pagar"),
                  item("MnResumoCaixa", "Relatório Resumo Caixa"),
                  item("MnRelatoriodeLivroCaixa", "Relatório de Movimento Caixa"),
                  item("MnBalancoFinanceiro", "Relatório Balanço Financeiro"),
                  item("MnFluxodeCaixa", "Relatório Resumo Financeiro p/ Conta"),
                  item("MnRelatoriodeCartao", "Relatório Financeiro  - Cartão"),
                  item("MnRelatorioporPlanodeContas", "Relatório por Plano de Contas")})}),
        sub("MnConfiguracoes", "Configurações",
            {item("MnEmpresa", "Empresa"), item("MnTerminais", "Terminais"), item("MnMesas", "Mesas"),
             item("MnConfigFiscais", "Config. Fiscais"), item("MnBalanca", "Balança"),
             item("MnSoftHouse", "SoftHouse"), item("MnBackup", "Backup"),
             item("MnWhatsApp", "Abrir WhatsApp"),
             sub("MnComandos", "Comandos",
                 {item("MnAjustaMenu", "Ajusta Menu"), item("MnAjustaCampos", "Ajusta Campos"),
                  item("MnTabelasCampos", "Atualiza Tabelas e Campos"),
                  item("MnExecuteScript", "Execute Script")})}),
        sub("MnAjuda", "Ajuda",
            {item("MnTeinamentos", "Vídeos de Treinamento"), item("MnListaCorrecoes", "Lista de Updates"),
             item("MnFecharJanelas", "Fechar Todas Janelas"), item("MnAtualiza", "Atualizar Sistema")}),
    };
    return arvore;
}

namespace {
// Adds one item and, for a branch, everything below it. MnBoleto, for example, becomes a QMenu
// named MnBoleto_menu whose action is named MnBoleto, and the recursion then adds its three
// commands to that menu.
void adiciona(QMenu* menu, const TItemMenu& item) {
    // The child list alone decides the kind: a branch written with no children would turn into a
    // clickable command.
    if (item.Itens.empty()) {
        QAction* a = menu->addAction(item.Caption);
        a->setObjectName(item.Nome);
        return;
    }
    QMenu* filho = menu->addMenu(item.Caption);
    // The suffix keeps the menu's name different from its action's, so that the bare key belongs
    // to the action alone.
    filho->setObjectName(item.Nome + QStringLiteral("_menu"));
    filho->menuAction()->setObjectName(item.Nome);
    for (const TItemMenu& i : item.Itens)
        adiciona(filho, i);
}

// Visits the parent before its children. The depth grows by one per level while pai is handed down
// unchanged: MnBoletoRemessa is reported with depth 2 and pai 5, because its top-level branch
// MnFinanceiro is the sixth.
void percorre(QAction* a, int nivel, int pai, const std::function<void(QAction*, int, int)>& visita) {
    visita(a, nivel, pai);
    // A plain command has no menu, and that ends the recursion.
    if (QMenu* m = a->menu())
        for (QAction* filho : m->actions())
            percorre(filho, nivel + 1, pai, visita);
}
} // namespace

QMenuBar* CriaMenuPrincipal(QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setObjectName("MmPrincipal");
    // Keeps the menus in this widget; on platforms with a system-wide menu bar Qt would otherwise
    // hand them over to it.
    bar->setNativeMenuBar(false);
    // The top level repeats the naming of adiciona because its menus are added to the bar rather
    // than to another menu. An item here becomes a menu even if its child list is empty.
    for (const TItemMenu& top : ArvoreMenu()) {
        QMenu* m = bar->addMenu(top.Caption);
        m->setObjectName(top.Nome + QStringLiteral("_menu"));
        m->menuAction()->setObjectName(top.Nome);
        for (const TItemMenu& i : top.Itens)
            adiciona(m, i);
    }
    // Hiding the bar leaves its actions alive, so they can still be found by name, enabled and
    // disabled while other parts of the window stand in for the menu.
    bar->hide();
    return bar;
}

void PercorreMenu(QMenuBar* menu, const std::function<void(QAction*, int, int)>& visita) {
    // The position passed on is the index in the bar's own action list, which matches the table as
    // long as nothing else is added to the bar. The list is a copy, so a visitor that changes the
    // bar does not disturb this loop.
    const QList<QAction*> topo = menu->actions();
    for (int p = 0; p < topo.size(); ++p)
        percorre(topo[p], 0, p, visita);
}

// Finds branches as well as commands, since both carry their key as object name. The comparison is
// exact and case-sensitive: "mnpdv" does not find MnPDV.
QAction* ItemMenu(QMenuBar* menu, const QString& nome) {
    QAction* achado = nullptr;
    PercorreMenu(menu, [&](QAction* a, int, int) {
        // The walk cannot be stopped early, so the test on achado keeps the first match in menu
        // order if a name occurs twice. A search therefore costs a pass over the whole tree.
        if (!achado && a->objectName() == nome) achado = a;
    });
    return achado;
}

// Passes the text on to the shared text helper. The ribbon uses it to make object names out of
// captions, so "Relatórios" gives "Relatorios".
QString RemoveAcentos(const QString& texto) {
    return br::RemoverAcentos(texto);
}

} // namespace qelt::mainwindow
