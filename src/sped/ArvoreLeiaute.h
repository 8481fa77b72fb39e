#pragma once
#include "sped/BlocoLeiaute.h"

#include <array>
#include <cstddef>

namespace qelt::sped {

// The children of a parent as a block declares them: one entry per child list, in the
// order of the file. Each entry writes its list (every line, counted in the block's line
// count and in the list's counter) and below each line that child's own table, so one walk
// writes a whole tree from the tables. An entry that checks or branches is a function of
// the same shape written by hand.
template <class B, class L> class TPasseioLeiaute;

template <class B, class L, class P> struct TFilhoLeiaute {
    using TEscreve = void (*)(const TPasseioLeiaute<B, L>& passeio, P& pai);
    // No empty entry: a table declared with more room than entries does not build.
    constexpr TFilhoLeiaute(TEscreve e) : escreve(e) {}
    TEscreve escreve;
};

template <class B, class L, class P, std::size_t N>
using TFilhosLeiaute = std::array<TFilhoLeiaute<B, L, P>, N>;

// One walk through a block: the writer, its counters (B), its layouts (L) and the line
// count of the block.
template <class B, class L> class TPasseioLeiaute {
public:
    TPasseioLeiaute(TBlocoLeiaute& escritor, B& bloco, const L& leiautes, int& qtdLin)
        : FEscritor(escritor), FBloco(bloco), FLeiautes(leiautes), FQtdLin(qtdLin) {}

    B& Bloco() const { return FBloco; }
    const L& Leiautes() const { return FLeiautes; }
    int& QtdLin() const { return FQtdLin; }
    const TContextoEFD& Contexto() const { return FEscritor.Contexto(); }
    void Evento(const TWriteRegistroEvent& e) const { FEscritor.LinhaDeEvento(e); }

    template <class P, std::size_t N> void Filhos(P& pai, const TFilhosLeiaute<B, L, P, N>& filhos) const {
        for (const auto& f : filhos)
            f.escreve(*this, pai);
    }
    // A list whose every register is checked (antes) right before its line.
    template <class LR, class T, class Antes, class Depois>
    void ListaConferida(const LR& lista, const TLayoutEFD<T>& layout, int& contador, Antes&& antes,
                        Depois&& depois) const {
        for (T* r : lista) {
            antes(FBloco, *r);
            FEscritor.MontaLinha(layout, *r);
            FEscritor.GravaLinha();
            depois(*r);
            ++FQtdLin;
        }
        contador += lista.Count();
    }
    // A child held as a single object: its line, what hangs below it, then it is counted.
    template <class T, class Depois>
    void Unico(T& r, const TLayoutEFD<T>& layout, int& contador, Depois&& depois) const {
        FEscritor.MontaLinha(layout, r);
        FEscritor.GravaLinha();
        depois(r);
        ++FQtdLin;
        ++contador;
    }
    template <class LR, class T, class Depois>
    void Lista(const LR& lista, const TLayoutEFD<T>& layout, int& contador, Depois&& depois,
               const TWriteRegistroEvent* onWrite = nullptr) const {
        FEscritor.EscreveLista(lista, layout, FQtdLin, contador, depois, onWrite);
    }

private:
    TBlocoLeiaute& FEscritor;
    B& FBloco;
    const L& FLeiautes;
    int& FQtdLin;
};

namespace arvore {
template <class M> struct TMembro;
template <class C, class V> struct TMembro<V C::*> {
    using Classe = C;
    using Valor = V;
};
template <class T> struct TTipoDoLeiaute;
template <class T> struct TTipoDoLeiaute<TLayoutEFD<T>> { using Tipo = T; };
} // namespace arvore

// The entry of the child list Lista of a parent: its layout Leiaute in the block's layouts,
// its counter Contador in the block, and the tables of what hangs below each of its lines.
template <auto Lista, auto Leiaute, auto Contador, const auto&... Netos> constexpr auto Filho() {
    using P = typename arvore::TMembro<decltype(Lista)>::Classe;
    using L = typename arvore::TMembro<decltype(Leiaute)>::Classe;
    using T = typename arvore::TTipoDoLeiaute<typename arvore::TMembro<decltype(Leiaute)>::Valor>::Tipo;
    using B = typename arvore::TMembro<decltype(Contador)>::Classe;
    return TFilhoLeiaute<B, L, P>{[](const TPasseioLeiaute<B, L>& p, P& pai) {
        p.Lista(pai.*Lista, p.Leiautes().*Leiaute, p.Bloco().*Contador,
                [&p]([[maybe_unused]] T& r) { (p.Filhos(r, Netos), ...); });
    }};
}

// The entry of a child held as a single object (Membro) rather than a list.
template <auto Membro, auto Leiaute, auto Contador, const auto&... Netos> constexpr auto FilhoUnico() {
    using P = typename arvore::TMembro<decltype(Membro)>::Classe;
    using L = typename arvore::TMembro<decltype(Leiaute)>::Classe;
    using T = typename arvore::TMembro<decltype(Membro)>::Valor;
    using B = typename arvore::TMembro<decltype(Contador)>::Classe;
    return TFilhoLeiaute<B, L, P>{[](const TPasseioLeiaute<B, L>& p, P& pai) {
        p.Unico(pai.*Membro, p.Leiautes().*Leiaute, p.Bloco().*Contador,
                [&p]([[maybe_unused]] T& r) { (p.Filhos(r, Netos), ...); });
    }};
}

// The entry of a list whose lines go through the block's write events: the line before
// the list (Antes), each line (Cada) and the line after it (Depois).
template <auto Antes, auto Cada, auto Depois, auto Lista, auto Leiaute, auto Contador, const auto&... Netos>
constexpr auto FilhoComEventos() {
    using P = typename arvore::TMembro<decltype(Lista)>::Classe;
    using L = typename arvore::TMembro<decltype(Leiaute)>::Classe;
    using T = typename arvore::TTipoDoLeiaute<typename arvore::TMembro<decltype(Leiaute)>::Valor>::Tipo;
    using B = typename arvore::TMembro<decltype(Contador)>::Classe;
    return TFilhoLeiaute<B, L, P>{[](const TPasseioLeiaute<B, L>& p, P& pai) {
        B& b = p.Bloco();
        p.Evento(b.*Antes);
        p.Lista(
            pai.*Lista, p.Leiautes().*Leiaute, b.*Contador,
            [&p]([[maybe_unused]] T& r) { (p.Filhos(r, Netos), ...); }, &(b.*Cada));
        p.Evento(b.*Depois);
    }};
}

// The entry of a list whose registers are checked (Antes, a function of the block and the
// register) before each line.
template <const auto& Antes, auto Lista, auto Leiaute, auto Contador, const auto&... Netos>
constexpr auto FilhoConferido() {
    using P = typename arvore::TMembro<decltype(Lista)>::Classe;
    using L = typename arvore::TMembro<decltype(Leiaute)>::Classe;
    using T = typename arvore::TTipoDoLeiaute<typename arvore::TMembro<decltype(Leiaute)>::Valor>::Tipo;
    using B = typename arvore::TMembro<decltype(Contador)>::Classe;
    return TFilhoLeiaute<B, L, P>{[](const TPasseioLeiaute<B, L>& p, P& pai) {
        p.ListaConferida(pai.*Lista, p.Leiautes().*Leiaute, p.Bloco().*Contador, Antes,
                         [&p]([[maybe_unused]] T& r) { (p.Filhos(r, Netos), ...); });
    }};
}

// An entry that empties a list once written: the batch goes, only what is added after it
// is held.
template <class B, class L, auto Lista> constexpr auto Esvazia() {
    using P = typename arvore::TMembro<decltype(Lista)>::Classe;
    return TFilhoLeiaute<B, L, P>{[](const TPasseioLeiaute<B, L>&, P& pai) { (pai.*Lista).Clear(); }};
}

// The same entry, written only when the period or the layout version says so.
template <bool (*Quando)(const TContextoEFD&), auto Lista, auto Leiaute, auto Contador, const auto&... Netos>
constexpr auto FilhoSe() {
    using Entrada = decltype(Filho<Lista, Leiaute, Contador, Netos...>());
    using P = typename arvore::TMembro<decltype(Lista)>::Classe;
    using L = typename arvore::TMembro<decltype(Leiaute)>::Classe;
    using B = typename arvore::TMembro<decltype(Contador)>::Classe;
    return Entrada{[](const TPasseioLeiaute<B, L>& p, P& pai) {
        if (Quando(p.Contexto())) Filho<Lista, Leiaute, Contador, Netos...>().escreve(p, pai);
    }};
}

} // namespace qelt::sped
