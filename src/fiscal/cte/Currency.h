#pragma once
#include "fiscal/core/xml/Currency.h"

namespace qelt::fiscal::cte {
using Currency = qelt::fiscal::Currency;
} // namespace qelt::fiscal::cte
