#pragma once

#include <cstdint>
#include <memory>

#include "core/CellPool.h"

namespace game {

/// One number of a record in its own separately allocated cell. Records never hold
/// their numbers inline, so a cell can be swapped for a fresh allocation (the currency
/// guard moves every currency to a new address after each change). The slots come from
/// the value type's pool.
template <typename T>
class Cell {
public:
    /// An allocation of its own, handed back by `renew`.
    using Slot = std::unique_ptr<T, typename CellPool<T>::Deleter>;

    Cell() = default;
    explicit Cell(T value) : value_(CellPool<T>::allocate(value)) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    T get() const { return *value_; }
    void set(T value) { *value_ = value; }
    const T* address() const { return value_.get(); }

    /// Moves the value into a fresh allocation and hands back the old one, so a
    /// refusal can put the previous cell back exactly as it was.
    [[nodiscard]] Slot renew() {
        Slot fresh(CellPool<T>::allocate(*value_));
        value_.swap(fresh);
        return fresh;
    }
    void restore(Slot previous) {
        if (previous) value_ = std::move(previous);
    }

private:
    Slot value_{CellPool<T>::allocate(T{})};
};

using IntCell = Cell<std::int32_t>;
using UIntCell = Cell<std::uint32_t>;
using FlagCell = Cell<bool>;
using FloatCell = Cell<float>;
/// A cell holding the scrambled form of a number; read and written only through the
/// guarded accessors (ranked opponents' heroes and their items hold plain values here).
using GuardedValue = Cell<std::int32_t>;

}  // namespace game
