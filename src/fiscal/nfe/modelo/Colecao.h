#pragma once
#include "platform/Exception.h"

#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal::nfe {

// A list of the document model that owns its items, keeps them in insertion order and
// indexes them from 0. Copying a list (Assign, or assigning one list property from
// another) copies every item, so two lists never share an item.
template <typename T> class TColecao {
public:
    TColecao() = default;
    TColecao(const TColecao& Source) { Assign(Source); }
    TColecao& operator=(const TColecao& Source) {
        Assign(Source);
        return *this;
    }
    TColecao(TColecao&&) noexcept = default;
    TColecao& operator=(TColecao&&) noexcept = default;

    // Appends an item with its defaults and returns it; the list keeps it.
    T* New() {
        itens_.push_back(std::make_unique<T>());
        return itens_.back().get();
    }
    T* Add() { return New(); }

    int Count() const { return static_cast<int>(itens_.size()); }

    T& Items(int i) { return *itens_[Indice(i)]; }
    const T& Items(int i) const { return *itens_[Indice(i)]; }
    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }

    // Stores the item at i and frees the one it replaces; the list owns the new one.
    void SetItems(int i, std::unique_ptr<T> item) {
        if (!item) throw qelt::Exception(QStringLiteral("Item nulo na posição %1 da lista").arg(i));
        itens_[Indice(i)] = std::move(item);
    }

    void Clear() { itens_.clear(); }

    // Clears the list and appends a copy of every item of the source, in order.
    void Assign(const TColecao& Source) {
        if (&Source == this) return;
        std::vector<std::unique_ptr<T>> copia;
        copia.reserve(Source.itens_.size());
        for (const auto& item : Source.itens_) {
            auto novo = std::make_unique<T>();
            novo->Assign(*item);
            copia.push_back(std::move(novo));
        }
        itens_ = std::move(copia);
    }

    bool operator==(const TColecao& Other) const {
        if (itens_.size() != Other.itens_.size()) return false;
        for (std::size_t i = 0; i < itens_.size(); ++i) {
            if (!(*itens_[i] == *Other.itens_[i])) return false;
        }
        return true;
    }

private:
    std::size_t Indice(int i) const {
        if (i < 0 || i >= Count())
            throw qelt::Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(i));
        return static_cast<std::size_t>(i);
    }

    std::vector<std::unique_ptr<T>> itens_;
};

// A plain group copies all its fields; groups with sub-groups and lists copy them through
// their own copy, which is deep.
template <typename T> struct TGrupo {
    void Assign(const T& Source) { static_cast<T&>(*this) = Source; }
    bool operator==(const TGrupo&) const = default;
};

} // namespace qelt::fiscal::nfe
