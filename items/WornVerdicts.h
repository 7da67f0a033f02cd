#pragma once

#include <cstddef>
#include <vector>

namespace game {

class ItemObject;

/// The check-word verdict of each item of the hero's list, worked out once per
/// recomputation: applying the worn items, counting set pieces and counting tier pieces
/// all ask about the same items, and the answer cannot change in between.
class WornVerdicts {
public:
    /// Whether the item at `position` of the hero's list passes its check words.
    bool passes(const ItemObject& item, std::size_t position);
    /// Forgets every verdict: a new recomputation verifies again.
    void clear() { verdicts_.clear(); }

private:
    struct Verdict {
        const ItemObject* item = nullptr;  ///< not owned; tells a stale position apart
        bool passes = false;
    };
    std::vector<Verdict> verdicts_;
};

}  // namespace game
