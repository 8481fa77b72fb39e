#pragma once
#include <QtGlobal>
#include <concepts>

namespace qelt::fiscal {

// Money, rates and layout versions of the fiscal models: a fixed-point decimal with four
// places, kept as a count of ten-thousandths so that sums of amounts are exact. It reads as
// a double where one is expected; a double stored into it is rounded to four places from its
// shortest decimal form (1.23455 gives 1.2346).
class Currency {
public:
    // Largest magnitude a double may carry in (exclusive); a wider one raises.
    static constexpr double kMaximo = 9e14;

    constexpr Currency() = default;
    Currency(double valor);

    static constexpr Currency Escalado(qint64 escalado) {
        Currency c;
        c.valor_ = escalado;
        return c;
    }
    constexpr qint64 ValorEscalado() const { return valor_; }
    constexpr operator double() const { return double(valor_) / 10000.0; }

    constexpr Currency& operator+=(Currency outro) {
        valor_ += outro.valor_;
        return *this;
    }
    constexpr Currency& operator-=(Currency outro) {
        valor_ -= outro.valor_;
        return *this;
    }
    // Two amounts add exactly; an amount and a double meet as doubles.
    template <std::same_as<Currency> T> friend constexpr T operator+(T a, T b) { return a += b; }
    template <std::same_as<Currency> T> friend constexpr T operator-(T a, T b) { return a -= b; }

private:
    qint64 valor_ = 0;
};

} // namespace qelt::fiscal
