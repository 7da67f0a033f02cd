#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/ItemObject.h"
#include "items/UpcDecoder.h"

namespace game {

/// Each item's check-word verdict and decoded option lines, kept from one
/// recomputation to the next (an InputMemo): a squad recomputed every second asks the
/// same questions of the same items. The inputs are the item cells both answers read
/// and the character's key and offset that decode them, so any change to the item is
/// verified and decoded afresh.
class WornVerdicts {
public:
    /// `recomputation` is the number of the one running, read at each question.
    WornVerdicts(const UpcDecoder& decoder, const std::uint64_t& recomputation)
        : decoder_(decoder), recomputation_(recomputation) {}

    /// Whether the item passes its check words.
    bool passes(const ItemObject& item);
    /// The item's tier and option lines as the decoder reads them.
    const ItemLines& lines(const ItemObject& item);
    /// Both questions at once: the item's lines when it passes, null when it does not.
    const ItemLines* passingLines(const ItemObject& item);

    /// Hands the item's own cells both answers read (the character's key and offset
    /// apart) to `visit(index, cell)`, index 0 .. kItemCells - 1. Inline: every worn
    /// item's cells are read at each recompute.
    static constexpr std::size_t kItemCells = 24;
    template <typename Visit>
    static void visitItemCells(const ItemObject& item, Visit visit);

private:
    struct Read {
        bool passes = false;
        bool decoded = false;  ///< lines are decoded at their first question
        ItemLines lines;
    };
    Read& readOf(const ItemObject& item);
    const ItemLines& decoded(const ItemObject& item, Read& read) const;

    const UpcDecoder& decoder_;
    const std::uint64_t& recomputation_;
};

template <typename Visit>
void WornVerdicts::visitItemCells(const ItemObject& item, Visit visit) {
    visit(0, item.a.get());
    visit(1, item.b.get());
    visit(2, item.z.get());
    visit(3, item.g.get());
    visit(4, item.d.get());
    visit(5, item.c.get());
#pragma GCC unroll 7
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        visit(6 + line, item.h[line].get());
        visit(6 + ItemObject::kOptionLines + line, item.i[line].get());
    }
    visit(20, item.m.get());
    visit(21, item.s.get());
    visit(22, std::bit_cast<std::int32_t>(item.ck.get()));
    visit(23, std::bit_cast<std::int32_t>(item.ck4.get()));
}

}  // namespace game
