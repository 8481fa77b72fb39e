/*
 * Builds the purchase entry screen and moves the header between its fields and the record compra_.
 * AbreCompra loads or starts a purchase and mostraCompra copies it into the fields; leCabecalho
 * goes the other way and gravaCabecalho stores the result as fields are left. While mostrando_ is
 * on, the signals caused by filling the fields save nothing, and visualizando_ turns header saving
 * off for viewing. The supplier, the access key and the totals have handlers of their own that
 * update the record before saving. Saves started by a field run inside protege, which turns a
 * failure into a message.
 */
#include "purchases/screens/CadCompra.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "purchases/BuscaProduto.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/CadCompraColunas.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

using core::Dados;

namespace {

QLineEdit* caixaCompra(QWidget* pai, const char* nome, int tamanho = 0, bool leitura = false) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    // Zero leaves Qt's default limit in place; passing it on would make the box refuse all text.
    if (tamanho) e->setMaxLength(tamanho);
    e->setReadOnly(leitura);
    return e;
}

QPushButton* botaoCompra(QWidget* pai, const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Enter is used to walk through the fields, so no button may take it as the default one.
    b->setAutoDefault(false);
    return b;
}

QString dinheiro(double v) {
    return br::FormataDecimal(v, 2);
}

// The totals boxes and their header columns.
struct TCaixaTotal {
    // A member pointer lets one table create the box in montaRodape, fill it in mostraCompra and
    // read it back in leCabecalho.
    QLineEdit* TfrmCadCompra::*caixa;
    const char* nome;
    const char* titulo;
    const char* coluna;
};
// The order is the order on screen, six to a row. A new total needs its member in the class and a
// line here; the loops over this table do the rest.
const TCaixaTotal kTotais[] = {
    {&TfrmCadCompra::edtSubTotal, "edtSubTotal", "SubTotal", "SUBTOTAL"},
    {&TfrmCadCompra::edtBaseICMS, "edtBaseICMS", "Base de ICMS", "BASE_ICM"},
    {&TfrmCadCompra::edtValorICMS, "edtValorICMS", "Valor de ICMS", "TOTAL_ICM"},
    {&TfrmCadCompra::edtBaseIPI, "edtBaseIPI", "Base de IPI", "BASE_IPI"},
    {&TfrmCadCompra::edtValorIPI, "edtValorIPI", "Valor de IPI", "TOTAL_IPI"},
    {&TfrmCadCompra::edtBaseCofins, "edtBaseCofins", "Base Cofins", "BASE_COF"},
    {&TfrmCadCompra::edtValorCofins, "edtValorCofins", "Valor Cofins", "TOTAL_COF"},
    {&TfrmCadCompra::edtBasePIS, "edtBasePIS", "Base PIS", "BASE_PIS"},
    {&TfrmCadCompra::edtValorPIS, "edtValorPIS", "Valor PIS", "TOTAL_PIS"},
    {&TfrmCadCompra::edtBaseST, "edtBaseST", "Base ST", "BASE_ST"},
    {&TfrmCadCompra::edtValorST, "edtValorST", "Valor ST", "TOTAL_ST"},
    {&TfrmCadCompra::edtFCP, "edtFCP", "FCP", "BASE_FCP"},
    {&TfrmCadCompra::edtDesconto, "edtDesconto", "Desconto", "DESCONTO"},
    {&TfrmCadCompra::edtFrete, "edtFrete", "Frete", "FRETE"},
    {&TfrmCadCompra::edtSeguro, "edtSeguro", "Seguro", "SEGURO"},
    {&TfrmCadCompra::edtOutras, "edtOutras", "Outras", "DESPESAS"},
    {&TfrmCadCompra::edtTotal, "edtTotal", "Total", "TOTAL"},
};

} // namespace

TfrmCadCompra::TfrmCadCompra(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao()) {
    setObjectName("frmCadCompra");
    setWindowTitle(QStringLiteral("Compras"));
    auto* layout = new QVBoxLayout(this);
    auto* comandos = new QHBoxLayout;
    btnFinalizar = botaoCompra(this, QStringLiteral("F3 - Finalizar"), "btnFinalizar");
    btnProdutos = botaoCompra(this, QStringLiteral("F4 | Produtos"), "btnProdutos");
    btnPessoas = botaoCompra(this, QStringLiteral("F5 | Pessoas"), "btnPessoas");
    btnEtiqueta = botaoCompra(this, QStringLiteral("F6 | Etiqueta"), "btnEtiqueta");
    btnReajuste = botaoCompra(this, QStringLiteral("Reajustar\nPreços"), "btnReajuste");
    btnSair = botaoCompra(this, QStringLiteral("Esc | Sair"), "btnSair");
    for (QPushButton* b : {btnFinalizar, btnProdutos, btnPessoas, btnEtiqueta, btnReajuste, btnSair})
        comandos->addWidget(b);
    // Both belong to viewing and appear in ModoVisualizacao.
    btnEtiqueta->hide();
    btnReajuste->hide();
    layout->addLayout(comandos);
    // Each builder appends to the dialog's layout, so the call order is the order from top to
    // bottom. The connections come afterwards because btnAplicarMargem exists only once
    // montaRodape has run.
    montaCabecalho(this);
    montaItens(this);
    montaRodape(this);

    connect(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    connect(btnProdutos, &QPushButton::clicked, this, [this] { btnProdutosClick(); });
    connect(btnPessoas, &QPushButton::clicked, this, [this] { btnPessoasClick(); });
    connect(btnEtiqueta, &QPushButton::clicked, this, [this] { btnEtiquetaClick(); });
    connect(btnReajuste, &QPushButton::clicked, this, [this] { btnReajusteClick(); });
    connect(btnAplicarMargem, &QPushButton::clicked, this, [this] { btnAplicarMargemClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmCadCompra::montaCabecalho(QWidget* pai) {
    pnlCabecalho = new QGroupBox(pai);
    pnlCabecalho->setObjectName("pnlCabecalho");
    auto* g = new QGridLayout(pnlCabecalho);
    edtNumero = caixaCompra(pnlCabecalho, "edtNumero", 0, true);
    edtChave = caixaCompra(pnlCabecalho, "edtChave", 44);
    edtNota = caixaCompra(pnlCabecalho, "edtNota", 15);
    edtModelo = caixaCompra(pnlCabecalho, "edtModelo", 3);
    edtSerie = caixaCompra(pnlCabecalho, "edtSerie", 3); // the key's series has three digits
    edtUF = caixaCompra(pnlCabecalho, "edtUF", 0, true);
    edtCNPJ = caixaCompra(pnlCabecalho, "edtCNPJ", 0, true);
    edtFornecedor = caixaCompra(pnlCabecalho, "edtFornecedor", 100);
    edtFornecedor->setPlaceholderText(QStringLiteral("Razão Social ou CNPJ"));
    edtEmpresa = caixaCompra(pnlCabecalho, "edtEmpresa", 0, true);
    edtDtEmissao = new QDateEdit(pnlCabecalho);
    edtDtEmissao->setObjectName("edtDtEmissao");
    edtDtEntrada = new QDateEdit(pnlCabecalho);
    edtDtEntrada->setObjectName("edtDtEntrada");
    for (QDateEdit* d : {edtDtEmissao, edtDtEntrada}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    const std::pair<const char*, QWidget*> campos[] = {{"Número", edtNumero},
                                                       {"Chave", edtChave},
                                                       {"Nota", edtNota},
                                                       {"Modelo", edtModelo},
                                                       {"Série", edtSerie},
                                                       {"Dt.Emissão", edtDtEmissao},
                                                       {"UF", edtUF},
                                                       {"CNPJ", edtCNPJ},
                                                       {"Dt.Entrada", edtDtEntrada},
                                                       {"Razão Social ou CNPJ", edtFornecedor},
                                                       {"Empresa Logada", edtEmpresa}};
    int c = 0;
    // Each group of six takes two grid rows, titles above fields. CNPJ, at index 7, gets its title
    // in row 2 and its box in row 3, both in column 1. The eleven fields end in row 3, which is
    // why the supplier list is placed in row 4 and the situation in row 5; a thirteenth field
    // would collide with the list.
    for (const auto& [titulo, w] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(titulo), pnlCabecalho), (c / 6) * 2, c % 6);
        g->addWidget(w, (c / 6) * 2 + 1, c % 6);
        ++c;
    }
    grdFornecedor = new QTableWidget(0, 4, pnlCabecalho);
    grdFornecedor->setObjectName("grdFornecedor");
    grdFornecedor->setHorizontalHeaderLabels({"Código", "Razão Social", "UF", "CNPJ"});
    grdFornecedor->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFornecedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFornecedor->hide();
    g->addWidget(grdFornecedor, 4, 0, 1, 6);
    lblSituacao = new QLabel(pnlCabecalho);
    lblSituacao->setObjectName("lblSituacao");
    g->addWidget(lblSituacao, 5, 0, 1, 6);
    layout()->addWidget(pnlCabecalho);

    connect(edtChave, &QLineEdit::editingFinished, this, [this] { edtChaveExit(); });
    // textEdited comes from typing only, so names written by mostraCompra or pnlCabecalhoExit do
    // not start a search.
    connect(edtFornecedor, &QLineEdit::textEdited, this,
            [this](const QString& t) { edtFornecedorChange(t); });
    connect(edtFornecedor, &QLineEdit::editingFinished, this, [this] { pnlCabecalhoExit(); });
    connect(grdFornecedor, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        edtFornecedor->setText(grdFornecedor->item(r, 1)->text());
        compra_.Set("NOME", edtFornecedor->text());
    });
    // editingFinished comes on Enter and on loss of focus. Passing false lets a header that still
    // has no supplier wait without a complaint.
    for (QLineEdit* e : {edtNota, edtModelo, edtSerie})
        connect(e, &QLineEdit::editingFinished, this, [this] { protege([this] { gravaCabecalho(false); }); });
    for (QDateEdit* d : {edtDtEmissao, edtDtEntrada})
        connect(d, &QDateEdit::editingFinished, this, [this] { protege([this] { gravaCabecalho(false); }); });
    // Connected after the save above, so it also runs after it: Qt calls slots in connection
    // order. DBGrid1 does not exist yet at this point, but the lambda reads it only when the
    // signal arrives.
    connect(edtDtEntrada, &QDateEdit::editingFinished, this, [this] { DBGrid1->setFocus(); });
    edtFornecedor->installEventFilter(this);
}

void TfrmCadCompra::montaItens(QWidget* pai) {
    auto* caixa =
        new QGroupBox(QStringLiteral("F11 | Passe o Cód. de Barras ou Código para Adicionar Item"), pai);
    auto* h = new QHBoxLayout(caixa);
    EdtProduto = caixaCompra(caixa, "EdtProduto", 40);
    h->addWidget(EdtProduto);
    layout()->addWidget(caixa);
    lblExcluir = new QLabel(QStringLiteral("     Clique na tecla [CTRL + DELETE] para excluir ITEM"), pai);
    layout()->addWidget(lblExcluir);
    DBGrid1 = new QTableWidget(0, int(std::size(kColunasItens)), pai);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setToolTip(QStringLiteral("Dê Duplo Click para Alterar os Dados Produto"));
    QStringList titulos;
    for (const TColunaItem& c : kColunasItens)
        titulos << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    // Hidden columns stay in the grid, so a grid column index is also the index into
    // kColunasItens.
    for (int c = 0; c < int(std::size(kColunasItens)); ++c)
        DBGrid1->setColumnHidden(c, kColunasItens[c].oculta);
    DBGrid1->setColumnWidth(kColDescricao, 320);
    layout()->addWidget(DBGrid1);
    connect(EdtProduto, &QLineEdit::returnPressed, this, [this] { EdtProdutoEnter(); });
    // setText emits textChanged again, and the comparison ends that second round: "abc" becomes
    // "ABC", which already equals its upper case.
    connect(EdtProduto, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) EdtProduto->setText(t.toUpper());
    });
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) { itemAlterado(r, c); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        // A pending item is stored on leaving its row, not on moving inside it: going from row 2
        // to row 3 stores item 2 if its flag is set, going from column 4 to 5 of row 2 does not.
        // pr is -1 when no cell was current, and the size check covers a previous row that no
        // longer has a flag.
        if (c != pc || r != pr) {
            vLetras.clear();
            // entering another column copies the product's description into a pending item
            if (pr >= 0 && pr != r && pr < int(pendente_.size()) && pendente_[size_t(pr)])
                gravaItem(pr, false);
        }
    });
    DBGrid1->installEventFilter(this);
}

void TfrmCadCompra::montaRodape(QWidget* pai) {
    auto* rodape = new QHBoxLayout;
    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros"), pai);
    auto* pv = new QVBoxLayout(parametros);
    chkAjustaPV = new QCheckBox(QStringLiteral("Ajusta Preço de Venda"), parametros);
    chkAjustaPV->setObjectName("chkAjustaPV");
    chkGeraCP = new QCheckBox(QStringLiteral("Gerar Financeiro"), parametros);
    chkGeraCP->setObjectName("chkGeraCP");
    chkGeraES = new QCheckBox(QStringLiteral("Gera Estoque"), parametros);
    chkGeraES->setObjectName("chkGeraES");
    // Shows the purchase's setting only; leCabecalho does not read it back.
    chkGeraES->setEnabled(false);
    for (QCheckBox* c : {chkAjustaPV, chkGeraCP, chkGeraES})
        pv->addWidget(c);
    auto* margem = new QGroupBox(QStringLiteral("Margem de Lucro %"), pai);
    auto* mv = new QVBoxLayout(margem);
    edtMargemLucro = caixaCompra(margem, "edtMargemLucro");
    // The two radio buttons exclude each other because they share the same parent.
    rbItemSelecionado = new QRadioButton(QStringLiteral("Item Selecionado"), margem);
    rbItemSelecionado->setObjectName("rbItemSelecionado");
    rbTodos = new QRadioButton(QStringLiteral("Todos"), margem);
    rbTodos->setObjectName("rbTodos");
    btnAplicarMargem = botaoCompra(margem, QStringLiteral("Aplicar Margem"), "btnAplicarMargem");
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtMargemLucro, rbItemSelecionado, rbTodos, btnAplicarMargem})
        mv->addWidget(w);
    pnlTotais = new QGroupBox(QStringLiteral("Totais"), pai);
    pnlTotais->setObjectName("pnlTotais");
    auto* tg = new QGridLayout(pnlTotais);
    int i = 0;
    for (const TCaixaTotal& t : kTotais) {
        QLineEdit* e = caixaCompra(pnlTotais, t.nome);
        // This is where the class's totals members receive their boxes; one left out of kTotais
        // would not be set by this loop.
        this->*(t.caixa) = e;
        // Same scheme as in the header: Frete, at index 13, has its title in row 4 and its box in
        // row 5, both in column 1.
        tg->addWidget(new QLabel(QLatin1String(t.titulo), pnlTotais), (i / 6) * 2, i % 6);
        tg->addWidget(e, (i / 6) * 2 + 1, i % 6);
        ++i;
        connect(e, &QLineEdit::editingFinished, this, [this] { totaisExit(); });
    }
    rodape->addWidget(parametros);
    rodape->addWidget(margem);
    rodape->addWidget(pnlTotais, 1);
    // QLayout has no addLayout, hence the cast. It holds because the constructor installs a
    // QVBoxLayout, and it has to change if that does.
    static_cast<QVBoxLayout*>(layout())->addLayout(rodape);
    // toggled also fires when mostraCompra sets the boxes; gravaCabecalho returns early then
    // because mostrando_ is on.
    for (QCheckBox* c : {chkAjustaPV, chkGeraCP})
        connect(c, &QCheckBox::toggled, this, [this] { protege([this] { gravaCabecalho(false); }); });
}

// Runs f and ends quietly on EAbort, while other standard exceptions are shown. The caller is not
// told of a failure, so code after the call runs either way.
void TfrmCadCompra::protege(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

// A positive id loads a stored purchase with its items; zero or less starts a new one with status
// A and no items. Errors from the service pass on to the caller.
void TfrmCadCompra::AbreCompra(int id) {
    compra_ = id > 0 ? servico_.Compra(id) : servico_.NovaCompra();
    if (id <= 0) compra_.Set("STATUS", "A");
    itens_ = id > 0 ? servico_.Itens(id) : std::vector<TRegistro>{};
    // One flag per item, in the same order as itens_; whenever the items are replaced the flags
    // must be too.
    pendente_.assign(itens_.size(), false);
    mostraCompra();
}

void TfrmCadCompra::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Set on every show from the user's rights and the viewing mode. F4 and F5 test the
    // visibility, so hiding a button switches its shortcut off as well.
    btnProdutos->setVisible(Dados->vLiberaProduto && !visualizando_);
    btnPessoas->setVisible(Dados->vLiberaPessoa && !visualizando_);
    Dados->AjustaCamposNovos(QStringLiteral("compra"));
    edtEmpresa->setText(Dados->qryEmpresa.TextoCampo(QStringLiteral("FANTASIA")));
}

void TfrmCadCompra::mostraCompra() {
    // Setting the check boxes emits toggled, which would save a header read from fields that are
    // only partly filled.
    mostrando_ = true;
    const bool xml = !digitado();
    edtNumero->setText(compra_.I("ID") > 0 ? QString::number(compra_.I("ID")) : QString());
    // A record without an ID counts as new even though AbreCompra gave it status A, so it shows
    // NOVO; once stored, the same status shows ALTERANDO.
    const QString status = compra_.I("ID") > 0 ? compra_.S("STATUS") : QStringLiteral("N");
    lblSituacao->setText(status == QLatin1String("N")   ? QStringLiteral("NOVO")
                         : status == QLatin1String("A") ? QStringLiteral("ALTERANDO")
                         : status == QLatin1String("F") ? QStringLiteral("FECHADA")
                         : status == QLatin1String("C") ? QStringLiteral("CANCELADA")
                                                        : QString());
    edtChave->setText(compra_.S("CHAVE"));
    edtNota->setText(compra_.S("NR_NOTA"));
    edtModelo->setText(compra_.S("MODELO"));
    edtSerie->setText(compra_.S("SERIE"));
    // A missing date is shown as today by the application's clock. leCabecalho reads the field, so
    // that date is also what the next save stores.
    edtDtEmissao->setDate(compra_.D("DTEMISSAO").isValid() ? compra_.D("DTEMISSAO")
                                                           : contexto_.Relogio().Hoje());
    edtDtEntrada->setDate(compra_.D("DTENTRADA").isValid() ? compra_.D("DTENTRADA")
                                                           : contexto_.Relogio().Hoje());
    edtFornecedor->setText(compra_.S("NOME"));
    edtUF->setText(compra_.S("VIRTUAL_UF"));
    edtCNPJ->setText(compra_.S("VIRTUAL_CNPJ"));
    chkAjustaPV->setChecked(compra_.S("AJUSTA_PV") == QLatin1String("S"));
    chkGeraCP->setChecked(compra_.S("GERA_CP") == QLatin1String("S"));
    // Anything but "N" ticks this box, an empty value included, while the two above need an
    // explicit "S".
    chkGeraES->setChecked(compra_.S("GERA_ES") != QLatin1String("N"));
    // Purchases that were not typed in have all their totals locked. The grand total is locked for
    // typed ones too, because totaisExit calculates it.
    for (const TCaixaTotal& t : kTotais) {
        (this->*(t.caixa))->setText(dinheiro(compra_.N(QLatin1String(t.coluna))));
        (this->*(t.caixa))->setReadOnly(xml || t.caixa == &TfrmCadCompra::edtTotal);
    }
    DBGrid1->setEnabled(!visualizando_);
    mostrando_ = false;
    mostraItens();
}

// Copies the fields into the record without saving. The key and the supplier's code are not read
// here; they enter the record in edtChaveExit and pnlCabecalhoExit.
void TfrmCadCompra::leCabecalho() {
    compra_.Set("NR_NOTA", edtNota->text().trimmed());
    compra_.Set("MODELO", edtModelo->text().trimmed());
    compra_.Set("SERIE", edtSerie->text().trimmed());
    compra_.Set("DTEMISSAO", edtDtEmissao->date());
    compra_.Set("DTENTRADA", edtDtEntrada->date());
    compra_.Set("NOME", edtFornecedor->text().trimmed());
    compra_.Set("AJUSTA_PV", chkAjustaPV->isChecked() ? "S" : "N");
    compra_.Set("GERA_CP", chkGeraCP->isChecked() ? "S" : "N");
    // The boxes show two decimals, so a purchase that was not typed keeps its stored totals
    // instead of taking the displayed text back.
    if (digitado())
        for (const TCaixaTotal& t : kTotais)
            compra_.Set(QLatin1String(t.coluna), LeNumero((this->*(t.caixa))->text()));
}

bool TfrmCadCompra::gravaCabecalho(bool avisa) {
    // Nothing is to be saved in these states, and the answer is true because that is no refusal;
    // false is kept for a header still waiting for its supplier.
    if (mostrando_ || visualizando_) return true;
    // Done before the supplier check, so the typed values reach the record even when the save has
    // to wait.
    leCabecalho();
    // a header without supplier waits, unless something needs it saved now
    if (!avisa && compra_.I("FORNECEDOR") <= 0) return false;
    servico_.GravaCompra(compra_);
    // Read again after the save, since a purchase stored for the first time had no number to show
    // before.
    edtNumero->setText(QString::number(compra_.I("ID")));
    return true;
}

void TfrmCadCompra::recarrega() {
    // A purchase not stored yet has nothing to reload, so what was typed stays.
    if (compra_.I("ID") <= 0) return;
    compra_ = servico_.Compra(compra_.I("ID"));
    itens_ = servico_.Itens(compra_.I("ID"));
    // The items come fresh from the service, so no pending mark from before applies to them.
    pendente_.assign(itens_.size(), false);
    mostraCompra();
}

void TfrmCadCompra::edtChaveExit() {
    // The key is taken only for typed purchases, and not while the fields are being filled.
    if (mostrando_ || !digitado()) return;
    try {
        TServicoCompra::AplicaChave(compra_, edtChave->text());
    } catch (const ECompra& e) {
        edtChave->setFocus();
        ui::ShowError(e.Message());
        return;
    }
    // The boxes must show the record's values before the save, because leCabecalho reads them
    // back: with the old texts still there, the model, series and number just taken from the key
    // would be overwritten.
    edtModelo->setText(compra_.S("MODELO"));
    edtSerie->setText(compra_.S("SERIE"));
    edtNota->setText(compra_.S("NR_NOTA"));
    protege([this] { gravaCabecalho(false); });
}

void TfrmCadCompra::edtFornecedorChange(const QString& texto) {
    // vpessoa holds the name last accepted, so text equal to it needs no new search.
    if (!pnlCabecalho->isEnabled() || texto == vpessoa) return;
    const auto fornecedores =
        FornecedoresDaCompra(contexto_.Sessao().Banco(), texto, servico_.Config().PesquisaPorParte);
    grdFornecedor->setRowCount(int(fornecedores.size()));
    for (int r = 0; r < int(fornecedores.size()); ++r) {
        // pnlCabecalhoExit reads these columns by position, so the order here and the indexes 0 to
        // 3 there belong together.
        const char* cols[] = {"CODIGO", "RAZAO", "UF", "CNPJ"};
        for (int c = 0; c < 4; ++c)
            grdFornecedor->setItem(r, c,
                                   new QTableWidgetItem(fornecedores[size_t(r)].S(QLatin1String(cols[c]))));
    }
    // The first match is preselected, and leaving the field without picking another row accepts
    // it.
    if (!fornecedores.empty()) grdFornecedor->setCurrentCell(0, 0);
    grdFornecedor->show();
}

void TfrmCadCompra::pnlCabecalhoExit() {
    // A visible list means the text was searched since the last choice. If the name is unchanged
    // or nothing was found, the supplier in the record stays as it was.
    if (edtFornecedor->text() != vpessoa && grdFornecedor->isVisible() && grdFornecedor->rowCount() > 0) {
        // currentRow is -1 when no row is selected, which becomes the first row.
        const int r = std::max(0, grdFornecedor->currentRow());
        compra_.Set("FORNECEDOR", grdFornecedor->item(r, 0)->text().toInt());
        compra_.Set("NOME", grdFornecedor->item(r, 1)->text());
        edtFornecedor->setText(grdFornecedor->item(r, 1)->text());
        edtUF->setText(grdFornecedor->item(r, 2)->text());
        edtCNPJ->setText(grdFornecedor->item(r, 3)->text());
        // Remembering the accepted name keeps a later exit with the same text from choosing and
        // saving again.
        vpessoa = edtFornecedor->text();
        protege([this] { gravaCabecalho(false); });
    }
    grdFornecedor->hide();
}

void TfrmCadCompra::totaisExit() {
    if (mostrando_ || !digitado() || visualizando_) return;
    leCabecalho();
    TServicoCompra::CalculaTotal(compra_);
    // The new total has to reach its box before the save: gravaCabecalho calls leCabecalho again,
    // which reads edtTotal and would otherwise put the old total back into the record.
    edtTotal->setText(dinheiro(compra_.N("TOTAL")));
    protege([this] { gravaCabecalho(false); });
}

// Switches the screen to viewing. A stored purchase has to be open already, because AtualizaST
// does nothing for a record without an ID.
void TfrmCadCompra::ModoVisualizacao() {
    // Set before the reload at the end, in which mostraCompra disables the item grid according to
    // this flag.
    visualizando_ = true;
    btnFinalizar->setEnabled(false);
    btnPessoas->setEnabled(false);
    btnProdutos->setEnabled(false);
    pnlCabecalho->setEnabled(false);
    pnlTotais->setEnabled(false);
    btnReajuste->show();
    btnEtiqueta->show();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AtualizaST();
}

void TfrmCadCompra::AtualizaST() {
    if (compra_.I("ID") > 0) servico_.AtualizaST(compra_.I("ID"));
    // The service works by ID, outside the copies held here, so the header and items are read
    // again to show its result.
    protege([this] { recarrega(); });
}

void TfrmCadCompra::btnProdutosClick() {
    if (!Dados->vLiberaProduto) return;
    registers::TFrmCadProduto::Abre(contexto_, -1, {}, this);
}

void TfrmCadCompra::btnPessoasClick() {
    if (!Dados->vLiberaPessoa) return;
    registers::TfrmCadPessoa cadastro(contexto_, this);
    protege([&] {
        data::TQuery& p = Dados->qryPessoas;
        // The new person is appended before the dialog opens, so the form starts on a record
        // already marked as a supplier.
        if (!p.Active()) p.Open();
        p.Append();
        // the purchase registers its supplier
        p.FieldByName(QStringLiteral("FORN")).SetAsString(QStringLiteral("S"));
        p.FieldByName(QStringLiteral("CLI")).SetAsString(QStringLiteral("N"));
        ui::ExecModal(cadastro);
    });
    // Fills the supplier list again after the registration. The search also shows the list, so it
    // is hidden at once; while hidden, pnlCabecalhoExit takes no supplier from it.
    edtFornecedorChange(QStringLiteral("%"));
    grdFornecedor->hide();
}

void TfrmCadCompra::btnSairClick() {
    if (ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        QDialog::reject();
}

// Escape and the window's close button arrive here in a QDialog, so they ask the same question as
// Sair. btnSairClick closes through QDialog::reject by name, since calling this override would ask
// again without end.
void TfrmCadCompra::reject() {
    btnSairClick();
}

void TfrmCadCompra::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F3:
        // The shortcuts check their button's state, so a command disabled or hidden for viewing
        // cannot be reached from the keyboard.
        if (btnFinalizar->isEnabled()) btnFinalizarClick();
        return;
    case Qt::Key_F4:
        if (btnProdutos->isVisible() && btnProdutos->isEnabled()) btnProdutosClick();
        return;
    case Qt::Key_F5:
        if (btnPessoas->isVisible() && btnPessoas->isEnabled()) btnPessoasClick();
        return;
    case Qt::Key_F6:
        if (btnEtiqueta->isVisible()) btnEtiquetaClick();
        return;
    case Qt::Key_F11:
        EdtProduto->setFocus();
        return;
    case Qt::Key_Escape:
        btnSairClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves to the next field, where QDialog would look for a default button to press.
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::purchases
