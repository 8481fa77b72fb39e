#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block G: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroG001 : public TOpenBlocos {
public:
    TRegistroG001() { IND_MOV = imSemDados; }
};

class TRegistroG990 {
public:
    int QTD_LIN_G = 0;
};

class TBloco_G : public TBlocoEFD {
public:
    TBloco_G() { CriaRegistros(); }

    TRegistroG001* RegistroG001() const { return FRegistroG001.get(); }
    TRegistroG990* RegistroG990() const { return FRegistroG990.get(); }
    TRegistroG001* RegistroG001New() { return FRegistroG001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroG001() {
        if (!FRegistroG001) return;
        EscreveAbertura(QStringLiteral("G001"), *FRegistroG001);
        ++FRegistroG990->QTD_LIN_G; // the opening line
    }
    void WriteRegistroG990() {
        if (FRegistroG990) EscreveFechamento(QStringLiteral("G990"), FRegistroG990->QTD_LIN_G);
    }

private:
    void CriaRegistros() {
        FRegistroG001 = std::make_unique<TRegistroG001>();
        FRegistroG990 = std::make_unique<TRegistroG990>();
    }

    std::unique_ptr<TRegistroG001> FRegistroG001;
    std::unique_ptr<TRegistroG990> FRegistroG990;
};

} // namespace qelt::sped
