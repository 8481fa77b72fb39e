/*
 * Declares the writer that holds block D's records, writes them and counts them. A caller adds
 * records from the top down with the New methods, then calls WriteAbertura, WriteFechamento and
 * Entradas in that order, and LimpaRegistros to start another block. The two root records and the
 * counters are the state these steps share: the first step raises them and the later ones read
 * them.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_D.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block D, the transport and communication services of each establishment. It
// writes what its caller put into the records; its only checks are the establishment's
// CNPJ and the document model codes, which report and write the line all the same.
class TBloco_D : public TBlocoAposZero {
public:
    TBloco_D();
    ~TBloco_D() override;

    // The writer keeps ownership; the pointer is good until LimpaRegistros replaces the record.
    TRegistroD001* RegistroD001() const { return FRegistroD001.get(); }
    TRegistroD990* RegistroD990() const { return FRegistroD990.get(); }

    // Drops the text, the records and the counts, but keeps the layouts, which don't depend on the
    // data.
    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistroD001* RegistroD001New() { return FRegistroD001.get(); }
    TRegistroD010* RegistroD010New() { return FRegistroD001->RegistroD010.New(); }
    // Goes below the establishment added last: after two calls of RegistroD010New, a document can
    // no longer be added to the first one this way.
    TRegistroD100* RegistroD100New() { return UltimoD010().RegistroD100.New(); }
    // Needs a D100 within the last establishment, not merely somewhere in the block. After a new
    // D010, the D100 of the previous one is out of reach and a new one must be added first.
    TRegistroD101* RegistroD101New() { return UltimoD010().RegistroD100.Last()->RegistroD101.New(); }
    TRegistroD105* RegistroD105New() { return UltimoD010().RegistroD100.Last()->RegistroD105.New(); }
    TRegistroD111* RegistroD111New() { return UltimoD010().RegistroD100.Last()->RegistroD111.New(); }
    // The lists don't affect each other: adding a D200 between a D100 and its details leaves
    // RegistroD101New pointing at that same D100.
    TRegistroD200* RegistroD200New() { return UltimoD010().RegistroD200.New(); }
    TRegistroD201* RegistroD201New() { return UltimoD010().RegistroD200.Last()->RegistroD201.New(); }
    TRegistroD205* RegistroD205New() { return UltimoD010().RegistroD200.Last()->RegistroD205.New(); }
    TRegistroD209* RegistroD209New() { return UltimoD010().RegistroD200.Last()->RegistroD209.New(); }
    TRegistroD300* RegistroD300New() { return UltimoD010().RegistroD300.New(); }
    TRegistroD309* RegistroD309New() { return UltimoD010().RegistroD300.Last()->RegistroD309.New(); }
    TRegistroD350* RegistroD350New() { return UltimoD010().RegistroD350.New(); }
    TRegistroD359* RegistroD359New() { return UltimoD010().RegistroD350.Last()->RegistroD359.New(); }
    TRegistroD500* RegistroD500New() { return UltimoD010().RegistroD500.New(); }
    TRegistroD501* RegistroD501New() { return UltimoD010().RegistroD500.Last()->RegistroD501.New(); }
    TRegistroD505* RegistroD505New() { return UltimoD010().RegistroD500.Last()->RegistroD505.New(); }
    TRegistroD509* RegistroD509New() { return UltimoD010().RegistroD500.Last()->RegistroD509.New(); }
    TRegistroD600* RegistroD600New() { return UltimoD010().RegistroD600.New(); }
    TRegistroD601* RegistroD601New() { return UltimoD010().RegistroD600.Last()->RegistroD601.New(); }
    TRegistroD605* RegistroD605New() { return UltimoD010().RegistroD600.Last()->RegistroD605.New(); }
    TRegistroD609* RegistroD609New() { return UltimoD010().RegistroD600.Last()->RegistroD609.New(); }

    void WriteRegistroD001();
    void WriteRegistroD990();

    QString Letra() const override { return QStringLiteral("D"); }
    TOpenBlocos& Abertura() const override { return *FRegistroD001; }
    // Gives access to the total inside the D990 record, so any writer of lines adds to the very
    // value the closing line shows. Don't keep the reference across LimpaRegistros, which destroys
    // that record.
    int& QtdLin() const override { return FRegistroD990->QTD_LIN_D; }
    // Despite the name it writes the complete tree, not just the opening line; WriteFechamento
    // adds the closing one.
    void WriteAbertura() override { WriteRegistroD001(); }
    void WriteFechamento() override { WriteRegistroD990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();

    // Counts per register, filled while the tree is written and not while records are added. The
    // tables take them by pointer to member, so they have to stay plain int members.
    int RegistroD010Count = 0;
    int RegistroD100Count = 0;
    int RegistroD101Count = 0;
    int RegistroD105Count = 0;
    int RegistroD111Count = 0;
    int RegistroD200Count = 0;
    int RegistroD201Count = 0;
    int RegistroD205Count = 0;
    int RegistroD209Count = 0;
    int RegistroD300Count = 0;
    int RegistroD309Count = 0;
    int RegistroD350Count = 0;
    int RegistroD359Count = 0;
    int RegistroD500Count = 0;
    int RegistroD501Count = 0;
    int RegistroD505Count = 0;
    int RegistroD509Count = 0;
    int RegistroD600Count = 0;
    int RegistroD601Count = 0;
    int RegistroD605Count = 0;
    int RegistroD609Count = 0;

private:
    struct TLeiautes;
    void CriaRegistros();
    // Common step of the adders below D010. It returns a changeable record from a const method,
    // since the constness of the writer doesn't extend to what its unique_ptr points to.
    TRegistroD010& UltimoD010() const { return *FRegistroD001->RegistroD010.Last(); }
    // The model code of a document of the list D<registro> among those it accepts.
    void ConfereModelo(const char* registro, const QString& codMod, QLatin1String modelos);

    std::unique_ptr<const TLeiautes> FLeiautes; // D601's amount is written through this writer
    std::unique_ptr<TRegistroD001> FRegistroD001;
    std::unique_ptr<TRegistroD990> FRegistroD990;
};

} // namespace qelt::sped::contribuicoes
