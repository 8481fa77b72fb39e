/*
 * Declares the writer of block E, which owns a tree of assessment registers and produces the
 * block's lines from it. Callers fill the tree from the top down: E100, E200, E300 and E500 are
 * added straight to the lists of E001, and a deeper register goes under one that already exists,
 * so the order of the calls decides the nesting. The write methods come once the tree is filled.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_E.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block E: the ICMS, ICMS-ST, DIFAL/FCP and IPI assessments of the period. The
// tree stays readable after writing, until LimpaRegistros.
class TBloco_E : public TBlocoEFD {
public:
    TBloco_E();
    ~TBloco_E() override;

    TRegistroE001* RegistroE001() const { return FRegistroE001.get(); }
    TRegistroE990* RegistroE990() const { return FRegistroE990.get(); }
    // Creates nothing, despite the New: it hands back the E001 the block already owns, the same
    // object as RegistroE001.
    TRegistroE001* RegistroE001New() { return FRegistroE001.get(); }

    TRegistroE100* RegistroE100New() { return FRegistroE001->RegistroE100.New(); }
    // E110 is a part of its E100 and not a list entry, so two calls after one E100 return the same
    // object, and values set through the second replace those of the first. An E100 must have been
    // added before.
    TRegistroE110* RegistroE110New() { return &FRegistroE001->RegistroE100.Last()->RegistroE110; }
    TRegistroE111* RegistroE111New();
    TRegistroE112* RegistroE112New();
    TRegistroE113* RegistroE113New();
    TRegistroE115* RegistroE115New();
    TRegistroE116* RegistroE116New();
    TRegistroE200* RegistroE200New() { return FRegistroE001->RegistroE200.New(); }
    TRegistroE210* RegistroE210New();
    TRegistroE220* RegistroE220New();
    TRegistroE230* RegistroE230New();
    TRegistroE240* RegistroE240New();
    TRegistroE250* RegistroE250New();
    TRegistroE300* RegistroE300New() { return FRegistroE001->RegistroE300.New(); }
    TRegistroE310* RegistroE310New();
    TRegistroE311* RegistroE311New();
    TRegistroE312* RegistroE312New();
    TRegistroE313* RegistroE313New();
    TRegistroE316* RegistroE316New();
    TRegistroE500* RegistroE500New() { return FRegistroE001->RegistroE500.New(); }
    TRegistroE510* RegistroE510New();
    TRegistroE520* RegistroE520New();
    TRegistroE530* RegistroE530New();
    TRegistroE531* RegistroE531New();

    TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;

    void LimpaRegistros() override;
    void WriteRegistroE001();
    void WriteRegistroE990();

    int RegistroE100Count = 0, RegistroE110Count = 0, RegistroE111Count = 0, RegistroE112Count = 0,
        RegistroE113Count = 0, RegistroE115Count = 0, RegistroE116Count = 0, RegistroE200Count = 0,
        RegistroE210Count = 0, RegistroE220Count = 0, RegistroE230Count = 0, RegistroE240Count = 0,
        RegistroE250Count = 0, RegistroE300Count = 0, RegistroE310Count = 0, RegistroE311Count = 0,
        RegistroE312Count = 0, RegistroE313Count = 0, RegistroE316Count = 0, RegistroE500Count = 0,
        RegistroE510Count = 0, RegistroE520Count = 0, RegistroE530Count = 0, RegistroE531Count = 0;

    static const std::vector<TContadorEFD<TBloco_E>>& Contadores();
    // The field names each register writes under a version and period (its layout rows).
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();

    // The block owns both registers. The raw pointers returned above are borrowed and must not be
    // deleted by the caller.
    std::unique_ptr<TRegistroE001> FRegistroE001;
    std::unique_ptr<TRegistroE990> FRegistroE990;
};

} // namespace qelt::sped
