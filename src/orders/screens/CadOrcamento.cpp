/*
 * Builds and drives the quote entry dialog around one in-memory row, orc_, which AbreNovo or
 * AbreOrcamento must fill before the user edits. Widget values reach that row through leCabecalho
 * and come back through mostra, with campos_ carrying the bound columns and the seller and totals
 * moved by hand. Saving and finishing read the header, let the service check it, write it, and
 * then spread the discount over the items. mostrando_ marks the moments when code rather than the
 * user fills the widgets, and the enabled state of the panels doubles as the test for whether the
 * quote may be edited.
 */
#include "orders/screens/CadOrcamento.h"

#include "core/ContextoAplicacao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/screens/PesqProdOrc.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"

#include "registers/produtos/screens/CadProduto.h"
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

// The empty first entry stands for no state chosen. The same list fills the combo box and is
// handed to campos_ as the values of UF, so an entry added here reaches both.
const QStringList kUFs = {"",   "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
                          "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// A max of 0 leaves Qt's own length limit in place; a positive one caps what can be typed.
QLineEdit* caixa(QWidget* pai, int max = 0) {
    auto* e = new QLineEdit(pai);
    if (max > 0) e->setMaxLength(max);
    return e;
}

// Upper case as typed, the cursor kept.
void emMaiusculas(QLineEdit* e) {
    // textEdited fires for typing only, so the setText below does not call this handler again.
    // setText moves the cursor to the end, hence the saved position: typing "b" inside "AC" after
    // the A would otherwise throw the cursor past the C.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper()) return;
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

} // namespace

// The order of construction matters: the builders create the widgets, the upper-case loop and
// liga() then work on them, and the sellers are loaded last into a combo box that exists by then.
// config_ is read once here, so a setting changed while the dialog is open is not picked up by it.
TfrmCadOrcamento::TfrmCadOrcamento(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryPesProdAvanc(&core::Dados->Conexao),
      servico_(contexto_.Sessao()), config_(servico_.Config()) {
    setObjectName(QStringLiteral("frmCadOrcamento"));
    setWindowTitle(QStringLiteral("Lançamento de Orçamento"));
    auto* raiz = new QVBoxLayout(this);
    // everything above the buttons scrolls, so the buttons stay on a 768 px screen
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("pnlConteudo"));
    auto* corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(montaCabecalho());
    corpo->addWidget(montaCaixaProduto());
    auto* meio = new QHBoxLayout;
    meio->addWidget(montaPaginas(), 1);
    meio->addWidget(montaResumo());
    corpo->addLayout(meio, 1);
    raiz->addWidget(ui::Rolavel(conteudo, this), 1);
    raiz->addWidget(montaBotoes());
    // Finds the line edits the builders above have created, so a box added after this loop would
    // keep its lower case. The notes are a QPlainTextEdit and stay as typed.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        emMaiusculas(e);
    liga();
    sSQLBuscaAvancada = TServicoOrcamento::SqlBuscaAvancada();
    carregaVendedores();
    // opened at its full size within a 768 px screen; the page scrolls beyond that
    const QSize area = ui::AreaJanela();
    // The margin is added to the page's hint before it is limited to the screen. With a page of
    // 1000 x 700 and an area of 1366 x 728, pagina is 1040 x 790, so the height is cut to 728 and
    // the page scrolls; the width stays 1040 unless the dialog's own hint is wider.
    const QSize pagina = conteudo->sizeHint() + QSize(40, 90);
    resize(std::min(std::max(sizeHint().width(), pagina.width()), area.width()),
           std::min(pagina.height(), area.height()));
}

// Creates the header widgets and also binds them to their columns. A new header field needs both a
// form row and a binding, or it is shown but neither filled nor read back.
QWidget* TfrmCadOrcamento::montaCabecalho() {
    Panel3 = new QGroupBox(this);
    auto* f = new QFormLayout(Panel3);
    edtNumero = caixa(Panel3);
    edtNumero->setReadOnly(true);
    lblSituacao = new QLabel(Panel3);
    auto* numero = new QHBoxLayout;
    numero->addWidget(edtNumero);
    numero->addWidget(lblSituacao);
    f->addRow(QStringLiteral("Número"), numero);
    // sized by its contents: the name box, and the matches below it while typing
    pnPessoa = new QGroupBox(QStringLiteral("Razão Social ou CNPJ"), Panel3);
    auto* lp = new QVBoxLayout(pnPessoa);
    DBEdit27 = caixa(pnPessoa, 50);
    // Row i of this table is element i of clientes_, which is how a chosen row is turned back into
    // a customer.
    DBGridPessooa = new QTableWidget(0, 2, pnPessoa);
    DBGridPessooa->setHorizontalHeaderLabels({QStringLiteral("Razão Social"), QStringLiteral("CNPJ/CPF")});
    DBGridPessooa->setColumnWidth(0, 450);
    DBGridPessooa->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPessooa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPessooa->setFixedHeight(130);
    // Hidden until DBEdit27Change finds the typed text to differ from the customer already in
    // place.
    DBGridPessooa->hide();
    lp->addWidget(DBEdit27);
    lp->addWidget(DBGridPessooa);
    f->addRow(pnPessoa);
    edtCNPJ = caixa(Panel3, 20);
    edtEndereco = caixa(Panel3, 50);
    edtNumeroEnd = caixa(Panel3, 10);
    edtBairro = caixa(Panel3, 35);
    edtCidade = caixa(Panel3, 35);
    edtCEP = caixa(Panel3, 8);
    cbUF = new QComboBox(Panel3);
    cbUF->addItems(kUFs);
    edtFone = caixa(Panel3, 13);
    edtCelular = caixa(Panel3, 13);
    // Not bound through campos_: the combo shows the name but the quote stores the code, so
    // mostra() and leCabecalho() convert between them through the item data.
    cbVendedor = new QComboBox(Panel3);
    edtFormaPagamento = caixa(Panel3, 60);
    edtValidade = caixa(Panel3, 4);
    const std::pair<const char*, QWidget*> linhas[] = {{"CPF/CNPJ", edtCNPJ},
                                                       {"Endereço", edtEndereco},
                                                       {"Número", edtNumeroEnd},
                                                       {"Bairro", edtBairro},
                                                       {"Cidade", edtCidade},
                                                       {"CEP", edtCEP},
                                                       {"UF", cbUF},
                                                       {"Fone Fixo", edtFone},
                                                       {"WhatsApp", edtCelular},
                                                       {"Vendedor", cbVendedor},
                                                       {"Forma de Pagamento", edtFormaPagamento}};
    for (const auto& [rotulo, w] : linhas)
        f->addRow(QString::fromUtf8(rotulo), w);
    auto* validade = new QHBoxLayout;
    validade->addWidget(edtValidade);
    validade->addWidget(new QLabel(QStringLiteral("dias"), Panel3));
    f->addRow(QStringLiteral("Validade"), validade);
    using T = TCamposOS::TTipo;
    // Each pair ties a column of orc_ to its box, and campos_.Mostra and campos_.Le then work on
    // all of them at once. That is why the code calls leCabecalho() before refilling the customer:
    // Mostra rewrites every bound box, not just the customer's.
    const std::pair<const char*, QLineEdit*> textos[] = {
        {"CLIENTE", DBEdit27},     {"CNPJ", edtCNPJ},
        {"ENDERECO", edtEndereco}, {"NUMERO", edtNumeroEnd},
        {"BAIRRO", edtBairro},     {"CIDADE", edtCidade},
        {"CEP", edtCEP},           {"TELEFONE", edtFone},
        {"CELULAR", edtCelular},   {"FORMA_PAGAMENTO", edtFormaPagamento}};
    for (const auto& [coluna, e] : textos)
        campos_.Liga(QLatin1String(coluna), e, T::Texto);
    campos_.Liga(QStringLiteral("VALIDADE"), edtValidade, T::Inteiro);
    campos_.Liga(QStringLiteral("UF"), cbUF, T::Lista, kUFs);
    return Panel3;
}

QWidget* TfrmCadOrcamento::montaCaixaProduto() {
    auto* g = new QGroupBox(this);
    auto* l = new QHBoxLayout(g);
    // Puts a caption above a widget and appends the pair to the row, so the order of the calls
    // below is the order on screen.
    const auto coluna = [&](const char* rotulo, QWidget* w) {
        auto* c = new QVBoxLayout;
        c->addWidget(new QLabel(QString::fromUtf8(rotulo), g));
        c->addWidget(w);
        l->addLayout(c);
    };
    cbTipoBuscaProd = new QComboBox(g);
    cbTipoBuscaProd->addItems({QStringLiteral("Código"), QStringLiteral("Cód. Barras"),
                               QStringLiteral("Referência"), QStringLiteral("Descrição")});
    edtBuscaProd = caixa(g);
    // the chosen product's name, kept for the item; shown as a caption, never as a second box
    edtDescProd = caixa(g);
    edtDescProd->setReadOnly(true);
    edtDescProd->hide();
    lblProdutoEscolhido = new QLabel(g);
    lblProdutoEscolhido->setObjectName(QStringLiteral("lblProdutoEscolhido"));
    // textChanged also fires when code sets the text, so the caption follows the hidden box
    // without any further call.
    connect(edtDescProd, &QLineEdit::textChanged, lblProdutoEscolhido, &QLabel::setText);
    edtQtdProd = caixa(g);
    edtVlUnitarioProd = caixa(g);
    edtVlUnitarioProd->setReadOnly(true);
    edtVlUnitarioProd->setEnabled(false);
    edtDesPProd = caixa(g);
    edtDesVProd = caixa(g);
    edSubTotalProduto = caixa(g);
    edTotalLiquidoProduto = caixa(g);
    for (QLineEdit* e : {edSubTotalProduto, edTotalLiquidoProduto})
        e->setReadOnly(true);
    DBGridBuscaProd = new QTableWidget(0, 1, g);
    DBGridBuscaProd->setHorizontalHeaderLabels({QStringLiteral("Descrição")});
    DBGridBuscaProd->setColumnWidth(0, 308);
    DBGridBuscaProd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridBuscaProd->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExibeBuscaProduto(false);
    auto* busca = new QVBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Digite sua pesquisa"), g));
    busca->addWidget(edtBuscaProd);
    busca->addWidget(edtDescProd);
    busca->addWidget(lblProdutoEscolhido);
    busca->addWidget(DBGridBuscaProd);
    coluna("Tipo de Pesquisa", cbTipoBuscaProd);
    l->addLayout(busca, 1);
    coluna("Quantidade", edtQtdProd);
    coluna("Vl. Unitario", edtVlUnitarioProd);
    coluna("Desc.(%)", edtDesPProd);
    coluna("Desc.(R$)", edtDesVProd);
    coluna("Sub. Total", edSubTotalProduto);
    coluna("Total", edTotalLiquidoProduto);
    btnConfirmarProd = new QPushButton(QStringLiteral("Confirmar"), g);
    btnCancelarProd = new QPushButton(QStringLiteral("Cancelar"), g);
    l->addWidget(btnConfirmarProd);
    l->addWidget(btnCancelarProd);
    // numbers: digits, the comma, Backspace, Tab and Enter
    static const QRegularExpression numero(QStringLiteral("[0-9,]*")), digitos(QStringLiteral("[0-9]*"));
    // Only the characters are limited, so a minus sign or a decimal point cannot be typed, while
    // an empty box is accepted.
    for (QLineEdit* e : {edtQtdProd, edtDesPProd, edtDesVProd})
        e->setValidator(new QRegularExpressionValidator(numero, e));
    // a code or a bar code is digits only
    auto* soDigitos = new QRegularExpressionValidator(digitos, edtBuscaProd);
    // Set by hand because the combo already stands at index 0, Código, and the connection below
    // reacts only to later changes.
    edtBuscaProd->setValidator(soDigitos);
    // Indexes 0 and 1 are Código and Cód. Barras; reordering the combo's items would break this
    // test. Passing nullptr lifts the limit for Referência and Descrição without deleting the
    // validator, which edtBuscaProd owns as its parent, so the same object can be put back.
    connect(cbTipoBuscaProd, &QComboBox::currentIndexChanged, edtBuscaProd,
            [this, soDigitos](int i) { edtBuscaProd->setValidator(i <= 1 ? soDigitos : nullptr); });
    return g;
}

// The two discount boxes are not bound through campos_: mostraTotais() writes them and
// leCabecalho() reads them.
QWidget* TfrmCadOrcamento::montaResumo() {
    Panel2 = new QGroupBox(this);
    auto* f = new QFormLayout(Panel2);
    lblTotal = new QLabel(Panel2);
    lblSubTotal = new QLabel(Panel2);
    edtPercentual = caixa(Panel2);
    edtDesconto = caixa(Panel2);
    btnEditarValorProduto = new QPushButton(QStringLiteral("Editar valor do produto"), Panel2);
    f->addRow(QStringLiteral("TOTAL  |"), lblTotal);
    f->addRow(QStringLiteral("SUBTOTAL  |"), lblSubTotal);
    f->addRow(QStringLiteral("DESCONTO %"), edtPercentual);
    f->addRow(QStringLiteral("R$"), edtDesconto);
    f->addRow(btnEditarValorProduto);
    return Panel2;
}

QWidget* TfrmCadOrcamento::montaPaginas() {
    PageControl1 = new QTabWidget(this);
    auto* itens = new QWidget;
    auto* li = new QVBoxLayout(itens);
    li->addWidget(new QLabel(QStringLiteral("     Clique na tecla [DELETE] para excluir ITEM"), itens));
    DBGridEh1 = new QTableWidget(0, 10, itens);
    DBGridEh1->setHorizontalHeaderLabels(
        {QStringLiteral("Cód."), QStringLiteral("Pesquisar por Código ou Descrição"),
         QStringLiteral("Quant."), QStringLiteral("Un."), QStringLiteral("Preço"),
         QStringLiteral("Sub Total"), QStringLiteral("Desconto"), QStringLiteral("Total"),
         QStringLiteral("Grade"), QStringLiteral("Local")});
    // One width per header, in the same order. The table's column count, the headers, this array
    // and the loop's limit of 10 must change together.
    const int larguras[] = {49, 335, 56, 40, 66, 83, 66, 66, 96, 89};
    for (int i = 0; i < 10; ++i)
        DBGridEh1->setColumnWidth(i, larguras[i]);
    DBGridEh1->setAlternatingRowColors(true);
    DBGridEh1->setToolTip(QStringLiteral("Dê Duplo Click para Alterar os Dados Produto"));
    // Holds only until a quote is opened: habilita() then sets the triggers again from the mode
    // and the configuration.
    DBGridEh1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    li->addWidget(DBGridEh1);
    PageControl1->addTab(itens, QStringLiteral("Itens"));
    memoObs = new QPlainTextEdit;
    PageControl1->addTab(memoObs, QStringLiteral("Observações"));
    campos_.Liga(QStringLiteral("OBS"), memoObs, TCamposOS::TTipo::Memo);
    return PageControl1;
}

QWidget* TfrmCadOrcamento::montaBotoes() {
    Panel1 = new QGroupBox(this);
    auto* l = new QHBoxLayout(Panel1);
    // Holds the addresses of the member pointers, so the loop below creates each button and stores
    // it in its member in one step.
    const std::pair<QPushButton**, const char*> botoes[] = {
        {&btnSalvar, "F2 - Salvar"},   {&btnFinalizar, "F3 - Finalizar"}, {&btnProdutos, "F6 | Produtos"},
        {&btnPessoas, "F7 | Pessoas"}, {&btnSair, "Esc | Sair"},          {&btnConsulta, "Consulta | F10"}};
    // Auto-default is switched off so that Enter on a focused button does not click it but goes on
    // to keyPressEvent, which moves the focus.
    for (const auto& [b, t] : botoes) {
        *b = new QPushButton(QString::fromUtf8(t), Panel1);
        (*b)->setAutoDefault(false);
        l->addWidget(*b);
    }
    // Only the button is hidden; F10 still opens the search, as keyPressEvent calls
    // ConsultaProdutos directly.
    btnConsulta->hide();
    return Panel1;
}

// Called once, after every widget exists. A second call would double the connections and run each
// handler twice per click.
void TfrmCadOrcamento::liga() {
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCadOrcamento::btnSalvarClick);
    connect(btnFinalizar, &QPushButton::clicked, this, &TfrmCadOrcamento::btnFinalizarClick);
    connect(btnProdutos, &QPushButton::clicked, this, &TfrmCadOrcamento::btnProdutosClick);
    connect(btnPessoas, &QPushButton::clicked, this, &TfrmCadOrcamento::btnPessoasClick);
    // Goes to the overridden reject(), so leaving by the button asks the same question as Esc.
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadOrcamento::reject);
    connect(btnConsulta, &QPushButton::clicked, this, &TfrmCadOrcamento::ConsultaProdutos);
    connect(btnEditarValorProduto, &QPushButton::clicked, this,
            &TfrmCadOrcamento::btnEditarValorProdutoClick);
    connect(btnConfirmarProd, &QPushButton::clicked, this, &TfrmCadOrcamento::btnConfirmarProdClick);
    connect(btnCancelarProd, &QPushButton::clicked, this, &TfrmCadOrcamento::btnCancelarProdClick);
    // textEdited rather than textChanged, so filling the name from orc_ does not start a customer
    // search.
    connect(DBEdit27, &QLineEdit::textEdited, this, &TfrmCadOrcamento::DBEdit27Change);
    connect(DBGridPessooa, &QTableWidget::cellDoubleClicked, this, [this](int r) { EscolheCliente(r); });
    connect(edtBuscaProd, &QLineEdit::textChanged, this, &TfrmCadOrcamento::edtBuscaProdChange);
    connect(DBGridBuscaProd, &QTableWidget::cellDoubleClicked, this, [this] { DBGridBuscaProdEscolhe(); });
    connect(DBGridEh1, &QTableWidget::cellDoubleClicked, this, [this] { AbreProdutoAtual(); });
    // Column 0 is the product code. Without the mostrando_ test, the cells written while mostra()
    // fills the grid would be taken for codes typed by the user.
    connect(DBGridEh1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!mostrando_ && c == 0) GravaCodigoDaGrade(r);
    });
    // The collected letters belong to one column: moving to another column drops them, moving up
    // or down within the same one keeps them.
    connect(DBGridEh1, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int anterior) {
        if (c != anterior) vletras.clear();
    });
    for (QObject* o : std::initializer_list<QObject*>{DBEdit27, DBGridPessooa, edtBuscaProd, DBGridBuscaProd,
                                                      edtQtdProd, edtDesPProd, edtDesVProd, edtPercentual,
                                                      edtDesconto, edtValidade, DBGridEh1})
        o->installEventFilter(this);
}

// Clears the combo first, so a reload does not list the sellers twice. The code goes in as item
// data, where mostra() looks it up.
void TfrmCadOrcamento::carregaVendedores() {
    vendedores_ = servico_.Vendedores();
    cbVendedor->clear();
    for (const TLinhaOrc& v : vendedores_)
        cbVendedor->addItem(v.value("NOME").toString(), v.value("CODIGO"));
}

// Besides greying the widgets, this sets the state other methods test: Panel3 for customer
// changes, Panel2 for the discount boxes, and the two buttons for F2 and F3, which do not pass
// through a click.
void TfrmCadOrcamento::habilita(bool edita) {
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3, Panel2, PageControl1})
        w->setEnabled(edita);
    // a quote only looked at is neither saved nor finished
    btnSalvar->setEnabled(edita);
    btnFinalizar->setEnabled(edita);
    // Typing straight into the grid needs both an editable quote and PesquisaPorParte switched
    // off; in either other case the cells open no editor.
    DBGridEh1->setEditTriggers(edita && !config_.PesquisaPorParte ? QAbstractItemView::AllEditTriggers
                                                                  : QAbstractItemView::NoEditTriggers);
}

// A new quote starts with no known customer name and a discount baseline of 0, so nothing from a
// quote opened earlier in this dialog carries over.
void TfrmCadOrcamento::AbreNovo() {
    modo_ = TModoOrcamento::Novo;
    vpessoa.clear();
    orc_ = servico_.Novo();
    FDescontoOriginal = 0;
    habilita(true);
    mostra();
}

void TfrmCadOrcamento::AbreOrcamento(int codigo, TModoOrcamento modo) {
    modo_ = modo;
    orc_ = servico_.Orcamento(codigo);
    // The stored discount is the baseline RatearDesconto receives at the next save, next to the
    // new one in the quote. It has to be taken before the user can change DESCONTO.
    FDescontoOriginal = orc_.value("DESCONTO").toDouble();
    // Remembering the stored name keeps the match list closed, and the customer data untouched,
    // while the name stays as it was. The situation changes in memory here, so mostra() already
    // shows ABERTO.
    if (modo == TModoOrcamento::Alterar) {
        vpessoa = orc_.value("CLIENTE").toString();
        orc_["SITUACAO"] = QStringLiteral("A"); // written with the quote's next save
    }
    habilita(modo != TModoOrcamento::Visualizar);
    mostra();
}

void TfrmCadOrcamento::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Protege([] { core::Dados->AjustaCamposNovos(QStringLiteral("orcamento")); });
    const auto& estado = contexto_.Estado();
    // These permissions also govern the F6 and F7 keys, since both handlers return at once when
    // their button is hidden.
    btnProdutos->setVisible(estado.LiberaProduto);
    btnPessoas->setVisible(estado.LiberaPessoa);
    ExibeBuscaProduto(false);
    // A quote opened for viewing has Panel3 disabled, so the name box is not given the focus.
    if (Panel3->isEnabled()) DBEdit27->setFocus();
}

void TfrmCadOrcamento::mostra() {
    // Stays set until the end of the method, since filling the widgets fires the same signals as
    // the user's edits.
    mostrando_ = true;
    edtNumero->setText(orc_.value("CODIGO").toString());
    campos_.Mostra(orc_);
    // A quote without a seller gives code 0; when no item holds it, findData returns -1 and the
    // combo shows no choice. leCabecalho() then finds no current data and stores a null, so the
    // absence survives a round trip.
    cbVendedor->setCurrentIndex(cbVendedor->findData(orc_.value("FKVENDEDOR").toInt()));
    static const QHash<QString, QString> situacoes{{"A", "ABERTO"}, {"F", "FECHADO"}, {"C", "CANCELADO"}};
    // A situation other than A, F or C gives an empty label.
    lblSituacao->setText(situacoes.value(orc_.value("SITUACAO").toString()));
    mostraTotais();
    mostraItens();
    mostrando_ = false;
}

// Only writes orc_ to the screen and calculates nothing, so the four values must be up to date in
// orc_ beforehand. Not to be confused with MostraTotais(), which differs only in its capital M and
// reads the database first.
void TfrmCadOrcamento::mostraTotais() {
    lblTotal->setText(Valor(orc_.value("TOTAL").toDouble()));
    lblSubTotal->setText(Valor(orc_.value("SUBTOTAL").toDouble()));
    edtPercentual->setText(Valor(orc_.value("PERCENTUAL").toDouble()));
    edtDesconto->setText(Valor(orc_.value("DESCONTO").toDouble()));
}

// Copies the screen into orc_ without validating or saving. Anything that refills the bound boxes
// must call this first, or edits not yet in orc_ are lost.
void TfrmCadOrcamento::leCabecalho() {
    campos_.Le(orc_);
    const QVariant vendedor = cbVendedor->currentData();
    // The null keeps its integer type, so the column is stored as having no seller rather than as
    // seller 0.
    orc_["FKVENDEDOR"] = vendedor.isValid() ? vendedor : QVariant(QMetaType::fromType<int>());
    orc_["PERCENTUAL"] = LeValor(edtPercentual->text());
    orc_["DESCONTO"] = LeValor(edtDesconto->text());
}

// Writes the header without the checks of btnSalvarClick. Grava puts the quote's code into orc_,
// which is why the number is shown only afterwards.
void TfrmCadOrcamento::garanteOrcamento() {
    leCabecalho();
    servico_.Grava(orc_);
    edtNumero->setText(orc_.value("CODIGO").toString());
}

// Copies just the four totals. Replacing orc_ with the whole stored row would discard header
// changes that have not been saved yet.
void TfrmCadOrcamento::aplicaTotais(const TLinhaOrc& t) {
    for (const char* c : {"SUBTOTAL", "DESCONTO", "PERCENTUAL", "TOTAL"})
        orc_[QLatin1String(c)] = t.value(c);
    mostraTotais();
}

void TfrmCadOrcamento::MostraTotais() {
    // A quote not yet stored has no totals in the database to read back.
    if (TServicoOrcamento::EhNovo(orc_)) return;
    // each item's write summed the quote's totals in its own unit of work: only read them back
    aplicaTotais(servico_.Orcamento(codigo()));
    // With nothing to discount, the limit is not checked and no supervisor is asked.
    if (orc_.value("SUBTOTAL").toDouble() <= 0) return;
    // Changing the items can change the percentage, so the limit is tested again here. When it is
    // refused, the discount is cleared in the database and the totals are read a second time to
    // show the result.
    if (VerificaDescontoMaximo(orc_.value("PERCENTUAL").toDouble())) {
        // A permission covers one accepted discount; clearing it makes the next check test the
        // limit again.
        bPermissaoDesconto = false;
        return;
    }
    servico_.ZeraDesconto(codigo());
    aplicaTotais(servico_.Orcamento(codigo()));
}

// Tries the cheapest answer first: a permission already given, then the configured limit, and only
// beyond that a supervisor's release. An exception counts as a refusal, so a discount that cannot
// be checked is not accepted.
bool TfrmCadOrcamento::VerificaDescontoMaximo(double percentual) {
    if (bPermissaoDesconto) return true;
    try {
        if (!servico_.ExcedeDescontoMaximo(percentual)) return true;
        ui::ShowMessage(QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
        return core::TFrmSupervisor::Libera(contexto_, nullptr);
    } catch (const Exception&) {
        return false;
    }
}

void TfrmCadOrcamento::edtPercentualExit() {
    // Skips focus changes caused while the screen is being filled, and quotes opened only for
    // viewing.
    if (mostrando_ || !Panel2->isEnabled()) return;
    orc_["PERCENTUAL"] = LeValor(edtPercentual->text());
    if (VerificaDescontoMaximo(orc_.value("PERCENTUAL").toDouble())) {
        bPermissaoDesconto = false;
        TServicoOrcamento::DescontoPorPercentual(orc_);
    } else {
        orc_["PERCENTUAL"] = 0.0;
    }
    mostraTotais();
}

// The amount leads here and the percentage follows from it. With a subtotal of 200 and 20 typed,
// TOTAL becomes 180 before the limit is checked; if the check is refused, percentage and discount
// return to 0 and TOTAL to 200.
void TfrmCadOrcamento::edtDescontoExit() {
    if (mostrando_ || !Panel2->isEnabled()) return;
    orc_["DESCONTO"] = LeValor(edtDesconto->text());
    orc_["TOTAL"] = orc_.value("SUBTOTAL").toDouble() - orc_.value("DESCONTO").toDouble();
    // A percentage of a zero subtotal has no meaning, so neither it nor the limit is worked out in
    // that case.
    if (orc_.value("SUBTOTAL").toDouble() > 0) {
        const double p = TServicoOrcamento::PercentualDoDesconto(orc_);
        if (VerificaDescontoMaximo(p)) {
            orc_["PERCENTUAL"] = p;
            bPermissaoDesconto = false;
        } else {
            orc_["PERCENTUAL"] = 0.0;
            orc_["DESCONTO"] = 0.0;
            orc_["TOTAL"] = orc_.value("SUBTOTAL");
        }
    }
    mostraTotais();
}

void TfrmCadOrcamento::DBEdit27Change(const QString& texto) {
    if (!Panel3->isEnabled()) return;
    // Only hides the table: clientes_ keeps the last matches, and pnPessoaExit() ignores them
    // because it requires a name.
    if (texto.isEmpty()) {
        DBGridPessooa->hide();
        return;
    }
    clientes_ = servico_.Clientes(texto);
    DBGridPessooa->setRowCount(int(clientes_.size()));
    for (int i = 0; i < int(clientes_.size()); ++i) {
        DBGridPessooa->setItem(i, 0, new QTableWidgetItem(clientes_[size_t(i)].value("RAZAO").toString()));
        DBGridPessooa->setItem(i, 1, new QTableWidgetItem(clientes_[size_t(i)].value("CNPJ").toString()));
    }
    // Preselecting the first match means that leaving the name box without picking a row takes
    // that one.
    if (!clientes_.empty()) DBGridPessooa->setCurrentCell(0, 0);
    // Text equal to the customer already in place is no new search, so the table is not opened for
    // it.
    if (texto != vpessoa) {
        DBGridPessooa->show();
    }
}

void TfrmCadOrcamento::EscolheCliente(int linha) {
    // The row comes from the table, so it is checked against clientes_ before it is used as an
    // index.
    if (linha < 0 || linha >= int(clientes_.size())) return;
    // the choice fills the customer and closes the results
    DBGridPessooa->setCurrentCell(linha, 0);
    // Reads the table's current row, which is why the row is selected just before this call.
    pnPessoaExit();
    DBEdit27->setFocus();
}

// Fills the customer only when a row is selected, the name is not empty and it differs from
// vpessoa. Otherwise the match list just closes, so passing through the box does not overwrite an
// address edited by hand.
void TfrmCadOrcamento::pnPessoaExit() {
    const int r = DBGridPessooa->currentRow();
    const QString nome = DBEdit27->text();
    if (r >= 0 && r < int(clientes_.size()) && !nome.isEmpty() && nome != vpessoa) {
        // Brings the other boxes into orc_ first, because Mostra below rewrites all of them from
        // it.
        leCabecalho();
        TServicoOrcamento::PreencheCliente(orc_, clientes_[size_t(r)]);
        mostrando_ = true;
        campos_.Mostra(orc_);
        mostrando_ = false;
    }
    DBGridPessooa->hide();
}

void TfrmCadOrcamento::btnSalvarClick() {
    // F2 calls this method directly, so the disabled state has to be tested here and not left to
    // the button.
    if (!btnSalvar->isEnabled()) return;
    leCabecalho();
    try {
        TServicoOrcamento::ConfereGravacao(orc_);
    } catch (const EOrcamento& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    // Disabled during the write so that a second F2 or click cannot start another save; the test
    // at the top then returns.
    btnSalvar->setEnabled(false);
    Protege([&] {
        // Has to come before the discount is spread, since a new quote gets its code from this
        // write. RatearDesconto returns the baseline for the next save, and the items are drawn
        // again after it has run.
        servico_.Grava(orc_);
        edtNumero->setText(orc_.value("CODIGO").toString());
        FDescontoOriginal = servico_.RatearDesconto(codigo(), FDescontoOriginal);
        mostraItens();
        ui::ShowMessage(QStringLiteral("Orçamento Salvo com Sucesso!"));
    });
    btnSalvar->setEnabled(true);
}

void TfrmCadOrcamento::btnFinalizarClick() {
    if (!btnFinalizar->isEnabled()) return;
    leCabecalho();
    try {
        servico_.ConfereFinalizacao(orc_);
    } catch (const EOrcamento& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    if (ui::MessageBox(QStringLiteral("Tem certeza que FINALIZAR ORÇAMENTO?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    btnFinalizar->setEnabled(false);
    // Set by the last step inside Protege, so a finish that breaks off halfway leaves it false and
    // the dialog stays open.
    bool feito = false;
    Protege([&] {
        servico_.Finaliza(orc_);
        FDescontoOriginal = servico_.RatearDesconto(codigo(), FDescontoOriginal);
        mostra();
        feito = true;
    });
    btnFinalizar->setEnabled(true);
    // Calls QDialog::accept directly after asking once. Answering no keeps the finished quote on
    // screen.
    if (feito && fecha()) QDialog::accept();
}

void TfrmCadOrcamento::btnProdutosClick() {
    // isHidden reflects the button's own setting, while isVisible would also be false whenever the
    // dialog itself is not shown.
    if (btnProdutos->isHidden()) return;
    Protege([&] { registers::TFrmCadProduto::Abre(contexto_, -1, {}, this); });
}

void TfrmCadOrcamento::btnPessoasClick() {
    if (btnPessoas->isHidden()) return;
    // F7 reaches this method even while the button is disabled; the click does not, so it cannot
    // open a second registration.
    btnPessoas->setEnabled(false);
    const int pessoa = CadastraPessoa(contexto_, this);
    btnPessoas->setEnabled(true);
    // the person just registered becomes the quote's customer
    const TLinhaOrc c = pessoa > 0 ? servico_.Cliente(pessoa) : TLinhaOrc{};
    if (c.isEmpty() || !Panel3->isEnabled()) return;
    leCabecalho();
    TServicoOrcamento::PreencheCliente(orc_, c);
    // Marks the new name as the one in place, so leaving the name box does not treat it as a fresh
    // choice from older matches.
    vpessoa = c.value("RAZAO").toString();
    mostrando_ = true;
    campos_.Mostra(orc_);
    mostrando_ = false;
}

void TfrmCadOrcamento::ConsultaProdutos() {
    // Lives only for this modal run, while the query object and the SQL text belong to the dialog
    // and are there for the next search.
    TfrmPesqProdOrc pesquisa(contexto_, qryPesProdAvanc, sSQLBuscaAvancada, this);
    ui::ExecModal(pesquisa);
}

bool TfrmCadOrcamento::fecha() {
    return ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                          ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes;
}

// QDialog also comes here when the window's close button is used, so that way out asks for
// confirmation too. Nothing is saved on leaving.
void TfrmCadOrcamento::reject() {
    if (fecha()) QDialog::reject();
}

// Receives only the keys the focused widget has not used itself.
void TfrmCadOrcamento::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        btnSalvarClick();
        return;
    case Qt::Key_F3:
        btnFinalizarClick();
        return;
    case Qt::Key_F6:
        btnProdutosClick();
        return;
    case Qt::Key_F7:
        btnPessoasClick();
        return;
    case Qt::Key_F10:
        ConsultaProdutos();
        return;
    // Applies only when a child of the grid, such as an open cell editor, has the focus. With the
    // focus on the grid itself, Esc leaves the screen.
    case Qt::Key_Escape:
        // the grid cancels its own edit first
        if (QWidget* f = QApplication::focusWidget(); f && f != DBGridEh1 && DBGridEh1->isAncestorOf(f))
            return;
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter works like Tab. It does not reach QDialog's own handling, which would press the
        // default button.
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::orders
