#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block B: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroB001 : public TOpenBlocos {
public:
    TRegistroB001() { IND_MOV = imSemDados; }
};

class TRegistroB990 {
public:
    int QTD_LIN_B = 0;
};

class TBloco_B : public TBlocoEFD {
public:
    TBloco_B() { CriaRegistros(); }

    TRegistroB001* RegistroB001() const { return FRegistroB001.get(); }
    TRegistroB990* RegistroB990() const { return FRegistroB990.get(); }
    TRegistroB001* RegistroB001New() { return FRegistroB001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroB001() {
        if (!FRegistroB001) return;
        EscreveAbertura(QStringLiteral("B001"), *FRegistroB001);
        ++FRegistroB990->QTD_LIN_B; // the opening line
    }
    void WriteRegistroB990() {
        if (FRegistroB990) EscreveFechamento(QStringLiteral("B990"), FRegistroB990->QTD_LIN_B);
    }

private:
    void CriaRegistros() {
        FRegistroB001 = std::make_unique<TRegistroB001>();
        FRegistroB990 = std::make_unique<TRegistroB990>();
    }

    std::unique_ptr<TRegistroB001> FRegistroB001;
    std::unique_ptr<TRegistroB990> FRegistroB990;
};

} // namespace qelt::sped
