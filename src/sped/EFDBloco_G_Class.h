/*
 * Declares the writer of block G, which owns the register tree, its line total and a counter per
 * register type. Callers add registers parent first, then write G001 and after it G990, and call
 * LimpaRegistros before filling the block again.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_G.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block G: the CIAP of the period, its asset movements, instalments and documents.
class TBloco_G : public TBlocoEFD {
public:
    TBloco_G();
    ~TBloco_G() override;

    TRegistroG001* RegistroG001() const { return FRegistroG001.get(); }
    TRegistroG990* RegistroG990() const { return FRegistroG990.get(); }
    // Returns the existing G001, which CriaRegistros made; nothing is added.
    TRegistroG001* RegistroG001New() { return FRegistroG001.get(); }
    TRegistroG110* RegistroG110New() { return FRegistroG001->RegistroG110.New(); }
    TRegistroG125* RegistroG125New();
    TRegistroG126* RegistroG126New();
    TRegistroG130* RegistroG130New();
    TRegistroG140* RegistroG140New();

    void LimpaRegistros() override;
    void WriteRegistroG001();
    void WriteRegistroG990();

    int RegistroG110Count = 0, RegistroG125Count = 0, RegistroG130Count = 0, RegistroG140Count = 0,
        RegistroG126Count = 0;

    static const std::vector<TContadorEFD<TBloco_G>>& Contadores();
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    // Shared by the G126 and G130 New methods; filho is the name of the child about to be added.
    TRegistroG125& UltimoG125(const char* filho) const;

    std::unique_ptr<TRegistroG001> FRegistroG001;
    std::unique_ptr<TRegistroG990> FRegistroG990;
};

} // namespace qelt::sped
