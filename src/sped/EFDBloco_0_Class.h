/*
 * Holds the registers of block 0 in memory and declares the writers that turn them into lines.
 * Callers take a register from a New method, fill its fields, and then write the block through the
 * 0000, 0001 and 0990 writers, the only ones that are public. Registers 0000, 0001, 0002 and 0990
 * are separate owned objects, while the others hang below 0001 as single members, as lists, or as
 * children of list entries. Block 1 reads the 0000 kept here for its own context, so 0000 has to
 * be filled before that block is written.
 */
#pragma once
#include "sped/EFDBloco_0.h"

#include <memory>

namespace qelt::sped {

// Writer of block 0: the company, participants, units, items and the other tables.
class TBloco_0 : public TVizeSPED {
public:
    TBloco_0();
    ~TBloco_0() override;

    // These getters lend a raw pointer to an object held by a unique_ptr, so the caller must not
    // delete it.
    TRegistro0000* Registro0000() const { return FRegistro0000.get(); }
    TRegistro0001* Registro0001() const { return FRegistro0001.get(); }
    TRegistro0002* Registro0002() const { return FRegistro0002.get(); }
    TRegistro0990* Registro0990() const { return FRegistro0990.get(); }

    void LimpaRegistros() override;
    // For 0000, 0001 and 0002, New creates nothing: it hands back the same object as the getter,
    // so a second call followed by new values overwrites the first.
    TRegistro0000* Registro0000New() { return FRegistro0000.get(); }
    TRegistro0001* Registro0001New() { return FRegistro0001.get(); }
    TRegistro0002* Registro0002New() { return FRegistro0002.get(); }
    // 0005 is a plain member of 0001, so its address is returned and there is at most one of it.
    // The same holds for 0100, while 0015 below is a list and New is called on the list itself.
    TRegistro0005* Registro0005New() { return &FRegistro0001->Registro0005; }
    TRegistro0015* Registro0015New() { return FRegistro0001->Registro0015.New(); }
    TRegistro0100* Registro0100New() { return &FRegistro0001->Registro0100; }
    TRegistro0150* Registro0150New() { return FRegistro0001->Registro0150.New(); }
    TRegistro0175* Registro0175New();
    TRegistro0190* Registro0190New() { return FRegistro0001->Registro0190.New(); }
    TRegistro0200* Registro0200New() { return FRegistro0001->Registro0200.New(); }
    TRegistro0205* Registro0205New();
    TRegistro0206* Registro0206New();
    TRegistro0210* Registro0210New();
    TRegistro0220* Registro0220New();
    TRegistro0221* Registro0221New();
    TRegistro0300* Registro0300New() { return FRegistro0001->Registro0300.New(); }
    // The 0305 of the last 0300 (the list's index error when there is none).
    TRegistro0305* Registro0305New() { return &FRegistro0001->Registro0300.Last()->Registro0305; }
    TRegistro0400* Registro0400New() { return FRegistro0001->Registro0400.New(); }
    TRegistro0450* Registro0450New() { return FRegistro0001->Registro0450.New(); }
    TRegistro0460* Registro0460New() { return FRegistro0001->Registro0460.New(); }
    TRegistro0500* Registro0500New() { return FRegistro0001->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return FRegistro0001->Registro0600.New(); }

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

    // Tallies per register type, kept apart from the line total QTD_LIN_0.
    int Registro0005Count = 0;
    int Registro0015Count = 0;
    int Registro0150Count = 0;
    int Registro0175Count = 0;
    int Registro0190Count = 0;
    int Registro0200Count = 0;
    int Registro0205Count = 0;
    int Registro0206Count = 0;
    int Registro0210Count = 0;
    int Registro0220Count = 0;
    int Registro0221Count = 0;
    int Registro0300Count = 0;
    int Registro0305Count = 0;
    int Registro0400Count = 0;
    int Registro0450Count = 0;
    int Registro0460Count = 0;
    int Registro0500Count = 0;
    int Registro0600Count = 0;

    // Hooks exist for six registers only, each with a before, a write and an after event.
    TWriteRegistroEvent OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200, OnBeforeWriteRegistro0206,
        OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600, OnBeforeWriteRegistro0990;
    TWriteRegistroEvent OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206, OnWriteRegistro0500,
        OnWriteRegistro0600, OnWriteRegistro0990;
    TWriteRegistroEvent OnAfterWriteRegistro0000, OnAfterWriteRegistro0200, OnAfterWriteRegistro0206,
        OnAfterWriteRegistro0500, OnAfterWriteRegistro0600, OnAfterWriteRegistro0990;

    // Register 0002 goes into the file for this period and activity.
    bool Grava0002() const;

private:
    void CriaRegistros();
    void ZeraContadores();
    TRegistro0200* Ultimo0200(const QString& filho);

    // 0002 is held beside 0001 and not inside it, so its writer needs no parent argument.
    void WriteRegistro0002();
    void WriteRegistro0005(TRegistro0001& r);
    void WriteRegistro0015(TRegistro0001& r);
    void WriteRegistro0100(TRegistro0001& r);
    void WriteRegistro0150(TRegistro0001& r);
    // The parameter type gives the nesting: 0175 is written from one 0150, the group 0205 to 0221
    // from one 0200, and 0305 from one 0300. Each call therefore covers the children of a single
    // parent.
    void WriteRegistro0175(TRegistro0150& r);
    void WriteRegistro0190(TRegistro0001& r);
    void WriteRegistro0200(TRegistro0001& r);
    void WriteRegistro0205(TRegistro0200& r);
    void WriteRegistro0206(TRegistro0200& r);
    void WriteRegistro0210(TRegistro0200& r);
    void WriteRegistro0220(TRegistro0200& r);
    void WriteRegistro0221(TRegistro0200& r);
    void WriteRegistro0300(TRegistro0001& r);
    void WriteRegistro0305(TRegistro0300& r);
    void WriteRegistro0400(TRegistro0001& r);
    void WriteRegistro0450(TRegistro0001& r);
    void WriteRegistro0460(TRegistro0001& r);
    void WriteRegistro0500(TRegistro0001& r);
    void WriteRegistro0600(TRegistro0001& r);

    // Ends the line and counts it in QTD_LIN_0.
    void FechaContada(const TWriteRegistroEvent& onWrite = {});

    std::unique_ptr<TRegistro0000> FRegistro0000;
    std::unique_ptr<TRegistro0001> FRegistro0001;
    std::unique_ptr<TRegistro0002> FRegistro0002;
    std::unique_ptr<TRegistro0990> FRegistro0990;
};

} // namespace qelt::sped
