#pragma once
#include "platform/brasil/Arredondamento.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

// Money in whole centavos. Doubles come in and go out only at the edges (fields, database
// values, engine documents), always through a named rounding rule.
namespace qelt::br {

class TDinheiro {
public:
    constexpr TDinheiro() = default;

    static constexpr TDinheiro DeCentavos(qint64 centavos) { return TDinheiro(centavos); }
    // The value in reais to centavos by the rule (halves away from zero on the decimal value
    // shown, by default: 1.005 is 1,01).
    static TDinheiro DeReais(double reais, TRegraArredondamento regra = TRegraArredondamento::MeioAcima);
    // A database value: numeric, text with a decimal point, or null (0).
    static TDinheiro DeBanco(const QVariant& valor);
    // A typed amount: "1234,5", "1.234,56", "R$ 10,00", "-3,5"; blank is zero. More than two
    // decimals round half away from zero. Anything else raises an Exception naming the text.
    static TDinheiro Le(const QString& texto);
    // The same reading, empty (no exception) where the text is no amount.
    static std::optional<TDinheiro> LeOpcional(const QString& texto);

    constexpr qint64 Centavos() const { return centavos_; }
    constexpr double Reais() const { return static_cast<double>(centavos_) / 100.0; }
    // "1.234,56", "-1.234,56"; the whole part zero-padded to `inteiros` digits ("05,00").
    QString Texto(int inteiros = 1) const;
    // "1234,56": the form typed into a field.
    QString TextoSemMilhar() const;
    // "R$ 1.234,56", "R$ -1.234,56".
    QString TextoMoeda() const;

    // The amount times a quantity or factor, back to centavos by the rule the caller names.
    TDinheiro Vezes(double fator, TRegraArredondamento regra) const;
    // `percentual` per cent of the amount, by the rule the caller names.
    TDinheiro Percentual(double percentual, TRegraArredondamento regra) const;

    constexpr TDinheiro operator-() const { return TDinheiro(-centavos_); }
    constexpr TDinheiro& operator+=(TDinheiro o) {
        centavos_ += o.centavos_;
        return *this;
    }
    constexpr TDinheiro& operator-=(TDinheiro o) {
        centavos_ -= o.centavos_;
        return *this;
    }
    friend constexpr TDinheiro operator+(TDinheiro a, TDinheiro b) { return a += b; }
    friend constexpr TDinheiro operator-(TDinheiro a, TDinheiro b) { return a -= b; }
    friend constexpr auto operator<=>(TDinheiro, TDinheiro) = default;
    friend constexpr bool operator==(TDinheiro, TDinheiro) = default;

private:
    constexpr explicit TDinheiro(qint64 centavos) : centavos_(centavos) {}
    qint64 centavos_ = 0;
};

// Reais to whole centavos, halves away from zero on the decimal value shown.
inline qint64 Centavos(double reais) {
    return TDinheiro::DeReais(reais).Centavos();
}
// A database value (numeric, text or null) in centavos; null is 0.
inline qint64 Centavos(const QVariant& valor) {
    return TDinheiro::DeBanco(valor).Centavos();
}
inline double Reais(qint64 centavos) {
    return TDinheiro::DeCentavos(centavos).Reais();
}
// Reais rounded to centavos, still as a double (for fields and engine documents).
inline double ArredondaReais(double reais) {
    return TDinheiro::DeReais(reais).Reais();
}
// The pt-BR text of an amount in reais once rounded to centavos: "1.234,56".
inline QString FormataReais(double reais) {
    return TDinheiro::DeReais(reais).Texto();
}
// "1234,56": the same without the thousands points.
inline QString FormataReaisSemMilhar(double reais) {
    return TDinheiro::DeReais(reais).TextoSemMilhar();
}
// "1.234,56" of centavos.
inline QString FormataValor(qint64 centavos) {
    return TDinheiro::DeCentavos(centavos).Texto();
}
// "R$ 1.234,56" of an amount in reais.
inline QString FormataMoeda(double reais) {
    return TDinheiro::DeReais(reais).TextoMoeda();
}

// Quantities keep thousandths; unit prices and the NF-e's four-decimal fields
// ten-thousandths; its ten-decimal fields ten places. All halves away from zero on the
// decimal value shown.
inline double ArredondaQuantidade(double v) {
    return ArredondarMeioAcima(v, 3);
}
inline double ArredondaQuatroCasas(double v) {
    return ArredondarMeioAcima(v, 4);
}
inline double ArredondaDezCasas(double v) {
    return ArredondarMeioAcima(v, 10);
}
// A value scaled to a whole number of 10^-casas units (4 decimals: ten-thousandths).
qint64 Unidades(double valor, int casas);

// The one pt-BR text of every amount and quantity shown: `casas` decimals (halves away from
// zero on the decimal value shown) after a comma, thousands split by points: "1.234,567".
// Money is the same text with two.
QString FormataDecimal(double valor, int casas);
// "1234,567": the same without the thousands points, the form typed into a field.
QString FormataDecimalSemMilhar(double valor, int casas);
// A number typed into a field or a grid cell: "1.234,56" and "1234,56" (a comma: points split
// thousands), "1234.56" (no comma: the point is the decimal one); blanks around it. Empty when
// the text is no number.
std::optional<double> LeDecimal(const QString& texto);
// A number whose column names no decimals: as many as it has, up to six ("47,196262", "513,6").
QString FormataDecimalLivre(double valor);

} // namespace qelt::br
