/*
 * Holds the record tree of block F and hands out its nodes to be filled: the adders build it from
 * the top down, attaching each new record to the parent that was added last. The tree hangs from
 * F001, and the line total sits in F990, which QtdLin exposes. The overrides forward the opening
 * and closing steps to the two write methods, so a caller that knows only the base class can drive
 * the block.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_F.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block F, the operations that come from no fiscal document: per establishment
// the other operations and asset credits, the real-estate activity, the revenues on
// presumed profit, the withholdings, the deductions and the credits taken over.
class TBloco_F : public TBlocoAposZero {
public:
    // CriaRegistros is not virtual, so calling it from the constructor is well defined. Abertura,
    // QtdLin and the adders dereference the two roots without a null test.
    TBloco_F() { CriaRegistros(); }

    TRegistroF001* RegistroF001() const { return FRegistroF001.get(); }
    TRegistroF990* RegistroF990() const { return FRegistroF990.get(); }

    // Goes through the same setup as the constructor after dropping the text; treat pointers got
    // from the adders before this call as stale.
    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistroF001* RegistroF001New() { return FRegistroF001.get(); }
    // The new F010 becomes the parent of what is added next: after a second one, the adders can no
    // longer reach the first.
    TRegistroF010* RegistroF010New() { return FRegistroF001->RegistroF010.New(); }
    TRegistroF100* RegistroF100New() { return UltimoF010().RegistroF100.New(); }
    // The parent is the last F100 of the last F010, so an F111 has to be added before the next
    // F100 or F010.
    TRegistroF111* RegistroF111New() { return UltimoF010().RegistroF100.Last()->RegistroF111.New(); }
    TRegistroF120* RegistroF120New() { return UltimoF010().RegistroF120.New(); }
    TRegistroF129* RegistroF129New() { return UltimoF010().RegistroF120.Last()->RegistroF129.New(); }
    TRegistroF130* RegistroF130New() { return UltimoF010().RegistroF130.New(); }
    TRegistroF139* RegistroF139New() { return UltimoF010().RegistroF130.Last()->RegistroF139.New(); }
    TRegistroF150* RegistroF150New() { return UltimoF010().RegistroF150.New(); }
    TRegistroF200* RegistroF200New() { return UltimoF010().RegistroF200.New(); }
    // F205 is a plain member of F200 and not a list: this creates nothing, and two calls after the
    // same F200 return the same record.
    TRegistroF205* RegistroF205New() { return &UltimoF010().RegistroF200.Last()->RegistroF205; }
    TRegistroF210* RegistroF210New() { return UltimoF010().RegistroF200.Last()->RegistroF210.New(); }
    TRegistroF211* RegistroF211New() { return UltimoF010().RegistroF200.Last()->RegistroF211.New(); }
    TRegistroF500* RegistroF500New() { return UltimoF010().RegistroF500.New(); }
    TRegistroF509* RegistroF509New() { return UltimoF010().RegistroF500.Last()->RegistroF509.New(); }
    TRegistroF510* RegistroF510New() { return UltimoF010().RegistroF510.New(); }
    TRegistroF519* RegistroF519New() { return UltimoF010().RegistroF510.Last()->RegistroF519.New(); }
    TRegistroF525* RegistroF525New() { return UltimoF010().RegistroF525.New(); }
    TRegistroF550* RegistroF550New() { return UltimoF010().RegistroF550.New(); }
    TRegistroF559* RegistroF559New() { return UltimoF010().RegistroF550.Last()->RegistroF559.New(); }
    TRegistroF560* RegistroF560New() { return UltimoF010().RegistroF560.New(); }
    TRegistroF569* RegistroF569New() { return UltimoF010().RegistroF560.Last()->RegistroF569.New(); }
    TRegistroF600* RegistroF600New() { return UltimoF010().RegistroF600.New(); }
    TRegistroF700* RegistroF700New() { return UltimoF010().RegistroF700.New(); }
    TRegistroF800* RegistroF800New() { return UltimoF010().RegistroF800.New(); }

    // The whole block but F990.
    void WriteRegistroF001();
    void WriteRegistroF990();

    QString Letra() const override { return QStringLiteral("F"); }
    TOpenBlocos& Abertura() const override { return *FRegistroF001; }
    // Gives the counter itself and not a copy, so an increment by the caller lands in the F990
    // record. A const method can do this because unique_ptr does not pass constness on to its
    // target.
    int& QtdLin() const override { return FRegistroF990->QTD_LIN_F; }
    void WriteAbertura() override { WriteRegistroF001(); }
    void WriteFechamento() override { WriteRegistroF990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();

    // One counter for each register that has an adder, except F001.
    int RegistroF010Count = 0;
    int RegistroF100Count = 0;
    int RegistroF111Count = 0;
    int RegistroF120Count = 0;
    int RegistroF129Count = 0;
    int RegistroF130Count = 0;
    int RegistroF139Count = 0;
    int RegistroF150Count = 0;
    int RegistroF200Count = 0;
    int RegistroF205Count = 0;
    int RegistroF210Count = 0;
    int RegistroF211Count = 0;
    int RegistroF500Count = 0;
    int RegistroF509Count = 0;
    int RegistroF510Count = 0;
    int RegistroF519Count = 0;
    int RegistroF525Count = 0;
    int RegistroF550Count = 0;
    int RegistroF559Count = 0;
    int RegistroF560Count = 0;
    int RegistroF569Count = 0;
    int RegistroF600Count = 0;
    int RegistroF700Count = 0;
    int RegistroF800Count = 0;

private:
    void CriaRegistros();
    TRegistroF010& UltimoF010() const { return *FRegistroF001->RegistroF010.Last(); }
    // F205 follows each F200 unless the company is only on the cumulative regime.
    bool ComCustoIncorrido() const;

    std::unique_ptr<TRegistroF001> FRegistroF001;
    std::unique_ptr<TRegistroF990> FRegistroF990;
};

} // namespace qelt::sped::contribuicoes
