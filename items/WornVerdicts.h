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

    /// Writes the item's own cells both answers read (the character's key and offset
    /// apart) to `out[0 .. kItemCells)`. Inline: every worn item's cells are read at
    /// each recompute.
    static constexpr std::size_t kItemCells = 24;
    static void readItemCells(const ItemObject& item, std::int32_t* out);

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

inline void WornVerdicts::readItemCells(const ItemObject& item, std::int32_t* out) {
    out[0] = item.a.get();
    out[1] = item.b.get();
    out[2] = item.z.get();
    out[3] = item.g.get();
    out[4] = item.d.get();
    out[5] = item.c.get();
#pragma GCC unroll 7
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        out[6 + line] = item.h[line].get();
        out[6 + ItemObject::kOptionLines + line] = item.i[line].get();
    }
    out[20] = item.m.get();
    out[21] = item.s.get();
    out[22] = std::bit_cast<std::int32_t>(item.ck.get());
    out[23] = std::bit_cast<std::int32_t>(item.ck4.get());
}

}  // namespace game
