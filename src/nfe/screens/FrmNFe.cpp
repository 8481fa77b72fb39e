/*
 * Builds the NF-e entry form and moves a note between nota_ and the widgets. AbreNova or AbreNota
 * fills nota_, then carregaListas loads the combos, mostraNota shows the header and Recarrega
 * shows items, taxes, references and parties. leCabecalho is the way back from widgets to nota_.
 * carregando_ is true while code fills widgets, so that their change signals are not taken for
 * typing. forma_ chooses between two layouts over the same set of widgets, and aplicaEstado
 * enables them by the note's situation; a typed header change turns transmission off.
 */
#include "nfe/screens/FrmNFe.h"
#include "nfe/ConsultasNFe.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/MailDFe.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/screens/FPGObservacoes.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "registers/screens/CadTransp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// Each item shows the caption and carries the code as its data. selecionaValor searches that data
// and leCabecalho stores it, so the captions can change freely.
void preencheCombo(QComboBox* c, const TListaCodigos& lista) {
    for (const auto& [valor, caption] : lista)
        c->addItem(caption, valor);
}

// Selects the item whose code equals the value as text. A code the list does not have gives index
// -1, which leaves the box blank instead of showing some other choice.
void selecionaValor(QComboBox* c, const QVariant& valor) {
    const int i = c->findData(valor.toString());
    c->setCurrentIndex(i);
}

// A number box from 0 to 1e12, so no negative amount can be typed. Two decimals suit money; the
// weights ask for three.
QDoubleSpinBox* dinheiro(QWidget* pai, int casas = 2) {
    auto* s = new QDoubleSpinBox(pai);
    s->setDecimals(casas);
    s->setRange(0, 1e12);
    return s;
}

// "Impostos  / Outros": ID_PRODUTO and VICMSDESON are shown, the rest typed; the main form
// adds the ST columns.
// The taxes grid: column, caption, decimals (-1: text).
struct TColunaImposto {
    // The item's column name. montaTela also keeps it in the header cell, so an edited grid column
    // can be traced to its field.
    const char* campo;
    const char* titulo;
    int casas;
};
// Position matters here. Recarrega makes the first two columns read-only by index and hides the
// last six on the older form, so a new column for both forms goes between those groups.
const TColunaImposto kColunasImpostos[] = {{"ID_PRODUTO", "Produto", -1},
                                           {"VICMSDESON", "ICMS desonerado", 2},
                                           {"INFO_ADICIONAIS", "Informações adicionais", -1},
                                           {"TOTAL", "Total", 2},
                                           {"SEGURO", "Seguro", 2},
                                           {"FRETE", "Frete", 2},
                                           {"OUTROS", "Outras despesas", 2},
                                           {"DESCONTO", "Desconto", 2},
                                           {"ALIQ_IPI", "% IPI", 2},
                                           {"VALOR_IPI", "Valor IPI", 2},
                                           {"BASE_ICMS", "Base ICMS", 2},
                                           {"ALIQ_ICMS", "% ICMS", 2},
                                           {"VALOR_ICMS", "Valor ICMS", 2},
                                           {"ALIQ_PIS_ICMS", "% PIS", 2},
                                           {"VALOR_PIS_ICMS", "Valor PIS", 2},
                                           {"ALIQ_COFINS_ICMS", "% COFINS", 2},
                                           {"VALOR_COFINS_ICMS", "Valor COFINS", 2},
                                           {"MOTDESICMS", "Motivo da desoneração", -1},
                                           {"BASE_DESONERACAO", "Base desoneração", 2},
                                           {"ALIQ_DESONERACAO", "% desoneração", 2},
                                           {"VALOR_ICMS_ST", "Valor ICMS ST", 2},
                                           {"ALIQ_ICMS_ST", "% ICMS ST", 2},
                                           {"BASE_ICMS_ST", "Base ICMS ST", 2},
                                           {"VALOR_FCP_ST", "Valor FCP ST", 2},
                                           {"PREDBCST", "% redução BC ST", 4},
                                           {"PMVAST", "% MVA ST", 4}};
// The table has 26 entries, so the hidden ones start at 26 - 6 = 20 and run to 25. A new ST column
// at the end needs this number raised.
constexpr int kColunasSoPrincipal = 6; // the last ones

} // namespace

// Creates the widgets without a note. A caller has to go through AbreNova or AbreNota before
// showing the form, since showEvent and the state rules read nota_.
TfrmNFe::TfrmNFe(core::TContextoAplicacao& contexto, TFormaNFe forma, QWidget* parent)
    : QDialog(parent), contexto_(contexto), forma_(forma), servico_(contexto_.Sessao(), forma),
      servicoParcelas_(contexto_.Sessao()) {
    setWindowTitle(QStringLiteral("Emissao de NFe"));
    montaTela();
    criaComponente();
    // the note's fields in sight at once: the scroll area is for smaller displays
    resize(ui::AreaJanela());
}

// Creates the whole set of widgets for both forms. The form decides captions, visibility and which
// pages become tabs, so the other methods can use each editor without asking whether this form
// shows it.
void TfrmNFe::montaTela() {
    const bool principal = forma_ == TFormaNFe::Principal;
    // the commands stay in sight; the note scrolls below them on a small display
    auto* externo = new QVBoxLayout(this);
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName("pnlConteudo");
    auto* raiz = new QVBoxLayout(conteudo);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* comandos = new QHBoxLayout;
    // Takes the caption for each form and appends the button to the command bar, so the order of
    // the calls is the order on screen.
    auto botao = [&](const char* principalCap, const char* antigaCap) {
        auto* b = new QPushButton(QString::fromUtf8(principal ? principalCap : antigaCap), this);
        comandos->addWidget(b);
        return b;
    };
    btnGravar = botao("F2 Gravar", "F2 | Gravar");
    btnTransmitir = botao("F3 Transmitir", "F3 | Transmitir");
    btnVisualizar = botao("F4 Visualizar", "");
    btnImprimir = botao("F5 Imprimir", "F4 | Imprimir");
    btnImportarMovimento = botao("Importar movimento", "F6 | Importar");
    btnNovoProduto = botao("Novo Produto", "F8 | Produtos");
    btnAlterarProduto = botao("Alterar Produto", "");
    btnCadastrarCliente = botao("Cadastrar Cliente", "F9 | Pessoas");
    btnAlterarCliente = botao("Alterar Cliente", "");
    btnTransportadora = botao("Transportadora", "F10 | Transp.");
    btnOutrasOpcoes = botao("Outras Opções", "");
    btnSair = botao("ESC Sair", "ESC | Sair");
    mnuOutrasOpcoes = new QMenu(this);
    actObservacoes = mnuOutrasOpcoes->addAction(QStringLiteral("Observações"));
    actReferenciar = mnuOutrasOpcoes->addAction(QStringLiteral("Referenciar"));
    actImportarXml = mnuOutrasOpcoes->addAction(QStringLiteral("Importar XML"));
    auto* actMovimento = mnuOutrasOpcoes->addAction(QStringLiteral("Importar movimento"));
    auto* actTransp = mnuOutrasOpcoes->addAction(QStringLiteral("Transportadora"));
    actAgrupar = mnuOutrasOpcoes->addAction(QStringLiteral("Agrupar produtos"));
    actVendaPresencial = mnuOutrasOpcoes->addAction(QStringLiteral("Venda presencial"));
    actVendaPresencial->setCheckable(true);
    btnOutrasOpcoes->setMenu(mnuOutrasOpcoes);
    // The older form has no options menu. Its product and person buttons follow two permissions,
    // and both stay hidden when core::Dados is absent.
    if (!principal) {
        for (QPushButton* b : {btnVisualizar, btnAlterarCliente, btnOutrasOpcoes})
            b->hide();
        btnNovoProduto->setVisible(core::Dados && core::Dados->vLiberaProduto);
        btnCadastrarCliente->setVisible(core::Dados && core::Dados->vLiberaPessoa);
    }
    externo->addLayout(comandos);
    externo->addWidget(ui::Rolavel(conteudo, this), 1);

    pnlCabecalho = new QGroupBox(this);
    // two columns: the header, the item line and the items share a 768 px display
    auto* colunas = new QHBoxLayout(pnlCabecalho);
    auto* cab = new QFormLayout;
    auto* cab2 = new QFormLayout;
    colunas->addLayout(cab, 3);
    colunas->addLayout(cab2, 2);
    edtEmpresa = new QLineEdit(pnlCabecalho);
    edtEmpresa->setReadOnly(true);
    cbCliente = new QComboBox(pnlCabecalho);
    btnPesquisaCliente = new QPushButton(QStringLiteral("..."), pnlCabecalho);
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(cbCliente, 1);
    linhaCliente->addWidget(btnPesquisaCliente);
    edtUF = new QLineEdit(pnlCabecalho);
    edtCNPJ = new QLineEdit(pnlCabecalho);
    // State and tax number belong to the recipient's record. mostraNota fills them from there and
    // leCabecalho does not read them back.
    edtUF->setReadOnly(true);
    edtCNPJ->setReadOnly(true);
    edtUF->setMaximumWidth(edtUF->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto* linhaUF = new QHBoxLayout;
    linhaUF->addWidget(edtUF);
    linhaUF->addWidget(new QLabel(QStringLiteral("CNPJ"), pnlCabecalho));
    linhaUF->addWidget(edtCNPJ, 1);
    edtCFOP = new QLineEdit(pnlCabecalho);
    edtCFOP->setMaximumWidth(edtCFOP->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    cbCFOP = new QComboBox(pnlCabecalho);
    auto* linhaCfop = new QHBoxLayout;
    linhaCfop->addWidget(edtCFOP);
    linhaCfop->addWidget(cbCFOP, 1);
    edtPedido = new QLineEdit(pnlCabecalho);
    edtPedido->setMaxLength(15);
    edtEmissao = new QDateEdit(pnlCabecalho);
    edtSaida = new QDateEdit(pnlCabecalho);
    auto* linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(edtEmissao, 1);
    linhaDatas->addWidget(new QLabel(QStringLiteral("Data Saída"), pnlCabecalho));
    linhaDatas->addWidget(edtSaida, 1);
    cbFinalidade = new QComboBox(pnlCabecalho);
    // The list of purposes depends on the form, while the three lists below are shared by both.
    preencheCombo(cbFinalidade, ListaFinalidade(forma_));
    cbMovimento = new QComboBox(pnlCabecalho);
    preencheCombo(cbMovimento, ListaMovimento());
    cbIndPag = new QComboBox(pnlCabecalho);
    preencheCombo(cbIndPag, ListaIndPag());
    cbTpPag = new QComboBox(pnlCabecalho);
    preencheCombo(cbTpPag, ListaTpPag());
    // long captions must not widen the header past the window: each combo shows what fits
    for (QComboBox* c : {cbCliente, cbCFOP, cbFinalidade, cbMovimento, cbIndPag, cbTpPag}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    edtNumero = new QLineEdit(this);
    chkConsumidorFinal = new QCheckBox(QStringLiteral("Cliente é Consumidor Final"), pnlCabecalho);
    lblSituacao = new QLabel(this);
    cab->addRow(QStringLiteral("Empresa"), edtEmpresa);
    cab->addRow(QStringLiteral("Cliente/Fornecedor"), linhaCliente);
    cab->addRow(QStringLiteral("UF"), linhaUF);
    cab->addRow(QStringLiteral("Natureza da Operação"), linhaCfop);
    cab->addRow(QStringLiteral("Nº Pedido"), edtPedido);
    cab->addRow(chkConsumidorFinal);
    cab2->addRow(QStringLiteral("Data Emissão"), linhaDatas);
    cab2->addRow(QStringLiteral("Finalidade"), cbFinalidade);
    cab2->addRow(QStringLiteral("Movimento"), cbMovimento);
    cab2->addRow(QStringLiteral("Forma de Pgto"), cbIndPag);
    cab2->addRow(QStringLiteral("Meio de Pgto"), cbTpPag);
    // the number outside the header: it is enabled on its own
    auto* topo = new QHBoxLayout;
    topo->addWidget(pnlCabecalho, 1);
    auto* linhaNumero = new QFormLayout;
    linhaNumero->addRow(QStringLiteral("Nº Nota"), edtNumero);
    linhaNumero->addRow(QStringLiteral("Situação"), lblSituacao);
    topo->addLayout(linhaNumero);
    raiz->addLayout(topo);

    montaPainel(raiz);
    pgcPaginas = new QTabWidget(this);
    tabItens = new QWidget;
    grdItens = new QTableWidget(0, int(ColunasGradeItens().size()), tabItens);
    montaGradeItens();
    auto* itensLayout = new QVBoxLayout(tabItens);
    itensLayout->addWidget(grdItens);
    pnlCFOPComb = new QGroupBox(QStringLiteral("Combustiveis"), tabItens);
    auto* comb = new QFormLayout(pnlCFOPComb);
    edtCodANP = new QLineEdit(pnlCFOPComb);
    edtCodANP->setMaxLength(15);
    // Digits only, and an empty text is accepted too. The code stays text, so leading zeros are
    // kept.
    edtCodANP->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodANP));
    edtDescANP = new QLineEdit(pnlCFOPComb);
    edtDescANP->setMaxLength(15);
    cbUFComb = new QComboBox(pnlCFOPComb);
    // These items carry no data, unlike those from preencheCombo: the state has to be read with
    // currentText, because currentData is empty.
    cbUFComb->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                        "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"});
    btnOKComb = new QPushButton(QStringLiteral("OK"), pnlCFOPComb);
    comb->addRow(QStringLiteral("Cód. Produto ANP"), edtCodANP);
    comb->addRow(QStringLiteral("Descrição Produto ANP"), edtDescANP);
    comb->addRow(QStringLiteral("UF"), cbUFComb);
    comb->addRow(btnOKComb);
    pnlCFOPComb->hide();
    itensLayout->addWidget(pnlCFOPComb);
    connect(btnOKComb, &QPushButton::clicked, this, &TfrmNFe::btnOKCombClick);

    tabImpostos = new QWidget;
    grdImpostos = new QTableWidget(0, int(std::size(kColunasImpostos)), tabImpostos);
    for (int c = 0; c < int(std::size(kColunasImpostos)); ++c) {
        // the caption shown, the column it edits kept beside it
        auto* titulo = new QTableWidgetItem(QString::fromUtf8(kColunasImpostos[c].titulo));
        titulo->setData(Qt::UserRole, QString::fromLatin1(kColunasImpostos[c].campo));
        grdImpostos->setHorizontalHeaderItem(c, titulo);
    }
    (new QVBoxLayout(tabImpostos))->addWidget(grdImpostos);
    // cellChanged fires for cells filled by code as well as for typed ones. Recarrega keeps
    // carregando_ true while it fills this grid, which is how the two can be told apart.
    connect(grdImpostos, &QTableWidget::cellChanged, this, &TfrmNFe::impostoEditado);

    tabTotais = new QWidget;
    edtFrete = dinheiro(tabTotais);
    edtSeguro = dinheiro(tabTotais);
    edtOutras = dinheiro(tabTotais);
    edtDesconto = dinheiro(tabTotais);
    edtTotal = dinheiro(tabTotais);
    const std::pair<const char*, QDoubleSpinBox*> totais[] = {{"Frete", edtFrete},
                                                              {"Seguro", edtSeguro},
                                                              {"Outras", edtOutras},
                                                              {"Desconto", edtDesconto},
                                                              {"Total", edtTotal}};
    if (principal) {
        // the main form's totals panel is one line under the items
        auto* tot = new QHBoxLayout(tabTotais);
        tot->setContentsMargins(0, 0, 0, 0);
        for (const auto& [rotulo, caixa] : totais) {
            tot->addWidget(new QLabel(QString::fromUtf8(rotulo), tabTotais));
            tot->addWidget(caixa, 1);
        }
    } else {
        auto* tot = new QFormLayout(tabTotais);
        for (const auto& [rotulo, caixa] : totais)
            tot->addRow(QString::fromUtf8(rotulo), caixa);
    }

    tabFrete = new QWidget;
    // volumes on the left, the carrier on the right
    auto* frColunas = new QHBoxLayout(tabFrete);
    auto* fr = new QFormLayout;
    auto* fr2 = new QFormLayout;
    frColunas->addLayout(fr, 1);
    frColunas->addLayout(fr2, 1);
    edtEspecie = new QLineEdit(tabFrete);
    edtMarca = new QLineEdit(tabFrete);
    edtNVol = new QLineEdit(tabFrete);
    edtQVol = new QSpinBox(tabFrete);
    edtQVol->setRange(0, 999999);
    // captions only: an empty field stays empty on the note
    edtEspecie->setPlaceholderText(QStringLiteral("ESPECIE"));
    edtMarca->setPlaceholderText(QStringLiteral("MARCA"));
    // A spin box shows its special text at the minimum, so a quantity of 0 looks blank. The stored
    // value is still 0.
    edtQVol->setSpecialValueText(QStringLiteral(" "));
    edtPesoL = dinheiro(tabFrete, 3);
    edtPesoB = dinheiro(tabFrete, 3);
    cbTipoFrete = new QComboBox(tabFrete);
    preencheCombo(cbTipoFrete, ListaTipoFrete());
    edtTransportador = new QLineEdit(tabFrete);
    cbTransportador = new QComboBox(tabFrete);
    edtPlaca = new QLineEdit(tabFrete);
    edtUFPlaca = new QLineEdit(tabFrete);
    fr->addRow(QStringLiteral("Espécie"), edtEspecie);
    fr->addRow(QStringLiteral("Marca"), edtMarca);
    fr->addRow(QStringLiteral("Quantidade"), edtQVol);
    fr->addRow(QStringLiteral("Peso Líquido"), edtPesoL);
    fr->addRow(QStringLiteral("Peso Bruto"), edtPesoB);
    fr2->addRow(QStringLiteral("Frete por Conta"), cbTipoFrete);
    fr2->addRow(QStringLiteral("Transportadora"), edtTransportador);
    fr2->addRow(QString(), cbTransportador);
    fr2->addRow(QStringLiteral("Placa"), edtPlaca);
    fr2->addRow(QStringLiteral("UF"), edtUFPlaca);

    tabContribuinte = new QWidget;
    memContribuinte = new QPlainTextEdit(tabContribuinte);
    (new QVBoxLayout(tabContribuinte))->addWidget(memContribuinte);
    tabFisco = new QWidget;
    memFisco = new QPlainTextEdit(tabFisco);
    (new QVBoxLayout(tabFisco))->addWidget(memFisco);
    tabContingencia = new QWidget;
    edtMotivo = new QLineEdit(tabContingencia);
    edtMotivo->setMaxLength(100);
    auto* ct = new QFormLayout(tabContingencia);
    ct->addRow(QStringLiteral("Motivo de Entrada em Contigência"), edtMotivo);
    tabAutXml = new QWidget;
    grdAutXml = new QTableWidget(0, 1, tabAutXml);
    grdAutXml->setHorizontalHeaderLabels({QStringLiteral("CNPJ")});
    grdAutXml->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(tabAutXml))->addWidget(grdAutXml);
    tabReferencia = new QWidget;
    edtReferencia = new QLineEdit(tabReferencia);
    edtReferencia->setMaxLength(50);
    edtCodPresencial = new QLineEdit(tabReferencia);
    auto* rf = new QFormLayout(tabReferencia);
    rf->addRow(QStringLiteral("Chave referenciada"), edtReferencia);
    rf->addRow(QStringLiteral("Cód. Presencial"), edtCodPresencial);

    tabPagamento = montaPagamento();

    // The main form has no tab for the tax authority's notes or the reference, and shows the
    // totals as a panel below the tabs. mostraNota and Recarrega still fill those editors.
    if (principal) {
        pgcPaginas->addTab(tabItens, QStringLiteral("Itens"));
        pgcPaginas->addTab(tabImpostos, QStringLiteral("Impostos  / Outros"));
        pgcPaginas->addTab(tabPagamento, QStringLiteral("Pagamento"));
        pgcPaginas->addTab(tabFrete, QStringLiteral("Frete"));
        pgcPaginas->addTab(tabContribuinte, QStringLiteral("Informações de Contribuinte"));
        pgcPaginas->addTab(tabContingencia, QStringLiteral("Contingência"));
        pgcPaginas->addTab(tabAutXml, QStringLiteral("Autorização XML"));
        raiz->addWidget(pgcPaginas, 1);
        auto* grpTotais = new QGroupBox(QStringLiteral("Totais"), this);
        (new QVBoxLayout(grpTotais))->addWidget(tabTotais);
        raiz->addWidget(grpTotais);
    } else {
        pgcPaginas->addTab(tabItens, QStringLiteral("Itens"));
        pgcPaginas->addTab(tabTotais, QStringLiteral("Totais"));
        pgcPaginas->addTab(tabFrete, QStringLiteral("Volumes"));
        pgcPaginas->addTab(tabFisco, QStringLiteral("Informações do Fisco"));
        pgcPaginas->addTab(tabContribuinte, QStringLiteral("Informações de Contribuinte"));
        pgcPaginas->addTab(tabReferencia, QStringLiteral("Referência"));
        pgcPaginas->addTab(tabContingencia, QStringLiteral("Contingência"));
        pgcPaginas->addTab(tabImpostos, QStringLiteral("Impostos  / Outros"));
        pgcPaginas->addTab(tabPagamento, QStringLiteral("Pagamento"));
        raiz->addWidget(pgcPaginas, 1);
    }
    // Instalments are reloaded each time their tab is entered, so the page reflects changes made
    // elsewhere on the form.
    connect(pgcPaginas, &QTabWidget::currentChanged, this, [this] {
        if (pgcPaginas->currentWidget() == tabPagamento) CarregaParcelas();
    });

    connect(btnGravar, &QPushButton::clicked, this, &TfrmNFe::btnGravarClick);
    connect(btnTransmitir, &QPushButton::clicked, this, &TfrmNFe::btnTransmitirClick);
    connect(btnNovoProduto, &QPushButton::clicked, this, &TfrmNFe::btnNovoProdutoClick);
    connect(btnAlterarProduto, &QPushButton::clicked, this, &TfrmNFe::btnAlterarProdutoClick);
    connect(actAgrupar, &QAction::triggered, this, &TfrmNFe::actAgruparClick);
    connect(grdItens, &QTableWidget::cellDoubleClicked, this, &TfrmNFe::grdItensDuploClique);
    grdItens->setToolTip(QStringLiteral("Dê Duplo Click para Alterar os Dados Produto"));
    grdItens->installEventFilter(this);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImportarMovimento, &QPushButton::clicked, this, &TfrmNFe::btnImportarMovimentoClick);
    connect(actMovimento, &QAction::triggered, this, &TfrmNFe::btnImportarMovimentoClick);
    connect(actImportarXml, &QAction::triggered, this, &TfrmNFe::actImportarXmlClick);
    connect(actReferenciar, &QAction::triggered, this, &TfrmNFe::actReferenciarClick);
    connect(actObservacoes, &QAction::triggered, this, &TfrmNFe::actObservacoesClick);
    connect(actTransp, &QAction::triggered, this, &TfrmNFe::btnTransportadoraClick);
    connect(btnCadastrarCliente, &QPushButton::clicked, this, &TfrmNFe::btnCadastrarClienteClick);
    connect(btnAlterarCliente, &QPushButton::clicked, this, &TfrmNFe::btnAlterarClienteClick);
    connect(btnTransportadora, &QPushButton::clicked, this, &TfrmNFe::btnTransportadoraClick);
    connect(btnPesquisaCliente, &QPushButton::clicked, this, &TfrmNFe::btnPesquisaClienteClick);
    // activated fires for a choice made by the user and not for setCurrentIndex, so mostraNota can
    // select the recipient without setting off the recipient rule.
    connect(cbCliente, &QComboBox::activated, this, [this] {
        cabecalhoAlterado();
        cbClienteExit();
    });
    connect(cbFinalidade, &QComboBox::activated, this, &TfrmNFe::cbFinalidadeExit);
    connect(edtTransportador, &QLineEdit::editingFinished, this, &TfrmNFe::edtTransportadorExit);
    // The code box is the one leCabecalho stores. The choice is copied into it and then handled as
    // if the code had been typed there.
    connect(cbTransportador, &QComboBox::activated, this, [this] {
        edtTransportador->setText(cbTransportador->currentData().toString());
        edtTransportadorExit();
        cbClienteExit(); // leaving the carrier box applies the recipient rule too
    });
    connect(edtReferencia, &QLineEdit::editingFinished, this, &TfrmNFe::edtReferenciaExit);
    // Setting the text by code does not emit textEdited, so the change has to be reported by hand.
    // Without that call a new operation code would leave transmission enabled.
    connect(cbCFOP, &QComboBox::activated, this, [this] {
        edtCFOP->setText(cbCFOP->currentData().toString());
        cabecalhoAlterado();
    });
    // The grid has a single column, so the row is enough to find the edited party.
    connect(grdAutXml, &QTableWidget::cellChanged, this, [this](int l, int) { autXmlEditado(l); });
    // any typed change of the header disables transmission until the next save
    for (QLineEdit* e :
         {edtCFOP, edtPedido, edtNumero, edtEspecie, edtMarca, edtNVol, edtPlaca, edtUFPlaca, edtMotivo})
        connect(e, &QLineEdit::textEdited, this, &TfrmNFe::cabecalhoAlterado);
    for (QComboBox* c : {cbMovimento, cbIndPag, cbTpPag, cbTipoFrete})
        connect(c, &QComboBox::activated, this, &TfrmNFe::cabecalhoAlterado);
    // valueChanged, unlike textEdited and activated, also fires when mostraNota sets the values;
    // the carregando_ test in cabecalhoAlterado filters those out. The total is not in the list
    // because Recarrega sets it from the stored note.
    for (QDoubleSpinBox* s : {edtFrete, edtSeguro, edtOutras, edtDesconto, edtPesoL, edtPesoB})
        connect(s, &QDoubleSpinBox::valueChanged, this, &TfrmNFe::cabecalhoAlterado);
    connect(chkConsumidorFinal, &QCheckBox::clicked, this, &TfrmNFe::cabecalhoAlterado);
    connect(memContribuinte, &QPlainTextEdit::textChanged, this, &TfrmNFe::cabecalhoAlterado);
}

// Runs an action and turns its exceptions into messages: ENFe as a plain notice, any other
// Exception as an error. The result tells the caller whether the action finished, so it can stop
// the steps that depend on it. The ENFe handler has to stay first, ahead of the general one.
bool TfrmNFe::protege(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const ENFe& e) {
        ui::ShowMessage(e.Message());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    return false;
}

// Fills the recipient, operation and carrier boxes from the database. It runs before mostraNota,
// which can select only codes already in the lists. COALESCE keeps the captions of people without
// a CNPJ and operations without a description, since joining text with NULL gives NULL in SQL.
void TfrmNFe::carregaListas() {
    carregando_ = true;
    auto& banco = contexto_.Sessao().Banco();
    // Expects a query whose field 0 is the code and field 1 the caption. The box is cleared first,
    // so opening another note does not double its entries.
    auto enche = [&](QComboBox* c, const QString& sql, const QVariantMap& params = {}) {
        c->clear();
        data::TQuery q(&banco);
        q.SetSQL(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
        while (!q.Eof()) {
            c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
            q.Next();
        }
    };
    // the main form shows name and tax number together; the older one the plain name
    const QString nome = forma_ == TFormaNFe::Principal
                             ? QStringLiteral("RAZAO || ' | ' || COALESCE(CNPJ, '')")
                             : QStringLiteral("RAZAO");
    // suppliers too, from every opener: a purchase return is addressed to its supplier
    enche(cbCliente, "SELECT CODIGO, SUBSTRING(" + nome +
                         " FROM 1 FOR 103) FROM PESSOA WHERE CLI = 'S' OR FORN = 'S' ORDER BY RAZAO");
    // many operations share a description: the code tells them apart
    enche(cbCFOP, QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || COALESCE(DESCRICAO, '') FROM CFOP "
                                 "WHERE ATIVO = 'S' ORDER BY CODIGO"));
    enche(cbTransportador, QStringLiteral("SELECT CODIGO, NOME FROM TRANSPORTADORA ORDER BY NOME"));
    carregando_ = false;
}

// Starts a note from nothing or from the given origin. The lists come before the display, and
// Recarrega comes last to add the rows that hang on the note's CODIGO.
void TfrmNFe::AbreNova(TOrigemNFe origem, const TDadosOrigem& dados) {
    nota_ = servico_.NovaNota(origem, dados);
    carregaListas();
    if (origem == TOrigemNFe::PedidoVenda && !dados.ChaveNFCe.isEmpty()) {
        // the order was invoiced by NFC-e: the note names it
        servico_.GravaCabecalho(nota_);
        // CODIGO is read after the header has been saved, so the reference is tied to a stored
        // note.
        servico_.InsereReferencia(nota_.I("CODIGO"), dados.ChaveNFCe);
    }
    mostraNota();
    Recarrega();
}

// The note is read into a local and checked before it replaces nota_. If VerificaEdicao throws,
// the form keeps the note it had, with its widgets untouched.
void TfrmNFe::AbreNota(int codigo) {
    auto nota = servico_.AbreNota(codigo);
    TServicoNFe::VerificaEdicao(nota);
    nota_ = nota;
    carregaListas();
    mostraNota();
    Recarrega();
}

// Copies nota_ into the header widgets. leCabecalho is its counterpart: a stored field added to
// one normally needs the other, or the next save writes back a stale or empty value.
void TfrmNFe::mostraNota() {
    // Several of these setters emit change signals. Without the flag, showing a note would count
    // as editing it.
    carregando_ = true;
    // Without a connection the company name is left blank.
    edtEmpresa->setText(contexto_.Sessao().Banco().Connected()
                            ? FantasiaEmpresaNFe(contexto_.Sessao().Banco(), nota_.V("FKEMPRESA"))
                            : QString());
    mostraDestinatario();
    const TDestinoNFe dest = DestinoNFe(contexto_.Sessao().Banco(), nota_.I("ID_CLIENTE"));
    edtUF->setText(dest.UF);
    edtCNPJ->setText(dest.CNPJ);
    // The operation appears twice, as a typed code and as a choice. A code missing from the active
    // operations leaves the combo blank, but the typed box still holds it and that is the value
    // saved.
    edtCFOP->setText(nota_.S("CFOP"));
    selecionaValor(cbCFOP, nota_.V("CFOP"));
    edtPedido->setText(nota_.S("NPEDIDO"));
    edtEmissao->setDate(nota_.D("DATA_EMISSAO"));
    edtSaida->setDate(nota_.D("DATA_SAIDA"));
    selecionaValor(cbFinalidade, nota_.V("FINALIDADE"));
    selecionaValor(cbMovimento, nota_.V("MOVIMENTO"));
    selecionaValor(cbIndPag, nota_.V("INDPAG"));
    selecionaValor(cbTpPag, nota_.V("TPPAG"));
    selecionaValor(cbTipoFrete, nota_.V("TIPO_FRETE"));
    edtNumero->setText(nota_.S("NUMERO"));
    edtEspecie->setText(nota_.S("ESPECIE"));
    edtMarca->setText(nota_.S("MARCA"));
    edtNVol->setText(nota_.S("NVOL"));
    edtQVol->setValue(nota_.I("QVOL"));
    edtPesoL->setValue(nota_.N("PESOL"));
    edtPesoB->setValue(nota_.N("PESOB"));
    edtTransportador->setText(nota_.S("ID_TRANSPORTADOR"));
    selecionaValor(cbTransportador, nota_.V("ID_TRANSPORTADOR"));
    edtPlaca->setText(nota_.S("PLACA"));
    edtUFPlaca->setText(nota_.S("UFPLACA"));
    edtMotivo->setText(nota_.S("MOTIVO_CONTIGENCIA"));
    memContribuinte->setPlainText(nota_.S("OBSCONTRIBUINTE"));
    memFisco->setPlainText(nota_.S("OBSFISCO"));
    edtFrete->setValue(nota_.N("FRETE"));
    edtSeguro->setValue(nota_.N("SEGURO"));
    edtOutras->setValue(nota_.N("OUTROS"));
    edtDesconto->setValue(nota_.N("DESCONTO"));
    edtTotal->setValue(nota_.N("TOTAL"));
    lblSituacao->setText(CaptionSituacao(nota_.S("SITUACAO")));
    // the change event: a natural person is a final consumer
    chkConsumidorFinal->setChecked(nota_.S("CONSUMIDOR_FINAL") == "S" ||
                                   servico_.DestinatarioPessoaFisica(nota_));
    mostraCartao();
    carregando_ = false;
    // Comes after the fields are filled and the flag is down, so the buttons end up as the note's
    // situation says.
    aplicaEstado();
}

void TfrmNFe::mostraDestinatario() {
    const QString codigo = nota_.S("ID_CLIENTE");
    // a recipient outside the list (neither customer nor supplier now) is still the note's:
    // an empty box would store the note without it
    if (!codigo.isEmpty() && cbCliente->findData(codigo) < 0) {
        // The added entry shows the name alone, without the tax number the main form's list adds.
        // When no name is found nothing is added and the box stays blank.
        const TDestinoNFe d = DestinoNFe(contexto_.Sessao().Banco(), nota_.I("ID_CLIENTE"));
        if (!d.Razao.isEmpty()) cbCliente->addItem(d.Razao, codigo);
    }
    selecionaValor(cbCliente, codigo);
}

// Copies the widgets back into nota_ without storing anything. TOTAL is left out: it is taken from
// the stored note in Recarrega, never from the box.
void TfrmNFe::leCabecalho() {
    // No selection is stored as NULL and not as an empty code.
    nota_.Set("ID_CLIENTE", cbCliente->currentIndex() >= 0 ? cbCliente->currentData() : QVariant());
    // An empty box becomes NULL, while "5102" becomes the number 5102. The carrier code below
    // follows the same rule.
    nota_.Set("CFOP", edtCFOP->text().trimmed().isEmpty() ? QVariant() : QVariant(edtCFOP->text().toInt()));
    nota_.Set("NPEDIDO", edtPedido->text());
    nota_.Set("DATA_EMISSAO", edtEmissao->date());
    nota_.Set("DATA_SAIDA", edtSaida->date());
    nota_.Set("FINALIDADE", cbFinalidade->currentData());
    nota_.Set("MOVIMENTO", cbMovimento->currentData());
    // A blank payment box has no data, and toInt turns that into 0. The purpose, movement and
    // freight type are passed on as they are, so a blank one stays empty.
    nota_.Set("INDPAG", cbIndPag->currentData().toInt());
    nota_.Set("TPPAG", cbTpPag->currentData().toInt());
    nota_.Set("TIPO_FRETE", cbTipoFrete->currentData());
    // An empty number box is stored as 0, not as NULL.
    nota_.Set("NUMERO", edtNumero->text().toInt());
    nota_.Set("ESPECIE", edtEspecie->text());
    nota_.Set("MARCA", edtMarca->text());
    nota_.Set("NVOL", edtNVol->text());
    nota_.Set("QVOL", edtQVol->value());
    nota_.Set("PESOL", edtPesoL->value());
    nota_.Set("PESOB", edtPesoB->value());
    nota_.Set("ID_TRANSPORTADOR", edtTransportador->text().trimmed().isEmpty()
                                      ? QVariant()
                                      : QVariant(edtTransportador->text().toInt()));
    nota_.Set("PLACA", edtPlaca->text());
    nota_.Set("UFPLACA", edtUFPlaca->text());
    nota_.Set("MOTIVO_CONTIGENCIA", edtMotivo->text());
    nota_.Set("OBSCONTRIBUINTE", memContribuinte->toPlainText());
    // The main form edits OBSFISCO in its own dialog and has no tab for this memo. Copying the
    // memo there would put back the text loaded with the note, over what the dialog stored.
    if (forma_ == TFormaNFe::Antiga) nota_.Set("OBSFISCO", memFisco->toPlainText());
    nota_.Set("CONSUMIDOR_FINAL", chkConsumidorFinal->isChecked() ? "S" : "N");
    nota_.Set("FRETE", edtFrete->value());
    nota_.Set("SEGURO", edtSeguro->value());
    nota_.Set("OUTROS", edtOutras->value());
    nota_.Set("DESCONTO", edtDesconto->value());
    leCartao();
}

// Applies the rules Habilitacao gives for the note's situation and this form. It has to run again
// after the situation changes, and it undoes the manual switching done by cabecalhoAlterado.
void TfrmNFe::aplicaEstado() {
    const THabilitacao h = Habilitacao(nota_.S("SITUACAO"), forma_);
    btnGravar->setEnabled(h.Gravar);
    btnSair->setEnabled(h.Sair);
    btnTransmitir->setEnabled(h.Transmitir);
    btnVisualizar->setEnabled(h.Visualizar);
    btnImprimir->setEnabled(h.Imprimir);
    btnImportarMovimento->setEnabled(h.ImportarMovimento);
    // Disabling the group box disables all the fields inside it. The number sits outside, so it
    // can stay editable under its own rule.
    pnlCabecalho->setEnabled(h.Cabecalho);
    edtNumero->setEnabled(h.Numero);
    // With the triggers off the grid can still be browsed and rows selected; it just does not open
    // an editor.
    grdItens->setEditTriggers(!h.ItensEditaveis
                                  ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed);
    // Tabs are recognised by their page and not by index, because the two forms add them in a
    // different order. The items page is always reachable, the header pages follow AbasCabecalho
    // and the others follow Abas.
    for (int i = 0; i < pgcPaginas->count(); ++i) {
        QWidget* w = pgcPaginas->widget(i);
        bool ativa = h.Abas;
        if (w == tabContribuinte || w == tabTotais || w == tabFrete || w == tabFisco) ativa = h.AbasCabecalho;
        if (w == tabItens) ativa = true;
        pgcPaginas->setTabEnabled(i, ativa);
    }
    // On the main form the totals are a panel and not a tab, so the loop above does not reach
    // them.
    tabTotais->setEnabled(h.AbasCabecalho);
    // Columns 4 and 5 of the items grid take turns: a company with CRT 1 sees column 5, any other
    // sees column 4. Both are addressed by position, so a column inserted before them shifts this
    // rule.
    const bool crt1 = CRTEmpresaNFe(contexto_.Sessao().Banco(), nota_.V("FKEMPRESA")) == 1;
    grdItens->setColumnHidden(4, crt1);
    grdItens->setColumnHidden(5, !crt1);
    mostraImportarXml();
    // Instalments can be edited and generated only in situation "1", whatever the rules for the
    // header say.
    const bool aberta = nota_.S("SITUACAO") == "1";
    grdParcelas->setEditTriggers(aberta
                                     ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    edtParcelas->setEnabled(aberta);
    btnGerar->setEnabled(aberta);
    grpCartao->setEnabled(h.Cabecalho);
    // a note filled from a sale or order takes no typed items
    pnlProduto->setEnabled(h.ItensEditaveis && nota_.S("IMPORTOU") != "S");
}

// Marks the note as changed: saving is offered if the situation allows it, and transmission is
// turned off so that what is sent matches what is stored. aplicaEstado or a new show of the form
// sets transmission again.
void TfrmNFe::cabecalhoAlterado() {
    if (carregando_) return;
    if (Habilitacao(nota_.S("SITUACAO"), forma_).Gravar) btnGravar->setEnabled(true);
    btnTransmitir->setEnabled(false);
}

// XML import is offered on the main form for purposes 3, 4 and 5. It reads nota_ and not the
// combo, so a newly chosen purpose counts once it has been written there.
void TfrmNFe::mostraImportarXml() {
    const QString f = nota_.S("FINALIDADE");
    actImportarXml->setVisible(forma_ == TFormaNFe::Principal && (f == "3" || f == "4" || f == "5"));
}

// Reads again what is stored under the note's CODIGO and rebuilds the grids from it. Header fields
// typed but not yet saved stay as they are, apart from the total.
void TfrmNFe::Recarrega() {
    carregando_ = true;
    const int cod = nota_.I("CODIGO");
    const auto itens = servico_.Itens(cod);
    mostraItens(itens);
    grdImpostos->setRowCount(static_cast<int>(itens.size()));
    for (int l = 0; l < static_cast<int>(itens.size()); ++l)
        for (int c = 0; c < int(std::size(kColunasImpostos)); ++c) {
            const TLinhaNFe& item = itens[size_t(l)];
            const TColunaImposto& col = kColunasImpostos[c];
            const QString campo = QString::fromLatin1(col.campo);
            // Text columns and empty values are shown as stored, so a missing number stays blank
            // instead of reading as zero. Other values get the column's decimals: two for a rate
            // such as ALIQ_ICMS, four for PREDBCST.
            auto* it = new QTableWidgetItem(col.casas < 0 || item.V(campo).isNull()
                                                ? item.S(campo)
                                                : br::FormataDecimal(item.N(campo), col.casas));
            // Columns 0 and 1, the product and the exempted ICMS, can be read but not typed over.
            if (c < 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            // Each cell carries the item's CODIGO, so an edit finds its item from the cell alone.
            it->setData(Qt::UserRole, itens[size_t(l)].I("CODIGO"));
            grdImpostos->setItem(l, c, it);
        }
    // Runs over indices 20 to 25. The ST columns are filled on the older form too, but hidden
    // there.
    for (int c = int(std::size(kColunasImpostos)) - kColunasSoPrincipal; c < int(std::size(kColunasImpostos));
         ++c)
        grdImpostos->setColumnHidden(c, forma_ != TFormaNFe::Principal);
    const auto refs = servico_.Referencias(cod);
    // The form shows the first reference even if the note has several; 0 means it has none.
    referenciaAtual_ = refs.empty() ? 0 : refs.front().I("CODIGO");
    edtReferencia->setText(refs.empty() ? QString() : refs.front().S("REFERENCIA"));
    const auto aut = servico_.AutorizadosXml(cod);
    grdAutXml->setRowCount(static_cast<int>(aut.size()) + 1); // a last empty row takes a new party
    for (int l = 0; l < static_cast<int>(aut.size()); ++l) {
        auto* it = new QTableWidgetItem(aut[size_t(l)].S("CNPJ"));
        // The key of the stored party. The empty last row carries none, which sets a new entry
        // apart from a change to an existing one.
        it->setData(Qt::UserRole, aut[size_t(l)].I("CODIGO"));
        grdAutXml->setItem(l, 0, it);
    }
    grdAutXml->setItem(grdAutXml->rowCount() - 1, 0, new QTableWidgetItem);
    // Skipped for a new note. For a stored one, TOTAL and SUBTOTAL alone are copied from a fresh
    // read: replacing the whole of nota_ would throw away header values not yet saved.
    if (!TServicoNFe::Nova(nota_)) {
        const auto g = servico_.AbreNota(cod);
        edtTotal->setValue(g.N("TOTAL"));
        nota_.Set("TOTAL", g.N("TOTAL"));
        nota_.Set("SUBTOTAL", g.N("SUBTOTAL"));
    }
    carregando_ = false;
}

// Refreshes at each show what may depend on settings: the title, the transmit button, the first
// tab and the operation box.
void TfrmNFe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Any emission form other than 0 counts as contingency and is announced in the title.
    const int forma = FormaEmissaoNFe(contexto_.Sessao().Banco(), nota_.V("FKEMPRESA"));
    setWindowTitle(forma != 0 ? QStringLiteral("Emissão de NFe - EM CONTINGÊNCIA")
                              : QStringLiteral("Emissão de NFe"));
    btnTransmitir->setEnabled(Habilitacao(nota_.S("SITUACAO"), forma_).Transmitir);
    pgcPaginas->setCurrentWidget(tabItens);
    // When the operation code is taken from each product, the box for typing one on the header is
    // hidden. It keeps its text, so leCabecalho still stores that value.
    edtCFOP->setVisible(!servico_.PuxaCfopProduto());
    mostraImportarXml();
}

} // namespace qelt::nfe
