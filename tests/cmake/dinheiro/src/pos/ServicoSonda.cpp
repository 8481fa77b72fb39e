// A service rounding money on its own: the check names the lines marked refused, no other.
double TServicoSonda::Total(double v, double preco, int largura) {
    const double a = std::round(v * 100) / 100;             // refused
    const double b = std::round(preco * 10000.0) / 10000.0; // refused
    const qint64 c = qRound64(v * 100);                     // refused
    const qint64 d = std::llround(v * 100.0);               // refused
    const double e = std::floor(v * 100 + 0.5) / 100;       // refused
    const double f = std::round(v / 100);                   // refused: the scale either side
    const double g = br::ArredondaReais(v);                 // allowed: the library's rule
    const qint64 h = br::Centavos(v);                       // allowed
    const int w = qRound(largura * 30 / 100.0);             // allowed: a column width
    const qint64 m = std::llround(v * 1000);                // allowed: thousandths of a quantity
    return a + b + c + d + e + f + g + h + w + m;
}
