#pragma once
#include "collection/banks/bradesco/BancoBradesco.h"

namespace qelt::collection {

// UY3 (457): Bradesco's files under its own number and name.
class TVizeBancoUY3 : public TVizeBancoBradesco {
public:
    explicit TVizeBancoUY3(TVizeBanco* AOwner);
};

} // namespace qelt::collection
