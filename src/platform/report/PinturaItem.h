#pragma once
#include "platform/report/ModeloRelatorio.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace qelt::report {

// What an item shows once its values are known: the text of a text kind, the picture of an
// image, the data of a bar code. The renderer fills it from the rows; the designer from the
// template's own texts.
struct TConteudoItem {
    QString Texto;
    QImage Imagem;
    QString Barras;
};

// Draws one item in its rectangle (device units), the one way the printout and the designer
// draw it. Raises on bar-code data its symbology refuses.
void PintarItem(QPainter& p, const TItemRelatorio& it, const QRectF& r, double pontosPorMm,
                const TModeloRelatorio& modelo, const TConteudoItem& conteudo);

} // namespace qelt::report
