#include "core/screens/controles/FormMsgConfirmacao.h"

#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::core {

Tform_msg_confirmacao::Tform_msg_confirmacao(QWidget* parent) : QDialog(parent) {
    setObjectName("form_msg_confirmacao");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(460, 220);
    lbl_titulo = new QLabel(QStringLiteral("QELT ERP - CONFIRMAÇÃO"), this);
    lbl_titulo->setObjectName("lbl_titulo");
    lbl_pergunta = new QLabel(QStringLiteral("Título da Pergunta"), this);
    lbl_pergunta->setObjectName("lbl_pergunta");
    QFont f = lbl_pergunta->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbl_pergunta->setFont(f);
    lbl_texto = new QLabel(this);
    lbl_texto->setObjectName("lbl_texto");
    lbl_texto->setWordWrap(true);
    btn_confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btn_confirmar->setObjectName("btn_confirmar");
    btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btn_cancelar->setObjectName("btn_cancelar");

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btn_cancelar);
    botoes->addWidget(btn_confirmar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_titulo);
    layout->addWidget(lbl_pergunta);
    layout->addWidget(lbl_texto, 1);
    layout->addLayout(botoes);

    connect(btn_confirmar, &QPushButton::clicked, this, &Tform_msg_confirmacao::btn_confirmarClick);
    connect(btn_cancelar, &QPushButton::clicked, this, &Tform_msg_confirmacao::btn_cancelarClick);
}

void Tform_msg_confirmacao::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void Tform_msg_confirmacao::FormShow() {
    bResposta = 0;
}

void Tform_msg_confirmacao::btn_confirmarClick() {
    bResposta = 1;
    accept();
}

void Tform_msg_confirmacao::btn_cancelarClick() {
    bResposta = 0;
    reject();
}

bool Tform_msg_confirmacao::Pergunta(const QString& pergunta, const QString& texto, QWidget* parent) {
    Tform_msg_confirmacao form(parent);
    form.lbl_pergunta->setText(pergunta);
    form.lbl_texto->setText(texto);
    form.bResposta = 0;
    ui::ExecModal(form);
    return form.bResposta == 1;
}

} // namespace qelt::core
