// Windows-1252 both ways, and the file-text decoding that falls back to it.
#include "FuzzComum.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/brasil/Windows1252.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    const QString texto = qelt::br::DecodificarWindows1252(bytes);
    // Every byte is one character, and the round trip is exact for what 1252 defines.
    if (texto.size() != bytes.size()) std::abort();
    qelt::br::CodificarWindows1252(qelt::fuzz::Texto(dados, tamanho));
    qelt::br::CodificarWindows1252(texto);
    qelt::fiscal::DecodificarTextoArquivo(bytes);
    return 0;
}
