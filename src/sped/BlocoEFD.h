#pragma once
#include "sped/BlocoLeiaute.h"
#include "sped/EFDBloco_0.h"

#include <type_traits>
#include <utility>

namespace qelt::sped {

class TBloco_0;

// A counter of a block: the register it counts, for the block's 9900 entries.
template <class B> struct TContadorEFD {
    const char* registro;
    int B::*contador;
};

// What the block writers of EFD ICMS/IPI after block 0 add: the reference to block 0,
// whose register 0000 drives their version branches.
class TBlocoEFD : public TBlocoLeiaute {
public:
    TBloco_0* Bloco_0 = nullptr;

protected:
    // Register 0000 and the period, read once at the start of each write.
    void LeContexto(const TRegistro0000* r0000) {
        TContextoEFD ctx;
        if (r0000) {
            ctx.COD_VER = r0000->COD_VER;
            ctx.UF = r0000->UF;
            ctx.IND_PERFIL = r0000->IND_PERFIL;
        }
        ctx.DT_INI = DT_INI;
        ctx.DT_FIN = DT_FIN;
        UsaContexto(ctx);
    }
};

// The message of an adder whose parent list is empty, in the exception class the block uses.
template <class E, class L> auto& UltimoPai(const L& lista, const char* filho, const char* pai) {
    if (lista.Count() == 0) throw E(MensagemSemPai(QString::fromLatin1(filho), QString::fromLatin1(pai)));
    return *lista.Last();
}

} // namespace qelt::sped
