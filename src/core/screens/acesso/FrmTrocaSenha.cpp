/*
 * Lets the signed-in user replace his password after proving the current one. The three boxes
 * share one builder that masks and uppercases the typing and routes Enter through eventFilter,
 * while F10 and Esc reach keyPressEvent and do the same as the two buttons. btnAlterarClick runs
 * its checks in order and stops at the first that fails, leaving the dialog open; accept() is
 * reached only once the new hash has been saved.
 */
#include "core/screens/acesso/FrmTrocaSenha.h"

#include "core/ServicoAcesso.h"
#include "core/ServicoUsuarios.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::core {

TFrmTrocaSenha::TFrmTrocaSenha(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("FrmTrocaSenha");
    setWindowTitle(QStringLiteral("Nova Senha"));
    const auto caixa = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setEchoMode(QLineEdit::Password);
        // setText does not emit textEdited, so the rewrite does not repeat itself. It does move
        // the cursor to the end, which is why the position is saved and restored. The lambda holds
        // e by value, as the local pointer is gone when it runs.
        connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(MaiusculasAZ(t));
            e->setCursorPosition(pos);
        });
        e->installEventFilter(this);
        return e;
    };
    edtSenhaAtual = caixa("edtSenhaAtual");
    edtNovaSenha = caixa("edtNovaSenha");
    edtConfirmar = caixa("edtConfirmar");
    btnAlterar = new QPushButton(QStringLiteral("F10 | Alterar"), this);
    btnAlterar->setObjectName("btnAlterar");
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    btnSair->setObjectName("btnSair");
    // Keeps Enter from pressing a button by default, as here it only moves between the fields.
    btnAlterar->setAutoDefault(false);
    btnSair->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Senha Atual"), edtSenhaAtual);
    campos->addRow(QStringLiteral("Nova Senha"), edtNovaSenha);
    campos->addRow(QStringLiteral("Confirmar"), edtConfirmar);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAlterar);
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    connect(btnAlterar, &QPushButton::clicked, this, &TFrmTrocaSenha::btnAlterarClick);
    connect(btnSair, &QPushButton::clicked, this, &TFrmTrocaSenha::btnSairClick);
}

// Installed on the three boxes alone. Focus follows the order of creation, so Enter in the last
// box lands on btnAlterar and does not save by itself.
bool TFrmTrocaSenha::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild(); // Enter moves to the next box
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TFrmTrocaSenha::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10)
        btnAlterarClick();
    else if (e->key() == Qt::Key_Escape)
        btnSairClick();
    else
        QDialog::keyPressEvent(e);
}

void TFrmTrocaSenha::btnAlterarClick() {
    const std::optional<QString> armazenada =
        TServicoAcesso(contexto_.Sessao()).SenhaArmazenada(Dados->idUsuario);
    // A user with no stored password gets the same message as a wrong one, and the test on
    // armazenada must come first because the capture dereferences it.
    if (!armazenada || !ui::AguardaEmSegundoPlano([senha = edtSenhaAtual->text(), hash = *armazenada] {
            return ConfereSenha(senha, hash);
        })) {
        ui::ShowMessage(QStringLiteral("Senha atual incorreta!"));
        return;
    }
    if (edtNovaSenha->text() != edtConfirmar->text()) {
        ui::ShowMessage(QStringLiteral("Senhas não são iguais!"));
        return;
    }
    // Two blank boxes are equal and pass the comparison above, so blank needs its own test.
    if (edtNovaSenha->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("A nova senha não pode ficar em branco!"));
        return;
    }
    // The hash is worked out first, as an argument, and only the hash is handed over to be stored.
    // When GravaSenha returns false the dialog stays open with the typed text still in place.
    if (!TServicoUsuarios(contexto_.Sessao())
             .GravaSenha(
                 Dados->qryUsuarios, Dados->idUsuario,
                 ui::AguardaEmSegundoPlano([nova = edtNovaSenha->text()] { return GeraHashSenha(nova); })))
        return;
    accept();
}

void TFrmTrocaSenha::btnSairClick() {
    if (ui::MessageBox(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                       QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        reject();
}

} // namespace qelt::core
