#pragma once
#include "platform/Exception.h"

#include <memory>
#include <vector>

namespace qelt::sped {

// The index error of the register lists.
class EListError : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Owning list of registers of one type: freeing the list frees its items.
template <class T> class TRegistroList {
public:
    T* New() {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    T* Items(int Index) const {
        Confere(Index);
        return FItems[static_cast<size_t>(Index)].get();
    }
    T* operator[](int Index) const { return Items(Index); }
    void SetItem(int Index, std::unique_ptr<T> Value) {
        Confere(Index);
        FItems[static_cast<size_t>(Index)] = std::move(Value);
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    T* Last() const { return Items(Count() - 1); }
    void Clear() { FItems.clear(); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    // Linear search from the first item, exact comparison of one text field.
    template <class Campo> bool Localiza(const QString& valor, Campo campo) const {
        for (const auto& item : FItems)
            if (campo(*item) == valor) return true;
        return false;
    }

private:
    void Confere(int Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    }
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace qelt::sped
