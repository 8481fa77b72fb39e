/*
 * Holds block M as a tree of registers under M001, with M990 beside it for the closing, and gives
 * the caller one adder per register to fill it. An adder for a nested register works on the parent
 * added last, so the tree has to be filled from the top down, finishing one parent before starting
 * the next. The overrides hand the opening register, the line count and the write steps to the
 * base class through common names. Clearing the block starts again from a new set of registers.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_M.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// A forward declaration is enough because this header only names the type as a returned reference;
// code that reads its fields needs the full definition.
class TRegistro0000;

// Writer of block M, the period's assessment: PIS credits, contribution, deferrals,
// payroll and revenue without contribution, then the same for COFINS. It writes what the
// caller stored and computes nothing; register 0000 of block 0 picks the form of M210 and
// M610 and whether the cooperatives' M211 and M611 are written.
class TBloco_M : public TBlocoAposZero {
public:
    // The registers must exist from construction on, since the adders and QtdLin dereference
    // FRegistroM001 and FRegistroM990 without a null check.
    TBloco_M() { CriaRegistros(); }

    TRegistroM001* RegistroM001() const { return FRegistroM001.get(); }
    TRegistroM990* RegistroM990() const { return FRegistroM990.get(); }

    // Drops both the text gathered in Conteudo and the register tree, so that neither is left over
    // from the previous use. Pointers got earlier from the adders should be fetched again
    // afterwards, as they belong to the tree before the call.
    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one,
    // and nothing is added.
    TRegistroM001* RegistroM001New() { return FRegistroM001.get(); }
    TRegistroM100* RegistroM100New() { return FRegistroM001->RegistroM100.New(); }
    TRegistroM105* RegistroM105New() { return FRegistroM001->RegistroM100.Last()->RegistroM105.New(); }
    TRegistroM110* RegistroM110New() { return FRegistroM001->RegistroM100.Last()->RegistroM110.New(); }
    TRegistroM115* RegistroM115New() {
        return FRegistroM001->RegistroM100.Last()->RegistroM110.Last()->RegistroM115.New();
    }
    // M200 is a plain member of M001, not a list entry, so a second call returns the same object
    // with the values already set in it. The adders of M211, M350, M600 and M611 work the same
    // way.
    TRegistroM200* RegistroM200New() { return &FRegistroM001->RegistroM200; }
    TRegistroM205* RegistroM205New() { return FRegistroM001->RegistroM200.RegistroM205.New(); }
    TRegistroM210* RegistroM210New() { return FRegistroM001->RegistroM200.RegistroM210.New(); }
    TRegistroM211* RegistroM211New() { return &UltimoM210().RegistroM211; }
    TRegistroM215* RegistroM215New() { return UltimoM210().RegistroM215.New(); }
    TRegistroM220* RegistroM220New() { return UltimoM210().RegistroM220.New(); }
    // Needs two parents in place: the last M210 and, inside it, the last M220. After M210New,
    // M220New and M210New again, the last M210 has no M220 yet, so this call fails although an
    // M220 exists under the first one.
    TRegistroM225* RegistroM225New() { return UltimoM210().RegistroM220.Last()->RegistroM225.New(); }
    TRegistroM230* RegistroM230New() { return UltimoM210().RegistroM230.New(); }
    TRegistroM300* RegistroM300New() { return FRegistroM001->RegistroM300.New(); }
    TRegistroM350* RegistroM350New() { return &FRegistroM001->RegistroM350; }
    TRegistroM400* RegistroM400New() { return FRegistroM001->RegistroM400.New(); }
    TRegistroM410* RegistroM410New() { return FRegistroM001->RegistroM400.Last()->RegistroM410.New(); }
    TRegistroM500* RegistroM500New() { return FRegistroM001->RegistroM500.New(); }
    TRegistroM505* RegistroM505New() { return FRegistroM001->RegistroM500.Last()->RegistroM505.New(); }
    TRegistroM510* RegistroM510New() { return FRegistroM001->RegistroM500.Last()->RegistroM510.New(); }
    TRegistroM515* RegistroM515New() {
        return FRegistroM001->RegistroM500.Last()->RegistroM510.Last()->RegistroM515.New();
    }
    TRegistroM600* RegistroM600New() { return &FRegistroM001->RegistroM600; }
    TRegistroM605* RegistroM605New() { return FRegistroM001->RegistroM600.RegistroM605.New(); }
    TRegistroM610* RegistroM610New() { return FRegistroM001->RegistroM600.RegistroM610.New(); }
    // Returns the single M611 inside the last M610, so each M610 has its own and a later
    // RegistroM610New moves the target to the new entry.
    TRegistroM611* RegistroM611New() { return &UltimoM610().RegistroM611; }
    TRegistroM615* RegistroM615New() { return UltimoM610().RegistroM615.New(); }
    TRegistroM620* RegistroM620New() { return UltimoM610().RegistroM620.New(); }
    TRegistroM625* RegistroM625New() { return UltimoM610().RegistroM620.Last()->RegistroM625.New(); }
    TRegistroM630* RegistroM630New() { return UltimoM610().RegistroM630.New(); }
    TRegistroM700* RegistroM700New() { return FRegistroM001->RegistroM700.New(); }
    TRegistroM800* RegistroM800New() { return FRegistroM001->RegistroM800.New(); }
    TRegistroM810* RegistroM810New() { return FRegistroM001->RegistroM800.Last()->RegistroM810.New(); }

    void WriteRegistroM001();
    void WriteRegistroM990();

    QString Letra() const override { return QStringLiteral("M"); }
    // A const method can return a writable reference here because constness of the unique_ptr does
    // not extend to the object it points to.
    TOpenBlocos& Abertura() const override { return *FRegistroM001; }
    // The running line count is kept in the closing register itself, so whatever is counted
    // through this reference is already in QTD_LIN_M when M990 is written.
    int& QtdLin() const override { return FRegistroM990->QTD_LIN_M; }
    void WriteAbertura() override { WriteRegistroM001(); }
    void WriteFechamento() override { WriteRegistroM990(); }
    TEntradas9900 Entradas() const override;

    // The registers' field names, M210 and M610 in their form from version 3.1.0 on.
    static sped::TNomesCampos CamposDosRegistros();

    // One counter per register below M001; M001 and M990 have none, as the block holds exactly one
    // of each. They count separately from the sizes of the lists, so adding a register through an
    // adder leaves them unchanged.
    int RegistroM100Count = 0;
    int RegistroM105Count = 0;
    int RegistroM110Count = 0;
    int RegistroM115Count = 0;
    int RegistroM200Count = 0;
    int RegistroM205Count = 0;
    int RegistroM210Count = 0;
    int RegistroM211Count = 0;
    int RegistroM215Count = 0;
    int RegistroM220Count = 0;
    int RegistroM225Count = 0;
    int RegistroM230Count = 0;
    int RegistroM300Count = 0;
    int RegistroM350Count = 0;
    int RegistroM400Count = 0;
    int RegistroM410Count = 0;
    int RegistroM500Count = 0;
    int RegistroM505Count = 0;
    int RegistroM510Count = 0;
    int RegistroM515Count = 0;
    int RegistroM600Count = 0;
    int RegistroM605Count = 0;
    int RegistroM610Count = 0;
    int RegistroM611Count = 0;
    int RegistroM615Count = 0;
    int RegistroM620Count = 0;
    int RegistroM625Count = 0;
    int RegistroM630Count = 0;
    int RegistroM700Count = 0;
    int RegistroM800Count = 0;
    int RegistroM810Count = 0;

private:
    void CriaRegistros();
    TRegistroM210& UltimoM210() const { return *FRegistroM001->RegistroM200.RegistroM210.Last(); }
    TRegistroM610& UltimoM610() const { return *FRegistroM001->RegistroM600.RegistroM610.Last(); }

    // The twin groups of PIS and COFINS, written alike.
    template <class Lista, class Leiautes, class Contadores>
    void EscreveCreditos(const Lista& creditos, const Leiautes& l, const Contadores& n);
    // Takes a single total register, M200 or M600, where the credit and revenue writers take a
    // list.
    template <class Total, class Leiautes, class Contadores>
    void EscreveContribuicao(const Total& total, const Leiautes& l, const Contadores& n);
    template <class Lista, class Leiaute, class LeiauteDetalhe>
    void EscreveReceitas(const Lista& receitas, const Leiaute& l, const LeiauteDetalhe& ld, int& contador,
                         int& contadorDetalhes);
    // Register 0000 of block 0, which must be assigned before an M210 or M610 is written.
    const TRegistro0000& Registro0000() const;

    // The block owns the whole tree through this pointer: the lists and single registers hang
    // inside M001, and the raw pointers the adders return must not be deleted by the caller.
    std::unique_ptr<TRegistroM001> FRegistroM001;
    std::unique_ptr<TRegistroM990> FRegistroM990;
};

} // namespace qelt::sped::contribuicoes
