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

class TRegistroF001 : public TOpenBlocos {};
class TRegistroF990 {
public:
    int QTD_LIN_F = 0;
};
class TBloco_F
    : public TBlocoSemRegistros<TRegistroF001, TRegistroF990, &TRegistroF990::QTD_LIN_F, 'F', false> {
public:
    TRegistroF001* RegistroF001() const { return FAbertura.get(); }
    TRegistroF990* RegistroF990() const { return FFechamento.get(); }
    TRegistroF001* RegistroF001New() { return FAbertura.get(); }
    void WriteRegistroF001() { WriteAbertura(); }
    void WriteRegistroF990() { WriteFechamento(); }
};

class TRegistro1001 : public TOpenBlocos {};
class TRegistro1990 {
public:
    int QTD_LIN_1 = 0;
};
class TBloco_1
    : public TBlocoSemRegistros<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1, '1', false> {
public:
    TRegistro1001* Registro1001() const { return FAbertura.get(); }
    TRegistro1990* Registro1990() const { return FFechamento.get(); }
    TRegistro1001* Registro1001New() { return FAbertura.get(); }
    void WriteRegistro1001() { WriteAbertura(); }
    void WriteRegistro1990() { WriteFechamento(); }
};

} // namespace qelt::sped::contribuicoes
