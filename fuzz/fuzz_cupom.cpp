// The receipt tag language sent to the POS printer, into the text output.
#include "FuzzComum.h"
#include "platform/Exception.h"
#include "platform/posprinter/PosPrinterTags.h"
#include "platform/posprinter/SaidaTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::posprinter::TSaidaTexto saida(48);
    qelt::posprinter::TPosPrinterTags tags(saida, qelt::posprinter::TConfigTags{});
    try {
        tags.Processar(qelt::fuzz::Texto(dados, tamanho));
        saida.Linhas();
    } catch (const qelt::Exception&) {
    }
    return 0;
}
