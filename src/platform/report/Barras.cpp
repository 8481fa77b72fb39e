/*
 * Turns a symbology name and its data into an image by way of libzint. DesenharBarras looks the
 * name up in kSimbologias, takes the library's functions from Zint(), has a symbol encoded into a
 * pixel buffer and copies that buffer into a QImage. An unknown name is refused before the library
 * is touched, and data the library rejects raises with its own text.
 */
#include "platform/report/Barras.h"

#include "platform/Exception.h"
#include "platform/os/BibliotecaTardia.h"

#include <array>
#include <cstring>
#include <memory>
#include <zint.h>

namespace qelt::report {

namespace {
struct Simbologia {
    const char* nome;
    int codigo;
};
// ean13 and ean8 share one zint code: the library picks the EAN variant from the number of digits
// it is given.
constexpr std::array<Simbologia, 6> kSimbologias{{{"code128", BARCODE_CODE128},
                                                  {"ean13", BARCODE_EANX},
                                                  {"ean8", BARCODE_EANX},
                                                  {"itf", BARCODE_C25INTER},
                                                  {"code39", BARCODE_CODE39},
                                                  {"qrcode", BARCODE_QRCODE}}};

// libzint, opened on the first bar code drawn: a start that prints nothing does not load it.
struct TZint {
    os::TBibliotecaTardia biblioteca{QStringLiteral("zint"), QELT_ZINT_VERSAO};
    zint_symbol* (*create)();
    void (*remove)(zint_symbol*);
    int (*encode_and_buffer)(zint_symbol*, const unsigned char*, int, int);
    TZint() {
        biblioteca.Resolve(create, "ZBarcode_Create");
        biblioteca.Resolve(remove, "ZBarcode_Delete");
        biblioteca.Resolve(encode_and_buffer, "ZBarcode_Encode_and_Buffer");
    }
};

const TZint& Zint() {
    static const TZint z; // thread-safe, once; a failed load is tried again next time
    return z;
}
} // namespace

QImage DesenharBarras(const QString& simbologia, const QString& dados, bool mostrarTexto) {
    int codigo = -1;
    for (const Simbologia& s : kSimbologias)
        if (simbologia.compare(QLatin1String(s.nome), Qt::CaseInsensitive) == 0) codigo = s.codigo;
    if (codigo < 0) throw Exception("Tipo de código de barras desconhecido: " + simbologia);
    const TZint& zint = Zint();
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(zint.create(), zint.remove);
    s->symbology = codigo;
    s->show_hrt = mostrarTexto && codigo != BARCODE_QRCODE ? 1 : 0;
    if (codigo == BARCODE_QRCODE) s->input_mode = UNICODE_MODE;
    // A QR code is sent as UTF-8 to match the UNICODE_MODE set above; the bar codes get one byte
    // per character.
    const QByteArray d = codigo == BARCODE_QRCODE ? dados.toUtf8() : dados.toLatin1();
    const int erro = zint.encode_and_buffer(s.get(), reinterpret_cast<const unsigned char*>(d.constData()),
                                            static_cast<int>(d.size()), 0);
    // Codes below ZINT_ERROR are success or a warning, and the image is still drawn.
    if (erro >= ZINT_ERROR)
        throw Exception("Código de barras inválido (" + dados + "): " + QString::fromLatin1(s->errtxt));
    QImage img(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
    // Copied row by row because QImage pads a row to a multiple of 4 bytes: a width of 95 takes
    // 285 bytes in zint's buffer and 288 in the image.
    for (int y = 0; y < s->bitmap_height; ++y)
        memcpy(img.scanLine(y), s->bitmap + static_cast<size_t>(y) * s->bitmap_width * 3,
               static_cast<size_t>(s->bitmap_width) * 3);
    return img;
}

} // namespace qelt::report
