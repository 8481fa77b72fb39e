#pragma once
#include "fiscal/nfe/modelo/Colecao.h"

#include <QString>

namespace qelt::fiscal::nfe {

// A named free-text observation: the layout gives the note's and the item's observations
// for the taxpayer and for the tax office this one shape.
struct TObservacao : TGrupo<TObservacao> {
    QString xCampo;
    QString xTexto;
    bool operator==(const TObservacao&) const = default;
};

} // namespace qelt::fiscal::nfe
