#include "fiscal/core/documentos/DFeVinculos.h"

#include <algorithm>

namespace qelt::fiscal {

TComponenteVinculavel::~TComponenteVinculavel() {
    // A copy: an observer drops its link (and its registration) while being told.
    const auto observadores = observadores_;
    for (IObservadorRemocao* o : observadores)
        o->ComponenteRemovido(this);
}

void TComponenteVinculavel::AvisarRemocao(IObservadorRemocao* AObservador) {
    if (std::find(observadores_.begin(), observadores_.end(), AObservador) == observadores_.end())
        observadores_.push_back(AObservador);
}

void TComponenteVinculavel::NaoAvisarRemocao(IObservadorRemocao* AObservador) {
    std::erase(observadores_, AObservador);
}

} // namespace qelt::fiscal
