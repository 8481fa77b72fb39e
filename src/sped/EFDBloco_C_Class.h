/*
 * Holds block C of the SPED EFD file as a tree of registers under a single C001 and declares the
 * writers that turn the tree into lines. The caller builds it from the top down: the New methods
 * hang a register on the last parent added, so a parent has to come before its children, and an
 * earlier branch can't be reached through them again. The writers then walk the tree under the
 * period and profile of the context, raise the public counters and gather the line total in C990.
 */
#pragma once
#include "sped/BlocoEFD.h"
#include "sped/EFDBloco_C.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// A forward declaration is enough here because the class is used only through pointers, the
// pointer to member taken by EventoC included. Code that reads an event needs the full definition
// from sped/EventsBloco.h.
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
    // Creates nothing, unlike the other New methods: it returns the same C001 as RegistroC001, so
    // a second call doesn't start a second block.
    TRegistroC001* RegistroC001New() { return FRegistroC001.get(); }

    // Makes the new document the current one. From here on the New methods for C101 to C197 fill
    // this document, and the one before it is out of their reach. With documents 1 and 2 added in
    // that order, RegistroC170New adds the item to document 2.
    TRegistroC100* RegistroC100New() { return FRegistroC001->RegistroC100.New(); }
    TRegistroC101* RegistroC101New() { return UltimoC100().RegistroC101.New(); }
    TRegistroC105* RegistroC105New();
    TRegistroC110* RegistroC110New();
    // Needs a C110 in the current C100, not just in an earlier document: after each
    // RegistroC100New a new RegistroC110New has to come before C111 to C116.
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
    // C171 to C181 belong to an item, so they go to the last C170 of the last C100. To give two
    // items their own complements, add item 1 and its complements first, then item 2.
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
    // Back at document level: C185, C186 and the totals that follow hang on the C100 itself, so
    // they don't depend on an item having been added.
    TRegistroC185* RegistroC185New() { return UltimoC100().RegistroC185.New(); }
    TRegistroC186* RegistroC186New() { return UltimoC100().RegistroC186.New(); }
    TRegistroC190* RegistroC190New() { return UltimoC100().RegistroC190.New(); }
    TRegistroC191* RegistroC191New() { return UltimoC100().RegistroC190.Last()->RegistroC191.New(); }
    TRegistroC195* RegistroC195New() { return UltimoC100().RegistroC195.New(); }
    TRegistroC197* RegistroC197New() { return UltimoC100().RegistroC195.Last()->RegistroC197.New(); }

    TRegistroC300* RegistroC300New() { return FRegistroC001->RegistroC300.New(); }
    // C310 to C330 are defined apart from the inline methods because they deal with a missing
    // parent, naming the child and the parent level that is absent.
    TRegistroC310* RegistroC310New();
    TRegistroC320* RegistroC320New();
    TRegistroC321* RegistroC321New();
    TRegistroC330* RegistroC330New();
    TRegistroC350* RegistroC350New() { return FRegistroC001->RegistroC350.New(); }
    TRegistroC370* RegistroC370New() { return UltimoC350().RegistroC370.New(); }
    TRegistroC380* RegistroC380New() { return UltimoC350().RegistroC370.Last()->RegistroC380.New(); }
    TRegistroC390* RegistroC390New() { return UltimoC350().RegistroC390.New(); }
    TRegistroC400* RegistroC400New() { return FRegistroC001->RegistroC400.New(); }
    // A C405 must be added before C410, C420, C460 or C490, since those look for the last C405 of
    // the last C400 and not for the C400 alone.
    TRegistroC405* RegistroC405New() { return FRegistroC001->RegistroC400.Last()->RegistroC405.New(); }
    TRegistroC410* RegistroC410New() { return UltimoC405().RegistroC410.New(); }
    TRegistroC420* RegistroC420New() { return UltimoC405().RegistroC420.New(); }
    TRegistroC425* RegistroC425New() { return UltimoC405().RegistroC420.Last()->RegistroC425.New(); }
    // Four parents must already be in place: C400, C405, C420 and C425. A new C420 moves the
    // target, so its own C425 has to be added before the next C430.
    TRegistroC430* RegistroC430New() { return UltimoC425().RegistroC430.New(); }
    TRegistroC460* RegistroC460New() { return UltimoC405().RegistroC460.New(); }
    TRegistroC465* RegistroC465New() { return UltimoC405().RegistroC460.Last()->RegistroC465.New(); }
    TRegistroC470* registroC470New() { return UltimoC405().RegistroC460.Last()->RegistroC470.New(); }
    // Follows the last C460 to its last C470. The restitution therefore belongs to the item added
    // most recently, and has to be added before the next item of the coupon.
    TRegistroC480* registroC480New() {
        return UltimoC405().RegistroC460.Last()->RegistroC470.Last()->RegistroC480.New();
    }
    TRegistroC490* RegistroC490New() { return UltimoC405().RegistroC490.New(); }
    // Sits directly under C001 beside C400, not inside it, so it can be added without any fiscal
    // printer and is written by its own method.
    TRegistroC495* RegistroC495New() { return FRegistroC001->RegistroC495.New(); }
    TRegistroC500* RegistroC500New() { return FRegistroC001->RegistroC500.New(); }
    TRegistroC510* RegistroC510New() { return UltimoC500().RegistroC510.New(); }
    TRegistroC590* RegistroC590New() { return UltimoC500().RegistroC590.New(); }
    TRegistroC591* RegistroC591New() { return UltimoC500().RegistroC590.Last()->RegistroC591.New(); }
    TRegistroC595* RegistroC595New() { return UltimoC500().RegistroC595.New(); }
    TRegistroC597* RegistroC597New() { return UltimoC500().RegistroC595.Last()->RegistroC597.New(); }
    TRegistroC600* RegistroC600New() { return FRegistroC001->RegistroC600.New(); }
    TRegistroC601* RegistroC601New() { return FRegistroC001->RegistroC600.Last()->RegistroC601.New(); }
    TRegistroC610* RegistroC610New() { return FRegistroC001->RegistroC600.Last()->RegistroC610.New(); }
    TRegistroC690* RegistroC690New() { return FRegistroC001->RegistroC600.Last()->RegistroC690.New(); }
    TRegistroC700* RegistroC700New() { return FRegistroC001->RegistroC700.New(); }
    TRegistroC790* RegistroC790New() { return FRegistroC001->RegistroC700.Last()->RegistroC790.New(); }
    // Takes the last C790 of the last C700, so each C791 has to be added before the next C790.
    TRegistroC791* registroC791New() {
        return FRegistroC001->RegistroC700.Last()->RegistroC790.Last()->RegistroC791.New();
    }
    TRegistroC800* RegistroC800New() { return FRegistroC001->RegistroC800.New(); }
    TRegistroC810* RegistroC810New() { return UltimoC800().RegistroC810.New(); }
    TRegistroC850* RegistroC850New() { return UltimoC800().RegistroC850.New(); }
    TRegistroC855* RegistroC855New() { return UltimoC800().RegistroC855.New(); }
    TRegistroC857* RegistroC857New() { return UltimoC800().RegistroC855.Last()->RegistroC857.New(); }
    TRegistroC860* RegistroC860New() { return FRegistroC001->RegistroC860.New(); }
    TRegistroC890* RegistroC890New() { return UltimoC860().RegistroC890.New(); }
    TRegistroC895* RegistroC895New() { return UltimoC860().RegistroC895.New(); }
    TRegistroC897* RegistroC897New() { return UltimoC860().RegistroC895.Last()->RegistroC897.New(); }

    // The counters run on over several batches, so this has to be called before the same object is
    // used for another file, or the totals of the first would be carried into the second.
    void LimpaRegistros() override;

    void WriteRegistroC001();
    // The items of one document; a descendant may write them its own way.
    virtual void WriteRegistroC170(TRegistroC100& doc);
    // Reports the line total that the writers build up in QTD_LIN_C while they run, so it belongs
    // after the last WriteRegistroC001 of the file.
    void WriteRegistroC990();

    // The counters are per register type and not per parent: two documents with three items each
    // leave RegistroC170Count at 6. They start at zero with the object.
    int RegistroC100Count = 0, RegistroC101Count = 0, RegistroC105Count = 0, RegistroC110Count = 0,
        RegistroC111Count = 0, RegistroC112Count = 0, RegistroC113Count = 0, RegistroC114Count = 0,
        RegistroC115Count = 0, RegistroC116Count = 0, RegistroC120Count = 0, RegistroC130Count = 0,
        RegistroC140Count = 0, RegistroC141Count = 0, RegistroC160Count = 0, RegistroC165Count = 0,
        RegistroC170Count = 0, RegistroC171Count = 0, RegistroC172Count = 0, RegistroC173Count = 0,
        RegistroC174Count = 0, RegistroC175Count = 0, RegistroC176Count = 0, RegistroC177Count = 0,
        RegistroC178Count = 0, RegistroC179Count = 0, RegistroC180Count = 0, RegistroC181Count = 0,
        RegistroC185Count = 0, RegistroC186Count = 0, RegistroC190Count = 0, RegistroC191Count = 0,
        RegistroC195Count = 0, RegistroC197Count = 0;
    int RegistroC300Count = 0, RegistroC310Count = 0, RegistroC320Count = 0, RegistroC321Count = 0,
        RegistroC330Count = 0, RegistroC350Count = 0, RegistroC370Count = 0, RegistroC380Count = 0,
        RegistroC390Count = 0, RegistroC400Count = 0, RegistroC405Count = 0, RegistroC410Count = 0,
        RegistroC420Count = 0, RegistroC425Count = 0, RegistroC430Count = 0, RegistroC460Count = 0,
        RegistroC465Count = 0, RegistroC470Count = 0, RegistroC480Count = 0, RegistroC490Count = 0,
        RegistroC495Count = 0;
    int RegistroC500Count = 0, RegistroC510Count = 0, RegistroC590Count = 0, RegistroC591Count = 0,
        RegistroC595Count = 0, RegistroC597Count = 0, RegistroC600Count = 0, RegistroC601Count = 0,
        RegistroC610Count = 0, RegistroC690Count = 0, RegistroC700Count = 0, RegistroC790Count = 0,
        RegistroC791Count = 0;
    int RegistroC800Count = 0, RegistroC810Count = 0, RegistroC850Count = 0, RegistroC855Count = 0,
        RegistroC857Count = 0, RegistroC860Count = 0, RegistroC870Count = 0, RegistroC890Count = 0,
        RegistroC895Count = 0, RegistroC897Count = 0;

    // Every counter with its register, in the order of the block's 9900 entries.
    static const std::vector<TContadorEFD<TBloco_C>>& Contadores();
    // The field names each register writes under a version and period (its layout rows).
    static TNomesCampos CamposDosRegistros(const TContextoEFD& ctx);

private:
    void CriaRegistros();
    // Precondition of this and the accessors below: every list on the path holds at least one
    // register, as the result of Last is dereferenced at once. They are const yet return a
    // reference that can be changed, because a const unique_ptr doesn't make the object it points
    // to const.
    TRegistroC100& UltimoC100() const { return *FRegistroC001->RegistroC100.Last(); }
    TRegistroC170& UltimoC170() const { return *UltimoC100().RegistroC170.Last(); }
    TRegistroC350& UltimoC350() const { return *FRegistroC001->RegistroC350.Last(); }
    // Both steps take the last entry, so a new C400 without a C405 leaves no current C405, even
    // when the previous printer has some.
    TRegistroC405& UltimoC405() const { return *FRegistroC001->RegistroC400.Last()->RegistroC405.Last(); }
    TRegistroC425& UltimoC425() const { return *UltimoC405().RegistroC420.Last()->RegistroC425.Last(); }
    TRegistroC500& UltimoC500() const { return *FRegistroC001->RegistroC500.Last(); }
    TRegistroC800& UltimoC800() const { return *FRegistroC001->RegistroC800.Last(); }
    TRegistroC860& UltimoC860() const { return *FRegistroC001->RegistroC860.Last(); }

    // Consumer invoices and fiscal printers.
    void WriteRegistroC300(TRegistroC001& reg);
    // The writers that take C001 need it non-const because they empty their list when they are
    // done.
    void WriteRegistroC350(TRegistroC001& reg);
    void WriteRegistroC400(TRegistroC001& reg);
    // Takes its parent as const: the C405 tree isn't cleared here but goes with the C400 list,
    // which WriteRegistroC400 empties once the whole tree has been written.
    void WriteRegistroC405(const TRegistroC400& pai);
    void WriteRegistroC460(const TRegistroC405& pai);
    void WriteRegistroC495(TRegistroC001& reg);
    // Utility bills and their consolidations.
    void WriteRegistroC500(TRegistroC001& reg);
    void WriteRegistroC600(TRegistroC001& reg);
    void WriteRegistroC700(TRegistroC001& reg);
    // CF-e SAT.
    void WriteRegistroC800(TRegistroC001& reg);
    void WriteRegistroC860(TRegistroC001& reg);
    // The profile message of a list, once when it holds registers.
    template <class L>
    void ConferePerfil(const L& lista, TVizeIndPerfil perfil, const char* registro, const char* msg) {
        // An empty list is accepted under either profile. The text must carry two marks: arg fills
        // %1 with the register name here, and %s is left for the profile name handed to Check.
        // With "C300" and pfPerfilA the text starts "O RegistroC300" and gets "PerfilA".
        if (lista.Count() > 0 && Contexto().IND_PERFIL == perfil)
            Check(false, QString::fromUtf8(msg).arg(QLatin1String(registro)),
                  {perfil == pfPerfilA ? QStringLiteral("PerfilA") : QStringLiteral("PerfilB")});
    }
    // Returns a reference, not a copy, because callers also take the address of the result and
    // pass it on to the list writer.
    const TWriteRegistroEvent& EventoC(TWriteRegistroEvent TEventsBloco_C::*m) const;

    void WriteRegistroC100(TRegistroC001& reg);
    void WriteFilhosC100(TRegistroC100& doc);
    void WriteFilhosC170(const TRegistroC100& doc, const TRegistroC170& item);
    // One report per document when a register is filled against the direction of it.
    template <class L> void ConfereDirecao(const L& lista, bool proibido, const char* msg);

    // Owns the root of the tree. The pointers handed out by the New methods refer to registers
    // inside it and must not be deleted by the caller, nor kept after the batch is written, when
    // the lists are emptied.
    std::unique_ptr<TRegistroC001> FRegistroC001;
    // Lives beside the tree and not in it, so the line total outlasts the clearing of the lists
    // between batches.
    std::unique_ptr<TRegistroC990> FRegistroC990;
};

} // namespace qelt::sped
