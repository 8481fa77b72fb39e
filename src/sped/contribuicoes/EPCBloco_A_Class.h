#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_A.h"

#include <memory>

namespace qelt::sped::contribuicoes {

// Writer of block A, the service invoices under the municipal service tax. Like block C
// it may be written in portions: an establishment is written once, a later call writes
// the documents added under the last one, and written documents are freed.
class TBloco_A : public TBlocoAposZero {
public:
    TBloco_A();
    ~TBloco_A() override;

    TRegistroA001* RegistroA001() const { return FRegistroA001.get(); }
    TRegistroA990* RegistroA990() const { return FRegistroA990.get(); }

    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last parent without a check: the list's index error without one.
    TRegistroA001* RegistroA001New() { return FRegistroA001.get(); }
    TRegistroA010* RegistroA010New() { return FRegistroA001->RegistroA010.New(); }
    TRegistroA100* RegistroA100New() { return FRegistroA001->RegistroA010.Last()->RegistroA100.New(); }
    TRegistroA110* RegistroA110New() { return UltimoA100().RegistroA110.New(); }
    TRegistroA111* RegistroA111New() { return UltimoA100().RegistroA111.New(); }
    TRegistroA120* RegistroA120New() { return UltimoA100().RegistroA120.New(); }
    TRegistroA170* RegistroA170New() { return UltimoA100().RegistroA170.New(); }

    void WriteRegistroA001();
    void WriteRegistroA990();

    QString Letra() const override { return QStringLiteral("A"); }
    TOpenBlocos& Abertura() const override { return *FRegistroA001; }
    int& QtdLin() const override { return FRegistroA990->QTD_LIN_A; }
    void WriteAbertura() override { WriteRegistroA001(); }
    void WriteFechamento() override { WriteRegistroA990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();

    int RegistroA010Count = 0; // also: the establishments already written
    int RegistroA100Count = 0;
    int RegistroA110Count = 0;
    int RegistroA111Count = 0;
    int RegistroA120Count = 0;
    int RegistroA170Count = 0;

private:
    struct TLeiautes;
    void CriaRegistros();
    TRegistroA100& UltimoA100() const { return *FRegistroA001->RegistroA010.Last()->RegistroA100.Last(); }
    void WriteRegistroA100(TRegistroA010& estabelecimento);

    std::unique_ptr<const TLeiautes> FLeiautes; // its amounts are written through this writer
    std::unique_ptr<TRegistroA001> FRegistroA001;
    std::unique_ptr<TRegistroA990> FRegistroA990;
};

} // namespace qelt::sped::contribuicoes
