/*
 * Decodes a base64 PNG and rewrites it to a file, throwing EVizePixException when the bytes are no
 * PNG or the save fails.
 */
#include "pos/pagamento/screens/QrCodePng.h"

#include "pix/PixException.h"

#include <QFile>

namespace qelt::pix {

QImage SalvarQrCodePNG(const QString& qrCodeBase64, const QString& arquivo) {
    const QByteArray dados = QByteArray::fromBase64(qrCodeBase64.toLatin1());
    if (dados.isEmpty()) return {};
    QImage imagem;
    if (!imagem.loadFromData(dados, "PNG"))
        throw EVizePixException(QStringLiteral("Imagem do QR Code inválida"));
    // Reached only after decoding succeeded, so an invalid image leaves the previous file in
    // place.
    if (QFile::exists(arquivo)) QFile::remove(arquivo);
    if (!imagem.save(arquivo, "PNG"))
        throw EVizePixException(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
    return imagem;
}

} // namespace qelt::pix
