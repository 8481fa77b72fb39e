/*
 * Runs a register screen from its TDefinicaoCadastro: a searchable, sortable list and an edit
 * page, both working on one query. A title click or a typed search ends in AtualizaLista, which
 * closes the query, rebuilds its text from the definition, binds the values and opens it again.
 * New and Edit put the query into insert or edit state and copy the row to the editors; Save
 * checks the texts, copies them back, hands the row to TServicoCadastro and commits. The grid and
 * the query follow each other's current row through a pair of connections. The controls must be
 * built after the query is chosen, and the editors keep the order of the definition's fields,
 * since the two are paired by index.
 */
#include "registers/screens/TelaCadastro.h"

#include "core/BuscaTrigramas.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/ImprimirLista.h"
#include "platform/ui/Dialogs.h"
#include "registers/ServicoCadastro.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

// The order matters: the query is chosen and given its text before criaControles, whose model and
// connections hold on to it, and the controls exist before AplicaPermissoes shows or hides the
// buttons. No list is opened here; that waits for the first showEvent.
TTelaCadastro::TTelaCadastro(core::TContextoAplicacao& contexto, TDefinicaoCadastro definicao,
                             QWidget* parent)
    : QDialog(parent), contexto_(contexto), def_(std::move(definicao)) {
    setObjectName(def_.Forma);
    setWindowTitle(def_.Titulo);
    resize(640, 460);
    if (def_.Consulta) {
        query_ = def_.Consulta;
        // Kept so that the destructor can put it back, as the query outlives this screen and
        // serves others.
        textoOriginal_ = query_->DesignSQL();
    } else {
        propria_ = std::make_unique<data::TQuery>(&Dados->Conexao);
        query_ = propria_.get();
    }
    // A shared query may arrive open from its last user, so it is closed before its text changes.
    query_->Close();
    query_->SetSQL(def_.Sql);
    if (!def_.ChavesGravacao.isEmpty()) query_->KeyFields = def_.ChavesGravacao;
    // a key drawn at New that another terminal took meanwhile is drawn again at post
    if (!def_.Tabela.isEmpty() && !query_->KeyGenerator)
        Dados->UsaNumerador(*query_, def_.Tabela, def_.Chave);
    // Deliberately not equal to the " ASC" that ProximaOrdem compares with: the first
    // TituloClick(0) then yields " ASC", where an initial " ASC" would open the list in descending
    // order.
    vOrdem = QStringLiteral("asc");
    criaControles();

    // opening: the menu the rights are kept under, then the rights themselves
    if (!def_.Menu.isEmpty()) contexto_.UsaMenu(def_.Menu);
    // A copy, because aMenu is shared and another screen opened later may change it through
    // UsaMenu while this one is still in use. With an empty Menu it holds the key the opener left
    // there.
    telaDireitos_ = Dados->aMenu; // the services check the rights of the same key
    // Without this block the three rights keep their initial value, true.
    if (def_.Permissoes) {
        Dados->Habilitacoes(Dados->aMenu, def_.Forma);
        AplicaPermissoes(Dados->Permite("INCLUIR"), Dados->Permite("EDITAR"));
        podeExcluir_ = Dados->Permite("EXCLUIR");
    }
}

// The members, modelo_ among them, are destroyed before the QDialog base deletes its child
// widgets, so the grid has to let go of the model first.
TTelaCadastro::~TTelaCadastro() {
    DBGrid1->setModel(nullptr);
    // the shared query gets back the text (and parameters) its other users expect
    if (def_.Consulta) {
        query_->Close();
        query_->SetSQL(textoOriginal_);
    }
}

// Builds both pages and then makes the connections, once, from the constructor. Positions carry
// meaning here: a model column is an index into def_.Colunas, the same number as idx, and
// editores_[i] belongs to def_.Campos[i].
void TTelaCadastro::criaControles() {
    pgc = new QStackedWidget(this);
    pgc->setObjectName("pgc");
    pgLista = new QWidget;
    pgLista->setObjectName("pgLista");
    pgCadastro = new QWidget;
    pgCadastro->setObjectName("pgCadastro");
    pgc->addWidget(pgLista);
    pgc->addWidget(pgCadastro);

    // list page
    grpLocalizar = new QGroupBox(def_.Localizar, pgLista);
    grpLocalizar->setObjectName("grpLocalizar");
    edtLoc = new QLineEdit(grpLocalizar);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    (new QVBoxLayout(grpLocalizar))->addWidget(edtLoc);

    QStringList campos;
    for (const TColunaLista& c : def_.Colunas)
        campos << c.Campo;
    modelo_ = std::make_unique<TModeloLista>(*query_, campos);
    modelo_->SelecaoFundo = def_.SelecaoFundo;
    modelo_->SelecaoTexto = def_.SelecaoTexto;
    modelo_->SelecaoNegrito = def_.SelecaoNegrito;
    for (size_t i = 0; i < def_.Colunas.size(); ++i)
        if (!def_.Colunas[i].Textos.isEmpty())
            modelo_->SetTextos(static_cast<int>(i), def_.Colunas[i].Textos);
    // The ">>" marks the column being searched and sorted, the first one at opening; TituloClick
    // moves the mark.
    for (size_t i = 0; i < def_.Colunas.size(); ++i)
        modelo_->SetTitulo(static_cast<int>(i),
                           (i == 0 ? QStringLiteral(">>") : QString()) + def_.Colunas[i].Titulo);

    DBGrid1 = new QTableView(pgLista);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(modelo_.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->verticalHeader()->hide();
    // the name or description takes the room the other columns leave, so it is read whole
    for (size_t i = 0; i < def_.Colunas.size(); ++i)
        if (const QString& c = def_.Colunas[i].Campo; c == u"NOME" || c == u"DESCRICAO" || c == u"RAZAO") {
            // Stretches just the first column that matches, and turns off the stretch of the last
            // section so the two do not share the free width.
            DBGrid1->horizontalHeader()->setSectionResizeMode(static_cast<int>(i), QHeaderView::Stretch);
            DBGrid1->horizontalHeader()->setStretchLastSection(false);
            break;
        }
    // the selection is painted by the model, in the register's colours
    QPalette pal = DBGrid1->palette();
    pal.setColor(QPalette::Highlight, def_.SelecaoFundo);
    pal.setColor(QPalette::HighlightedText, def_.SelecaoTexto);
    DBGrid1->setPalette(pal);

    btnNovo = new QPushButton(def_.BotaoNovo, pgLista);
    btnNovo->setObjectName("btnNovo");
    btnAlterar = new QPushButton(def_.BotaoAlterar, pgLista);
    btnAlterar->setObjectName("btnAlterar");
    btnImprimir = new QPushButton(QStringLiteral("F4 | Imprimir"), pgLista);
    btnImprimir->setObjectName("btnImprimir");
    // Hiding the button does not stop F4, so Imprimir tests Relatorio again.
    btnImprimir->setVisible(!def_.Relatorio.isEmpty());
    botoesLista = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnImprimir})
        botoesLista->addWidget(b);
    botoesLista->addStretch();

    auto* layLista = new QVBoxLayout(pgLista);
    layLista->addWidget(grpLocalizar);
    layLista->addWidget(DBGrid1, 1);
    // Without Situacao the pointer stays null, and AtualizaLista tests for that. It reads the tabs
    // by position: 0 adds no condition, 1 asks for ATIVO='S' and 2 for ATIVO='N', so a new tab
    // must not shift them.
    if (def_.Situacao) {
        tabSituacao = new QTabBar(pgLista);
        tabSituacao->setObjectName("tabSituacao");
        for (const char* t : {"Todos", "Ativos", "Inativos"})
            tabSituacao->addTab(QString::fromUtf8(t));
        layLista->addWidget(tabSituacao);
    }
    layLista->addLayout(botoesLista);

    // edit page
    formCadastro = new QFormLayout;
    for (const TCampoCadastro& c : def_.Campos) {
        QWidget* w = nullptr;
        switch (c.Tipo) {
        case TTipoCampo::Ativo: {
            auto* chk = new QCheckBox(c.Rotulo, pgCadastro);
            w = chk;
            formCadastro->addRow(QString(), chk);
            break;
        }
        case TTipoCampo::Opcoes: {
            auto* cb = new QComboBox(pgCadastro);
            // The stored value travels as the item's data and the caption is only shown:
            // CarregaCampos finds the item by that data and GravaCampos writes it back.
            for (const auto& [valor, texto] : c.Opcoes)
                cb->addItem(texto, valor);
            w = cb;
            formCadastro->addRow(c.Rotulo, cb);
            break;
        }
        default: {
            auto* ed = new QLineEdit(pgCadastro);
            // A Tamanho of 0 leaves the edit with Qt's own limit.
            if (c.Tamanho > 0) ed->setMaxLength(c.Tamanho);
            // A code is read-only by default. GravaCampos leaves it alone while it stays so, and
            // writes it once the edit is made writable.
            ed->setReadOnly(c.Tipo == TTipoCampo::Codigo);
            // textEdited fires for the user's typing and not for setText, so the call inside does
            // not start the handler again, and texts loaded from the row keep their case. setText
            // also sends the cursor to the end, hence the saved position.
            if (c.Tipo == TTipoCampo::Texto)
                connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
                    // typed texts are kept in upper case
                    const int pos = ed->cursorPosition();
                    ed->setText(t.toUpper());
                    ed->setCursorPosition(pos);
                });
            w = ed;
            formCadastro->addRow(c.Rotulo, ed);
            break;
        }
        }
        w->setObjectName(c.Nome);
        // Exactly one entry for each field, in the definition's order; CarregaCampos, GravaCampos,
        // ConfereNumeros and Gravar index both lists with the same i.
        editores_.emplace_back(c.Campo, w);
    }
    btnGravar = new QPushButton(def_.BotaoGravar, pgCadastro);
    btnGravar->setObjectName("btnGravar");
    btnCancelar = new QPushButton(def_.BotaoCancelar, pgCadastro);
    btnCancelar->setObjectName("btnCancelar");
    botoesCadastro = new QHBoxLayout;
    botoesCadastro->addStretch();
    botoesCadastro->addWidget(btnGravar);
    botoesCadastro->addWidget(btnCancelar);
    layCadastro = new QVBoxLayout(pgCadastro);
    layCadastro->addLayout(formCadastro);
    layCadastro->addStretch();
    layCadastro->addLayout(botoesCadastro);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pgc);

    // Push buttons in a QDialog are auto-default, so Enter in an edit would press one of them
    // instead of moving to the next control.
    for (QPushButton* b : {btnNovo, btnAlterar, btnImprimir, btnGravar, btnCancelar})
        b->setAutoDefault(false);
    // The lambdas call the virtual commands, so a register's override runs from the buttons just
    // as it does from the keys in eventFilter.
    connect(btnNovo, &QPushButton::clicked, this, [this] { Protegido([this] { Novo(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { Protegido([this] { Editar(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Protegido([this] { Imprimir(); }); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { Protegido([this] { Gravar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Protegido([this] { Cancelar(); }); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { Protegido([this] { Editar(); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Protegido([this, c] { TituloClick(c); }); });
    // textChanged also fires when code changes the text, which is why TituloClick blocks the box's
    // signals before clearing it.
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Protegido([this] { AtualizaLista(); }); });
    connect(edtLoc, &QLineEdit::textEdited, edtLoc, [this](const QString& t) {
        const int pos = edtLoc->cursorPosition();
        edtLoc->setText(t.toUpper());
        edtLoc->setCursorPosition(pos);
    });
    // From grid to query. Rows count from 0 and RecNo from 1, so row 4 is record 5. The test for
    // an equal position ends the echo of seguePosicao, and while a row is being edited the query
    // must not be moved off it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && query_->Active() && atual.row() != query_->RecNo() - 1 && !Editando())
                    Protegido([this, atual] { query_->SetRecNo(atual.row() + 1); });
            });
    connect(query_, &data::TDataSet::CurrentChanged, this, [this] { seguePosicao(); });
    connect(modelo_.get(), &QAbstractItemModel::modelReset, this, [this] { seguePosicao(); });
}

// From query to grid, the other half of the pair: record 5 selects row 4. It also runs after a
// model reset, which drops the grid's selection. A closed query or a RecNo below 1 has no row to
// show, and a row already current is left alone so that the two sides do not call each other
// without end.
void TTelaCadastro::seguePosicao() {
    if (!query_->Active() || query_->RecNo() < 1) return;
    const QModelIndex i = modelo_->index(query_->RecNo() - 1, 0);
    if (i.isValid() && DBGrid1->currentIndex().row() != i.row())
        DBGrid1->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
}

// The flags are needed besides the hidden buttons, because F2, F3 and a double click reach Novo
// and Editar without them. The right to delete is set apart, in the constructor.
void TTelaCadastro::AplicaPermissoes(bool incluir, bool editar) {
    podeIncluir_ = incluir;
    podeEditar_ = editar;
    btnNovo->setVisible(incluir);
    btnAlterar->setVisible(editar);
}

// Ignores case, so "ativo" finds the editor of "ATIVO". The first match wins, and null means the
// column has no editor.
QWidget* TTelaCadastro::Editor(const QString& campo) const {
    for (const auto& [c, w] : editores_)
        if (c.compare(campo, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// Finds where typing should start: skips codes and read-only edits, while check boxes and combo
// boxes count. For the price table it passes over edtCodigo and returns edtNome. Null when nothing
// qualifies, which the callers test.
QWidget* TTelaCadastro::PrimeiroEditor() const {
    for (size_t i = 0; i < def_.Campos.size(); ++i) {
        const TCampoCadastro& c = def_.Campos[i];
        auto* ed = qobject_cast<QLineEdit*>(editores_[i].second);
        if (c.Tipo != TTipoCampo::Codigo && (!ed || !ed->isReadOnly())) return editores_[i].second;
    }
    return nullptr;
}

bool TTelaCadastro::NaLista() const {
    return pgc->currentWidget() == pgLista;
}

// Goes by the query's state and not by the page on show; NaLista answers for the page.
bool TTelaCadastro::Editando() const {
    return query_->State() == data::TDataSetState::dsInsert || query_->State() == data::TDataSetState::dsEdit;
}

// A closed or empty company query, or one without the column, counts as "no": the search then
// matches beginnings only.
bool TTelaCadastro::PorParte() const {
    const data::TQuery& e = Dados->qryEmpresa;
    if (!e.Active() || e.IsEmpty()) return false;
    const data::TField* f = e.FindField("PESQUISA_POR_PARTE");
    return f && f->AsString() == "S";
}

// ---- opening and the list --------------------------------------------------------------

void TTelaCadastro::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs at each show, so controls a register added after construction are covered too.
    // Installing the same filter on an object again does not double it.
    instalaFiltro(this);
    // once: a tab hidden and shown again keeps its search and order
    if (e->spontaneous() || mostrada_) return;
    // Set before the call, so a FormShow that fails is not tried again at the next show.
    mostrada_ = true;
    Protegido([this] { FormShow(); });
}

// Opens the list for the first time, through TituloClick, with an empty search and the first
// column ascending.
void TTelaCadastro::FormShow() {
    pgc->setCurrentWidget(pgLista);
    idx = 0;
    TituloClick(0);
}

// The strings are compared exactly, leading space included. A click on the current column while it
// holds " ASC" gives " DESC"; another click, or one on a different column, gives " ASC".
QString TTelaCadastro::ProximaOrdem(int coluna) const {
    return coluna == idx && vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC")
                                                            : QStringLiteral(" ASC");
}

// Makes a column the one searched and sorted. A number outside the columns is ignored, and a
// search typed for the old column is dropped.
void TTelaCadastro::TituloClick(int coluna) {
    if (coluna < 0 || coluna >= static_cast<int>(def_.Colunas.size())) return;
    const QSignalBlocker bloqueio(edtLoc); // the refresh below is the only one
    edtLoc->clear();
    // Must come before idx changes: ProximaOrdem compares the click with the previous column.
    vOrdem = ProximaOrdem(coluna);
    idx = coluna;
    for (size_t i = 0; i < def_.Colunas.size(); ++i)
        modelo_->SetTitulo(static_cast<int>(i), def_.Colunas[i].Titulo);
    grpLocalizar->setTitle(def_.LocalizarColuna + def_.Colunas[static_cast<size_t>(coluna)].Titulo + ">>");
    modelo_->SetTitulo(coluna, ">>" + def_.Colunas[static_cast<size_t>(coluna)].Titulo);
    // the box says what it searches: a code column takes digits only
    const TBusca busca = def_.Colunas[static_cast<size_t>(coluna)].Busca;
    edtLoc->setPlaceholderText(
        busca == TBusca::Igual || busca == TBusca::IgualTexto
            ? QString::fromUtf8("Pesquisa por %1 (só números); clique no título de outra coluna para mudar")
                  .arg(def_.Colunas[static_cast<size_t>(coluna)].Titulo)
            : QStringLiteral("Digite aqui sua pesquisa"));
    modelo_->SetNegrito(coluna);
    edtLoc->setFocus();
    // Comes last because it reads idx, vOrdem and the emptied box.
    AtualizaLista();
}

QString TTelaCadastro::TextoLiteral(const QString& texto) {
    // what the user types is matched as typed: "50%" is no wildcard
    QString r;
    r.reserve(texto.size());
    for (const QChar ch : texto) {
        if (ch == '\\' || ch == '%' || ch == '_') r += '\\';
        r += ch;
    }
    return r;
}

// Returns a piece of the where clause and puts its value in valores under LOC, so the typed text
// is bound and never becomes part of the SQL. An empty result means no filter, while "1=0" is a
// search that finds nothing.
QString TTelaCadastro::Condicao(const QString& texto, QVariantMap& valores) const {
    const TColunaLista& c = def_.Colunas[static_cast<size_t>(idx)];
    switch (c.Busca) {
    case TBusca::Nenhuma:
        return {};
    case TBusca::Igual: {
        bool ok = false;
        const qlonglong n = texto.trimmed().toLongLong(&ok);
        if (!ok) return QStringLiteral("1=0"); // a pasted text is no code
        // Stored as a 64-bit integer, the type by which AtualizaLista chooses the binding; "007"
        // searches for 7.
        valores["LOC"] = n;
        return c.Campo + "=:LOC";
    }
    case TBusca::IgualTexto:
        // Stays a text, so "007" keeps its zeros and does not match a code "7".
        valores["LOC"] = texto.trimmed();
        return c.Campo + "=:LOC";
    case TBusca::MaiorIgual: {
        QString t = texto.trimmed();
        // "12,5" becomes "12.5" for the C locale and lists the rows with 12.5 or more.
        const int virgula = t.indexOf(',');
        if (virgula >= 0) t[virgula] = '.';
        bool ok = false;
        const double n = QLocale::c().toDouble(t, &ok);
        if (!ok) return QStringLiteral("1=0");
        valores["LOC"] = n;
        return c.Campo + ">=:LOC";
    }
    case TBusca::PorParte:
        // For "JOAO" the pattern is "%JOAO%" when the company searches inside the text, and
        // "JOAO%" otherwise.
        valores["LOC"] = (PorParte() ? QStringLiteral("%") : QString()) + TextoLiteral(texto) + "%";
        // The collation ignores case and accents. The cast gives the parameter its own width,
        // whatever the column's: the box holds 35 characters, which with each one escaped and a
        // "%" at both ends make 72, well under 150.
        return c.Campo + QStringLiteral(" collate UNICODE_CI_AI like cast(:LOC as varchar(150)) escape '\\'");
    case TBusca::ComecaCom:
        valores["LOC"] = TextoLiteral(texto) + "%";
        return c.Campo + QStringLiteral(" collate UNICODE_CI_AI like cast(:LOC as varchar(150)) escape '\\'");
    }
    return {};
}

// The one place where the list is opened. It starts from the definition's text each time and adds
// the fixed conditions, the search, the tab and the order, so nothing of the previous search
// remains.
void TTelaCadastro::AtualizaLista() {
    data::TQuery& q = *query_;
    q.Close();
    // The markers were used up by the last refresh and must be in the text again before
    // ReplaceMarker looks for them.
    q.RestoreSQL();
    // A copy to add to; the fixed conditions, such as the company's, stay in force whatever is
    // searched.
    QStringList condicoes = def_.Fixas;
    QVariantMap valores;
    if (!edtLoc->text().trimmed().isEmpty()) {
        const QString c = Condicao(edtLoc->text(), valores);
        if (!c.isEmpty()) condicoes << c;
    }
    if (tabSituacao && tabSituacao->currentIndex() == 1) condicoes << QStringLiteral("ATIVO='S'");
    if (tabSituacao && tabSituacao->currentIndex() == 2) condicoes << QStringLiteral("ATIVO='N'");
    QString filtro;
    if (!condicoes.isEmpty()) {
        // The text before the marker decides how the conditions join it. The price table has no
        // where there, so "10" searched in ACRESCIMO gives " where FKEMPRESA=:EMPRESA and
        // ACRESCIMO>=:LOC" and then the order; a text that already holds " where " is continued
        // with " and ".
        const QString base = def_.Sql.left(def_.Sql.indexOf("/*where*/")).toLower();
        filtro = (base.contains(" where ") ? QStringLiteral(" and ") : QStringLiteral(" where ")) +
                 condicoes.join(QStringLiteral(" and "));
    }
    const TColunaLista& coluna = def_.Colunas[static_cast<size_t>(idx)];
    QString ordem = coluna.Ordena ? " order by " + coluna.Campo.toLower() + " " + vOrdem : QString();
    // A search inside a column with a table of the starts of its text (kept folded: the search
    // ignores case and accents) reads only the rows holding the text: a common one in the
    // list's own order, when it sorts up by that column; the LIKE still decides.
    const QString origem = "select * from " + def_.Tabela + " where";
    // The definition's Sql must hold this exact text, letter case included, or the join is left
    // out and the LIKE searches alone.
    if (!def_.Trigramas.isEmpty() && coluna.Busca == TBusca::PorParte && PorParte() && q.Connection() &&
        def_.Sql.contains(origem)) {
        const core::TBuscaNoTexto busca =
            core::BuscaNoTexto(*q.Connection(), def_.Trigramas, idx, def_.Tabela + "." + def_.Chave,
                               edtLoc->text(), true, coluna.Ordena && vOrdem.trimmed().toUpper() != "DESC");
        // An empty Busca leaves the query and its order as they were.
        if (!busca.Busca.isEmpty()) {
            // Selecting only the table's own columns keeps those of the joined source out of the
            // rows, which the edit page also writes from.
            q.ReplaceMarker(origem, "select " + def_.Tabela + ".* from " + def_.Tabela + " join " +
                                        busca.Busca + " on " + busca.Ligacao + " where");
            ordem = core::OrdemDaBusca(busca, ordem);
            // The join's parameters go in with LOC and are bound by the same loop below.
            valores.insert(busca.Valores);
        }
    }
    q.ReplaceMarker("/*where*/", filtro + ordem);
    // Values are bound only now, when the text is final and names every parameter.
    if (def_.Parametros) def_.Parametros(q);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        // The type Condicao stored picks the setter: a code 7 goes as an integer, 12.5 as a float
        // and the rest as text.
        const QVariant& v = it.value();
        if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int)
            q.ParamByName(it.key()).SetAsLargeInt(v.toLongLong());
        else if (v.metaType().id() == QMetaType::Double)
            q.ParamByName(it.key()).SetAsFloat(v.toDouble());
        else
            q.ParamByName(it.key()).SetAsString(v.toString());
    }
    q.Open();
}

// ---- keys ------------------------------------------------------------------------------

void TTelaCadastro::instalaFiltro(QWidget* w) {
    // findChildren goes down through all levels but leaves out the widget itself, so the form's
    // own keys come in by keyPressEvent.
    for (QWidget* filho : w->findChildren<QWidget*>())
        filho->installEventFilter(this);
}

// Returns true when the key is used up and must not reach the search box, false to let it through.
bool TTelaCadastro::teclaBusca(QKeyEvent* k) {
    // Up and Down walk the list; a numeric code column takes digits only
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        if (query_->Active()) {
            // Moves the query and not the grid; seguePosicao brings the selection along while the
            // focus stays in the box.
            if (k->key() == Qt::Key_Up)
                query_->Prior();
            else
                query_->Next();
        }
        return true;
    }
    const TBusca busca = def_.Colunas[static_cast<size_t>(idx)].Busca;
    if (busca != TBusca::Igual && busca != TBusca::IgualTexto) return false;
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // These still have work to do outside this test: Backspace edits the text, and Enter goes
        // on to focusNextChild in eventFilter.
        return false;
    default:
        break;
    }
    const QString t = k->text();
    // Function keys pass. Other keys without text, such as Left or Home, match neither test and
    // are dropped together with the letters.
    if (t.isEmpty() && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) return false;
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return false;
    return true; // dropped
}

// Sees the keys of the controls before they do. The register's own keys come first, then those of
// the page on show, then Enter; returning true stops the key there, and the rest goes on to its
// control.
bool TTelaCadastro::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Set from inside the lambda below. The right side of a compound assignment is evaluated
    // first, so a true set there is kept when the result of Protegido is merged in.
    bool tratada = false;
    // a key whose command failed is spent: the parents must not run it again
    tratada |= !Protegido([&] {
        if (TeclaPropria(o, k)) {
            tratada = true;
            return;
        }
        const int tecla = k->key();
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        if (NaLista()) {
            switch (tecla) {
            case Qt::Key_F2:
                Novo();
                tratada = true;
                return;
            case Qt::Key_F3:
                Editar();
                tratada = true;
                return;
            case Qt::Key_F4:
                Imprimir();
                tratada = true;
                return;
            case Qt::Key_F6:
                edtLoc->setFocus();
                tratada = true;
                return;
            case Qt::Key_Escape:
                EscNaLista();
                tratada = true;
                return;
            case Qt::Key_Delete:
                // A plain Delete goes on to its control, so it still erases text in the search
                // box.
                if (!ctrl) break;
                // Ctrl+Delete is used up on the list whether or not the register deletes from its
                // grid; a row is erased only when GradeApaga is set and the key came from the
                // grid.
                tratada = true;
                if (def_.GradeApaga && o == DBGrid1) ApagaLinha();
                return;
            default:
                break;
            }
            if (o == edtLoc && teclaBusca(k)) {
                tratada = true;
                return;
            }
        } else {
            switch (tecla) {
            case Qt::Key_F5:
                Gravar();
                tratada = true;
                return;
            case Qt::Key_Escape:
                EscNoCadastro();
                tratada = true;
                return;
            default:
                break;
            }
        }
        // Enter moves on like Tab
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && o != DBGrid1 &&
            !qobject_cast<QPushButton*>(o)) {
            // Works on both pages, the search box included. The grid and the buttons are left out
            // and receive Enter themselves.
            focusNextChild();
            tratada = true;
        }
    });
    return tratada || QDialog::eventFilter(o, e);
}

void TTelaCadastro::keyPressEvent(QKeyEvent* e) {
    // keys sent to the form itself take the same road as those of its controls
    if (!eventFilter(this, e)) QDialog::keyPressEvent(e);
}

void TTelaCadastro::reject() {
    // the title bar's close leaves the edit page like Cancel and closes from the list
    if (!NaLista()) {
        // The screen stays open: leaving from the edit page takes one close to undo the edit and
        // another to shut the list.
        Protegido([this] { Cancelar(); });
        return;
    }
    QDialog::reject();
}

// ---- commands --------------------------------------------------------------------------

void TTelaCadastro::MostraCadastro() {
    // The query must already be on the row to show, in insert or edit state, because CarregaCampos
    // reads its current values.
    pgc->setCurrentWidget(pgCadastro);
    CarregaCampos();
}

void TTelaCadastro::MostraLista() {
    pgc->setCurrentWidget(pgLista);
    edtLoc->setFocus();
}

// The key and the defaults go into the new row before MostraCadastro, so the page opens already
// showing them.
void TTelaCadastro::Novo() {
    if (!podeIncluir_) return;
    data::TQuery& q = *query_;
    // Append needs an open query, so a list that is still closed is opened first.
    if (!q.Active()) AtualizaLista();
    q.Append();
    // With no Tabela the key is typed by the user, and nothing is drawn.
    if (!def_.Tabela.isEmpty())
        q.FieldByName(def_.Chave).SetAsInteger(Dados->Numerador(def_.Tabela, def_.Chave, "N", "", ""));
    if (def_.Padroes) def_.Padroes(q);
    MostraCadastro();
    if (QWidget* w = PrimeiroEditor()) w->setFocus();
}

void TTelaCadastro::Editar() {
    // F3 and a double click arrive here without the button, so the right is tested again; an empty
    // list has no row to edit.
    if (!podeEditar_ || !query_->Active() || query_->IsEmpty()) return;
    query_->Edit();
    MostraCadastro();
    if (QWidget* w = PrimeiroEditor()) w->setFocus();
}

// Fills the editors by position from the current row; an editor whose column is not in the query
// stays as it is.
void TTelaCadastro::CarregaCampos() {
    for (size_t i = 0; i < def_.Campos.size(); ++i) {
        const TCampoCadastro& c = def_.Campos[i];
        QWidget* w = editores_[i].second;
        const data::TField* f = query_->FindField(c.Campo);
        if (!f) continue;
        if (auto* chk = qobject_cast<QCheckBox*>(w)) {
            // Anything other than "S", null included, shows as unticked, and saving then writes
            // "N".
            chk->setChecked(f->AsString() == "S");
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // A stored value that is not among the options gives index -1, an empty choice.
            // GravaCampos writes nothing for that index, so the old value survives a save.
            cb->setCurrentIndex(cb->findData(f->AsString()));
        } else if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            if (c.Tipo == TTipoCampo::Decimal)
                ed->setText(f->IsNull() ? QString() : br::FormataDecimal(f->AsFloat(), 2));
            else
                ed->setText(f->AsString());
        }
    }
}

// The reverse of CarregaCampos, into the row in edit. Gravar runs ConfereNumeros first, since a
// number that cannot be read raises no message here.
void TTelaCadastro::GravaCampos() {
    for (size_t i = 0; i < def_.Campos.size(); ++i) {
        const TCampoCadastro& c = def_.Campos[i];
        QWidget* w = editores_[i].second;
        data::TField* f = query_->FindField(c.Campo);
        if (!f || f->ReadOnly) continue;
        if (auto* chk = qobject_cast<QCheckBox*>(w)) {
            f->SetAsString(chk->isChecked() ? "S" : "N");
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentIndex() >= 0) f->SetAsString(cb->currentData().toString());
        } else if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            // Keeps the key Novo drew, or the one the row already had.
            if (c.Tipo == TTipoCampo::Codigo && ed->isReadOnly()) continue;
            const QString t = ed->text();
            // For a writable code, "12" is stored as the number 12, a blank as null and "KG" as
            // text.
            if (c.Tipo == TTipoCampo::Inteiro || c.Tipo == TTipoCampo::Codigo) {
                bool ok = false;
                const int n = t.trimmed().toInt(&ok);
                if (ok)
                    f->SetAsInteger(n);
                else if (c.Tipo == TTipoCampo::Inteiro || t.trimmed().isEmpty())
                    f->Clear();
                else
                    f->SetAsString(t.trimmed()); // a text code (units, service codes)
            } else if (c.Tipo == TTipoCampo::Decimal) {
                bool ok = false;
                // Brazilian format: "1.234,56" is stored as 1234.56. A blank clears the field.
                const double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t.trimmed(), &ok);
                if (ok)
                    f->SetAsFloat(n);
                else if (t.trimmed().isEmpty())
                    f->Clear();
            } else {
                f->SetAsString(t);
            }
        }
    }
}

// Reads the edits and not the row, so it can refuse a value before GravaCampos touches the data.
// It stops at the first bad field, tells the user and selects its text. Blanks pass, as
// Obrigatorio decides about those.
bool TTelaCadastro::ConfereNumeros() {
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (size_t i = 0; i < def_.Campos.size(); ++i) {
        const TCampoCadastro& c = def_.Campos[i];
        if (c.Tipo != TTipoCampo::Inteiro && c.Tipo != TTipoCampo::Decimal) continue;
        auto* ed = qobject_cast<QLineEdit*>(editores_[i].second);
        if (!ed) continue;
        const QString t = ed->text().trimmed();
        if (t.isEmpty()) continue;
        bool ok = false;
        // Both limits are allowed. In the price table, from -100 to 999,99, the text "-100" passes
        // and "1.000" is read as 1000 and refused.
        const double n = c.Tipo == TTipoCampo::Inteiro ? br.toLongLong(t, &ok) : br.toDouble(t, &ok);
        QString erro;
        if (!ok)
            erro = c.Tipo == TTipoCampo::Inteiro
                       ? QStringLiteral("Informe um número inteiro em \"%1\".").arg(c.Rotulo)
                       : QStringLiteral("Informe um número em \"%1\" (por exemplo 1.234,56).").arg(c.Rotulo);
        else if (n < c.Minimo || n > c.Maximo)
            erro = QStringLiteral("O valor de \"%1\" deve estar entre %2 e %3.")
                       .arg(c.Rotulo, br.toString(c.Minimo, 'f', c.Tipo == TTipoCampo::Inteiro ? 0 : 2),
                            br.toString(c.Maximo, 'f', c.Tipo == TTipoCampo::Inteiro ? 0 : 2));
        if (erro.isEmpty()) continue;
        ui::ShowMessage(erro);
        ed->setFocus();
        ed->selectAll();
        return false;
    }
    return true;
}

// Each check that fails returns with the edit page open and the row still in edit, so the user can
// correct it and save again.
void TTelaCadastro::Gravar() {
    if (!Editando()) return;
    if (!ConfereNumeros()) return;
    GravaCampos();
    for (size_t i = 0; i < def_.Campos.size(); ++i) {
        const TCampoCadastro& c = def_.Campos[i];
        if (c.Obrigatorio.isEmpty()) continue;
        // Reads the row, so it has to follow GravaCampos; a text of spaces alone counts as blank.
        if (query_->FieldByName(c.Campo).AsString().trimmed().isEmpty()) {
            ui::ShowMessage(c.Obrigatorio);
            editores_[i].second->setFocus();
            return;
        }
    }
    if (!Confere()) return;
    TServicoCadastro(contexto_.Sessao(), telaDireitos_).Grava(*query_);
    // Commits but keeps the transaction's context, so the list stays open. The list page comes
    // back only after this succeeds; an exception on the way skips it.
    Dados->Conexao.CommitRetaining();
    MostraLista();
}

void TTelaCadastro::Cancelar() {
    // Only a row in insert or edit has something to undo; the list page is shown in either case.
    if (Editando()) query_->Cancel();
    MostraLista();
}

QString TTelaCadastro::SemDireitoExcluir() {
    return QStringLiteral("Você não tem permissão para excluir nesta tela.");
}

void TTelaCadastro::ApagaLinha() {
    // the grid's own delete, with its confirmation
    if (!query_->Active() || query_->IsEmpty()) return;
    // Deleting has no button to hide, so a missing right is told by a message here.
    if (!podeExcluir_) {
        ui::ShowMessage(SemDireitoExcluir());
        return;
    }
    if (ui::MessageBox(QStringLiteral("Excluir registro?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbOKCancel, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrOk)
        return;
    TServicoCadastro(contexto_.Sessao(), telaDireitos_).Exclui(*query_);
    Dados->Conexao.CommitRetaining();
}

void TTelaCadastro::Imprimir() {
    // The disabled button also marks a printout under way: a second F4 meanwhile, which does not
    // go through the button, returns here.
    if (def_.Relatorio.isEmpty() || !btnImprimir->isEnabled()) return;
    btnImprimir->setEnabled(false);
    // Its destructor enables the button again on every way out, an exception from the printing
    // included.
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnImprimir};
    report::ImprimirLista(def_.Relatorio, Dados->qryEmpresa, def_.DataSetRelatorio, *query_);
}

} // namespace qelt::registers
