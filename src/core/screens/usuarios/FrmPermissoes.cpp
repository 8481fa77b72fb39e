/*
 * Shows one user's rights per screen and stores each change as it is clicked. The users grid, the
 * tabs and the right-hand grid meet in usuarioMudou, which rebuilds qryPermissoes from the current
 * user and the tab's filter; the four check boxes above the grid set a whole column. Both queries
 * belong to Dados and outlive the dialog, so done puts the SQL of qryPermissoes back. The new
 * rights are applied by restarting the program.
 */
#include "core/screens/usuarios/FrmPermissoes.h"

#include "core/ServicoConfiguracoes.h"
#include "core/ServicoUsuarios.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

namespace {
// Names of the fields that hold a right. They decide which columns are drawn as check boxes and
// which react to a click.
const char* const kDireitos[] = {"VISUALIZAR", "INCLUIR", "EDITAR", "EXCLUIR"};

// Draws a right as a standard check box two pixels inside the cell.
class TCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell holds text, and "S" alone is drawn as checked; another value or an empty one shows
    // unchecked. The background is filled here because the base class's paint isn't called.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->fillRect(option.rect, option.palette.base());
        QStyleOptionButton box;
        box.rect = option.rect.adjusted(2, 2, -2, -2);
        box.state = QStyle::State_Enabled |
                    (index.data(Qt::DisplayRole).toString() == "S" ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
    }
};
} // namespace

TfrmPermissoes::TfrmPermissoes(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmPermissoes");
    setWindowTitle(QStringLiteral("Controle de Permissões"));
    setFixedSize(820, 520);
    DBGridEh1 = new QTableView(this);
    DBGridEh1->setObjectName("DBGridEh1");
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->horizontalHeader()->setStretchLastSection(true);
    DBGridEh1->setFixedWidth(200);
    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName("TabControl1");
    DBGridEh2 = new QTableView(this);
    DBGridEh2->setObjectName("DBGridEh2");
    DBGridEh2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh2->setSelectionMode(QAbstractItemView::NoSelection);
    DBGridEh2->horizontalHeader()->setStretchLastSection(false);
    const auto check = [this](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(nome);
        return c;
    };
    chkVer = check("chkVer", "Ver");
    chkIncluir = check("chkIncluir", "Incluir");
    chkEditar = check("chkEditar", "Editar");
    chkExcluir = check("chkExcluir", "Excluir");
    cxButton1 = new QPushButton(QStringLiteral("Aplicar e Reiniciar"), this);
    cxButton1->setObjectName("cxButton1");
    // Without this, Enter in the dialog could press the button and bring up the restart question.
    cxButton1->setAutoDefault(false);
    lblSemDireitos = new QLabel(this);
    lblSemDireitos->setObjectName("lblSemDireitos");
    lblSemDireitos->setWordWrap(true);
    lblSemDireitos->setText(QString::fromUtf8(
        "Este usuário ainda não tem nenhum direito: um usuário novo começa sem direitos. Marque as telas "
        "que ele pode usar (\"Ver\" num item libera também o menu em que ele está)."));
    lblSemDireitos->setStyleSheet(QStringLiteral("color: #9c2a00;"));
    lblSemDireitos->hide();

    auto* marcas = new QHBoxLayout;
    marcas->addStretch();
    for (QCheckBox* c : {chkVer, chkIncluir, chkEditar, chkExcluir})
        marcas->addWidget(c);
    auto* direita = new QVBoxLayout;
    direita->addWidget(TabControl1);
    direita->addLayout(marcas);
    direita->addWidget(lblSemDireitos);
    direita->addWidget(DBGridEh2, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(DBGridEh1);
    corpo->addLayout(direita, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(cxButton1, 0, Qt::AlignRight);

    connect(TabControl1, &QTabBar::currentChanged, this, &TfrmPermissoes::TabControl1Change);
    // Editing is off in this grid, so a click on a cell is what toggles a right.
    connect(DBGridEh2, &QTableView::clicked, this, &TfrmPermissoes::DBGridEh2CellClick);
    const std::pair<QCheckBox*, const char*> todos[] = {
        {chkVer, "VISUALIZAR"}, {chkIncluir, "INCLUIR"}, {chkEditar, "EDITAR"}, {chkExcluir, "EXCLUIR"}};
    for (const auto& [c, campo] : todos) {
        const QString f = QLatin1String(campo);
        // The clicked signal comes from the user and not from setChecked, so changing a box in
        // code would store nothing. The field name is copied into the lambda, which outlives the
        // loop.
        connect(c, &QCheckBox::clicked, this, [this, f](bool marcado) { marcaTodos(f, marcado); });
    }
    connect(cxButton1, &QPushButton::clicked, this, &TfrmPermissoes::cxButton1Click);
}

// The models are members and are destroyed before the grids, which are child widgets deleted later
// by the base class. Detaching them first keeps the views from holding a model that is gone.
TfrmPermissoes::~TfrmPermissoes() {
    DBGridEh1->setModel(nullptr);
    DBGridEh2->setModel(nullptr);
}

void TfrmPermissoes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Reads the users again at each showing, rebuilds the tabs and starts on the first user with no
// menu filter.
void TfrmPermissoes::FormShow() {
    Dados->qryUsuarios.Close();
    Dados->qryUsuarios.Open();
    if (!modelUsuarios_) {
        modelUsuarios_ = std::make_unique<data::TDataSetModel>(Dados->qryUsuarios);
        DBGridEh1->setModel(modelUsuarios_.get());
        // Made after setModel, which creates the selection model. Row 0 of the grid is record 1,
        // hence the + 1; the record must move before usuarioMudou reads its CODIGO.
        connect(DBGridEh1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& atual) {
                    if (atual.isValid()) Dados->qryUsuarios.SetRecNo(atual.row() + 1);
                    usuarioMudou();
                });
    }
    for (int c = 0; c < modelUsuarios_->columnCount(); ++c)
        DBGridEh1->setColumnHidden(c, modelUsuarios_->FieldOfColumn(c).FieldName() != "LOGIN");
    Dados->qryUsuarios.FieldByName("LOGIN").DisplayLabel = QStringLiteral("Usuários");

    {
        // Removing and adding tabs changes the current index, and each change would run
        // TabControl1Change and reopen the rights. Signals stay blocked until the end of this
        // block.
        const QSignalBlocker bloqueio(TabControl1);
        while (TabControl1->count() > 0)
            TabControl1->removeTab(0);
        TabControl1->addTab(QStringLiteral("Todos"));
        for (const QString& tela : TServicoUsuarios(contexto_.Sessao()).GruposDeTelas())
            TabControl1->addTab(tela.mid(2));
        TabControl1->setCurrentIndex(0);
    }
    // Set by hand to match tab 0, because the blocked signals kept TabControl1Change from doing
    // it.
    filtroPai_ = -1;
    if (!Dados->qryUsuarios.IsEmpty()) DBGridEh1->selectRow(0);
    // Selecting row 0 raises no signal when it is already current, or when there are no users;
    // this call loads the rights in those cases too.
    usuarioMudou();
}

// Reopens the rights for the current user and tab. The SQL is settled first, then FK is bound and
// the query opened; the notice and the columns depend on the result.
void TfrmPermissoes::usuarioMudou() {
    data::TQuery& q = Dados->qryPermissoes;
    q.Close();
    // Zero is a real PAI value, so "no filter" is -1 and the test is >= 0.
    if (filtroPai_ >= 0) {
        q.ReplaceMarker("/*where*/", "AND T.PAI = :PAI");
        q.ParamByName("PAI").SetAsInteger(filtroPai_);
    } else {
        q.RestoreSQL();
    }
    const bool temUsuario = Dados->qryUsuarios.Active() && !Dados->qryUsuarios.IsEmpty();
    // With no user, FK is 0; usuario_ then becomes 0 as well and the notice stays hidden.
    q.ParamByName("FK").SetAsInteger(temUsuario ? Dados->qryUsuarios.FieldByName("CODIGO").AsInteger() : 0);
    usuario_ = q.ParamByName("FK").Value.toInt();
    q.Open();
    lblSemDireitos->setVisible(usuario_ > 0 && TServicoUsuarios(contexto_.Sessao()).SemDireitos(usuario_));
    // The first opening creates the model and gives the rights' columns their check box painter.
    // ColunaDe finds them because ajustaColunas, which hides columns, hasn't run yet. A view
    // doesn't own its delegates, so the grid is made their parent to have them deleted with it.
    if (!modelPermissoes_) {
        modelPermissoes_ = std::make_unique<data::TDataSetModel>(q);
        DBGridEh2->setModel(modelPermissoes_.get());
        for (const char* d : kDireitos) {
            const int c = ColunaDe(QLatin1String(d));
            if (c >= 0) DBGridEh2->setItemDelegateForColumn(c, new TCheckDelegate(DBGridEh2));
        }
    }
    ajustaColunas();
}

// Shows the five listed fields under their titles and hides the rest. Runs after each opening of
// the query.
void TfrmPermissoes::ajustaColunas() {
    const std::pair<const char*, const char*> titulos[] = {{"NOME", "Tela"},
                                                           {"VISUALIZAR", "Ver"},
                                                           {"INCLUIR", "Incluir"},
                                                           {"EDITAR", "Editar"},
                                                           {"EXCLUIR", "Excluir"}};
    data::TQuery& q = Dados->qryPermissoes;
    for (int c = 0; c < modelPermissoes_->columnCount(); ++c) {
        const QString campo = modelPermissoes_->FieldOfColumn(c).FieldName();
        bool mostra = false;
        for (const auto& [f, t] : titulos)
            if (campo == QLatin1String(f)) {
                mostra = true;
                q.FieldByName(campo).DisplayLabel = QString::fromUtf8(t);
            }
        DBGridEh2->setColumnHidden(c, !mostra);
        // the screen's name takes the room the four check columns leave: never cut
        DBGridEh2->horizontalHeader()->setSectionResizeMode(
            c, campo == QLatin1String("NOME") ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
}

// Also -1 before the rights are first loaded or for an unknown field.
int TfrmPermissoes::ColunaDe(const QString& campo) const {
    if (!modelPermissoes_) return -1;
    for (int c = 0; c < modelPermissoes_->columnCount(); ++c)
        if (modelPermissoes_->FieldOfColumn(c).FieldName() == campo)
            return DBGridEh2->isColumnHidden(c) ? -1 : c;
    return -1;
}

void TfrmPermissoes::TabControl1Change(int indice) {
    // Tab 0 means no filter, and the others map to PAI by position: tab 1 gives 0, tab 3 gives 2.
    filtroPai_ = indice <= 0 ? -1 : indice - 1;
    usuarioMudou();
}

void TfrmPermissoes::DBGridEh2CellClick(const QModelIndex& index) {
    if (!index.isValid() || !modelPermissoes_) return;
    const QString campo = modelPermissoes_->FieldOfColumn(index.column()).FieldName();
    bool direito = false;
    // A click on the screen's name, or on another column that holds no right, changes nothing.
    for (const char* d : kDireitos)
        direito = direito || campo == QLatin1String(d);
    if (!direito) return;
    data::TQuery& q = Dados->qryPermissoes;
    // The service works on the query's current record, so it must be the clicked one before the
    // right is toggled.
    q.SetRecNo(index.row() + 1);
    const bool menuAberto = TServicoUsuarios(contexto_.Sessao()).AlternaDireito(q, campo);
    releDireitos(q, menuAberto, index.row());
}

void TfrmPermissoes::marcaTodos(const QString& campo, bool marcado) {
    // Gets the open query, which holds the rows of the current user and tab.
    TServicoUsuarios(contexto_.Sessao()).MarcaTodos(Dados->qryPermissoes, campo, marcado);
    // a whole column may open menus behind the dataset: its rows are read again
    usuarioMudou();
}

void TfrmPermissoes::releDireitos(data::TQuery& direitos, bool menuAberto, int linha) {
    // the menu's own row changed behind the dataset: read the rows again, the current one kept
    if (menuAberto) {
        usuarioMudou();
        if (linha >= 0) direitos.SetRecNo(linha + 1);
        return;
    }
    // One click can give the user a first right or take the last one away, so the notice is
    // checked even when the rows aren't read again.
    lblSemDireitos->setVisible(TServicoUsuarios(contexto_.Sessao()).SemDireitos(usuario_));
}

void TfrmPermissoes::cxButton1Click() {
    if (!Tform_msg_confirmacao::Pergunta(
            QStringLiteral("Deseja reiniciar o sistema?"),
            QStringLiteral("Reinciar o sistema é necessário para aplicar as novas permissões."), this))
        return;
    // Written through the context's session, so it comes before Fecha. After that, accept leads to
    // done, which closes the rights query before the restart is requested.
    core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
    contexto_.Fecha();
    accept();
    ReiniciaAplicacao(); // the program starts again once this run has closed
}

// Accepting and rejecting both end here, so the shared query is restored whichever way the dialog
// closes.
void TfrmPermissoes::done(int r) {
    // the filter goes off when the screen closes
    Dados->qryPermissoes.Close();
    Dados->qryPermissoes.RestoreSQL();
    QDialog::done(r);
}

} // namespace qelt::core
