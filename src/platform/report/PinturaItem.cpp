/*
 * Draws one template item into a given rectangle of a QPainter. The item supplies the look, the
 * content supplies the resolved text, picture or bar code data, and ppm turns millimetres into
 * device units. The pen is set first, as texts, borders, lines and rectangles share it.
 */
#include "platform/report/PinturaItem.h"

#include "platform/report/Barras.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace qelt::report {

void PintarItem(QPainter& p, const TItemRelatorio& it, const QRectF& r, double ppm, const TModeloRelatorio& m,
                const TConteudoItem& c) {
    QPen pen(it.Cor);
    pen.setWidthF(it.Espessura * ppm);
    p.setPen(pen);
    switch (it.Tipo) {
    case TTipoItem::tiTexto:
    case TTipoItem::tiCampo:
    case TTipoItem::tiExpressao: {
        if (it.Fundo.isValid()) p.fillRect(r, it.Fundo);
        if (it.Borda) p.drawRect(r);
        QFont f(it.Familia.isEmpty() ? m.Familia : it.Familia);
        f.setPointSizeF(it.Tamanho > 0 ? it.Tamanho : m.Tamanho);
        f.setBold(it.Negrito);
        f.setItalic(it.Italico);
        f.setUnderline(it.Sublinhado);
        p.setFont(f);
        // Half a millimetre is kept free on the left and right, so that text does not touch the
        // border.
        const QRectF dentro = r.adjusted(0.5 * ppm, 0, -0.5 * ppm, 0);
        p.drawText(dentro, static_cast<int>(it.Alinhamento) | (it.QuebraLinha ? Qt::TextWordWrap : 0),
                   c.Texto);
        break;
    }
    case TTipoItem::tiLinha:
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case TTipoItem::tiRetangulo:
        if (it.Fundo.isValid()) p.fillRect(r, it.Fundo);
        p.drawRect(r);
        break;
    case TTipoItem::tiImagem: {
        if (c.Imagem.isNull()) break; // a missing picture leaves its place blank
        // The picture keeps its proportions and sits at the top left: 200 x 100 pixels in a 40 x
        // 40 rectangle are drawn 40 x 20.
        const QSizeF s = QSizeF(c.Imagem.size()).scaled(r.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(r.topLeft(), s), c.Imagem);
        break;
    }
    case TTipoItem::tiBarras: {
        if (c.Barras.isEmpty()) break;
        const QImage img = DesenharBarras(it.Simbologia, c.Barras, it.TextoBarras);
        // A QR code must stay square to be read; a bar code may be stretched to fill the
        // rectangle.
        const QSizeF s =
            it.Simbologia == "qrcode" ? QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio) : r.size();
        p.save();
        // Smoothing would blur the edges between bars when the small image is enlarged. The save
        // and restore keep this setting from reaching the items drawn next.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(r.topLeft(), s), img);
        p.restore();
        break;
    }
    }
}

} // namespace qelt::report
