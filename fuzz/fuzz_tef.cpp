// Answers of a file-exchange TEF client: the fields, and the receipt they announce.
#include "FuzzComum.h"
#include "platform/devices/VizeTEFD.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using qelt::devices::TVizeTEFD;
    const auto campos = TVizeTEFD::LeLinhas(QString::fromLatin1(qelt::fuzz::Bytes(dados, tamanho)));
    try {
        if (TVizeTEFD::ViaComprovante(campos, QStringLiteral("TEFDial")).size() > 999) __builtin_trap();
    } catch (const qelt::devices::ETEFException&) {
    }
    TVizeTEFD::MontaLinhas({{QStringLiteral("000-000"), campos.value(QStringLiteral("000-000"))}});
    return 0;
}
