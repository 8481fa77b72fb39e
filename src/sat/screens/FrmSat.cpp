/*
 * Shows the coupons of one situation and period and runs the commands on them: send, cancel,
 * reprint, report and the monthly package. A change of tab, text, period or order goes to
 * localiza, which reads the rows on a worker thread; mostraLista then fills Linhas and the grid on
 * the screen's thread, and Seleciona loads the items. Linhas and the grid share their row numbers,
 * so commands find their coupon through Atual. Device commands call ConfiguraSAT first, and those
 * that change a coupon search again afterwards. Slots run their work inside ExecutaSat, which
 * turns exceptions into an error box.
 */
#include "sat/screens/FrmSat.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "sat/screens/DMSat.h"
#include "sat/screens/RelatorioSat.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

namespace qelt::sat {

// Hook that opens the product form with a product code. While it is empty, a double click on an
// item just reloads the items.
std::function<void(int)> TfrmSat::AbreCadProduto;
// Pause in milliseconds between writing the report and listing the files to pack; zero or less
// skips it.
int TfrmSat::EsperaGerarMs = 5000;

namespace {

// This column order is shared by the widths below, by the values in preencheLinha and by the idx
// handed to the list filter. Moving a column means changing them together.
const std::array<const char*, 10> kTitulosSat{"Série", "Número", "Dt.Emissão", "Chave",    "Protocolo",
                                              "CPF",   "Caixa",  "Usuário",    "Vendedor", "Total"};
// Fractions of the screen width, 0.91 in total. On a screen 1280 wide the key column gets 1280 x
// 0.21 = 268.8, rounded to 269.
constexpr std::array<double, 10> kLargurasSat{0.04, 0.07, 0.06, 0.21, 0.09, 0.09, 0.09, 0.09, 0.09, 0.08};
// One letter per tab, in the order the tabs are added; localiza uses the tab index to pick one.
const std::array<QChar, 4> kSituacoesSat{u'T', u'G', u'O', u'C'};

core::TDados& DadosTelaSat() {
    if (!core::Dados) throw Exception(QStringLiteral("Módulo de dados não iniciado."));
    return *core::Dados;
}

TDMSat& DMTelaSat() {
    if (!DMSat) throw Exception(QStringLiteral("Módulo SAT não iniciado."));
    return *DMSat;
}

// Runs one action of the screen; failures become the standard error box.
template <class F> void ExecutaSat(F&& f) {
    // Nothing derived from std::exception gets past this point, which matters because the callers
    // are Qt slots and an exception must not travel through the event loop.
    try {
        f();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

QPushButton* BotaoSat(const QString& texto, QWidget* dono) {
    auto* b = new QPushButton(texto, dono);
    b->setMinimumHeight(44);
    return b;
}

} // namespace

TfrmSat::TfrmSat(core::TContextoAplicacao& contexto, QWidget* parent) : QDialog(parent), contexto_(contexto) {
    // The object name is also what the constructor hands to Habilitacoes when it loads the
    // permissions, so it is more than a label.
    setObjectName(QStringLiteral("frmSat"));
    setWindowTitle(QStringLiteral("SAT -  Cupom Fiscal Eletrônico"));
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    tabSituacao = new QTabBar(this);
    for (const char* t : {"Transmitidos", "Gravados", "Contigência", "Cancelados"})
        tabSituacao->addTab(QString::fromUtf8(t));
    topo->addWidget(tabSituacao);
    grpLocalizar = new QGroupBox(QStringLiteral("F9 | Localizar "), this);
    auto* gl = new QHBoxLayout(grpLocalizar);
    lblLocalizar = new QLabel(QStringLiteral("Localizar"), grpLocalizar);
    edtLocalizar = new QLineEdit(grpLocalizar);
    edtLocalizar->setMaxLength(35);
    edtInicio = new QDateEdit(grpLocalizar);
    edtFim = new QDateEdit(grpLocalizar);
    for (QDateEdit* d : {edtInicio, edtFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar Período"), grpLocalizar);
    gl->addWidget(lblLocalizar);
    gl->addWidget(edtLocalizar, 1);
    gl->addWidget(edtInicio);
    gl->addWidget(edtFim);
    gl->addWidget(btnFiltrar);
    topo->addWidget(grpLocalizar, 1);
    raiz->addLayout(topo);

    pgcPaginas = new QTabWidget(this);
    grdVendas = new QTableWidget(0, 10, this);
    QStringList titulos;
    for (const char* t : kTitulosSat)
        titulos << QString::fromUtf8(t);
    grdVendas->setHorizontalHeaderLabels(titulos);
    grdItens = new QTableWidget(0, 10, this);
    grdItens->setHorizontalHeaderLabels({"Item", "Cód.Barra", "Cód.", "Descrição", "Quantidade", "Und.",
                                         "Preço", "Total", "Desconto", "Total"});
    for (QTableWidget* g : {grdVendas, grdItens}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers); // rows are never deleted or typed over here
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->verticalHeader()->hide();
        g->setStyleSheet(
            QStringLiteral("QTableWidget::item:selected { background: rgb(192, 192, 192); color: black; "
                           "font-weight: bold; }"));
    }
    pgcPaginas->addTab(grdVendas, QStringLiteral("Vendas"));
    auto* itens = new QWidget(this);
    auto* il = new QVBoxLayout(itens);
    il->addWidget(grdItens);
    lblTotalItens = new QLabel(QStringLiteral("Total Items (Sem Desconto)>>"), itens);
    lblTotal = new QLabel(QStringLiteral("Total (Sem Desconto)>>"), itens);
    il->addWidget(lblTotalItens);
    il->addWidget(lblTotal);
    pgcPaginas->addTab(itens, QStringLiteral("Itens"));

    pnlGerar = new QWidget(this);
    auto* pl = new QVBoxLayout(pnlGerar);
    lblStatus = new QLabel(pnlGerar);
    pbGerar = new QProgressBar(pnlGerar);
    btnGerar = new QPushButton(QStringLiteral("Gerar"), pnlGerar);
    btnSair = new QPushButton(QStringLiteral("Sair"), pnlGerar);
    auto* grpEmail = new QGroupBox(QStringLiteral("Enviar Email"), pnlGerar);
    auto* el = new QVBoxLayout(grpEmail);
    edtEmailContador = new QComboBox(grpEmail);
    edtEmailContador->setEditable(true);
    edtArquivo = new QLineEdit(grpEmail);
    edtCaminho = new QLineEdit(grpEmail);
    btnEnviarEmail = new QPushButton(QStringLiteral("Enviar E-mail"), grpEmail);
    el->addWidget(new QLabel(QStringLiteral("E-Mail Contador"), grpEmail));
    el->addWidget(edtEmailContador);
    el->addWidget(new QLabel(QStringLiteral("Arquivo"), grpEmail));
    el->addWidget(edtArquivo);
    el->addWidget(new QLabel(QStringLiteral("Caminho Relatório"), grpEmail));
    el->addWidget(edtCaminho);
    el->addWidget(btnEnviarEmail);
    pl->addWidget(lblStatus);
    auto* bl = new QHBoxLayout;
    bl->addWidget(btnGerar);
    bl->addWidget(btnSair);
    pl->addLayout(bl);
    pl->addWidget(pbGerar);
    pl->addWidget(grpEmail);
    // The panel belongs to no layout or tab yet; btnFecharMesClick adds it as a tab when it is
    // first needed.
    pnlGerar->hide();
    raiz->addWidget(pgcPaginas, 1);

    auto* base = new QHBoxLayout;
    lblChave = new QLabel(QStringLiteral("CHAVE NFC-e:"), this);
    lblTotalNFCe = new QLabel(QStringLiteral("TOTAL DE NFC-E  |"), this);
    base->addWidget(lblChave, 1);
    base->addWidget(lblTotalNFCe);
    btnCancelar = BotaoSat(QStringLiteral("F2\nCancelar"), this);
    btnTodos = BotaoSat(QStringLiteral("F3 Enviar\nTodos"), this);
    btnTransmitir = BotaoSat(QStringLiteral("F4 Enviar\nIndividual"), this);
    btnImprimir = BotaoSat(QStringLiteral("F5\nImprimir"), this);
    btnRelatorio = BotaoSat(QStringLiteral("F6\nRelatório"), this);
    btnFecharMes = BotaoSat(QStringLiteral("F10\nFechar Mês"), this);
    for (QPushButton* b : {btnCancelar, btnTodos, btnTransmitir, btnImprimir, btnRelatorio, btnFecharMes})
        base->addWidget(b);
    raiz->addLayout(base);

    const QDate hoje = contexto_.Relogio().Hoje();
    // The period starts as the current month up to today: opened on 17 May, it runs from 1 May to
    // 17 May.
    edtInicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    edtFim->setDate(hoje);

    // Connected after the tabs were added, because adding the first one emits currentChanged and
    // would start a search on a half-built screen.
    connect(tabSituacao, &QTabBar::currentChanged, this, [this] { ExecutaSat([this] { localiza(); }); });
    // textEdited fires for typing but not for setText, so putting the capitals back does not call
    // this slot again. The cursor is saved because setText moves it to the end, which would
    // disturb typing in the middle.
    connect(edtLocalizar, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtLocalizar->cursorPosition();
        edtLocalizar->setText(t.toUpper());
        edtLocalizar->setCursorPosition(pos);
        ExecutaSat([this] { localiza(); });
    });
    connect(btnFiltrar, &QPushButton::clicked, this, [this] {
        ExecutaSat([this] { localiza(); });
        edtLocalizar->setFocus();
    });
    connect(grdVendas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int i) { ExecutaSat([this, i] { Ordena(i); }); });
    connect(grdVendas, &QTableWidget::cellDoubleClicked, this, [this] { pgcPaginas->setCurrentIndex(1); });
    // Covers moves made by mouse or keyboard in the grid. Seleciona loads the items itself and
    // does not depend on this signal.
    connect(grdVendas, &QTableWidget::currentCellChanged, this,
            [this] { ExecutaSat([this] { AbreItens(); }); });
    connect(grdItens, &QTableWidget::cellDoubleClicked, this,
            [this] { ExecutaSat([this] { AbreProduto(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { ExecutaSat([this] { btnCancelarClick(); }); });
    connect(btnTodos, &QPushButton::clicked, this, [this] { ExecutaSat([this] { btnTodosClick(); }); });
    connect(btnTransmitir, &QPushButton::clicked, this,
            [this] { ExecutaSat([this] { btnTransmitirClick(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { ExecutaSat([this] { btnImprimirClick(); }); });
    connect(btnRelatorio, &QPushButton::clicked, this,
            [this] { ExecutaSat([this] { btnRelatorioClick(); }); });
    connect(btnFecharMes, &QPushButton::clicked, this,
            [this] { ExecutaSat([this] { btnFecharMesClick(); }); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { ExecutaSat([this] { btnGerarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] {
        // removeTab takes the page out without deleting it, so the panel and what was typed in it
        // can be shown again.
        pgcPaginas->removeTab(pgcPaginas->indexOf(pnlGerar));
        pnlGerar->hide();
    });
    connect(btnEnviarEmail, &QPushButton::clicked, this,
            [this] { ExecutaSat([this] { btnEnviarEmailClick(); }); });
    const std::array<std::pair<Qt::Key, QPushButton*>, 6> atalhos{{{Qt::Key_F2, btnCancelar},
                                                                   {Qt::Key_F3, btnTodos},
                                                                   {Qt::Key_F4, btnTransmitir},
                                                                   {Qt::Key_F5, btnImprimir},
                                                                   {Qt::Key_F6, btnRelatorio},
                                                                   {Qt::Key_F10, btnFecharMes}}};
    // The keys go through click, which does nothing on a disabled button but still works on a
    // hidden one. That is why the handlers of the permission-bound buttons test isVisible
    // themselves.
    for (const auto& [tecla, botao] : atalhos) {
        auto* s = new QShortcut(QKeySequence(tecla), this);
        connect(s, &QShortcut::activated, botao, &QPushButton::click);
    }
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, edtLocalizar, qOverload<>(&QWidget::setFocus));
    // These two shortcuts act while the search box itself has the focus, so the user can walk
    // through the list without leaving the text. Seleciona keeps the row within the list at both
    // ends.
    auto* acima = new QShortcut(QKeySequence(Qt::Key_Up), edtLocalizar, nullptr, nullptr, Qt::WidgetShortcut);
    connect(acima, &QShortcut::activated, this, [this] { Seleciona(grdVendas->currentRow() - 1); });
    auto* abaixo =
        new QShortcut(QKeySequence(Qt::Key_Down), edtLocalizar, nullptr, nullptr, Qt::WidgetShortcut);
    connect(abaixo, &QShortcut::activated, this, [this] { Seleciona(grdVendas->currentRow() + 1); });

    vSql = TServicoSat::SqlLista();
    // Habilitacoes has to run before AplicaPermissoes, which reads the permission through Permite.
    // Without the data module neither runs and the buttons stay as they were built.
    if (core::Dados) {
        core::Dados->Habilitacoes(core::Dados->aMenu, objectName());
        AplicaPermissoes();
    }
}

TfrmSat::~TfrmSat() {
    // Waits for every search, since each thread holds a pointer to this screen and a QThread must
    // not be destroyed while it runs. Closing can therefore take as long as the slowest search.
    for (auto& t : buscas_)
        t->wait(); // their queued rows die with the screen
}

TServicoSat TfrmSat::servico() const {
    return DMTelaSat().Servico();
}

TPacoteSat TfrmSat::pacote() const {
    core::TSessao s = contexto_.Sessao();
    if (!s.Empresa) s.Empresa = DadosTelaSat().idEmpresa;
    // Without the data module the value passes through unchanged.
    return TPacoteSat(s, os::ProgramFolder(), [](const QString& v) {
        return core::Dados ? core::Dados->Crypt(QStringLiteral("D"), v) : v;
    });
}

void TfrmSat::AplicaPermissoes() {
    const bool editar = core::Dados && core::Dados->Permite(QStringLiteral("EDITAR"));
    // Reprint, report and month closing are left out, so they remain available without the edit
    // permission.
    for (QPushButton* b : {btnCancelar, btnTodos, btnTransmitir})
        b->setVisible(editar);
}

void TfrmSat::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The setup belongs to the first showing. The flag is set before the work, so an error in it
    // is not repeated each time the window is shown again.
    if (mostrado_) return;
    mostrado_ = true;
    ExecutaSat([this] {
        // A missing terminal just brings a message; the list still opens.
        if (!servico().TerminalCadastrado()) ui::ShowMessage(QStringLiteral("Terminal não cadastrado!"));
        data::TQuery q(&DadosTelaSat().Conexao);
        q.SetSQL(QStringLiteral("SELECT EMAIL FROM CONTADOR WHERE EMAIL IS NOT NULL ORDER BY EMAIL"));
        q.Open();
        edtEmailContador->clear();
        for (q.First(); !q.Eof(); q.Next())
            edtEmailContador->addItem(q.FieldByName(QStringLiteral("EMAIL")).AsString());
        const int largura = screen() ? screen()->geometry().width() : 1280;
        for (int i = 0; i < int(kLargurasSat.size()); ++i)
            grdVendas->setColumnWidth(i, int(std::lround(largura * kLargurasSat[i])));
        // Starts the first search, ordered by series.
        Ordena(0);
    });
    edtLocalizar->setFocus();
}

void TfrmSat::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The event arrives both when the window gains and when it loses activation; the
    // isActiveWindow test keeps the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && core::Dados) {
        core::Dados->GetComponentes();
    }
}

void TfrmSat::Ordena(int coluna) {
    // A new column starts ascending and a repeated click flips it: clicking Total three times
    // gives ascending, descending, ascending. The comparison needs the old idx, so idx is updated
    // after it.
    vOrdem = (coluna != idx || vOrdem == QLatin1String(" DESC")) ? QStringLiteral(" ASC")
                                                                 : QStringLiteral(" DESC");
    idx = coluna;
    for (int i = 0; i < int(kTitulosSat.size()); ++i) {
        auto* item = grdVendas->horizontalHeaderItem(i);
        QFont f = item->font();
        f.setBold(i == coluna);
        item->setFont(f);
        // The caption is rebuilt from the title table, so the marker does not pile up and leaves
        // the column sorted before.
        item->setText((i == coluna ? QStringLiteral(">>") : QString()) + QString::fromUtf8(kTitulosSat[i]));
    }
    lblLocalizar->setText(QStringLiteral("Localizar <<") + QString::fromUtf8(kTitulosSat[coluna]) +
                          QStringLiteral(">>"));
    localiza();
    // Column 2 is the issue date, which is searched by period, so the focus goes to the start date
    // instead of the text box.
    if (coluna == 2)
        edtInicio->setFocus();
    else
        edtLocalizar->setFocus();
}

namespace {

// The coupon rows of one search, read on the searching thread's own connection.
QVector<TfrmSat::TLinha> LeListaSat(data::TConnection& conexao, const QString& sql, const QString& condicoes,
                                    const QVariantMap& params) {
    data::TQuery q(&conexao);
    q.SetSQL(sql);
    // The conditions go in before the values are bound, because the parameter names in the map
    // were produced along with them.
    q.ReplaceMarker(QStringLiteral("/*where*/"), condicoes);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    QVector<TfrmSat::TLinha> linhas;
    // Null columns become empty text.
    auto texto = [&q](const char* c) {
        const data::TField& f = q.FieldByName(QLatin1String(c));
        return f.IsNull() ? QString() : f.AsString();
    };
    for (q.First(); !q.Eof(); q.Next()) {
        TfrmSat::TLinha l;
        l.CODIGO = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        l.FK_VENDA = q.FieldByName(QStringLiteral("FK_VENDA")).AsInteger();
        l.SITUACAO = texto("SITUACAO");
        l.SERIE = texto("SERIE");
        l.SAT_NUMERO_CFE = texto("SAT_NUMERO_CFE");
        l.DATA_EMISSAO = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
        l.CHAVE = texto("CHAVE");
        l.PROTOCOLO = texto("PROTOCOLO");
        l.CPF_NOTA = texto("CPF_NOTA");
        l.CAIXA = texto("CAIXA");
        l.LOGIN = texto("LOGIN");
        l.VENDEDOR = texto("VENDEDOR");
        l.TOTAL = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
        linhas << l;
    }
    return linhas;
}

} // namespace

void TfrmSat::localiza() {
    // Everything the search needs from the widgets is copied here, on the screen's thread, because
    // widgets must not be touched from the worker.
    TFiltroSat f;
    f.idx = idx;
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Texto = edtLocalizar->text();
    f.Inicio = edtInicio->date();
    f.Fim = edtFim->date();
    // A tab bar with no current tab reports -1; the bound turns that into the first situation.
    f.Situacao = kSituacoesSat[qBound(0, tabSituacao->currentIndex(), 3)];
    const TServicoSat s = servico();
    const data::TConnectionParams params = DadosTelaSat().Conexao.Params();
    const QString sql = vSql;
    // Numbers the search so that late answers can be told apart. If search 4 ends after search 5
    // was started, mostraLista sees 4 against 5 and drops it.
    const quint64 pedido = ++pedido_;
    // searches already ended leave; one still running finishes on its own
    std::erase_if(buscas_, [](const std::unique_ptr<QThread>& t) { return t->isFinished(); });
    buscas_.emplace_back(QThread::create([this, f, s, params, sql, pedido] {
        QVector<TLinha> linhas;
        QString erro;
        try {
            // The worker opens its own connection from the copied parameters and leaves the shared
            // one to the screen's thread.
            const auto conexao = data::AbreConexaoPropria(params, QStringLiteral("sat"));
            QVariantMap valores;
            const QString condicoes = s.CondicoesLista(f, valores);
            linhas = LeListaSat(*conexao, sql, condicoes, valores);
        } catch (const Exception& e) {
            // Errors travel back as text, since an exception leaving the thread function would end
            // the program.
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The queued call makes mostraLista run on the screen's thread. With the screen as its
        // context object, Qt discards the call if the screen is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, pedido, linhas, erro] { mostraLista(pedido, linhas, erro); }, Qt::QueuedConnection);
    }));
    buscas_.back()->start();
}

void TfrmSat::mostraLista(quint64 pedido, const QVector<TLinha>& linhas, const QString& erro) {
    if (pedido != pedido_) return; // a later search replaces this one
    // Recorded before the error test, so a failed search counts as answered too.
    exibido_ = pedido;
    if (!erro.isEmpty()) {
        ui::ShowError(erro);
        // The signal also goes out on failure, so AguardaLista does not sit out its whole timeout.
        // The rows of the earlier search stay in place.
        emit ListaMostrada();
        return;
    }
    Linhas = linhas;
    double total = 0;
    for (const TLinha& l : Linhas)
        total += l.TOTAL;
    // Keeps currentCellChanged from loading items while rows are being replaced. It lasts to the
    // end of the method, Seleciona included, so the items are loaded once for the final row.
    const QSignalBlocker bloqueio(grdVendas);
    grdVendas->setRowCount(int(Linhas.size()));
    for (int r = 0; r < Linhas.size(); ++r)
        preencheLinha(r, Linhas[r]);
    lblTotalNFCe->setText(QStringLiteral("TOTAL DE NFC-E  |") + br::FormataReais(total));
    Seleciona(int(Linhas.size()) - 1); // the list ends on its last row
    emit ListaMostrada();
}

bool TfrmSat::AguardaLista(int ms) {
    if (!Procurando()) return true;
    // The answer arrives as a queued call on this same thread, so a plain wait would hold it back
    // for good; a nested event loop lets it in.
    QEventLoop espera;
    connect(this, &TfrmSat::ListaMostrada, &espera, [this, &espera] {
        // Tested again at the signal, because another search may have started in the meantime.
        if (!Procurando()) espera.quit();
    });
    QTimer::singleShot(ms, &espera, &QEventLoop::quit);
    espera.exec();
    // False means the time ran out with a search still open.
    return !Procurando();
}

void TfrmSat::preencheLinha(int r, const TLinha& l) {
    // Ten values in the order of kTitulosSat.
    const QStringList v{l.SERIE,
                        l.SAT_NUMERO_CFE,
                        l.DATA_EMISSAO.toString(QStringLiteral("dd/MM/yyyy")),
                        l.CHAVE,
                        l.PROTOCOLO,
                        l.CPF_NOTA,
                        l.CAIXA,
                        l.LOGIN,
                        l.VENDEDOR,
                        br::FormataReais(l.TOTAL)};
    // record numbers count from 1: odd rows the darker shade
    const QColor cor = (r + 1) % 2 ? QColor(231, 236, 241) : QColor(245, 248, 250);
    for (int c = 0; c < v.size(); ++c) {
        auto* item = new QTableWidgetItem(v[c]);
        item->setBackground(cor);
        if (c == 9) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces.
        grdVendas->setItem(r, c, item);
    }
}

// The pointer leads into Linhas and is good until mostraLista replaces that list. It is null when
// no row is current.
const TfrmSat::TLinha* TfrmSat::Atual() const {
    const int r = grdVendas->currentRow();
    return r >= 0 && r < Linhas.size() ? &Linhas[r] : nullptr;
}

void TfrmSat::Seleciona(int linha) {
    if (Linhas.isEmpty()) {
        lblChave->setText(QStringLiteral("CHAVE NFC-e:"));
        grdItens->setRowCount(0);
        return;
    }
    // Out-of-range requests are pulled back to the nearest row: with three rows, -1 selects row 0
    // and 5 selects row 2.
    grdVendas->setCurrentCell(qBound(0, linha, int(Linhas.size()) - 1), 0);
    // Called directly because currentCellChanged does not fire when the row stays the same or
    // while the grid's signals are blocked.
    AbreItens();
}

void TfrmSat::AbreItens() {
    const TLinha* l = Atual();
    lblChave->setText(QStringLiteral("CHAVE NFC-e: ") + (l ? l->CHAVE : QString()));
    // Emptied before the query, so a failed read cannot leave another coupon's items under this
    // key.
    grdItens->setRowCount(0);
    if (!l) return;
    data::TQuery q(&DadosTelaSat().Conexao);
    // The left join keeps items whose product no longer exists, with an empty description. FKVENDA
    // is matched with the coupon's CODIGO, not with the row's FK_VENDA.
    q.SetSQL(QStringLiteral("SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                            "PRO.CODIGO = ND.ID_PRODUTO WHERE ND.FKVENDA = :ID ORDER BY ND.ITEM"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(l->CODIGO);
    q.Open();
    double soma = 0;
    int r = 0;
    for (q.First(); !q.Eof(); q.Next(), ++r) {
        grdItens->setRowCount(r + 1);
        auto s = [&q](const char* c) {
            const data::TField& f = q.FieldByName(QLatin1String(c));
            return f.IsNull() ? QString() : f.AsString();
        };
        auto n = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        soma += n("TOTAL");
        const QStringList v{s("ITEM"),
                            s("COD_BARRA"),
                            s("ID_PRODUTO"),
                            s("DESCRICAO"),
                            br::FormataReais(n("QTD")),
                            s("UNIDADE"),
                            br::FormataReais(n("PRECO")),
                            br::FormataReais(n("VALOR_ITEM")),
                            br::FormataReais(n("VDESCONTO")),
                            br::FormataReais(n("TOTAL"))};
        for (int c = 0; c < v.size(); ++c)
            grdItens->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    lblTotalItens->setText(QStringLiteral("Total Items (Sem Desconto)>>") + br::FormataReais(soma));
    lblTotal->setText(QStringLiteral("Total (Sem Desconto)>>") + br::FormataReais(l->TOTAL));
}

void TfrmSat::AbreProduto() {
    if (core::Dados && !core::Dados->vLiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    const int r = grdItens->currentRow();
    // Column 2 of the items holds ID_PRODUTO, the code handed to the product form.
    if (r < 0 || !grdItens->item(r, 2)) return;
    if (AbreCadProduto) AbreCadProduto(grdItens->item(r, 2)->text().toInt());
    // Read again so that a description changed in the form shows at once.
    AbreItens();
}

void TfrmSat::transmite(int codigo) {
    btnTransmitir->setEnabled(false);
    // Lets the disabled button be drawn before the device call takes over the thread.
    QApplication::processEvents();
    // The destructor enables the button again on every way out, exceptions included.
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnTransmitir};
    servico().TransmiteCFe(DMTelaSat().VIZeSAT1, codigo);
}

void TfrmSat::btnTransmitirClick() {
    // F4 reaches this method even when the button is hidden for lack of permission, so visibility
    // is tested here.
    if (!btnTransmitir->isVisible()) return;
    const TLinha* l = Atual();
    if (!l || (l->SITUACAO != QLatin1String("O") && l->SITUACAO != QLatin1String("G")))
        throw ESat(QStringLiteral("Só é possivel enviar os documentos gravados ou em contingência!"));
    DMTelaSat().ConfiguraSAT();
    // Copied before sending, because transmite processes pending events and one of them may
    // replace the list that l points into.
    const int codigo = l->CODIGO;
    try {
        transmite(codigo);
    } catch (...) {
        // The list is read again after a failure too, since the coupon's recorded state may have
        // changed before the error. The exception then goes on to the error box.
        localiza();
        throw;
    }
    localiza();
}

void TfrmSat::btnTodosClick() {
    if (!btnTodos->isVisible()) return;
    // The test looks at the selected row, while the send takes every row listed under the current
    // tab and filter. Narrowing the period or the text therefore narrows the batch.
    const TLinha* l = Atual();
    if (!l || (l->SITUACAO != QLatin1String("O") && l->SITUACAO != QLatin1String("G")))
        throw ESat(QStringLiteral("Só é possivel enviar os documentos gravados ou em contingência!"));
    DMTelaSat().ConfiguraSAT();
    // The codes are collected first, as Linhas may be replaced while transmite processes events.
    QList<int> codigos;
    for (const TLinha& x : Linhas)
        codigos << x.CODIGO;
    try {
        for (int c : codigos)
            transmite(c); // the first failure stops; the rows sent stay sent
    } catch (...) {
        localiza();
        throw;
    }
    localiza();
}

void TfrmSat::btnCancelarClick() {
    if (!btnCancelar->isVisible()) return;
    const TLinha* l = Atual();
    if (!l || l->SITUACAO != QLatin1String("T"))
        throw ESat(QStringLiteral("Não é possível efetuar o cancelamento deste cupom eletrônico"));
    if (ui::MessageBox(QStringLiteral("Confirmar o cancelamento do documento fiscal?"),
                       QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    core::TDados& d = DadosTelaSat();
    // Anyone but a supervisor needs one to approve. The authorisation is withdrawn before the
    // dialog opens, so that a grant left from earlier does not carry over.
    if (!d.eSupervisor) {
        contexto_.Autoriza(false);
        core::TFrmSupervisor sup(contexto_, this);
        ui::ExecModal(sup);
        if (!d.vAutorizar) return;
    }
    const int codigo = l->CODIGO;
    TDMSat& dm = DMTelaSat();
    dm.ConfiguraSAT();
    servico().CancelaCFe(dm.VIZeSAT1, codigo);
    localiza();
    // the cancellation is recorded before printing, so a printer fault cannot lose it
    dm.VIZeSAT1.ImprimirExtratoCancelamento();
    // Reached once printing has returned. If printing raises, the user sees that error instead,
    // although the cancellation stands.
    ui::ShowMessage(QStringLiteral("Cancelamento realizado com sucesso!"));
}

void TfrmSat::btnImprimirClick() {
    const TLinha* l = Atual();
    if (!l) return;
    if (!ui::AskYesNo(QStringLiteral("Confirmar reimpressão do comprovante?"), QStringLiteral("Confirmação")))
        return;
    TDMSat& dm = DMTelaSat();
    // Also picks the extract printer from the current terminal settings.
    dm.ConfiguraSAT();
    data::TQuery q(&DadosTelaSat().Conexao);
    q.SetSQL(QStringLiteral("SELECT XML, XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsInteger(l->CODIGO);
    q.Open();
    // The component is shared by the whole program, so the coupon left from its last use is
    // cleared before this one is loaded from the stored XML.
    dm.VIZeSAT1.CFe.Clear();
    dm.VIZeSAT1.CFe.SetXMLString(q.FieldByName(QStringLiteral("XML")).AsString().toUtf8());
    if (l->SITUACAO == QLatin1String("C")) {
        // the cancellation's extract also shows the coupon it cancels
        dm.VIZeSAT1.CFeCanc.Clear();
        dm.VIZeSAT1.CFeCanc.SetXMLString(
            q.FieldByName(QStringLiteral("XML_CANCELAMENTO")).AsString().toUtf8());
        dm.VIZeSAT1.ImprimirExtratoCancelamento();
    } else {
        dm.VIZeSAT1.ImprimirExtrato();
    }
}

void TfrmSat::btnRelatorioClick() {
    // The button stays off until MostraRelatorio returns or raises; the local struct turns it on
    // again.
    btnRelatorio->setEnabled(false);
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnRelatorio};
    core::TSessao s = contexto_.Sessao();
    if (!s.Empresa) s.Empresa = DadosTelaSat().idEmpresa;
    MostraRelatorio(s, edtInicio->date(), edtFim->date());
}

void TfrmSat::btnFecharMesClick() {
    DMTelaSat().ConfiguraSAT();
    const TPacoteSat p = pacote();
    // The month's folders are made even when the list is empty; the panel opens only if there are
    // rows.
    p.CriaPastas(edtInicio->date());
    if (Linhas.isEmpty()) return;
    // The tab is added once; a further F10 finds it and just brings it forward.
    if (pgcPaginas->indexOf(pnlGerar) < 0) pgcPaginas->addTab(pnlGerar, QStringLiteral("Gerar PDF / XML"));
    pnlGerar->show();
    pgcPaginas->setCurrentWidget(pnlGerar);
    // The company's own accountant address is used when its query is open and has that field;
    // otherwise the box starts empty.
    const QString contador =
        DadosTelaSat().qryEmpresa.Active() &&
                DadosTelaSat().qryEmpresa.FindField(QStringLiteral("EMAIL_CONTADOR"))
            ? DadosTelaSat().qryEmpresa.FieldByName(QStringLiteral("EMAIL_CONTADOR")).AsString()
            : QString();
    edtEmailContador->setCurrentText(contador);
    // The start date alone gives the month: a period from 1 March to 15 April 2024 is named
    // 202403.
    const QString mes = edtInicio->date().toString(QStringLiteral("yyyyMM"));
    edtArquivo->setText(p.PastaBase() + u'/' + mes + QStringLiteral(".ZIP"));
    edtCaminho->setText(p.PastaMes(edtInicio->date()) + u'/');
}

void TfrmSat::btnGerarClick() {
    const QDate ini = edtInicio->date(), fim = edtFim->date();
    const TPacoteSat p = pacote();
    // A refused period stops here, before any folder or file is written.
    p.Valida(ini, fim);
    btnGerar->setEnabled(false);
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnGerar};
    // The order matters: folders first, then the XML files and the PDF, and the listing after
    // both, so that the archive takes in what was just written.
    p.CriaPastas(ini);
    p.ExportaXML(ini, fim, [this](int atual, int total) {
        // With nothing to export total is 0, and the maximum is held at 1 so that it does not fall
        // below the minimum.
        pbGerar->setRange(1, qMax(1, total));
        pbGerar->setValue(atual);
        QApplication::processEvents();
    });
    core::TSessao s = contexto_.Sessao();
    if (!s.Empresa) s.Empresa = DadosTelaSat().idEmpresa;
    GeraRelatorioPDF(s, ini, fim, p.PastaMes(ini));
    // The sleep blocks the screen's thread, so the window does not respond during it.
    if (EsperaGerarMs > 0) QThread::msleep(static_cast<unsigned long>(EsperaGerarMs));
    ListaArquivosGerados = TPacoteSat::ListaArquivos(p.PastaMes(ini), false);
    TPacoteSat::CompactaArquivos(p.PastaBase(), ini.toString(QStringLiteral("yyyyMM")), ListaArquivosGerados);
    ui::ShowMessage(QStringLiteral("Compactação concluída!"));
}

void TfrmSat::btnEnviarEmailClick() {
    btnEnviarEmail->setEnabled(false);
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnEnviarEmail};
    const TLinha* l = Atual();
    // The reference month comes from the selected coupon's issue date, or from the start of the
    // period when no row is selected.
    const QDate ref = l ? l->DATA_EMISSAO : edtInicio->date();
    const QString assunto = QStringLiteral("XML SAT REF.") + ref.toString(QStringLiteral("yyyyMM"));
    // The last status is the maximum, so the bar is full when the sending is done.
    pbGerar->setRange(0, int(net::TMailStatus::pmsDone));
    // The handler stays on Mail after this method returns, so the subject is captured by copy.
    Mail.OnMailProcess = [this, assunto](const net::TVizeMail&, net::TMailStatus st) {
        pbGerar->setValue(int(st));
        lblStatus->setText(net::TVizeMail::TextoStatus(st) + QStringLiteral("   ") + assunto);
        QApplication::processEvents();
    };
    // the archive's real name is lower-case; the field shows it as the panel does
    QString zip = edtArquivo->text();
    // Changed only when the name as typed is not on disk: 202403.ZIP becomes 202403.zip. Where
    // file names ignore case the first name is found and kept.
    if (zip.endsWith(QLatin1String(".ZIP")) && !QFileInfo::exists(zip))
        zip.chop(4), zip += QStringLiteral(".zip");
    QString pasta = edtCaminho->text();
    // The user may have edited the folder, so the slash is added if it is missing.
    if (!pasta.endsWith(u'/')) pasta += u'/';
    pacote().EnviaEmail(Mail, edtEmailContador->currentText(), zip, pasta + QStringLiteral("Lista SAT.pdf"),
                        ref);
    ui::ShowMessage(QStringLiteral("E-mail Enviado Com Sucesso!"));
}

} // namespace qelt::sat
