#include "core/screens/controles/FormCentralMensagens.h"

#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::core {

namespace {
struct TAparencia {
    const char* tipo;
    bool cancelarVisivel;
    const char* cor;
    const char* legenda;
};
const TAparencia kTipos[] = {
    {"CONFIRMA", true, "#4285F4", "SIM (Enter)"},
    {"AVISO", false, "#34A853", "OK (Enter)"},
    {"ERRO", false, "#34A853", "OK (Enter)"},
};
const char* const kCorProjeto = "#34A853";

QFrame* Painel(QWidget* parent, const char* nome, QPushButton* botao) {
    auto* p = new QFrame(parent);
    p->setObjectName(nome);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(botao);
    return p;
}

void Colore(QFrame* painel, const QString& cor) {
    painel->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: %2; }").arg(painel->objectName(), cor));
    painel->setProperty("cor", cor);
}
} // namespace

Tform_central_mensagens::Tform_central_mensagens(QWidget* parent) : QDialog(parent) {
    setObjectName("form_central_mensagens");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(520, 260);
    lbl_titulojanela = new QLabel(QStringLiteral("QELT ERP - ATENÇÃO"), this);
    lbl_titulojanela->setObjectName("lbl_titulojanela");
    imgLogoEmpresa = new QLabel(this);
    imgLogoEmpresa->setObjectName("imgLogoEmpresa");
    img_icone = new QLabel(this);
    img_icone->setObjectName("img_icone");
    img_icone->setFixedSize(64, 64);
    img_icone->setScaledContents(true);
    lbl_titulo = new QLabel(this);
    lbl_titulo->setObjectName("lbl_titulo");
    lbl_descricao = new QLabel(this);
    lbl_descricao->setObjectName("lbl_descricao");
    lbl_descricao->setWordWrap(true);
    btn_sim = new QPushButton(QStringLiteral("SIM (Enter)"), this);
    btn_sim->setObjectName("btn_sim");
    btn_nao = new QPushButton(QStringLiteral("NÃO (Esc)"), this);
    btn_nao->setObjectName("btn_nao");
    pnl_botao_confirma = Painel(this, "pnl_botao_confirma", btn_sim);
    pnl_botao_cancelar = Painel(this, "pnl_botao_cancelar", btn_nao);
    Colore(pnl_botao_confirma, kCorProjeto);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lbl_titulojanela, 1);
    topo->addWidget(imgLogoEmpresa);
    auto* textos = new QVBoxLayout;
    textos->addWidget(lbl_titulo);
    textos->addWidget(lbl_descricao, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(img_icone);
    meio->addLayout(textos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(pnl_botao_cancelar);
    botoes->addWidget(pnl_botao_confirma);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(meio, 1);
    layout->addLayout(botoes);

    connect(btn_sim, &QPushButton::clicked, this, &Tform_central_mensagens::btn_simClick);
    connect(btn_nao, &QPushButton::clicked, this, &Tform_central_mensagens::btn_naoClick);
}

void Tform_central_mensagens::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void Tform_central_mensagens::FormShow() {
    bRespostaMensagem = false;
    lbl_titulo->setText(sTitulo);
    lbl_descricao->setText(sMensagem);
    img_icone->setPixmap(QPixmap(sIcone)); // a missing file shows no picture
    for (const TAparencia& a : kTipos) {
        if (sTipo != QLatin1String(a.tipo)) continue;
        pnl_botao_cancelar->setVisible(a.cancelarVisivel);
        Colore(pnl_botao_confirma, QLatin1String(a.cor));
        btn_sim->setText(QLatin1String(a.legenda));
    }
}

void Tform_central_mensagens::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        btn_simClick();
    else if (e->key() == Qt::Key_Escape)
        btn_naoClick();
    else
        QDialog::keyPressEvent(e);
}

void Tform_central_mensagens::btn_simClick() {
    bRespostaMensagem = true;
    accept();
}

void Tform_central_mensagens::btn_naoClick() {
    bRespostaMensagem = false;
    reject();
}

bool ExibeMensagem(const QString& Titulo, const QString& Mensagem, const QString& Icone,
                   const QString& Tipo) {
    Tform_central_mensagens form;
    form.sTitulo = Titulo;
    form.sMensagem = Mensagem;
    form.sIcone = Icone;
    form.sTipo = Tipo;
    ui::ExecModal(form);
    return form.bRespostaMensagem;
}

} // namespace qelt::core
