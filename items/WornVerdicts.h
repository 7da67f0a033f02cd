#pragma once

#include <cstdint>

#include "items/UpcDecoder.h"

namespace game {

class ItemObject;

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

}  // namespace game
