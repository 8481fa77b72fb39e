// Replies of serial scales, for every model: a weight within the model's bounds or a code.
#include "FuzzComum.h"
#include "platform/devices/VizeBalanca.h"
#include "platform/devices/VizeBalancaProtocolos.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace qelt::devices;
    const QByteArray resposta = qelt::fuzz::Bytes(dados, tamanho);
    for (int modelo = balNenhum; modelo <= balLibratekWT3000IR; ++modelo) {
        bool completa = false;
        const double peso = InterpretaRespostaBalanca(modelo, resposta, &completa);
        if (!std::isfinite(peso) || peso > PesoMaximoBalanca(modelo) + 1e-9) __builtin_trap();
    }
    return 0;
}
