// The library itself: nothing here is refused.
double Regra(double v) {
    return std::round(v * 100) / 100; // allowed: the library's own rule
}
