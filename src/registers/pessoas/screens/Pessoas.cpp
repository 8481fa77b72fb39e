/*
 * Lists the people in Dados->qryPessoas, filtered by search text, role tab and situation tab, and
 * starts the work on them: register, receivables, report and postal code update. Each change of
 * filter or order ends in Pesquisa, which closes the query, builds the SQL from vSql and opens it
 * again. The query is shared with the person register, so its current row is both what the grid
 * marks and what the register edits. Buttons and function keys lead to the same commands, which
 * check for themselves whether they may run.
 */
#include "registers/pessoas/screens/Pessoas.h"

#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/CidadePessoa.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/FinanceiroPessoa.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

namespace {

// Titles in column order, used from the first TituloClick on; the index is also the value kept in
// idx.
const char* const kCaptionsPessoas[9] = {"Código",   "Nome/Razão", "Apelido/Fantasia",
                                         "CPF/CNPJ", "RG/IE",      "Endereço",
                                         "Cidade",   "UF",         "Recebimento"};
// Titles the model starts with; the first TituloClick, made by FormShow, replaces them with the
// ones above.
const char* const kDesignPessoas[9] = {"Código",    "Razão/Nome", "Fantasia/Apelido",
                                       "CPF/CNPJ",  "IE",         "Endereço",
                                       "Município", "UF",         "Recebimento"};
const QString kSemTelaLista = QStringLiteral("Tela ainda não disponível nesta versão.");

// Re-enables a button when the command ends, however it ends.
struct TReabilita {
    QPushButton* botao;
    ~TReabilita() { botao->setEnabled(true); }
};

} // namespace

TfrmPessoas::TfrmPessoas(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), vSql(kSqlListaPessoas) {
    setObjectName("frmPessoas");
    setWindowTitle(QStringLiteral("Contatos"));

    grpLocalizar = new QGroupBox(QStringLiteral("F6 | Localizar "), this);
    grpLocalizar->setObjectName("grpLocalizar");
    edtLoc = new QLineEdit(grpLocalizar);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    // Rewriting the text sends the cursor to the end, hence the restore. setText does not emit
    // textEdited, so there is no recursion, but it does emit textChanged, which drives the search.
    connect(edtLoc, &QLineEdit::textEdited, edtLoc, [this](const QString& t) {
        const int pos = edtLoc->cursorPosition();
        edtLoc->setText(MaiusculasAZ(t));
        edtLoc->setCursorPosition(pos);
    });
    auto* lLoc = new QVBoxLayout(grpLocalizar);
    lLoc->addWidget(edtLoc);

    tabPapel = new QTabBar(this);
    tabPapel->setObjectName("tabPapel");
    // The tab order matters: the index goes as a number to MontaPesquisaPessoas and
    // PreencheNovaPessoa, so a tab put in the middle would shift the meaning of those after it.
    for (const char* t :
         {"Clientes", "Funcionários", "Fornecedores", "Administradoras", "Parceiros", "Todos"})
        tabPapel->addTab(QString::fromUtf8(t));
    tabSituacao = new QTabBar(this);
    tabSituacao->setObjectName("tabSituacao");
    // The index of this bar is passed to the search as well, so its order is fixed in the same
    // way.
    for (const char* t : {"Ativos", "Inativos", "Todos"})
        tabSituacao->addTab(QString::fromUtf8(t));

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    QStringList campos;
    for (const char* c : kColunasPessoas)
        campos << QLatin1String(c);
    modelo_ = std::make_unique<TModeloLista>(Dados->qryPessoas, campos);
    modelo_->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    modelo_->SelecaoTexto = Qt::black;
    modelo_->SelecaoNegrito = true;
    for (int c = 0; c < 9; ++c)
        modelo_->SetTitulo(c, QString::fromUtf8(kDesignPessoas[c]));
    DBGrid1->setModel(modelo_.get());

    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        // Without this, Enter in another control could click a button, since push buttons in a
        // QDialog are auto-default.
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao("btnNovo", "F2 | Novo");
    btnAlterar = botao("btnAlterar", "F3 | Alterar");
    btnImprimir = botao("btnImprimir", "F4 | Imprimir");
    btnAtualizar = botao("btnAtualizar", "F5 | Atualizar");
    btnFinanceiro = botao("btnFinanceiro", "F9 | Financeiro");
    // Read once, when the list is built: an opener registered later does not enable the button of
    // this instance.
    btnFinanceiro->setEnabled(FinanceiroPessoaDisponivel());
    if (!btnFinanceiro->isEnabled()) btnFinanceiro->setToolTip(kSemTelaLista);
    memoCEP = new QPlainTextEdit(this);
    memoCEP->setObjectName("memoCEP");
    memoCEP->setReadOnly(true);
    memoCEP->hide();

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnImprimir, btnAtualizar, btnFinanceiro})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grpLocalizar);
    lay->addWidget(tabPapel);
    lay->addWidget(DBGrid1, 1);
    lay->addWidget(memoCEP);
    lay->addWidget(tabSituacao);
    lay->addLayout(botoes);

    // rights of the signed-in user on this screen
    contexto_.UsaMenu(QStringLiteral("MnPessoas"));
    // The rights are looked up under the object name, so setObjectName must come earlier, and
    // Permite is asked only after this call. Hiding a button blocks its key too, because Novo and
    // Editar test visibility.
    Dados->Habilitacoes(Dados->aMenu, objectName());
    btnNovo->setVisible(Dados->Permite(QStringLiteral("INCLUIR")));
    btnAlterar->setVisible(Dados->Permite(QStringLiteral("EDITAR")));

    // The signals are connected last: adding the first tab to a QTabBar already emits
    // currentChanged, which would otherwise start a search on a half-built screen.
    connect(btnNovo, &QPushButton::clicked, this, [this] { Protegido([this] { Novo(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { Protegido([this] { Editar(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Protegido([this] { Imprimir(); }); });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { Protegido([this] { Atualizar(); }); });
    connect(btnFinanceiro, &QPushButton::clicked, this, [this] { Protegido([this] { abreFinanceiro(); }); });
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Protegido([this] { Pesquisa(); }); });
    connect(tabPapel, &QTabBar::currentChanged, this, [this] { Protegido([this] { Pesquisa(); }); });
    connect(tabSituacao, &QTabBar::currentChanged, this, [this] { Protegido([this] { Pesquisa(); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Protegido([this, c] { TituloClick(c); }); });
    // The first click of a double click has already emitted clicked, so the handler below has
    // moved the query to this row before Editar reads it.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (btnAlterar->isVisible()) Protegido([this] { Editar(); });
    });
    connect(DBGrid1, &QTableView::clicked, this,
            [](const QModelIndex& i) { Dados->qryPessoas.SetRecNo(i.row() + 1); });
}

// modelo_ is destroyed before the QDialog base deletes the grid, so the grid is detached from it
// here.
TfrmPessoas::~TfrmPessoas() {
    DBGrid1->setModel(nullptr);
}

// The shared instance wins whenever there is one, as the test is made on each call. Otherwise a
// private one is created on first use and kept for the life of the screen.
core::TDMRotinas& TfrmPessoas::rotinas() {
    if (core::DMRotinas) return *core::DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<core::TDMRotinas>(contexto_.Instalacao());
    return *rotinasProprias_;
}

// Runs FormShow only when the program shows the dialog, not when the window system restores it. Qt
// registers a filter object once per widget, so showing again does not double the keys.
void TfrmPessoas::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Protegido([this] { FormShow(); });
}

void TfrmPessoas::FormShow() {
    // Storing column 1 with DESC makes the TituloClick(1) below flip to ASC, so the list opens by
    // name, ascending.
    idx = 1;
    vOrdem = QStringLiteral(" DESC");
    edtLoc->setFocus();
    const int largura = screen() ? screen()->availableGeometry().width() : width();
    // The shares add up to 117, so the columns outgrow the screen width and the grid scrolls
    // sideways. On a 1000 pixel screen the code gets 50 and the name 250; the ninth column keeps
    // its default width.
    const int porCento[8] = {5, 25, 21, 10, 10, 25, 19, 2};
    for (int c = 0; c < 8; ++c)
        DBGrid1->setColumnWidth(c, qRound(largura * porCento[c] / 100.0));
    TituloClick(1);
    data::TQuery& p = Dados->qryPessoas;
    // An opening search without rows gets a final-consumer record. Active is tested first because
    // a failed search also shows nothing, but leaves the query closed, and then no row may be
    // added.
    if (p.Active() && p.IsEmpty()) {
        p.Append();
        TServicoPessoa::PreencheConsumidorFinal(p, EmpresaDaPessoa(),
                                                Dados->Numerador("PESSOA", "CODIGO", "N", "", ""));
        p.Post();
    }
}

// Makes a column the search and sort column. A new column starts ascending, and the same one again
// toggles: with idx 1 and ASC, a click on 1 gives DESC and the next one ASC, while a click on 3
// gives ASC.
void TfrmPessoas::TituloClick(int coluna) {
    if (coluna < 0 || coluna > 8) return;
    {
        // clear() would emit textChanged and search once with the old column; the blocker leaves
        // just the search at the end. The box is emptied because its text was meant for the
        // previous column.
        const QSignalBlocker bloqueio(edtLoc);
        edtLoc->clear();
    }
    vOrdem =
        (coluna == idx && vOrdem == QLatin1String(" ASC")) ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    idx = coluna;
    // All titles are written again so that the previous column loses its ">>" mark.
    for (int c = 0; c < 9; ++c)
        modelo_->SetTitulo(c, QString::fromUtf8(kCaptionsPessoas[c]));
    const QString caption = QString::fromUtf8(kCaptionsPessoas[coluna]);
    grpLocalizar->setTitle("F6 | Localizar <<" + caption + ">>");
    modelo_->SetTitulo(coluna, ">>" + caption);
    modelo_->SetNegrito(coluna);
    // the code column takes digits only
    if (coluna == 0)
        edtLoc->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtLoc));
    else
        edtLoc->setValidator(nullptr);
    // Comes after the changes above because it reads idx, vOrdem and the emptied box.
    Pesquisa();
    edtLoc->setFocus();
}

// Rebuilds the list from the current filters. The same p supplies both the SQL and the parameter
// values, so the two agree; the text has to be set before its parameters. A search without rows
// leaves the query open and empty, a failed one leaves it closed, so the commands test both Active
// and IsEmpty.
void TfrmPessoas::Pesquisa() {
    data::TQuery& q = Dados->qryPessoas;
    q.Close();
    try {
        const TPesquisaPessoas p =
            MontaPesquisaPessoas(Dados->Conexao, idx, edtLoc->text(), EmpresaDaPessoa().PesquisaPorParte,
                                 tabPapel->currentIndex(), tabSituacao->currentIndex(), vOrdem);
        q.SetSQL(SqlPesquisaPessoas(vSql, p));
        ParametrosPesquisaPessoas(q, p);
        q.Open();
    } catch (const std::exception&) {
        q.Close(); // a search that fails leaves the list empty, without a message
    }
}

// Runs the register on a new row or on the current one. The guard object is declared before the
// dialog and so re-enables the button after the dialog is destroyed, also on an exception. While
// the button is off, Novo or Editar for it returns at once.
void TfrmPessoas::abreCadastro(bool novo) {
    QPushButton* botao = novo ? btnNovo : btnAlterar;
    botao->setEnabled(false);
    const TReabilita reabilita{botao};
    data::TQuery& p = Dados->qryPessoas;
    TfrmCadPessoa cadastro(contexto_, this);
    frmCadPessoa = &cadastro;
    if (novo) {
        // The query may be closed here, because a failed search ends that way.
        if (!p.Active()) p.Open();
        p.Append();
        // a person made on the suppliers' tab is a supplier
        TServicoPessoa::PreencheNovaPessoa(p, EmpresaDaPessoa(),
                                           Dados->Numerador("PESSOA", "CODIGO", "N", "", ""),
                                           tabPapel->currentIndex());
    } else {
        // Editar has made sure that there is a current row.
        p.Edit();
    }
    ui::ExecModal(cadastro);
    edtLoc->setFocus();
}

void TfrmPessoas::Novo() {
    // F2 gets here without the button, so a hidden button, meaning no right to include, has to be
    // checked again.
    if (!btnNovo->isVisible() || !btnNovo->isEnabled()) return;
    abreCadastro(true);
}

void TfrmPessoas::Editar() {
    const data::TQuery& p = Dados->qryPessoas;
    // F3 reaches this as well; besides the right to edit there must be a row to edit.
    if (!btnAlterar->isVisible() || !btnAlterar->isEnabled() || !p.Active() || p.IsEmpty()) return;
    abreCadastro(false);
}

void TfrmPessoas::abreFinanceiro() {
    const data::TQuery& p = Dados->qryPessoas;
    if (!btnFinanceiro->isEnabled() || !p.Active() || p.IsEmpty()) return;
    AbreFinanceiroPessoa(contexto_, this, p.FieldByName("CODIGO").AsInteger());
}

void TfrmPessoas::Atualizar() {
    if (!btnAtualizar->isEnabled()) return;
    btnAtualizar->setEnabled(false);
    const TReabilita reabilita{btnAtualizar};
    data::TQuery& p = Dados->qryPessoas;
    // Pesquisa closes the query and loses the position, so the code is kept and searched for again
    // afterwards. An empty list gives an invalid QVariant, which skips the Locate, and so does a
    // search that failed.
    const QVariant codigo = p.Active() && !p.IsEmpty() ? p.FieldByName("CODIGO").Value() : QVariant();
    Pesquisa();
    if (codigo.isValid() && p.Active()) p.Locate("CODIGO", codigo);
}

// Describes the filters for the report heading, for example "TIPO:Clientes | SITUAÇÃO:Ativos |
// FILTRO:ANA | ORDENADO: Nome/Razão". The ">>" that TituloClick puts on the sorted column is taken
// out.
QString TfrmPessoas::Parametro() const {
    QString r = "TIPO:" + tabPapel->tabText(tabPapel->currentIndex()) + QStringLiteral(" | SITUAÇÃO:") +
                tabSituacao->tabText(tabSituacao->currentIndex());
    if (!edtLoc->text().isEmpty()) r += " | FILTRO:" + edtLoc->text();
    return r + " | ORDENADO: " + modelo_->Titulo(idx).remove(QStringLiteral(">>"));
}

void TfrmPessoas::Imprimir() {
    if (!btnImprimir->isEnabled()) return;
    btnImprimir->setEnabled(false);
    // Restores button and focus at each way out below: nothing to print, no template, an exception
    // or a shown report.
    struct TFoco {
        TfrmPessoas* tela;
        ~TFoco() {
            tela->btnImprimir->setEnabled(true);
            tela->edtLoc->setFocus();
        }
    } foco{this};
    data::TQuery& p = Dados->qryPessoas;
    if (!p.Active() || p.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Informações não encontradas!"));
        return;
    }
    report::TRelatorio relatorio;
    if (!relatorio.LoadFromFile(QStringLiteral("RelPessoas"))) return; // a missing template is not reported
    // The report reads the live query, so it prints the rows of the current search.
    relatorio.RegistrarDataSet(QStringLiteral("frxDBClientes"), p);
    relatorio.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
    relatorio.Variavel(QStringLiteral("PARAMETRO"), Parametro());
    relatorio.ShowReport();
}

// Runs the postal code update over the people and shows its progress, line by line, in memoCEP,
// which stays hidden until then.
void TfrmPessoas::AtualizaCEP() {
    memoCEP->clear();
    memoCEP->show();
    // Turns the lookup's addresses into the type the people service takes; a code with no match
    // gives an empty vector.
    const TServicoPessoa::TConsultaCEP consulta = [this](const QString& cep) {
        std::vector<TEnderecoPessoa> r;
        for (const core::TEnderecoCEP& e : rotinas().BuscaCEP(cep))
            r.push_back({e.Tipo_Logradouro, e.Logradouro, e.Bairro, e.Complemento, e.Municipio, e.UF});
        return r;
    };
    try {
        TServicoPessoa(contexto_.Sessao())
            .AtualizaCEPs(
                consulta, [this](const QString& linha) { memoCEP->appendPlainText(linha); }, VAlterados);
    } catch (const std::exception&) {
        // the run ends at the first failure; what it committed stays
    }
    // Reached after a failure too, since the catch ends normally.
    ui::ShowMessage("Total de CEP atualizados: " + QString::number(VAlterados));
}

// Returns true when the key belongs to a command, even if that command then declines to run;
// eventFilter swallows the key on true.
bool TfrmPessoas::teclaLista(int tecla) {
    switch (tecla) {
    case Qt::Key_F2:
        Protegido([this] { Novo(); });
        return true;
    case Qt::Key_F3:
        Protegido([this] { Editar(); });
        return true;
    case Qt::Key_F4:
        Protegido([this] { Imprimir(); });
        return true;
    case Qt::Key_F5:
        Protegido([this] { Atualizar(); });
        return true;
    case Qt::Key_F6:
        edtLoc->setFocus();
        return true;
    case Qt::Key_F9:
        Protegido([this] { abreFinanceiro(); });
        return true;
    case Qt::Key_F11:
        Protegido([this] { AtualizaCEP(); });
        return true;
    default:
        return false;
    }
}

bool TfrmPessoas::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (teclaLista(k->key())) return true;
    data::TQuery& p = Dados->qryPessoas;
    // Up and Down move the query while the focus stays in the search box, and the grid follows:
    // record 1 is row 0.
    if (o == edtLoc && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        if (p.Active() && !p.IsEmpty()) {
            if (k->key() == Qt::Key_Up)
                p.Prior();
            else
                p.Next();
            DBGrid1->selectRow(p.RecNo() - 1);
        }
        return true;
    }
    // Enter moves on to the next control as Tab would, except on a button, which gets the key
    // itself.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void MostraPessoasModal(core::TContextoAplicacao& contexto, QWidget* dono) {
    data::TQuery& p = Dados->qryPessoas;
    if (!p.Active()) p.Open();
    p.Append();
    // The list is a local object, gone when this function returns.
    TfrmPessoas lista(contexto, dono);
    ui::ExecModal(lista);
}

} // namespace qelt::registers
