/*
 * Constructing a journal captures both totals; renew() stacks replaced slots and undo() pops them
 * back.
 */
#include "core/CurrencyJournal.h"

#include <cassert>

namespace game {

CurrencyJournal::CurrencyJournal(CharObject& character)
    : character_(character), mout_(character.mout.get()), vout_(character.vout.get()) {}

void CurrencyJournal::renew(GuardedValue& cell) {
    assert(count_ < entries_.size());
    entries_[count_++] = {&cell, cell.renew()};
}

void CurrencyJournal::undo() {
    // Newest first, so a cell renewed twice ends with its original slot.
    while (count_ > 0) {
        Entry& entry = entries_[--count_];
        entry.cell->restore(std::move(entry.previous));
    }
    character_.mout.set(mout_);
    character_.vout.set(vout_);
}

}  // namespace game
