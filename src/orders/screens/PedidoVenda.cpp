/*
 * Lists the sales of a period with the items and payments of the current one, and cancels them,
 * issues their notes or turns them into receivables. MontaFiltro opens qryPV and leaves it open;
 * acrescentaLinhas then moves rows in packets into DBGrid1 and linhas_, which share the same row
 * index, as the user scrolls or Seleciona searches. The total is not summed from those rows but
 * read by its own query on a background connection. A change of current row repaints two rows and
 * reloads the detail grids. Commands take a copy of the row through atual(), do their work and
 * then usually reload and select the sale again.
 */
#include "orders/screens/PedidoVenda.h"

#include "core/ContextoAplicacao.h"
#include "core/Direitos.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "dfe/screens/DmNFe.h"
#include "finance/screens/CRParcela.h"
#include "fiscal/core/webservices/FalhaComunicacao.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/EventosNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "nfe/screens/FrmEmail.h"
#include "orders/screens/CamposOS.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/ConexaoFundo.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "pos/fechamento/DocumentoVenda.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

constexpr int kPacote = 150; // rows put in the grid at a time, as the datasets fetch them

// Titles and fields run in parallel by grid column, and idx hands the same position to the
// service. Other code relies on fixed positions: 1 is the date, 2 the time, 4 the money value, and
// 5 and 6 are computed instead of read.
const char* const kTitulos[] = {"Número", "Data",    "Horário",  "Cliente", "Total", "Situação",
                                "Tipo",   "Usuario", "Vendedor", "NFCe",    "NFe"};
const char* const kCampos[] = {
    "CODIGO",          "DATA_EMISSAO",     "HORA", "RAZAO", "TOTAL", "VIRTUAL_SITUACAO", "VIRTUAL_TIPO",
    "VIRTUAL_USUARIO", "VIRTUAL_VENDEDOR", "NECF", "FK_NFE"};

// Text colour of a status (the grid's BGR values as Qt colours).
QColor corSituacao(const QString& s) {
    if (s == QLatin1String("G")) return QColor(0, 0, 255);
    if (s == QLatin1String("F")) return QColor(0, 128, 0);
    if (s == QLatin1String("C")) return QColor(255, 0, 0);
    return QColor(0, 0, 0);
}

// Null values become invalid dates or times, whose text is empty, so such cells stay blank.
QString texto(const QVariant& v, int coluna) {
    if (coluna == 1) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (coluna == 2) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

// Copies an open query into a grid from its first record. The position in campos is the grid
// column, and dinheiro holds the columns to show as money. For the items grid {4, 5, 6, 7} formats
// PRECO to TOTAL, while QTD in column 3 keeps its plain text.
void preencheGrade(QTableWidget* g, data::TQuery& q, const QStringList& campos, const QSet<int>& dinheiro) {
    g->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = g->rowCount();
        g->insertRow(r);
        for (int c = 0; c < campos.size(); ++c) {
            const QVariant v = q.FieldByName(campos[c]).Value();
            g->setItem(r, c, new QTableWidgetItem(dinheiro.contains(c) ? Valor(v.toDouble()) : v.toString()));
        }
    }
}

} // namespace

// The queries take their connection from core::Dados, so it must exist first. The widget pointers
// are filled in by the ui helpers as the parts are built, and each may be used only after its
// helper has run.
TfrmPedidoVenda::TfrmPedidoVenda(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), qryPV(&core::Dados->Conexao), qryPV_Itens(&core::Dados->Conexao),
      qryPv_Pag(&core::Dados->Conexao), qryVendasFPG(&core::Dados->Conexao), contexto_(contexto) {
    setObjectName(QStringLiteral("frmPedidoVenda"));
    setWindowTitle(QStringLiteral("Pedido de Vendas"));
    auto* l = new QVBoxLayout(this);
    auto* filtro = ui::FiltroPeriodo({maskInicio, maskFim, edtLoc, btnFiltrar, lblLocalizar}, this, 35);
    // Both dates start as today by the application's clock, so the first load covers a single day.
    maskInicio->setText(contexto_.Relogio().Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    maskFim->setText(maskInicio->text());
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    l->addWidget(filtro);
    l->addWidget(TabSet1 = ui::Abas({"Todos", "Aberto", "Gravado", "Fechado", "Cancelado"}, this));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::East);
    auto* vendas = new QWidget(PageControl1);
    auto* lv = new QVBoxLayout(vendas);
    DBGrid1 = ui::GradeLista(11, vendas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QPalette selecao = DBGrid1->palette();
    // The same grey that realcaLinha paints, so the selected cell does not stand out from the rest
    // of its row.
    selecao.setColor(QPalette::Highlight, QColor(0xC0, 0xC0, 0xC0));
    DBGrid1->setPalette(selecao);
    lv->addWidget(DBGrid1, 1);
    lv->addWidget(TabNFCe = ui::Abas({"Pedidos", "Cupom", "Todos"}, vendas));
    TabNFCe->setObjectName(QStringLiteral("TabNFCe"));
    // Set before the tab's signal is connected below, so choosing the starting tab does not load
    // the list during construction.
    TabNFCe->setCurrentIndex(2);
    PageControl1->addTab(vendas, QStringLiteral("Vendas"));
    DBGrid2 = ui::GradeLista(8, PageControl1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels(
        {"Item", "Código", "Produto", "Qtd", "Preço", "Valor Item", "Desconto", "Total"});
    PageControl1->addTab(DBGrid2, QStringLiteral("Itens"));
    DBGrid3 = ui::GradeLista(5, PageControl1);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setHorizontalHeaderLabels({"Forma Pagamento", "Valor", "Troco", "Cód. Usuario", "Nome Usuario"});
    PageControl1->addTab(DBGrid3, QStringLiteral("Pagamento"));
    l->addWidget(PageControl1, 1);
    auto* rodape = ui::RodapeTotal(QStringLiteral("TOTAL  |"), QStringLiteral("0,00"), lblTotal, this);
    rodape->addStretch(1);
    l->addLayout(rodape);
    l->addLayout(ui::BarraComandos({{&btnCancelar, "F4\r\nCancelar"},
                                    {&btnAtualizar, "F5\r\nAtualizar"},
                                    {&btnImp, "F6\r\nImprimir"},
                                    {&btnCReceber, "F8\r\nGerar contas\r\nà receber"},
                                    {&btnEmail, "F9\r\nEmail"},
                                    {&btnGerarNFCe, "F10\r\nGerar NFCe"},
                                    {&cxNFe, "F11\r\nGerar NFe"},
                                    {&cxWhats, "F12\r\nEnviar para\r\nwhatsapp"}},
                                   this));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    btnImp->setObjectName(QStringLiteral("btnImp"));
    btnCReceber->setObjectName(QStringLiteral("btnCReceber"));
    btnEmail->setObjectName(QStringLiteral("btnEmail"));
    btnGerarNFCe->setObjectName(QStringLiteral("btnGerarNFCe"));
    cxNFe->setObjectName(QStringLiteral("cxNFe"));
    cxWhats->setObjectName(QStringLiteral("cxWhats"));
    pnlImpressao = new QGroupBox(QStringLiteral("Impressão | Pedido de Venda"), this);
    pnlImpressao->setObjectName(QStringLiteral("pnlImpressao"));
    auto* pl = new QHBoxLayout(pnlImpressao);
    Button1 = new QPushButton(QStringLiteral("Visualizar"), pnlImpressao);
    Button2 = new QPushButton(QStringLiteral("Bobina"), pnlImpressao);
    Button3 = new QPushButton(QStringLiteral("Sair"), pnlImpressao);
    for (QPushButton* b : {Button1, Button2, Button3})
        pl->addWidget(b);
    // floats over the grid, placed when the screen is shown
    pnlImpressao->setAutoFillBackground(true);
    // The panel belongs to no layout, so nothing else gives it a size, and showEvent needs that
    // size to place it.
    pnlImpressao->adjustSize();
    pnlImpressao->hide();

    ui::LigaFiltro(TabSet1, edtLoc, btnFiltrar, this, [this] { MontaFiltro(); });
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { edtLoc->setFocus(); });
    connect(TabNFCe, &QTabBar::currentChanged, this, [this] { MontaFiltro(); });
    for (QTableWidget* g : {DBGrid1, DBGrid2, DBGrid3})
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmPedidoVenda::TituloClicado);
    // the next packet of the period's rows as the grid nears its last row
    connect(DBGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // Loading starts ten scroll steps before the end: with a maximum of 130, from position 120
        // on. Active is tested first because a failed load leaves the query closed.
        if (v >= DBGrid1->verticalScrollBar()->maximum() - 10 && qryPV.Active() && !qryPV.Eof())
            acrescentaLinhas(kPacote);
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior) {
        // The signal also comes when only the column changes; without this return the items and
        // payments would be queried again for the same sale.
        if (r == anterior) return;
        realcaLinha(anterior, false);
        realcaLinha(r, true);
        abreDetalhes();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmPedidoVenda::btnCancelarClick);
    connect(btnAtualizar, &QPushButton::clicked, this, &TfrmPedidoVenda::btnAtualizarClick);
    connect(btnImp, &QPushButton::clicked, this, &TfrmPedidoVenda::btnImpClick);
    connect(btnCReceber, &QPushButton::clicked, this, &TfrmPedidoVenda::btnCReceberClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfrmPedidoVenda::btnEmailClick);
    connect(btnGerarNFCe, &QPushButton::clicked, this, &TfrmPedidoVenda::btnGerarNFCeClick);
    connect(cxNFe, &QPushButton::clicked, this, &TfrmPedidoVenda::cxNFeClick);
    connect(cxWhats, &QPushButton::clicked, this, &TfrmPedidoVenda::cxWhatsClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmPedidoVenda::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmPedidoVenda::ImprimePedidoBobina);
    connect(Button3, &QPushButton::clicked, pnlImpressao, &QWidget::hide);
    for (QObject* o : std::initializer_list<QObject*>{edtLoc, maskInicio, maskFim, DBGrid1, DBGrid2, DBGrid3})
        o->installEventFilter(this);

    core::Dados->Habilitacoes(contexto_.Estado().Menu, objectName());
    // Placed after Habilitacoes so that the button is shown whatever the rights did to it. Whether
    // a sale may be cancelled is decided on the click, by ConfereCancelamento and the supervisor's
    // release.
    btnCancelar->setVisible(true);
}

// Defined here, where ConexaoFundo.h is included, because destroying the unique_ptr fundo_ needs
// the complete type.
TfrmPedidoVenda::~TfrmPedidoVenda() = default;

core::TSessao TfrmPedidoVenda::sessao() const {
    return contexto_.Sessao();
}

void TfrmPedidoVenda::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    // The window has its size by now, which it lacked in the constructor. The position is worked
    // out once, at the first show.
    pnlImpressao->move(PosicaoPainelImpressao(size(), pnlImpressao->size()));
    core::Dados->CriaPastas();
    idx = 0;
    vOrdem = QStringLiteral(" ASC"); // the first title click turns it to newest first
    TituloClicado(0);
    ui::LargurasProporcionais(DBGrid1, {4, 4, 3, 30, 6, 4, 3, 6, 6}, width()); // the titles are set
    edtLoc->setFocus();
    ConfiguraNFCe();
}

// Points VIZeNFe at the NFC-e settings. Without the dmNFe module it does nothing, and a failure is
// shown here instead of thrown, so a caller such as cancelaNFCe carries on after it.
void TfrmPedidoVenda::ConfiguraNFCe() {
    if (!dfe::dmNFe) return;
    Protege([&] {
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"), dfe::TOpcoesConfiguraNFe::VendaNFCe(&VIZeNFe));
    });
}

void TfrmPedidoVenda::TituloClicado(int coluna) {
    edtLoc->clear();
    // The comparison needs the previous idx, so idx is assigned only afterwards. A second click on
    // the same title reverses the order and another title starts descending: with column 3
    // descending, a click on 3 gives ascending, and a click on 0 then gives descending.
    if (coluna == idx)
        vOrdem = vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    else
        vOrdem = QStringLiteral(" DESC");
    idx = coluna >= 0 && coluna < 11 ? coluna : 0;
    QStringList titulos;
    for (const char* t : kTitulos)
        titulos << QString::fromUtf8(t);
    lblLocalizar->setText(QStringLiteral("Localizar <<") + titulos[idx] + QStringLiteral(">>"));
    titulos[idx] = QStringLiteral(">>") + titulos[idx];
    DBGrid1->setHorizontalHeaderLabels(titulos);
    // The header items are created by setHorizontalHeaderLabels, so their fonts can be changed
    // only after it.
    for (int i = 0; i < titulos.size(); ++i) {
        QFont f = DBGrid1->horizontalHeaderItem(i)->font();
        f.setBold(i == idx);
        DBGrid1->horizontalHeaderItem(i)->setFont(f);
    }
    MontaFiltro();
}

// Reloads the list from the fields on screen. An invalid date returns before anything is cleared;
// a failing query leaves an empty list. The rows come first and the total follows when the
// background read answers.
void TfrmPedidoVenda::MontaFiltro() {
    TFiltroVendas f;
    for (QLineEdit* m : {maskInicio, maskFim})
        if (!QDate::fromString(m->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            ui::ShowError(QStringLiteral("'") + m->text() + QStringLiteral("' não é uma data válida"));
            return; // the list keeps what it shows
        }
    f.Inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Aba = TabSet1->currentIndex();
    f.AbaNFCe = TabNFCe->currentIndex();
    // Zero in normal use; btnCReceberClick sets it to a sale's code while its forms are open.
    f.Venda = vendaFiltro_;
    linhas_.clear();
    // With the signals blocked, emptying the grid and choosing row 0 do not run the
    // currentCellChanged handler against a half-built list. Its work, the highlight and the
    // details, is therefore done by hand at the end.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(0);
    // no total of another filter beside these rows: it follows from its own SUM
    lblTotal->clear();
    try {
        TListaVendas(sessao()).PreparaLista(qryPV, f);
        qryPV.Open();
    } catch (const Exception& e) {
        // A closed query makes Active false, which stops the scroll handler, acrescentaLinhas and
        // Seleciona from fetching out of it.
        qryPV.Close();
        ui::ShowError(e.Message());
        return;
    }
    acrescentaLinhas(kPacote);
    pedeTotal(f);
    if (DBGrid1->rowCount() > 0) {
        DBGrid1->setCurrentCell(0, 0);
        realcaLinha(0, true);
    }
    // Also called for an empty list: the sale code is then 0, and the detail grids are refilled
    // for that code instead of keeping the previous sale's rows.
    abreDetalhes();
}

// Continues from where qryPV stands, so the cursor must not be moved between calls. A period of
// 400 sales arrives as 150, 150 and 100 rows, after which Eof makes further calls add nothing.
void TfrmPedidoVenda::acrescentaLinhas(int quantas) {
    if (!qryPV.Active()) return;
    // When MontaFiltro already blocks the signals, this inner blocker puts back that blocked state
    // on leaving and does not release it early.
    const QSignalBlocker bloqueio(DBGrid1);
    for (int n = 0; n < quantas && !qryPV.Eof(); ++n, qryPV.Next()) {
        QVariantMap linha;
        for (int c = 0; c < 11; ++c)
            if (c != 5 && c != 6) // calculated below
                linha.insert(QLatin1String(kCampos[c]), qryPV.FieldByName(QLatin1String(kCampos[c])).Value());
        // The raw status is kept beside the visible text because the colour depends on it.
        // FLAG_NFCE and FK_VENDEDOR have no column either; the NFC-e and receivables commands read
        // them from the row.
        const QString situacao = qryPV.FieldByName("SITUACAO").AsString();
        linha.insert("SITUACAO", situacao);
        linha.insert("VIRTUAL_SITUACAO", TListaVendas::SituacaoVisivel(situacao));
        linha.insert("VIRTUAL_TIPO", TListaVendas::TipoVisivel(qryPV.FieldByName("TIPO").AsString()));
        linha.insert("FLAG_NFCE", qryPV.FieldByName("FLAG_NFCE").AsString());
        linha.insert("FK_VENDEDOR", qryPV.FieldByName("FK_VENDEDOR").Value());
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < 11; ++c) {
            const QVariant v = linha.value(QLatin1String(kCampos[c]));
            auto* it = new QTableWidgetItem(c == 4 ? Valor(v.toDouble()) : texto(v, c));
            it->setForeground(corSituacao(situacao));
            DBGrid1->setItem(r, c, it);
        }
        // Appended once per inserted grid row, which keeps linhas_[r] and grid row r the same
        // sale.
        linhas_ << linha;
        realcaLinha(r, r == DBGrid1->currentRow());
    }
}

void TfrmPedidoVenda::pedeTotal(const TFiltroVendas& f) {
    // The background connection is made at the first request, from the same parameters as the
    // session's database, and reused afterwards.
    if (!fundo_) fundo_ = std::make_unique<data::TConexaoFundo>(contexto_.Sessao().Banco().Params());
    ++totaisPendentes_;
    // The session and the filter are captured by value, so the job works on its own copies and a
    // later change on screen does not alter a request already made. Inside the job the copy is
    // pointed at the connection it is given.
    const core::TSessao base = sessao();
    fundo_->Pede(
        [base, f](data::TConnection& conexao) {
            core::TSessao s = base;
            s.Conexao = &conexao;
            return QVariant(TListaVendas(s).TotalLista(f));
        },
        this,
        [this, f](int numero, const QVariant& valor, const QString& erro) {
            // Counted down for outdated answers too, or Totalizado would never be emitted. With
            // two quick filter changes the count goes to 2; the first answer is not shown because
            // its number is no longer the latest, and the second writes the total and brings the
            // count to 0.
            --totaisPendentes_;
            // the latest filter wins; a failed background read is read here
            if (numero == fundo_->Ultima())
                Protege([&] {
                    // On an error the same total is read again through the screen's own session.
                    // If that fails as well, Protege shows it and the label stays empty.
                    lblTotal->setText(
                        Valor(erro.isEmpty() ? valor.toDouble() : TListaVendas(sessao()).TotalLista(f)));
                });
            if (totaisPendentes_ == 0) emit Totalizado();
        });
}

void TfrmPedidoVenda::EsperaTotal() {
    // This test must come before the loop: with nothing pending, the signal that ends the loop
    // would not come. While waiting, user input is left out, so no click can start another filter.
    if (totaisPendentes_ == 0) return;
    QEventLoop espera;
    connect(this, &TfrmPedidoVenda::Totalizado, &espera, &QEventLoop::quit);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

// Paints a row as current or gives it back its own shade. The shade follows from the row number,
// so nothing has to be remembered: r = 0 is record 1 and shaded, r = 1 is record 2 and white. Row
// -1, which Qt reports when there was no current row, is ignored.
void TfrmPedidoVenda::realcaLinha(int r, bool selecionada) {
    if (r < 0 || r >= DBGrid1->rowCount()) return;
    // record numbers count from 1: odd ones shaded
    const QColor fundo = selecionada        ? QColor(0xC0, 0xC0, 0xC0)
                         : (r + 1) % 2 == 1 ? QColor(0xE7, 0xEC, 0xF1)
                                            : QColor(0xFF, 0xFF, 0xFF);
    for (int c = 0; c < DBGrid1->columnCount(); ++c) {
        QTableWidgetItem* it = DBGrid1->item(r, c);
        if (!it) continue;
        it->setBackground(fundo);
        QFont f = it->font();
        f.setBold(selecionada);
        it->setFont(f);
    }
}

void TfrmPedidoVenda::btnImpClick() {
    pnlImpressao->show();
    // The panel floats among its sibling widgets, so it has to be brought to the front to be seen
    // over the grid.
    pnlImpressao->raise();
}

// Centres the panel across the screen and lifts it by 30% of its centred height. For a 1100 x 650
// screen and a 300 x 50 panel, x is 550 - 150 = 400; c is 325 - 25 = 300, less 90, so y is 210.
QPoint PosicaoPainelImpressao(const QSize& tela, const QSize& painel) {
    const int c = tela.height() / 2 - painel.height() / 2;
    return {tela.width() / 2 - painel.width() / 2, c - qRound(0.3 * c)};
}

// With no current row the map is empty and the missing value converts to 0, which the commands
// take as nothing selected.
int TfrmPedidoVenda::CodigoAtual() const {
    return atual().value("CODIGO").toInt();
}

// Returns a copy, so a command can go on using the sale's values after a reload has emptied
// linhas_.
QVariantMap TfrmPedidoVenda::atual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < linhas_.size() ? linhas_[r] : QVariantMap();
}

// Searches the loaded rows and fetches further packets until the sale turns up. A code that is not
// in the list causes the remaining rows to be read, and the current row then stays as it was.
// Selecting another row fires currentCellChanged, which opens its details.
void TfrmPedidoVenda::Seleciona(int codigo) {
    for (int r = 0;; ++r) {
        // a sale beyond the rows shown brings the next packets in
        if (r == linhas_.size()) {
            if (!qryPV.Active() || qryPV.Eof()) return;
            acrescentaLinhas(kPacote);
            // Ends the search when the fetch added no row; the access below would otherwise run
            // past the end of linhas_.
            if (r == linhas_.size()) return;
        }
        if (linhas_[r].value("CODIGO").toInt() == codigo) {
            DBGrid1->setCurrentCell(r, 0);
            return;
        }
    }
}

void TfrmPedidoVenda::abreDetalhes() {
    const int venda = CodigoAtual();
    const TListaVendas lista(sessao());
    // Both queries are members prepared again for each sale, and the grids hold copies of their
    // values. The field lists must keep the order of the column titles set in the constructor.
    lista.PreparaItens(qryPV_Itens, venda);
    qryPV_Itens.Open();
    preencheGrade(DBGrid2, qryPV_Itens,
                  {"ITEM", "ID_PRODUTO", "PRODUTO", "QTD", "PRECO", "VALOR_ITEM", "VDESCONTO", "TOTAL"},
                  {4, 5, 6, 7});
    lista.PreparaPagamentos(qryPv_Pag, venda);
    qryPv_Pag.Open();
    preencheGrade(DBGrid3, qryPv_Pag, {"FORMA", "VALOR", "TROCO", "FK_USUARIO", "NOME_USUARIO"}, {1, 2});
}

void TfrmPedidoVenda::btnAtualizarClick() {
    btnAtualizar->setEnabled(false);
    // Read before MontaFiltro, which empties linhas_ and makes the first row current.
    const int atualVenda = CodigoAtual();
    MontaFiltro();
    Seleciona(atualVenda);
    btnAtualizar->setEnabled(true);
}

void TfrmPedidoVenda::btnFiltrarClick() {
    MontaFiltro();
    edtLoc->setFocus();
}

// The sale is cancelled first, inside Protege; its notes are dealt with only if that succeeded.
// The result is then reported in one message and the list reloaded.
void TfrmPedidoVenda::btnCancelarClick() {
    const int venda = CodigoAtual();
    if (venda <= 0) return;
    bool cancelou = false;
    Protege([&] {
        TListaVendas lista(sessao());
        lista.ConfereCancelamento(venda);
        // Stays empty when no supervisor is needed, and CancelaVenda receives it that way. A
        // refused release ends the lambda with cancelou still false.
        std::optional<core::TLiberacaoSupervisor> liberacao;
        if (lista.PedeSupervisor(venda)) {
            liberacao = core::TFrmSupervisor::Liberacao(contexto_, btnCancelar);
            if (!liberacao) return;
        }
        if (ui::MessageBox(QStringLiteral("Tem certeza que CANCELAR PEDIDO?"), QStringLiteral("Confirmação"),
                           ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return;
        // a supervisor signed in needs no release of his own
        if (liberacao && liberacao->Usuario == 0) liberacao.reset();
        lista.CancelaVenda(venda, liberacao);
        // The last statement of the lambda, so a refusal, a No or an exception leaves it false and
        // no note is touched.
        cancelou = true;
    });
    if (!cancelou) return;
    // each note follows as its own step: the sale stays cancelled whatever they end with, and
    // one message says so together with a note still to cancel
    const QString pendente = cancelaNFCe(venda);
    cancelaNFe(venda);
    if (pendente.isEmpty())
        ui::ShowMessage(QStringLiteral("Pedido de Venda Cancelado com Sucesso!"));
    else
        ui::MessageBox(QStringLiteral("Pedido de Venda Cancelado com Sucesso!\r\n") + pendente,
                       QStringLiteral("Pedido de Venda"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
    btnAtualizarClick();
}

// Builds the warning for a note that is still valid although its sale is cancelled. The reply is
// put into words by FalhaEmPalavras and left out when that gives nothing. The text passed in may
// be the service's reply or an exception's message.
QString TfrmPedidoVenda::NFCePendente(const QVariantMap& n, const QString& resposta) {
    QString texto = QStringLiteral("Mas a NFC-e %1 (série %2) não foi cancelada e ainda precisa ser: "
                                   "cancele-a pela listagem de NFC-e (Fiscal > NFC-e).")
                        .arg(n.value("NUMERO").toString(), n.value("SERIE").toString());
    const QString palavras = fiscal::FalhaEmPalavras(resposta).trimmed();
    if (!palavras.isEmpty()) texto += QStringLiteral("\r\nResposta: ") + palavras;
    return texto;
}

// Returns text only when a cancellation was attempted and did not succeed. No note, a No, a
// dismissed box and a successful cancellation all give an empty string, so the caller cannot tell
// them apart.
QString TfrmPedidoVenda::cancelaNFCe(int venda) {
    TListaVendas lista(sessao());
    const QVariantMap n = lista.NFCeDaVenda(venda);
    if (n.isEmpty()) return {};
    if (ui::MessageBox(TListaVendas::PerguntaNFCe(n), QStringLiteral("Cancelar NFCe"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return {};
    try {
        ConfiguraNFCe();
        const QString justificativa = ui::Messages().InputBox(
            QStringLiteral("Cancelamento"), QStringLiteral("Justificativa do Cancelamento"), {}, false);
        // Only a null string counts as dismissed. An empty text that was confirmed goes on to
        // CancelaNFCe, which has to judge it.
        if (justificativa.isNull()) return {}; // a dismissed box skips the cancellation as "No" does
        QString resposta;
        if (lista.CancelaNFCe(VIZeNFe, venda, justificativa, &resposta) == TCancelamentoFiscal::NaoRealizado)
            return NFCePendente(n, resposta);
    } catch (const Exception& e) {
        return NFCePendente(n, e.Message());
    }
    return {};
}

// Unlike cancelaNFCe, it shows its own result and returns nothing. Exceptions from the
// cancellation steps end in its own message, so btnCancelarClick still goes on to its final
// message and the reload.
void TfrmPedidoVenda::cancelaNFe(int venda) {
    const QVariantMap n = TListaVendas(sessao()).NFeDaVenda(venda);
    if (n.isEmpty()) return;
    if (ui::MessageBox(TListaVendas::PerguntaNFe(n), QStringLiteral("Cancelar NFe"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    try {
        const QString justificativa = ui::Messages().InputBox(
            QStringLiteral("Cancelamento"), QStringLiteral("Justificativa do Cancelamento"), {}, false);
        // The reason is checked before the module is configured, so an unacceptable text costs no
        // change of settings.
        if (!nfe::TServicoEventosNFe::JustificativaAceita(justificativa)) {
            ui::ShowMessage(nfe::TServicoEventosNFe::MensagemJustificativaCancelamento());
            return;
        }
        // the NF-e module's component, configured for NF-e, as the NF-e list cancels
        if (!dfe::dmNFe) throw EVendaLista(QStringLiteral("Módulo de NF-e não iniciado."));
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFe"));
        const nfe::TResultadoEventoNFe r =
            nfe::TServicoEventosNFe(sessao(), dfe::dmNFe->VIZeNFe)
                .Cancela(n.value("XML").toString(), justificativa, n.value("CODIGO").toInt());
        ui::ShowMessage(r.Ok ? QStringLiteral("Cancelamento realizado com sucesso!") : r.Mensagem);
    } catch (const Exception& e) {
        ui::MessageBox(QStringLiteral("Falha ao cancelar NFe.\r\nFalha: ") + e.Message(),
                       QStringLiteral("Pedido de Venda"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
}

void TfrmPedidoVenda::btnCReceberClick() {
    // A copy taken before the reload below; the total, date and seller passed to the instalment
    // form come from it.
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) return;
    // Narrows the list to this sale while the two forms are open. The returns in the lambda leave
    // only the lambda, so the filter is reset to 0 and the full list comes back on those paths
    // too.
    vendaFiltro_ = venda;
    MontaFiltro();
    Protege([&] {
        TListaVendas(sessao()).ConfereContasReceber(venda);
        registers::TfrmConsCliForNFe consulta(contexto_, this);
        ui::ExecModal(consulta);
        // No customer was chosen, so no instalments are created.
        if (consulta.iCodigo <= 0) return;
        contexto_.ChamaImpressao(false);
        finance::TfrmCRParcela parcela(contexto_, this);
        const double total = v.value("TOTAL").toDouble();
        parcela.edtTotal->setText(br::FormataReaisSemMilhar(total));
        parcela.eOpcao = QStringLiteral("F");
        parcela.idForma = TListaVendas(sessao()).FormaPrimeiroPagamento(venda);
        parcela.vValor = total;
        parcela.idVenda = venda;
        parcela.idCliente = consulta.iCodigo;
        parcela.vData = v.value("DATA_EMISSAO").toDate();
        parcela.PV = true;
        parcela.idvendedor = v.value("FK_VENDEDOR").toInt();
        // Starting values: one instalment and an interval of 30.
        parcela.edtParcela->setText(QStringLiteral("1"));
        parcela.edtIntervalo->setText(QStringLiteral("30"));
        ui::ExecModal(parcela);
    });
    vendaFiltro_ = 0;
    MontaFiltro();
    Seleciona(venda);
}

// The row's flag decides: S offers a reprint, N issues the note, and any other value does nothing.
// Only the issuing path reloads the list, since a reprint changes no sale.
void TfrmPedidoVenda::btnGerarNFCeClick() {
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) return;
    const QString flag = v.value("FLAG_NFCE").toString();
    auto imprime = [&] {
        // Read from the database on each call, so after an emission it finds the note just created
        // and not the state from before the click.
        const QVariantMap n = TListaVendas(sessao()).NFCeDaVenda(venda);
        if (dfe::dmNFe)
            dfe::dmNFe->ImprimirNFe(n.value("XML").toString(), n.value("SITUACAO").toString(),
                                    QStringLiteral("NFCe"), n.value("TRIB_FED").toDouble(),
                                    n.value("TRIB_MUN").toDouble(), n.value("TRIB_EST").toDouble());
    };
    if (flag == QLatin1String("S")) {
        comBotao(btnGerarNFCe, [&] {
            if (ui::MessageBox(QStringLiteral("Nota já transmitida.\r\nDeseja reimprimir?"),
                               QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                               ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
                imprime();
        });
        return;
    }
    if (flag != QLatin1String("N")) return;
    // The checks run from the company's setup to the document version to the connection, and the
    // first that fails ends the lambda before anything is sent. The list is reloaded afterwards in
    // every case.
    comBotao(btnGerarNFCe, [&] {
        TListaVendas(sessao()).ConfereNota();
        dfe::TServicoEmissaoNFCe emissao(sessao(), 0);
        if (pos::TServicoDocumentoVenda(sessao()).Configuracao().VersaoDF < 3) {
            ui::ShowMessage(QStringLiteral("Versão NFCe\r\nInforme a Versão do NFCE "));
            return;
        }
        core::Dados->Conectado();
        if (!contexto_.Estado().Online) {
            ui::ShowMessage(QStringLiteral("Conexão\r\nProblema de a conexão com a INTERNET. "));
            return;
        }
        const dfe::TResultadoEmissaoNFCe r = emissao.EmiteNFCeLista(VIZeNFe, venda);
        // The messages are shown whether or not the note was completed; the print question depends
        // on Finalizou alone.
        for (const QString& m : r.Mensagens)
            ui::ShowError(m);
        if (r.Finalizou && ui::MessageBox(QStringLiteral("NFCe Gerada com Sucesso. Deseja Imprimir?"),
                                          QStringLiteral("Sucesso"), ui::TMsgButtons::mbYesNo,
                                          ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
            imprime();
    });
    MontaFiltro();
    Seleciona(venda);
}

// Three cases: a note with status 2 can only be reprinted, a note with another status is reopened
// for editing, and a sale without a note gets one generated and opened. Answering No at any of
// these questions leaves everything as it was.
void TfrmPedidoVenda::cxNFeClick() {
    const int venda = CodigoAtual();
    if (venda <= 0) return;
    TListaVendas lista(sessao());
    const QVariantMap nf = lista.NFeDaVenda(venda);
    if (!nf.isEmpty()) {
        if (nf.value("SITUACAO").toString() == QLatin1String("2")) {
            if (ui::MessageBox(QStringLiteral("Nota já transmitida.\r\nDeseja reimprimir?"),
                               QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                               ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
                return;
            comBotao(cxNFe, [&] {
                if (dfe::dmNFe)
                    dfe::dmNFe->ImprimirNFe(nf.value("XML").toString(), QStringLiteral("2"),
                                            QStringLiteral("NFe"), nf.value("TRIB_FED").toDouble(),
                                            nf.value("TRIB_MUN").toDouble(), nf.value("TRIB_EST").toDouble());
            });
            return;
        }
        if (ui::MessageBox(QStringLiteral("NF-e em aberto\r\nDeseja alterar?"), QStringLiteral("Confirmação"),
                           ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return;
        comBotao(cxNFe, [&] {
            // The note is reopened before the form loads it. If that throws, comBotao shows the
            // failure and the form is not opened.
            lista.ReabreNFe(nf.value("CODIGO").toInt());
            nfe::TfrmCadNFe2 form(contexto_, this);
            form.AbreNota(nf.value("CODIGO").toInt());
            ui::ExecModal(form);
        });
        btnAtualizarClick();
        return;
    }
    if (ui::MessageBox(QStringLiteral("Deseja emitir NF-e?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    // Only a warning: the note is generated all the same, and the customer can be chosen in the
    // form that follows.
    if (lista.ClientePadrao(venda))
        ui::MessageBox(QStringLiteral(" ! A T E N Ç Ã O ! \r\nSelecione o Cliente!"), QStringLiteral("PDV"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
    cxNFe->setEnabled(false);
    // Stays 0 when generating fails, which skips both the form and the link to the sale.
    int codigo = 0;
    try {
        codigo = lista.GeraNFeDaVenda(venda);
    } catch (const Exception& e) {
        ui::MessageBox(QStringLiteral("ImportarNFe Falha: ") + e.Message(), QStringLiteral("PDV"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
    if (codigo > 0) {
        try {
            nfe::TfrmCadNFe2 form(contexto_, this);
            form.setProperty("Tag", 1);
            form.AbreNota(codigo);
            ui::ExecModal(form);
        } catch (const Exception& e) {
            ui::MessageBox(QStringLiteral("Gerar NFe Falha: ") + e.Message(), QStringLiteral("PDV"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        }
        // the sale carries the note once the form closes, transmitted or not
        Protege([&] { lista.VinculaNFe(venda, codigo); });
    }
    cxNFe->setEnabled(true);
    btnAtualizarClick();
}

void TfrmPedidoVenda::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F4:
        btnCancelarClick();
        return;
    case Qt::Key_F5:
        btnAtualizarClick();
        return;
    case Qt::Key_F6:
        btnImpClick();
        return;
    case Qt::Key_F8:
        // the key does what its button does, where the rights show the button
        if (!btnCReceber->isHidden() && btnCReceber->isEnabled()) btnCReceberClick();
        return;
    case Qt::Key_F9:
        btnEmailClick();
        return;
    case Qt::Key_F10:
        btnGerarNFCeClick();
        return;
    case Qt::Key_F11:
        cxNFeClick();
        return;
    case Qt::Key_F12:
        maskInicio->setFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// Returning true consumes the key. Arrows typed in the search field move the sales grid, and Enter
// goes from the start date to the end date to the filter button.
bool TfrmPedidoVenda::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == edtLoc && ui::SetaNaGrade(DBGrid1, k)) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == maskInicio) {
                maskFim->setFocus();
                return true;
            }
            if (o == maskFim) {
                btnFiltrar->setFocus();
                return true;
            }
        }
        // Function keys pressed in a grid go straight to the window's handler. The range starts at
        // F4, the first key with a command; F7 has none but still counts as handled.
        if (k->key() >= Qt::Key_F4 && k->key() <= Qt::Key_F12 &&
            (o == DBGrid1 || o == DBGrid2 || o == DBGrid3)) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Protege shows a failure and returns, so the button is enabled again after errors too. A return
// inside f leaves only f.
void TfrmPedidoVenda::comBotao(QPushButton* botao, const std::function<void()>& f) {
    botao->setEnabled(false);
    Protege(f);
    botao->setEnabled(true);
}

void AbrePedidoVendaModal(core::TContextoAplicacao& contexto, QWidget* dono) {
    // refused means not opened: an empty window behind the refusal would look like no sales
    try {
        // Asked before the dialog is built. Only a missing right is turned into a message here;
        // other exceptions go on to the caller.
        TListaVendas(contexto.Sessao()).ExigeAcesso();
    } catch (const core::ESemDireito& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    QDialog dialogo(dono);
    auto* caixa = new QVBoxLayout(&dialogo);
    caixa->setContentsMargins(0, 0, 0, 0);
    // The dialog is the parent, so the screen is destroyed with it when this function ends.
    auto* tela = new TfrmPedidoVenda(contexto, &dialogo);
    caixa->addWidget(tela);
    dialogo.setObjectName(tela->objectName() + QStringLiteral("Dialogo"));
    dialogo.setWindowTitle(tela->windowTitle());
    // Sized before it is shown, because the screen's first showEvent takes the column widths and
    // the position of the print panel from its size.
    dialogo.resize(1100, 650);
    ui::ExecModal(dialogo);
}

} // namespace qelt::orders
