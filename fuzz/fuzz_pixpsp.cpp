// PSP answers beyond the charges: problems, query pages of payments and charges, locations.
#include "FuzzComum.h"
#include "pix/PixSchemasConsulta.h"
#include "pix/PixSchemasLocation.h"
#include "pix/PixSchemasProblema.h"
#include "platform/Exception.h"

using namespace qelt::pix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString texto = qelt::fuzz::Texto(dados, tamanho);
    // Any qelt::Exception ends just the current schema's turn, and the same text goes on to the
    // rest. Writing back with AsJSON happens only after a reading that did not throw.
    auto ler = [&](TVizePIXSchema& s) {
        try {
            s.SetAsJSON(texto);
            s.AsJSON();
        } catch (const qelt::Exception&) {
        }
    };
    // Every schema object is new for each input, so nothing read earlier can show up in its JSON.
    TVizePIXProblema problema;
    ler(problema);
    TVizePIXConsultados pix;
    ler(pix);
    TVizePIXCobsConsultadas cobs;
    ler(cobs);
    TVizePIXCobsVConsultadas cobsv;
    ler(cobsv);
    TVizePIXLocationCompleta local;
    ler(local);
    return 0;
}
