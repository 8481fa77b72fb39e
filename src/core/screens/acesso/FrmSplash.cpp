/*
 * Builds and runs the start-up splash and paints its progress ring. The constructor reads the
 * opening settings and lays out the two panels, but the ring does not move until the first
 * showEvent has placed the window and finished the optional update check. From then on Timer1 is
 * the only driver: each tick adds one to the ring's position, and that position picks the caption
 * and picture and finally accepts the dialog. The update check is a callback shared by the whole
 * program, held outside any splash instance.
 */
#include "core/screens/acesso/FrmSplash.h"

#include "core/ServicoEmpresa.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

// The function-local static is built on first use, so the callback can be set at any moment, even
// before a splash exists. It starts empty, and showEvent tests it before calling.
TfrmSplash::TVerificaAtualizacao& verificaAtualizacao() {
    static TfrmSplash::TVerificaAtualizacao v;
    return v;
}

// Artwork comes from Imagens/ beside the program; without it a plain panel keeps the layout.
QLabel* imagem(QWidget* pai, const char* nome, const QString& arquivo, const QColor& cor) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    QPixmap px(os::ProgramFolder() + "/Imagens/" + arquivo);
    if (px.isNull()) {
        px = QPixmap(260, 150);
        px.fill(cor);
    }
    l->setPixmap(px);
    return l;
}

// With no nome the label keeps an empty object name, as the four product labels on the left panel
// do. The white text counts on a dark panel behind it.
QLabel* rotulo(QWidget* pai, const QString& texto, int pontos, bool negrito, const char* nome = nullptr) {
    auto* l = new QLabel(texto, pai);
    if (nome) l->setObjectName(nome);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->setStyleSheet("color: white;");
    return l;
}

} // namespace

TProgressoCircular::TProgressoCircular(QWidget* parent) : QWidget(parent) {
    setObjectName("p");
    setMinimumSize(180, 180);
}

// Values outside 0 to 100 are pulled to the nearest end, so 140 becomes 100 and -5 becomes 0;
// paintEvent relies on that range for its arc.
void TProgressoCircular::SetPosition(int value) {
    position_ = std::clamp(value, 0, 100);
    update();
}

void TProgressoCircular::SetText(const QString& text) {
    text_ = text;
    update();
}

void TProgressoCircular::paintEvent(QPaintEvent*) {
    QPainter pt(this);
    pt.setRenderHint(QPainter::Antialiasing);
    // The 16 pixels leave 8 on each side for the pen, which is 10 wide and reaches 5 beyond the
    // circle. At the minimum 180 by 180 the side is 164.
    const int lado = std::min(width(), height()) - 16;
    const QRectF r((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    pt.setPen(QPen(QColor(220, 220, 220), 10));
    pt.drawEllipse(r);
    pt.setPen(QPen(QColor(0, 120, 215), 10, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree from three o'clock, with positive going
    // anticlockwise. So 90 * 16 starts at the top and the minus sign fills clockwise: position 25
    // gives -1440, a quarter turn. Multiplying before the integer division keeps small positions
    // from rounding to nothing.
    pt.drawArc(r, 90 * 16, -position_ * 360 * 16 / 100);
    pt.setPen(palette().color(QPalette::WindowText));
    QFont f = font();
    f.setPointSize(16);
    f.setBold(true);
    pt.setFont(f);
    // Lifting the bottom edge by a quarter of the side raises the centred percentage by an eighth;
    // the caption's rectangle is lowered the same way, so the two do not overlap around the
    // middle.
    pt.drawText(r.adjusted(0, 0, 0, -lado / 4.0), Qt::AlignCenter, QString::number(position_) + "%");
    f.setPointSize(8);
    f.setBold(false);
    pt.setFont(f);
    pt.drawText(r.adjusted(lado / 8.0, lado / 4.0, -lado / 8.0, 0), Qt::AlignCenter | Qt::TextWordWrap,
                text_);
}

TfrmSplash::TfrmSplash(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto) {
    setObjectName("frmSplash");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(680, 380);

    auto* esquerdo = new QWidget(this);
    esquerdo->setObjectName("pnlEsquerdo");
    // The #pnlEsquerdo selector keeps the background on the panel itself instead of passing it
    // down to the labels.
    esquerdo->setStyleSheet("#pnlEsquerdo { background: #0b3d6e; }");
    lblTitulo = rotulo(esquerdo, QStringLiteral("SISTEMA GESTÃO"), 18, true, "lblTitulo");
    lblTitulo->setWordWrap(true);
    lblVersao = rotulo(esquerdo, QStringLiteral("UPDATE 5.0"), 9, false, "lblVersao");
    imgLogo = imagem(esquerdo, "imgLogo", "splash_logo.png", QColor(11, 61, 110));
    auto* le = new QVBoxLayout(esquerdo);
    le->addWidget(lblTitulo);
    le->addWidget(lblVersao);
    for (const char* t : {"NF-e 4.0", "NFC-e 4.0", "SAT", "PDV"})
        le->addWidget(rotulo(esquerdo, t, 10, true));
    le->addStretch();
    le->addWidget(imgLogo);

    auto* direito = new QWidget(this);
    imgFundo = imagem(direito, "imgFundo", "splash_fundo.png", QColor(245, 247, 250));
    imgFundo->setScaledContents(true);
    Image1 = imagem(direito, "Image1", "splash1.png", QColor(0, 120, 215));
    Image2 = imagem(direito, "Image2", "splash2.png", QColor(0, 153, 102));
    Image3 = imagem(direito, "Image3", "splash3.png", QColor(230, 126, 34));
    Image4 = imagem(direito, "Image4", "splash4.png", QColor(142, 68, 173));
    // Only Image1 starts visible. Hidden widgets take no room in the layout, so each picture later
    // appears in the same place.
    Image2->hide();
    Image3->hide();
    Image4->hide();
    p = new TProgressoCircular(direito);
    p->SetText(QStringLiteral("Carregando sistema..."));
    auto* ld = new QVBoxLayout(direito);
    for (QLabel* i : {Image1, Image2, Image3, Image4})
        ld->addWidget(i, 0, Qt::AlignHCenter);
    ld->addWidget(p, 1, Qt::AlignHCenter);
    // the background sits under the right panel's contents
    imgFundo->lower();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(esquerdo, 2);
    layout->addWidget(direito, 3);

    // Replaces the placeholder text given above. Dados is used without a test, so it must exist
    // before a splash is built.
    lblVersao->setText("BD : " + Dados->VersaoBanco +
                       " Versão: " + Dados->GetBuildInfo(QCoreApplication::applicationFilePath()));
    // Must come before tituloSistema(), which joins the two titles held in Abertura.
    Abertura = TServicoConfiguracoes(contexto_.Sessao()).LeAbertura();
    lblTitulo->setText(tituloSistema());

    // One step per tick, so 100 steps of 60 ms take 6 seconds. The timer is only prepared here;
    // showEvent starts it.
    Timer1.setInterval(60);
    connect(&Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
}

QString TfrmSplash::tituloSistema() const {
    return Abertura.TituloSistema + " " + Abertura.SubTituloSistema;
}

// Handing back the previous callback lets a caller put it back afterwards.
TfrmSplash::TVerificaAtualizacao TfrmSplash::SetVerificaAtualizacao(TVerificaAtualizacao verifica) {
    return std::exchange(verificaAtualizacao(), std::move(verifica));
}

void TfrmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // centred on the monitor of the main window
    const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* tela = principal ? principal->screen() : QGuiApplication::primaryScreen();
    // With an available area of 1920 by 1040 at the origin, the centre (959, 519) less the
    // splash's own (339, 189) puts the corner at (620, 330).
    if (tela) move(tela->availableGeometry().center() - rect().center());
    // The background belongs to no layout, so it is stretched by hand to cover its panel on every
    // show.
    imgFundo->setGeometry(imgFundo->parentWidget()->rect());
    if (verificou_) return;
    // Set before the check runs, so another show event arriving meanwhile cannot start it twice.
    verificou_ = true;
    const bool temEmpresa = TServicoEmpresa(contexto_.Sessao()).Quantidade() > 0;
    if (!Abertura.FtpServidor.trimmed().isEmpty() && temEmpresa && contexto_.Estado().Online &&
        verificaAtualizacao())
        verificaAtualizacao()(this);
    // Started only after the check returns, so the splash cannot close itself while the check is
    // still running.
    Timer1.start();
}

void TfrmSplash::mostraImagem(QLabel* imagem) {
    for (QLabel* i : {Image1, Image2, Image3, Image4})
        i->setVisible(i == imagem);
}

// The cases match exact positions and so depend on steps of one; a larger step could jump over a
// caption, or over 100, which closes the dialog.
void TfrmSplash::Timer1Timer() {
    if (p->Position() > 100) return;
    p->SetPosition(p->Position() + 1);
    switch (p->Position()) {
    case 15:
        p->SetText(QStringLiteral("Carregando módulos..."));
        mostraImagem(Image1);
        break;
    case 35:
        p->SetText(QStringLiteral("Carregando tabelas..."));
        mostraImagem(Image2);
        break;
    case 55:
        p->SetText(QStringLiteral("Carregando configurações..."));
        mostraImagem(Image3);
        break;
    case 85:
        p->SetText("Iniciando o " + tituloSistema() + "...");
        mostraImagem(Image4);
        break;
    case 100:
        Timer1.stop();
        accept();
        break;
    default:
        break;
    }
}

} // namespace qelt::core
