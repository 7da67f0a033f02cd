#pragma once

#include <vector>

#include "items/RollContext.h"

namespace game {

class ItemObject;

/// Option lines of hero-link items (type 305: definitions 672, 673, 674 and 999). They
/// pack several numbers into one cell: line 3's code holds the further hero types
/// H1 + 100 x H2 + 10000 x H3, lines 4-6 their bonuses (value + 1000 x code), and
/// line 7's code four digits of the grade.
class HeroLinkRolls {
public:
    /// H1 and H2 take two decimal digits each in line 3's code; larger hero type ids
    /// are not drawn for them.
    static constexpr int kMaxPackedHeroType = 99;

    explicit HeroLinkRolls(const RollContext& context) : context_(context) {}

    /// addUpc305.
    void addUpc305(ItemObject& item) const;

private:
    int drawGrade(int definitionId) const;
    void addFurtherHeroTypes(ItemObject& item, int count, std::vector<int>& others) const;
    void addSkills(ItemObject& item, int definitionId, int mainType) const;

    const RollContext& context_;
};

}  // namespace game
