#pragma once
#include <QtGlobal>

namespace qelt::fiscal::cfe {

// Money, rates and layout versions of the CF-e: a fixed-point decimal with four places,
// kept as an integer scaled by 10 000 so that sums and version tests are exact. It reads
// as a double wherever one is expected; a double stored into it is rounded to four places
// from its shortest decimal form (1.23455 gives 1.2346).
class Currency {
public:
    constexpr Currency() = default;
    Currency(double valor);

    static constexpr Currency Escalado(qint64 escalado) {
        Currency c;
        c.valor_ = escalado;
        return c;
    }
    constexpr qint64 ValorEscalado() const { return valor_; }
    constexpr operator double() const { return double(valor_) / 10000.0; }

private:
    qint64 valor_ = 0;
};

} // namespace qelt::fiscal::cfe
