/*
 * Moves and frees the blocks behind a register list; a move hands over blocks, deleter and count
 * together and leaves the source empty.
 */
#include "RegistroList.h"

#include <utility>

namespace qelt::sped {

TListaDeRegistrosBase::TListaDeRegistrosBase(TListaDeRegistrosBase&& o) noexcept
    : FBlocos(std::move(o.FBlocos)), FApaga(o.FApaga), FCount(std::exchange(o.FCount, 0)) {
    o.FBlocos.clear();
}

TListaDeRegistrosBase& TListaDeRegistrosBase::operator=(TListaDeRegistrosBase&& o) noexcept {
    if (this != &o) {
        // Blocks already held go first, since the assignment below would drop their raw pointers
        // without freeing them.
        Libera();
        FBlocos = std::move(o.FBlocos);
        o.FBlocos.clear();
        FApaga = o.FApaga;
        FCount = std::exchange(o.FCount, 0);
    }
    return *this;
}

TListaDeRegistrosBase::~TListaDeRegistrosBase() {
    Libera();
}

void TListaDeRegistrosBase::Libera() noexcept {
    for (void* bloco : FBlocos)
        FApaga(bloco);
    FBlocos.clear();
    FCount = 0;
}

} // namespace qelt::sped
