/*
 * Lists the payable titles with their payments and totals, and starts entry, settlement, reversal,
 * deletion and printing from the selected row. The titles live in Dados->qryCP, which Filtrar
 * rebuilds from the filter fields, the tab, and the column and direction held in idx and vOrdem.
 * The current row of that query decides which payments AbrePagamentos loads into qryPagamentos and
 * which title an action works on. Actions that change data end in Filtrar or Atualizar; the second
 * also returns to the title that was current. Buttons and keys share the same methods, which test
 * the user's rights themselves.
 */
#include "finance/screens/ConsPagar.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/ConsultaReceber.h"
#include "finance/Estornos.h"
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
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Indexed by grid column, in the same order as TServicoConsultaPagar::Campo. This array and the
// widths below need an entry for each of the kColunas columns, since the loops index them without
// a check.
const char* const kTitulosPagar[] = {"...",        "Número",     "Emissão", "Produto",  "Doc",
                                     "Fornecedor", "Vencimento", "Valor",   "Desconto", "Juros",
                                     "Vl.Pago",    "Pago Em",    "Saldo"};
// Shares of the screen width: on a screen 1280 pixels wide, 0.2 gives the supplier column 256
// pixels. They add up to 0.93.
const double kLargurasPagar[] = {0.02, 0.05, 0.05, 0.06, 0.18, 0.2, 0.06, 0.05, 0.05, 0.05, 0.05, 0.06, 0.05};
} // namespace

// The order matters: the grids get their models before their selection signals are connected, and
// the rights, dates and suppliers are set before TituloClick runs the first query with them.
TfrmConsPagar::TfrmConsPagar(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryPagamentos(&Dados->Conexao) {
    setObjectName("frmConsPagar");
    setWindowTitle(QStringLiteral("Contas Pagar"));

    cbFornecedor = new QComboBox(this);
    cbFornecedor->setObjectName("cbFornecedor");
    maskInicio = new QLineEdit(this);
    maskInicio->setObjectName("maskInicio");
    maskFim = new QLineEdit(this);
    maskFim->setObjectName("maskFim");
    for (QLineEdit* e : {maskInicio, maskFim})
        e->setInputMask(QStringLiteral("00/00/0000;_"));
    ChkPeriodo = new QCheckBox(QString::fromUtf8("Informar Período"), this);
    ChkPeriodo->setObjectName("ChkPeriodo");
    ChkPeriodo->setChecked(true);
    btnFiltrar = new QPushButton(QString::fromUtf8("Filtrar Período"), this);
    btnFiltrar->setObjectName("btnFiltrar");
    lblDescricao = new QLabel(QStringLiteral("Localizar"), this);
    lblDescricao->setObjectName("lblDescricao");
    edtLoc = new QLineEdit(this);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    auto* filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Selecione Fornecedor:"), this), 0, 0);
    filtro->addWidget(lblDescricao, 0, 4);
    filtro->addWidget(cbFornecedor, 1, 0);
    filtro->addWidget(maskInicio, 1, 1);
    filtro->addWidget(maskFim, 1, 2);
    filtro->addWidget(ChkPeriodo, 1, 3);
    filtro->addWidget(edtLoc, 1, 4);
    filtro->addWidget(btnFiltrar, 1, 5);

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName("TabSet1");
    // The position of a tab has meaning: filtro() casts it to TSituacaoPagar, and ajustaSelecao
    // tests for 1 and 2. Reordering the tabs means changing both.
    for (const char* t : {"Todos", "À Pagar", "Atrasadas", "Pagas"})
        TabSet1->addTab(QString::fromUtf8(t));

    QStringList campos;
    for (int i = 0; i < TServicoConsultaPagar::kColunas; ++i)
        campos << TServicoConsultaPagar::Campo(i);
    auto modelo = std::make_unique<TModeloTitulos>(Dados->qryCP, campos);
    modelo->Ds = &Dados->qryCP;
    modelo_ = std::move(modelo);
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
    ChckSeleciona = new QCheckBox(this);
    ChckSeleciona->setObjectName("ChckSeleciona");

    modeloPagamentos_ = std::make_unique<registers::TModeloLista>(
        qryPagamentos,
        QStringList{"DATA", "VALOR_PARCELA", "JUROS", "DESCONTO", "VALOR_RECEBIDO", "NUMERO_CHEQUE"});
    {
        const char* const titulos[] = {"Data do Pagamento", "Valor Parcela", "Juros",
                                       "Desconto",          "Valor Pago",    "Cheque"};
        for (int i = 0; i < 6; ++i)
            modeloPagamentos_->SetTitulo(i, QString::fromUtf8(titulos[i]));
    }
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setModel(modeloPagamentos_.get());
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();

    lTotalPagar = new QLabel(br::FormataValor(0), this);
    lTotalPagar->setObjectName("lTotalPagar");
    lTotalPago = new QLabel(br::FormataValor(0), this);
    lTotalPago->setObjectName("lTotalPago");
    auto* totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(new QLabel(QString::fromUtf8("TOTAL À PAGAR|"), this));
    totais->addWidget(lTotalPagar);
    totais->addWidget(new QLabel(QStringLiteral("TOTAL PAGO |"), this));
    totais->addWidget(lTotalPago);

    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao(QStringLiteral("F2 | Novo"), "btnNovo");
    btnAlterar = botao(QStringLiteral("F3 | Alterar"), "btnAlterar");
    btnImp = botao(QStringLiteral("F4 | Imprimir"), "btnImp");
    btnAtualizar = botao(QStringLiteral("F5 | Atualizar"), "btnAtualizar");
    btnBaixar = botao(QStringLiteral("F7\nBaixar"), "btnBaixar");
    btnBaixaLote = botao(QStringLiteral("F8\nBaixar\nLote"), "btnBaixaLote");
    btnEstornar = botao(QStringLiteral("F8 | Estornar"), "btnEstornar");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnImp, btnAtualizar, btnBaixar, btnBaixaLote, btnEstornar})
        botoes->addWidget(b);
    botoes->addStretch();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtro);
    lay->addWidget(TabSet1);
    lay->addWidget(ChckSeleciona);
    lay->addWidget(DBGrid1, 1);
    lay->addWidget(new QLabel(QStringLiteral("Desdobramentos de Parcelas"), this));
    lay->addWidget(DBGrid2);
    lay->addLayout(totais);
    lay->addLayout(botoes);

    // Wraps an action so that it runs inside registers::Protegido. The lambda takes no parameters,
    // so signal arguments are dropped; handlers that need the argument are written out below.
    const auto p = [](auto f) { return [f] { registers::Protegido(f); }; };
    connect(btnFiltrar, &QPushButton::clicked, this, p([this] { Filtrar(); }));
    connect(btnAtualizar, &QPushButton::clicked, this, p([this] { Atualizar(); }));
    connect(btnNovo, &QPushButton::clicked, this, p([this] { Novo(); }));
    connect(btnAlterar, &QPushButton::clicked, this, p([this] { Alterar(); }));
    connect(btnImp, &QPushButton::clicked, this, p([this] {
                // Runs the filter again so that the report prints what the fields now say, not the
                // result of an earlier search.
                Filtrar();
                report::TRelatorio rel;
                if (!rel.LoadFromFile(QStringLiteral("RelPagar"))) return;
                rel.RegistrarDataSet("frxDBPagar", Dados->qryCP);
                rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
                // TituloClick puts >> before the title of the sorted column; mid(2) removes it, so
                // >>Vencimento is printed as Vencimento.
                rel.Variavel("PARAMETRO", QString::fromUtf8(" SITUAÇÃO:") +
                                              TabSet1->tabText(TabSet1->currentIndex()) +
                                              " | ORDENADO: " + modelo_->Titulo(idx).mid(2));
                rel.ShowReport();
            }));
    connect(btnBaixar, &QPushButton::clicked, this, p([this] { Baixar(); }));
    connect(btnBaixaLote, &QPushButton::clicked, this, p([this] { BaixaLote(); }));
    connect(btnEstornar, &QPushButton::clicked, this, p([this] { Estornar(); }));
    connect(TabSet1, &QTabBar::currentChanged, this, p([this] { Filtrar(); }));
    // The query runs again on each change of the search text, so it also runs while the user
    // types. TituloClick blocks this signal when it clears the field.
    connect(edtLoc, &QLineEdit::textChanged, this, p([this] { Filtrar(); }));
    connect(cbFornecedor, &QComboBox::activated, this, p([this] { EscolheFornecedor(); }));
    connect(ChckSeleciona, &QCheckBox::clicked, this,
            [this](bool b) { registers::Protegido([this, b] { SelecionaTodos(b); }); });
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { registers::Protegido([this, i] { CelulaClick(i.row()); }); });
    connect(DBGrid1, &QTableView::doubleClicked, this, p([this] { Alterar(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { registers::Protegido([this, c] { TituloClick(c); }); });
    // setModel creates a new selection model, so this connection has to come after it and would be
    // lost if the model were replaced.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                registers::Protegido([this, atual] {
                    data::TQuery& q = Dados->qryCP;
                    // Grid rows count from 0 and RecNo from 1, so row 4 is record 5. Nothing is
                    // moved when the query is already there, but the payments are loaded in either
                    // case.
                    if (atual.isValid() && q.Active() && atual.row() != q.RecNo() - 1)
                        q.SetRecNo(atual.row() + 1);
                    AbrePagamentos();
                });
            });
    // Keeps qryPagamentos on the selected payment, because Estornar reverses the current record of
    // that query.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && qryPagamentos.Active() && atual.row() != qryPagamentos.RecNo() - 1)
                    qryPagamentos.SetRecNo(atual.row() + 1);
            });
    InstalaTeclas(this, this);

    contexto_.UsaMenu(QStringLiteral("MnContasPagar"));
    Dados->Habilitacoes(Dados->aMenu, objectName());
    // The answers are kept in fields because hiding a button is not enough: the function keys and
    // the double click call the methods directly, and those test the fields.
    podeIncluir_ = Dados->Permite("INCLUIR");
    podeEditar_ = Dados->Permite("EDITAR");
    podeExcluir_ = Dados->Permite("EXCLUIR");
    btnNovo->setVisible(podeIncluir_);
    for (QPushButton* b : {btnAlterar, btnBaixar, btnEstornar})
        b->setVisible(podeEditar_);

    // The period starts as the current month up to today: on 17 March it runs from 01/03 to 17/03.
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    maskFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    {
        const QSignalBlocker b(cbFornecedor);
        for (const TItemLista& f : TServicoConsultaPagar(contexto_.Sessao()).Fornecedores())
            cbFornecedor->addItem(f.Texto, f.Codigo);
    }
    // Sorts by the number column and, through Filtrar, fills the screen for the first time.
    TituloClick(1);
    const int largura = QWidget::screen() ? QWidget::screen()->geometry().width() : 1280;
    for (int i = 0; i < TServicoConsultaPagar::kColunas; ++i)
        DBGrid1->setColumnWidth(i, qRound(largura * kLargurasPagar[i]));
}

// The models belong to members of this class, which are destroyed before the QWidget base deletes
// its child widgets. Detaching them here keeps the two views from holding a model that is already
// gone.
TfrmConsPagar::~TfrmConsPagar() {
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
}

// Collects the screen's settings into one value, so that the list, the totals and the marking of
// all titles work on the same selection. It can throw on a bad date, so callers build it before
// they change anything.
TFiltroPagar TfrmConsPagar::filtro() const {
    TFiltroPagar f;
    f.Empresa = Dados->EmpresaAtual();
    f.Fornecedor = cbFornecedor->currentData().toInt();
    f.Coluna = idx;
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Texto = edtLoc->text();
    // The option counts as off when the company query is closed or empty; these two tests must
    // come before the field is read.
    const data::TQuery& e = Dados->qryEmpresa;
    f.PorParte =
        e.Active() && !e.IsEmpty() && e.FieldByName("PESQUISA_POR_PARTE").AsString() == QLatin1String("S");
    f.Periodo = ChkPeriodo->isChecked();
    if (f.Periodo && (idx == 2 || idx == 6 || idx == 11)) {
        // a date that does not convert stops here with its message: the list stays
        f.Inicio = TServicoConsultaReceber::Data(maskInicio->text());
        f.Fim = TServicoConsultaReceber::Data(maskFim->text());
    }
    // With no current tab the index is -1, which max turns into the first tab.
    f.Situacao = static_cast<TSituacaoPagar>(std::max(0, TabSet1->currentIndex()));
    return f;
}

// filtro() comes before Close, so an exception from it leaves the old rows on screen. The totals
// are computed from the same filter and match the list. Opening the query again loses the previous
// position, which is why Atualizar exists beside this method.
void TfrmConsPagar::Filtrar() {
    const TFiltroPagar f = filtro();
    QVariantMap valores;
    vSql = TServicoConsultaPagar::SqlLista(Dados->Conexao, f, valores);
    data::TQuery& q = Dados->qryCP;
    q.Close();
    q.SetSQL(vSql);
    // SqlLista returns the values by parameter name. FindParam gives null for a name the current
    // SQL does not contain, and that value is skipped.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
    q.Open();
    Totais = TServicoConsultaPagar(contexto_.Sessao()).Totais(f);
    lTotalPagar->setText(br::FormataValor(Totais.Saldo));
    lTotalPago->setText(br::FormataValor(Totais.Pago));
    AbrePagamentos();
    ajustaSelecao();
}

// Marking is offered on the tabs at 1 and 2, the open and the overdue titles: the mark column, the
// box that marks them all and the batch button appear together there, the button also requiring
// the right to edit.
void TfrmConsPagar::ajustaSelecao() {
    const int s = TabSet1->currentIndex();
    const bool marca = s == 1 || s == 2;
    DBGrid1->setColumnHidden(0, !marca);
    ChckSeleciona->setVisible(marca);
    btnBaixaLote->setVisible(marca && podeEditar_);
    const data::TQuery& q = Dados->qryCP;
    // An empty list gives an empty situation, which matches neither letter and disables btnBaixar.
    const QString situacao = q.Active() && !q.IsEmpty() ? q.FieldByName("SITUACAO").AsString() : QString();
    btnBaixar->setEnabled(situacao == QLatin1String("A") || situacao == QLatin1String("P"));
}

// Without a current title the parameter is 0. The query is still reopened, so the payments of the
// title shown before do not stay on screen.
void TfrmConsPagar::AbrePagamentos() {
    const data::TQuery& q = Dados->qryCP;
    qryPagamentos.Close();
    qryPagamentos.SetSQL(QStringLiteral("SELECT * FROM CPPAGAMENTO WHERE FKPAGAR = :ID ORDER BY CODIGO"));
    qryPagamentos.ParamByName("ID").SetAsInteger(
        q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").AsInteger() : 0);
    qryPagamentos.Open();
}

// Makes a column the sort and search column. A click on another column sorts ascending; a click on
// the same one reverses it, so three clicks in a row on Vencimento give ascending, descending,
// ascending.
void TfrmConsPagar::TituloClick(int coluna) {
    if (coluna < 0 || coluna >= TServicoConsultaPagar::kColunas) return;
    {
        // The old search text was meant for the previous column. Its signal is blocked because it
        // would run Filtrar before idx and vOrdem have their new values.
        const QSignalBlocker b(edtLoc);
        edtLoc->clear();
    }
    // Compares with the previous column, so it must stay above the assignment to idx.
    vOrdem =
        coluna != idx || vOrdem != QLatin1String(" ASC") ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    idx = coluna;
    // Resets the titles first, which removes the >> from the column sorted before.
    for (int i = 0; i < TServicoConsultaPagar::kColunas; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosPagar[i]));
    modelo_->SetTitulo(0, QStringLiteral(" "));
    const QString titulo = QString::fromUtf8(kTitulosPagar[coluna]);
    lblDescricao->setText("Localizar <<" + titulo + ">>");
    modelo_->SetTitulo(coluna, ">>" + titulo);
    modelo_->SetNegrito(coluna);
    if (coluna == 3 || coluna == 6 || coluna == 11)
        maskInicio->setFocus();
    else
        edtLoc->setFocus();
    Filtrar();
}

// A click anywhere in a row switches that title's mark for the current user. When AlternaMarca
// returns false the list is not read again.
void TfrmConsPagar::CelulaClick(int linha) {
    data::TQuery& q = Dados->qryCP;
    if (!q.Active() || linha < 0) return;
    q.SetRecNo(linha + 1);
    const int codigo = q.FieldByName("CODIGO").AsInteger();
    if (!TServicoConsultaPagar(contexto_.Sessao()).AlternaMarca(codigo, Dados->idUsuario)) return;
    q.Refresh();
    // Puts the query back on the clicked title after the refresh, looking it up by code and not by
    // row number.
    q.Locate("CODIGO", codigo);
}

// Uses the current filter, so the marks are set or removed for the titles it selects and not for
// the whole table. The reload then shows the new marks.
void TfrmConsPagar::SelecionaTodos(bool marcar) {
    TServicoConsultaPagar(contexto_.Sessao()).MarcaTodos(filtro(), marcar, Dados->idUsuario);
    Atualizar();
}

// LimpaMarcas runs before the list is read, so the rows come up with the marks as it left them. It
// is skipped when the selected item has no positive code.
void TfrmConsPagar::EscolheFornecedor() {
    const int fornecedor = cbFornecedor->currentData().toInt();
    if (fornecedor > 0) TServicoConsultaPagar(contexto_.Sessao()).LimpaMarcas(fornecedor);
    Filtrar();
    edtLoc->setFocus();
}

// Reloads while staying on the same title. If that title has left the list, for example because it
// was paid while the open tab is shown, the first row becomes current.
void TfrmConsPagar::Atualizar() {
    data::TQuery& q = Dados->qryCP;
    const QVariant atual = q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").Value() : QVariant();
    Filtrar();
    if (atual.isValid() && q.Active() && !q.Locate("CODIGO", atual)) q.First();
    // Filtrar already did these two steps, but for the row that was current right after opening;
    // Locate may have moved since, so they are repeated.
    AbrePagamentos();
    ajustaSelecao();
}

// The list is reloaded whether the dialog was saved or cancelled.
void TfrmConsPagar::Novo() {
    if (!podeIncluir_) return;
    TfrmCadPagar cad(contexto_, 0, this);
    ui::ExecModal(cad);
    Atualizar();
}

void TfrmConsPagar::Alterar() {
    data::TQuery& q = Dados->qryCP;
    if (!podeEditar_ || !q.Active() || q.IsEmpty()) return;
    // The title is checked before approval is requested, so nobody is asked to approve a change
    // that PodeAlterarTitulo refuses.
    if (!PodeAlterarTitulo(q) || !Aprovado(contexto_, this)) return;
    TfrmCadPagar cad(contexto_, q.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(cad);
    Atualizar();
}

void TfrmConsPagar::Baixar() {
    data::TQuery& q = Dados->qryCP;
    if (!podeEditar_ || !q.Active() || !PodeBaixarTitulo(q)) return;
    TfrmBaixaPagar baixa(contexto_, q.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(baixa);
    Atualizar();
}

// Settles the marked titles of one supplier together. The refusals go from cheap to costly: the
// supplier, the loaded rows and the current row are tested first, and the marks are counted in the
// database last. Fewer than 2 marks is refused and the list reloaded.
void TfrmConsPagar::BaixaLote() {
    if (!podeEditar_) return;
    const int fornecedor = cbFornecedor->currentData().toInt();
    if (fornecedor <= 0) {
        ui::ShowMessage(QStringLiteral("Selecione o fornecedor!"));
        cbFornecedor->setFocus();
        return;
    }
    data::TQuery& q = Dados->qryCP;
    if (!q.Active() || q.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não existem contas a serem baixadas"));
        return;
    }
    if (q.FieldByName("SITUACAO").AsString() == QLatin1String("T")) {
        ui::ShowMessage(QString::fromUtf8("Conta já baixada!"));
        return;
    }
    if (TServicoConsultaPagar(contexto_.Sessao()).Marcados(fornecedor) < 2) {
        ui::ShowMessage(QString::fromUtf8(
            "Não é possivel fazer baixa em lote para apenas um registro!\nFaça a baixa individual!"));
        Filtrar();
        return;
    }
    {
        TfrmBaixaPagarLote lote(contexto_, fornecedor, this);
        ui::ExecModal(lote);
    }
    Filtrar();
}

// Works on the current payment in the lower grid, not on the whole title. If Estorna throws, the
// success message and the reload are skipped.
void TfrmConsPagar::Estornar() {
    if (!podeEditar_ || !qryPagamentos.Active() || qryPagamentos.IsEmpty()) return;
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja ESTORNAR parcela paga?"),
                      QString::fromUtf8("Confirmação")))
        return;
    TServicoEstornos(contexto_.Sessao())
        .Estorna(TLado::Pagar, qryPagamentos.FieldByName("CODIGO").AsInteger());
    ui::ShowMessage(QString::fromUtf8("Estorno de título efetuado com sucesso!"));
    Atualizar();
}

// The service's refusal comes first, then approval, then the question, so the user is not bothered
// over a title that cannot be deleted. Filtrar is enough afterwards, since there is no longer a
// row to return to.
void TfrmConsPagar::Excluir() {
    data::TQuery& q = Dados->qryCP;
    if (!podeExcluir_ || !q.Active() || q.IsEmpty()) return;
    TServicoConsultaPagar servico(contexto_.Sessao());
    const int codigo = q.FieldByName("CODIGO").AsInteger();
    if (const auto recusa = servico.RecusaExcluir(codigo)) {
        ui::ShowMessage(*recusa);
        return;
    }
    if (!Aprovado(contexto_, this)) return;
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja excluir Lançamento?"),
                      QString::fromUtf8("Confirmação")))
        return;
    servico.Exclui(codigo);
    Filtrar();
}

bool TfrmConsPagar::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // A return inside the switch leaves just the lambda, so this variable carries out whether the
    // key was used. It starts as true, and the branches that want normal handling set it to false.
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
            btnImp->click();
            return;
        case Qt::Key_F5:
            Atualizar();
            return;
        case Qt::Key_F6:
            edtLoc->setFocus();
            return;
        case Qt::Key_F7:
            Baixar();
            return;
        case Qt::Key_F8:
            // F8 reverses a payment when the lower grid has the focus; elsewhere it is passed on.
            if (DBGrid2->hasFocus())
                Estornar();
            else
                tratada = false;
            return;
        case Qt::Key_F9:
            Filtrar();
            return;
        case Qt::Key_F12:
            cbFornecedor->setFocus();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // In the search field the arrows step through the titles while the focus stays in the
            // text. In other widgets they keep their usual meaning.
            if (o != edtLoc) {
                tratada = false;
                return;
            }
            if (Dados->qryCP.Active()) k->key() == Qt::Key_Up ? Dados->qryCP.Prior() : Dados->qryCP.Next();
            return;
        case Qt::Key_Delete:
            // Delete removes the title when the upper grid receives the key; with Ctrl it is
            // consumed without effect. Outside both grids it is passed on, so it still erases text
            // in the fields.
            if (o == DBGrid1) {
                if (!(k->modifiers() & Qt::ControlModifier)) Excluir();
                return;
            }
            tratada = o == DBGrid2; // Ctrl+Delete in the payments deletes nothing
            return;
        default:
            tratada = false;
        }
    });
    return tratada || QWidget::eventFilter(o, e);
}

// The caller gets a plain pointer; when a parent is given, Qt deletes the screen together with it.
QWidget* CriaConsPagar(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmConsPagar(contexto, parent);
}

} // namespace qelt::finance
