/*
 * Declares the writer that owns the registers of block B. The caller adds registers with the New
 * methods, parent before child, then calls WriteRegistroB001 and at the end WriteRegistroB990. The
 * public counters tell how many lines each register got, and Contadores pairs them with the
 * register names.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_B.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block B: the ISS of a company of the Distrito Federal; for any other state the
// block goes without data whatever it was given.
class TBloco_B : public TBlocoEFD {
public:
    TBloco_B();
    ~TBloco_B() override;

    // The writer keeps ownership; the pointer is good only until LimpaRegistros builds a new tree.
    TRegistroB001* RegistroB001() const { return FRegistroB001.get(); }
    TRegistroB990* RegistroB990() const { return FRegistroB990.get(); }
    // Creates nothing: it returns the B001 that CriaRegistros built, with whatever it already
    // holds.
    TRegistroB001* RegistroB001New() { return FRegistroB001.get(); }
    TRegistroB020* RegistroB020New() { return FRegistroB001->RegistroB020.New(); }
    // Attaches to the B020 added last, so a B020 must exist. WriteRegistroB001 empties that list
    // after writing it, and a new B020 is then needed first.
    TRegistroB025* RegistroB025New() { return FRegistroB001->RegistroB020.Last()->RegistroB025.New(); }
    TRegistroB030* RegistroB030New() { return FRegistroB001->RegistroB030.New(); }
    TRegistroB035* RegistroB035New() { return FRegistroB001->RegistroB030.Last()->RegistroB035.New(); }
    TRegistroB350* RegistroB350New() { return FRegistroB001->RegistroB350.New(); }
    TRegistroB420* RegistroB420New() { return FRegistroB001->RegistroB420.New(); }
    TRegistroB440* RegistroB440New() { return FRegistroB001->RegistroB440.New(); }
    TRegistroB460* RegistroB460New() { return FRegistroB001->RegistroB460.New(); }
    TRegistroB470* RegistroB470New() { return FRegistroB001->RegistroB470.New(); }
    TRegistroB500* RegistroB500New() { return FRegistroB001->RegistroB500.New(); }
    // Needs a B500 added before it, and goes to the latest one.
    TRegistroB510* RegistroB510New() { return FRegistroB001->RegistroB500.Last()->RegistroB510.New(); }

    void LimpaRegistros() override;
    void WriteRegistroB001();
    void WriteRegistroB990();

    // They grow over repeated calls of WriteRegistroB001 and return to zero only through
    // CriaRegistros.
    int RegistroB020Count = 0, RegistroB025Count = 0, RegistroB030Count = 0, RegistroB035Count = 0,
        RegistroB350Count = 0, RegistroB420Count = 0, RegistroB440Count = 0, RegistroB460Count = 0,
        RegistroB470Count = 0, RegistroB500Count = 0, RegistroB510Count = 0;

    static const std::vector<TContadorEFD<TBloco_B>>& Contadores();
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();

    std::unique_ptr<TRegistroB001> FRegistroB001;
    std::unique_ptr<TRegistroB990> FRegistroB990;
};

} // namespace qelt::sped
