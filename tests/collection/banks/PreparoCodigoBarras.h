#pragma once
#include "support/Paths.h"
// Banks whose bar codes need values of their own (a carteira, a convênio, an operation
// code) register here how their layout tests prepare the harness titles; the outside
// bar-code check uses that instead of the common preparation.
#include "collection/HarnessCNAB.h"

#include <functional>
#include <map>

namespace qelt::test::boleto {

using TPreparoCodigoBarras = std::function<void(TVizeBoleto&)>;

inline std::map<int, TPreparoCodigoBarras>& PreparosCodigoBarras() {
    static std::map<int, TPreparoCodigoBarras> preparos;
    return preparos;
}

struct TRegistroPreparoCodigoBarras {
    TRegistroPreparoCodigoBarras(TVizeTipoCobranca tipo, TPreparoCodigoBarras preparo) {
        PreparosCodigoBarras()[int(tipo)] = std::move(preparo);
    }
};

// The remittance lines written at the harness moment.
inline QStringList GerarLinhasRemessaFixas(TVizeBoleto& boleto, int numero = 1) {
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(numero);
}

using qelt::test::SharedFile;

} // namespace qelt::test::boleto
