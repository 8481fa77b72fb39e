/*
 * Keeps the block's records as a tree under a single 1001 root and hands out pointers to new nodes
 * for the caller to fill in. First-level records go into lists on the root, while the deeper ones
 * whose bodies appear here are attached to the last parent at each level. Callers therefore create
 * a parent before its children, and finish those children before starting the next parent.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_1.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// Writer of block 1: the period's other information (exports, credits, fuels, energy,
// card sales, printed documents, other assessments and the Pernambuco guides).
class TBloco_1 : public TBlocoEFD {
public:
    TBloco_1();
    ~TBloco_1() override;

    // The pointer is borrowed: the block keeps ownership, so it dangles once the root is replaced
    // or the block is destroyed.
    TRegistro1001* Registro1001() const { return FRegistro1001.get(); }
    TRegistro1990* Registro1990() const { return FRegistro1990.get(); }
    // Creates nothing despite its name. It returns the same root as Registro1001(), so repeated
    // calls reach the same lists and whatever they already hold.
    TRegistro1001* Registro1001New() { return FRegistro1001.get(); }

    TRegistro1010* Registro1010New() { return FRegistro1001->Registro1010.New(); }
    TRegistro1100* Registro1100New() { return FRegistro1001->Registro1100.New(); }
    TRegistro1105* Registro1105New();
    TRegistro1110* Registro1110New();
    TRegistro1200* Registro1200New() { return FRegistro1001->Registro1200.New(); }
    TRegistro1210* Registro1210New();
    TRegistro1250* Registro1250New() { return FRegistro1001->Registro1250.New(); }
    TRegistro1255* Registro1255New();
    TRegistro1300* Registro1300New() { return FRegistro1001->Registro1300.New(); }
    TRegistro1310* Registro1310New();
    TRegistro1320* Registro1320New();
    TRegistro1350* Registro1350New() { return FRegistro1001->Registro1350.New(); }
    TRegistro1360* Registro1360New();
    TRegistro1370* Registro1370New();
    TRegistro1390* Registro1390New() { return FRegistro1001->Registro1390.New(); }
    TRegistro1391* Registro1391New();
    TRegistro1400* Registro1400New() { return FRegistro1001->Registro1400.New(); }
    TRegistro1500* Registro1500New() { return FRegistro1001->Registro1500.New(); }
    TRegistro1510* Registro1510New();
    TRegistro1600* Registro1600New() { return FRegistro1001->Registro1600.New(); }
    TRegistro1601* Registro1601New() { return FRegistro1001->Registro1601.New(); }
    TRegistro1700* Registro1700New() { return FRegistro1001->Registro1700.New(); }
    TRegistro1710* Registro1710New();
    TRegistro1800* Registro1800New() { return FRegistro1001->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return FRegistro1001->Registro1900.New(); }
    TRegistro1910* Registro1910New();
    // The parent is found by position, not by key. With two 1900 records, the new 1920 goes under
    // the last 1910 of the second, and the first can no longer be reached from here.
    TRegistro1920* Registro1920New() {
        return FRegistro1001->Registro1900.Last()->Registro1910.Last()->Registro1920.New();
    }
    // 1921, 1925 and 1926 are siblings under the current 1920, so their relative creation order
    // does not change their parent.
    TRegistro1921* Registro1921New() { return Ultimo1920().Registro1921.New(); }
    // Needs a 1921 under the current 1920, not just under an earlier one, because starting a new
    // 1920 moves the lookup to its own list.
    TRegistro1922* Registro1922New() { return Ultimo1920().Registro1921.Last()->Registro1922.New(); }
    TRegistro1923* Registro1923New() { return Ultimo1920().Registro1921.Last()->Registro1923.New(); }
    TRegistro1925* Registro1925New() { return Ultimo1920().Registro1925.New(); }
    TRegistro1926* Registro1926New() { return Ultimo1920().Registro1926.New(); }
    TRegistro1960* Registro1960New() { return FRegistro1001->Registro1960.New(); }
    TRegistro1970* Registro1970New() { return FRegistro1001->Registro1970.New(); }
    TRegistro1975* Registro1975New();
    TRegistro1980* Registro1980New() { return FRegistro1001->Registro1980.New(); }

    void LimpaRegistros() override;
    void WriteRegistro1001();
    void WriteRegistro1990();

    // One counter for each record type below the root, all zero on construction; 1001 and 1990
    // have none here.
    int Registro1010Count = 0, Registro1100Count = 0, Registro1105Count = 0, Registro1110Count = 0,
        Registro1200Count = 0, Registro1210Count = 0, Registro1250Count = 0, Registro1255Count = 0,
        Registro1300Count = 0, Registro1310Count = 0, Registro1320Count = 0, Registro1350Count = 0,
        Registro1360Count = 0, Registro1370Count = 0, Registro1390Count = 0, Registro1391Count = 0,
        Registro1400Count = 0, Registro1500Count = 0, Registro1510Count = 0, Registro1600Count = 0,
        Registro1601Count = 0, Registro1700Count = 0, Registro1710Count = 0, Registro1800Count = 0,
        Registro1900Count = 0, Registro1910Count = 0, Registro1920Count = 0, Registro1921Count = 0,
        Registro1922Count = 0, Registro1923Count = 0, Registro1925Count = 0, Registro1926Count = 0,
        Registro1960Count = 0, Registro1970Count = 0, Registro1975Count = 0, Registro1980Count = 0;

    static const std::vector<TContadorEFD<TBloco_1>>& Contadores();
    // The field names each register writes under a version and period (its layout rows).
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    // Walks 1900, 1910 and 1920 by their last entries, so each of the three lists must already
    // hold one. Being const does not protect the record: the reference is mutable, and the callers
    // above append through it.
    TRegistro1920& Ultimo1920() const {
        return *FRegistro1001->Registro1900.Last()->Registro1910.Last()->Registro1920.Last();
    }
    // The number checks of the printed documents: reported, the line written anyway.
    void ConfereNumero(const QString& valor, const char* mensagem);

    std::unique_ptr<TRegistro1001> FRegistro1001;
    std::unique_ptr<TRegistro1990> FRegistro1990;
};

} // namespace qelt::sped
