#include "platform/imagem/QRCodeImage.h"

#include "platform/os/BibliotecaTardia.h"

#include <qrencode.h>

namespace qelt::pix {

namespace {

// libqrencode, opened on the first QR code drawn rather than at the program's start.
struct TQrencode {
    os::TBibliotecaTardia biblioteca{QStringLiteral("qrencode"), QELT_QRENCODE_VERSAO};
    QRcode* (*encode_string_8bit)(const char*, int, QRecLevel);
    void (*free)(QRcode*);
    TQrencode() {
        biblioteca.Resolve(encode_string_8bit, "QRcode_encodeString8bit");
        biblioteca.Resolve(free, "QRcode_free");
    }
};

const TQrencode& Qrencode() {
    static const TQrencode q; // thread-safe, once; a failed load is tried again next time
    return q;
}

} // namespace

QImage DrawQRCode(const QString& text, int pixelsPerModule, int quietZone) {
    const QByteArray bytes = text.toUtf8();
    const TQrencode& qrencode = Qrencode();
    QRcode* code = qrencode.encode_string_8bit(bytes.constData(), 0, QR_ECLEVEL_M);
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
    qrencode.free(code);
    return image;
}

} // namespace qelt::pix
