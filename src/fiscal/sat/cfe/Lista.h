#pragma once
#include "platform/Exception.h"

#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal::cfe {

// An owning list of the CF-e models: entries live as long as the list (or until Clear),
// keep their insertion order and are indexed from 0. New appends an entry with its
// initial values and hands it back; callers never free entries.
template <typename T> class TListaCFe {
public:
    TListaCFe() = default;
    TListaCFe(const TListaCFe&) = delete;
    TListaCFe& operator=(const TListaCFe&) = delete;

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

    // Stores the entry at i; the one it replaces is freed.
    void SetItem(int i, std::unique_ptr<T> item) {
        if (!item) throw qelt::Exception(QStringLiteral("Item nulo na posição %1 da lista").arg(i));
        itens_[Indice(i)] = std::move(item);
    }

    void Clear() { itens_.clear(); }

    bool operator==(const TListaCFe& outra) const {
        if (itens_.size() != outra.itens_.size()) return false;
        for (std::size_t i = 0; i < itens_.size(); ++i)
            if (!(*itens_[i] == *outra.itens_[i])) return false;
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

} // namespace qelt::fiscal::cfe
