/*
 * Sends one e-mail from a dialog: a list of files, an electronic note, a CT-e, or a mix of these
 * as the caller's flags ask. The constructor links the mail component to the note component and
 * routes status reports from both back to the dialog. Showing the dialog picks the printout from
 * vTipo, so that field has to be set before. A send checks the three text fields, loads the mail
 * account into VIZeMail1, runs the flagged deliveries and closes the dialog on success. enviando_
 * stays set during the send, because progress reports let queued user input run in the middle of
 * it.
 */
#include "nfe/screens/FrmEmail.h"

#include "core/ServicoConfiguracoes.h"
#include "dados/Dados.h"
#include "dfe/screens/DmNFe.h"
#include "dfe/screens/FrmStatus.h"
#include "nfe/StatusNFe.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// The progress steps as the dialog numbers them, with the caption of each (empty: unchanged).
struct TPassoEmail {
    // Position on ProgressBar1, whose range is 0 to 11. No status maps to 2, so the bar goes from
    // 1 for the headers straight to 3 for the login.
    int numero;
    const char* caption;
};

// Maps a mail status to its bar position and window title. The switch has no default: a status
// without a case drops to the last return, which changes neither bar nor title.
TPassoEmail PassoEmail(net::TMailStatus s) {
    using S = net::TMailStatus;
    switch (s) {
    case S::pmsStartProcess:
        return {0, "Enviar Email: Iniciando processo de envio."};
    case S::pmsConfigHeaders:
        return {1, "Enviar Email: Configurando o cabeçalho do e-mail."};
    case S::pmsLoginSMTP:
        return {3, "Enviar Email: Logando no servidor de e-mail."};
    case S::pmsStartSends:
        return {4, "Enviar Email: Iniciando os envios."};
    case S::pmsSendTo:
        return {5, "Enviar Email: Processando lista de destinatários."};
    case S::pmsSendCC:
        return {6, "Enviar Email: Processando lista CC."};
    case S::pmsSendBCC:
        return {7, "Enviar Email: Processando lista BCC."};
    case S::pmsSendReplyTo:
        return {8, "Enviar Email: Processando lista ReplyTo."};
    case S::pmsSendData:
        return {9, "Enviar Email: Enviando dados."};
    case S::pmsLogoutSMTP:
        return {10, "Enviar Email: Fazendo Logout no servidor de e-mail."};
    // Puts the plain dialog title back, since the steps before it replaced the title with their
    // own captions.
    case S::pmsDone:
        return {11, "Enviar Email"};
    }
    // 12 lies above the bar's maximum of 11, and QProgressBar ignores a value outside its range,
    // so an unlisted status leaves the bar where it was.
    return {12, ""};
}

} // namespace

TFrmEmail::TFrmEmail(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEmail"));
    setWindowTitle(QStringLiteral("Enviar Email"));
    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    EdtAssunto = new QLineEdit(this);
    EdtAssunto->setObjectName(QStringLiteral("EdtAssunto"));
    edtMensagem = new QLineEdit(this);
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    LstAnexo = new QListWidget(this);
    LstAnexo->setObjectName(QStringLiteral("LstAnexo"));
    // Extended selection lets btnExcluirAnexoClick remove several attachments at one confirmation.
    LstAnexo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    campos->addRow(QStringLiteral("Email:"), edtEmail);
    campos->addRow(QStringLiteral("Assunto:"), EdtAssunto);
    campos->addRow(QStringLiteral("Mensagem:"), edtMensagem);
    campos->addRow(QStringLiteral("Anexo:"), LstAnexo);
    raiz->addLayout(campos);
    auto* anexos = new QHBoxLayout;
    btnAdicionarAnexo = new QPushButton(QStringLiteral("Adicionar Anexo"), this);
    btnAdicionarAnexo->setObjectName(QStringLiteral("btnAdicionarAnexo"));
    btnExcluirAnexo = new QPushButton(QStringLiteral("Excluir Anexo"), this);
    btnExcluirAnexo->setObjectName(QStringLiteral("btnExcluirAnexo"));
    anexos->addWidget(btnAdicionarAnexo);
    anexos->addWidget(btnExcluirAnexo);
    raiz->addLayout(anexos);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The maximum has to match the highest number PassoEmail gives to a named step, 11 for
    // pmsDone.
    ProgressBar1->setRange(0, 11);
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);
    auto* comandos = new QHBoxLayout;
    btnEnviar = new QPushButton(QStringLiteral("F5| Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    // QDialog hands Enter to an auto-default button. With this off, Enter in a text field does not
    // start a send.
    btnEnviar->setAutoDefault(false);
    btnFechar = new QPushButton(QStringLiteral("Esc | Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);
    comandos->addWidget(btnEnviar);
    comandos->addWidget(btnFechar);
    raiz->addLayout(comandos);

    connect(btnEnviar, &QPushButton::clicked, this, &TFrmEmail::btnEnviarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionarAnexo, &QPushButton::clicked, this, &TFrmEmail::btnAdicionarAnexoClick);
    connect(btnExcluirAnexo, &QPushButton::clicked, this, &TFrmEmail::btnExcluirAnexoClick);

    // the mail component's built-in defaults, until the account is read at each send
    net::TVizeMail& m = VIZeMail1.Mail;
    m.Host = QStringLiteral("127.0.0.1");
    m.Port = 25;
    m.SetSSL = false;
    m.SetTLS = false;
    m.Tentativas = 3;
    m.Charset = QStringLiteral("UTF-8");
    // The callback captures this, so it must not outlive the dialog; the destructor clears it.
    m.OnMailProcess = [this](const net::TVizeMail&, net::TMailStatus s) { VIZeMail1MailProcess(s); };
    VIZeNFe1.SetMAIL(&VIZeMail1);
    VIZeNFeDANFeRL1.MostraPreview = false;
    VIZeNFeDANFCeFortesA41.MostraPreview = false;
    VIZeNFeDANFCeFortesA41.Layout.Formato = printouts::danfe::TFormatoDANFCe::fdA4;
    VIZeNFe1.Configuracoes().Arquivos().SepararPorCNPJ = true;
    VIZeNFe1.Configuracoes().Arquivos().SetSepararPorMes(true);
    // The relay is attached to VIZeNFe1 first, and its Qt signal then carries the note component's
    // status to VIZeNFe1StatusChange.
    sinaisStatus_ = std::make_unique<TSinaisStatusNFe>();
    sinaisStatus_->Liga(VIZeNFe1);
    connect(sinaisStatus_.get(), &TSinaisStatusNFe::StatusAlterado, this, &TFrmEmail::VIZeNFe1StatusChange);
}

// The body runs before the members are destroyed. Dropping the callback here keeps a status raised
// during their teardown from reaching a dialog whose child widgets and state are going away.
TFrmEmail::~TFrmEmail() {
    VIZeMail1.Mail.OnMailProcess = nullptr;
}

// Runs at each show, so a dialog shown again with another vTipo gets its configuration and
// printout chosen anew.
void TFrmEmail::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Reopens the configuration query for the company in use, then links the printout that suits the
// document type.
void TFrmEmail::FormShow() {
    if (core::Dados) {
        core::TDados& d = *core::Dados;
        d.qryConfig.Close();
        // A nonzero EmpresaAtual wins and idEmpresa is the fallback: with EmpresaAtual 0 and
        // idEmpresa 3 the query runs for company 3. The parameter is set between Close and Open so
        // that the new run uses it.
        d.qryConfig.ParamByName(QStringLiteral("EMPRESA"))
            .SetAsInteger(d.EmpresaAtual() ? d.EmpresaAtual() : d.idEmpresa);
        d.qryConfig.Open();
    }
    // The match is exact: "NFE" gets the A4 DANFE, and any other value, an empty one included,
    // gets the DANFCe printout.
    if (vTipo == QLatin1String("NFE"))
        VIZeNFe1.SetDANFE(&VIZeNFeDANFeRL1);
    else
        VIZeNFe1.SetDANFE(&VIZeNFeDANFCeFortesA41);
}

// F5 calls the send directly and so bypasses the disabled state of btnEnviar; the enviando_ test
// inside btnEnviarClick is what stops a second send from the keyboard.
void TFrmEmail::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F5:
        btnEnviarClick();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Adds the path of one chosen file to LstAnexo. The item text is the path itself, which
// btnEnviarClick later passes on as the file to attach. Cancelling leaves the list as it was.
void TFrmEmail::btnAdicionarAnexoClick() {
    try {
        QFileDialog dialogo(this, QString(), os::ProgramFolder());
        dialogo.setObjectName(QStringLiteral("OpenDialog1"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        if (ui::ExecModal(dialogo) != QDialog::Accepted) return;
        const QStringList escolhidos = dialogo.selectedFiles();
        if (escolhidos.isEmpty()) return;
        LstAnexo->addItem(escolhidos.first());
    } catch (const std::exception&) {
        ui::ShowMessage(QStringLiteral("Não foi possível selecionar arquivo!"));
    }
}

void TFrmEmail::btnExcluirAnexoClick() {
    if (ui::MessageBox(QStringLiteral("Deseja Excluir Anexo?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems returns a separate
    // list of pointers, so the removals do not disturb the iteration; with nothing selected the
    // loop does nothing.
    qDeleteAll(LstAnexo->selectedItems());
}

// Loads the account into the mail component. It runs at each send, so an account changed while the
// dialog is open takes effect at the next try. Without core::Dados a default TEmail is used.
void TFrmEmail::configuraMail() {
    core::TEmail conta;
    if (core::Dados) core::Dados->CarregaConfigEmail(conta);
    net::TVizeMail& m = VIZeMail1.Mail;
    // Clear comes before the assignments, otherwise it could wipe what they set. The recipient is
    // added by the caller after this method for the same reason.
    m.Clear();
    m.FromName = vNome;
    m.Host = conta.servidor;
    bool ok = false;
    // The port is stored as text: " 587 " is trimmed and gives 587, while an empty or non-numeric
    // text fails the conversion and falls back to 25.
    const int porta = conta.porta.trimmed().toInt(&ok);
    m.Port = ok ? porta : 25;
    m.Username = conta.usuario.toLower();
    m.From = conta.usuario.toLower();
    m.Password = conta.Senha;
    m.Charset = QStringLiteral("UTF-8");
    m.IsHTML = true;
    m.SetSSL = conta.SSL;
    m.SetTLS = conta.TLS;
}

void TFrmEmail::btnEnviarClick() {
    // one send at a time, also through F5
    if (enviando_) return;
    // Checked in this order, and the first blank field stops the send with its message and takes
    // the focus. Text made of spaces alone counts as blank.
    const std::pair<QLineEdit*, const char*> obrigatorios[] = {{edtEmail, "Informe o Email!"},
                                                               {EdtAssunto, "Informe o Assunto!"},
                                                               {edtMensagem, "Informe a Mensagem!"}};
    for (const auto& [campo, mensagem] : obrigatorios)
        if (campo->text().trimmed().isEmpty()) {
            ui::ShowMessage(QString::fromUtf8(mensagem));
            campo->setFocus();
            return;
        }
    // nothing to send must not read as sent
    if (!AnexaArquivo && !eNotaFiscal && !eCTe) {
        ui::ShowMessage(QStringLiteral("Nenhum documento foi informado para envio!"));
        return;
    }
    enviando_ = true;
    btnEnviar->setEnabled(false);
    // The trimmed, lower-case address is used for each delivery and is also the one remembered for
    // the terminal.
    const QString para = edtEmail->text().trimmed().toLower();
    const QStringList mensagem{edtMensagem->text()};
    try {
        configuraMail();
        VIZeMail1.Mail.AddAddress(para, QStringLiteral("..."));
        // The three flags are independent: each one that is set makes its own delivery, in the
        // order files, note, CT-e. An exception in one skips those after it.
        if (AnexaArquivo) {
            QStringList arquivos;
            for (int i = 0; i < LstAnexo->count(); ++i)
                arquivos << LstAnexo->item(i)->text();
            // The company name is read when its query is open and has a row; otherwise the files
            // go out with an empty name.
            const QString razao =
                core::Dados && core::Dados->qryEmpresa.Active() && !core::Dados->qryEmpresa.IsEmpty()
                    ? core::Dados->qryEmpresa.FieldByName(QStringLiteral("RAZAO")).AsString()
                    : QString();
            TDocumentoEmailArquivos(VIZeMail1.Mail, arquivos, vTituloAnexo, razao)
                .EnviarEmail(para, EdtAssunto->text(), mensagem);
        }
        if (eNotaFiscal) TDocumentoEmailNFe(VIZeNFe1).EnviarEmail(para, EdtAssunto->text(), mensagem);
        if (eCTe) {
            // The caller plugs in the CT-e component. A missing one is raised as an Exception so
            // that it takes the same error path as a failed delivery.
            if (!VIZeCTe1) throw Exception(QStringLiteral("Componente VIZeCTe não associado"));
            VIZeCTe1->EnviarEmail(para, EdtAssunto->text(), mensagem);
        }
    } catch (const Exception& e) {
        // The dialog stays open with the typed text, and both the button and enviando_ are
        // restored so the user can correct and send again.
        ui::ShowError(e.Message());
        btnEnviar->setEnabled(true);
        enviando_ = false;
        return;
    }
    if (Sessao) {
        try {
            core::TServicoConfiguracoes(*Sessao).GravaUltimoEmail(para);
        } catch (const Exception& e) {
            // the e-mail went: an address not remembered must not read as a failed send
            qWarning().noquote() << "Último e-mail do terminal não gravado:" << e.Message();
        }
    }
    ui::ShowMessage(QStringLiteral("E-mail Enviado com Sucesso!"));
    btnEnviar->setEnabled(true);
    enviando_ = false;
    // Closes with the Accepted result, while Esc and btnFechar close with Rejected, so the caller
    // can tell the two apart.
    accept();
}

// Shows one step of the send. repaint draws at once instead of waiting for the event loop, and
// processEvents keeps the window responding; it may also deliver an F5 press during the send,
// which enviando_ turns away.
void TFrmEmail::VIZeMail1MailProcess(net::TMailStatus aStatus) {
    const TPassoEmail passo = PassoEmail(aStatus);
    ProgressBar1->setValue(aStatus == net::TMailStatus::pmsDone ? ProgressBar1->maximum() : passo.numero);
    if (*passo.caption) setWindowTitle(QString::fromUtf8(passo.caption));
    repaint();
    QApplication::processEvents();
}

// Hands the status to the shared handler first and then sets the e-mail text, so this caption is
// the one left on the status window. Without dmNFe nothing is shown.
void TFrmEmail::VIZeNFe1StatusChange(int status) {
    if (!dfe::dmNFe) return;
    dfe::dmNFe->VIZeNFeStatusChange(VIZeNFe1);
    if (status == fiscal::nfe::stNFeEmail && dfe::dmNFe->frmStatus())
        dfe::dmNFe->frmStatus()->lblstatus->setText(QStringLiteral("Enviando Email ..."));
}

} // namespace qelt::nfe
