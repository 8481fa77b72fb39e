/*
 * Edits the user row held by the caller's query, which must outlive the dialog as the two list
 * queries must. The constructor builds the window and carregaCampos copies the row into the boxes,
 * which are not bound to it. Confirming checks the input, writes the boxes into the query and has
 * TServicoUsuarios store it; cancelling drops the pending changes. Operacao tells a new user from
 * an existing one, while Dados->aUsuario affects how the dialog, and sometimes the program, ends.
 */
#include "core/screens/usuarios/FormUsuarioCadastro.h"

#include "core/ServicoConfiguracoes.h"
#include "core/ServicoUsuarios.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "core/screens/controles/FormCentralMensagens.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

QLineEdit* Caixa(QWidget* parent, const char* nome, bool senha = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    if (senha) e->setEchoMode(QLineEdit::Password);
    return e;
}

// Fills a combo with the text column as caption and CODIGO, as an integer, as item data. A closed
// query leaves the combo empty, and an open one is left at its end.
void EnchePorCodigo(QComboBox* combo, data::TQuery& q, const char* texto) {
    combo->clear();
    if (!q.Active()) return;
    q.First();
    while (!q.Eof()) {
        combo->addItem(q.FieldByName(QLatin1String(texto)).AsString(), q.FieldByName("CODIGO").AsInteger());
        q.Next();
    }
}

// The items carry integer codes, so the column is looked up as an integer too. A null selects
// nothing, where AsInteger alone would search for a number.
void Seleciona(QComboBox* combo, const data::TField& f) {
    combo->setCurrentIndex(f.IsNull() ? -1 : combo->findData(f.AsInteger()));
}

// No selection becomes a null column, which Seleciona turns back into no selection at the next
// load.
QVariant Escolha(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
}
} // namespace

QString Tform_usuario_cadastro::IconeAviso() {
    return os::ProgramFolder() + "/img/aviso.png";
}

Tform_usuario_cadastro::Tform_usuario_cadastro(core::TContextoAplicacao& contexto, data::TQuery& usuario,
                                               const QString& operacao, data::TQuery& caixas,
                                               data::TQuery& vendedores, QWidget* parent)
    : QDialog(parent), contexto_(contexto), Operacao(operacao), qryUsuario(usuario), qryCaixas(caixas),
      qryVendedores(vendedores) {
    setObjectName("form_usuario_cadastro");
    // The window has no title bar, so lblTitulo carries the title.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    lblTitulo = new QLabel(QStringLiteral("CADASTRO DE USUÁRIOS"), this);
    lblTitulo->setObjectName("lblTitulo");
    edtCodigo = Caixa(this, "edtCodigo");
    edtCodigo->setReadOnly(true);
    edtLogin = Caixa(this, "edtLogin");
    edtLogin->setMaxLength(50);
    edtSenha = Caixa(this, "edtSenha", true);
    edtConfirmaSenha = Caixa(this, "edtConfirmaSenha", true);
    edtSenhaApp = Caixa(this, "edtSenhaApp", true);
    edtSenhaApp->setReadOnly(true);
    cbCaixa = new QComboBox(this);
    cbCaixa->setObjectName("cbCaixa");
    cbVendedor = new QComboBox(this);
    cbVendedor->setObjectName("cbVendedor");
    chkAtivo = new QCheckBox(QStringLiteral("ATIVO"), this);
    chkAtivo->setObjectName("chkAtivo");
    chkSupervisor = new QCheckBox(QStringLiteral("SUPERVISOR"), this);
    chkSupervisor->setObjectName("chkSupervisor");
    // a new user starts without rights; a profile gives it the ones of its job at once
    cbPerfil = new QComboBox(this);
    cbPerfil->setObjectName("cbPerfil");
    cbPerfil->addItems(TServicoUsuarios::Perfis());
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName("btnConfirmar");
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    btnExibir = new QPushButton(QStringLiteral("Exibir"), this);
    btnExibir->setObjectName("btnExibir");
    btnSmartCard = new QPushButton(QStringLiteral("SmartCard"), this);
    btnSmartCard->setObjectName("btnSmartCard");
    // In a dialog, Enter inside a line edit clicks an auto-default button; this keeps it from
    // confirming or cancelling by accident.
    for (QPushButton* b : {btnConfirmar, btnCancelar, btnExibir, btnSmartCard})
        b->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Código"), edtCodigo);
    campos->addRow(QStringLiteral("Nome do usuário *"), edtLogin);
    campos->addRow(QStringLiteral("Senha *"), edtSenha);
    campos->addRow(QStringLiteral("Repetir Senha *"), edtConfirmaSenha);
    campos->addRow(QStringLiteral("Senha SmartCard"), edtSenhaApp);
    campos->addRow(QStringLiteral("Caixa Padrão"), cbCaixa);
    campos->addRow(QStringLiteral("Vendedor padrão"), cbVendedor);
    if (Operacao == "Novo") campos->addRow(QStringLiteral("Direitos iniciais"), cbPerfil);
    // The combo is a child of the dialog even when no row holds it, and would then show at the
    // window's top left corner if not hidden.
    cbPerfil->setVisible(Operacao == "Novo");
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkAtivo);
    marcas->addWidget(chkSupervisor);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnExibir);
    botoes->addWidget(btnSmartCard);
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnConfirmar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addLayout(campos);
    layout->addLayout(marcas);
    layout->addLayout(botoes);

    connect(btnConfirmar, &QPushButton::clicked, this, &Tform_usuario_cadastro::btnConfirmarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &Tform_usuario_cadastro::btnCancelarClick);
    connect(btnExibir, &QPushButton::clicked, this, &Tform_usuario_cadastro::btnExibirClick);
    connect(btnSmartCard, &QPushButton::clicked, this, &Tform_usuario_cadastro::btnSmartCardClick);
    // The password boxes are upper-cased here as well. Saving hashes the password box as it
    // stands, so this handler decides the letter case that goes into the hash, whereas the login
    // is converted again on saving.
    for (QLineEdit* e : {edtLogin, edtSenha, edtConfirmaSenha})
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) { maiusculas(e, t); });
    // Comes last because it fills widgets made above. Its setText calls do not raise textEdited,
    // so loaded text is shown as stored.
    carregaCampos();
}

// setText moves the cursor to the end, so the position is put back for typing in the middle. It
// does not emit textEdited, so the handler does not call itself.
void Tform_usuario_cadastro::maiusculas(QLineEdit* edit, const QString& texto) {
    const int pos = edit->cursorPosition();
    edit->setText(MaiusculasAZ(texto));
    edit->setCursorPosition(pos);
}

void Tform_usuario_cadastro::carregaCampos() {
    // Both combos need their items before Seleciona can find the row's codes in them.
    EnchePorCodigo(cbCaixa, qryCaixas, "DESCRICAO");
    EnchePorCodigo(cbVendedor, qryVendedores, "NOME");
    edtCodigo->setText(qryUsuario.FieldByName("CODIGO").AsString());
    edtLogin->setText(qryUsuario.FieldByName("LOGIN").AsString());
    // the stored password is a hash: both boxes start empty
    edtSenha->clear();
    edtConfirmaSenha->clear();
    edtSenhaApp->setText(qryUsuario.FieldByName("SENHA_APP").AsString());
    Seleciona(cbCaixa, qryUsuario.FieldByName("FK_CAIXA"));
    Seleciona(cbVendedor, qryUsuario.FieldByName("FK_VENDEDOR"));
    // Anything but "S", a null included, leaves the box unticked.
    chkAtivo->setChecked(qryUsuario.FieldByName("ATIVO").AsString() == "S");
    chkSupervisor->setChecked(qryUsuario.FieldByName("SUPERVISOR").AsString() == "S");
}

void Tform_usuario_cadastro::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void Tform_usuario_cadastro::FormShow() {
    edtLogin->setFocus();
    btnExibir->setVisible(Dados->eSupervisor);
    // Depends on the SUPERVISOR column of the edited row and not on chkSupervisor, so ticking the
    // box does not bring the button up at once. The Exibir button follows the flag in Dados
    // instead.
    btnSmartCard->setVisible(qryUsuario.FieldByName("SUPERVISOR").AsString() == "S");
}

void Tform_usuario_cadastro::btnExibirClick() {
    // The caption holds the state: "Exibir" means the passwords are hidden now. Changing that text
    // in the constructor alone would break the switch.
    const bool exibir = btnExibir->text() == QLatin1String("Exibir");
    for (QLineEdit* e : {edtSenha, edtConfirmaSenha})
        e->setEchoMode(exibir ? QLineEdit::Normal : QLineEdit::Password);
    btnExibir->setText(exibir ? QStringLiteral("Ocultar") : QStringLiteral("Exibir"));
}

void Tform_usuario_cadastro::btnConfirmarClick() {
    const QString icone = IconeAviso();
    const bool novo = Operacao == "Novo";
    // The checks come before the first write to the query, so a refusal leaves the row untouched
    // and the typed text in the boxes.
    if (const std::optional<TRecusaUsuario> recusa =
            TServicoUsuarios::Conferir(novo, edtLogin->text(), edtSenha->text(), edtConfirmaSenha->text())) {
        ExibeMensagem(recusa->Titulo, recusa->Mensagem, icone, "ERRO");
        if (recusa->FocoSenha) edtSenha->setFocus();
        return;
    }
    // The login is tested in the same upper-case form in which it is stored. The row's code goes
    // along to tell this user from the others.
    if (TServicoUsuarios(contexto_.Sessao())
            .LoginEmUso(MaiusculasAZ(edtLogin->text()), qryUsuario.FieldByName("CODIGO").AsInteger())) {
        ExibeMensagem(QStringLiteral("ERRO AO INSERIR/ALTERAR USUÁRIO"),
                      TServicoUsuarios::MensagemLoginEmUso(), icone, "ERRO");
        edtLogin->setFocus();
        return;
    }
    // When this is false the SENHA column is not written, so an existing user keeps the stored
    // hash.
    const bool trocaSenha = TServicoUsuarios::TrocaSenha(novo, edtSenha->text(), edtConfirmaSenha->text());
    qryUsuario.FieldByName("LOGIN").SetAsString(MaiusculasAZ(edtLogin->text()));
    if (trocaSenha) {
        // The hash is computed in the background while the screen waits. The lambda takes its own
        // copy of the text, so the worker does not touch a widget.
        qryUsuario.FieldByName("SENHA").SetAsString(
            ui::AguardaEmSegundoPlano([senha = edtSenha->text()] { return GeraHashSenha(senha); }));
        qryUsuario.FieldByName("ECAIXA").SetAsString("C");
    }
    qryUsuario.FieldByName("FK_CAIXA").SetValue(Escolha(cbCaixa));
    qryUsuario.FieldByName("FK_VENDEDOR").SetValue(Escolha(cbVendedor));
    qryUsuario.FieldByName("ATIVO").SetAsString(chkAtivo->isChecked() ? "S" : "N");
    qryUsuario.FieldByName("SUPERVISOR").SetAsString(chkSupervisor->isChecked() ? "S" : "N");
    // Read before Gravar, so the steps for a new user do not depend on where saving leaves the
    // query.
    const int codigo = qryUsuario.FieldByName("CODIGO").AsInteger();
    // If this throws, accept is not reached and the dialog stays open.
    TServicoUsuarios(contexto_.Sessao()).Gravar(qryUsuario);
    // accept closes the dialog but does not leave the method, so the steps for a new user below
    // still run.
    if (Dados->aUsuario == "Principal" || Dados->aUsuario == "Novo") accept();
    if (Operacao == "Novo") {
        Dados->AjustaPermissoes();
        // The first profile in the list, index 0, applies nothing, and a supervisor receives no
        // profile whichever one is chosen.
        if (!chkSupervisor->isChecked() && cbPerfil->currentIndex() > 0) {
            // The user is already stored at this point. A failing profile is reported and does not
            // undo the record or stop the steps that follow.
            try {
                TServicoUsuarios(contexto_.Sessao()).AplicaPerfil(codigo, cbPerfil->currentText());
            } catch (const Exception& e) {
                ui::ShowMessage(QStringLiteral("Usuário gravado sem direitos: ") + e.Message() +
                                QStringLiteral("\rDê os direitos em Acesso > Permissões."));
            }
        }
        if (codigo == 1) {
            // the program ends here by design: never without telling the user what comes next
            ui::ShowMessage(
                QStringLiteral("Usuário %1 cadastrado com sucesso!\rO sistema será fechado agora: "
                               "abra-o novamente e entre com este usuário e a senha cadastrada.")
                    .arg(MaiusculasAZ(edtLogin->text())));
            TerminaAplicacao();
        }
    }
}

void Tform_usuario_cadastro::btnCancelarClick() {
    // Drops the pending insert or edit, so the caller's query does not stay in that state.
    qryUsuario.Cancel();
    if (Dados->aUsuario == "Novo") {
        // Works through the session, so it has to run before contexto_.Fecha().
        core::TServicoConfiguracoes(contexto_.Sessao()).GravaEmpresaAtivaTerminal();
        contexto_.Fecha();
        reject();
        TerminaAplicacao();
        return;
    }
    reject();
}

void Tform_usuario_cadastro::btnSmartCardClick() {
    // The badge carries a random token of its own: nothing derived from the password, which
    // a badge read or copied would otherwise give away.
    if (qryUsuario.State() == data::TDataSetState::dsBrowse) qryUsuario.Edit();
    // The 20 random bytes become 40 upper-case hexadecimal digits: a byte of 10 is written "0A".
    // They come from the operating system's generator.
    QByteArray bruto(20, '\0');
    QRandomGenerator::system()->generate(bruto.begin(), bruto.end());
    const QString token = QString::fromLatin1(bruto.toHex().toUpper());
    qryUsuario.FieldByName("SENHA_APP").SetAsString(token);
    const bool inserindo = qryUsuario.State() == data::TDataSetState::dsInsert;
    // For an existing user the token is posted and committed at once, so cancelling the dialog
    // later does not take it back. The row then returns to edit for the other fields. For a new
    // user it waits in the pending insert and is stored on confirming.
    if (!inserindo) {
        qryUsuario.Post();
        Dados->Conexao.CommitRetaining();
        qryUsuario.Edit();
    }
    // The box is not bound to the column, so the new token has to be put in it by hand.
    edtSenhaApp->setText(token);
}

} // namespace qelt::core
