/*
 * Keeps its items in a vector of unique pointers and lends out plain ones, which stay valid while
 * the item is in the list, even when the vector grows. Access by index goes through Checked, which
 * throws instead of reaching outside the vector.
 */
#pragma once
#include "collection/BoletoTipos.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qelt::collection {

// A list that owns its items: removing, replacing or clearing frees them.
template <typename T> class TOwningList {
public:
    TOwningList() = default;
    // Declaring these also leaves the class without a move; TomarTodos is the way to hand the
    // items on.
    TOwningList(const TOwningList&) = delete;
    TOwningList& operator=(const TOwningList&) = delete;

    int Count() const { return int(items_.size()); }
    // Appends the item (taking it over) and returns its index.
    int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    T* Objects(int index) const { return items_.at(Checked(index)).get(); }
    // On a bad index the list stays as it was and the item passed in is freed.
    void SetObjects(int index, std::unique_ptr<T> item) { items_[Checked(index)] = std::move(item); }
    T* operator[](int index) const { return Objects(index); }
    // Later items move down: after Delete(0), the item at 1 is at 0.
    void Delete(int index) { items_.erase(items_.begin() + Checked(index)); }
    void Clear() { items_.clear(); }
    // The items, the list left empty.
    std::vector<std::unique_ptr<T>> TomarTodos() { return std::exchange(items_, {}); }
    // A negative count would become a huge size_t, hence the floor of zero.
    void Reserve(int count) { items_.reserve(size_t(std::max(count, 0))); }
    // Compares addresses, not contents.
    int IndexOf(const T* item) const {
        for (int i = 0; i < Count(); ++i)
            if (items_[i].get() == item) return i;
        return -1;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t Checked(int index) const {
        if (index < 0 || index >= Count())
            throw EVizeBoleto(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
        return size_t(index);
    }
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace qelt::collection
