/*
 * Shows the commands as a tabbed ribbon built from a static table of pages, groups and buttons.
 * The constructor creates the actions of all pages and files them by page in pendentes_;
 * montaPagina later turns one page's share into widgets. Both must walk the table in the same
 * order, since the order is what joins an action to its place. A click hands the command name to
 * OnClick, and Espelha sets the actions' enabled state and tooltip from the menu items they
 * follow.
 */
#include "mainwindow/Ribbon.h"
#include "mainwindow/SemTela.h"

#include "mainwindow/MenuPrincipal.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <utility>

namespace qelt::mainwindow {

namespace {
using B = TBotaoRibbon;
// The struct takes the object name before segue, the reverse of the parameters here. segue says
// which menu item switches the button on: empty means the command's own, another key means that
// item, so "Exportar XML" runs dxFecharMes but follows MnNFCe. An empty nome leaves criaBotao to
// make one up.
B bt(const char* caption, const char* comando, const char* segue = "", const char* nome = "") {
    return B{QString::fromUtf8(caption),
             QString::fromLatin1(comando),
             QString::fromLatin1(nome),
             QString::fromUtf8(segue),
             false,
             {}};
}
// A drop-down has no command or name of its own, because actions are created for its items and not
// for it. Its list must not be empty: an empty one would make it count as a plain button without a
// command.
B drop(const char* caption, std::vector<B> itens) {
    B b{QString::fromUtf8(caption), QString(), QString(), QStringLiteral("-"), false, std::move(itens)};
    return b;
}
// The flag reaches OnClick as its second argument, so the receiver can tell this button from an
// ordinary one.
B viaMenu(const char* caption, const char* comando) {
    B b = bt(caption, comando, "-");
    b.ViaMenu = true;
    return b;
}
TGrupoRibbon grupo(const char* caption, std::vector<B> botoes) {
    return {QString::fromUtf8(caption), std::move(botoes)};
}
} // namespace

// Pages stand in tab order and buttons in display order. A command may appear more than once, and
// every appearance gets its own action: dxBarLargeButton52 is on two pages, with different object
// names so that BotaoPorNome can tell them apart. Drop-downs go one level deep, since the code
// that reads the table does not look for items inside items.
const std::vector<TAbaRibbon>& TabelaRibbon() {
    static const std::vector<TAbaRibbon> tabela = {
        {QStringLiteral("Atalhos"),
         {grupo("Acesso Rápido",
                {bt("Caixa PDV", "MnPDV", "", "btnPDV"),
                 bt("Caixa PDV 2.0", "dxBarLargeButton52", "MnPDV", "dxBarLargeButton53"),
                 bt("Consultar Produtos", "MnProdutos"), bt("Clientes e Fornecedores", "MnContatos"),
                 bt("Monitor de Contingência", "dxContigencias"), bt("Exportar XML", "dxFecharMes", "MnNFCe"),
                 drop("Integrações", {bt("Abrir WhatsApp", "MnWhatsApp")}),
                 drop("Outros", {bt("Fechar Sistema", "cxButton_fechar", "-")})})}},
        {QStringLiteral("Acesso"),
         {grupo("Central de Acesso", {bt("Usuários", "MnUsuarios"), bt("Permissões", "MnPermissoes")})}},
        {QStringLiteral("Pessoas"),
         {grupo("Central de Pessoas", {bt("Cliente Fornecedor", "MnContatos"),
                                       bt("Vendedores", "MnVendedores"), bt("Entregador", "MnEntregador"),
                                       bt("Contador", "MnContador"), bt("Lista SPC/CCF", "MnListaSPCCCF"),
                                       bt("Promoção em Lote", "dxNavBar1Item2", "MnProdutos")})}},
        {QStringLiteral("Estoque"),
         {grupo(
             "Central de Produtos",
             {bt("Produtos", "MnProdutos"), bt("Grupos", "MnGrupo"), bt("Unidades", "MnUnidades"),
              bt("Marcas", "MnMarca"), bt("Impressão de Etiquetas", "MnImpressaoEtiquetas"),
              drop("Outras Funções",
                   {bt("Ajusta preço", "MnAjustaPreco"), bt("Ajusta estoque", "MnAcerta"),
                    bt("Ajusta saldo de estoque", "MnSaldo"),
                    bt("Zerar estoque negativo", "MnZeraEstoqueNegativo"),
                    bt("Ajusta estoque fiscal", "MnAjustaEstoqueFiscal"),
                    bt("Ajusta saldo estoque fiscal", "MnAjustaSaldodeEstoqueFiscal"),
                    bt("Ajusta preço em lote", "dxCorrigePrecoLote", "MnAjustaPreco"),
                    bt("Inv. Produtos Fiscais", "MnInventario"), bt("Fabricar produto", "MnFabricarProduto"),
                    bt("Encarte", "DxEncarte", "MnProdutos")})})}},
        {QStringLiteral("Compras"),
         {grupo("Central de Compras",
                {bt("Lista de Compras", "MnCompra"), bt("Notas de Fornecedores", "MnNotasFornecedorLerXML"),
                 bt("Devolução de Compra", "MnDevolucaodeCompra")})}},
        {QStringLiteral("Vendas"),
         {grupo("Central de Vendas",
                {bt("Orçamento", "MnOrcamento"), bt("Caixa PDV", "MnPDV"),
                 bt("Caixa PDV 2.0", "dxBarLargeButton52", "MnPDV", "dxBarLargeButton52"),
                 bt("Delivery PDV", "MnDelivery"), bt("Mesas PDV", "MnRestaurante"),
                 bt("Lista de Vendas", "MnListadeVendas"),
                 bt("Gráfico Comercial", "dxNavBar1Item1", "MnListagemdeVendas"),
                 bt("Devolução de Venda", "MnDevolucaodeVenda"), viaMenu("Ordem de Serviço", "MnServicos")}),
          grupo("Força de Venda", {bt("Pedidos", "MnPedidosWeb"), bt("Sincronizar", "MnSincronizar")})}},
        {QStringLiteral("Financeiro"),
         {grupo(
             "Central Financeiro",
             {bt("Contas à Pagar", "MnContasPagar"), bt("Contas à Receber", "MnContasReceber"),
              drop("Outras Funções",
                   {bt("Formas de pagamento", "MnFormadePagamento"), bt("Tabelas de preço", "MnTabelaPreco"),
                    bt("Planos de conta", "MnPlanoContas"), bt("Caixas", "MnContas"),
                    bt("Ficha de Clientes", "MnFichadeCliente"), bt("Livro de caixa", "MnLivroCaixa"),
                    bt("Transferência de contas", "MnTransfConta"), bt("Impressão de recibo", "MnRecibo")}),
              // the menu's "Boleto" sub-menu: the ribbon is the only way the user reaches it
              drop("Boleto", {bt("Configuração", "MnBoletoConfig"), bt("Remessa", "MnBoletoRemessa"),
                              bt("Retorno", "MnBoletoRetorno")})})}},
        {QStringLiteral("Fiscal"),
         {grupo("Central Fiscal",
                {bt("Listar NFC-e", "MnNFCe"), bt("Listar NF-e", "MnNFe"),
                 bt("Exportar XML", "dxFecharMes", "MnNFCe"), bt("Monitor de Contingência", "dxContigencias"),
                 drop("Outras Funções",
                      {bt("CT-e OS", "MnCTEOS"), bt("CT-e", "MnCTE"), bt("MDF-e", "MnMDFe"),
                       bt("Lote XML NFC-e", "MnImportarNFCe"), bt("Lote XML NF-e (Compra)", "MnImportaXMLCo"),
                       bt("Lote XML NF-e (Venda)", "MnImportarNFeVenda"), bt("CFOP", "MnCFOP"),
                       bt("Tabela IBPT", "MnIBPT"), bt("Tabela ICMS", "MnTabelaICMS"),
                       bt("Tributação Por NCM", "MnTribNCM"), bt("Sped Fiscal", "MnSpedFiscal"),
                       bt("Sped Contribuições", "MnSpedContribuicoes"), bt("Sintegra", "MnSintegra"),
                       bt("Envia Sped", "MnEnviarSped"), bt("Inventário por CSOSN", "MnInventarioporCSOSN"),
                       bt("Auditor Fiscal", "dxBarButton210", "MnNFe")}),
                 drop("Transportadora",
                      {bt("Motorista/Transportadora", "MnMotorista"), bt("Veículos", "MnVeiculos"),
                       bt("Tomardor de serviço", "MnTomador"), bt("Destinatário", "MnDestinatario"),
                       bt("Remetente", "MnRemetente")})})}},
        {QString::fromUtf8("Relatórios"),
         {grupo(
             "Central de Relatórios",
             {drop("Produtos",
                   {bt("Curva ABC", "MnCurvaABC"), bt("Histórico de Produtos", "MnHistoricoProdutos"),
                    bt("Listagem de compras", "MnListagemdeCompras"),
                    bt("Compras por fornecedor", "MnHistoricodeCompras"),
                    bt("Produtos menos lucrativos", "MnProdutosmenoslucrativos"),
                    bt("Produtos mais lucrativos", "MnProdutosmaislucrativos"),
                    bt("Produtos menos vendidos", "MnProdutosmenosvendidos"),
                    bt("Produtos mais vendidos", "MnProdutosMaisVendidos"),
                    bt("Produtos com preço alterado", "MnRelProdPrecoAlterados"),
                    bt("Estoque composição", "MnRelatoriodeEstoqueComposicao"),
                    bt("Estoque grade", "MnRelatoriodeEstoqueGrade"), bt("Estoque mínimo", "MnEstoqueMinimo"),
                    bt("Estoque negativo", "MnEstoqueNegativo"), bt("Estoque fiscal", "MnRelEstoqueFiscal"),
                    bt(" Conferência de estoque", "MnListaConfEstoque"),
                    bt("Lucro liquido por produtos", "dxLucroDesp", "MnHistoricoProdutos")}),
              drop("Vendas", {bt("Histórico de vendas", "MnListagemdeVendas"),
                              bt("Histórico de Orçamentos", "MnListadeOrcamento"),
                              bt("Vendas por clientes", "MnHistoricodeVendas", "-"),
                              bt("Vendas por vendedor", "MnHistoricodeVendas2", "-"),
                              bt("Vendas por PDV", "MnDiariodeCaixa"),
                              bt("Comissão de Vendedores", "MnComissaodeVendedores"),
                              bt("Por forma de pagamento", "MnMapadeAnaliseFinanceira"),
                              bt("Por produtos - Geral", "MnRelvendaProd"),
                              bt("Por produtos - Clientes", "MnRelVendasProdClie"),
                              bt("Por produtos - Vendedor", "MnRelVendasProdVdd"),
                              bt("Por CFOP/CSOSN", "MnRelVendasCFOPCSOSN1"),
                              bt("Produto com tributação monofásica", "MnRelaVdProdMono")}),
              drop("Financeiro", {bt("Contas à receber", "MnRelatoriodeContasReceber"),
                                  bt("Contas à pagar", "MnRelatoriodeContasPagar"),
                                  bt("Fechamento de caixa", "MnResumoCaixa"),
                                  bt("Movimento caixa", "MnRelatoriodeLivroCaixa"),
                                  bt("Balanço financeiro", "MnBalancoFinanceiro"),
                                  bt("Resumo financeiro por conta", "MnFluxodeCaixa"),
                                  bt("Financeiro cartão", "MnRelatoriodeCartao"),
                                  bt("Planos de contas", "MnRelatorioporPlanodeContas")})})}},
        {QString::fromUtf8("Configurações"),
         {grupo(
             "Central de configurações",
             {bt("Empresa", "MnEmpresa"), bt("Terminais", "MnTerminais"),
              bt("Configurações Fiscais", "MnConfigFiscais"), bt("Backup", "MnBackup"),
              drop("Outras Funções",
                   {bt("Lista de mesas", "MnMesas"), bt("Lista de apartamentos", "dxApartamentos", "MnMesas"),
                    bt("Balança", "MnBalanca"), bt("SoftHouse", "MnSoftHouse"),
                    bt("Ajusta menu", "MnAjustaMenu"), bt("Ajusta campos", "MnAjustaCampos"),
                    bt("Atualiza tabelas e campos", "MnTabelasCampos"),
                    bt("Execute script SQL", "MnExecuteScript"),
                    bt("Editor de relátorios", "DxReport", "EMPRESA.EDITAR_RELATORIOS"),
                    bt("Importar produtos", "dxImportarProdutos", "MnProdutos"),
                    bt("Importar clientes", "dxImportarClientes", "MnContatos"),
                    bt("Importar contas a receber", "dxImportarContasReceber", "MnContasReceber")})})}},
        {QStringLiteral("Ajuda"), {grupo("Ajuda", {bt("Acesso Remoto", "Image9", "-")})}},
    };
    return tabela;
}

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent) {
    setObjectName("dxRibbon2");
    // Every button's action now, in the table's order; a page's boxes and tool buttons when
    // it is first shown: the start paints only the first page.
    int indice = 0;
    for (const TAbaRibbon& aba : TabelaRibbon()) {
        // One list per page, so an index into pendentes_ is also the tab index and the index into
        // the table. The reference is used within this round only; the next emplace_back may move
        // the lists.
        std::vector<QAction*>& acoes = pendentes_.emplace_back();
        for (const TGrupoRibbon& g : aba.Grupos)
            for (const TBotaoRibbon& b : g.Botoes) {
                // The counter runs on across pages and goes into the generated names: "Consultar
                // Produtos" is the third button, hence rb3_MnProdutos. A button inserted earlier
                // in the table renumbers those after it, so one that is looked up by name from
                // elsewhere should have a fixed Nome.
                if (b.Itens.empty()) acoes.push_back(criaBotao(b, aba.Caption, ++indice));
                for (const TBotaoRibbon& i : b.Itens)
                    acoes.push_back(criaBotao(i, aba.Caption, ++indice));
            }
        auto* pagina = new QWidget;
        // The page's object name has no accents: "Configurações" becomes AbaConfiguracoes.
        pagina->setObjectName("Aba" + RemoveAcentos(aba.Caption));
        addTab(pagina, aba.Caption);
    }
    // The first page is built by hand because the tab widget already made it current during
    // addTab, before the connection below existed.
    montaPagina(0);
    connect(this, &QTabWidget::currentChanged, this, &TRibbon::montaPagina);
}

void TRibbon::montaPagina(int pagina) {
    // currentChanged reports -1 when no tab is left, and an empty list means that the page is
    // already built, so coming back to a page does nothing.
    if (pagina < 0 || pagina >= static_cast<int>(pendentes_.size()) || pendentes_[pagina].empty()) return;
    // The list is emptied before any widget is made, which is what marks the page as built. A
    // second pass would try to put another layout on a widget that already has one.
    const std::vector<QAction*> acoes = std::exchange(pendentes_[pagina], {});
    // Moves through the actions in the order the constructor filed them: a plain button takes one,
    // a drop-down one per item. The first page uses eight, six for its plain buttons and one for
    // each of its two drop-downs. Skipping an entry here but not there would put later actions in
    // the wrong place or run past the end.
    auto proxima = acoes.begin();
    auto* linha = new QHBoxLayout(widget(pagina));
    linha->setContentsMargins(4, 2, 4, 2);
    for (const TGrupoRibbon& g : TabelaRibbon()[pagina].Grupos) {
        auto* caixa = new QGroupBox(g.Caption);
        auto* botoes = new QHBoxLayout(caixa);
        botoes->setContentsMargins(2, 2, 2, 2);
        for (const TBotaoRibbon& b : g.Botoes) {
            auto* tool = new QToolButton(caixa);
            tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
            if (b.Itens.empty()) {
                QAction* a = *proxima++;
                // The tool button takes its text, tooltip and enabled state from the action, so
                // Espelha has to deal with actions alone, whether or not the page is built.
                tool->setDefaultAction(a);
                tool->setObjectName("tb" + a->objectName());
                // a lone tool button does not follow its action's visibility by itself
                if (!a->isVisible()) tool->hide();
                // The tool button is the context object, so the connection ends when it is
                // destroyed.
                connect(a, &QAction::changed, tool, [tool, a] { tool->setVisible(a->isVisible()); });
            } else {
                // No action stands behind the drop-down itself, so Espelha does not touch it: it
                // can still be opened when its items are disabled.
                tool->setText(b.Caption);
                tool->setObjectName("sub" + RemoveAcentos(b.Caption).remove(' '));
                // With the default mode a plain click would not open the menu; this opens it at
                // once.
                tool->setPopupMode(QToolButton::InstantPopup);
                auto* menu = new QMenu(tool);
                for (size_t i = 0; i < b.Itens.size(); ++i)
                    menu->addAction(*proxima++);
                tool->setMenu(menu);
            }
            botoes->addWidget(tool);
        }
        linha->addWidget(caixa);
    }
    // Takes up the spare width, so the groups stay together on the left.
    linha->addStretch(1);
}

// Creates the action of one clickable entry and copies into its properties what the rest of the
// class needs, so that clicks, lookups and Espelha work without going back to the table. The
// ribbon is the parent, which keeps the action alive while its page has no widgets yet.
QAction* TRibbon::criaBotao(const TBotaoRibbon& b, const QString& aba, int indice) {
    auto* a = new QAction(b.Caption, this);
    a->setObjectName(b.Nome.isEmpty() ? QStringLiteral("rb%1_%2").arg(indice).arg(b.Comando) : b.Nome);
    a->setProperty("comando", b.Comando);
    a->setProperty("segue", b.Segue);
    a->setProperty("aba", aba);
    a->setProperty("viaMenu", b.ViaMenu);
    connect(a, &QAction::triggered, this, [this, a] {
        // OnClick is read at the moment of the click, so it can be set after the ribbon is built;
        // while it is unset a click does nothing.
        if (a->isEnabled() && OnClick)
            OnClick(a->property("comando").toString(), a->property("viaMenu").toBool());
    });
    // Holds the actions of all pages, built or not, which lets the lookups and Espelha reach a
    // page nobody has opened.
    botoes_.push_back(a);
    return a;
}

// The caption alone is not enough, as "Exportar XML" stands on both Atalhos and Fiscal. The page
// is given by its caption with accents, "Relatórios" and not "Relatorios". Drop-down captions are
// not found, since no action carries them; the answer is then null.
QAction* TRibbon::Botao(const QString& aba, const QString& caption) const {
    for (QAction* a : botoes_)
        if (a->text() == caption && a->property("aba").toString() == aba) return a;
    return nullptr;
}

// Generated names match as well as fixed ones. The first action with the name wins, and an unknown
// name gives null.
QAction* TRibbon::BotaoPorNome(const QString& nome) const {
    for (QAction* a : botoes_)
        if (a->objectName() == nome) return a;
    return nullptr;
}

// Brings the buttons in line with the menu, and has to be called again after rights, the editor
// flag or the available screens change, because nothing here listens for that. "Promoção em Lote",
// for example, follows MnProdutos: it is on when that item is enabled and disponivel accepts its
// own command, dxNavBar1Item2.
void TRibbon::Espelha(const std::function<const QAction*(const QString&)>& itemMenu, bool editorRelatorios,
                      const std::function<bool(const QString&)>& disponivel) {
    static const QString semDireito =
        QString::fromUtf8("Sem permissão: peça a um supervisor para liberá-la em Acesso > Permissões.");
    for (QAction* a : botoes_) {
        const QString comando = a->property("comando").toString();
        QString segue = a->property("segue").toString();
        // Remains true when itemMenu finds nothing, as can happen with a command that is missing
        // from the menu table, such as cxButton_fechar. The availability test further down then
        // decides alone.
        bool ligado = true; // design state
        if (segue.isEmpty()) segue = comando;
        if (segue == kSegueEditorRelatorios)
            ligado = editorRelatorios;
        else if (const QAction* item = itemMenu(segue == QLatin1String("-") ? comando : segue)) {
            // Take "Exportar XML" with MnNFCe disabled: if disponivel refuses MnNFCe, the right
            // stored on that item decides instead. A button that follows its own command is kept
            // out of this by the name comparison and stays off. An item without the property reads
            // as false, that is, no right.
            ligado = item->isEnabled(); // "-" still answers to the command's own item
            // a built screen that follows an item whose own screen is not built yet follows
            // the user's right on that item, not its missing screen
            if (!ligado && item->objectName() != comando && !disponivel(item->objectName()))
                ligado = item->property(kDireitoMenu).toBool();
        }
        // Both conditions are needed: the right alone does not enable a button whose command has
        // no screen.
        const bool existe = disponivel(comando);
        a->setEnabled(ligado && existe);
        // a button shown off says why when pointed at
        const QString porQue =
            segue == kSegueEditorRelatorios
                ? QString::fromUtf8("O editor de relatórios está desligado nesta empresa: marque "
                                    "\"Editor de Relatorios\" em Configurações > SoftHouse.")
                : semDireito;
        // The missing screen comes first, so a user is not sent to ask for a right that would not
        // help. An enabled button gets an empty text, which clears an old reason; Qt then falls
        // back to the caption.
        a->setToolTip(!existe ? PorQueSemTela(comando) : ligado ? QString() : porQue);
    }
}

} // namespace qelt::mainwindow
