// The CT-e XML reader over a file's bytes, decoded by their declaration as the list reads
// them, and the list's split of a text into its documents.
#include "FuzzComum.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/xml/CTeR.h"
#include "platform/Exception.h"

using namespace qelt::fiscal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    QString texto;
    try {
        texto = DecodificarXml(qelt::fuzz::Bytes(dados, tamanho));
    } catch (const qelt::Exception&) {
        texto = QString::fromLatin1(qelt::fuzz::Bytes(dados, tamanho));
    }
    try {
        cte::TCTe documento;
        cte::TCTeR leitor(documento);
        leitor.Leitor.Arquivo = texto;
        leitor.LerXml();
    } catch (const qelt::Exception&) {
    }
    return 0;
}
