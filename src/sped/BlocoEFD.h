#pragma once
#include "sped/EFDBlocos.h"

namespace qelt::sped {

class TBloco_0;

// What the block writers of EFD ICMS/IPI after block 0 share: the reference to block 0
// (register 0000 drives their version branches) and the opening and closing lines.
class TBlocoEFD : public TVizeSPED {
public:
    TBloco_0* Bloco_0 = nullptr;

protected:
    // The X001 line; the caller writes the children (only with data) and then counts
    // the opening line in QTD_LIN_X.
    void EscreveAbertura(const QString& registro, const TOpenBlocos& abertura) {
        Add(LFill(registro) + LFill(static_cast<int>(abertura.IND_MOV), 0));
    }
    // The X990 line, which counts itself first.
    void EscreveFechamento(const QString& registro, int& qtdLin) {
        ++qtdLin;
        Add(LFill(registro) + LFill(qtdLin, 0));
    }
};

} // namespace qelt::sped
