/*
 * Converts amounts between doubles, database values, typed text and whole centavos, and writes
 * scaled integers as pt-BR text. Typed amounts pass through LeOpcional, which takes off sign and
 * currency mark, and then Partes, which tells thousands points from a decimal point; from there
 * the sum is built in integers, with no double involved. Doubles come in through DeReais or
 * Unidades, which round by a decimal rule first and scale afterwards. Text for money and plain
 * decimals alike is made by TextoUnidades from the scaled integer.
 */
#include "platform/brasil/Dinheiro.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cmath>

namespace qelt::br {

namespace {

// Digits of the whole part, no separators; the decimal digits as typed.
struct TPartes {
    QString inteiros;
    QString decimais;
};

// QChar::isDigit also accepts digits of other scripts, so the bound at 127 keeps this to ASCII. An
// empty text passes, which lets ",50" through with no whole part.
bool SoDigitos(QStringView t) {
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return false;
    return true;
}

// "1.234" and "12.345.678" read as thousands; any other single dot is the decimal point.
bool MilharesComPonto(const QString& t) {
    // "1.234" splits into groups of 1 and 3 and counts as thousands, while "0.500" (leading zero)
    // and "1234.567" (four digits in front) do not. Only the first character and the group sizes
    // are looked at here; Partes checks the digits later.
    const QStringList grupos = t.split(u'.');
    if (grupos.size() < 2 || grupos[0].isEmpty() || grupos[0].size() > 3 || grupos[0][0] == u'0')
        return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3) return false;
    return true;
}

std::optional<TPartes> Partes(const QString& numero) {
    TPartes p;
    // A comma settles the reading: points before it are dropped without checking their grouping. A
    // point after it stays in the decimals and fails SoDigitos.
    const qsizetype virgula = numero.indexOf(u',');
    if (virgula >= 0) {
        if (numero.indexOf(u',', virgula + 1) >= 0) return std::nullopt;
        p.inteiros = numero.left(virgula);
        p.inteiros.remove(u'.'); // thousands as the display format writes them
        p.decimais = numero.mid(virgula + 1);
    } else if (numero.count(u'.') > 1 || MilharesComPonto(numero)) {
        // Reached with several points in uneven groups, such as "1.23.456", which has no single
        // reading.
        if (!MilharesComPonto(numero)) return std::nullopt;
        p.inteiros = QString(numero).remove(u'.');
    } else {
        const qsizetype ponto = numero.indexOf(u'.');
        p.inteiros = ponto >= 0 ? numero.left(ponto) : numero;
        p.decimais = ponto >= 0 ? numero.mid(ponto + 1) : QString();
    }
    // A lone "," or "." leaves both parts empty and is no amount, though SoDigitos would accept
    // it.
    if (p.inteiros.isEmpty() && p.decimais.isEmpty()) return std::nullopt;
    if (!SoDigitos(p.inteiros) || !SoDigitos(p.decimais)) return std::nullopt;
    // Leading zeros go before the length test, so padding does not count against the 15 digits;
    // one digit stays, so "000" becomes "0".
    while (p.inteiros.size() > 1 && p.inteiros.startsWith(u'0'))
        p.inteiros.remove(0, 1);
    if (p.inteiros.size() > 15) return std::nullopt; // beyond what centavos in 64 bits carry
    return p;
}

} // namespace

TDinheiro TDinheiro::DeReais(double reais, TRegraArredondamento regra) {
    // NaN and infinity have no centavos and llround gives no defined result for them, so they
    // become zero.
    if (!std::isfinite(reais)) return TDinheiro();
    if (regra == TRegraArredondamento::MeioAcima) return TDinheiro(Unidades(reais, 2));
    // Arredondar gives reais back as a double, and scaling that can land just beside the whole
    // number (1.15 * 100 is 114.99999...), so llround takes it to 115 where a plain cast would
    // give 114.
    return TDinheiro(std::llround(Arredondar(reais, 2, regra) * 100.0));
}

TDinheiro TDinheiro::DeBanco(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return TDinheiro();
    const int tipo = valor.metaType().id();
    if (tipo == QMetaType::QString) {
        const QString t = valor.toString();
        bool ok = false;
        const double d = t.toDouble(&ok); // the driver's decimal text uses a point
        if (ok) return DeReais(d);
        return LeOpcional(t).value_or(TDinheiro());
    }
    // An integer value counts whole reais, not centavos: 10 becomes 1000 centavos.
    if (tipo == QMetaType::LongLong || tipo == QMetaType::Int) return TDinheiro(valor.toLongLong() * 100);
    return DeReais(valor.toDouble());
}

std::optional<TDinheiro> TDinheiro::LeOpcional(const QString& texto) {
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(QLatin1String("R$"))) t = t.mid(2).trimmed();
    // The minus may stand on either side of the mark: "-R$ 10,00" or "R$ -10,00". With one already
    // taken, a second stays in the text and makes Partes refuse it.
    if (!negativo && t.startsWith(u'-')) {
        negativo = true;
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty()) {
        // Blank text is zero, but a sign or "R$" with nothing after it is refused.
        if (texto.trimmed().isEmpty()) return TDinheiro();
        return std::nullopt;
    }
    const auto p = Partes(t);
    if (!p) return std::nullopt;
    qint64 c = (p->inteiros.isEmpty() ? 0 : p->inteiros.toLongLong()) * 100;
    const QString d = p->decimais + QStringLiteral("00");
    c += d.left(2).toLongLong();
    if (d[2] >= u'5') c += 1; // the typed decimal, halves away from zero
    // The sign goes on last, so rounding works on the magnitude: "-2,345" becomes 235 and then
    // -235.
    return TDinheiro(negativo ? -c : c);
}

TDinheiro TDinheiro::Le(const QString& texto) {
    if (const auto d = LeOpcional(texto)) return *d;
    throw Exception(QString::fromUtf8("\"%1\" não é um valor válido: digite o valor com vírgula "
                                      "antes dos centavos, como 1.234,56.")
                        .arg(texto.trimmed()));
}

namespace {
// `unidades` of 10^-casas as "1.234,567"; the whole part zero-padded to `inteiros` digits.
QString TextoUnidades(qint64 unidades, int casas, int inteiros, bool milhar) {
    const bool negativo = unidades < 0;
    // Negating in unsigned arithmetic gives the right magnitude even for the smallest qint64,
    // whose positive does not fit the signed type.
    const quint64 u = negativo ? quint64(0) - quint64(unidades) : quint64(unidades);
    quint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    const QString inteira = QString::number(u / escala).rightJustified(inteiros, u'0');
    QString r;
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        // A point goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before the 2 and one before the 5.
        if (milhar && i > 0 && (inteira.size() - i) % 3 == 0) r += u'.';
        r += inteira[i];
    }
    if (casas > 0) r += u',' + QString::number(u % escala).rightJustified(casas, u'0');
    return negativo && u != 0 ? u'-' + r : r;
}
// Decimals past ten do not fit the 64-bit scaled value of an everyday amount.
constexpr int kMaxCasas = 10;
} // namespace

QString TDinheiro::Texto(int digitos) const {
    return TextoUnidades(centavos_, 2, digitos, true);
}

QString TDinheiro::TextoSemMilhar() const {
    return TextoUnidades(centavos_, 2, 1, false);
}

QString TDinheiro::TextoMoeda() const {
    return QStringLiteral("R$ ") + Texto();
}

TDinheiro TDinheiro::Vezes(double fator, TRegraArredondamento regra) const {
    return DeReais(Reais() * fator, regra);
}

// Product and division are done before the single rounding: 50 per cent of 0,99 is 0.495, which
// gives 0,50 with halves away from zero and 0,49 when cut.
TDinheiro TDinheiro::Percentual(double percentual, TRegraArredondamento regra) const {
    return DeReais(Reais() * percentual / 100.0, regra);
}

// The value is rounded as a decimal before scaling; llround then only clears the binary noise of
// the product. 1.005 with two places becomes 1.01 and then 101.
qint64 Unidades(double valor, int casas) {
    const double p = std::pow(10.0, casas);
    return std::llround(ArredondarMeioAcima(valor, casas) * p);
}

QString FormataDecimal(double valor, int casas) {
    // Unidades and TextoUnidades must get the same clamped value, as one multiplies by the power
    // of ten that the other divides by.
    casas = std::clamp(casas, 0, kMaxCasas);
    return TextoUnidades(Unidades(valor, casas), casas, 1, true);
}

QString FormataDecimalSemMilhar(double valor, int casas) {
    casas = std::clamp(casas, 0, kMaxCasas);
    return TextoUnidades(Unidades(valor, casas), casas, 1, false);
}

std::optional<double> LeDecimal(const QString& texto) {
    QString t = texto.trimmed();
    // Without a comma the point is the decimal one, so "1.234" is 1.234 here, while
    // TDinheiro::LeOpcional reads it as 1234.
    if (t.contains(u',')) t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString FormataDecimalLivre(double valor) {
    QString r = FormataDecimal(valor, 6);
    // With six decimals there is a comma in the text, so the loop stops there at the latest and
    // never eats zeros of the whole part: "100,000000" ends as "100".
    while (r.endsWith(u'0'))
        r.chop(1);
    if (r.endsWith(u',')) r.chop(1);
    return r;
}

} // namespace qelt::br
