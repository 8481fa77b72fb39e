#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_K.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block K: production and stock of the period. Unlike the other blocks, a date
// or quantity out of the rules stops the writing (and so the file) at the first one.
class TBloco_K : public TBlocoEFD {
public:
    TBloco_K();
    ~TBloco_K() override;

    TRegistroK001* RegistroK001() const { return FRegistroK001.get(); }
    TRegistroK990* RegistroK990() const { return FRegistroK990.get(); }
    TRegistroK001* RegistroK001New() { return FRegistroK001.get(); }
    TRegistroK010* RegistroK010New() { return &FRegistroK001->RegistroK010; }
    TRegistroK100* RegistroK100New() { return FRegistroK001->RegistroK100.New(); }
    TRegistroK200* RegistroK200New() { return UltimoK100("K200").RegistroK200.New(); }
    TRegistroK210* RegistroK210New() { return UltimoK100("K210").RegistroK210.New(); }
    TRegistroK220* RegistroK220New() { return UltimoK100("K220").RegistroK220.New(); }
    TRegistroK230* RegistroK230New() { return UltimoK100("K230").RegistroK230.New(); }
    TRegistroK250* RegistroK250New() { return UltimoK100("K250").RegistroK250.New(); }
    TRegistroK260* RegistroK260New() { return UltimoK100("K260").RegistroK260.New(); }
    TRegistroK270* RegistroK270New() { return UltimoK100("K270").RegistroK270.New(); }
    TRegistroK280* RegistroK280New() { return UltimoK100("K280").RegistroK280.New(); }
    TRegistroK290* RegistroK290New() { return UltimoK100("K290").RegistroK290.New(); }
    TRegistroK300* RegistroK300New() { return UltimoK100("K300").RegistroK300.New(); }
    TRegistroK215* RegistroK215New();
    TRegistroK235* RegistroK235New();
    TRegistroK255* RegistroK255New();
    TRegistroK265* RegistroK265New();
    TRegistroK275* RegistroK275New();
    TRegistroK291* RegistroK291New();
    TRegistroK292* RegistroK292New();
    TRegistroK301* RegistroK301New();
    TRegistroK302* RegistroK302New();

    // The layout the K010 declares (the full one when there is none).
    TVizeIndTipoLeiaute TipoLeiauteK() const;
    bool LeiauteKSimplificado() const;

    void LimpaRegistros() override;
    void WriteRegistroK001();
    void WriteRegistroK990();

    int RegistroK100Count = 0, RegistroK200Count = 0, RegistroK210Count = 0, RegistroK215Count = 0,
        RegistroK220Count = 0, RegistroK230Count = 0, RegistroK235Count = 0, RegistroK250Count = 0,
        RegistroK255Count = 0, RegistroK260Count = 0, RegistroK265Count = 0, RegistroK270Count = 0,
        RegistroK275Count = 0, RegistroK280Count = 0, RegistroK290Count = 0, RegistroK291Count = 0,
        RegistroK292Count = 0, RegistroK300Count = 0, RegistroK301Count = 0, RegistroK302Count = 0;

    static const std::vector<TContadorEFD<TBloco_K>>& Contadores();
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    TRegistroK100& UltimoK100(const char* filho) const;
    void WriteRegistroK100(const TRegistroK100& k100, bool completo);

    std::unique_ptr<TRegistroK001> FRegistroK001;
    std::unique_ptr<TRegistroK990> FRegistroK990;
    int FRegistroK010Gravado = 0; // for the 9900 entry only: K010 has no counter of its own
};

} // namespace qelt::sped
