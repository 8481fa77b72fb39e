#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_I.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block I, the operations of financial and similar companies. It may be written
// in portions: each call writes what was added since the previous one and frees the
// detail it wrote, so memory holds one portion at a time.
class TBloco_I : public TBlocoAposZero {
public:
    TBloco_I() { CriaRegistros(); }

    TRegistroI001* RegistroI001() const { return FRegistroI001.get(); }
    TRegistroI990* RegistroI990() const { return FRegistroI990.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistroI001* RegistroI001New() { return FRegistroI001.get(); }
    TRegistroI010* RegistroI010New() { return FRegistroI001->RegistroI010.New(); }
    TRegistroI100* RegistroI100New() { return FRegistroI001->RegistroI010.Last()->RegistroI100.New(); }
    TRegistroI199* RegistroI199New() { return UltimoI100().RegistroI199.New(); }
    TRegistroI200* RegistroI200New() { return UltimoI100().RegistroI200.New(); }
    TRegistroI299* RegistroI299New() { return UltimoI200().RegistroI299.New(); }
    TRegistroI300* RegistroI300New() { return UltimoI200().RegistroI300.New(); }
    TRegistroI399* RegistroI399New() { return UltimoI200().RegistroI300.Last()->RegistroI399.New(); }

    void WriteRegistroI001();
    void WriteRegistroI990();

    QString Letra() const override { return QStringLiteral("I"); }
    TOpenBlocos& Abertura() const override { return *FRegistroI001; }
    int& QtdLin() const override { return FRegistroI990->QTD_LIN_I; }
    void WriteAbertura() override { WriteRegistroI001(); }
    void WriteFechamento() override { WriteRegistroI990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();

    int RegistroI010Count = 0; // also: the establishments already written
    int RegistroI100Count = 0;
    int RegistroI199Count = 0;
    int RegistroI200Count = 0;
    int RegistroI299Count = 0;
    int RegistroI300Count = 0;
    int RegistroI399Count = 0;

private:
    void CriaRegistros();
    TRegistroI100& UltimoI100() const { return *FRegistroI001->RegistroI010.Last()->RegistroI100.Last(); }
    TRegistroI200& UltimoI200() const { return *UltimoI100().RegistroI200.Last(); }
    void WriteRegistroI100(TRegistroI010& estabelecimento);

    std::unique_ptr<TRegistroI001> FRegistroI001;
    std::unique_ptr<TRegistroI990> FRegistroI990;
};

} // namespace qelt::sped::contribuicoes
