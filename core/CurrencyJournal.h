#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/CharObject.h"

namespace game {

/// What one currency change replaced: the cells it moved to fresh allocations and the
/// spending totals, so that a refusal after the write puts every value back.
class CurrencyJournal {
public:
    explicit CurrencyJournal(CharObject& character);
    CurrencyJournal(const CurrencyJournal&) = delete;
    CurrencyJournal& operator=(const CurrencyJournal&) = delete;

    /// Moves the cell to a fresh allocation (same value), keeping the old one. At most two.
    void renew(GuardedValue& cell);
    /// Puts back the old cells (values and addresses) and the spending totals.
    void undo();

private:
    struct Entry {
        GuardedValue* cell = nullptr;
        GuardedValue::Slot previous;
    };

    CharObject& character_;
    const std::int32_t mout_;
    const std::int32_t vout_;
    std::array<Entry, 2> entries_{};
    std::size_t count_ = 0;
};

}  // namespace game
