#pragma once
#include "platform/Exception.h"

namespace qelt::fiscal {

// Errors of the MF-e integrator client.
class EIntegradorException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Errors of the file exchange with the integrator.
class EComandoIntegradorException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

} // namespace qelt::fiscal
