// PIX JSON answers of a PSP read into the charge schemas.
#include "FuzzComum.h"
#include "pix/PixSchemasCob.h"
#include "pix/PixSchemasCobV.h"
#include "pix/PixSchemasPix.h"
#include "platform/Exception.h"

using namespace qelt::pix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString texto = qelt::fuzz::Texto(dados, tamanho);
    // The catch sits inside the lambda, so a text refused by one schema is still tried on the
    // next. AsJSON writes back only what SetAsJSON took without throwing.
    auto ler = [&](TVizePIXSchema& s) {
        try {
            s.SetAsJSON(texto);
            s.AsJSON();
        } catch (const qelt::Exception&) {
        }
    };
    TVizePIXCobGerada cob;
    ler(cob);
    TVizePIXCobVGerada cobv;
    ler(cobv);
    TVizePIXCobVValor valor;
    ler(valor);
    TVizePIX pix;
    ler(pix);
    return 0;
}
