/*
 * Declares the block D writer, which owns the record tree, the line counters and the events.
 * Callers fill the tree from parent to child: a New method for a child attaches it to the last
 * parent added, so the order of the calls decides where a record ends up. The write methods then
 * turn the tree into lines, D001 first and D990 last, and LimpaRegistros prepares the object for
 * another file.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_D.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block D: transport, passenger and communication documents.
class TBloco_D : public TBlocoEFD {
public:
    // Leaves the block ready to be filled: an empty D001, an empty D990 and counters at zero.
    TBloco_D();
    ~TBloco_D() override;

    // The block keeps ownership. The pointer is valid until LimpaRegistros or the end of the
    // block, so it should not be stored across files.
    TRegistroD001* RegistroD001() const { return FRegistroD001.get(); }
    TRegistroD990* RegistroD990() const { return FRegistroD990.get(); }
    // Creates nothing, despite its name: there is one D001 for the block and repeated calls return
    // the same record, with the children it already has.
    TRegistroD001* RegistroD001New() { return FRegistroD001.get(); }

    // Starts a document. From here on the D1xx children go to this one, so a document should be
    // completed before the next is begun.
    TRegistroD100* RegistroD100New() { return FRegistroD001->RegistroD100.New(); }
    // Needs a D100 to have been added before, because UltimoD100 dereferences the last one.
    TRegistroD101* RegistroD101New() { return UltimoD100().RegistroD101.New(); }
    TRegistroD110* RegistroD110New();
    // Needs two open levels: it goes to the last D110 of the last D100. After a new D100, a D110
    // has to be added before a D120.
    TRegistroD120* RegistroD120New() { return UltimoD100().RegistroD110.Last()->RegistroD120.New(); }
    TRegistroD130* RegistroD130New() { return UltimoD100().RegistroD130.New(); }
    TRegistroD140* RegistroD140New() { return UltimoD100().RegistroD140.New(); }
    TRegistroD150* RegistroD150New() { return UltimoD100().RegistroD150.New(); }
    TRegistroD160* RegistroD160New() { return UltimoD100().RegistroD160.New(); }
    // D161 and D162 both belong to the last D160 of the current D100, so they may be added in
    // either order between one D160 and the next.
    TRegistroD161* RegistroD161New() { return UltimoD100().RegistroD160.Last()->RegistroD161.New(); }
    TRegistroD162* RegistroD162New() { return UltimoD100().RegistroD160.Last()->RegistroD162.New(); }
    TRegistroD170* RegistroD170New() { return UltimoD100().RegistroD170.New(); }
    TRegistroD180* RegistroD180New() { return UltimoD100().RegistroD180.New(); }
    TRegistroD190* RegistroD190New() { return UltimoD100().RegistroD190.New(); }
    TRegistroD195* RegistroD195New() { return UltimoD100().RegistroD195.New(); }
    // Belongs to the last D195 of the current document, not to the document itself.
    TRegistroD197* RegistroD197New() { return UltimoD100().RegistroD195.Last()->RegistroD197.New(); }

    TRegistroD300* RegistroD300New() { return FRegistroD001->RegistroD300.New(); }
    TRegistroD301* RegistroD301New() { return FRegistroD001->RegistroD300.Last()->RegistroD301.New(); }
    TRegistroD310* RegistroD310New() { return FRegistroD001->RegistroD300.Last()->RegistroD310.New(); }
    TRegistroD350* RegistroD350New() { return FRegistroD001->RegistroD350.New(); }
    TRegistroD355* RegistroD355New() { return FRegistroD001->RegistroD350.Last()->RegistroD355.New(); }
    // D360, D365 and D390 share the last D355 of the last D350 as their parent, which the private
    // helper finds.
    TRegistroD360* RegistroD360New() { return UltimoD355().RegistroD360.New(); }
    TRegistroD365* RegistroD365New() { return UltimoD355().RegistroD365.New(); }
    TRegistroD370* RegistroD370New() { return UltimoD355().RegistroD365.Last()->RegistroD370.New(); }
    TRegistroD390* RegistroD390New() { return UltimoD355().RegistroD390.New(); }
    TRegistroD400* RegistroD400New() { return FRegistroD001->RegistroD400.New(); }
    TRegistroD410* RegistroD410New() { return FRegistroD001->RegistroD400.Last()->RegistroD410.New(); }
    TRegistroD411* RegistroD411New() {
        // Three levels have to be open here: D400, D410 and then D411.
        return FRegistroD001->RegistroD400.Last()->RegistroD410.Last()->RegistroD411.New();
    }
    TRegistroD420* RegistroD420New() { return FRegistroD001->RegistroD400.Last()->RegistroD420.New(); }

    TRegistroD500* RegistroD500New() { return FRegistroD001->RegistroD500.New(); }
    TRegistroD510* RegistroD510New() { return FRegistroD001->RegistroD500.Last()->RegistroD510.New(); }
    TRegistroD530* RegistroD530New() { return FRegistroD001->RegistroD500.Last()->RegistroD530.New(); }
    TRegistroD590* RegistroD590New() { return FRegistroD001->RegistroD500.Last()->RegistroD590.New(); }
    // Adding a D600 always works at this point. The profile is looked at only during writing,
    // where it may raise an exception.
    TRegistroD600* RegistroD600New() { return FRegistroD001->RegistroD600.New(); }
    TRegistroD610* RegistroD610New() { return FRegistroD001->RegistroD600.Last()->RegistroD610.New(); }
    TRegistroD690* RegistroD690New() { return FRegistroD001->RegistroD600.Last()->RegistroD690.New(); }
    TRegistroD695* RegistroD695New() { return FRegistroD001->RegistroD695.New(); }
    TRegistroD696* RegistroD696New() { return FRegistroD001->RegistroD695.Last()->RegistroD696.New(); }
    TRegistroD697* RegistroD697New() {
        return FRegistroD001->RegistroD695.Last()->RegistroD696.Last()->RegistroD697.New();
    }
    // Held until the next WriteRegistroD001, which empties this list from layout 116 on. Pointers
    // to its records should not be used after that call.
    TRegistroD700* RegistroD700New() { return FRegistroD001->RegistroD700.New(); }
    TRegistroD730* RegistroD730New() { return FRegistroD001->RegistroD700.Last()->RegistroD730.New(); }
    TRegistroD731* RegistroD731New() {
        return FRegistroD001->RegistroD700.Last()->RegistroD730.Last()->RegistroD731.New();
    }
    TRegistroD735* RegistroD735New() { return FRegistroD001->RegistroD700.Last()->RegistroD735.New(); }
    TRegistroD737* RegistroD737New() {
        return FRegistroD001->RegistroD700.Last()->RegistroD735.Last()->RegistroD737.New();
    }
    // Emptied together with the D700 list once the batch is written.
    TRegistroD750* RegistroD750New() { return FRegistroD001->RegistroD750.New(); }
    TRegistroD760* RegistroD760New() { return FRegistroD001->RegistroD750.Last()->RegistroD760.New(); }
    TRegistroD761* RegistroD761New() {
        return FRegistroD001->RegistroD750.Last()->RegistroD760.Last()->RegistroD761.New();
    }

    // Invalidates every record pointer that the block has handed out, including those of D001 and
    // D990.
    void LimpaRegistros() override;
    // Changes the tree as well as reading it: it sets IND_MOV, raises the line total and may empty
    // the D700 and D750 lists.
    void WriteRegistroD001();
    void WriteRegistroD990();
    // The transport documents and their analytic totals; a descendant may write them its own way.
    virtual void WriteRegistroD100(TRegistroD001& reg);
    // Called once for each D100 in the walk, also for one without any D190.
    virtual void WriteRegistroD190(TRegistroD100& doc);

    // Events exist for D100, D110 and D510 only. The child tables refer to them by member pointer,
    // so renaming one means changing its table too.
    TWriteRegistroEvent OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110, OnBeforeWriteRegistroD510;
    TWriteRegistroEvent OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    TWriteRegistroEvent OnAfterWriteRegistroD100, OnAfterWriteRegistroD110, OnAfterWriteRegistroD510;

    // Lines written for each register, kept apart from the total in D990. A new counter also has
    // to be added to Contadores, or LimpaRegistros will not reset it.
    int RegistroD100Count = 0, RegistroD101Count = 0, RegistroD110Count = 0, RegistroD120Count = 0,
        RegistroD130Count = 0, RegistroD140Count = 0, RegistroD150Count = 0, RegistroD160Count = 0,
        RegistroD161Count = 0, RegistroD162Count = 0, RegistroD170Count = 0, RegistroD180Count = 0,
        RegistroD190Count = 0, RegistroD195Count = 0, RegistroD197Count = 0, RegistroD300Count = 0,
        RegistroD301Count = 0, RegistroD310Count = 0, RegistroD350Count = 0, RegistroD355Count = 0,
        RegistroD360Count = 0, RegistroD365Count = 0, RegistroD370Count = 0, RegistroD390Count = 0,
        RegistroD400Count = 0, RegistroD410Count = 0, RegistroD411Count = 0, RegistroD420Count = 0,
        RegistroD500Count = 0, RegistroD510Count = 0, RegistroD530Count = 0, RegistroD590Count = 0,
        RegistroD600Count = 0, RegistroD610Count = 0, RegistroD690Count = 0, RegistroD695Count = 0,
        RegistroD696Count = 0, RegistroD697Count = 0, RegistroD700Count = 0, RegistroD730Count = 0,
        RegistroD731Count = 0, RegistroD735Count = 0, RegistroD737Count = 0, RegistroD750Count = 0,
        RegistroD760Count = 0, RegistroD761Count = 0;

    // Static, so the table can be read without a block; the values still have to come from one.
    static const std::vector<TContadorEFD<TBloco_D>>& Contadores();
    // Works from the context alone and needs no records.
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    // Shared by the constructor and LimpaRegistros, so that a new block and a cleared one start in
    // the same state.
    void CriaRegistros();
    // Precondition: at least one D100 has been added since the last clear. The result is a
    // reference, so there is no null for the caller to test.
    TRegistroD100& UltimoD100() const { return *FRegistroD001->RegistroD100.Last(); }
    // Needs both a D350 and a D355 below it. A newly added D350 needs its own D355 before this can
    // be used.
    TRegistroD355& UltimoD355() const { return *FRegistroD001->RegistroD350.Last()->RegistroD355.Last(); }

    // The refusals of the check table for a list of a register.
    void RecusaPorPerfil(const char* registro, int quantidade);

    // Sole owner of the tree. It is never null once the constructor has run, which the New methods
    // rely on.
    std::unique_ptr<TRegistroD001> FRegistroD001;
    // Carries the running line total during writing, so it must exist before WriteRegistroD001 and
    // not only when the block is closed.
    std::unique_ptr<TRegistroD990> FRegistroD990;
};

} // namespace qelt::sped
