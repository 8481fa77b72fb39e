/*
 * Holds the tree of block 0 and hands out pointers into it for the caller to fill. Three registers
 * are owned here, and the rest hang below 0001, so the tree is filled from the top down. A
 * register below an establishment or an item goes to the last one appended, which makes the order
 * of the calls decide who its parent is.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_0.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block 0: the company and the period, the accountant, the tax regime, and per
// establishment its participants, units, items, natures and texts; then the accounts.
class TBloco_0 : public TBlocoEPC {
public:
    // The New methods dereference FRegistro0001 directly, so the registers have to exist from
    // construction on.
    TBloco_0() { CriaRegistros(); }

    TRegistro0000* Registro0000() const { return FRegistro0000.get(); }
    TRegistro0001* Registro0001() const { return FRegistro0001.get(); }
    TRegistro0990* Registro0990() const { return FRegistro0990.get(); }

    void LimpaRegistros() override;

    // Appends nothing: it returns the register already held, so a second call gives the same
    // object with the values set before. 0001, 0110 and 0111 work alike.
    TRegistro0000* Registro0000New() { return FRegistro0000.get(); }
    TRegistro0001* Registro0001New() { return FRegistro0001.get(); }
    TRegistro0035* Registro0035New() { return FRegistro0001->Registro0035.New(); }
    TRegistro0100* Registro0100New() { return FRegistro0001->Registro0100.New(); }
    TRegistro0110* Registro0110New() { return &FRegistro0001->Registro0110; }
    TRegistro0111* Registro0111New() { return &FRegistro0001->Registro0110.Registro0111; }
    TRegistro0120* Registro0120New() { return FRegistro0001->Registro0120.New(); }
    TRegistro0140* Registro0140New() { return FRegistro0001->Registro0140.New(); }
    // The 0145 of the last 0140 (the list's index error when there is none).
    TRegistro0145* Registro0145New() { return &FRegistro0001->Registro0140.Last()->Registro0145; }
    // With establishments A and then B appended, a participant added now belongs to B, so all of
    // A's children have to be added before B is.
    TRegistro0150* Registro0150New() { return Ultimo0140("0150").Registro0150.New(); }
    TRegistro0190* Registro0190New() { return Ultimo0140("0190").Registro0190.New(); }
    TRegistro0200* Registro0200New() { return Ultimo0140("0200").Registro0200.New(); }
    TRegistro0205* Registro0205New();
    // Takes the last item of the last 0140. Right after a new 0140 its own list of items is what
    // counts, not that of the one before.
    TRegistro0206* Registro0206New() {
        return &FRegistro0001->Registro0140.Last()->Registro0200.Last()->Registro0206;
    }
    TRegistro0208* Registro0208New() {
        return &FRegistro0001->Registro0140.Last()->Registro0200.Last()->Registro0208;
    }
    TRegistro0400* Registro0400New() { return Ultimo0140("0400").Registro0400.New(); }
    TRegistro0450* Registro0450New() { return Ultimo0140("0450").Registro0450.New(); }
    TRegistro0500* Registro0500New() { return FRegistro0001->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return FRegistro0001->Registro0600.New(); }
    TRegistro0900* Registro0900New();

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

    // The block's 9900 entries between 0001 and 0990.
    TEntradas9900 Entradas() const;
    // Each register's written field names, for checks of the rows.
    static sped::TNomesCampos CamposDosRegistros();

    int Registro0035Count = 0;
    int Registro0100Count = 0;
    int Registro0110Count = 0;
    int Registro0111Count = 0;
    int Registro0120Count = 0;
    int Registro0140Count = 0;
    int Registro0145Count = 0;
    int Registro0150Count = 0;
    int Registro0190Count = 0;
    int Registro0200Count = 0;
    int Registro0205Count = 0;
    int Registro0206Count = 0;
    int Registro0208Count = 0;
    int Registro0400Count = 0;
    int Registro0450Count = 0;
    int Registro0500Count = 0;
    int Registro0600Count = 0;
    int Registro0900Count = 0;

private:
    void CriaRegistros();
    TRegistro0140& Ultimo0140(const char* filho) const;
    void WriteRegistro0110(const TRegistro0001& r);
    // A reference, so what is added to it lands in the field of the closing register itself.
    int& Qtd() { return FRegistro0990->QTD_LIN_0; }

    // Pointers given out by the accessors stay owned here and must not be deleted by the caller.
    std::unique_ptr<TRegistro0000> FRegistro0000;
    std::unique_ptr<TRegistro0001> FRegistro0001;
    std::unique_ptr<TRegistro0990> FRegistro0990;
};

} // namespace qelt::sped::contribuicoes
