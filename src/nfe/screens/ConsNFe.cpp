/*
 * Lists the notes of a period with the items of the selected one, and opens the entry form, the
 * report and the other actions from buttons or function keys. Each change of filter, tab or sort
 * goes through localiza, which copies the widgets into a filter and lets a pool thread build the
 * SQL. The result returns to the GUI thread, where aplicaBusca opens the query and then queues
 * mostraTotal for the sums. The counter geracao_ ties these steps together, so that a late result
 * of an older search is dropped. The column in idx and the direction in vOrdem are shared by the
 * search, the headers and the search box.
 */
#include "nfe/screens/ConsNFe.h"

#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "dfe/ParametrosNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSetModel.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// The text has the shape of the period fields' input mask, so 5 March 2024 becomes 05/03/2024 and
// fills all of its positions.
QString periodoTextoNFe(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The key goes into the caption only, as in "F2 | Novo"; the key press itself is handled in
// eventFilter, so a changed key must be changed in both places. The button belongs to dono, and
// the caller just keeps the pointer.
QPushButton* botaoListaNFe(QWidget* dono, QLayout* layout, const char* nome, const QString& tecla,
                           const QString& texto) {
    auto* b = new QPushButton(tecla + QStringLiteral(" | ") + texto, dono);
    b->setObjectName(QLatin1String(nome));
    layout->addWidget(b);
    return b;
}

// Colours as the list draws them: odd records, even records, the selected row.
const QColor kCorImparNFe(0xE7, 0xEC, 0xF1);
const QColor kCorParNFe(0xF5, 0xF8, 0xFA);

} // namespace

// The order matters: the queries get their connection and SQL before montaTela puts models on
// them, and the period fields can be filled only once montaTela has made them. No search starts
// here; the first one comes from showEvent.
TfrmConsNFe::TfrmConsNFe(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("frmConsNFe"));
    setWindowTitle(QStringLiteral("Nota Fiscal Eletrônica - NFe"));
    // Two threads let a newer search start while one older search is still being built.
    buscas_.setMaxThreadCount(2);
    // ConfiguraComponente sets this again, but it returns earlier when there is no configuration
    // row, and then this assignment is the one that holds.
    VIZeNFe.Configuracoes().Geral().AtualizarXMLCancelado = true;
    // The callback holds a bare this, which is why the destructor has to clear it.
    VIZeNFe.OnStatusChange = [this](fiscal::TVizeDFe&) { statusComponente(); };
    if (core::Dados) {
        for (data::TQuery* q : {&qryVenda, &qryItem, &qryCliente})
            q->SetConnection(&core::Dados->Conexao);
    }
    qryItem.SetSQL(SqlItensListaNFe());
    qryCliente.SetSQL(SqlClientesListaNFe());
    montaTela();
    montaPaineis();
    montaPainelMes();
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(periodoTextoNFe(QDate(hoje.year(), hoje.month(), 1)));
    maskFim->setText(periodoTextoNFe(hoje));
    ConfiguraComponente();
}

// Stops what could still call into the screen, then takes the widgets apart in the order of their
// dependence.
TfrmConsNFe::~TfrmConsNFe() {
    // Cleared first, so that a status change during the teardown cannot reach statusComponente on
    // a half-destroyed screen.
    VIZeNFe.OnStatusChange = nullptr;
    // Running tasks hold a QPointer to this screen, so they must finish before it goes. A result
    // they have already queued on qApp is still delivered later, finds the pointer null and does
    // nothing.
    buscas_.waitForDone();
    // The grids and their models go before the queries they read.
    delete DBGrid1;
    // Left to Qt's parent ownership, the grids and models would be deleted by the QWidget base
    // destructor, which runs after the query members are already destroyed.
    delete DBGrid2;
    delete modeloVenda_;
    delete modeloItem_;
}

// Builds the widgets from top to bottom and connects the signals only afterwards, so that filling
// a widget does not start a search or touch a button that does not exist yet.
void TfrmConsNFe::montaTela() {
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lblFantasia = new QLabel(this);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbReferencia = new QLineEdit(QStringLiteral("0"), this);
    cbReferencia->setObjectName(QStringLiteral("cbReferencia"));
    // Digits only, though an empty text also passes; ReferenciaAlterada takes that as code 0.
    cbReferencia->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    btnConsCliFor = new QPushButton(QStringLiteral("..."), this);
    topo->addWidget(lblFantasia, 1);
    topo->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    topo->addWidget(cbReferencia);
    topo->addWidget(cbCliente, 2);
    topo->addWidget(btnConsCliFor);
    raiz->addLayout(topo);

    GroupBox1 = new QGroupBox(QStringLiteral("F5 | Localizar <<Número>>"), this);
    auto* busca = new QHBoxLayout(GroupBox1);
    edtLoc = new QLineEdit(GroupBox1);
    edtLoc->setObjectName(QStringLiteral("edtLoc"));
    maskInicio = new QLineEdit(GroupBox1);
    maskFim = new QLineEdit(GroupBox1);
    // The slashes are fixed and the blanks show as underscores. A half-typed date still reaches
    // localiza as text, and aplicaBusca then leaves the list alone if no query could be made of
    // it.
    for (QLineEdit* m : {maskInicio, maskFim})
        m->setInputMask(QStringLiteral("99/99/9999;_"));
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), GroupBox1);
    busca->addWidget(edtLoc, 2);
    busca->addWidget(new QLabel(QStringLiteral("Período de        até"), GroupBox1));
    busca->addWidget(maskInicio);
    busca->addWidget(maskFim);
    busca->addWidget(btnFiltrar);
    raiz->addWidget(GroupBox1);

    // The tab's index is both the Aba of the filter and the key to the button states in
    // HabilitaBotoes, so the order of the tabs has a meaning. Adding the first tab emits
    // currentChanged, which is harmless here because the signal is connected further down.
    TabSet1 = new QTabBar(this);
    for (int i = 0; i < kAbasListaNFe; ++i)
        TabSet1->addTab(TituloDaAbaNFe(i));
    raiz->addWidget(TabSet1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model reads qryVenda directly: opening or closing the query changes the grid, and the
    // query's current record has to follow the selected row.
    modeloVenda_ = new data::TDataSetModel(qryVenda, this);
    DBGrid1->setModel(modeloVenda_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(DBGrid1, 3);
    auto* abas = new QTabWidget(this);
    DBGrid2 = new QTableView(abas);
    modeloItem_ = new data::TDataSetModel(qryItem, this);
    DBGrid2->setModel(modeloItem_);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    abas->addTab(DBGrid2, QStringLiteral("Itens"));
    raiz->addWidget(abas, 1);
    // Odd records and even ones in their colours; the selection is drawn by the view.
    const auto cores = [](int linha) {
        // Rows count from 0 and records from 1: row 0 is record 1 and takes the odd colour, row 1
        // is record 2 and takes the even one.
        return std::pair<QColor, QColor>((linha + 1) % 2 ? kCorImparNFe : kCorParNFe, QColor());
    };
    modeloVenda_->RowColors = cores;
    modeloItem_->RowColors = cores;
    for (QTableView* g : {DBGrid1, DBGrid2})
        g->setStyleSheet(QStringLiteral("QTableView::item:selected { background: #C0C0C0; color: black; "
                                        "font-weight: bold; }"));

    auto* rodape = new QHBoxLayout;
    lblChave = new QLabel(QStringLiteral("CHAVE NF-e:"), this);
    lblTotal = new QLabel(QStringLiteral("TOTAL DE NF-E  |"), this);
    rodape->addWidget(lblChave, 1);
    rodape->addWidget(lblTotal);
    raiz->addLayout(rodape);

    auto* botoes = new QHBoxLayout;
    cxNovo = botaoListaNFe(this, botoes, "cxNovo", QStringLiteral("F2"), QStringLiteral("Novo"));
    cxAlterar = botaoListaNFe(this, botoes, "cxAlterar", QStringLiteral("F3"), QStringLiteral("Alterar"));
    cxCancelar = botaoListaNFe(this, botoes, "cxCancelar", QStringLiteral("F4"), QStringLiteral("Cancelar"));
    cxInutiliza =
        botaoListaNFe(this, botoes, "cxInutiliza", QStringLiteral("F5"), QStringLiteral("Inutilizar"));
    cxRecuperar =
        botaoListaNFe(this, botoes, "cxRecuperar", QStringLiteral("F6"), QStringLiteral("Recuperar"));
    cxImprimir = botaoListaNFe(this, botoes, "cxImprimir", QStringLiteral("F7"), QStringLiteral("Imprimir"));
    cxCCe = botaoListaNFe(this, botoes, "cxCCe", QStringLiteral("F8"), QStringLiteral("CCe"));
    cxRelatorio =
        botaoListaNFe(this, botoes, "cxRelatorio", QStringLiteral("F10"), QStringLiteral("Relatório"));
    cxEmail = botaoListaNFe(this, botoes, "cxEmail", QStringLiteral("F9"), QStringLiteral("Email"));
    cxWhatsApp = botaoListaNFe(this, botoes, "cxWhatsApp", QStringLiteral("F11"), QStringLiteral("Whats"));
    cxGerar = botaoListaNFe(this, botoes, "cxGerar", QStringLiteral("F12"), QStringLiteral("Fechar Mês"));
    ListaArquivosXML = new QListWidget(this);
    ListaArquivosXML->setVisible(false);
    // Starts hidden and outside the button row; eventFilter has no key for it, but its click is
    // connected below like the others.
    cxCancelar2 = new QPushButton(this);
    cxCancelar2->setVisible(false);
    raiz->addLayout(botoes);

    connect(cxNovo, &QPushButton::clicked, this, [this] { cxNovoClick(); });
    connect(cxAlterar, &QPushButton::clicked, this, [this] { cxAlterarClick(); });
    connect(cxCancelar, &QPushButton::clicked, this, [this] { cxCancelarClick(); });
    connect(cxCancelar2, &QPushButton::clicked, this, [this] { cxCancelar2Click(); });
    connect(cxInutiliza, &QPushButton::clicked, this, [this] { cxInutilizaClick(); });
    connect(cxRecuperar, &QPushButton::clicked, this, [this] { cxRecuperarClick(); });
    connect(cxImprimir, &QPushButton::clicked, this, [this] { cxImprimirClick(); });
    connect(cxCCe, &QPushButton::clicked, this, [this] { cxCCeClick(); });
    connect(cxRelatorio, &QPushButton::clicked, this, [this] { cxRelatorioClick(); });
    connect(cxEmail, &QPushButton::clicked, this, [this] { cxEmailClick(); });
    connect(cxWhatsApp, &QPushButton::clicked, this, [this] { cxWhatsAppClick(); });
    connect(cxGerar, &QPushButton::clicked, this, [this] { cxGerarClick(); });
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { localiza(); });
    connect(btnConsCliFor, &QPushButton::clicked, this, [this] { btnConsCliForClick(); });
    // Each change of the text starts a search, also one made by code; the generation counter keeps
    // only the answer to the last.
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { localiza(); });
    // The activated signal comes from a choice by the user only, so setting the index in
    // abreClientes or ReferenciaAlterada does not start a second search.
    connect(cbCliente, &QComboBox::activated, this, [this] { localiza(); });
    // textEdited is silent on setText, which is why btnConsCliForClick calls ReferenciaAlterada
    // itself.
    connect(cbReferencia, &QLineEdit::textEdited, this, [this] { ReferenciaAlterada(); });
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int aba) { AbaClicada(aba); });
    // The header reports the logical section, the query's own column order; TituloClicado wants
    // the position on screen, as an index into kColunasListaNFe.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { TituloClicado(DBGrid1->horizontalHeader()->visualIndex(secao)); });
    // A title of the items grid also sorts the list of notes, not the items. Sections past the
    // last list column count as 6, so a click on section 8 sorts by column 6.
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { TituloClicado(std::min(secao, 6)); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { cxAlterarClick(); });
    // Runs after each reset of the model, since the columns and their titles have to be set up
    // anew for the fields of the query just opened.
    connect(modeloVenda_, &QAbstractItemModel::modelReset, this, [this] {
        // The seven columns in grid order, whatever order the query gives them.
        QHeaderView* h = DBGrid1->horizontalHeader();
        modeloVenda_->BoldTitleColumn = -1;
        // All columns are hidden first; those matched by name below are shown again, and the rest,
        // such as codes the code needs but the user does not, stay out of sight.
        for (int c = 0; c < modeloVenda_->columnCount(); ++c)
            DBGrid1->setColumnHidden(c, true);
        for (int pos = 0; pos < 7; ++pos) {
            for (int c = 0; c < modeloVenda_->columnCount(); ++c) {
                if (modeloVenda_->FieldOfColumn(c).FieldName().compare(
                        QLatin1String(kColunasListaNFe[pos].Campo), Qt::CaseInsensitive) != 0)
                    continue;
                DBGrid1->setColumnHidden(c, false);
                // Positions are filled from left to right. A column for position 3 comes from 3 or
                // further right, so moving it leaves 0 to 2 where they are.
                h->moveSection(h->visualIndex(c), pos);
                // The search and sort column's title reads ">>" and its text.
                modeloVenda_->FieldOfColumn(c).DisplayLabel =
                    (pos == idx ? QStringLiteral(">>") : QString()) +
                    QString::fromUtf8(kColunasListaNFe[pos].Titulo);
                if (pos == idx) modeloVenda_->BoldTitleColumn = c; // and in bold
            }
        }
    });
    // Has to come after setModel, which gives the view a new selection model. Rows start at 0 and
    // record numbers at 1, so row 4 moves the query to record 5 before abreItens reads the note
    // from it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && qryVenda.Active()) qryVenda.SetRecNo(i.row() + 1);
                abreItens();
            });
    // A key press goes to the focused child, not to the screen, so each child needs the filter.
    // findChildren sees only widgets made so far, which is why this stands last.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Runs at each showing, not just the first: the period goes back to the first of the month until
// today, and the customers are read again. The customers must be loaded before localiza, which
// takes the customer code from the combo box.
void TfrmConsNFe::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (core::Dados) {
        core::TDados& d = *core::Dados;
        d.qryTerminal.Close();
        d.qryTerminal.ParamByName(QStringLiteral("NOME")).SetAsString(d.NomeTerminal);
        d.qryTerminal.Open();
        if (d.qryTerminal.IsEmpty()) ui::ShowMessage(QStringLiteral("Terminal não cadastrado!"));
        if (d.qryEmpresa.Active() && !d.qryEmpresa.IsEmpty()) {
            lblFantasia->setText(d.qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString());
            // With a company open, its values replace those ConfiguraComponente took from
            // qryParametro.
            VIZeNFeDANFeRL1.Site = d.qryEmpresa.FieldByName(QStringLiteral("SITE")).AsString();
            VIZeNFeDANFeRL1.Sistema = d.qryEmpresa.FieldByName(QStringLiteral("RAZAO")).AsString();
        }
    }
    AjustaColunas();
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(periodoTextoNFe(QDate(hoje.year(), hoje.month(), 1)));
    maskFim->setText(periodoTextoNFe(hoje));
    abreClientes();
    localiza();
    edtLoc->setFocus();
    HabilitaBotoes();
}

// Each entry shows RAZAO and carries CODIGO as its data, which is what localiza and
// ReferenciaAlterada work with. With no rows the index stays at -1, and localiza then filters with
// customer 0.
void TfrmConsNFe::abreClientes() {
    if (!core::Dados) return;
    qryCliente.Close();
    qryCliente.Open();
    cbCliente->clear();
    for (qryCliente.First(); !qryCliente.Eof(); qryCliente.Next())
        cbCliente->addItem(qryCliente.FieldByName(QStringLiteral("RAZAO")).AsString(),
                           qryCliente.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    cbCliente->setCurrentIndex(0);
}

// Largura is a percentage of the screen's width, not of the window's: on a screen 1920 wide a
// value of 10 gives 192 pixels. Positions are turned into logical sections because the columns
// have been moved, and the bound on count covers a header with fewer than seven.
void TfrmConsNFe::AjustaColunas() {
    const QScreen* tela = screen() ? screen() : QApplication::primaryScreen();
    const int largura = tela ? tela->geometry().width() : 1024;
    QHeaderView* h = DBGrid1->horizontalHeader();
    for (int pos = 0; pos < 7 && pos < h->count(); ++pos)
        h->resizeSection(h->logicalIndex(pos), qRound(largura * kColunasListaNFe[pos].Largura / 100.0));
}

// Copies everything the search needs into a plain value, because the pool thread must not touch
// widgets or queries. The company is idEmpresa unless the company query is open with a row, whose
// CODIGO then wins.
void TfrmConsNFe::localiza() {
    TFiltroListaNFe f;
    f.Cliente = cbCliente->currentIndex() >= 0 ? cbCliente->currentData().toInt() : 0;
    f.Empresa = core::Dados ? core::Dados->idEmpresa : 0;
    if (core::Dados && core::Dados->qryEmpresa.Active() && !core::Dados->qryEmpresa.IsEmpty())
        f.Empresa = core::Dados->qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    f.Inicio = maskInicio->text();
    f.Fim = maskFim->text();
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex() < 0 ? 0 : TabSet1->currentIndex();
    f.Decrescente = vOrdem == QLatin1String(" DESC");
    // Raised on the GUI thread for each search. If searches 5 and 6 are both under way, only the
    // result carrying 6 will be applied.
    const quint64 geracao = ++geracao_;
    QPointer<TfrmConsNFe> tela(this);
    // Only the SQL is built on the pool thread; the database is used on the GUI thread, in
    // aplicaBusca. The result is queued on qApp rather than on the screen, which may be gone by
    // then, and the QPointer is tested only once back on the GUI thread.
    buscas_.start([f, geracao, tela] {
        const std::optional<TConsultaListaNFe> consulta = MontaConsultaListaNFe(f);
        QMetaObject::invokeMethod(
            qApp,
            [tela, geracao, consulta] {
                if (tela) tela->aplicaBusca(geracao, consulta);
            },
            Qt::QueuedConnection);
    });
}

// Lets a caller go on only when the searches started so far are on screen.
void TfrmConsNFe::AguardaBuscas() {
    // Must come first: only a finished task has posted its result, and processEvents can deliver
    // only what has been posted.
    buscas_.waitForDone();
    QCoreApplication::processEvents(); // the search's rows
    QCoreApplication::processEvents(); // and its total after them
}

// Opens the list for one search on the GUI thread, selects its first note and queues the sum.
void TfrmConsNFe::aplicaBusca(quint64 geracao, const std::optional<TConsultaListaNFe>& consulta) {
    // An older search finishing late never replaces a newer one.
    if (geracao != geracao_ || !core::Dados) return;
    if (!consulta) return; // a period that is no date: the list keeps what it showed
    // The query is closed before its SQL is replaced, and the parameters are set after that, as
    // they belong to the new text.
    qryVenda.Close();
    qryVenda.SetSQL(consulta->Sql);
    for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
        qryVenda.ParamByName(it.key()).Value = it.value();
    totais_ = {};
    try {
        // A failing query is logged, not shown, because searches run at each keystroke; the list
        // is then left closed and empty, and the steps below cope with that.
        qryVenda.Open();
    } catch (const std::exception& e) {
        qWarning("Lista de NF-e: %s", e.what());
        qryVenda.Close();
    }
    if (qryVenda.Active() && !qryVenda.IsEmpty()) DBGrid1->selectRow(0);
    // Called directly as well, because with an empty or failed result no row becomes current and
    // the previous note's key and items would stay on screen.
    abreItens();
    // The sum reads every row of the period: it follows once the first rows are on screen.
    QPointer<TfrmConsNFe> tela(this);
    // Queued instead of called, so that the grid can be painted first. The generation goes along,
    // since a newer search may start in between.
    QMetaObject::invokeMethod(
        this,
        [tela, geracao, consulta] {
            if (tela) tela->mostraTotal(geracao, *consulta);
        },
        Qt::QueuedConnection);
}

// Checks the generation again for that reason. A closed list or a failing sum shows zeros instead
// of the totals of an earlier search.
void TfrmConsNFe::mostraTotal(quint64 geracao, const TConsultaListaNFe& consulta) {
    if (geracao != geracao_ || !core::Dados) return;
    try {
        totais_ = qryVenda.Active() ? TotaisListaNFe(core::Dados->Conexao, consulta) : TTotaisListaNFe{};
    } catch (const std::exception& e) {
        qWarning("Lista de NF-e: %s", e.what());
        totais_ = {};
    }
    lblTotal->setText(QStringLiteral("TOTAL DE NF-E  |  SAÍDAS ") + br::FormataMoeda(totais_.Saidas) +
                      QStringLiteral("  |  ENTRADAS ") + br::FormataMoeda(totais_.Entradas));
}

// Shows the key and the items of the note at the query's current record. Without a note the key is
// blanked and the items query stays closed, which empties the lower grid.
void TfrmConsNFe::abreItens() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    lblChave->setText(QStringLiteral("CHAVE NF-e: ") + campoAtual(QStringLiteral("CHAVE")).toString());
    qryItem.Close();
    if (!codigo.isValid() || !core::Dados) return;
    qryItem.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo.toInt());
    qryItem.Open();
    static const std::pair<const char*, const char*> titulos[] = {{"CODIGO", "Código"},
                                                                  {"ITEM", "Item"},
                                                                  {"ID_PRODUTO", "Produto"},
                                                                  {"COD_BARRA", "Cód. Barras"},
                                                                  {"UNIDADE", "Und."},
                                                                  {"PRECO", "Preço"},
                                                                  {"QTD", "Qtd"},
                                                                  {"TOTAL", "Total"},
                                                                  {"DESCRICAO", "Descrição"}};
    // The fields are looked up after Open and a missing one is skipped, so a column may leave the
    // SQL without breaking this.
    for (const auto& [campo, titulo] : titulos)
        if (data::TField* f = qryItem.FindField(QLatin1String(campo)))
            f->DisplayLabel = QString::fromUtf8(titulo);
    // The titles were changed after the model had loaded its columns, so the header has to be told
    // to read them again.
    if (modeloItem_) emit modeloItem_->headerDataChanged(Qt::Horizontal, 0, modeloItem_->columnCount() - 1);
}

// Gives an invalid QVariant when the list is closed or empty. Callers rely on it: isValid tells
// whether there is a note to act on, and toString turns it into an empty text.
QVariant TfrmConsNFe::campoAtual(const QString& campo) const {
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return {};
    return qryVenda.FieldByName(campo).Value();
}

// The index passed in is ignored; both calls read the current tab from TabSet1.
void TfrmConsNFe::AbaClicada(int) {
    HabilitaBotoes();
    localiza();
}

// Sets the buttons by tab, and thereby the function keys, as eventFilter asks isEnabled. On tab 2,
// for example, F4, F7, F8 and F9 do nothing, while on tab 5 F7 prints. Novo, Alterar, Whats and
// Fechar Mês are not touched here.
void TfrmConsNFe::HabilitaBotoes() {
    const int aba = TabSet1->currentIndex();
    for (QPushButton* b : {cxCancelar, cxCCe, cxEmail})
        b->setEnabled(aba == 0);
    cxImprimir->setEnabled(aba == 0 || aba == 1 || aba == 5);
    for (QPushButton* b : {cxInutiliza, cxRecuperar, cxRelatorio})
        b->setEnabled(true);
}

// Makes a column the one to search and sort by. A position outside 0 to 6 is ignored, which
// includes the -1 of a section that has no visual index.
void TfrmConsNFe::TituloClicado(int coluna) {
    if (coluna < 0 || coluna > 6) return;
    // Must run before idx changes, for it compares with the old column. A second click on column 3
    // turns ASC into DESC, a third brings ASC back, and a click on another column starts with ASC.
    vOrdem =
        coluna == idx && vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    idx = coluna;
    const QString titulo = QString::fromUtf8(kColunasListaNFe[coluna].Titulo);
    GroupBox1->setTitle(QStringLiteral("F5 | Localizar <<") + titulo + QStringLiteral(">>"));
    QHeaderView* h = DBGrid1->horizontalHeader();
    edtLoc->setFixedWidth(h->sectionSize(h->logicalIndex(coluna)) + 50);
    // never more than the column holds (the server refuses a longer text)
    const int tamanho = kColunasListaNFe[coluna].Tamanho;
    // A Tamanho of 0 means no limit of its own, so QLineEdit's default of 32767 is restored;
    // otherwise the limit of the previous column would remain.
    edtLoc->setMaxLength(tamanho > 0 ? tamanho : 32767);
    localiza();
    // Columns 1 and 2 lead to the period fields, the others to the search text.
    if (coluna == 1 || coluna == 2)
        maskInicio->setFocus();
    else
        edtLoc->setFocus();
}

// Turns a typed reference into a choice in the customer box. An empty or unknown one falls back to
// the entry with code 0; if there is none, the index becomes -1, which localiza also reads as
// customer 0.
void TfrmConsNFe::ReferenciaAlterada() {
    const QString ref = cbReferencia->text().trimmed();
    const int chave = !ref.isEmpty() && core::Dados ? core::Dados->buscacodigoPessoa(ref) : 0;
    const int i = cbCliente->findData(chave);
    cbCliente->setCurrentIndex(i >= 0 ? i : cbCliente->findData(0));
    localiza();
}

// A dialog closed without a choice leaves iCodigo at 0 or less, and the filter stays as it was.
void TfrmConsNFe::btnConsCliForClick() {
    registers::TfrmConsCliForNFe consulta(contexto_, this);
    ui::ExecModal(consulta);
    if (consulta.iCodigo > 0) {
        cbReferencia->setText(QString::number(consulta.iCodigo));
        ReferenciaAlterada();
    }
}

// Handles keys for all the children, in this order: function keys, arrows in the search field,
// then Enter.
bool TfrmConsNFe::eventFilter(QObject* o, QEvent* e) {
    // Reaching the customer box with Tab opens its list. The timer delays that until the focus
    // change is over, and is dropped if the box is destroyed first.
    if (o == cbCliente && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason)
        QTimer::singleShot(0, cbCliente, [this] { cbCliente->showPopup(); });
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // A key acts as its button, and only while that button can be clicked: the tab's
    // states hold for the keyboard as for the mouse.
    static const std::pair<int, QPushButton * TfrmConsNFe::*> teclas[] = {
        {Qt::Key_F2, &TfrmConsNFe::cxNovo},       {Qt::Key_F3, &TfrmConsNFe::cxAlterar},
        {Qt::Key_F4, &TfrmConsNFe::cxCancelar},   {Qt::Key_F5, &TfrmConsNFe::cxInutiliza},
        {Qt::Key_F6, &TfrmConsNFe::cxRecuperar},  {Qt::Key_F7, &TfrmConsNFe::cxImprimir},
        {Qt::Key_F8, &TfrmConsNFe::cxCCe},        {Qt::Key_F9, &TfrmConsNFe::cxEmail},
        {Qt::Key_F10, &TfrmConsNFe::cxRelatorio}, {Qt::Key_F11, &TfrmConsNFe::cxWhatsApp},
        {Qt::Key_F12, &TfrmConsNFe::cxGerar}};
    for (const auto& [tecla, botao] : teclas) {
        if (k->key() != tecla) continue;
        // While ocupado_ is set or the button is disabled the press is still swallowed, so it does
        // not go on to the focused widget with another effect.
        if (!ocupado_ && (this->*botao)->isEnabled()) (this->*botao)->click();
        return true;
    }
    // The arrows move the selected note while the cursor stays in the search field. At the first
    // or last row the selection stays put.
    if (o == edtLoc && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && qryVenda.Active()) {
        const int linha = DBGrid1->currentIndex().row() + (k->key() == Qt::Key_Up ? -1 : 1);
        if (linha >= 0 && linha < modeloVenda_->rowCount()) DBGrid1->selectRow(linha);
        return true;
    }
    // Enter works like Tab, except in memCorrecao, where it has to break the line.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o != memCorrecao) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Opens the entry form for a note, or for a new one when codigo is 0. Errors are shown and end
// here, so the callers get to enable their button again and refresh the list.
void TfrmConsNFe::abreEntrada(int codigo) {
    TfrmCadNFe2 entrada(contexto_, this);
    try {
        if (codigo) {
            entrada.AbreNota(codigo);
            const QString s = entrada.Nota().S("SITUACAO");
            const bool aberta = s == QLatin1String("1"), duplicada = s == QLatin1String("4");
            // SITUACAO decides what can be done. With "1" the header, pages and items are open and
            // saving is on; with "4" saving stays on but header and pages are locked; with others,
            // such as "7", saving is off, the items are read-only and transmitting is on. This
            // follows AbreNota because it reads the loaded note.
            entrada.btnGravar->setEnabled(aberta || duplicada);
            entrada.btnSair->setEnabled(aberta || duplicada);
            entrada.btnTransmitir->setEnabled(!aberta && !duplicada);
            entrada.grdItens->setEditTriggers(aberta || duplicada ? QAbstractItemView::AllEditTriggers
                                                                  : QAbstractItemView::NoEditTriggers);
            entrada.pnlCabecalho->setEnabled(aberta);
            entrada.pgcPaginas->setEnabled(!duplicada);
            entrada.edtNumero->setEnabled(true);
        } else {
            entrada.AbreNova(TOrigemNFe::Lista);
        }
        ui::ExecModal(entrada);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

// The button is off while the modal form runs, which also stops F2; the new search afterwards
// shows what was saved.
void TfrmConsNFe::cxNovoClick() {
    cxNovo->setEnabled(false);
    abreEntrada(0);
    cxNovo->setEnabled(true);
    localiza();
}

// Also reached by F3 and a double click. Only "1", "4" and "7" may be opened; the situation comes
// from the list's row, not from a fresh read.
void TfrmConsNFe::cxAlterarClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid()) return;
    const QString s = campoAtual(QStringLiteral("SITUACAO")).toString();
    if (s != QLatin1String("1") && s != QLatin1String("4") && s != QLatin1String("7")) {
        ui::ShowMessage(QStringLiteral("Não é possivel alterar NFe Transmitida!"));
        return;
    }
    cxAlterar->setEnabled(false);
    abreEntrada(codigo.toInt());
    cxAlterar->setEnabled(true);
    localiza();
}

// Throws when the template cannot be loaded, naming the path it was sought at. The report runs
// over qryVenda itself, so it prints the rows of the list in their present order.
void TfrmConsNFe::PreparaRelatorio(report::TRelatorio& frxReport) {
    if (!frxReport.LoadFromFile(QStringLiteral("ListadeNFe")))
        throw Exception(QStringLiteral("Relatório não encontrado: ") +
                        report::TRelatorio::CaminhoModelo(QStringLiteral("ListadeNFe")));
    frxReport.RegistrarDataSet(QStringLiteral("frxDBDataset1"), qryVenda);
    if (core::Dados) frxReport.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    frxReport.Variavel(QStringLiteral("PERIODO"),
                       maskInicio->text() + QStringLiteral(" a ") + maskFim->text());
    frxReport.Variavel(QStringLiteral("SITUACAO"), TituloDaAbaNFe(TabSet1->currentIndex()));
}

// Does nothing for an empty list. The exception from PreparaRelatorio is caught here, so the
// button is enabled again after a failure too.
void TfrmConsNFe::cxRelatorioClick() {
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return;
    cxRelatorio->setEnabled(false);
    try {
        report::TRelatorio frxReport;
        PreparaRelatorio(frxReport);
        frxReport.ShowReport();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    cxRelatorio->setEnabled(true);
}

// Loads the company's settings into the NF-e component and the DANFE printer. It returns false
// without a data session or a configuration row, before the component is configured.
bool TfrmConsNFe::ConfiguraComponente() {
    if (!core::Dados) return false;
    data::TQuery& config = core::Dados->qryConfig;
    config.Close();
    config.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(core::Dados->idEmpresa);
    config.Open();
    if (config.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Configure os parametros para emissão do NFCe!"));
        return false;
    }
    dfe::ConfiguraComponenteNFe(
        VIZeNFe,
        dfe::LeParametrosNFe(config, [](const QString& s) { return core::LeSegredoConfiguracao(s); }),
        QStringLiteral("NFe"), nullptr);
    VIZeNFe.Configuracoes().Geral().AtualizarXMLCancelado = true;
    // A missing column and a NULL both read as an empty text, so an absent setting counts as not
    // set instead of raising an error.
    const auto campo = [&config](const char* c) {
        const data::TField* f = config.FindField(QLatin1String(c));
        return f && !f->IsNull() ? f->AsString() : QString();
    };
    VIZeNFe.Configuracoes().Geral().ExibirErroSchema = campo("VISUALIZAERROSCHEMA") == QLatin1String("S");
    const QString logo = campo("LOGOMARCA").trimmed();
    // The logo is set only if its file exists; otherwise the printer keeps the one it had.
    if (!logo.isEmpty() && QFileInfo(logo).isFile()) VIZeNFeDANFeRL1.Logo = logo;
    const data::TQuery& par = core::Dados->qryParametro;
    if (par.Active() && !par.IsEmpty()) {
        const auto p = [&par](const char* c) {
            const data::TField* f = par.FindField(QLatin1String(c));
            return f && !f->IsNull() ? f->AsString() : QString();
        };
        // Gives a line such as "EMPRESA | FONE1 FONE2" with the field values; the separators stay
        // even when a phone is empty. showEvent may replace it later.
        VIZeNFeDANFeRL1.Sistema = p("EMPRESA") + QStringLiteral(" | ") + p("FONE1") + u' ' + p("FONE2");
        VIZeNFeDANFeRL1.Site = p("SITE");
    }
    return true;
}

// Called by the component at each change of status. A status found in the table shows its text in
// a small floating label, and one that is not, such as the idle state after an operation, hides
// it.
void TfrmConsNFe::statusComponente() {
    static const std::pair<fiscal::nfe::TStatusVIZeNFe, const char*> textos[] = {
        {fiscal::nfe::stNFeStatusServico, "Verificando Status do servico..."},
        {fiscal::nfe::stNFeConsulta, "Consultando NFe..."},
        {fiscal::nfe::stNFeCancelamento, "Enviando cancelamento de NFe..."},
        {fiscal::nfe::stNFeInutilizacao, "Enviando pedido de Inutilização..."},
        {fiscal::nfe::stNFeCCe, "Enviando Carta de Correção..."},
        {fiscal::nfe::stNFeEvento, "Enviando Evento..."},
        {fiscal::nfe::stNFeEmail, "Enviando Email..."}};
    const auto status = VIZeNFe.Status();
    QString texto;
    for (const auto& [s, t] : textos)
        if (s == status) texto = QString::fromUtf8(t);
    if (!texto.isEmpty()) {
        // Made at the first message and used again after that. It has no parent, so it is a window
        // of its own, owned by frmStatus_.
        if (!frmStatus_) {
            frmStatus_ = std::make_unique<QLabel>();
            frmStatus_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            frmStatus_->setObjectName(QStringLiteral("frmStatus"));
            frmStatus_->setMargin(20);
        }
        frmStatus_->setText(texto);
        frmStatus_->show();
    } else if (frmStatus_) {
        frmStatus_->hide();
    }
    // Lets the label be painted while the component's call is still running on this thread. Other
    // waiting events are delivered too, so clicks and queued searches can run here in the middle
    // of an operation.
    QApplication::processEvents();
}

} // namespace qelt::nfe
