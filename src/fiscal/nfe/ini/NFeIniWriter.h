#pragma once
#include "fiscal/nfe/modelo/NFe.h"

namespace qelt::fiscal::nfe {

// Writes one note model as the note INI exchange format; the model is only read.
class TNFeIniWriter {
public:
    explicit TNFeIniWriter(TNFe& AOwner) : NFe(AOwner) {}

    TNFe& NFe;

    // Raises EVizeNFeException when the access key isn't valid.
    QString GravarIni();
};

} // namespace qelt::fiscal::nfe
