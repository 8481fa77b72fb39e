/*
 * Lists the users and opens the register to add or change one. The list and the register share
 * qryUsuario: the list puts it in insert or edit, runs the register modally, then cancels what is
 * still pending and reads the rows again. When aUsuario in Dados is "Novo", the register opens by
 * itself as the list appears, and closing the list ends the program.
 */
#include "core/screens/usuarios/FrmUsuarios.h"

#include "core/ServicoConfiguracoes.h"
#include "core/ServicoUsuarios.h"
#include "core/screens/usuarios/FormUsuarioCadastro.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

TFrmUsuarios::TFrmUsuarios(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryUsuario(&Dados->Conexao), qryCaixas(&Dados->Conexao),
      qryVendedores(&Dados->Conexao) {
    // FormCreate passes this name to Habilitacoes to look up the screen's rights, so it must be
    // set before that call and not be changed lightly.
    setObjectName("FrmUsuarios");
    setWindowTitle(QStringLiteral("Qelt ERP - Usuários"));
    // Without a frame there is no system title bar: lblTitulo shows the title and btnFechar closes
    // the dialog.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(520, 420);
    lblTitulo = new QLabel(QStringLiteral("QELT ERP - USUÁRIOS"), this);
    lblTitulo->setObjectName("lblTitulo");
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // one button per action, named with its key
    btnNovo = new QPushButton(QStringLiteral("F2 | Novo"), this);
    btnNovo->setObjectName("btnNovo");
    btnEditar = new QPushButton(QStringLiteral("F3 | Alterar"), this);
    btnEditar->setObjectName("btnEditar");
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName("btnFechar");
    for (QPushButton* b : {btnNovo, btnEditar, btnFechar})
        b->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnEditar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);

    connect(btnNovo, &QPushButton::clicked, this, &TFrmUsuarios::btnNovoClick);
    connect(btnEditar, &QPushButton::clicked, this, &TFrmUsuarios::btnEditarClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmUsuarios::btnEditarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    // Prepares the three queries, so it must run before FormCreate opens qryCaixas.
    TServicoUsuarios(contexto_.Sessao()).PreparaCadastro(qryUsuario, qryCaixas, qryVendedores);
    FormCreate();
}

// Habilitacoes comes before Permite, which answers for the screen just looked up. The answers are
// kept because F2, F3 and a double click reach the handlers without the buttons, so hiding these
// isn't enough.
void TFrmUsuarios::FormCreate() {
    qryCaixas.Open();
    Dados->Habilitacoes(Dados->aMenu, objectName());
    podeIncluir_ = Dados->Permite("INCLUIR");
    podeEditar_ = Dados->Permite("EDITAR");
    btnNovo->setVisible(podeIncluir_);
    btnEditar->setVisible(podeEditar_);
}

// Called when the list appears and after each register closes. The model is created once, on an
// open query; the column settings are applied again each time.
void TFrmUsuarios::recarrega() {
    qryUsuario.Close();
    qryUsuario.Open();
    if (!model_) {
        model_ = std::make_unique<data::TDataSetModel>(qryUsuario);
        DBGrid1->setModel(model_.get());
    }
    for (int c = 0; c < model_->columnCount(); ++c) {
        const QString campo = model_->FieldOfColumn(c).FieldName();
        // The other fields are hidden, not left out, as the register edits this same dataset.
        DBGrid1->setColumnHidden(c, campo != "CODIGO" && campo != "LOGIN");
    }
    qryUsuario.FieldByName("CODIGO").DisplayLabel = QStringLiteral("  Cód.");
    qryUsuario.FieldByName("LOGIN").DisplayLabel = QStringLiteral("Nome");
}

void TFrmUsuarios::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TFrmUsuarios::FormShow() {
    qryVendedores.Close();
    // The sellers depend on the active company, so they are read again at each showing.
    qryVendedores.ParamByName("EMPRESA").SetAsInteger(Dados->idEmpresa);
    qryVendedores.Open();
    recarrega();
    if (Dados->aUsuario == "Novo")
        btnNovoClick();
    else
        DBGrid1->setFocus();
}

void TFrmUsuarios::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2)
        btnNovoClick();
    else if (e->key() == Qt::Key_F3)
        btnEditarClick();
    else
        QDialog::keyPressEvent(e);
}

void TFrmUsuarios::btnNovoClick() {
    // Lets the register open without the INCLUIR right when aUsuario is "Novo".
    const bool primeiraVez = Dados->aUsuario == "Novo";
    if (!podeIncluir_ && !primeiraVez) return;
    if (!qryUsuario.Active()) recarrega();
    // Must be read before Append, after which the dataset is no longer empty. On an empty table
    // the new user gets SUPERVISOR "S", otherwise "N".
    const bool primeiro = qryUsuario.IsEmpty();
    qryUsuario.Append();
    qryUsuario.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("USUARIOS", "CODIGO", "N", "", ""));
    qryUsuario.FieldByName("ATIVO").SetAsString("S");
    qryUsuario.FieldByName("SUPERVISOR").SetAsString(primeiro ? "S" : "N");
    // Suggests the first seller of the company; with no sellers the field is left as Append made
    // it.
    if (qryVendedores.Active() && !qryVendedores.IsEmpty()) {
        qryVendedores.First();
        qryUsuario.FieldByName("FK_VENDEDOR").SetValue(qryVendedores.FieldByName("CODIGO").Value());
    }
    {
        Tform_usuario_cadastro cadastro(contexto_, qryUsuario, "Novo", qryCaixas, qryVendedores, this);
        // the first user of a database is always an active supervisor
        cadastro.chkAtivo->setEnabled(!primeiro);
        cadastro.chkSupervisor->setEnabled(!primeiro);
        ui::ExecModal(cadastro);
    }
    qryUsuario.Cancel(); // a register left without saving leaves no row behind
    recarrega();
}

void TFrmUsuarios::btnEditarClick() {
    if (!podeEditar_) return;
    if (!qryUsuario.Active() || qryUsuario.IsEmpty()) return;
    const QModelIndex atual = DBGrid1->currentIndex();
    // Selecting a row in this grid doesn't move the dataset, so the record is set here, just
    // before Edit: grid row 4 is record 5. With no current row the dataset's own record is edited.
    if (atual.isValid()) qryUsuario.SetRecNo(atual.row() + 1);
    qryUsuario.Edit();
    {
        Tform_usuario_cadastro cadastro(contexto_, qryUsuario, "Alterar", qryCaixas, qryVendedores, this);
        ui::ExecModal(cadastro);
    }
    // Drops an edit still pending when the register was left, before the query is closed and read
    // again.
    qryUsuario.Cancel();
    recarrega();
}

// In the "Novo" case the active company is written while the context is still open, then the
// context and the dialog are closed, and the program is ended last.
void TFrmUsuarios::done(int r) {
    if (Dados->aUsuario == "Novo") {
        core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
        contexto_.Fecha();
        QDialog::done(r);
        TerminaAplicacao();
        return;
    }
    QDialog::done(r);
}

} // namespace qelt::core
