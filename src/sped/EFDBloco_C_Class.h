#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_C.h"

#include <memory>
#include <vector>

namespace qelt::sped {

class TEventsBloco_C;
class TChecksBloco_C;

// Writer of block C: goods documents with their items and complements. The documents are
// written in batches: each WriteRegistroC001 writes and frees what the lists hold, the
// opening line only once, and the counters keep growing until LimpaRegistros.
class TBloco_C : public TBlocoEFD {
public:
    TBloco_C();
    ~TBloco_C() override;

    // The event holders of the component, read at each write (not owned).
    TEventsBloco_C* EventsBloco_C = nullptr;
    TChecksBloco_C* ChecksBloco_C = nullptr;

    TRegistroC001* RegistroC001() const { return FRegistroC001.get(); }
    TRegistroC990* RegistroC990() const { return FRegistroC990.get(); }
    TRegistroC001* RegistroC001New() { return FRegistroC001.get(); }

    TRegistroC100* RegistroC100New() { return FRegistroC001->RegistroC100.New(); }
    TRegistroC101* RegistroC101New() { return UltimoC100().RegistroC101.New(); }
    TRegistroC105* RegistroC105New();
    TRegistroC110* RegistroC110New();
    TRegistroC111* RegistroC111New() { return UltimoC100().RegistroC110.Last()->RegistroC111.New(); }
    TRegistroC112* RegistroC112New() { return UltimoC100().RegistroC110.Last()->RegistroC112.New(); }
    TRegistroC113* RegistroC113New() { return UltimoC100().RegistroC110.Last()->RegistroC113.New(); }
    TRegistroC114* RegistroC114New() { return UltimoC100().RegistroC110.Last()->RegistroC114.New(); }
    TRegistroC115* RegistroC115New() { return UltimoC100().RegistroC110.Last()->RegistroC115.New(); }
    TRegistroC116* RegistroC116New() { return UltimoC100().RegistroC110.Last()->RegistroC116.New(); }
    TRegistroC120* RegistroC120New() { return UltimoC100().RegistroC120.New(); }
    TRegistroC130* RegistroC130New() { return UltimoC100().RegistroC130.New(); }
    TRegistroC140* RegistroC140New() { return UltimoC100().RegistroC140.New(); }
    TRegistroC141* RegistroC141New() { return UltimoC100().RegistroC140.Last()->RegistroC141.New(); }
    TRegistroC160* RegistroC160New() { return UltimoC100().RegistroC160.New(); }
    TRegistroC165* RegistroC165New() { return UltimoC100().RegistroC165.New(); }
    TRegistroC170* RegistroC170New() { return UltimoC100().RegistroC170.New(); }
    TRegistroC171* RegistroC171New() { return UltimoC170().RegistroC171.New(); }
    TRegistroC172* RegistroC172New() { return UltimoC170().RegistroC172.New(); }
    TRegistroC173* RegistroC173New() { return UltimoC170().RegistroC173.New(); }
    TRegistroC174* RegistroC174New() { return UltimoC170().RegistroC174.New(); }
    TRegistroC175* RegistroC175New() { return UltimoC170().RegistroC175.New(); }
    TRegistroC176* RegistroC176New() { return UltimoC170().RegistroC176.New(); }
    TRegistroC177* RegistroC177New() { return UltimoC170().RegistroC177.New(); }
    TRegistroC178* RegistroC178New() { return UltimoC170().RegistroC178.New(); }
    TRegistroC179* RegistroC179New() { return UltimoC170().RegistroC179.New(); }
    TRegistroC180* RegistroC180New() { return UltimoC170().RegistroC180.New(); }
    TRegistroC181* RegistroC181New() { return UltimoC170().RegistroC181.New(); }
    TRegistroC185* RegistroC185New() { return UltimoC100().RegistroC185.New(); }
    TRegistroC186* RegistroC186New() { return UltimoC100().RegistroC186.New(); }
    TRegistroC190* RegistroC190New() { return UltimoC100().RegistroC190.New(); }
    TRegistroC191* RegistroC191New() { return UltimoC100().RegistroC190.Last()->RegistroC191.New(); }
    TRegistroC195* RegistroC195New() { return UltimoC100().RegistroC195.New(); }
    TRegistroC197* RegistroC197New() { return UltimoC100().RegistroC195.Last()->RegistroC197.New(); }

    void LimpaRegistros() override;

    void WriteRegistroC001();
    // The items of one document; a descendant may write them its own way.
    virtual void WriteRegistroC170(TRegistroC100& doc);
    void WriteRegistroC990();

    int RegistroC100Count = 0, RegistroC101Count = 0, RegistroC105Count = 0, RegistroC110Count = 0,
        RegistroC111Count = 0, RegistroC112Count = 0, RegistroC113Count = 0, RegistroC114Count = 0,
        RegistroC115Count = 0, RegistroC116Count = 0, RegistroC120Count = 0, RegistroC130Count = 0,
        RegistroC140Count = 0, RegistroC141Count = 0, RegistroC160Count = 0, RegistroC165Count = 0,
        RegistroC170Count = 0, RegistroC171Count = 0, RegistroC172Count = 0, RegistroC173Count = 0,
        RegistroC174Count = 0, RegistroC175Count = 0, RegistroC176Count = 0, RegistroC177Count = 0,
        RegistroC178Count = 0, RegistroC179Count = 0, RegistroC180Count = 0, RegistroC181Count = 0,
        RegistroC185Count = 0, RegistroC186Count = 0, RegistroC190Count = 0, RegistroC191Count = 0,
        RegistroC195Count = 0, RegistroC197Count = 0;

    // Every counter with its register, in the order of the block's 9900 entries.
    static const std::vector<TContadorEFD<TBloco_C>>& Contadores();
    // The field names each register writes under a version and period (its layout rows).
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    TRegistroC100& UltimoC100() const { return *FRegistroC001->RegistroC100.Last(); }
    TRegistroC170& UltimoC170() const { return *UltimoC100().RegistroC170.Last(); }

    void WriteRegistroC100(TRegistroC001& reg);
    void WriteFilhosC100(TRegistroC100& doc);
    void WriteFilhosC170(const TRegistroC100& doc, const TRegistroC170& item);
    // One report per document when a register is filled against the direction of it.
    template <class L> void ConfereDirecao(const L& lista, bool proibido, const char* msg);

    std::unique_ptr<TRegistroC001> FRegistroC001;
    std::unique_ptr<TRegistroC990> FRegistroC990;
};

} // namespace qelt::sped
