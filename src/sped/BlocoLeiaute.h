#pragma once
#include "sped/LayoutEFD.h"
#include "sped/RegistroList.h"

namespace qelt::sped {

template <class B, class L> class TPasseioLeiaute;

// What the block writers of both SPED files share: the opening and closing lines and the
// one line builder that walks a register's layout rows.
class TBlocoLeiaute : public TVizeSPED {
protected:
    // The X001 line; the caller writes the children (only with data) and then counts
    // the opening line in QTD_LIN_X.
    void EscreveAbertura(const QString& registro, const TOpenBlocos& abertura) {
        Linha().L(registro).L(static_cast<int>(abertura.IND_MOV), 0);
        FechaLinha();
    }
    // The X990 line, which counts itself first.
    void EscreveFechamento(const QString& registro, int& qtdLin) {
        ++qtdLin;
        Linha().L(registro).L(qtdLin, 0);
        FechaLinha();
    }

    // What the rows depend on, and the current mask, read once at the start of each write.
    void UsaContexto(const TContextoEFD& ctx) {
        FCtx = ctx;
        FDecimaisCurMascara = DecimaisMascaraSimples(CurMascara);
    }
    const TContextoEFD& Contexto() const { return FCtx; }

    // The register's line, field by field as its rows say.
    template <class T> void MontaLinha(const TLayoutEFD<T>& layout, const T& r) {
        TLinhaTXT& linha = Linha().L(layout.registro);
        for (const TCampoLeiaute& c : layout.campos)
            if (c.quando.Vale(FCtx)) Campo(linha, c, &r);
    }
    // Ends the built line (through its write event, when there is one).
    void GravaLinha(const TWriteRegistroEvent* onWrite = nullptr) {
        if (onWrite)
            FechaLinha(*onWrite);
        else
            FechaLinha();
    }

    // Writes a list: each register's line, then its children, each counted in qtdLin;
    // the list's size goes to its counter afterwards.
    template <class T, class Filhos>
    void EscreveLista(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin, int& contador,
                      Filhos&& filhos, const TWriteRegistroEvent* onWrite = nullptr) {
        for (T* r : lista) {
            MontaLinha(layout, *r);
            GravaLinha(onWrite);
            filhos(*r);
            ++qtdLin;
        }
        contador += lista.Count();
    }
    template <class T>
    void EscreveLista(const TRegistroList<T>& lista, const TLayoutEFD<T>& layout, int& qtdLin,
                      int& contador) {
        EscreveLista(lista, layout, qtdLin, contador, [](const T&) {});
    }

private:
    template <class B, class L> friend class TPasseioLeiaute;

    // The field of register r.
    void Campo(TLinhaTXT& linha, const TCampoLeiaute& c, const void* r);

    TContextoEFD FCtx;
    int FDecimaisCurMascara = -1;
};

} // namespace qelt::sped
