/*
 * Asks a supervisor for his password and tells the caller whether a privileged step may go on.
 * Callers come in through the static Libera or Liberacao, which answer at once for a signed-in
 * supervisor and otherwise open the prompt through PerguntaSupervisor. The answer travels two
 * ways: the authorisation flag kept through the context and Dados, and the Liberado member filled
 * in by an accepted password. The flag is lowered before the prompt opens and raised only by
 * BitBtn1Click, so closing the dialog counts as a refusal.
 */
#include "core/screens/acesso/FrmSupervisor.h"

#include "core/TentativasAcesso.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Relogio.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qelt::core {

TFrmSupervisor::TFrmSupervisor(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("FrmSupervisor");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(380, 240);
    lblTitulo = new QLabel(QStringLiteral("Liberação de Supervisor"), this);
    lblTitulo->setObjectName("lblTitulo");
    lblSubtitulo = new QLabel(QStringLiteral("Insira suas credenciais"), this);
    lblSubtitulo->setObjectName("lblSubtitulo");
    btnFecharTitulo = new QPushButton(QStringLiteral("X"), this);
    btnFecharTitulo->setObjectName("btnFecharTitulo");
    btnFecharTitulo->setFlat(true);
    cbEmpresa = new QComboBox(this);
    cbEmpresa->setObjectName("cbEmpresa");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setMaxLength(10);
    Edit2->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("Liberar"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName("BitBtn2");
    // Without auto-default, Enter pressed in the user list does not set off a button; Enter in the
    // password box is handled by eventFilter.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lblTitulo, 1);
    topo->addWidget(btnFecharTitulo);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuário:*"), cbEmpresa);
    campos->addRow(QStringLiteral("Senha:*"), Edit2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(lblSubtitulo);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    connect(BitBtn1, &QPushButton::clicked, this, &TFrmSupervisor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFecharTitulo, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit2, &QLineEdit::textEdited, this, &TFrmSupervisor::Edit2Edited);
    Edit2->installEventFilter(this);

    Supervisores = TServicoAcesso(contexto_.Sessao()).Supervisores();
    // Each entry carries the user's code as item data, and BitBtn1Click finds the record by that
    // code, not by its place in the list.
    for (const TUsuarioAcesso& s : std::as_const(Supervisores))
        cbEmpresa->addItem(s.Login, s.Codigo);
    // Nobody is preselected, so the supervisor has to pick his name; BitBtn1Click refuses index
    // -1.
    cbEmpresa->setCurrentIndex(-1);
}

// Enter in the password box acts as the Liberar button. Returning true consumes the key, so the
// dialog does not handle it as well.
bool TFrmSupervisor::eventFilter(QObject* obj, QEvent* e) {
    if (obj == Edit2 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BitBtn1Click();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

// Rewrites the text as it is typed. textEdited fires for the user's edits and not for setText, so
// this does not call itself. setText sends the cursor to the end, hence the saved position, which
// keeps an edit in the middle of the text where it was.
void TFrmSupervisor::Edit2Edited(const QString& texto) {
    const int pos = Edit2->cursorPosition();
    Edit2->setText(MaiusculasAZ(texto));
    Edit2->setCursorPosition(pos);
}

void TFrmSupervisor::BitBtn1Click() {
    if (cbEmpresa->currentIndex() < 0) {
        ui::ShowMessage(QStringLiteral("Selecione Usuário"));
        return;
    }
    const int codigo = cbEmpresa->currentData().toInt();
    const auto escolhido = std::find_if(Supervisores.cbegin(), Supervisores.cend(),
                                        [codigo](const TUsuarioAcesso& s) { return s.Codigo == codigo; });
    // the prompt counts wrong passwords like the sign-in, in the database
    TTentativasAcesso tentativas(contexto_.Sessao(), os::RelogioSistema());
    const QString terminal = Dados ? Dados->Getcomputer() : QString();
    // Tested before the password is compared: during a wait even the right password is turned
    // away, and the try is not recorded as another failure.
    if (const int espera = tentativas.Espera(codigo, terminal); espera > 0) {
        ui::ShowMessage(TTentativasAcesso::MensagemEspera(espera));
        Edit2->clear();
        return;
    }
    // The search result is tested first, since its hash is read only when a record was found. The
    // lambda holds copies of the text and the hash, so the comparison does not touch the widgets.
    if (escolhido != Supervisores.cend() &&
        ui::AguardaEmSegundoPlano([senha = MaiusculasAZ(Edit2->text()), hash = escolhido->Senha] {
            return ConfereSenha(senha, hash);
        })) {
        tentativas.RegistraAcerto(codigo, terminal);
        // Filled in before accept(), because PerguntaSupervisor reads it once the modal loop has
        // ended.
        Liberado = {codigo, MaiusculasAZ(Edit2->text())};
        contexto_.Autoriza(true);
        accept();
        return;
    }
    // The dialog stays open after a wrong password, and the next try goes through the wait test
    // again.
    tentativas.RegistraFalha(codigo, terminal);
    ui::ShowMessage(QStringLiteral("Senha inválida!"));
    Edit2->setFocus();
}

namespace {

// The prompt itself, its button disabled meanwhile: the supervisor who let the step go on, or
// nothing when he did not.
std::optional<TLiberacaoSupervisor> PerguntaSupervisor(core::TContextoAplicacao& contexto, QWidget* botao) {
    // the button comes back even when the prompt fails to open
    struct TReabilita {
        QWidget* b;
        ~TReabilita() {
            if (b) b->setEnabled(true);
        }
    } reabilita{botao};
    // The guard above is declared before the form, so on leaving the function the form is
    // destroyed first and the button enabled last, whether by return or by exception.
    if (botao) botao->setEnabled(false);
    TFrmSupervisor form(contexto);
    // Clears what an earlier release may have left; otherwise closing this prompt could pass for
    // an approval.
    contexto.Autoriza(false);
    ui::ExecModal(form);
    if (!Dados->vAutorizar) return std::nullopt;
    return form.Liberado;
}

} // namespace

// With sempre the prompt appears even for a signed-in supervisor, for steps that want the password
// typed again.
bool TFrmSupervisor::Libera(core::TContextoAplicacao& contexto, QWidget* botao, bool sempre) {
    if (!sempre && Dados->eSupervisor) {
        contexto.Autoriza(true);
        return true;
    }
    return PerguntaSupervisor(contexto, botao).has_value();
}

std::optional<TLiberacaoSupervisor> TFrmSupervisor::Liberacao(core::TContextoAplicacao& contexto,
                                                              QWidget* botao) {
    // This path leaves the authorisation flag as it was, unlike Libera, so the caller must go by
    // the returned optional. An empty release inside it still means yes; only nullopt means no.
    if (Dados->eSupervisor) return TLiberacaoSupervisor{};
    return PerguntaSupervisor(contexto, botao);
}

} // namespace qelt::core
