#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block C: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroC001 : public TOpenBlocos {
public:
    TRegistroC001() { IND_MOV = imSemDados; }
};

class TRegistroC990 {
public:
    int QTD_LIN_C = 0;
};

class TBloco_C : public TBlocoEFD {
public:
    TBloco_C() { CriaRegistros(); }

    TRegistroC001* RegistroC001() const { return FRegistroC001.get(); }
    TRegistroC990* RegistroC990() const { return FRegistroC990.get(); }
    TRegistroC001* RegistroC001New() { return FRegistroC001.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // Written in batches: the C001 line only while nothing of the block has been
    // written, then the current contents of the lists.
    void WriteRegistroC001() {
        if (!FRegistroC001 || FRegistroC990->QTD_LIN_C > 0) return;
        EscreveAbertura(QStringLiteral("C001"), *FRegistroC001);
        ++FRegistroC990->QTD_LIN_C; // the opening line
    }
    void WriteRegistroC990() {
        if (FRegistroC990) EscreveFechamento(QStringLiteral("C990"), FRegistroC990->QTD_LIN_C);
    }

private:
    void CriaRegistros() {
        FRegistroC001 = std::make_unique<TRegistroC001>();
        FRegistroC990 = std::make_unique<TRegistroC990>();
    }

    std::unique_ptr<TRegistroC001> FRegistroC001;
    std::unique_ptr<TRegistroC990> FRegistroC990;
};

} // namespace qelt::sped
