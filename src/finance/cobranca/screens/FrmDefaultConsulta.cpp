/*
 * Drives a list screen: builds the list query's SQL, shows its rows in a grid and sends record
 * operations to the dialog behind FFormCadastro. The first show lays out the form and keeps the
 * query's SQL as the base text; searches then append conditions and ordering to that base. The
 * query's signals keep the record data set and the buttons in step with the list. After a record
 * operation the list is reopened and, where a key came back, placed on that row. Descendants set
 * the SQL, the key column and the dialog callback.
 */
#include "finance/cobranca/screens/FrmDefaultConsulta.h"

#include "finance/cobranca/ServicosCobranca.h"
#include "platform/data/DataSetModel.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance::cobranca {

TfrmDefaultConsulta::TfrmDefaultConsulta(QWidget* parent) : TfrmDefault(parent) {
    DBGrid = new QTableView(this);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setAlternatingRowColors(true);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model reads the list query itself, so the grid shows whatever qryDefault currently
    // holds.
    modelo_ = std::make_unique<data::TDataSetModel>(qryDefault);
    DBGrid->setModel(modelo_.get());

    pnlComandos = new QWidget(this);
    pnlComandos->setObjectName("pnlComandos");
    auto* barra = new QHBoxLayout(pnlComandos);
    BoxPesquisa = new QGroupBox(QString::fromUtf8("Área de Pesquisa"), pnlComandos);
    BoxPesquisa->setObjectName("BoxPesquisa");
    auto* lp = new QHBoxLayout(BoxPesquisa);
    edtTextoPesquisa = new QLineEdit(BoxPesquisa);
    edtTextoPesquisa->setObjectName("edtTextoPesquisa");
    lp->addWidget(edtTextoPesquisa);
    barra->addWidget(BoxPesquisa, 1);
    Panel1 = new QWidget(pnlComandos);
    Panel1->setObjectName("Panel1");
    auto* lb = new QHBoxLayout(Panel1);
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        lb->addWidget(b);
        return b;
    };
    btnNovo = botao("btnNovo", "F2 | Novo");
    btnAlterar = botao("btnAlterar", "F3 | Alterar");
    btnDeletar = botao("btnDeletar", "F4 | Cancelar");
    btnAtualizar = botao("btnAtualizar", "F5 | Atualizar");
    barra->addWidget(Panel1);

    connect(btnNovo, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Novo(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Alterar(); }); });
    connect(btnDeletar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Cancelar(); }); });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { ExecutaPasso([this] { Atualizar(); }); });
    // Each change of the text runs the search again, including changes made by code.
    connect(edtTextoPesquisa, &QLineEdit::textChanged, this,
            [this] { ExecutaPasso([this] { Pesquisar(); }); });
    connect(DBGrid, &QTableView::doubleClicked, this, [this] {
        // The button is hidden while the list has no row, so a double click then does nothing.
        if (btnAlterar->isVisible()) btnAlterar->click();
    });
    // the record data set follows the list
    connect(&qryDefault, &data::TDataSet::Opened, this, [this] {
        // The record data set is optional, and one without SQL is left alone, as there is nothing
        // to open.
        if (dtstabDefault && !dtstabDefault->SQL().trimmed().isEmpty() && !dtstabDefault->Active())
            dtstabDefault->Open();
        AtualizaBotoes();
    });
    connect(&qryDefault, &data::TDataSet::Closed, this, [this] {
        if (dtstabDefault && !dtstabDefault->SQL().trimmed().isEmpty()) dtstabDefault->Close();
        AtualizaBotoes();
    });
    // Moving to another row can change what applies, so the buttons are worked out again.
    connect(&qryDefault, &data::TDataSet::CurrentChanged, this, [this] { AtualizaBotoes(); });
    AtualizaBotoes();
}

TfrmDefaultConsulta::~TfrmDefaultConsulta() {
    // Members are destroyed before the base class deletes its child widgets, so modelo_ goes while
    // the grid still exists. The grid must let go of it first.
    DBGrid->setModel(nullptr);
}

void TfrmDefaultConsulta::PreparaTela() {
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBGrid, 1);
    l->addWidget(pnlComandos);
    // Taken once, before any condition is added. SQL assigned to qryDefault after this point is
    // replaced by the next search; change FSQLPadrao instead.
    FSQLPadrao = qryDefault.SQL();
    QApplication::processEvents();
}

void TfrmDefaultConsulta::PosOnShow() {
    // Later shows skip the layout and the base SQL: by then qryDefault may hold the conditions of
    // a search, which would become part of the base.
    if (!preparada_) {
        preparada_ = true;
        PreparaTela();
        AposPreparaTela();
    }
    // Every show starts from a closed list; with FAbrirQuery false it stays closed until a search
    // is made.
    qryDefault.Close();
    if (FAbrirQuery) Pesquisar();
}

void TfrmDefaultConsulta::showEvent(QShowEvent* e) {
    TfrmDefault::showEvent(e);
    ExecutaPasso([this] { PosOnShow(); });
}

void TfrmDefaultConsulta::Pesquisar() {
    if (FSQLPadrao.trimmed().isEmpty()) return;
    try {
        qryDefault.Close();
        // Rebuilt from the base each time, so old conditions do not pile up. Nothing is put
        // between the parts: a base ending in "T" with the order "ORDER BY A" would give "TORDER
        // BY A", so a part needs its own leading blank.
        qryDefault.SetSQL(FSQLPadrao + GetCondicaoSQL() + FSQLOrdem);
        qryDefault.Open();
    } catch (const std::exception& e) {
        // The original error is kept nested and its text goes into the message, which ExecutaPasso
        // shows for calls made from the screen.
        std::throw_with_nested(
            ECobranca(QString::fromUtf8("Ocorreu o erro abaixo ao executar o processo escolhido."),
                      QStringLiteral("\n"), e));
    }
}

void TfrmDefaultConsulta::AtualizaBotoes() {
    btnNovo->setVisible(true);
    btnAtualizar->setVisible(true);
    const bool temLinhas = qryDefault.Active() && !qryDefault.IsEmpty();
    btnAlterar->setVisible(temLinhas);
    btnDeletar->setVisible(temLinhas);
}

void TfrmDefaultConsulta::verificaCadastro() const {
    // Calling an empty std::function would throw std::bad_function_call; this gives a readable
    // message first.
    if (!dtstabDefault || !FFormCadastro)
        throw ECobranca(
            QString::fromUtf8("DataSet não foi assinalado no formulário de manutenção, favor corrigir!"));
}

QVariant TfrmDefaultConsulta::chaveAtual() const {
    // An invalid QVariant stands for "no current row".
    return qryDefault.Active() && !qryDefault.IsEmpty() ? qryDefault.FieldByName(FTabelaCpChave).Value()
                                                        : QVariant();
}

void TfrmDefaultConsulta::reabreLocalizando(const QVariant& chave) {
    qryDefault.Close();
    qryDefault.Open();
    // Reopening loses the position in the list. An invalid key, as after a delete, skips the
    // search for the row.
    if (chave.isValid()) qryDefault.Locate(FTabelaCpChave, chave);
}

void TfrmDefaultConsulta::Novo() {
    verificaCadastro();
    const TRetornoCadastro r = FFormCadastro(0, FTabelaCpChave, {});
    // A cancelled dialog leaves the list and its position untouched.
    if (r.Alterado) reabreLocalizando(r.Identificador);
}

void TfrmDefaultConsulta::Alterar() {
    verificaCadastro();
    const TRetornoCadastro r = FFormCadastro(1, FTabelaCpChave, chaveAtual());
    if (r.Alterado) reabreLocalizando(r.Identificador);
}

void TfrmDefaultConsulta::Cancelar() {
    verificaCadastro();
    FFormCadastro(2, FTabelaCpChave, chaveAtual());
    // Reopened whatever the dialog returned, and without a key, since the row may be gone.
    reabreLocalizando({});
}

void TfrmDefaultConsulta::Atualizar() {
    btnAtualizar->setVisible(false);
    if (!qryDefault.SQL().trimmed().isEmpty()) {
        try {
            qryDefault.Close();
            // Runs the SQL of the last search again, conditions included; it does not go back to
            // the base text.
            qryDefault.Open();
        } catch (const std::exception&) {
            // a refresh that fails leaves the list closed; the next search reopens it
        }
    }
    btnAtualizar->setVisible(true);
}

// Returns true when the key was used, so that the caller can stop handling it.
bool TfrmDefaultConsulta::TeclaGrid(int tecla) {
    switch (tecla) {
    case Qt::Key_F2:
        btnNovo->click();
        return true;
    case Qt::Key_F3:
        btnAlterar->click();
        return true;
    case Qt::Key_Delete:
        btnDeletar->click();
        return true;
    case Qt::Key_F5:
        btnAtualizar->click();
        return true;
    default:
        return false;
    }
}

void TfrmDefaultConsulta::TrataErroAtualizacao(std::exception_ptr e) {
    try {
        // Rethrowing is how the stored exception's type is found; only database errors are caught,
        // the rest pass through. The pointer must not be null.
        std::rethrow_exception(e);
    } catch (const data::EDatabaseError& db) {
        if (db.IsKeyViolation()) throw ECobranca(QStringLiteral("Registro Duplicado!!!"));
        if (db.NativeCode() == QLatin1String("-530"))
            throw ECobranca(QStringLiteral("Chave Estrangeira não existe!!!"));
        std::throw_with_nested(ECobranca(QStringLiteral("Error desconhecido "), QStringLiteral("\n"), db));
    }
}

void TfrmDefaultConsulta::prepara(TfrmDefaultConsulta* t, QWidget* container) {
    // A QDialog is a window even with a parent; the plain widget flag lets it sit inside the
    // container.
    t->setWindowFlags(Qt::Widget);
    t->setParent(container);
    if (container->layout())
        container->layout()->addWidget(t);
    else {
        auto* l = new QVBoxLayout(container);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(t);
    }
    // Changing flags or parent hides a widget, so it is shown last, when it is already in the
    // layout. This show also triggers the first search.
    t->show();
}

} // namespace qelt::finance::cobranca
