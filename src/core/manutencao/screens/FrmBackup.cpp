#include "core/manutencao/screens/FrmBackup.h"

#include "core/Segredos.h"
#include "dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/os/RelogioLoja.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace qelt::core {

TOrigemBackup TOrigemBackup::DoSistema(const TSessao& sessao) {
    TOrigemBackup o;
    o.Banco = Dados->Conexao.Params();
    o.Sessao = sessao;
    o.Fantasia = Dados->qryEmpresa.FieldByName("FANTASIA").AsString();
    o.Cnpj = Dados->qryEmpresa.FieldByName("CNPJ").AsString();
    o.PastaPrograma = os::ProgramFolder();
    o.Config = TConfigBackup::Le(QDir(o.PastaPrograma).filePath("Instalacao.ini"),
                                 [](const QString& s) { return Dados->Crypt("D", s); });
    o.Config.ArquivoChave = ArquivoChaveInstalacao();
    return o;
}

TfrmBackup::TfrmBackup(const TSessao& sessao, QWidget* parent)
    : TfrmBackup(TOrigemBackup::DoSistema(sessao), parent) {}

TfrmBackup::TfrmBackup(TOrigemBackup origem, QWidget* parent) : QDialog(parent), origem_(std::move(origem)) {
    Agora = [] { return os::RelogioDoProcesso().AgoraLocal(); };
    monta();
}

void TfrmBackup::monta() {
    setObjectName("frmBackup");
    setWindowTitle(QStringLiteral("Backup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    edtbanco = new QLineEdit(this);
    edtbanco->setObjectName("edtbanco");
    edtbanco->setReadOnly(true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setReadOnly(true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    btnSair->setObjectName("btnSair");
    btnExecutar = new QPushButton(QStringLiteral("F10 | Executar"), this);
    btnExecutar->setObjectName("btnExecutar");
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    btnCancelar->setVisible(false);
    Progresso = new QProgressBar(this);
    Progresso->setObjectName("Progresso");
    Progresso->setRange(0, 100);
    Progresso->setValue(0);
    for (QPushButton* b : {btnSair, btnExecutar, btnCancelar})
        b->setAutoDefault(false);

    auto* destino = new QHBoxLayout;
    destino->addWidget(ComboBox1);
    destino->addWidget(Edit2, 1);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Origem"), edtbanco);
    campos->addRow(QStringLiteral("Destino"), destino);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Progresso, 1);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    botoes->addWidget(btnExecutar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(Memo1, 1);
    layout->addLayout(botoes);
    resize(620, 360);

    for (const TVolume& v : VolumesMontados())
        ComboBox1->addItem(v.Nome, v.Raiz);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
}

void TfrmBackup::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!mostrado_) FormShow();
    mostrado_ = true;
}

QString TfrmBackup::nome(bool comHora) const {
    const QDateTime agora = Agora();
    return NomeBackup(origem_.Fantasia, origem_.Cnpj, agora.date(),
                      comHora ? std::optional<QTime>(agora.time()) : std::nullopt);
}

QString TfrmBackup::PastaDestino() const {
    return PastaBackup(origem_.PastaPrograma, ComboBox1->currentData().toString());
}

void TfrmBackup::FormShow() {
    // the program's own volume first
    const int proprio = ComboBox1->findData(RaizDoVolume(origem_.PastaPrograma));
    QSignalBlocker bloqueio(ComboBox1);
    if (proprio >= 0) ComboBox1->setCurrentIndex(proprio);
    bloqueio.unblock();
    Edit2->setText(QDir::toNativeSeparators(QDir(PastaDestino()).filePath(nome(false) + ".zip")));
    edtbanco->setText(origem_.Banco.Database);
    mostrado_ = true;
}

void TfrmBackup::ComboBox1Change() {
    Edit2->setText(QDir::toNativeSeparators(QDir(PastaDestino()).filePath(nome(false) + ".zip")));
}

void TfrmBackup::btnExecutarClick() {
    if (backup_) return;
    Memo1->clear();
    if (edtbanco->text().trimmed().isEmpty() || ComboBox1->currentText().isEmpty() ||
        Edit2->text().trimmed().isEmpty())
        return;
    const QString arquivo = nome(true);
    const QString pasta = PastaDestino();
    Edit2->setText(QDir::toNativeSeparators(QDir(pasta).filePath(arquivo + ".zip")));
    TBackup backup(origem_.Sessao, origem_.Banco, origem_.Config);
    backup.Gbak = Gbak;
    backup.LimiteParadoMs = LimiteParadoMs;
    // the work runs on a thread of its own; what it reports comes back to the window's thread
    QPointer<TfrmBackup> eu(this);
    backup.Log = [eu](const QString& linha) {
        QMetaObject::invokeMethod(
            eu,
            [eu, linha] {
                if (eu) eu->Memo1->appendPlainText(linha);
            },
            Qt::QueuedConnection);
    };
    backup.Progresso = [eu](int p) {
        QMetaObject::invokeMethod(
            eu,
            [eu, p] {
                if (eu) eu->Progresso->setValue(p);
            },
            Qt::QueuedConnection);
    };
    Progresso->setValue(0);
    btnExecutar->setEnabled(false);
    btnSair->setEnabled(false);
    btnCancelar->setVisible(true);
    btnCancelar->setEnabled(true);
    backup_ = &backup;
    QEventLoop espera;
    std::exception_ptr falha;
    TBackup::TResultado r;
    std::thread trabalho([&] {
        try {
            r = backup.Executa(pasta, arquivo);
        } catch (...) {
            falha = std::current_exception();
        }
        QMetaObject::invokeMethod(&espera, "quit", Qt::QueuedConnection);
    });
    if (AoIniciar) AoIniciar(*this);
    espera.exec();
    trabalho.join();
    QCoreApplication::sendPostedEvents(this); // the last lines of the log
    backup_ = nullptr;
    btnCancelar->setVisible(false);
    btnExecutar->setEnabled(true);
    btnSair->setEnabled(true);
    try {
        if (falha) std::rethrow_exception(falha);
        ui::ShowMessage(r.Enviado ? QStringLiteral("Backup na nuvem realizado com sucesso!")
                                  : QStringLiteral("Backup concluído com sucesso!"));
        accept();
    } catch (const EBackupCancelado& e) {
        Progresso->setValue(0);
        ui::ShowMessage(e.Message());
    } catch (const std::exception& e) {
        Progresso->setValue(0);
        ui::ShowError("Erro a gerar backup\r\n" + QString::fromUtf8(e.what()));
    }
}

void TfrmBackup::btnCancelarClick() {
    if (!backup_) return;
    backup_->Cancela();
    btnCancelar->setEnabled(false);
    Memo1->appendPlainText(QStringLiteral("Cancelando..."));
}

void TfrmBackup::reject() {
    // a running backup ends by its own cancel, never with the window gone from under it
    if (backup_) {
        btnCancelarClick();
        return;
    }
    QDialog::reject();
}

void TfrmBackup::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F10:
        btnExecutarClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::core
