#pragma once

#include <cstdint>
#include <memory>

namespace game {

/// One number of a record in its own separately allocated cell. Records never hold
/// their numbers inline, so a cell can be swapped for a fresh allocation (the currency
/// guard moves every currency to a new address after each change).
template <typename T>
class Cell {
public:
    Cell() = default;
    explicit Cell(T value) : value_(std::make_unique<T>(value)) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    T get() const { return *value_; }
    void set(T value) { *value_ = value; }
    const T* address() const { return value_.get(); }

    /// Moves the value into a fresh allocation and hands back the old one, so a
    /// refusal can put the previous cell back exactly as it was.
    [[nodiscard]] std::unique_ptr<T> renew() {
        auto fresh = std::make_unique<T>(*value_);
        value_.swap(fresh);
        return fresh;
    }
    void restore(std::unique_ptr<T> previous) {
        if (previous) value_ = std::move(previous);
    }

private:
    std::unique_ptr<T> value_ = std::make_unique<T>();
};

using IntCell = Cell<std::int32_t>;
using UIntCell = Cell<std::uint32_t>;
using FlagCell = Cell<bool>;
using FloatCell = Cell<float>;
/// A cell holding the scrambled form of a number; read and written only through the
/// guarded accessors (ranked opponents' heroes and their items hold plain values here).
using GuardedValue = Cell<std::int32_t>;

}  // namespace game
