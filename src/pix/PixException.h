#pragma once
#include "platform/Exception.h"

namespace qelt::pix {

// Every refusal of the PIX schemas, the BR Code and the PIX client.
class EVizePixException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// The checks return their refusal as a text; an empty text means the value is fine.
inline void RaiseIf(const QString& message) {
    if (!message.isEmpty()) throw EVizePixException(message);
}

} // namespace qelt::pix
