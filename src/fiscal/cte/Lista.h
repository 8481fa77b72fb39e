#pragma once
#include "fiscal/core/documentos/DFeException.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace qelt::fiscal::cte {

// The name a list reports in its range error, given as a template argument.
template <std::size_t N> struct TNomeLista {
    constexpr TNomeLista(const char (&texto)[N]) { std::copy_n(texto, N, nome); }
    char nome[N];
};

// A repeated group of the CT-e model: owns its items, keeps them in insertion order and
// indexes them from 0. A position outside the list raises an error naming the list.
template <typename T, TNomeLista Nome> class TListaCTe {
public:
    TListaCTe() = default;
    TListaCTe(const TListaCTe&) = delete;
    TListaCTe& operator=(const TListaCTe&) = delete;

    // Appends an item with its defaults (its own groups and lists live) and returns it.
    T* New() {
        itens_.push_back(std::make_unique<T>());
        return itens_.back().get();
    }
    T* Add() { return New(); }

    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

    T& Items(int i) { return *itens_[Indice(i)]; }
    const T& Items(int i) const { return *itens_[Indice(i)]; }
    T& operator[](int i) { return Items(i); }
    const T& operator[](int i) const { return Items(i); }
    // Replaces the item at an existing position; the one replaced is freed.
    void SetItems(int i, std::unique_ptr<T> item) {
        const std::size_t p = Indice(i);
        if (!item) item = std::make_unique<T>();
        itens_[p] = std::move(item);
    }

    static QString NomeLista() { return QString::fromLatin1(Nome.nome); }

    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }

private:
    std::size_t Indice(int i) const {
        if (i < 0 || i >= Count())
            throw EVizeException(QStringLiteral("%1: índice fora dos limites da lista (%2 de %3 itens)")
                                     .arg(NomeLista())
                                     .arg(i)
                                     .arg(Count()));
        return static_cast<std::size_t>(i);
    }

    std::vector<std::unique_ptr<T>> itens_;
};

} // namespace qelt::fiscal::cte
