#pragma once

namespace qelt::pos {

// The scale a sale screen reads weighed products from. A reading that fails raises
// with the scale's own message; 0 means no weight.
class IBalanca {
public:
    virtual ~IBalanca() = default;
    virtual double LePeso(int timeoutMs) = 0;
};

} // namespace qelt::pos
