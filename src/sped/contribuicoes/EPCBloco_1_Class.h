/*
 * Keeps the records of block 1 as a tree rooted in 1001 and turns them into text on request. The
 * caller fills the tree through the New methods, then the overrides WriteAbertura and
 * WriteFechamento forward to the writers of 1001 and 1990. The root of the data is also the
 * opening record, and the line counter lives inside the closing record, so both objects have to
 * exist from construction on. LimpaRegistros empties the text and calls CriaRegistros again for a
 * fresh start.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_1.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block 1, the complementary records of the period: lawsuits and proceedings,
// base adjustments, the control of PIS and COFINS credits, contributions of earlier
// periods, withholdings, the real-estate special regime and the consolidated receipts.
// It writes what the caller stored and checks nothing.
class TBloco_1 : public TBlocoAposZero {
public:
    // The inline methods below dereference both roots without a test, so CriaRegistros must leave
    // both set.
    TBloco_1() { CriaRegistros(); }

    // Ownership stays with the block: the caller fills the record through this pointer but must
    // not delete it.
    TRegistro1001* Registro1001() const { return FRegistro1001.get(); }
    TRegistro1990* Registro1990() const { return FRegistro1990.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistro1001* Registro1001New() { return FRegistro1001.get(); }
    TRegistro1010* Registro1010New() { return FRegistro1001->Registro1010.New(); }
    // With two 1010 records added, a 1011 goes under the second. To give children to the first,
    // add them before the second 1010.
    TRegistro1011* Registro1011New() { return FRegistro1001->Registro1010.Last()->Registro1011.New(); }
    TRegistro1020* Registro1020New() { return FRegistro1001->Registro1020.New(); }
    TRegistro1050* Registro1050New() { return FRegistro1001->Registro1050.New(); }
    TRegistro1100* Registro1100New() { return FRegistro1001->Registro1100.New(); }
    TRegistro1101* Registro1101New() { return FRegistro1001->Registro1100.Last()->Registro1101.New(); }
    // 1102 is a single member of its 1101, not a list entry: a second call under the same 1101
    // returns the same object, and new values overwrite the old.
    TRegistro1102* Registro1102New() {
        return &FRegistro1001->Registro1100.Last()->Registro1101.Last()->Registro1102;
    }
    TRegistro1200* Registro1200New() { return FRegistro1001->Registro1200.New(); }
    TRegistro1210* Registro1210New() { return FRegistro1001->Registro1200.Last()->Registro1210.New(); }
    TRegistro1220* Registro1220New() { return FRegistro1001->Registro1200.Last()->Registro1220.New(); }
    TRegistro1300* Registro1300New() { return FRegistro1001->Registro1300.New(); }
    TRegistro1500* Registro1500New() { return FRegistro1001->Registro1500.New(); }
    TRegistro1501* Registro1501New() { return FRegistro1001->Registro1500.Last()->Registro1501.New(); }
    // Same shape as 1102: one 1502 lives inside each 1501, so nothing is added here.
    TRegistro1502* Registro1502New() {
        return &FRegistro1001->Registro1500.Last()->Registro1501.Last()->Registro1502;
    }
    TRegistro1600* Registro1600New() { return FRegistro1001->Registro1600.New(); }
    TRegistro1610* Registro1610New() { return FRegistro1001->Registro1600.Last()->Registro1610.New(); }
    TRegistro1620* Registro1620New() { return FRegistro1001->Registro1600.Last()->Registro1620.New(); }
    TRegistro1700* Registro1700New() { return FRegistro1001->Registro1700.New(); }
    TRegistro1800* Registro1800New() { return FRegistro1001->Registro1800.New(); }
    TRegistro1809* Registro1809New() { return FRegistro1001->Registro1800.Last()->Registro1809.New(); }
    TRegistro1900* Registro1900New() { return FRegistro1001->Registro1900.New(); }

    // The whole block but 1990.
    void WriteRegistro1001();
    void WriteRegistro1990();

    QString Letra() const override { return QStringLiteral("1"); }
    TOpenBlocos& Abertura() const override { return *FRegistro1001; }
    // Handed out by reference: whoever increments it updates the closing record directly, with no
    // total to copy at the end.
    int& QtdLin() const override { return FRegistro1990->QTD_LIN_1; }
    void WriteAbertura() override { WriteRegistro1001(); }
    void WriteFechamento() override { WriteRegistro1990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();

    int Registro1010Count = 0;
    int Registro1011Count = 0;
    int Registro1020Count = 0;
    int Registro1050Count = 0;
    int Registro1100Count = 0;
    int Registro1101Count = 0;
    int Registro1102Count = 0;
    int Registro1200Count = 0;
    int Registro1210Count = 0;
    int Registro1220Count = 0;
    int Registro1300Count = 0;
    int Registro1500Count = 0;
    int Registro1501Count = 0;
    int Registro1502Count = 0;
    int Registro1600Count = 0;
    int Registro1610Count = 0;
    int Registro1620Count = 0;
    int Registro1700Count = 0;
    int Registro1800Count = 0;
    int Registro1809Count = 0;
    int Registro1900Count = 0;

private:
    void CriaRegistros();
    // Serves a three-level chain: a list of C, the list of D inside it and the one S inside each
    // D. The member pointers tell it where a type keeps its list, its CST and its S, which fits
    // both 1100/1101/1102 and 1500/1501/1502.
    template <class C, class D, class S>
    void WriteControleCreditos(const TRegistroList<C>& lista, const TLayoutEFD<TControleCreditos1>& lc,
                               const TLayoutEFD<D>& ld, const TLayoutEFD<S>& ls, int& contC, int& contD,
                               int& contS, TRegistroList<D> C::*documentos, int D::*cst, S D::*rateio);

    std::unique_ptr<TRegistro1001> FRegistro1001;
    std::unique_ptr<TRegistro1990> FRegistro1990;
};

} // namespace qelt::sped::contribuicoes
