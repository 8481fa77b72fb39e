/*
 * Lets the user repair the connection settings kept in the BD section of Banco.ini, in the
 * program's folder. The first show fills the boxes through FormShow, and btnGravarClick writes
 * them back and accepts the dialog. The password goes through LeSenhaBancoIni and
 * GravaSenhaBancoIni with the same installation data, so both directions must keep using
 * instalacao_. Nothing reaches the file until the user saves.
 */
#include "core/screens/instalacao/RevisaoConexaoDadosLocal.h"

#include "dados/BancoIni.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::core {

TfrmRevisaoConexaoDadosLocal::TfrmRevisaoConexaoDadosLocal(TInstalacao instalacao, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      instalacao_(std::move(instalacao)) {
    setObjectName("frmRevisaoConexaoDadosLocal");
    setWindowTitle("Revisão de Dados de Conexão");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Revise os Dados Local", this);
    heading->setObjectName("lblTitulo");
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);

    auto* grp = new QGroupBox("Dados", this);
    auto* form = new QFormLayout(grp);
    // The group box owns the edits made here, so Qt deletes them with the form.
    auto make = [&](const char* name) {
        auto* e = new QLineEdit(grp);
        e->setObjectName(name);
        return e;
    };
    edtUser = make("edtUser");
    edtPass = make("edtPass");
    edtPass->setEchoMode(QLineEdit::Password);
    edtServer = make("edtServer");
    edtPorta = make("edtPorta");
    edtBancoDados = make("edtBancoDados");
    btnBancoDados = new QPushButton("...", grp);
    btnBancoDados->setObjectName("btnBancoDados");
    auto* dbRow = new QHBoxLayout;
    // The stretch of 1 gives the path box the spare width and keeps the button at its own size.
    dbRow->addWidget(edtBancoDados, 1);
    dbRow->addWidget(btnBancoDados);
    form->addRow("Usuario", edtUser);
    form->addRow("Senha", edtPass);
    form->addRow("IP/DNS", edtServer);
    form->addRow("Porta", edtPorta);
    form->addRow("Danco de Dados", dbRow);
    layout->addWidget(grp);

    auto* buttons = new QHBoxLayout;
    btnGravar = new QPushButton("F5 | Gravar", this);
    btnGravar->setObjectName("btnGravar");
    btnCancelar = new QPushButton("Esc | Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    buttons->addStretch();
    buttons->addWidget(btnGravar);
    buttons->addWidget(btnCancelar);
    layout->addLayout(buttons);
    resize(520, 300);

    connect(btnGravar, &QPushButton::clicked, this, &TfrmRevisaoConexaoDadosLocal::btnGravarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmRevisaoConexaoDadosLocal::btnCancelarClick);
    connect(btnBancoDados, &QPushButton::clicked, this, &TfrmRevisaoConexaoDadosLocal::btnBancoDadosClick);
    // Callers may hold the form on the stack, as TTelasDados::FalhaConexao does; deleting it on
    // close would destroy it twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TfrmRevisaoConexaoDadosLocal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the form again sends another show event, and reloading then would overwrite what the
    // user has typed.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmRevisaoConexaoDadosLocal::FormShow() {
    // what the program uses now: a file without a server is the local (embedded) database
    const QString folder = os::ProgramFolder();
    platform::TIniFile ini(folder + "/Banco.ini");
    // The default applies when the file has no USER key; SYSDBA is the built-in administrator of
    // Firebird.
    edtUser->setText(ini.ReadString("BD", "USER", "SYSDBA"));
    // The failure is caught here so that the remaining boxes still get their values; the password
    // box just stays empty.
    try {
        edtPass->setText(LeSenhaBancoIni(ini, instalacao_, QString()));
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message()); // a password file that cannot be read: typed here instead
    }
    edtServer->setText(ini.ReadString("BD", "IP", QString()));
    edtPorta->setText(ini.ReadString("BD", "PORT", QString()));
    // A path made of blanks counts as none and gets the default: a program in C:/App is offered
    // C:\App\Dados\DADOS.FDB on Windows.
    const QString caminho = ini.ReadString("BD", "PATH", QString());
    edtBancoDados->setText(caminho.trimmed().isEmpty() ? QDir::toNativeSeparators(folder + "/Dados/DADOS.FDB")
                                                       : caminho);
}

void TfrmRevisaoConexaoDadosLocal::btnBancoDadosClick() {
    QFileDialog dlg(this, "Selecione o Banco de Dados");
    dlg.setDefaultSuffix("FDB");
    dlg.setNameFilters({"Arquivos FDB (*.FDB *.fdb)", "Todos os Arquivos (*.*)"});
    dlg.setFileMode(QFileDialog::ExistingFile);
    // Leaving the file dialog without a choice keeps the path already in the box.
    if (ui::ExecModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        edtBancoDados->setText(QDir::toNativeSeparators(dlg.selectedFiles().first()));
}

void TfrmRevisaoConexaoDadosLocal::btnGravarClick() {
    platform::TIniFile ini(os::ProgramFolder() + "/Banco.ini");
    ini.WriteString("BD", "USER", edtUser->text().trimmed());
    // The password is passed on as typed, without trimming, since a space at either end may belong
    // to it.
    GravaSenhaBancoIni(ini, instalacao_, edtPass->text());
    // blank server and port: the local database, as the program reads a file without them
    const std::pair<const char*, QLineEdit*> opcionais[] = {{"IP", edtServer}, {"PORT", edtPorta}};
    // A blank box removes its key instead of storing an empty value. With a blank server and "
    // 3050 " as port, IP is deleted and PORT is written as "3050".
    for (const auto& [chave, edit] : opcionais) {
        if (edit->text().trimmed().isEmpty())
            ini.DeleteKey("BD", QLatin1String(chave));
        else
            ini.WriteString("BD", QLatin1String(chave), edit->text().trimmed());
    }
    ini.WriteString("BD", "PATH", edtBancoDados->text().trimmed());
    // Comes before the message and the closing of the form, because the next start reads these
    // settings from the file.
    ini.UpdateFile();
    ui::ShowMessage("O Sistema será fechado, para aplicar as configurações");
    accept();
}

void TfrmRevisaoConexaoDadosLocal::btnCancelarClick() {
    // Ends the whole process with exit code 0, so the code that opened the form does not go on.
    os::EndCurrentProcess(0);
}

void TfrmRevisaoConexaoDadosLocal::keyPressEvent(QKeyEvent* event) {
    // Keys that the focused box does not use come up to the dialog, so F5 saves without the button
    // having the focus.
    if (event->key() == Qt::Key_F5) {
        btnGravarClick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qelt::core
