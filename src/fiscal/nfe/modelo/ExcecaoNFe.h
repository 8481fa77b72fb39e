/*
 * Gives NF-e code its own exception type, inheriting the base constructors.
 */
#pragma once
#include "fiscal/core/documentos/DFeException.h"

namespace qelt::fiscal::nfe {

class EVizeNFeException : public EVizeDFeException {
public:
    using EVizeDFeException::EVizeDFeException;
};

} // namespace qelt::fiscal::nfe
