#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block D: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroD001 : public TOpenBlocos {
public:
    TRegistroD001() { IND_MOV = imSemDados; }
};

class TRegistroD990 {
public:
    int QTD_LIN_D = 0;
};

class TBloco_D : public TBlocoEFD {
public:
    TBloco_D() { CriaRegistros(); }

    TRegistroD001* RegistroD001() const { return FRegistroD001.get(); }
    TRegistroD990* RegistroD990() const { return FRegistroD990.get(); }
    TRegistroD001* RegistroD001New() { return FRegistroD001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroD001() {
        if (!FRegistroD001) return;
        EscreveAbertura(QStringLiteral("D001"), *FRegistroD001);
        ++FRegistroD990->QTD_LIN_D; // the opening line
    }
    void WriteRegistroD990() {
        if (FRegistroD990) EscreveFechamento(QStringLiteral("D990"), FRegistroD990->QTD_LIN_D);
    }

private:
    void CriaRegistros() {
        FRegistroD001 = std::make_unique<TRegistroD001>();
        FRegistroD990 = std::make_unique<TRegistroD990>();
    }

    std::unique_ptr<TRegistroD001> FRegistroD001;
    std::unique_ptr<TRegistroD990> FRegistroD990;
};

} // namespace qelt::sped
