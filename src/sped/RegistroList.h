#pragma once
#include "platform/Exception.h"

#include <QString>
#include <memory>
#include <vector>

namespace qelt::sped {

// The index error of the register lists.
class EListError : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// The blocks of a register list, whatever its item type: a list frees them through a
// function kept when its first block was made. Freeing a register that holds child lists thus
// calls this class's one destructor, compiled once, instead of instantiating the destructors
// of the whole tree of register types below it in every source that frees one.
class TListaDeRegistrosBase {
protected:
    using Apaga = void (*)(void* bloco);
    TListaDeRegistrosBase() = default;
    TListaDeRegistrosBase(TListaDeRegistrosBase&& o) noexcept;
    TListaDeRegistrosBase& operator=(TListaDeRegistrosBase&& o) noexcept;
    ~TListaDeRegistrosBase();
    void Libera() noexcept;

    std::vector<void*> FBlocos;
    Apaga FApaga = nullptr;
    int FCount = 0;
};

// Owning list of registers of one type: freeing the list frees its items. The items live
// in blocks of kPorBloco, so a file of hundreds of thousands of registers costs a few
// thousand allocations to build and to free instead of one per register; an item keeps
// its address for the list's life. The first block is small: most child lists (a
// document's items, an item's complements) hold a few registers or none.
template <class T> class TRegistroList : private TListaDeRegistrosBase {
    static constexpr int kPrimeiro = 4;
    static constexpr int kPorBloco = 64;

public:
    T* New() {
        if (FCount == 0)
            NovoBloco(kPrimeiro);
        else if (FCount >= kPrimeiro && (FCount - kPrimeiro) % kPorBloco == 0)
            NovoBloco(kPorBloco);
        ++FCount;
        return Slot(FCount - 1);
    }
    T* Items(int Index) const {
        Confere(Index);
        return Slot(Index);
    }
    T* operator[](int Index) const { return Items(Index); }
    // The item's contents are replaced; pointers to it stay valid.
    void SetItem(int Index, std::unique_ptr<T> Value) {
        Confere(Index);
        *Slot(Index) = std::move(*Value);
    }
    int Count() const { return FCount; }
    T* Last() const { return Items(Count() - 1); }
    void Clear() { Libera(); }

    // Iteration hands out the items' pointers, in order.
    class const_iterator {
    public:
        const_iterator(const TRegistroList* l, int i) : l_(l), i_(i) {}
        T* operator*() const { return l_->Slot(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const TRegistroList* l_;
        int i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, FCount}; }

protected:
    // Linear search from the first item, exact comparison of one text field.
    template <class Campo> bool Localiza(const QString& valor, Campo campo) const {
        for (int i = 0; i < FCount; ++i)
            if (campo(*Slot(i)) == valor) return true;
        return false;
    }
    // A participants' list (0150): a CPF or CNPJ key, bare or with its punctuation, by its
    // digits against the stored document's, however that was written; any other by COD_PART.
    bool LocalizaParticipante(const QString& chave) const {
        const QString digitos = DigitosDocumento(chave);
        if (digitos.size() == 14)
            return Localiza(digitos, [](const T& r) { return DigitosDocumento(r.CNPJ); });
        if (digitos.size() == 11)
            return Localiza(digitos, [](const T& r) { return DigitosDocumento(r.CPF); });
        return Localiza(chave, [](const T& r) { return r.COD_PART; });
    }
    // The digits of a text made of digits and a document's punctuation; empty for any other.
    static QString DigitosDocumento(const QString& texto) {
        QString r;
        for (const QChar c : texto) {
            if (c.isDigit())
                r += c;
            else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
                return QString();
        }
        return r;
    }

private:
    void NovoBloco(int tamanho) {
        // room first, doubling, so the push below cannot throw and leak the block
        if (FBlocos.size() == FBlocos.capacity()) FBlocos.reserve(FBlocos.empty() ? 4 : 2 * FBlocos.size());
        FApaga = [](void* bloco) { delete[] static_cast<T*>(bloco); };
        FBlocos.push_back(new T[static_cast<size_t>(tamanho)]);
    }
    T* Slot(int Index) const {
        if (Index < kPrimeiro) return static_cast<T*>(FBlocos[0]) + Index;
        const int resto = Index - kPrimeiro;
        return static_cast<T*>(FBlocos[static_cast<size_t>(1 + resto / kPorBloco)]) + resto % kPorBloco;
    }
    void Confere(int Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    }
};

// True when any of the lists holds a register: what a block's opening declares as its movement.
template <class... L> bool TemRegistros(const L&... listas) {
    return ((listas.Count() > 0) || ...);
}

} // namespace qelt::sped
