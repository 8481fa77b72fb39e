#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block H: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroH001 : public TOpenBlocos {
public:
    TRegistroH001() { IND_MOV = imSemDados; }
};

class TRegistroH990 {
public:
    int QTD_LIN_H = 0;
};

class TBloco_H : public TBlocoEFD {
public:
    TBloco_H() { CriaRegistros(); }

    TRegistroH001* RegistroH001() const { return FRegistroH001.get(); }
    TRegistroH990* RegistroH990() const { return FRegistroH990.get(); }
    TRegistroH001* RegistroH001New() { return FRegistroH001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroH001() {
        if (!FRegistroH001) return;
        EscreveAbertura(QStringLiteral("H001"), *FRegistroH001);
        ++FRegistroH990->QTD_LIN_H; // the opening line
    }
    void WriteRegistroH990() {
        if (FRegistroH990) EscreveFechamento(QStringLiteral("H990"), FRegistroH990->QTD_LIN_H);
    }

private:
    void CriaRegistros() {
        FRegistroH001 = std::make_unique<TRegistroH001>();
        FRegistroH990 = std::make_unique<TRegistroH990>();
    }

    std::unique_ptr<TRegistroH001> FRegistroH001;
    std::unique_ptr<TRegistroH990> FRegistroH990;
};

} // namespace qelt::sped
