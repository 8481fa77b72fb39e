/*
 * Shows a period of the company's cash movements in a sortable grid, with dialogs, deletion and a
 * printout working on the current row or the whole list. filtro() gathers the boxes and the sorted
 * column into one value, and Atualiza() hands it to the list query, the background totals and the
 * payment summary, so the three agree. Rows are there when Atualiza() returns; the totals arrive
 * later in Totais, so code that needs them calls EsperaTotais() first. A row picked in the grid
 * moves the record position of qryCaixa, since editing and deletion read the record.
 */
#include "finance/screens/LivroCaixa.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/Listas.h"
#include "finance/Transferencia.h"
#include "finance/screens/Aba.h"
#include "finance/screens/Aprovacao.h"
#include "finance/screens/CadCaixa.h"
#include "finance/screens/Financas.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/ConexaoFundo.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Titles, fields and widths run in parallel: position 6 is "Entrada", ENTRADA and a width of 5.
// The position is also cast to TColunaCaixa in filtro(), so moving a column means moving it in the
// three arrays and in that enum.
const char* const kTitulosCaixa[] = {"Código",          "Emissão", "Documento", "Histórico",
                                     "Plano de Contas", "Contas",  "Entrada",   "Saída"};
const char* const kCamposCaixa[] = {"CODIGO",        "EMISSAO",       "DOC",     "HISTORICO",
                                    "VIRTUAL_PLANO", "VIRTUAL_CONTA", "ENTRADA", "SAIDA"};
// Percent of the form's width for each column; they add up to 82, not 100.
const int kLarguras[] = {5, 5, 7, 25, 15, 15, 5, 5};

// The input mask admits digits that form no date, such as 31/02/2024; those throw here, before the
// caller has changed anything.
QDate DataDoTexto(const QLineEdit* e) {
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception(ErroData(e->text()));
    return d;
}
} // namespace

// The order of the steps matters: the last one runs the first query, which reads the date boxes,
// the account box and the model, so widgets, dates and rights are all set up before it.
TfrmCaixa::TfrmCaixa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryCaixa(&Dados->Conexao), qryResumo(&Dados->Conexao) {
    setObjectName("frmCaixa");
    setWindowTitle(QStringLiteral("Caixa"));

    grpFiltro = new QGroupBox(QStringLiteral("F12 | Filtro"), this);
    grpFiltro->setObjectName("grpFiltro");
    cbConta = new QComboBox(grpFiltro);
    cbConta->setObjectName("cbConta");
    edtInicio = new QLineEdit(grpFiltro);
    edtInicio->setObjectName("edtInicio");
    edtFim = new QLineEdit(grpFiltro);
    edtFim->setObjectName("edtFim");
    // The mask keeps the slashes in text(), which is what the dd/MM/yyyy parsing expects; an
    // untouched box yields "//" and counts as no date.
    for (QLineEdit* e : {edtInicio, edtFim})
        e->setInputMask(QStringLiteral("00/00/0000;_"));
    lblLocalizar = new QLabel(QStringLiteral("Localizar"), grpFiltro);
    lblLocalizar->setObjectName("lblLocalizar");
    edtLoc = new QLineEdit(grpFiltro);
    edtLoc->setObjectName("edtLoc");
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar Período"), grpFiltro);
    btnFiltrar->setObjectName("btnFiltrar");
    auto* filtro = new QGridLayout(grpFiltro);
    filtro->addWidget(new QLabel(QStringLiteral("Selecione Conta:"), grpFiltro), 0, 0);
    filtro->addWidget(new QLabel(QString::fromUtf8("Período de        até"), grpFiltro), 0, 1, 1, 2);
    filtro->addWidget(lblLocalizar, 0, 3);
    filtro->addWidget(cbConta, 1, 0);
    filtro->addWidget(edtInicio, 1, 1);
    filtro->addWidget(edtFim, 1, 2);
    filtro->addWidget(edtLoc, 1, 3);
    filtro->addWidget(btnFiltrar, 1, 4);

    QStringList campos;
    for (const char* c : kCamposCaixa)
        campos << QLatin1String(c);
    modelo_ = std::make_unique<registers::TModeloLista>(qryCaixa, campos);
    modelo_->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    modelo_->SelecaoTexto = Qt::black;
    modelo_->SelecaoNegrito = true;
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(modelo_.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();

    auto* totais = new QHBoxLayout;
    // Adds a caption and its value label to the totals row and returns the value label. The
    // caption is handed back through rot only where it is needed later, for the previous balance
    // that can be hidden.
    const auto par = [this, totais](const QString& rotulo, const char* nome, QLabel** rot = nullptr) {
        auto* r = new QLabel(rotulo, this);
        auto* v = new QLabel(br::FormataValor(0), this);
        v->setObjectName(QLatin1String(nome));
        totais->addWidget(r);
        totais->addWidget(v);
        if (rot) *rot = r;
        return v;
    };
    lblValorSaldoAnterior =
        par(QStringLiteral("SALDO ANTERIOR |"), "lblValorSaldoAnterior", &lblSaldoAnterior);
    lblValorEntrada = par(QStringLiteral("ENTRADA |"), "lblValorEntrada");
    lblValorSaida = par(QString::fromUtf8("SAÍDA |"), "lblValorSaida");
    lblValorSaldo = par(QStringLiteral("SALDO |"), "lblValorSaldo");
    totais->addStretch();

    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao(QStringLiteral("F2 | Novo"), "btnNovo");
    btnAlterar = botao(QStringLiteral("F3 | Alterar"), "btnAlterar");
    btnExcluir = botao(QStringLiteral("Del | Excluir"), "btnExcluir");
    btnImprimir = botao(QStringLiteral("F6 | Imprimir"), "btnImprimir");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnExcluir, btnImprimir})
        botoes->addWidget(b);
    botoes->addStretch();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grpFiltro);
    lay->addWidget(DBGrid1, 1);
    lay->addLayout(totais);
    lay->addLayout(botoes);

    // Makes a slot out of a plain callable and drops the signal's arguments. The handlers can
    // throw, as a bad date does, and Qt does not carry exceptions through its event loop, hence
    // Protegido around them.
    const auto p = [](auto f) { return [f] { registers::Protegido(f); }; };
    connect(btnNovo, &QPushButton::clicked, this, p([this] { Novo(); }));
    connect(btnAlterar, &QPushButton::clicked, this, p([this] { Alterar(); }));
    connect(btnExcluir, &QPushButton::clicked, this, p([this] { Excluir(); }));
    connect(btnImprimir, &QPushButton::clicked, this, p([this] { Imprimir(); }));
    connect(btnFiltrar, &QPushButton::clicked, this, p([this] { Atualiza(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, p([this] { Alterar(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { registers::Protegido([this, c] { TituloClick(c); }); });
    // textEdited fires for typing only, so the clear() in TituloClick does not start a second
    // refresh; activated below likewise answers to the user's choice and not to CarregaContas.
    connect(edtLoc, &QLineEdit::textEdited, this, p([this] { Atualiza(); }));
    connect(cbConta, &QComboBox::activated, this, p([this] { Atualiza(); }));
    // Grid rows count from 0 and records from 1, so row 4 is record 5. The comparison skips a move
    // when the query already stands there. setModel() gives the view a new selection model, so
    // this connection has to come after it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && qryCaixa.Active() && atual.row() != qryCaixa.RecNo() - 1)
                    qryCaixa.SetRecNo(atual.row() + 1);
            });
    InstalaTeclas(this, this);

    // opening: this month up to today, every account, the user's rights
    const QDate hoje = contexto_.Relogio().Hoje();
    edtInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    edtFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The rights are loaded for this menu and this form's object name before Permite is asked, so
    // setObjectName() must have run by now.
    contexto_.UsaMenu(QStringLiteral("MnLivroCaixa"));
    Dados->Habilitacoes(Dados->aMenu, objectName());
    // Kept as flags besides hiding the buttons, because the shortcut keys and the double click
    // reach Novo, Alterar and Excluir without a button.
    podeIncluir_ = Dados->Permite("INCLUIR");
    podeEditar_ = Dados->Permite("EDITAR");
    podeExcluir_ = Dados->Permite("EXCLUIR");
    btnNovo->setVisible(podeIncluir_);
    btnAlterar->setVisible(podeEditar_);
    btnExcluir->setVisible(podeExcluir_);
    const data::TQuery& e = Dados->qryEmpresa;
    // Only a company row holding "S" hides the previous balance; with no company row open it stays
    // visible.
    lblSaldoAnterior->setVisible(!(e.Active() && !e.IsEmpty() &&
                                   e.FieldByName("OCULTAR_SALDO_ANTERIOR").AsString() == QLatin1String("S")));
    // isVisibleTo() ignores that the form itself is not on screen yet; isVisible() would be false
    // here whatever the setting.
    lblValorSaldoAnterior->setVisible(lblSaldoAnterior->isVisibleTo(this));

    // The payment kind's name is worked out from TIPO for each summary row, so the report can
    // print it like a stored field.
    qryResumo.AddCalculatedField("NOME", QMetaType::fromType<QString>());
    qryResumo.OnCalcFields = [](data::TDataSet& ds) {
        ds.FieldByName("NOME").SetAsString(
            TServicoLivroCaixa::NomeTipoPagamento(ds.FieldByName("TIPO").AsString()));
    };
    CarregaContas();
    // idx is already 0 and vOrdem " ASC", so this counts as a second click on the same title: the
    // book opens sorted by code, descending.
    TituloClick(0);
}

// Members, the model and the queries among them, are destroyed before the QWidget base deletes the
// grid, so the grid lets go of the model first.
TfrmCaixa::~TfrmCaixa() {
    DBGrid1->setModel(nullptr);
}

// Refills the accounts and keeps the chosen one. If its code is no longer listed, findData() gives
// -1, which is raised to 0, the entry for all accounts.
void TfrmCaixa::CarregaContas() {
    const QVariant atual = cbConta->currentData();
    // Clearing and refilling would announce passing selections; signals stay off until the
    // function ends.
    const QSignalBlocker b(cbConta);
    cbConta->clear();
    cbConta->addItem(QStringLiteral("<todas as contas>"), 0);
    for (const TItemLista& c : TServicoListas(contexto_.Sessao()).Contas())
        cbConta->addItem(c.Texto, c.Codigo);
    cbConta->setCurrentIndex(std::max(0, cbConta->findData(atual)));
}

// Takes a snapshot of the screen's filter. It throws on a bad date, so callers build it before
// they touch the list. Conta is 0 when all accounts are chosen.
TFiltroCaixa TfrmCaixa::filtro() const {
    TFiltroCaixa f;
    f.Empresa = Dados->EmpresaAtual();
    f.Conta = cbConta->currentData().toInt();
    f.Inicio = DataDoTexto(edtInicio);
    f.Fim = DataDoTexto(edtFim);
    f.Coluna = static_cast<TColunaCaixa>(idx);
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Texto = edtLoc->text();
    const data::TQuery& e = Dados->qryEmpresa;
    // A missing company row reads as false, the same as any value but "S".
    f.PorParte =
        e.Active() && !e.IsEmpty() && e.FieldByName("PESQUISA_POR_PARTE").AsString() == QLatin1String("S");
    return f;
}

// Sorts by the clicked column. A first click on "Documento" gives ascending, a second descending,
// a third ascending again; a click on another title starts ascending. Columns outside 0 to 7 are
// ignored.
void TfrmCaixa::TituloClick(int coluna) {
    if (coluna < 0 || coluna > 7) return;
    // Compares with the previous column, so it has to run before idx is overwritten.
    vOrdem =
        coluna != idx || vOrdem != QLatin1String(" ASC") ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    idx = coluna;
    // The search text was meant for the former column and is not carried over to the new one.
    edtLoc->clear();
    // Writing all the titles anew removes the mark from the column sorted before. Imprimir relies
    // on the sorted title having a prefix of exactly two characters.
    for (int i = 0; i < 8; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosCaixa[i]));
    const QString titulo = QString::fromUtf8(kTitulosCaixa[coluna]);
    modelo_->SetTitulo(coluna, ">>" + titulo);
    modelo_->SetNegrito(coluna);
    lblLocalizar->setText("Localizar <<" + titulo + ">>");
    // Column 1 is the issue date, for which the period boxes serve as the search.
    if (coluna == 1)
        edtInicio->setFocus();
    else
        edtLoc->setFocus();
    Atualiza();
}

void TfrmCaixa::Atualiza(bool manterPosicao) {
    // a period that is no date stops here: the list shown stays
    const TFiltroCaixa f = filtro();
    // The entry's code is read while the query is still open, and an invalid value means there is
    // no row to return to. A code is used rather than a row number because the new filter or order
    // may move the row.
    const QVariant atual = manterPosicao && qryCaixa.Active() && !qryCaixa.IsEmpty()
                               ? qryCaixa.FieldByName("CODIGO").Value()
                               : QVariant();
    QVariantMap valores;
    vSql = TServicoLivroCaixa::SqlLista(Dados->Conexao, f, valores);
    qryCaixa.Close();
    qryCaixa.SetSQL(vSql);
    // Binds by the variant's own type so that dates and numbers do not travel as text; types not
    // named here go as strings. A value whose parameter does not occur in the statement is passed
    // over.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = qryCaixa.FindParam(it.key())) {
            if (it.value().metaType().id() == QMetaType::QDate)
                p->SetAsDate(it.value().toDate());
            else if (it.value().metaType().id() == QMetaType::Double)
                p->SetAsFloat(it.value().toDouble());
            else if (it.value().metaType().id() == QMetaType::Int)
                p->SetAsInteger(it.value().toInt());
            else
                p->SetAsString(it.value().toString());
        }
    qryCaixa.Open();
    if (atual.isValid()) qryCaixa.Locate("CODIGO", atual);

    // no total of another filter beside these rows
    Totais = {};
    for (QLabel* l : {lblValorSaldoAnterior, lblValorEntrada, lblValorSaida, lblValorSaldo})
        l->clear();
    pedeTotais(f);
    TServicoLivroCaixa(contexto_.Sessao()).AbreResumo(qryResumo, f);
}

// Starts one background read of the totals and counts it as pending. The connection is created at
// the first request, from the same database parameters, and then reused.
void TfrmCaixa::pedeTotais(const TFiltroCaixa& f) {
    if (!fundo_) fundo_ = std::make_unique<data::TConexaoFundo>(contexto_.Sessao().Banco().Params());
    ++totaisPendentes_;
    // Session and filter are captured by value, since the work may run after this function has
    // returned and the boxes have changed.
    const core::TSessao base = contexto_.Sessao();
    fundo_->Pede(
        [base, f](data::TConnection& conexao) {
            // Only this copy of the session points to the background connection; the screen's
            // session keeps its own.
            core::TSessao s = base;
            s.Conexao = &conexao;
            const TTotaisCaixa t = TServicoLivroCaixa(s).Totais(f);
            // The order of the three amounts must match the reading below; the final balance is
            // not sent, as Saldo() derives it.
            return QVariant(QVariantList{t.SaldoAnterior, t.Entrada, t.Saida});
        },
        this,
        [this, f](int numero, const QVariant& valor, const QString& erro) {
            // Counted down for outdated and failed answers too, otherwise EsperaTotais would wait
            // for ever. With two requests numbered 1 and 2, the answer to 1 only lowers the
            // counter and the answer to 2 fills the labels.
            --totaisPendentes_;
            // the latest filter wins; a failed background read is read here
            if (numero == fundo_->Ultima())
                registers::Protegido([&] {
                    if (erro.isEmpty()) {
                        const QVariantList v = valor.toList();
                        Totais = {v.value(0).toLongLong(), v.value(1).toLongLong(), v.value(2).toLongLong()};
                    } else {
                        Totais = TServicoLivroCaixa(contexto_.Sessao()).Totais(f);
                    }
                    lblValorSaldoAnterior->setText(br::FormataValor(Totais.SaldoAnterior));
                    lblValorEntrada->setText(br::FormataValor(Totais.Entrada));
                    lblValorSaida->setText(br::FormataValor(Totais.Saida));
                    lblValorSaldo->setText(br::FormataValor(Totais.Saldo()));
                });
            // Placed after the guarded block, so that waiting code is released even when showing
            // the totals did not succeed.
            if (totaisPendentes_ == 0) emit Totalizado();
        });
}

void TfrmCaixa::EsperaTotais() {
    // With nothing pending no Totalizado would come, and the loop below would not end.
    if (totaisPendentes_ == 0) return;
    QEventLoop espera;
    connect(this, &TfrmCaixa::Totalizado, &espera, &QEventLoop::quit);
    // The answers need a running event loop to be delivered. Holding back user input keeps a
    // keystroke from changing the filter under the caller.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

// Passes code 0 where Alterar passes an entry's code. The list is reloaded whether or not the
// dialog saved something.
void TfrmCaixa::Novo() {
    if (!podeIncluir_) return;
    TfrmCadCaixa cad(contexto_, 0, this);
    ui::ExecModal(cad);
    Atualiza(true);
}

// The service judges the current row before approval is asked for, so nobody is called to approve
// a change that would be refused anyway. A missing right ends the call silently.
void TfrmCaixa::Alterar() {
    if (!podeEditar_) return;
    TServicoLivroCaixa servico(contexto_.Sessao());
    if (const auto recusa = servico.RecusaAlterar(&qryCaixa)) {
        ui::ShowMessage(recusa->Mensagem);
        return;
    }
    if (!Aprovado(contexto_, this)) return;
    TfrmCadCaixa cad(contexto_, qryCaixa.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(cad);
    Atualiza(true);
}

void TfrmCaixa::Excluir() {
    if (!podeExcluir_) return;
    TServicoLivroCaixa servico(contexto_.Sessao());
    if (const auto recusa = servico.RecusaExcluir(&qryCaixa)) {
        // The refusal itself says whether it is shown as an error or as a plain message.
        if (recusa->Erro)
            ui::ShowError(recusa->Mensagem);
        else
            ui::ShowMessage(recusa->Mensagem);
        return;
    }
    if (!Aprovado(contexto_, this)) return;
    if (!ui::AskYesNo(QStringLiteral("Deseja realmente excluir conta?"), QString::fromUtf8("Confirmação")))
        return;
    // Read before the deletion, because it is needed both by the service and for the reload.
    const int transferencia = qryCaixa.FieldByName("TRANSFERENCIA").AsInteger();
    servico.Exclui(qryCaixa.FieldByName("CODIGO").AsInteger(), transferencia);
    // A transfer number of 1 or more reloads without seeking the former position; 0 asks for it to
    // be kept.
    Atualiza(transferencia < 1);
}

// Fills linhas and returns the balance to print: the one on screen plus what the open tills hold.
// For example, 1500.00 in the book and 250.50 in open tills give 1750.50. A bad date throws before
// the wait begins.
double TfrmCaixa::LinhasImpressao(data::TMemDataSet& linhas) {
    const TFiltroCaixa f = filtro();
    EsperaTotais(); // the printout carries the balance shown
    // a till still open has booked none of its sales yet: its line says so, with what it holds
    // (a search text lists found rows only, no till's)
    const double abertos = pos::TServicoResumoCaixa::LivroComCaixasAbertos(
        contexto_.Sessao(), qryCaixa, linhas, f.Inicio, f.Fim, f.Texto.isEmpty() ? f.Conta : -1);
    return br::ArredondaReais(br::Reais(Totais.Saldo()) + abertos);
}

void TfrmCaixa::Imprimir() {
    const TFiltroCaixa f = filtro();
    data::TMemDataSet linhas;
    // Has to come before Totais is read below, because it waits for pending totals.
    const double saldoImpresso = LinhasImpressao(linhas);
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelCaixa"))) return;
    // The report takes datasets, and the previous balance exists only as a number in Totais, so it
    // is wrapped in a dataset of one row. Both local datasets live until ShowReport() returns.
    data::TMemDataSet saldo;
    saldo.AddField("SALDO_ANTERIOR", QMetaType::fromType<double>());
    saldo.CreateDataSet();
    saldo.Append();
    saldo.FieldByName("SALDO_ANTERIOR").SetAsFloat(br::Reais(Totais.SaldoAnterior));
    saldo.Post();
    rel.RegistrarDataSet("frxDBCaixa", linhas);
    rel.RegistrarDataSet("frxDBSaldo", saldo);
    rel.RegistrarDataSet("frxDBResumo", qryResumo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.Variavel("TITULO", cbConta->currentText());
    QString parametro = "PERÍODO DE " + f.Inicio.toString(QStringLiteral("dd/MM/yyyy")) + " ATÉ " +
                        f.Fim.toString(QStringLiteral("dd/MM/yyyy")) + " ";
    if (!edtLoc->text().isEmpty()) parametro += " | FILTRO:" + edtLoc->text();
    // Cuts off the ">>" set by TituloClick: ">>Emissão" is printed as "Emissão".
    parametro += " | ORDENADO: " + modelo_->Titulo(idx).mid(2);
    rel.Variavel("PARAMETRO", parametro);
    rel.Variavel("SALDO", br::FormataReais(saldoImpresso));
    rel.ShowReport();
}

void TfrmCaixa::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and causes no reload.
    if (e->spontaneous()) return;
    abrindo_ = true;
    // A zero timer fires once control is back in the event loop, so focus given while the tab is
    // being shown still finds abrindo_ true.
    QTimer::singleShot(0, this, [this] { abrindo_ = false; });
    // every activation of the tab reloads the accounts and the list
    registers::Protegido([this] {
        // The accounts come first, because the refresh reads its account from this box.
        CarregaContas();
        Atualiza(true);
    });
}

void TfrmCaixa::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    larguras();
}

// At a width of 1000 the history column gets 250 pixels and the code column 50; integer division
// drops fractions.
void TfrmCaixa::larguras() {
    const int w = width();
    for (int i = 0; i < 8; ++i)
        DBGrid1->setColumnWidth(i, w * kLarguras[i] / 100);
}

// Handles keys for the screen's widgets; returning true keeps the key from the widget that had the
// focus. tratada starts true, and the branches that leave a key to the widget set it to false.
bool TfrmCaixa::eventFilter(QObject* o, QEvent* e) {
    // the list drops down when the user enters it, not when the tab gives it the first focus
    if (e->type() == QEvent::FocusIn && o == cbConta && !abrindo_) {
        // Only entering by keyboard opens the list; a mouse click opens it by itself.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
            cbConta->showPopup();
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    bool tratada = true;
    registers::Protegido([&] {
        switch (k->key()) {
        case Qt::Key_F2:
            Novo();
            return;
        case Qt::Key_F3:
            Alterar();
            return;
        case Qt::Key_F4:
            Imprimir();
            return;
        case Qt::Key_F5:
            Atualiza(true);
            return;
        case Qt::Key_F6:
            edtInicio->setFocus();
            return;
        case Qt::Key_F9:
            Atualiza();
            return;
        case Qt::Key_F12:
            // The shortcut reason is what makes the FocusIn branch above drop the list down.
            cbConta->setFocus(Qt::ShortcutFocusReason);
            return;
        case Qt::Key_Delete:
            if (o == edtLoc || qobject_cast<QLineEdit*>(o)) {
                tratada = false; // deleting typed text
                return;
            }
            // Ctrl+Delete outside a text box is swallowed without deleting.
            if (!ctrl) Excluir();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // From the search box the arrows move through the records while the typing focus
            // stays; other widgets keep their own arrow keys.
            if (o != edtLoc) {
                tratada = false;
                return;
            }
            if (qryCaixa.Active()) k->key() == Qt::Key_Up ? qryCaixa.Prior() : qryCaixa.Next();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter still reaches buttons and the grid; elsewhere it steps to the next field.
            if (qobject_cast<QPushButton*>(o) || o == DBGrid1) {
                tratada = false;
                return;
            }
            focusNextChild();
            return;
        default:
            tratada = false;
        }
    });
    return tratada || QWidget::eventFilter(o, e);
}

// The parent owns the screen; without one, the caller has to delete it.
QWidget* CriaLivroCaixa(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmCaixa(contexto, parent);
}

} // namespace qelt::finance
