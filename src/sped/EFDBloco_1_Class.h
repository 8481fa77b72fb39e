#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block 1: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistro1001 : public TOpenBlocos {
public:
    TRegistro1001() { IND_MOV = imSemDados; }
};

class TRegistro1990 {
public:
    int QTD_LIN_1 = 0;
};

class TBloco_1 : public TBlocoEFD {
public:
    TBloco_1() { CriaRegistros(); }

    TRegistro1001* Registro1001() const { return FRegistro1001.get(); }
    TRegistro1990* Registro1990() const { return FRegistro1990.get(); }
    TRegistro1001* Registro1001New() { return FRegistro1001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistro1001() {
        if (!FRegistro1001) return;
        EscreveAbertura(QStringLiteral("1001"), *FRegistro1001);
        ++FRegistro1990->QTD_LIN_1; // the opening line
    }
    void WriteRegistro1990() {
        if (FRegistro1990) EscreveFechamento(QStringLiteral("1990"), FRegistro1990->QTD_LIN_1);
    }

private:
    void CriaRegistros() {
        FRegistro1001 = std::make_unique<TRegistro1001>();
        FRegistro1990 = std::make_unique<TRegistro1990>();
    }

    std::unique_ptr<TRegistro1001> FRegistro1001;
    std::unique_ptr<TRegistro1990> FRegistro1990;
};

} // namespace qelt::sped
