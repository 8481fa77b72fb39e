#pragma once
#include <QImage>
#include <QString>

namespace qelt::pix {

// Writes the PNG of a base64 QR image to the file (replacing it) and returns the image;
// a text that decodes to nothing leaves the file alone and gives a null image.
QImage SalvarQrCodePNG(const QString& qrCodeBase64, const QString& arquivo);

} // namespace qelt::pix
