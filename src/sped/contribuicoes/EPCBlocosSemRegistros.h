#pragma once
#include "sped/contribuicoes/EPCBloco.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// A block that so far carries only its opening and closing registers. Blocks written in
// portions write their opening line once, while their closing counter is still 0.
template <class TAbertura, class TFechamento, int TFechamento::*Qtd, char L, bool Porcoes>
class TBlocoSemRegistros : public TBlocoAposZero {
public:
    TBlocoSemRegistros() { Cria(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        Cria();
    }
    QString Letra() const override { return QString(QLatin1Char(L)); }
    TOpenBlocos& Abertura() const override { return *FAbertura; }
    int& QtdLin() const override { return (*FFechamento).*Qtd; }
    void WriteAbertura() override {
        if (Porcoes && QtdLin() > 0) return;
        EscreveAbertura(Letra() + QStringLiteral("001"), *FAbertura);
        ++QtdLin();
    }
    void WriteFechamento() override { EscreveFechamento(Letra() + QStringLiteral("990"), QtdLin()); }

protected:
    void Cria() {
        FAbertura = std::make_unique<TAbertura>();
        FFechamento = std::make_unique<TFechamento>();
    }
    std::unique_ptr<TAbertura> FAbertura;
    std::unique_ptr<TFechamento> FFechamento;
};

class TRegistroC001 : public TOpenBlocos {};
class TRegistroC990 {
public:
    int QTD_LIN_C = 0;
};
class TBloco_C
    : public TBlocoSemRegistros<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C, 'C', true> {
public:
    TRegistroC001* RegistroC001() const { return FAbertura.get(); }
    TRegistroC990* RegistroC990() const { return FFechamento.get(); }
    TRegistroC001* RegistroC001New() { return FAbertura.get(); }
    void WriteRegistroC001() { WriteAbertura(); }
    void WriteRegistroC990() { WriteFechamento(); }
};

} // namespace qelt::sped::contribuicoes
