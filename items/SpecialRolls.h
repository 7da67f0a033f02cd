#pragma once

#include "items/RollContext.h"

namespace game {

class ItemObject;

/// Option lines of the items that are neither equipment nor companions: content boxes,
/// books, tokens and special goods. Each roll switches on the item's definition id;
/// several carry a content (code 1 with the id of a skill, item, monster, hero type or
/// world map) rather than a hero bonus, and some write bare values without a code.
class SpecialRolls {
public:
    explicit SpecialRolls(const RollContext& context) : context_(context) {}

    /// Type 400: box 851's content by the content choice, then every box's common lines.
    void addUpc400(ItemObject& item, int contentChoice) const;
    /// Types 100, 103 and 104: books 557, 558 and the books of a random hero type.
    void addUpc100_103(ItemObject& item, int contentChoice, int rollMode) const;
    /// Type 301: items 661, 662 and 663.
    void addUpc301(ItemObject& item) const;
    /// Type 303: the fortune stick 671, a grade and six digits.
    void addUpc303(ItemObject& item, int rollMode) const;
    /// Types 451 and 452: items 906, 907, 908 and 959.
    void addUpc451_452(ItemObject& item, int rollMode) const;
    /// Types 460 and 461: items 927, 928 and the upgrade stone 931.
    void addUpc460_461(ItemObject& item, int contentChoice, int rollMode) const;

private:
    int boxContent(int contentChoice, int p0) const;
    int boxContentOfHeroType(int heroType) const;
    void addBoxCommonLines(ItemObject& item, int contentChoice) const;

    void rollBook557(ItemObject& item, int contentChoice, int rollMode) const;
    void rollHeroTypeBook(ItemObject& item, int contentChoice) const;
    void rollItem663(ItemObject& item) const;
    void rollItem959(ItemObject& item, int rollMode) const;
    void rollStone931(ItemObject& item, int contentChoice, int rollMode) const;

    const RollContext& context_;
};

}  // namespace game
