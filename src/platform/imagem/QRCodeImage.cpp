#include "platform/imagem/QRCodeImage.h"

#include <qrencode.h>

namespace qelt::pix {

QImage DrawQRCode(const QString& text, int pixelsPerModule, int quietZone) {
    const QByteArray bytes = text.toUtf8();
    QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (!code) return {};
    const int scale = qMax(1, pixelsPerModule);
    const int border = qMax(0, quietZone);
    const int side = (code->width + 2 * border) * scale;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1)) continue; // bit 0: dark module
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    image.setPixel((x + border) * scale + dx, (y + border) * scale + dy, 1);
        }
    QRcode_free(code);
    return image;
}

} // namespace qelt::pix
