#pragma once
#include <QImage>
#include <QString>

namespace qelt::pix {

// Draws the QR code of a text (UTF-8 bytes, error correction level M): black modules on
// white, `pixelsPerModule` pixels per module, with a white border of `quietZone` modules.
// Gives a null image when the text does not fit a QR code.
QImage DrawQRCode(const QString& text, int pixelsPerModule = 1, int quietZone = 0);

} // namespace qelt::pix
