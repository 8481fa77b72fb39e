#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_H.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block H: the inventories of the period with their items.
class TBloco_H : public TBlocoEFD {
public:
    TBloco_H();
    ~TBloco_H() override;

    TRegistroH001* RegistroH001() const { return FRegistroH001.get(); }
    TRegistroH990* RegistroH990() const { return FRegistroH990.get(); }
    TRegistroH001* RegistroH001New() { return FRegistroH001.get(); }
    TRegistroH005* RegistroH005New() { return FRegistroH001->RegistroH005.New(); }
    TRegistroH010* RegistroH010New();
    TRegistroH011* RegistroH011New() { return UltimoH010("H011").RegistroH011.New(); }
    TRegistroH020* RegistroH020New() { return UltimoH010("H020").RegistroH020.New(); }
    TRegistroH030* RegistroH030New() { return UltimoH010("H030").RegistroH030.New(); }

    void LimpaRegistros() override;
    void WriteRegistroH001();
    void WriteRegistroH990();

    int RegistroH005Count = 0, RegistroH010Count = 0, RegistroH011Count = 0, RegistroH020Count = 0,
        RegistroH030Count = 0;

    static const std::vector<TContadorEFD<TBloco_H>>& Contadores();
    // The field names each register writes under a version and period (its layout rows).
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    TRegistroH010& UltimoH010(const char* filho);

    std::unique_ptr<TRegistroH001> FRegistroH001;
    std::unique_ptr<TRegistroH990> FRegistroH990;
};

} // namespace qelt::sped
