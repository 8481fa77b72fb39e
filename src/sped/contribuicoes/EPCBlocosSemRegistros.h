/*
 * Supplies the blocks A, D, F, M and 1, which differ only in their register types, letter and
 * whether they are written in portions. One template holds the opening register and the closing
 * register, whose line counter it reaches through a member pointer. WriteAbertura writes the
 * opening line and counts it, and WriteFechamento then closes the block from the same counter, so
 * the opening has to come first. The derived classes only give the registers and write calls their
 * block-specific names.
 */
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

    // Replaces both registers instead of emptying them, so pointers taken earlier from the
    // accessors are dangling afterwards and must be fetched again. The line counter returns to 0
    // with the new closing register.
    void LimpaRegistros() override {
        Conteudo.clear();
        Cria();
    }
    QString Letra() const override { return QString(QLatin1Char(L)); }
    TOpenBlocos& Abertura() const override { return *FAbertura; }
    // Hands out the counter itself and not a copy, so that callers can reset and increase it even
    // through a const block.
    int& QtdLin() const override { return (*FFechamento).*Qtd; }
    void WriteAbertura() override {
        // Makes a second portion add no second 001 line. Blocks without portions skip the test and
        // write the line on every call; there the caller prevents repeats.
        if (Porcoes && QtdLin() > 0) return;
        EscreveAbertura(Letra() + QStringLiteral("001"), *FAbertura);
        ++QtdLin();
    }
    void WriteFechamento() override { EscreveFechamento(Letra() + QStringLiteral("990"), QtdLin()); }

protected:
    // Shared by the constructor and LimpaRegistros, so a cleared block has the same registers as a
    // new one.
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
// The only block here with portions on: a second WriteAbertura finds the counter at 1 or more and
// returns.
class TBloco_A
    : public TBlocoSemRegistros<TRegistroA001, TRegistroA990, &TRegistroA990::QTD_LIN_A, 'A', true> {
public:
    TRegistroA001* RegistroA001() const { return FAbertura.get(); }
    TRegistroA990* RegistroA990() const { return FFechamento.get(); }
    // Creates nothing: it returns the one opening register the block already owns, the same as
    // RegistroA001. The matching calls of the other blocks do likewise.
    TRegistroA001* RegistroA001New() { return FAbertura.get(); }
    void WriteRegistroA001() { WriteAbertura(); }
    void WriteRegistroA990() { WriteFechamento(); }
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

class TRegistro1001 : public TOpenBlocos {};
class TRegistro1990 {
public:
    int QTD_LIN_1 = 0;
};
// The letter is the character '1', so the lines are named "1001" and "1990" like those of the
// lettered blocks.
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
