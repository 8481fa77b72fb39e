#pragma once
#include "platform/Exception.h"
#include "platform/data/Registro.h"

namespace qelt::purchases {

// A refusal of the purchase rules, with the message the screen shows.
class ECompra : public Exception {
public:
    using Exception::Exception;
};

// One row of a purchase table by column name: what the screens edit and the services
// read and write.
using TRegistro = data::TRegistro;

} // namespace qelt::purchases
