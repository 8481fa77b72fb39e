#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block K: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroK001 : public TOpenBlocos {
public:
    TRegistroK001() { IND_MOV = imSemDados; }
};

class TRegistroK990 {
public:
    int QTD_LIN_K = 0;
};

class TBloco_K : public TBlocoEFD {
public:
    TBloco_K() { CriaRegistros(); }

    TRegistroK001* RegistroK001() const { return FRegistroK001.get(); }
    TRegistroK990* RegistroK990() const { return FRegistroK990.get(); }
    TRegistroK001* RegistroK001New() { return FRegistroK001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroK001() {
        if (!FRegistroK001) return;
        EscreveAbertura(QStringLiteral("K001"), *FRegistroK001);
        ++FRegistroK990->QTD_LIN_K; // the opening line
    }
    void WriteRegistroK990() {
        if (FRegistroK990) EscreveFechamento(QStringLiteral("K990"), FRegistroK990->QTD_LIN_K);
    }

private:
    void CriaRegistros() {
        FRegistroK001 = std::make_unique<TRegistroK001>();
        FRegistroK990 = std::make_unique<TRegistroK990>();
    }

    std::unique_ptr<TRegistroK001> FRegistroK001;
    std::unique_ptr<TRegistroK990> FRegistroK990;
};

} // namespace qelt::sped
