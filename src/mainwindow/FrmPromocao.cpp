/*
 * Builds the batch-promotion dialog in code and turns its fields into one core::TPromocao. The
 * ticked boxes become group numbers 1 to 6, read the same way by the recipient count and by the
 * send. The constructor ties the boxes to the recount, the picture label to the event filter and
 * the button to btnEnviarClick, which hands the promotion to TServicoPromocao and tells the user
 * how many customers were queued.
 */
#include "mainwindow/FrmPromocao.h"

#include "core/ServicoPromocao.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::mainwindow {

TfrmPromocao::TfrmPromocao(QWidget* parent)
    : QDialog(parent), chkValidade(new QCheckBox(QStringLiteral("Tem validade"), this)),
      Memo2(new QPlainTextEdit(this)), Image1(new QLabel(this)), edtCaminho(new QLineEdit(this)),
      Memo1(new QPlainTextEdit(this)), btnEnviar(new QPushButton(QStringLiteral("ENVIAR"), this)) {
    setObjectName(QStringLiteral("frmPromocao"));
    setWindowTitle(QString::fromUtf8("Módulo de Promoção"));
    auto* lay = new QVBoxLayout(this);
    lblCanal = new QLabel(QString::fromUtf8("Envio por WhatsApp: a mensagem vai para a fila do programa de "
                                            "envio de WhatsApp, um cliente por número."),
                          this);
    lblCanal->setObjectName(QStringLiteral("lblCanal"));
    lblCanal->setWordWrap(true);
    lay->addWidget(lblCanal);
    auto* grupos = new QGridLayout;
    // The array counts from 0 and the groups from 1: i = 4 asks for Faixa(5), is labelled "Grupo
    // 05" and sits in row 1, column 1 of the grid.
    for (int i = 0; i < 6; ++i) {
        const auto [de, ate] = core::TServicoPromocao::Faixa(i + 1);
        chkGrupo[i] = new QCheckBox(QStringLiteral("Grupo %1").arg(i + 1, 2, 10, QChar('0')), this);
        // The last group is presented as open-ended, so its tooltip shows the lower bound alone.
        chkGrupo[i]->setToolTip(i == 5 ? QString::fromUtf8("Clientes de código %1 em diante").arg(de)
                                       : QString::fromUtf8("Clientes de código %1 a %2").arg(de).arg(ate));
        chkGrupo[i]->setChecked(i == 0);
        grupos->addWidget(chkGrupo[i], i / 3, i % 3);
    }
    lay->addLayout(grupos);
    lblDestinatarios = new QLabel(this);
    lblDestinatarios->setObjectName(QStringLiteral("lblDestinatarios"));
    lay->addWidget(lblDestinatarios);
    // Connected after the first box was ticked and after lblDestinatarios was created, because the
    // slot writes to that label. The direct call below gives the first count, since no toggle is
    // heard before this point.
    for (QCheckBox* c : chkGrupo)
        connect(c, &QCheckBox::toggled, this, [this] { AtualizaDestinatarios(); });
    AtualizaDestinatarios();
    lay->addWidget(chkValidade);
    lay->addWidget(new QLabel(QString::fromUtf8("Válido até:"), this));
    Memo2->setMaximumHeight(50);
    lay->addWidget(Memo2);
    Image1->setFixedSize(160, 120);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so the dialog watches the label's events itself.
    Image1->installEventFilter(this);
    lay->addWidget(Image1);
    lay->addWidget(edtCaminho);
    lay->addWidget(new QLabel(QStringLiteral("Digite aqui o seu texto:"), this));
    lay->addWidget(Memo1);
    lay->addWidget(btnEnviar);
    // Push buttons in a QDialog are auto-default; without this, Enter in edtCaminho could press
    // the button and send.
    btnEnviar->setAutoDefault(false);
    connect(btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
}

bool TfrmPromocao::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == Image1 && e->type() == QEvent::MouseButtonRelease) {
        QFileDialog dialogo(this, QString(), os::ProgramFolder(),
                            QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.gif)"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        if (ui::ExecModal(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            EscolheImagem(dialogo.selectedFiles().constFirst());
        // The release counts as handled even when the file dialog was cancelled; other events go
        // on to QDialog.
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

void TfrmPromocao::EscolheImagem(const QString& arquivo) {
    if (QFileInfo::exists(arquivo)) Image1->setPixmap(QPixmap(arquivo));
    edtCaminho->setText(arquivo);
}

void TfrmPromocao::AtualizaDestinatarios() {
    QVector<int> grupos;
    for (int i = 0; i < 6; ++i)
        if (chkGrupo[i]->isChecked()) grupos.push_back(i + 1);
    // A failed count is written into the label instead of being thrown: this method also runs
    // inside the constructor, where an exception would keep the dialog from opening.
    try {
        const auto [clientes, validos] = core::TServicoPromocao(core::SessaoAtual()).Destinatarios(grupos);
        lblDestinatarios->setText(
            QString::fromUtf8("Destinatários: %1 cliente(s) nos grupos marcados, %2 com WhatsApp válido.")
                .arg(clientes)
                .arg(validos));
    } catch (const std::exception& e) {
        lblDestinatarios->setText(QString::fromUtf8("Destinatários não lidos: ") +
                                  QString::fromUtf8(e.what()));
    }
}

void TfrmPromocao::btnEnviarClick() {
    core::TPromocao p;
    for (int i = 0; i < 6; ++i)
        if (chkGrupo[i]->isChecked()) p.Grupos.push_back(i + 1);
    p.Texto = Memo1->toPlainText();
    // The tick and the validity text travel separately, so the text is passed even with the box
    // unticked.
    p.TemValidade = chkValidade->isChecked();
    p.ValidoAte = Memo2->toPlainText();
    // The attachment is whatever path the field holds, so one typed by hand counts too, although
    // no preview was loaded for it.
    p.Anexo = edtCaminho->text();
    int fila = 0;
    try {
        // Anything thrown here is shown and ends the method, so the messages below speak of a call
        // that returned. Zero is then an ordinary answer, with its own wording.
        fila = core::TServicoPromocao(core::SessaoAtual()).Envia(p);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
        return;
    }
    // the queue is what took it: the WhatsApp sender delivers it when it runs with a network
    ui::ShowMessage(fila == 0
                        ? QString::fromUtf8("Nada foi enviado: nenhum cliente dos grupos marcados tem um "
                                            "número de WhatsApp válido.")
                        : QString::fromUtf8("Mensagem posta na fila do WhatsApp para %1 cliente(s); o "
                                            "programa de envio de WhatsApp a entrega quando estiver aberto "
                                            "e com rede.")
                              .arg(fila));
}

} // namespace qelt::mainwindow
