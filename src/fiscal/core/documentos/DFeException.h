#pragma once
#include "platform/Exception.h"

namespace qelt::fiscal {

// Base of the utilities' exceptions.
class EVizeException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Fiscal-document errors of the whole core; the message is kept unchanged.
class EVizeDFeException : public EVizeException {
public:
    using EVizeException::EVizeException;
};

} // namespace qelt::fiscal

namespace qelt::fiscal {

// A web-service call that timed out before any answer came.
class EVizeDFeExceptionTimeOut : public EVizeDFeException {
public:
    using EVizeDFeException::EVizeDFeException;
};

} // namespace qelt::fiscal
