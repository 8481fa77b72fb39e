#pragma once
#include "fiscal/core/xml/Currency.h"

namespace qelt::fiscal::cfe {
using Currency = qelt::fiscal::Currency;
} // namespace qelt::fiscal::cfe
