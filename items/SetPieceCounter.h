#pragma once

#include "items/UpcState.h"

namespace game {

class HeroObject;

/// Decides how many option lines of a worn item are active (`checkIndexActive`): all
/// once a worn set is complete, else one more per nourishing partner piece.
class SetPieceCounter {
public:
    static constexpr int kAllLines = 10;

    explicit SetPieceCounter(UpcState& state) : state_(state) {}

    /// 10 for all lines, otherwise the count of nourishing partners (0 and up).
    int checkIndexActive(HeroObject& hero, int state, int cell, int element, int definitionType);

    /// Whether a worn piece in `otherCell` is a partner of an item in `cell` (cells 0-9).
    static bool isPartnerCell(int cell, int otherCell);

private:
    /// Counts the hero's worn set pieces in list order, stopping at a completed set.
    void tallySets(HeroObject& hero);
    /// The counter of set group g: 1-6 common, 7-10 the hero's own; 0 when none.
    int counterOf(int group) const;
    bool completes(int counter, int pieces) const;

    UpcState& state_;
};

}  // namespace game
