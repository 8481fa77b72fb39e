#include "core/screens/acesso/FrmAcesso.h"

#include "core/SegredosGuardados.h"
#include "core/ServicoAcesso.h"
#include "core/TentativasAcesso.h"
#include "core/instalacao/Instalacao.h"
#include "core/screens/acesso/FrmSplash.h"
#include "core/screens/acesso/SenhaInstalacao.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "dados/Aplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace qelt::core {

namespace {

os::TRelogio*& relogioAcesso() {
    static os::TRelogio* r = &os::RelogioSistema();
    return r;
}

TfrmAcesso::TAbreTela& abreScript() {
    static TfrmAcesso::TAbreTela a;
    return a;
}

TfrmAcesso::TAbreTela& abreAtualizacao() {
    static TfrmAcesso::TAbreTela a;
    return a;
}

QLabel* rotulo(QWidget* pai, const QString& texto, const char* nome = nullptr) {
    auto* l = new QLabel(texto, pai);
    if (nome) l->setObjectName(nome);
    return l;
}

} // namespace

TfrmAcesso::TfrmAcesso(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto) {
    setObjectName("frmAcesso");
    setWindowTitle(QStringLiteral("Qelt ERP"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(760, 460);

    pnlCentral = new QWidget(this);
    pnlCentral->setObjectName("pnlCentral");
    pnlCentral->setFixedSize(640, 330);

    auto* acesso = new QWidget(pnlCentral);
    lblInstrucao = rotulo(acesso, QStringLiteral("Digite seu Usuário e sua Senha:"), "lblInstrucao");
    CbUsuario = new QComboBox(acesso);
    CbUsuario->setObjectName("CbUsuario");
    edtsenha = new QLineEdit(acesso);
    edtsenha->setObjectName("edtsenha");
    edtsenha->setEchoMode(QLineEdit::Password);
    edtsenha->setStyleSheet("lineedit-password-character: 42;");
    edtsenha->setToolTip(QStringLiteral("DIGITE A SENHA"));
    CbEmpresa = new QComboBox(acesso);
    CbEmpresa->setObjectName("CbEmpresa");
    CbEmpresa->setFocusPolicy(Qt::ClickFocus);
    btnConfirma = new QPushButton(QStringLiteral("Confirma (Enter)"), acesso);
    btnConfirma->setObjectName("btnConfirma");
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), acesso);
    btnCancelar->setObjectName("btnCancelar");
    btnFechar = new QPushButton(QStringLiteral("X"), acesso);
    btnFechar->setObjectName("btnFechar");
    btnFechar->setFlat(true);
    btnFechar->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {btnConfirma, btnCancelar, btnFechar})
        b->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lblInstrucao, 1);
    topo->addWidget(btnFechar);
    auto* campos = new QFormLayout;
    campos->addRow(rotulo(acesso, QStringLiteral("LOGIN")), CbUsuario);
    campos->addRow(rotulo(acesso, QStringLiteral("SENHA")), edtsenha);
    campos->addRow(rotulo(acesso, QStringLiteral("EMPRESA")), CbEmpresa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirma);
    botoes->addWidget(btnCancelar);
    auto* la = new QVBoxLayout(acesso);
    la->addLayout(topo);
    la->addLayout(campos);
    la->addStretch();
    la->addLayout(botoes);

    pnlInformacao = new QWidget(pnlCentral);
    pnlInformacao->setObjectName("pnlInformacao");
    pnlInformacao->setStyleSheet("#pnlInformacao { background: #0b3d6e; } QLabel { color: white; }");
    btnAtualizacao = new QPushButton(pnlInformacao);
    btnAtualizacao->setObjectName("btnAtualizacao");
    btnAtualizacao->setFlat(true);
    btnAtualizacao->setFixedSize(12, 12);
    btnAtualizacao->setFocusPolicy(Qt::NoFocus);
    auto* li = new QVBoxLayout(pnlInformacao);
    li->addStretch();
    for (const char* t : {"Gestão", "Empresarial", "Desde: 2022"}) {
        QLabel* l = rotulo(pnlInformacao, QString::fromUtf8(t));
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(t[0] == 'D' ? 9 : 14);
        l->setFont(f);
        li->addWidget(l);
    }
    li->addStretch();
    li->addWidget(btnAtualizacao, 0, Qt::AlignRight);

    auto* lc = new QHBoxLayout(pnlCentral);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(pnlInformacao, 2);
    lc->addWidget(acesso, 3);
    setTabOrder(CbUsuario, edtsenha);
    setTabOrder(edtsenha, btnConfirma);
    setTabOrder(btnConfirma, btnCancelar);

    connect(btnConfirma, &QPushButton::clicked, this, &TfrmAcesso::btnConfirmaClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAcesso::btnCancelarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmAcesso::btnCancelarClick);
    connect(btnAtualizacao, &QPushButton::clicked, this, &TfrmAcesso::AtualizacaoManual);
    connect(edtsenha, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtsenha->cursorPosition();
        edtsenha->setText(MaiusculasAZ(t));
        edtsenha->setCursorPosition(pos);
    });
    previewTeclas(this);

    {
        TfrmSplash splash(contexto_, owner);
        ui::ExecModal(splash);
    }
    carregaListas();
}

TfrmAcesso::~TfrmAcesso() = default;

os::TRelogio* TfrmAcesso::SetRelogio(os::TRelogio* relogio) {
    return std::exchange(relogioAcesso(), relogio ? relogio : &os::RelogioSistema());
}

bool TfrmAcesso::aguardando(int usuario) {
    const int segundos =
        TTentativasAcesso(contexto_.Sessao(), *relogioAcesso()).Espera(usuario, Dados->Getcomputer());
    if (segundos <= 0) return false;
    ui::ShowMessage(TTentativasAcesso::MensagemEspera(segundos));
    edtsenha->clear();
    edtsenha->setFocus();
    return true;
}

void TfrmAcesso::registraFalha(int usuario) {
    TTentativasAcesso(contexto_.Sessao(), *relogioAcesso()).RegistraFalha(usuario, Dados->Getcomputer());
}

TfrmAcesso::TAbreTela TfrmAcesso::SetAbreScript(TAbreTela abre) {
    return std::exchange(abreScript(), std::move(abre));
}

TfrmAcesso::TAbreTela TfrmAcesso::SetAbreAtualizacaoManual(TAbreTela abre) {
    return std::exchange(abreAtualizacao(), std::move(abre));
}

void TfrmAcesso::previewTeclas(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* filho : w->findChildren<QWidget*>())
        filho->installEventFilter(this);
}

void TfrmAcesso::carregaListas() {
    // plain reads in the connection's read committed transaction: a transaction of their own
    // would cost the server two synchronous page writes before the sign-in shows
    const TServicoAcesso acesso(contexto_.Sessao());
    const TListaItens empresas = acesso.Empresas();
    Dados->qryIdiomas.Close();
    Dados->qryIdiomas.Open();
    Dados->qryIdiomas.First();
    const TListaItens usuarios = acesso.UsuariosAtivos();

    CbEmpresa->clear();
    for (const TItemLista& e : empresas)
        CbEmpresa->addItem(e.Texto, e.Codigo);
    CbUsuario->clear();
    for (const TItemLista& u : usuarios)
        CbUsuario->addItem(u.Texto, u.Codigo);
    CbEmpresa->setCurrentIndex(CbEmpresa->count() > 0 ? 0 : -1);
    CbUsuario->setCurrentIndex(CbUsuario->count() > 0 ? 0 : -1);
}

void TfrmAcesso::selecionaUsuario(int codigo) {
    const int i = CbUsuario->findData(codigo);
    if (i >= 0) CbUsuario->setCurrentIndex(i);
}

void TfrmAcesso::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    fechar = false;
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    centraliza();
    selecionaUsuario(1);
    // with a user already chosen the password is what is typed next; an open list would take
    // the first click and the first keys
    if (CbUsuario->currentIndex() >= 0)
        edtsenha->setFocus(Qt::OtherFocusReason);
    else
        CbUsuario->setFocus(Qt::OtherFocusReason);
}

void TfrmAcesso::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centraliza();
}

void TfrmAcesso::centraliza() {
    pnlCentral->move(qRound((width() - pnlCentral->width()) / 2.0),
                     qRound((height() - pnlCentral->height()) / 2.0));
}

bool TfrmAcesso::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // a focused button takes Enter as its own press; elsewhere Enter walks like Tab
            if (auto* b = qobject_cast<QPushButton*>(obj)) {
                b->click();
                return true;
            }
            if (obj == CbUsuario && CbUsuario->view()->isVisible()) return false;
            // one Enter after the password signs in, as the button's caption promises
            if (obj == edtsenha) {
                btnConfirma->click();
                return true;
            }
            focusNextChild();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && !k->isAutoRepeat()) {
            Manutencao();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && obj == CbUsuario) {
        // the list drops when the keyboard enters the box, not under a mouse click
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
            QTimer::singleShot(0, CbUsuario, [cb = CbUsuario] {
                if (cb->hasFocus() && cb->isVisible()) cb->showPopup();
            });
    }
    return QDialog::eventFilter(obj, e);
}

void TfrmAcesso::btnConfirmaClick() {
    if (CbUsuario->currentIndex() < 0 || CbUsuario->currentData().toInt() <= 0) {
        ui::ShowMessage(QStringLiteral("Informe o usuário"));
        return;
    }
    const std::optional<TUsuarioAcesso> usuario =
        TServicoAcesso(contexto_.Sessao()).UsuarioPorLogin(CbUsuario->currentText().left(50));
    const int codigo = usuario ? usuario->Codigo : CbUsuario->currentData().toInt();
    if (aguardando(codigo)) return;
    // nothing of the user's but the failed-attempt count is read or written before this answer
    TConferenciaSenha conferencia;
    if (usuario)
        conferencia =
            ui::AguardaEmSegundoPlano([senha = MaiusculasAZ(edtsenha->text()), hash = usuario->Senha] {
                return ConfereSenhaAtualizando(senha, hash);
            });
    if (!conferencia.Confere) {
        registraFalha(codigo);
        QCoreApplication::processEvents();
        ui::ShowMessage(QStringLiteral("Senha incorreta!"));
        edtsenha->setFocus();
        edtsenha->clear();
        return;
    }
    Dados->qryEmpresa.Close();
    Dados->qryEmpresa.Open();
    const QString computador = Dados->Getcomputer();
    bool temTerminal = false;
    TServicoAcesso(contexto_.Sessao()).EmUmaTransacao([&] {
        TTentativasAcesso(contexto_.Sessao(), *relogioAcesso()).RegistraAcerto(codigo, computador);
        if (!conferencia.NovoHash.isEmpty())
            TServicoAcesso(contexto_.Sessao())
                .TrocaHashConfirmado(codigo, usuario->Senha, conferencia.NovoHash);
        fechar = true;
        contexto_.Entra(
            {usuario->Codigo, usuario->Login, CbEmpresa->currentData().toInt(), usuario->Supervisor});
        // the chosen company is the active row the rest of the program reads
        Dados->qryEmpresa.Locate("CODIGO", Dados->idEmpresa);
        data::TQuery& terminal = Dados->qryTerminal;
        if (!terminal.Active()) {
            terminal.ParamByName("NOME").SetAsString(computador);
            terminal.Open();
        }
        temTerminal = terminal.Locate("NOME", computador);
    });
    if (!temTerminal) {
        ui::ShowMessage(QStringLiteral(
            "Terminal não cadastrado!\r\nAcesse o kolvemarte para realizar o cadastro do terminal"));
        contexto_.Fecha();
        TerminaAplicacao();
        done(QDialog::Rejected);
        return;
    }
    if (usuario->Supervisor)
        for (const QString& aviso : {AvisoRegravacaoPendente(contexto_.Sessao().Banco()),
                                     AvisoSenhasInstalacao(SenhasInstalacaoATrocar(os::ProgramFolder())),
                                     AvisoSenhaDemonstracao(contexto_.Instalacao())})
            if (!aviso.isEmpty())
                ui::MessageBox(aviso, QStringLiteral("Aviso ao supervisor"), ui::TMsgButtons::mbOK,
                               ui::TMsgIcon::mtWarning);
    done(QDialog::Accepted);
}

void TfrmAcesso::btnCancelarClick() {
    fechar = true;
    contexto_.Fecha();
    TerminaAplicacao();
    done(QDialog::Rejected);
}

void TfrmAcesso::reject() {
    // Esc, like any close but the form's own, waits for a sign-in or a cancel
    if (fechar) QDialog::reject();
}

void TfrmAcesso::closeEvent(QCloseEvent* e) {
    if (!fechar) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TfrmAcesso::Manutencao() {
    if (!PedeSenhaInstalacao(contexto_.Sessao(), TSenhaInstalacao::Manutencao,
                             contexto_.Instalacao().SenhaManutencao, *relogioAcesso()))
        return;
    if (abreScript()) abreScript()(this);
}

void TfrmAcesso::AtualizacaoManual() {
    if (!PedeSenhaInstalacao(contexto_.Sessao(), TSenhaInstalacao::Atualizacao,
                             contexto_.Instalacao().SenhaAtualizacao, *relogioAcesso()))
        return;
    if (abreAtualizacao()) abreAtualizacao()(this);
}

} // namespace qelt::core
