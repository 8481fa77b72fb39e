#pragma once
#include "platform/Exception.h"

namespace qelt::pix {

// Every refusal of the PIX schemas, the BR Code and the PIX client.
class EVizePixException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

} // namespace qelt::pix
