#pragma once
#include <QImage>
#include <QString>

namespace qelt::report {

// A bar code or QR code as a black-and-white image, one pixel per module, drawn by the
// zint library. Symbologies: code128, ean13, ean8, itf (interleaved 2 of 5), code39,
// qrcode. Raises qelt::Exception with the library's message on invalid data.
QImage DesenharBarras(const QString& simbologia, const QString& dados, bool mostrarTexto = true);

} // namespace qelt::report
