// BR Code / EMV payloads as read from a QR code.
#include "FuzzComum.h"
#include "pix/BRCode.h"
#include "pix/EMVList.h"
#include "platform/Exception.h"

using namespace qelt::pix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString texto = qelt::fuzz::Texto(dados, tamanho);
    // Each mode gets its own object, so the tolerant pass runs even when the strict one throws at
    // SetAsString and skips its getters.
    for (bool ignorar : {false, true}) {
        try {
            TVizeBRCode br;
            br.SetIgnoreErrors(ignorar);
            br.SetAsString(texto);
            br.AsString();
            br.MerchantName();
            br.CountryCode();
        } catch (const qelt::Exception&) {
        }
    }
    // The list takes the same text on its own, whether or not the BR Code accepted it.
    try {
        TVizeEMVList lista;
        lista.SetAsString(texto);
        lista.AsString();
    } catch (const qelt::Exception&) {
    }
    return 0;
}
