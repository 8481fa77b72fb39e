/*
 * Shows the receivables list and runs the commands on it. Filtrar turns the customer box, period
 * and two tab bars into one filter, opens the rows in the data module's shared query, then has the
 * totals summed in the background. The grid's row and the query's record number are kept in step,
 * so a command acts on the query's current record. Commands that change titles reload through
 * Recarrega or Atualizar, which also wait for the totals. Keys reach the same methods as the
 * buttons, so the methods test rights and till mode themselves.
 */
#include "finance/screens/ConsReceber.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/AcoesReceber.h"
#include "finance/Estornos.h"
#include "finance/FiltroReceberFundo.h"
#include "finance/screens/Aba.h"
#include "finance/screens/Aprovacao.h"
#include "finance/screens/BaixaLote.h"
#include "finance/screens/BaixaTitulo.h"
#include "finance/screens/CadTitulo.h"
#include "finance/screens/GuardaTitulo.h"
#include "finance/screens/ModeloTitulos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Indexed by grid column, in the order of TServicoConsultaReceber::Campo. The bare column numbers
// further down are positions in this table: 3 is Modalidade, 6 Vencimento, 11 Recebido Em. Both
// tables hold 13 entries and are read up to kColunas, so a new column needs an entry in each.
const char* const kTitulosReceber[] = {" ",           "Número",      "Emissão", "Modalidade", "Obs",
                                       "Cliente",     "Vencimento",  "Valor",   "Desconto",   "Juros",
                                       "Vl.Recebido", "Recebido Em", "Saldo"};
// Shares of the screen's width, not of the grid's. They add up to 0.935, which leaves some room
// for margins and a scroll bar.
const double kLargurasReceber[] = {0.02,  0.055, 0.055, 0.06,  0.15, 0.2,  0.06,
                                   0.055, 0.055, 0.055, 0.055, 0.06, 0.055};

} // namespace

// The order of the body matters: widgets and models first, then the connections, then rights and
// default dates, and the first load last, because Filtrar touches nearly all of them. The list
// works on the data module's qryCR, while the detail queries belong to the screen and share that
// module's connection.
TfrmConsReceber::TfrmConsReceber(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), lista_(Dados->qryCR), qryRecebimentos(&Dados->Conexao),
      qryItens(&Dados->Conexao), qryCRBoleto(&Dados->Conexao), qryClienteVD(&Dados->Conexao),
      qryCRTotal(&Dados->Conexao), qryCRG(&Dados->Conexao), qryRecebidas(&Dados->Conexao),
      qryPV(&Dados->Conexao), qryPV_Itens(&Dados->Conexao), qryCRR(&Dados->Conexao),
      qryVendasFPG2(&Dados->Conexao) {
    // The name is also the key passed to Habilitacoes further down, so it has to be set before the
    // rights are read.
    setObjectName("frmConsReceber");
    // Read once: the screen stays in the mode it was opened in, even if the data module's flag
    // changes later.
    modoCaixa_ = Dados->vLancamentoCaixa;
    const data::TQuery& par = Dados->qryParametro;
    // Stays null when the parameter query is closed or has no such column; the window title then
    // starts at the dash.
    const data::TField* titulo = par.Active() ? par.FindField(QStringLiteral("TITULO_SISTEMA")) : nullptr;
    setWindowTitle((titulo && !par.IsEmpty() ? titulo->AsString() : QString()) +
                   QString::fromUtf8(" - Contas à Receber"));

    // Qt's tab order follows creation order, so this box is first in line for the opening focus.
    // eventFilter counts on that when it sends the focus on to the grid.
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName("cbCliente");
    btnConsCliFor = new QPushButton(QStringLiteral("..."), this);
    btnConsCliFor->setObjectName("btnConsCliFor");
    maskInicio = new QLineEdit(this);
    maskInicio->setObjectName("maskInicio");
    maskFim = new QLineEdit(this);
    maskFim->setObjectName("maskFim");
    // A 0 in the mask allows a digit without requiring one, so a date can be left half typed.
    // Filtrar copes with that when it reads the period.
    for (QLineEdit* e : {maskInicio, maskFim})
        e->setInputMask(QStringLiteral("00/00/0000;_"));
    cbFiltro = new QComboBox(this);
    cbFiltro->setObjectName("cbFiltro");
    // filtro casts the chosen index straight to TDataReceber, so the order of these items must
    // match the order of that enum.
    cbFiltro->addItems(
        {QStringLiteral("Vencimento"), QString::fromUtf8("Emissão"), QStringLiteral("Pagamento")});
    ChkPeriodo = new QCheckBox(QString::fromUtf8("Informar Período"), this);
    ChkPeriodo->setObjectName("ChkPeriodo");
    btnFiltrar = new QPushButton(QString::fromUtf8("Filtrar Período"), this);
    btnFiltrar->setObjectName("btnFiltrar");
    auto* filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Selecione o cliente:"), this), 0, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Data inicial"), this), 0, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Data final"), this), 0, 3);
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar por"), this), 0, 4);
    filtro->addWidget(cbCliente, 1, 0);
    filtro->addWidget(btnConsCliFor, 1, 1);
    filtro->addWidget(maskInicio, 1, 2);
    filtro->addWidget(maskFim, 1, 3);
    filtro->addWidget(cbFiltro, 1, 4);
    filtro->addWidget(ChkPeriodo, 1, 5);
    filtro->addWidget(btnFiltrar, 1, 6);

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName("TabSet1");
    for (const char* t : {"À Receber", "Atrasadas", "Recebidas", "Todos"})
        TabSet1->addTab(QString::fromUtf8(t));
    TabSet2 = new QTabBar(this);
    TabSet2->setObjectName("TabSet2");
    // Cast to TTipoReceber by position, like the situation tabs.
    for (const char* t : {"Todos", "Carteira", "Cheques", "Cartão", "Boleto"})
        TabSet2->addTab(QString::fromUtf8(t));

    // The model's columns are taken from the service in its own order, so a column number means
    // the same field in the grid, in the sort and in the title table.
    QStringList campos;
    for (int i = 0; i < TServicoConsultaReceber::kColunas; ++i)
        campos << TServicoConsultaReceber::Campo(i);
    auto modelo = std::make_unique<TModeloTitulos>(lista_, campos);
    modelo->Ds = &lista_;
    modelo_ = std::move(modelo);
    modelo_->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    modelo_->SelecaoTexto = Qt::black;
    modelo_->SelecaoNegrito = true;
    for (int i = 0; i < TServicoConsultaReceber::kColunas; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosReceber[i]));
    modelo_->SetTitulo(4, QStringLiteral("Doc"));
    dbGrid1 = new QTableView(this);
    dbGrid1->setObjectName("dbGrid1");
    dbGrid1->setModel(modelo_.get());
    dbGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    dbGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid1->verticalHeader()->hide();
    ChckSeleciona = new QCheckBox(this);
    ChckSeleciona->setObjectName("ChckSeleciona");

    lTotalRecebido = new QLabel(br::FormataValor(0), this);
    lTotalRecebido->setObjectName("lTotalRecebido");
    lTotalReceber = new QLabel(br::FormataValor(0), this);
    lTotalReceber->setObjectName("lTotalReceber");
    lTotalMarcadoAtual = new QLabel(QStringLiteral("0,00"), this);
    lTotalMarcadoAtual->setObjectName("lTotalMarcadoAtual");
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("TOTAL SELECIONADO |"), this));
    totais->addWidget(lTotalMarcadoAtual);
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("TOTAL RECEBIDO | "), this));
    totais->addWidget(lTotalRecebido);
    totais->addWidget(new QLabel(QString::fromUtf8("TOTAL À RECEBER | "), this));
    totais->addWidget(lTotalReceber);

    // Auto-default is switched off because, inside a dialog, Qt would otherwise let Enter press
    // one of these buttons while the user is typing in a filter box.
    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao(QStringLiteral("Novo F2"), "btnNovo");
    btnEditar = botao(QStringLiteral("Editar F3"), "btnEditar");
    btnImprimir = botao(QStringLiteral("Imprimir F4"), "btnImprimir");
    btnAtualizar = botao(QStringLiteral("Atualizar F5"), "btnAtualizar");
    btnCarne = botao(QString::fromUtf8("F6\nCarnê"), "btnCarne");
    btnBoleto = botao(QStringLiteral("F7\nBoleto"), "btnBoleto");
    btnBaixar = botao(QStringLiteral("F8\nBaixar"), "btnBaixar");
    btnBaixaLote = botao(QStringLiteral(" F9 Baixar"), "btnBaixaLote");
    btnCobranca = botao(QString::fromUtf8("F10\nCobrança"), "btnCobranca");
    btnEstornar = botao(QStringLiteral("F11\nEstornar"), "btnEstornar");
    btnComprovantes = botao(QStringLiteral("Comprovantes"), "btnComprovantes");
    btnParcelas = botao(QStringLiteral("Refazer\nParcelas"), "btnParcelas");
    btnDividas = botao(QString::fromUtf8("Imprimir Dívidas"), "btnDividas");
    btnImprimirVendas = botao(QStringLiteral("Imprimir"), "btnImprimirVendas");
    chkEndereco = new QCheckBox(QString::fromUtf8("Imprimir Endereço do Cliente"), this);
    chkEndereco->setObjectName("chkEndereco");
    pnlCarne = new QWidget(this);
    pnlCarne->setObjectName("pnlCarne");
    btnCarneVisualizar = botao(QStringLiteral("Visualizar"), "btnCarneVisualizar");
    btnCarneBobina = botao(QStringLiteral("Bobina"), "btnCarneBobina");
    btnCarneSair = botao(QStringLiteral("Sair"), "btnCarneSair");
    {
        auto* painel = new QHBoxLayout(pnlCarne);
        painel->addWidget(new QLabel(QString::fromUtf8("Impressão | Carnê"), pnlCarne));
        // The buttons were created as children of the screen; as children of the panel they are
        // shown and hidden with it.
        for (QPushButton* b : {btnCarneVisualizar, btnCarneBobina, btnCarneSair}) {
            b->setParent(pnlCarne);
            painel->addWidget(b);
        }
        painel->addStretch();
    }
    pnlCarne->hide();
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnEditar, btnImprimir, btnAtualizar, btnCarne, btnBoleto, btnBaixar,
                           btnBaixaLote, btnCobranca, btnEstornar, btnComprovantes, btnParcelas, btnDividas})
        botoes->addWidget(b);
    botoes->addStretch();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtro);
    lay->addWidget(TabSet1);
    lay->addWidget(TabSet2);
    lay->addWidget(new QLabel(QStringLiteral("Clique na tecla [DELETE] para excluir Conta"), this));
    lay->addWidget(ChckSeleciona);
    // the titles above their details, the titles' grid taking most of whatever height the
    // display leaves; the user moves the divider
    auto* divisao = new QSplitter(Qt::Vertical, this);
    divisao->setObjectName("divisaoDetalhes");
    divisao->setChildrenCollapsible(false);
    divisao->addWidget(dbGrid1);
    // Has to come before the connections below, which need DBGrid2 with its selection model.
    montaDetalhes(divisao);
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 1);
    lay->addWidget(divisao, 1);
    lay->addWidget(pnlCarne);
    lay->addLayout(totais);
    lay->addLayout(botoes);

    // Wraps a command in Protegido, since an exception must not escape from a Qt slot. The
    // resulting lambda takes no arguments, so the checked flag that clicked sends is dropped.
    const auto p = [](auto f) { return [f] { registers::Protegido(f); }; };
    connect(btnFiltrar, &QPushButton::clicked, this, p([this] {
                btnFiltrar->setEnabled(false);
                Filtrar();
                btnFiltrar->setEnabled(true);
            }));
    connect(btnAtualizar, &QPushButton::clicked, this, p([this] { Atualizar(); }));
    connect(btnNovo, &QPushButton::clicked, this, p([this] { Novo(); }));
    connect(btnEditar, &QPushButton::clicked, this, p([this] { Editar(); }));
    connect(btnBaixar, &QPushButton::clicked, this, p([this] { Baixar(); }));
    connect(btnEstornar, &QPushButton::clicked, this, p([this] { Estornar(); }));
    connect(btnBaixaLote, &QPushButton::clicked, this, p([this] { BaixaLote(); }));
    connect(btnImprimir, &QPushButton::clicked, this, p([this] { Imprimir(); }));
    connect(btnCobranca, &QPushButton::clicked, this, p([this] { Cobranca(); }));
    // each printout's button stays off while it runs, also when it fails
    const auto imprime = [p](QPushButton* b, auto f) {
        return p([b, f] {
            b->setEnabled(false);
            const auto volta = qScopeGuard([b] { b->setEnabled(true); });
            f();
        });
    };
    connect(btnCarne, &QPushButton::clicked, this, imprime(btnCarne, [this] { Carne(); }));
    connect(btnParcelas, &QPushButton::clicked, this, p([this] { RefazParcelas(); }));
    connect(btnBoleto, &QPushButton::clicked, this, imprime(btnBoleto, [this] { Boleto(); }));
    connect(btnCarneVisualizar, &QPushButton::clicked, this, p([this] { ImprimeCarne(false); }));
    connect(btnCarneBobina, &QPushButton::clicked, this, p([this] { ImprimeCarne(true); }));
    connect(btnCarneSair, &QPushButton::clicked, pnlCarne, &QWidget::hide);
    connect(btnDividas, &QPushButton::clicked, this, imprime(btnDividas, [this] { Dividas(); }));
    connect(btnComprovantes, &QPushButton::clicked, this,
            imprime(btnComprovantes, [this] { Comprovantes(); }));
    connect(btnImprimirVendas, &QPushButton::clicked, this,
            imprime(btnImprimirVendas, [this] { ImprimirVenda(); }));
    // The selection model comes into being with setModel, so the connection follows it. Giving the
    // grid another model would leave this handler attached to the old selection.
    connect(dbGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                registers::Protegido([this, atual] {
                    data::TQuery& q = lista_;
                    // Grid rows count from 0 and records from 1: row 4 is record 5. The record is
                    // moved only when the two differ, so a selection that merely follows the query
                    // does not move it again.
                    if (atual.isValid() && q.Active() && atual.row() != q.RecNo() - 1)
                        q.SetRecNo(atual.row() + 1);
                    AbreRecebimentos();
                    ajustaSelecao();
                });
            });
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && qryRecebimentos.Active() && atual.row() != qryRecebimentos.RecNo() - 1)
                    qryRecebimentos.SetRecNo(atual.row() + 1);
            });
    // Connected after the tabs were added, because adding the first tab to an empty bar already
    // emits currentChanged and would start a load on a half-built screen.
    connect(TabSet1, &QTabBar::currentChanged, this, p([this] { Filtrar(); }));
    connect(TabSet2, &QTabBar::currentChanged, this, p([this] { Filtrar(); }));
    // clicked, unlike toggled, is emitted for the user's action and not for setChecked, so setting
    // the box from code does not mark titles.
    connect(ChckSeleciona, &QCheckBox::clicked, this,
            [this](bool b) { registers::Protegido([this, b] { SelecionaTodos(b); }); });
    connect(dbGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { registers::Protegido([this, i] { CelulaClick(i.row()); }); });
    connect(dbGrid1, &QTableView::doubleClicked, this, p([this] {
                if (idx > 0) Editar();
            }));
    connect(dbGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { registers::Protegido([this, c] { TituloClick(c); }); });
    connect(btnConsCliFor, &QPushButton::clicked, this, p([this] {
                registers::TfrmConsCliForNFe picker(contexto_, this);
                picker.setWindowTitle(QStringLiteral("Consulta Cliente"));
                ui::ExecModal(picker);
                PresetCliente(picker.iCodigo);
                dbGrid1->setFocus();
                Filtrar();
            }));
    InstalaTeclas(this, this);
    // the screen is open once its opener has given the first focus
    QTimer::singleShot(0, this, [this] { aberta_ = true; });

    // rights as the payables browser reads them; till mode has its own limits
    if (!modoCaixa_) {
        // The rights are looked up for this menu and form before Permite is asked. In till mode
        // none of this runs and the three flags keep their initial values.
        contexto_.UsaMenu(QStringLiteral("MnContasReceber"));
        Dados->Habilitacoes(Dados->aMenu, objectName());
        podeIncluir_ = Dados->Permite("INCLUIR");
        podeEditar_ = Dados->Permite("EDITAR");
        podeExcluir_ = Dados->Permite("EXCLUIR");
    }
    // Hiding a button does not stop its key: F2, F3 and F4 still arrive through eventFilter, so
    // Novo, Editar and Imprimir repeat these conditions.
    btnNovo->setVisible(!modoCaixa_ && podeIncluir_);
    btnEditar->setVisible(!modoCaixa_ && podeEditar_);
    btnImprimir->setVisible(!modoCaixa_);

    // The period starts as the current month up to today: on the 17th of March the boxes read
    // 01/03 and 17/03 of that year. It narrows the list only once ChkPeriodo is ticked.
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    maskFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    carregaClientes();
    ajustaSelecao();
    // This is the first load: it sorts by Número and ends in Filtrar, so the customers and the
    // dates must already be in place.
    TituloClick(1);
    // Without a screen a width of 1280 is assumed. The Cliente column then gets 0.2 * 1280 = 256
    // pixels and Número 0.055 * 1280 = 70.4, rounded to 70.
    const int largura = QWidget::screen() ? QWidget::screen()->geometry().width() : 1280;
    for (int i = 0; i < TServicoConsultaReceber::kColunas; ++i)
        dbGrid1->setColumnWidth(i, qRound(largura * kLargurasReceber[i]));
}

// The grids are child widgets, deleted by QWidget's destructor after this class's members are
// gone. Detaching the models first keeps the views from reacting while a model they display is
// being destroyed.
TfrmConsReceber::~TfrmConsReceber() {
    dbGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
    DBGrid3->setModel(nullptr);
}

void TfrmConsReceber::carregaClientes() {
    // Clearing and refilling change the current index several times; blocked signals keep those
    // passing selections from being announced.
    const QSignalBlocker b(cbCliente);
    cbCliente->clear();
    // The code travels as item data, where filtro, BaixaLote and Cobranca read it; the text is for
    // display.
    for (const TItemLista& c : TServicoConsultaReceber(contexto_.Sessao()).Clientes())
        cbCliente->addItem(c.Texto, c.Codigo);
    cbCliente->setCurrentIndex(0);
}

// Selects a customer by code and reloads. A code of zero or less that is not in the list falls
// back to the first entry. An unlisted code such as 57 is appended with "57" as its text and
// selected, so the filter can still use it.
void TfrmConsReceber::PresetCliente(int codigo) {
    int i = cbCliente->findData(codigo);
    if (i < 0 && codigo > 0) {
        // a person outside the customer list (a supplier's register) still narrows the list
        cbCliente->addItem(QString::number(codigo), codigo);
        i = cbCliente->count() - 1;
    }
    cbCliente->setCurrentIndex(i < 0 ? 0 : i);
    Filtrar();
}

// Reads the controls as they stand now. It can throw when the period is ticked and a date does not
// parse; Filtrar catches that. With the period unticked the date boxes are not read, so half-typed
// text does no harm.
TFiltroReceber TfrmConsReceber::filtro() const {
    TFiltroReceber f;
    f.Empresa = Dados->EmpresaAtual();
    f.Cliente = cbCliente->currentData().toInt();
    f.Periodo = ChkPeriodo->isChecked();
    // Qt reports index -1 when nothing is selected; max turns that into the first choice instead
    // of casting a negative number to the enum. The two tab bars are treated the same way.
    f.Campo = static_cast<TDataReceber>(std::max(0, cbFiltro->currentIndex()));
    if (f.Periodo) {
        f.Inicio = TServicoConsultaReceber::Data(maskInicio->text());
        f.Fim = TServicoConsultaReceber::Data(maskFim->text());
    }
    f.Situacao = static_cast<TSituacaoReceber>(std::max(0, TabSet1->currentIndex()));
    f.Tipo = static_cast<TTipoReceber>(std::max(0, TabSet2->currentIndex()));
    f.Coluna = idx;
    // The comparison includes the leading blank, so TituloClick has to store exactly " DESC".
    f.Descendente = vOrdem == QLatin1String(" DESC");
    return f;
}

// Works in three steps: read the filter, open the rows, request the totals. When one of the first
// two fails the rest is skipped, so no totals are requested for rows that did not load.
void TfrmConsReceber::Filtrar() {
    const bool aReceber = TabSet1->currentIndex() == 0;
    btnBoleto->setVisible(aReceber);
    btnCarne->setVisible(aReceber);
    // a plan made again rewrites titles: the back office's, with the right to edit them
    btnParcelas->setVisible(aReceber && !modoCaixa_ && podeEditar_);
    TFiltroReceber f;
    try {
        f = filtro();
    } catch (const Exception&) {
        return; // a period that is no date keeps the list shown
    }
    // Kept because totals may be asked for again later, from CelulaClick. By then the user may
    // have altered the controls without filtering, and the sums must still belong to the rows
    // shown.
    filtroAtual_ = f;
    // the rows come first: a person sees them while the SUMs are still running
    if (!registers::Protegido([&] { abreLista(f); })) return;
    pedeTotais();
}

// Opens the rows of one filter and clears the old totals. Errors are passed on, which is how
// Filtrar learns that it must not go on to the totals.
void TfrmConsReceber::abreLista(const TFiltroReceber& f) {
    QVariantMap valores;
    vSql = TServicoConsultaReceber::SqlLista(f, valores);
    vTotalMarcadoAtual = 0;
    Totais = {};
    // a total of another filter is not shown beside these rows
    lTotalMarcadoAtual->clear();
    lTotalRecebido->clear();
    lTotalReceber->clear();
    data::TQuery& q = lista_;
    try {
        q.Close();
        q.SetSQL(vSql);
        // The service returns its values by parameter name. One that the query does not declare is
        // skipped, so the two need not match exactly.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
        q.Open();
    } catch (...) {
        // The buttons must match the list as the failure left it: with no open list, settling and
        // reversal are disabled.
        ajustaSelecao();
        throw;
    }
    if (q.Active()) q.First();
    // The details are opened here explicitly, because currentRowChanged is not emitted when the
    // current row stays the same across a reload.
    AbreRecebimentos();
    ajustaSelecao();
}

// Sends filtroAtual_ to the background and returns at once. geracao_ numbers the requests and
// pendentes_ counts the unanswered ones. If request 2 leaves before 1 is answered, the count is 2;
// answer 1 lowers it to 1 and is dropped, answer 2 lowers it to 0, is shown and emits Filtrado.
// Each request must be answered once, failures included, or EsperaFiltro would not return.
void TfrmConsReceber::pedeTotais() {
    if (!fundo_)
        fundo_ =
            std::make_unique<TFiltroReceberFundo>(contexto_.Sessao().Banco().Params(), contexto_.Sessao());
    const int geracao = ++geracao_;
    ++pendentes_;
    // A copy goes with the request, so a fallback sum uses the filter that was asked for even if
    // filtroAtual_ has changed since.
    const TFiltroReceber f = filtroAtual_;
    fundo_->Pede(geracao, f, this, [this, f](const TResultadoFiltroReceber& r) {
        --pendentes_;
        // the latest request wins: an overtaken answer is not shown
        if (r.Geracao == geracao_) registers::Protegido([&] { aplicaTotais(f, r); });
        // Emitted after the totals are written, so whoever waits in EsperaFiltro finds the labels
        // filled.
        if (pendentes_ == 0) emit Filtrado();
    });
}

void TfrmConsReceber::aplicaTotais(const TFiltroReceber& f, const TResultadoFiltroReceber& r) {
    // the background connection failed: the totals are read here
    Totais = r.Totais ? *r.Totais : TServicoConsultaReceber(contexto_.Sessao()).Totais(f);
    // The marked total is kept as br::Reais returns it and is written with FormataReais; the other
    // two go unconverted into FormataValor. The two forms must not be mixed.
    vTotalMarcadoAtual = br::Reais(Totais.Marcado);
    escreveMarcado();
    lTotalRecebido->setText(br::FormataValor(Totais.Recebido));
    lTotalReceber->setText(br::FormataValor(Totais.Saldo));
}

// Blocks the caller until no totals are outstanding, while painting and the background answers go
// on. User input is held back, so no click or key can start a second command inside this one. The
// early return is needed: with nothing pending, Filtrado would not come and the loop would not
// end.
void TfrmConsReceber::EsperaFiltro() {
    if (pendentes_ == 0) return;
    QEventLoop espera;
    connect(this, &TfrmConsReceber::Filtrado, &espera, &QEventLoop::quit);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

void TfrmConsReceber::Recarrega() {
    Filtrar();
    EsperaFiltro();
}

void TfrmConsReceber::escreveMarcado() {
    lTotalMarcadoAtual->setText(br::FormataReais(vTotalMarcadoAtual));
}

// Fits the controls to the situation tab and the current title. It must run after whatever changes
// the tab, the list or the current record, which is why so many methods end with it.
void TfrmConsReceber::ajustaSelecao() {
    const int s = TabSet1->currentIndex();
    const bool marca = s <= 1;
    dbGrid1->setColumnHidden(0, !marca);
    ChckSeleciona->setVisible(marca);
    btnBaixaLote->setVisible(marca);
    btnCobranca->setVisible(s == 1);
    btnComprovantes->setVisible(s == 2);
    const data::TQuery& q = lista_;
    // Empty when there is no current title, which disables both buttons below. A title in state A
    // or P can be settled, one in state P can be reversed; BaixaLote turns away state T as already
    // settled.
    const QString situacao = q.Active() && !q.IsEmpty() ? q.FieldByName("SITUACAO").AsString() : QString();
    btnBaixar->setEnabled(situacao == QLatin1String("A") || situacao == QLatin1String("P"));
    btnEstornar->setEnabled(situacao == QLatin1String("P"));
}

void TfrmConsReceber::focoAposComando() {
    // a list by modality or due date is usually narrowed by period next
    if (idx == 3 || idx == 6) maskInicio->setFocus();
}

// Sorts by the clicked column and reloads. From Número, a click on Vencimento sorts ascending, a
// second click descending, a third ascending again.
void TfrmConsReceber::TituloClick(int coluna) {
    if (coluna < 0 || coluna >= TServicoConsultaReceber::kColunas) return;
    // Must be worked out before idx changes, since it compares the clicked column with the
    // previous one.
    vOrdem =
        coluna != idx || vOrdem != QLatin1String(" ASC") ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    idx = coluna;
    for (int i = 1; i < TServicoConsultaReceber::kColunas; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosReceber[i]));
    // The loop above has removed the marker from the previous column. Imprimir cuts these two
    // characters off again, so a marker of another length must be changed there too.
    if (coluna > 0) modelo_->SetTitulo(coluna, ">>" + QString::fromUtf8(kTitulosReceber[coluna]));
    modelo_->SetNegrito(coluna);
    if (coluna == 3 || coluna == 6 || coluna == 11) maskInicio->setFocus();
    Filtrar();
}

// Toggles the mark of the clicked row, whichever column was hit. AlternaMarca returns the amount
// by which the marked total changes; zero means there is nothing to show, and the list is left as
// it is.
void TfrmConsReceber::CelulaClick(int linha) {
    data::TQuery& q = lista_;
    if (!q.Active() || linha < 0) return;
    q.SetRecNo(linha + 1);
    // Taken before the refresh, so that Locate can return to the same title afterwards.
    const int codigo = q.FieldByName("CODIGO").AsInteger();
    const qint64 mudanca = TServicoConsultaReceber(contexto_.Sessao()).AlternaMarca(codigo, Dados->idUsuario);
    if (mudanca == 0) return;
    // the list shows the new mark without losing its place
    q.Refresh();
    q.Locate("CODIGO", codigo);
    if (pendentes_ > 0) {
        // the SUM in flight may have read the mark or not: asked again, it follows this one
        pedeTotais();
    } else {
        // With no sum under way the total on screen is complete, so adding the change is enough
        // and no new sum is needed.
        vTotalMarcadoAtual += br::Reais(mudanca);
        escreveMarcado();
    }
    ajustaSelecao();
}

// The current title's code, or 0 when the list is closed or empty.
int TfrmConsReceber::tituloAtual() const {
    const data::TQuery& q = lista_;
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").AsInteger() : 0;
}

// Marks by the controls as they stand now, not by the filter last loaded. A date that does not
// parse throws while the filter is being built, before a mark is touched.
void TfrmConsReceber::SelecionaTodos(bool marcar) {
    TServicoConsultaReceber(contexto_.Sessao()).MarcaTodos(filtro(), marcar);
    Atualizar();
}

// Reloads and returns to the title that was current. That title may have left the list, as when a
// settled one no longer fits the À Receber tab; the first record is then taken. Buttons are
// adjusted again because the record may have moved after the load.
void TfrmConsReceber::Atualizar() {
    data::TQuery& q = lista_;
    const QVariant atual = q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").Value() : QVariant();
    Recarrega();
    if (atual.isValid() && q.Active() && !q.Locate("CODIGO", atual)) q.First();
    ajustaSelecao();
}

void TfrmConsReceber::Novo() {
    if (modoCaixa_ || !podeIncluir_) return;
    // Code 0 opens the form for a new title; Editar passes the title's own code.
    TfrmCadReceber cad(contexto_, 0, this);
    ui::ExecModal(cad);
    Atualizar();
    focoAposComando();
}

void TfrmConsReceber::Editar() {
    data::TQuery& q = lista_;
    if (modoCaixa_ || !podeEditar_ || !q.Active() || q.IsEmpty()) return;
    // The title is checked first, so no approval is requested for one that may not be altered.
    if (!PodeAlterarTitulo(q) || !Aprovado(contexto_, this)) return;
    TfrmCadReceber cad(contexto_, q.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(cad);
    Atualizar();
    focoAposComando();
}

void TfrmConsReceber::Baixar() {
    data::TQuery& q = lista_;
    // Unlike Novo and Editar there is no till-mode test: titles can also be settled from the till.
    if (!podeEditar_ || !q.Active() || !PodeBaixarTitulo(q)) return;
    TfrmBaixaReceber baixa(contexto_, q.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(baixa);
    Atualizar();
    focoAposComando();
}

// Settles the marked titles of one customer. Two or more marks open the batch form; one mark, or
// none, opens the form for a single title.
void TfrmConsReceber::BaixaLote() {
    if (!podeEditar_) return;
    const int cliente = cbCliente->currentData().toInt();
    if (cliente <= 0) {
        ui::ShowMessage(QStringLiteral("Selecione o Cliente!"));
        cbCliente->setFocus();
        return;
    }
    data::TQuery& q = lista_;
    if (!q.Active() || q.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não existem contas a serem baixadas"));
        return;
    }
    TServicoAcoesReceber acoes(contexto_.Sessao());
    const QVector<int> marcados = acoes.Marcados(cliente);
    // one marked title is settled alone; none settles the current one
    if (marcados.size() == 1) q.Locate("CODIGO", marcados.first());
    if (q.FieldByName("SITUACAO").AsString() == QLatin1String("T")) {
        ui::ShowMessage(QString::fromUtf8("Conta já baixada!"));
        return;
    }
    // Created after the refusals above, so a refused command leaves the marks alone. From here on
    // the marks are cleared and the list reloaded however the form ends, cancelled or failed
    // included. Protegido is needed inside because an exception leaving a scope guard's destructor
    // would end the program.
    const auto desmarca = qScopeGuard([&] {
        registers::Protegido([&] {
            acoes.LimpaMarcas(cliente);
            Recarrega();
            focoAposComando();
        });
    });
    if (marcados.size() > 1) {
        TfrmBaixaReceberLote lote(contexto_, cliente, this);
        ui::ExecModal(lote);
    } else {
        TfrmBaixaReceber baixa(contexto_, q.FieldByName("CODIGO").AsInteger(), this);
        ui::ExecModal(baixa);
    }
}

// Deletes the current title after three gates in this order: the service's refusal, the approval,
// the user's confirmation. The user is not asked about a title that cannot be deleted.
void TfrmConsReceber::Excluir() {
    data::TQuery& q = lista_;
    if (modoCaixa_ || !podeExcluir_ || !q.Active() || q.IsEmpty()) return;
    TServicoAcoesReceber acoes(contexto_.Sessao());
    const int codigo = q.FieldByName("CODIGO").AsInteger();
    if (const auto recusa = acoes.RecusaExcluir(codigo)) {
        ui::ShowMessage(*recusa);
        return;
    }
    if (!Aprovado(contexto_, this)) return;
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja excluir Lançamento?"),
                      QString::fromUtf8("Confirmação")))
        return;
    acoes.Exclui(codigo);
    // Recarrega rather than Atualizar: the deleted title cannot be found again, so the list stays
    // on its first record.
    Recarrega();
    focoAposComando();
}

// Queues one message for each charge returned for the selected customer. The company record
// supplies the sender's name and a standard text; without an open company record both are passed
// empty.
void TfrmConsReceber::Cobranca() {
    const core::TSessao sessao = contexto_.Sessao();
    const QVector<TCobranca> cobrancas =
        TServicoAcoesReceber(sessao).Cobrancas(cbCliente->currentData().toInt());
    const data::TQuery& e = Dados->qryEmpresa;
    const bool empresa = e.Active() && !e.IsEmpty();
    const QString fantasia = empresa ? e.FieldByName("FANTASIA").AsString() : QString();
    // Looked up with FindField because the column may be absent; the null is turned into an empty
    // text in the loop.
    const data::TField* padrao = empresa ? e.FindField(QStringLiteral("MENSAGEM_COBRANCA")) : nullptr;
    for (const TCobranca& c : cobrancas)
        Dados->InsereMensagemZap(QString(), c.Fone, c.Texto, padrao ? padrao->AsString() : QString(),
                                 c.Pessoa, fantasia, QStringLiteral("PARCELAS EM ATRASO"));
    ui::ShowMessage(QString::fromUtf8("Contas enviadas para lista de cobrança!"));
    focoAposComando();
}

void TfrmConsReceber::Imprimir() {
    if (modoCaixa_) return;
    // The list is loaded again so that the printed rows follow the controls and the data as they
    // are now.
    Recarrega();
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelReceber"))) return;
    rel.RegistrarDataSet("frxDBReceber", lista_);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    // The sort column's title carries the ">>" marker from TituloClick; mid(2) turns
    // ">>Vencimento" into "Vencimento".
    rel.Variavel("PARAMETRO", QString::fromUtf8(" SITUAÇÃO:") + TabSet1->tabText(TabSet1->currentIndex()) +
                                  " | ORDENADO: " + modelo_->Titulo(idx).mid(2));
    rel.Variavel("DATA", contexto_.Relogio().AgoraLocal().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    rel.ShowReport();
}

// Opens the payments of the current title, then its items and the detail texts. Without a title it
// queries for 0, so the query is still open and no longer holds the previous title's payments.
void TfrmConsReceber::AbreRecebimentos() {
    const data::TQuery& q = lista_;
    qryRecebimentos.Close();
    qryRecebimentos.SetSQL(
        QStringLiteral("SELECT * FROM CRRECEBIMENTO WHERE FKRECEBER = :ID ORDER BY CODIGO"));
    qryRecebimentos.ParamByName("ID").SetAsInteger(
        q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").AsInteger() : 0);
    qryRecebimentos.Open();
    AbreItens();
    escreveDetalhes();
}

// Reverses the payment selected in DBGrid2, not the whole title. The grid's row handler keeps
// qryRecebimentos on that payment.
void TfrmConsReceber::Estornar() {
    if (!podeEditar_ || !qryRecebimentos.Active() || qryRecebimentos.IsEmpty()) return;
    const int recebimento = qryRecebimentos.FieldByName("CODIGO").AsInteger();
    TServicoEstornos estornos(contexto_.Sessao());
    // At the till the service may refuse a payment, judged against the data module's current
    // vidLote. The refusal comes before the question, so the user does not confirm in vain.
    if (modoCaixa_) {
        if (const auto recusa = estornos.RecusaCaixa(recebimento, Dados->vidLote)) {
            ui::ShowMessage(*recusa);
            return;
        }
    }
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja ESTORNAR parcela recebida?"),
                      QString::fromUtf8("Confirmação")))
        return;
    estornos.Estorna(TLado::Receber, recebimento);
    ui::ShowMessage(QString::fromUtf8("Estorno de título efetuado com sucesso!"));
    Atualizar();
    focoAposComando();
}

// Handles the opening focus, the customer picker and the function keys. Returning true swallows a
// key; returning false for a focus event lets the widget process it as usual.
bool TfrmConsReceber::eventFilter(QObject* o, QEvent* e) {
    // The reasons that mean the user went there. A plain setFocus() carries another reason, so
    // BaixaLote can send the focus to the customer box without opening the picker.
    const auto entrou = [](QEvent* ev) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
               r == Qt::ShortcutFocusReason;
    };
    if (e->type() == QEvent::FocusIn && o == cbCliente && !aberta_) {
        // the opening focus lands on the first control: the list, not the customer picker
        QMetaObject::invokeMethod(dbGrid1, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        return false;
    }
    // The widget being left gets its FocusOut before the next one gets FocusIn, so this flag
    // already tells whether the user tabbed out of a box when the customer box receives the focus.
    if (e->type() == QEvent::FocusOut && o != cbCliente) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        tabDentro_ = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason;
    }
    if (e->type() == QEvent::FocusIn && o == cbCliente && entrou(e) && isVisible()) {
        // the combo is read-only: the user entering it opens the picker. A tab into it counts
        // only from another box of this screen: the window taking the focus back (its opening,
        // a dialog closed over it) tabs to its first box too, and the picker would open over it
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        const bool doTeclado = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason;
        const bool abre = !doTeclado || tabDentro_;
        // Used up at once, so a later tab focus that comes from the window itself does not open
        // the picker on the strength of an old tab.
        tabDentro_ = false;
        // Queued, so the modal picker opens after the focus change is finished and not in the
        // middle of its event.
        if (abre) QMetaObject::invokeMethod(btnConsCliFor, &QPushButton::click, Qt::QueuedConnection);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Assumed true beforehand, so a command that fails with an exception still counts as handled
    // and its key does not travel on to the widget.
    bool tratada = true;
    registers::Protegido([&] {
        switch (k->key()) {
        case Qt::Key_F2:
            Novo();
            return;
        case Qt::Key_F3:
            Editar();
            return;
        case Qt::Key_F4:
            Imprimir();
            return;
        case Qt::Key_F5:
            Atualizar();
            return;
        case Qt::Key_F6:
            Carne();
            return;
        case Qt::Key_F7:
            Boleto();
            return;
        case Qt::Key_F8:
            Baixar();
            return;
        case Qt::Key_F9:
            BaixaLote();
            return;
        case Qt::Key_F10:
            Cobranca();
            return;
        case Qt::Key_F11:
            Estornar();
            return;
        case Qt::Key_F12:
            // The shortcut reason is deliberate: it counts as the user entering the box, so F12
            // opens the picker.
            cbCliente->setFocus(Qt::ShortcutFocusReason);
            return;
        // On the titles' grid Delete removes the title, unless Ctrl is held. The two detail grids
        // swallow the key. Elsewhere, as in a date box, it passes through and deletes text as
        // usual.
        case Qt::Key_Delete:
            // the grid deletes nothing by itself
            if (o == dbGrid1 && !(k->modifiers() & Qt::ControlModifier))
                Excluir();
            else
                tratada = o == DBGrid2 || o == DBGrid3;
            return;
        default:
            tratada = false;
        }
    });
    return tratada || QWidget::eventFilter(o, e);
}

// The screen belongs to its Qt parent; with a null parent the caller has to delete it. The context
// is kept by the screen and must outlive it.
QWidget* CriaConsReceber(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmConsReceber(contexto, parent);
}

} // namespace qelt::finance
