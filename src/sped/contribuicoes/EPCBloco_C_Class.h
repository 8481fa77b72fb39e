/*
 * Declares the writer of block C and the small façade that exposes its four events on the
 * component. Callers build the tree top down with the adders, each of which appends under the last
 * record of the level above, then write it with WriteRegistroC001 and close it with
 * WriteRegistroC990. The writer owns the tree through two roots: C001 holds the data, and C990
 * holds the running line count. LimpaRegistros starts a new file by replacing both, while the
 * handlers stay assigned.
 */
#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_C.h"

#include <memory>
#include <vector>

namespace qelt::sped::contribuicoes {

// A forward declaration is enough, since only a pointer to the component is kept here; the methods
// that follow that pointer are defined in the .cpp.
class TVizeSPEDPisCofins;

// Writer of block C, the goods documents and consolidated sales of each establishment.
// It may be written in portions: an establishment's line goes out once, each call writes
// what was added since the previous one and frees the documents it wrote, and the
// counters keep growing until LimpaRegistros.
class TBloco_C : public TBlocoAposZero {
public:
    // The roots must exist from the start: QtdLin, Abertura and the adders dereference them
    // without a check.
    TBloco_C() { CriaRegistros(); }

    // The block keeps ownership of both roots. Pointers obtained here, and those returned by the
    // adders, must not be deleted or used after LimpaRegistros.
    TRegistroC001* RegistroC001() const { return FRegistroC001.get(); }
    TRegistroC990* RegistroC990() const { return FRegistroC990.get(); }

    // Text, tree and counters are dropped together. Clearing the text alone would leave the line
    // count above zero, and the next write would skip the C001 opening.
    void LimpaRegistros() override {
        Conteudo.clear();
        CriaRegistros();
    }

    // The adders take the last record of each level above without a check: the list's
    // index error, and nothing added, when a level is empty.
    TRegistroC001* RegistroC001New() { return FRegistroC001.get(); }
    // Moves the insertion point: from here on documents go under the new establishment, and
    // earlier ones are out of the adders' reach.
    TRegistroC010* RegistroC010New() { return FRegistroC001->RegistroC010.New(); }
    TRegistroC100* RegistroC100New() { return UltimoC010().RegistroC100.New(); }
    // Needs a C100 added since the last write, as WriteFilhosC010 empties the C100 list once
    // written. Adding a C110 after that, without a new C100 first, meets an empty level. The same
    // holds for the children of the other documents that are cleared.
    TRegistroC110* RegistroC110New() { return UltimoC100().RegistroC110.New(); }
    TRegistroC111* RegistroC111New() { return UltimoC100().RegistroC111.New(); }
    TRegistroC120* RegistroC120New() { return UltimoC100().RegistroC120.New(); }
    TRegistroC170* RegistroC170New() { return UltimoC100().RegistroC170.New(); }
    TRegistroC175* RegistroC175New() { return UltimoC100().RegistroC175.New(); }
    TRegistroC180* RegistroC180New() { return UltimoC010().RegistroC180.New(); }
    TRegistroC181* RegistroC181New() { return UltimoC180().RegistroC181.New(); }
    TRegistroC185* RegistroC185New() { return UltimoC180().RegistroC185.New(); }
    TRegistroC188* RegistroC188New() { return UltimoC180().RegistroC188.New(); }
    TRegistroC190* RegistroC190New() { return UltimoC010().RegistroC190.New(); }
    TRegistroC191* RegistroC191New() { return UltimoC190().RegistroC191.New(); }
    TRegistroC195* RegistroC195New() { return UltimoC190().RegistroC195.New(); }
    TRegistroC198* RegistroC198New() { return UltimoC190().RegistroC198.New(); }
    TRegistroC199* RegistroC199New() { return UltimoC190().RegistroC199.New(); }
    TRegistroC380* RegistroC380New() { return UltimoC010().RegistroC380.New(); }
    TRegistroC381* RegistroC381New() { return UltimoC380().RegistroC381.New(); }
    TRegistroC385* RegistroC385New() { return UltimoC380().RegistroC385.New(); }
    TRegistroC395* RegistroC395New() { return UltimoC010().RegistroC395.New(); }
    // Reaches the last C395 directly, as its only child adder; there is no helper for that level.
    TRegistroC396* RegistroC396New() { return UltimoC010().RegistroC395.Last()->RegistroC396.New(); }
    TRegistroC400* RegistroC400New() { return UltimoC010().RegistroC400.New(); }
    TRegistroC405* RegistroC405New() { return UltimoC400().RegistroC405.New(); }
    // Three levels must be present: an establishment, a C400 and a C405 under that same C400. A
    // new C400 starts with no C405, even if the previous printer had some.
    TRegistroC481* RegistroC481New() { return UltimoC400().RegistroC405.Last()->RegistroC481.New(); }
    TRegistroC485* RegistroC485New() { return UltimoC400().RegistroC405.Last()->RegistroC485.New(); }
    // Goes under the C400 itself, so it needs no C405.
    TRegistroC489* RegistroC489New() { return UltimoC400().RegistroC489.New(); }
    TRegistroC490* RegistroC490New() { return UltimoC010().RegistroC490.New(); }
    TRegistroC491* RegistroC491New() { return UltimoC490().RegistroC491.New(); }
    TRegistroC495* RegistroC495New() { return UltimoC490().RegistroC495.New(); }
    TRegistroC499* RegistroC499New() { return UltimoC490().RegistroC499.New(); }
    TRegistroC500* RegistroC500New() { return UltimoC010().RegistroC500.New(); }
    TRegistroC501* RegistroC501New() { return UltimoC500().RegistroC501.New(); }
    TRegistroC505* RegistroC505New() { return UltimoC500().RegistroC505.New(); }
    TRegistroC509* RegistroC509New() { return UltimoC500().RegistroC509.New(); }
    TRegistroC600* RegistroC600New() { return UltimoC010().RegistroC600.New(); }
    TRegistroC601* RegistroC601New() { return UltimoC600().RegistroC601.New(); }
    TRegistroC605* RegistroC605New() { return UltimoC600().RegistroC605.New(); }
    TRegistroC609* RegistroC609New() { return UltimoC600().RegistroC609.New(); }
    // Accepted for any period. Whether C800 and C860 reach the file is decided on writing, by the
    // start date of the period.
    TRegistroC800* RegistroC800New() { return UltimoC010().RegistroC800.New(); }
    TRegistroC810* RegistroC810New() { return UltimoC800().RegistroC810.New(); }
    TRegistroC820* RegistroC820New() { return UltimoC800().RegistroC820.New(); }
    TRegistroC830* RegistroC830New() { return UltimoC800().RegistroC830.New(); }
    TRegistroC860* RegistroC860New() { return UltimoC010().RegistroC860.New(); }
    TRegistroC870* RegistroC870New() { return UltimoC860().RegistroC870.New(); }
    TRegistroC880* RegistroC880New() { return UltimoC860().RegistroC880.New(); }
    TRegistroC890* RegistroC890New() { return UltimoC860().RegistroC890.New(); }

    // Writes what the tree holds that was not written yet; the opening line only once.
    void WriteRegistroC001();
    void WriteRegistroC990();

    QString Letra() const override { return QStringLiteral("C"); }
    // Gives the opening record through its common base, so that code which knows only
    // TBlocoAposZero can reach it.
    TOpenBlocos& Abertura() const override { return *FRegistroC001; }
    // Running counter and C990 field are the same variable, so the closing record needs no
    // separate total. Zero also tells WriteRegistroC001 that the block is not open yet. The method
    // can be const and still give write access, because the constness of a unique_ptr does not
    // extend to the object it points to.
    int& QtdLin() const override { return FRegistroC990->QTD_LIN_C; }
    // Despite the name, this writes the opening and also everything pending in the tree, because
    // it is WriteRegistroC001 itself.
    void WriteAbertura() override { WriteRegistroC001(); }
    void WriteFechamento() override { WriteRegistroC990(); }
    TEntradas9900 Entradas() const override;

    static sped::TNomesCampos CamposDosRegistros();
    // Every counter with its register, in the order of the block's 9900 entries.
    static const std::vector<TContadorEFD<TBloco_C>>& Contadores();

    // The handlers that decide which amounts of C481, C485, C491 and C495 go empty; the
    // after-write names are the same handlers.
    TWriteRegistroC481Event& OnBeforeWriteRegistroC481() { return FOnC481; }
    // Each accessor returns the stored handler by reference: assign to it to install one, or
    // assign an empty one to return to the layout without event.
    TWriteRegistroC485Event& OnBeforeWriteRegistroC485() { return FOnC485; }
    TWriteRegistroC491Event& OnBeforeWriteRegistroC491() { return FOnC491; }
    TWriteRegistroC495Event& OnBeforeWriteRegistroC495() { return FOnC495; }
    // An assignment here replaces the one made through the OnBefore name. The handler runs before
    // the line is built, which is why it can still affect the amounts.
    TWriteRegistroC481Event& OnAfterWriteRegistroC481() { return FOnC481; }
    TWriteRegistroC485Event& OnAfterWriteRegistroC485() { return FOnC485; }
    TWriteRegistroC491Event& OnAfterWriteRegistroC491() { return FOnC491; }
    TWriteRegistroC495Event& OnAfterWriteRegistroC495() { return FOnC495; }

    int RegistroC010Count = 0; // also: the establishments already written
    // These grow as lists are written, not as records are added, and are summed over all portions.
    // A new counter also needs its row in Contadores, or LimpaRegistros will not reset it.
    int RegistroC100Count = 0, RegistroC110Count = 0, RegistroC111Count = 0, RegistroC120Count = 0,
        RegistroC170Count = 0, RegistroC175Count = 0, RegistroC180Count = 0, RegistroC181Count = 0,
        RegistroC185Count = 0, RegistroC188Count = 0, RegistroC190Count = 0, RegistroC191Count = 0,
        RegistroC195Count = 0, RegistroC198Count = 0, RegistroC199Count = 0;
    int RegistroC380Count = 0, RegistroC381Count = 0, RegistroC385Count = 0, RegistroC395Count = 0,
        RegistroC396Count = 0, RegistroC400Count = 0, RegistroC405Count = 0, RegistroC481Count = 0,
        RegistroC485Count = 0, RegistroC489Count = 0, RegistroC490Count = 0, RegistroC491Count = 0,
        RegistroC495Count = 0, RegistroC499Count = 0;
    int RegistroC500Count = 0, RegistroC501Count = 0, RegistroC505Count = 0, RegistroC509Count = 0,
        RegistroC600Count = 0, RegistroC601Count = 0, RegistroC605Count = 0, RegistroC609Count = 0;
    int RegistroC800Count = 0, RegistroC810Count = 0, RegistroC820Count = 0, RegistroC830Count = 0,
        RegistroC860Count = 0, RegistroC870Count = 0, RegistroC880Count = 0, RegistroC890Count = 0;

private:
    void CriaRegistros();
    // The reference is good only while the record stays in its list; the adders use it at once and
    // do not keep it.
    TRegistroC010& UltimoC010() const { return *FRegistroC001->RegistroC010.Last(); }
    // Looks only inside the last establishment. Right after RegistroC010New its C100 list is
    // empty, even if the previous establishment has documents.
    TRegistroC100& UltimoC100() const { return *UltimoC010().RegistroC100.Last(); }
    TRegistroC180& UltimoC180() const { return *UltimoC010().RegistroC180.Last(); }
    TRegistroC190& UltimoC190() const { return *UltimoC010().RegistroC190.Last(); }
    TRegistroC380& UltimoC380() const { return *UltimoC010().RegistroC380.Last(); }
    TRegistroC400& UltimoC400() const { return *UltimoC010().RegistroC400.Last(); }
    TRegistroC490& UltimoC490() const { return *UltimoC010().RegistroC490.Last(); }
    TRegistroC500& UltimoC500() const { return *UltimoC010().RegistroC500.Last(); }
    TRegistroC600& UltimoC600() const { return *UltimoC010().RegistroC600.Last(); }
    TRegistroC800& UltimoC800() const { return *UltimoC010().RegistroC800.Last(); }
    TRegistroC860& UltimoC860() const { return *UltimoC010().RegistroC860.Last(); }

    // What hangs under one establishment, in file order; each list is freed once written.
    void WriteFilhosC010(TRegistroC010& estabelecimento);
    // A list whose amounts a write event may empty.
    template <class R>
    void EscreveComCamposNulos(const TRegistroList<R>& lista, const TLayoutEFD<R>& semEvento,
                               const TLayoutEFD<R>& comEvento, const std::array<QVariant R::*, 5>& valores,
                               const TEventoCamposNulos<R>& evento, int& contador);

    // Sole owner of the whole data tree: resetting it frees the establishments and everything
    // below them.
    std::unique_ptr<TRegistroC001> FRegistroC001;
    std::unique_ptr<TRegistroC990> FRegistroC990;
    // Settings, not file data, which is why CriaRegistros leaves these four alone. An empty
    // handler selects the layout without event in EscreveComCamposNulos.
    TWriteRegistroC481Event FOnC481;
    TWriteRegistroC485Event FOnC485;
    TWriteRegistroC491Event FOnC491;
    TWriteRegistroC495Event FOnC495;
};

// The component's sub-component "EventsBloco_C": its four events are those of the owner's
// block C writer (it holds no handler of its own).
class TEventsBloco_C {
public:
    // Keeps the pointer without taking ownership or testing it; the event accessors dereference
    // it, so it must be a live component.
    explicit TEventsBloco_C(TVizeSPEDPisCofins* AOwner) : FOwner(AOwner) {}
    // Only forgets the pointer; the component is not destroyed with this object.
    ~TEventsBloco_C() { FOwner = nullptr; }
    // Not copyable, so each instance stays tied to the component it was created for.
    TEventsBloco_C(const TEventsBloco_C&) = delete;
    TEventsBloco_C& operator=(const TEventsBloco_C&) = delete;

    TVizeSPEDPisCofins* Owner() const { return FOwner; }
    QString Name() const { return QStringLiteral("EventsBloco_C"); }

    // The references lead into the owner's block C writer, so a handler set here and one set on
    // the writer are the same, and the last assignment wins.
    TWriteRegistroC481Event& OnBeforeWriteRegistroC481() const;
    TWriteRegistroC485Event& OnBeforeWriteRegistroC485() const;
    TWriteRegistroC491Event& OnBeforeWriteRegistroC491() const;
    TWriteRegistroC495Event& OnBeforeWriteRegistroC495() const;

private:
    TVizeSPEDPisCofins* FOwner;
};

} // namespace qelt::sped::contribuicoes
