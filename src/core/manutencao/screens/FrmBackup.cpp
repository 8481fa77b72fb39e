#include "core/manutencao/screens/FrmBackup.h"

#include "core/dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    return o;
}

TfrmBackup::TfrmBackup(const TSessao& sessao, QWidget* parent)
    : TfrmBackup(TOrigemBackup::DoSistema(sessao), parent) {}

TfrmBackup::TfrmBackup(TOrigemBackup origem, QWidget* parent) : QDialog(parent), origem_(std::move(origem)) {
    Agora = [] { return QDateTime::currentDateTime(); };
    monta();
}

void TfrmBackup::monta() {
    setObjectName("frmBackup");
    setWindowTitle(QStringLiteral(" Backup"));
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
    for (QPushButton* b : {btnSair, btnExecutar})
        b->setAutoDefault(false);

    auto* destino = new QHBoxLayout;
    destino->addWidget(ComboBox1);
    destino->addWidget(Edit2, 1);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Origem"), edtbanco);
    campos->addRow(QStringLiteral("Destino"), destino);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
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
    Edit2->setText(QDir::toNativeSeparators(QDir(PastaDestino()).filePath(nome(false) + ".fbk")));
    edtbanco->setText(origem_.Banco.Database);
    mostrado_ = true;
}

void TfrmBackup::ComboBox1Change() {
    Edit2->setText(QDir::toNativeSeparators(QDir(PastaDestino()).filePath(nome(false) + ".fbk")));
}

void TfrmBackup::btnExecutarClick() {
    Memo1->clear();
    btnExecutar->setEnabled(false);
    struct THabilita {
        QPushButton* b;
        ~THabilita() { b->setEnabled(true); }
    } habilita{btnExecutar};
    if (edtbanco->text().trimmed().isEmpty() || ComboBox1->currentText().isEmpty() ||
        Edit2->text().trimmed().isEmpty())
        return;
    const QString arquivo = nome(true);
    const QString pasta = PastaDestino();
    Edit2->setText(QDir::toNativeSeparators(QDir(pasta).filePath(arquivo + ".fbk")));
    TBackup backup(origem_.Sessao, origem_.Banco, origem_.Config);
    backup.Gbak = Gbak;
    backup.Log = [this](const QString& linha) {
        Memo1->appendPlainText(linha);
        Memo1->repaint();
    };
    try {
        const TBackup::TResultado r = backup.Executa(pasta, arquivo);
        ui::ShowMessage(r.Enviado ? QStringLiteral("Backup na nuvem realizado com sucesso!")
                                  : QStringLiteral("Backup concluído com sucesso!"));
        accept();
    } catch (const std::exception& e) {
        ui::ShowError("Erro a gerar backup\r\n" + QString::fromUtf8(e.what()));
    }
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
