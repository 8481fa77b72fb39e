/*
 * Draws the state pictures of tables and rooms in code and shows them in small clickable panels.
 * ImagemMesa picks a drawing routine and a colour by name and paints on a transparent 64 x 64
 * pixmap; a panel keeps that name on its picture label, so the label itself is the record of the
 * state shown. Mouse events reach a panel either directly or through the event filter on its two
 * labels, and both ways end in the same signals carrying the panel's code. The panel decides
 * nothing itself: whoever is connected to the signals reacts.
 */
#include "pos/mesas/screens/PainelMesa.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// A table seen from the front between two chairs.
void desenhaMesaImg(QPainter& p, const QColor& c) {
    // Without a pen the shapes are plain fills, so each rectangle covers just its given size with
    // no outline added. Coordinates are pixels of the 64 x 64 picture.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(8, 24, 48, 6);  // top
    p.drawRect(14, 30, 4, 24); // legs
    p.drawRect(46, 30, 4, 24);
    p.drawRect(2, 18, 4, 36); // left chair: back, seat, leg
    p.drawRect(2, 38, 10, 4);
    p.drawRect(9, 42, 3, 12);
    p.drawRect(58, 18, 4, 36); // right chair
    p.drawRect(52, 38, 10, 4);
    p.drawRect(52, 42, 3, 12);
}

// A sign hanging from a nail, reading "LIVRE".
void desenhaPlacaImg(QPainter& p, const QColor& c) {
    p.setPen(QPen(c, 2));
    p.drawLine(32, 6, 12, 24);
    p.drawLine(32, 6, 52, 24);
    p.setBrush(c);
    p.drawEllipse(QPointF(32, 6), 3, 3);
    p.drawRoundedRect(4, 24, 56, 26, 4, 4);
    // The pen is switched to white after the board is drawn, since the same pen draws outlines and
    // text.
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    // A size in pixels keeps the word inside the 56 x 26 board whatever the screen's resolution; a
    // point size would grow with it.
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRect(4, 24, 56, 26), Qt::AlignCenter, QStringLiteral("LIVRE"));
}

void desenhaCamaImg(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(4, 16, 5, 40);                // headboard
    p.drawRect(4, 36, 56, 10);               // mattress
    p.drawRect(55, 30, 5, 26);               // foot
    p.drawRoundedRect(11, 28, 14, 8, 3, 3);  // pillow
    p.drawRoundedRect(26, 26, 30, 10, 4, 4); // blanket
}

void desenhaBorrifadorImg(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath garrafa;
    garrafa.addRoundedRect(20, 26, 24, 34, 5, 5);
    p.drawPath(garrafa);
    p.drawRect(26, 18, 12, 8); // neck
    p.drawRect(22, 10, 24, 8); // head
    p.drawRect(46, 11, 8, 4);  // nozzle
    p.drawRect(30, 18, 4, 10); // trigger
    p.setBrush(c.lighter(130));
    // i % 2 sets the drops in a zigzag: their centres are (58, 8), (61, 12) and (58, 16).
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(58 + (i % 2) * 3, 8 + i * 4), 1.5, 1.5); // the spray
}

} // namespace

// Names are compared with their exact case, and "ImgOcupado" starts with a capital unlike the
// others. An unknown name gives an empty transparent picture, not an error.
QPixmap ImagemMesa(const QString& nome) {
    QPixmap px(64, 64);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    if (nome == QLatin1String("imgLivre"))
        desenhaMesaImg(p, QColor("#0C5C18"));
    else if (nome == QLatin1String("ImgOcupado"))
        desenhaMesaImg(p, QColor("#E5BA17"));
    else if (nome == QLatin1String("imgDisponivel"))
        desenhaPlacaImg(p, QColor("#005C04"));
    else if (nome == QLatin1String("imgIndisponivel"))
        desenhaCamaImg(p, QColor("#FF6C00"));
    else if (nome == QLatin1String("imgLimpeza"))
        desenhaBorrifadorImg(p, QColor("#00C1FF"));
    return px;
}

TPainelMesa::TPainelMesa(int codigo, const QString& titulo, bool quarto, QWidget* parent)
    : QFrame(parent), codigo_(codigo) {
    // Code 12 gives "Quarto12" or "Mesa12", so a room and a table with the same code keep
    // different names.
    setObjectName((quarto ? QStringLiteral("Quarto") : QStringLiteral("Mesa")) + QString::number(codigo));
    if (quarto)
        setFixedSize(66, 62);
    else
        setFixedSize(78, 76);
    // Needed by Seleciona: without the automatic fill, a change of background role would not be
    // painted.
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    titulo_ = new QLabel(titulo, this);
    titulo_->setAlignment(Qt::AlignCenter);
    QFont f = titulo_->font();
    f.setBold(true);
    f.setPixelSize(quarto ? 9 : 16);
    titulo_->setFont(f);
    imagem_ = new QLabel(this);
    imagem_->setAlignment(Qt::AlignCenter);
    // Rooms stretch their picture to its area; tables keep it centred.
    imagem_->setScaledContents(quarto);
    l->addWidget(titulo_);
    l->addWidget(imagem_, 1);
    // The labels cover nearly the whole panel, so most clicks land on them and not on the frame.
    imagem_->installEventFilter(this);
    titulo_->installEventFilter(this);
}

void TPainelMesa::MostraImagem(const QString& nome) {
    imagem_->setObjectName(nome);
    imagem_->setPixmap(ImagemMesa(nome));
}

void TPainelMesa::Seleciona(bool sim) {
    setBackgroundRole(sim ? QPalette::Highlight : QPalette::Window);
}

// Returning true ends the event here. Passed on, the press would travel from the label up to the
// panel, and mousePressEvent would emit Clicado a second time. Other buttons go through untouched.
bool TPainelMesa::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        emit Clicado(codigo_);
        return true;
    }
    // Qt delivers a press before the double click, so a receiver gets Clicado first and
    // DuploClique after it.
    if (e->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        emit DuploClique(codigo_);
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void TPainelMesa::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit Clicado(codigo_);
}

void TPainelMesa::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit DuploClique(codigo_);
}

void TPainelMesa::contextMenuEvent(QContextMenuEvent* e) {
    // The position is in screen coordinates, so a receiver can open a menu there without knowing
    // the panel.
    emit Menu(codigo_, e->globalPos());
}

} // namespace qelt::pos
