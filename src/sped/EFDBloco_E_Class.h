#pragma once
#include "sped/BlocoEFD.h"

#include <memory>

namespace qelt::sped {

// Block E: its registers are not filled by this system yet, so the writer holds the
// opening register (empty until the caller marks it) and the closing count.
class TRegistroE001 : public TOpenBlocos {
public:
    TRegistroE001() { IND_MOV = imSemDados; }
};

class TRegistroE990 {
public:
    int QTD_LIN_E = 0;
};

class TBloco_E : public TBlocoEFD {
public:
    TBloco_E() { CriaRegistros(); }

    TRegistroE001* RegistroE001() const { return FRegistroE001.get(); }
    TRegistroE990* RegistroE990() const { return FRegistroE990.get(); }
    TRegistroE001* RegistroE001New() { return FRegistroE001.get(); }

    TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    void WriteRegistroE001() {
        if (!FRegistroE001) return;
        EscreveAbertura(QStringLiteral("E001"), *FRegistroE001);
        ++FRegistroE990->QTD_LIN_E; // the opening line
    }
    void WriteRegistroE990() {
        if (!FRegistroE990) return;
        ++FRegistroE990->QTD_LIN_E; // the closing line itself
        LinhaDeEvento(OnBeforeWriteRegistroE990);
        AddRegistro(LFill("E990") + LFill(FRegistroE990->QTD_LIN_E, 0), OnWriteRegistroE990);
        LinhaDeEvento(OnAfterWriteRegistroE990);
    }

private:
    void CriaRegistros() {
        FRegistroE001 = std::make_unique<TRegistroE001>();
        FRegistroE990 = std::make_unique<TRegistroE990>();
    }

    std::unique_ptr<TRegistroE001> FRegistroE001;
    std::unique_ptr<TRegistroE990> FRegistroE990;
};

} // namespace qelt::sped
