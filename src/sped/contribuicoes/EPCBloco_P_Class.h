#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_P.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block P, the contribution on gross revenue: per establishment its activities
// with their details and processes, then the consolidated contribution with its
// adjustments. Periods from 2025 on have no block P.
class TBloco_P : public TBlocoAposZero {
public:
    TBloco_P() { CriaRegistros(); }

    TRegistroP001* RegistroP001() const { return FRegistroP001.get(); }
    TRegistroP990* RegistroP990() const { return FRegistroP990.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistroP001* RegistroP001New() { return FRegistroP001.get(); }
    TRegistroP010* RegistroP010New() { return FRegistroP001->RegistroP010.New(); }
    TRegistroP100* RegistroP100New() { return FRegistroP001->RegistroP010.Last()->RegistroP100.New(); }
    TRegistroP110* RegistroP110New() { return UltimoP100().RegistroP110.New(); }
    TRegistroP199* RegistroP199New() { return UltimoP100().RegistroP199.New(); }
    TRegistroP200* RegistroP200New() { return FRegistroP001->RegistroP200.New(); }
    TRegistroP210* RegistroP210New() { return FRegistroP001->RegistroP200.Last()->RegistroP210.New(); }

    void WriteRegistroP001();
    void WriteRegistroP990();

    QString Letra() const override { return QStringLiteral("P"); }
    TOpenBlocos& Abertura() const override { return *FRegistroP001; }
    int& QtdLin() const override { return FRegistroP990->QTD_LIN_P; }
    void WriteAbertura() override { WriteRegistroP001(); }
    void WriteFechamento() override { WriteRegistroP990(); }
    TEntradas9900 Entradas() const override;
    // Written at all: only for periods that start before 2025.
    bool NoPeriodo() const { return DT_INI < kFimBlocoP; }

    static sped::TNomesCampos CamposDosRegistros();

    int RegistroP010Count = 0;
    int RegistroP100Count = 0;
    int RegistroP110Count = 0;
    int RegistroP199Count = 0;
    int RegistroP200Count = 0;
    int RegistroP210Count = 0;

private:
    void CriaRegistros();
    TRegistroP100& UltimoP100() const { return *FRegistroP001->RegistroP010.Last()->RegistroP100.Last(); }

    std::unique_ptr<TRegistroP001> FRegistroP001;
    std::unique_ptr<TRegistroP990> FRegistroP990;
};

} // namespace qelt::sped::contribuicoes
