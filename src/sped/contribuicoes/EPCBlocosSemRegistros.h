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

class TRegistroA001 : public TOpenBlocos {};
class TRegistroA990 {
public:
    int QTD_LIN_A = 0;
};
class TBloco_A
    : public TBlocoSemRegistros<TRegistroA001, TRegistroA990, &TRegistroA990::QTD_LIN_A, 'A', true> {
public:
    TRegistroA001* RegistroA001() const { return FAbertura.get(); }
    TRegistroA990* RegistroA990() const { return FFechamento.get(); }
    TRegistroA001* RegistroA001New() { return FAbertura.get(); }
    void WriteRegistroA001() { WriteAbertura(); }
    void WriteRegistroA990() { WriteFechamento(); }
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

class TRegistroD001 : public TOpenBlocos {};
class TRegistroD990 {
public:
    int QTD_LIN_D = 0;
};
class TBloco_D
    : public TBlocoSemRegistros<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D, 'D', false> {
public:
    TRegistroD001* RegistroD001() const { return FAbertura.get(); }
    TRegistroD990* RegistroD990() const { return FFechamento.get(); }
    TRegistroD001* RegistroD001New() { return FAbertura.get(); }
    void WriteRegistroD001() { WriteAbertura(); }
    void WriteRegistroD990() { WriteFechamento(); }
};

class TRegistroM001 : public TOpenBlocos {};
class TRegistroM990 {
public:
    int QTD_LIN_M = 0;
};
class TBloco_M
    : public TBlocoSemRegistros<TRegistroM001, TRegistroM990, &TRegistroM990::QTD_LIN_M, 'M', false> {
public:
    TRegistroM001* RegistroM001() const { return FAbertura.get(); }
    TRegistroM990* RegistroM990() const { return FFechamento.get(); }
    TRegistroM001* RegistroM001New() { return FAbertura.get(); }
    void WriteRegistroM001() { WriteAbertura(); }
    void WriteRegistroM990() { WriteFechamento(); }
};

} // namespace qelt::sped::contribuicoes
