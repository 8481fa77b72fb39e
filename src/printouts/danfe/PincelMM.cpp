/*
 * Turns millimetre coordinates into device units and draws text, lines, frames and images with
 * QPainter. Campo and Titulo are built from the simpler methods. Text and line methods set the pen
 * or font they need and do not restore them, so callers cannot count on the painter's earlier
 * state.
 */
#include "printouts/danfe/PincelMM.h"

#include <QImage>

namespace qelt::printouts::danfe {

namespace {
constexpr const char* kFonteDANFE = "DejaVu Sans";
}

void TPincelMM::Texto(double x, double y, double w, double h, const QString& texto, double pontos,
                      bool negrito, int alinhamento, const QColor& cor, bool quebrar) {
    if (texto.isEmpty()) return;
    QFont f(QString::fromLatin1(kFonteDANFE));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    p_.setFont(f);
    p_.setPen(cor);
    // Leaves 0.5 mm free on each side so text does not touch the frame: a 20 mm cell gives 19 mm
    // of text.
    p_.drawText(R(x + 0.5, y, w - 1, h), alinhamento | (quebrar ? Qt::TextWordWrap : 0), texto);
}

void TPincelMM::Retangulo(double x, double y, double w, double h, double espessura) {
    QPen pen(Qt::black);
    pen.setWidthF(espessura * ppm_);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(R(x, y, w, h));
}

void TPincelMM::Linha(double x1, double y1, double x2, double y2, double espessura, bool tracejada) {
    QPen pen(Qt::black);
    pen.setWidthF(espessura * ppm_);
    if (tracejada) pen.setStyle(Qt::DashLine);
    p_.setPen(pen);
    p_.drawLine(QPointF(x1 * ppm_, y1 * ppm_), QPointF(x2 * ppm_, y2 * ppm_));
}

void TPincelMM::Campo(double x, double y, double w, double h, const QString& rotulo, const QString& valor,
                      int alinhamento, double pontosValor, bool negrito, bool quebrar) {
    Retangulo(x, y, w, h);
    Texto(x, y + 0.2, w, 2.4, rotulo, 5, false, Qt::AlignLeft | Qt::AlignTop);
    // The value takes what is left under the caption, ending 0.2 mm above the lower edge.
    Texto(x, y + 2.4, w, h - 2.6, valor, pontosValor, negrito, alinhamento | Qt::AlignVCenter, Qt::black,
          quebrar);
}

void TPincelMM::Titulo(double x, double y, const QString& texto) {
    Texto(x, y, 200, 3, texto, 6, true, Qt::AlignLeft | Qt::AlignBottom);
}

void TPincelMM::Imagem(double x, double y, double w, double h, const QImage& img, bool suave) {
    if (img.isNull()) return;
    // Fits the image without distortion and centres it: 200 x 100 pixels in a 30 x 30 box become
    // 30 x 15, moved down 7.5.
    const QSizeF s = QSizeF(img.size()).scaled(QSizeF(w, h), Qt::KeepAspectRatio);
    p_.save();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, suave);
    p_.drawImage(R(x + (w - s.width()) / 2, y + (h - s.height()) / 2, s.width(), s.height()), img);
    p_.restore();
}

} // namespace qelt::printouts::danfe
