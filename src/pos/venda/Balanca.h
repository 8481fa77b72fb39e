#pragma once
#include <QString>

namespace qelt::pos {

// The scale a sale screen reads weighed products from. A reading that fails raises
// with the scale's own message; 0 means no weight.
class IBalanca {
public:
    virtual ~IBalanca() = default;
    virtual double LePeso(int timeoutMs) = 0;
};

// A weight for the quantity field: four decimals, the system's decimal separator.
QString FormataPesoBalanca(double peso);
// What a reading without weight means, by the whole part of the scale's last reading
// (-10 overweight, -2 negative, -1 unstable, 0 timeout); empty for any other value.
QString MensagemBalanca(double ultimaLeitura);

} // namespace qelt::pos
